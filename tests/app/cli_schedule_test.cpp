/*
 * Checks the shipped systemd unit, and how the schedule command behaves towards a service manager
 * and towards devices. NotifySocket binds a datagram socket and exports its path, so it has to
 * exist before Run starts the command; its queued messages are read after Run has returned. Where
 * a controller is needed, Serve comes first, because the device is registered with the Port it
 * listens on. The runs end through --for or through a SIGTERM raised from a timer.
 */
#include "cli_data_test.h"
#include "platform/system_info.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A datagram socket standing in for the service manager: NOTIFY_SOCKET names it while it lives.
class NotifySocket {
public:
    explicit NotifySocket(const QString& path) {
        // SOCK_NONBLOCK lets Messages() end once the queue is empty instead of waiting for another
        // datagram.
        FSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        // At most sizeof(sun_path) - 1 bytes are copied, so the zeroed address keeps a terminating
        // null byte.
        std::memcpy(address.sun_path, name.constData(),
                    std::min<size_t>(name.size(), sizeof(address.sun_path) - 1));
        // Bound carries the outcome out of the constructor, where gtest's fatal assertions do not
        // compile; the tests assert it before they run a command.
        Bound = ::bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        qputenv("NOTIFY_SOCKET", name);
    }
    ~NotifySocket() {
        qunsetenv("NOTIFY_SOCKET");
        ::close(FSocket);
    }
    // Every message received so far.
    QStringList Messages() {
        QStringList messages;
        char buffer[4096];
        // Each recv takes one datagram off the queue, so one message becomes one list entry and a
        // second call returns only what arrived since. The loop ends at the first result that is
        // not positive, such as -1 on an empty queue.
        for (ssize_t n; (n = ::recv(FSocket, buffer, sizeof(buffer), 0)) > 0;)
            messages << QString::fromUtf8(buffer, int(n));
        return messages;
    }
    bool Bound = false;

private:
    int FSocket = -1;
};

} // namespace

// The unit that the package ships passes systemd's own check, with the program it starts.
TEST(CollectorService, TheUnitPassesSystemdAnalyzeVerify) {
    QFile unit(QStringLiteral(QUORVEL_COLLECTOR_UNIT));
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(unit.readAll());
    for (const char* line :
         {"Type=notify\n", "WatchdogSec=", "EnvironmentFile=-%h/.config/Quorvel/",
          "ExecStart=/usr/bin/quorvel-cli $QUORVEL_OPTIONS schedule --watch\n"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
    // The text checks above have already run here, so they count even on a machine without
    // systemd-analyze.
    if (QStandardPaths::findExecutable(QStringLiteral("systemd-analyze")).isEmpty())
        GTEST_SKIP() << "systemd-analyze is not installed";
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("quorvel-collector.service"));
    QFile out(copy);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The copy names the quorvel-cli in ProgramFolder(), since verify complains about a program
    // that does not exist at the given path.
    out.write(QString(text)
                  .replace(QStringLiteral("/usr/bin/quorvel-cli"),
                           QDir(ProgramFolder()).filePath(QStringLiteral("quorvel-cli")))
                  .toUtf8());
    // Closing flushes the buffered text, which the other process is about to read.
    out.close();
    QProcess verify;
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.start(QStringLiteral("systemd-analyze"),
                 {QStringLiteral("verify"), QStringLiteral("--man=no"), copy});
    ASSERT_TRUE(verify.waitForFinished(30000));
    const QString said = QString::fromUtf8(verify.readAll());
    EXPECT_EQ(verify.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.isEmpty()) << said.toStdString(); // a wrong line is only reported
}

// Under a service manager schedule says when it is ready and when it stops.
TEST_F(CliDataTest, ScheduleTellsTheServiceManagerReadyAndStopping) {
    NotifySocket manager(Dir.filePath(QStringLiteral("notify")));
    ASSERT_TRUE(manager.Bound);
    // The run ends by itself after --for, so both messages are queued by the time Run returns.
    const CliRun r =
        Run({QStringLiteral("schedule"), QStringLiteral("--for"), QStringLiteral("1")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList messages = manager.Messages();
    ASSERT_EQ(messages.size(), 2) << messages.join(u'|').toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("READY=1\nSTATUS=")));
    EXPECT_EQ(messages[1], QStringLiteral("STOPPING=1"));
}

// SIGTERM stops schedule --watch within 5 s, though a planned download waits for a controller
// that never answers: the download is given up as at the window's close.
TEST_F(CliDataTest, SigtermStopsTheScheduleWithinFiveSeconds) {
    TSimFaults faults;
    faults.blackhole = true;
    Serve(faults);
    const CliRun added =
        Run({QStringLiteral("add-device"), QStringLiteral("127.0.0.1"), QString::number(Port),
             QStringLiteral("--plan"), QStringLiteral("*/1 * * * * * *")});
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    NotifySocket manager(Dir.filePath(QStringLiteral("notify")));
    ASSERT_TRUE(manager.Bound);
    QElapsedTimer sinceTerm;
    // The timer can fire only while an event loop runs, which is inside Run below, so the signal
    // reaches the command in this same process. The plan fires every second, so 2.5 s leave time
    // for a download to begin.
    QTimer::singleShot(2500, [&sinceTerm] {
        sinceTerm.start();
        std::raise(SIGTERM);
    });
    const CliRun r = Run({QStringLiteral("schedule"), QStringLiteral("--watch")});
    EXPECT_LT(sinceTerm.elapsed(), 5000);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // value(1) gives an empty string when there are fewer than two messages, so the comparison
    // fails instead of reading past the list.
    EXPECT_EQ(manager.Messages().value(1), QStringLiteral("STOPPING=1"));
}

// schedule --watch polls the ticked devices' current readings and raises their limit alarms.
TEST_F(CliDataTest, ScheduleWatchRaisesLimitAlarms) {
    TSimConfig config;
    // The reading of index 0 is reported below as channel 1, and 150 lies above its high value of
    // 100.
    config.currentTexts = {{0, QStringLiteral("150")}};
    Serve({}, config);
    TDevices devices(Data());
    TDevice* device = devices.FindOrAddBySerial(QStringLiteral("SIM0001"));
    device->SetNetSrvAct(true);
    device->SetNetIP(QStringLiteral("127.0.0.1"));
    device->SetNetPort(Port);
    device->SetChecked(true);
    device->SetNetCMAct(true);
    TMainDBManager(Data()).SaveDevice(*device, false);
    // The interval is stored in the settings before schedule starts; at 3000 ms the 4 s run has
    // time to poll.
    ASSERT_EQ(Run({QStringLiteral("settings"), QStringLiteral("set"),
                   QStringLiteral("CMAskIntervalMS"), QStringLiteral("3000")})
                  .code,
              0);
    const CliRun r = Run({QStringLiteral("schedule"), QStringLiteral("--watch"),
                          QStringLiteral("--for"), QStringLiteral("4")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count(QStringLiteral("\tWarning\t[SIM0001] Channel \"Temperature 1\" (1): "
                                         "150.000 above the high value 100.000\n")),
              1)
        << r.out.toStdString();
}
