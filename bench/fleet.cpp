// A fleet collected together: `quorvel-cli schedule` over 100 stand-in controllers whose plans
// fire in the same second. Prints the time from that second until every download has ended, the
// most threads the collector had at once, its peak memory, and the anchor: all bytes divided by
// the throughput of one download of one of these controllers alone (`quorvel-cli download`).
#include "sim_server.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Runs quorvel-cli as a child process against servers that live in this process, first for one
// controller and then for all. StartFleet creates the servers, and Register writes the data folder
// that the child is pointed to. BytesServed taken before and after a run gives that run's traffic.
// SingleDownload yields the throughput, while RunFleet follows the child's output and its /proc
// status until the downloads have ended. main puts the two in relation and returns 0 only if every
// controller ended.
constexpr int Controllers = 100;

struct TFleet {
    std::vector<std::unique_ptr<TSimDevice>> devices;
    // servers[i] is built on devices[i]. Declared second, the servers are destroyed first, while
    // their devices still exist.
    std::vector<std::unique_ptr<TSimServer>> servers;

    // A running total over all requests since the start, so callers subtract an earlier value.
    // Negative sizes count as 0.
    qint64 BytesServed() const {
        qint64 bytes = 0;
        for (const auto& server : servers)
            for (const TSimRequest& request : server->Requests())
                bytes += std::max<qint64>(0, request.bytes);
        return bytes;
    }
};

// Finished logs only, so that every controller serves the same bytes however late it is asked.
void StartFleet(TFleet& fleet) {
    for (int i = 0; i < Controllers; ++i) {
        TSimConfig config;
        // Gives FLEET001 to FLEET100; the pattern in RunFleet finds controllers by this prefix and
        // its digits.
        config.serial = QStringLiteral("FLEET%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        config.running = false;
        config.groups = 1;
        config.logsPerGroup = 2;
        config.channels = 6;
        config.samplesPerLog = 10000;
        config.partSamples = 5000;
        config.seed = i + 1;
        fleet.devices.push_back(std::make_unique<TSimDevice>(config));
        fleet.servers.push_back(std::make_unique<TSimServer>(*fleet.devices.back(), TSimFaults{}));
        fleet.servers.back()->Start(0);
    }
}

// Covers the first count controllers of the fleet. An empty plan leaves automatic downloads off,
// which is what the single download uses; any other text is stored as the plan.
void Register(const QString& data, const TFleet& fleet, int count, const QString& plan) {
    QDir().mkpath(data);
    TDevices devices(data);
    for (int i = 0; i < count; ++i) {
        TDevice* device = devices.FindOrAddBySerial(fleet.devices[i]->Config().serial);
        device->SetName(QStringLiteral("Controller %1").arg(i + 1));
        device->SetNetSrvAct(true);
        device->SetNetCMAct(false);
        device->SetChecked(true);
        device->SetNetIP(QStringLiteral("127.0.0.1"));
        device->SetNetPort(fleet.servers[i]->Port());
        device->SetNetAutoLDL(!plan.isEmpty());
        if (!plan.isEmpty())
            device->SetNetDLPlan(plan);
        TMainDBManager(data).SaveDevice(*device, false);
    }
}

QString Cli() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvel-cli");
}

// VmHWM and Threads of a running process; -1 when it has gone.
void ReadStatus(qint64 pid, double& peakMb, int& threads) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // Both outputs then keep their earlier values, so a maximum already collected outlives the
    // process.
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives this in kB: "VmHWM: 20480 kB" becomes 20480 / 1024 = 20.
        if (line.startsWith("VmHWM:"))
            peakMb = std::max(peakMb, line.mid(6).trimmed().split(' ').first().toDouble() / 1024);
        // Unlike VmHWM this is a momentary count, so the highest value seen depends on how often
        // the caller samples.
        if (line.startsWith("Threads:"))
            threads = std::max(threads, line.mid(8).trimmed().toInt());
    }
}

// One controller alone: seconds of `quorvel-cli download` and the bytes it fetched.
double SingleDownload(const QString& data, TFleet& fleet, qint64& bytes) {
    Register(data, fleet, 1, QString());
    const qint64 before = fleet.BytesServed();
    QElapsedTimer timer;
    timer.start();
    QProcess cli;
    cli.start(Cli(), {QStringLiteral("--data"), data, QStringLiteral("download"),
                      fleet.devices[0]->Config().serial});
    // Waits in slices of 50 ms so that this process handles its own events while the child
    // downloads.
    while (!cli.waitForFinished(50))
        QCoreApplication::processEvents();
    const double seconds = timer.nsecsElapsed() / 1e9;
    bytes = fleet.BytesServed() - before;
    if (cli.exitCode() != 0)
        std::printf("the single download failed: %s\n", cli.readAll().constData());
    return seconds;
}

struct TFleetRun {
    double seconds = -1;
    // Controllers with a final message of either kind, including those whose logs were not
    // modified; completed is a subset of these.
    int ended = 0;
    int completed = 0;
    int threads = 0;
    double peakMb = 0;
    qint64 bytes = 0;
};

TFleetRun RunFleet(const QString& data, TFleet& fleet) {
    // Every plan fires in the same second, a few seconds from now.
    const QDateTime fire = QDateTime::currentDateTime().addSecs(6);
    // Second, minute and hour come first: a fire time of 14:05:09 gives "9 5 14 * * * *".
    const QString plan = QStringLiteral("%1 %2 %3 * * * *")
                             .arg(fire.time().second())
                             .arg(fire.time().minute())
                             .arg(fire.time().hour());
    // Registration and the child's start both use up part of the six seconds, so a slower setup
    // needs a later fire time.
    Register(data, fleet, Controllers, plan);
    const qint64 before = fleet.BytesServed();
    QProcess cli;
    // Messages on stderr reach readAll too.
    cli.setProcessChannelMode(QProcess::MergedChannels);
    cli.start(Cli(), {QStringLiteral("--data"), data, QStringLiteral("schedule"),
                      QStringLiteral("--for"), QStringLiteral("900")});
    cli.waitForStarted();
    const qint64 pid = cli.processId();
    static const QRegularExpression serial(QStringLiteral("\\[(FLEET\\d+)\\]"));
    QSet<QString> ended;
    QSet<QString> completed;
    QByteArray pending;
    TFleetRun run;
    // fire still carries the milliseconds of the current time, but the plan fires on the whole
    // second. At 12:00:01.500 with fire at 12:00:07.500, toFire is 5500 ms, not 6000.
    const qint64 toFire = QDateTime::currentDateTime().msecsTo(QDateTime(
        fire.date(), QTime(fire.time().hour(), fire.time().minute(), fire.time().second())));
    QElapsedTimer clock;
    clock.start();
    // Ends when all controllers have reported, the child has exited, or 900 s have passed, the
    // same limit as the child's own --for.
    while (ended.size() < Controllers && cli.state() == QProcess::Running &&
           clock.elapsed() < 900000) {
        // Returns after 100 ms even without output, which keeps the thread count sampled.
        cli.waitForReadyRead(100);
        ReadStatus(pid, run.peakMb, run.threads);
        // A read may stop in the middle of a line; the rest stays here until its newline arrives.
        pending += cli.readAll();
        int end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const QRegularExpressionMatch m = serial.match(line);
            if (!m.hasMatch())
                continue;
            // The full stop matters: this text alone counts as completed, while the check below
            // leaves it out and so also accepts endings that go on differently. Sets count a
            // controller once, however many lines it prints.
            if (line.contains(QStringLiteral("has been completed.")))
                completed << m.captured(1);
            if (line.contains(QStringLiteral("has been completed")) ||
                line.contains(QStringLiteral("have not been modified")))
                ended << m.captured(1);
        }
    }
    // The wait for the fire time is taken off: 21000 ms on the clock with toFire 5500 gives 15.5
    // s.
    run.seconds = (clock.elapsed() - toFire) / 1000.0;
    // Last reading while the child can still be there, before it is told to stop.
    ReadStatus(pid, run.peakMb, run.threads);
    cli.terminate();
    cli.waitForFinished(30000);
    run.ended = ended.size();
    run.completed = completed.size();
    run.bytes = fleet.BytesServed() - before;
    return run;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    TFleet fleet;
    StartFleet(fleet);
    std::printf("%d stand-in controllers, 2 finished logs x 10,000 samples x 6 channels each; "
                "%d cores\n",
                Controllers, QThread::idealThreadCount());
    qint64 oneBytes = 0;
    const double one = SingleDownload(dir.filePath(QStringLiteral("single")), fleet, oneBytes);
    const double throughput = oneBytes / one;
    std::printf("anchor: one controller alone %.2f s for %.1f MB (%.2f MB/s)\n", one,
                oneBytes / 1e6, throughput / 1e6);
    // A fresh data folder, so the fleet run does not find the logs of the single download.
    const TFleetRun run = RunFleet(dir.filePath(QStringLiteral("fleet")), fleet);
    // Seconds the fleet's bytes would take at the single rate: 500 MB at 10 MB/s is 50 s, and a
    // run of 25 s then has ratio 0.5. Below 1, collecting together beats one at a time.
    const double anchor = run.bytes / throughput;
    std::printf("fleet: %d of %d downloads ended (%d completed without errors) %.1f s after their "
                "plans fired, %.1f MB; all bytes / one download's throughput %.1f s; ratio "
                "%.2f\n",
                run.ended, Controllers, run.completed, run.seconds, run.bytes / 1e6, anchor,
                run.seconds / anchor);
    std::printf("collector: at most %d threads, peak memory %.0f MB\n", run.threads, run.peakMb);
    return run.ended == Controllers ? 0 : 1;
}
