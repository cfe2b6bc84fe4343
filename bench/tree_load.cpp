// Full load of a data folder of 20 devices x 50 logs x 3 parts (1,000 samples each), and a
// reload of the loaded tree, with and without stored settings; the full load also without the
// log summaries of the data folder (every part read as at the first start).
#include "common/message_sink.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/log_summaries.h"

#include "fixture_builder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

class PrintingSink : public TMessageSink {
public:
    void ShowError(const QString& text) override { Print(text); }
    void Warning(const QString& text) override { Print(text); }
    void Information(const QString& text) override { Print(text); }

private:
    static void Print(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

constexpr int Devices = 20;
constexpr int LogsPerDevice = 50;
// Each figure is the median of these runs: single runs vary a lot on a busy machine.
constexpr int Runs = 3;

void BuildDataFolder(const QString& data) {
    for (int d = 0; d < Devices; ++d) {
        const QString serial = QStringLiteral("BENCH%1").arg(d, 3, 10, QLatin1Char('0'));
        QList<Fixture::LogSpec> logs;
        for (int l = 0; l < LogsPerDevice; ++l) {
            Fixture::LogSpec log;
            log.name = QStringLiteral("g%1_2012_01_%2_10_00_00")
                           .arg(l % 5)
                           .arg(1 + l / 5, 2, 10, QLatin1Char('0'));
            log.endDate = QStringLiteral("2012-02-01 00:00:00.000");
            log.id = l + 1;
            log.parts = 3;
            log.samplesPerPart = 1000;
            log.channels = 6;
            logs << log;
        }
        Fixture::CreateDevice(DataPaths::DeviceFolder(data, serial), serial, logs);
        Fixture::RegisterDevice(data, serial, QStringLiteral("Device %1").arg(d));
    }
}

double TimedLoad(TDevices& devices, TStoredSettings stored, TMessageSink* sink) {
    QElapsedTimer timer;
    timer.start();
    (void)devices.Load(stored, sink);
    return timer.nsecsElapsed() / 1e6;
}

double Median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

int CountLogs(const TDevices& devices) {
    int logs = 0;
    for (TDevice* d : devices)
        for (TGroup* g : d->Groups)
            logs += g->Logs.Count();
    return logs;
}

// Full loads into a new tree each, then reloads of one loaded tree, all in the same mode.
void MeasureMode(const QString& data, TStoredSettings stored, TMessageSink* sink) {
    const char* mode = stored == TStoredSettings::Apply ? "with" : "without";
    QList<double> loads;
    int devices = 0;
    int logs = 0;
    for (int run = 0; run < Runs; ++run) {
        TDevices tree(data);
        loads << TimedLoad(tree, stored, sink);
        devices = tree.Count();
        logs = CountLogs(tree);
    }
    const double load = Median(loads);
    std::printf("full load (%s stored settings): %d devices, %d logs in %.1f ms, %.3f ms per log\n",
                mode, devices, logs, load, load / logs);
    TDevices tree(data);
    (void)tree.Load(stored, sink);
    QList<double> reloads;
    for (int run = 0; run < Runs; ++run)
        reloads << TimedLoad(tree, stored, sink);
    std::printf("reload of a loaded tree (%s stored settings): %.1f ms\n", mode, Median(reloads));
}

} // namespace

int main() {
    QTemporaryDir dir;
    QElapsedTimer build;
    build.start();
    BuildDataFolder(dir.path());
    Fixture::Backdate(dir.path());
    std::printf("fixture: %d devices x %d logs x 3 parts x 1000 samples built in %.1f s\n", Devices,
                LogsPerDevice, build.elapsed() / 1000.0);

    PrintingSink sink;
    {
        // Untimed: the first load of a process also grows the heap, which would count against
        // whichever figure comes first.
        TDevices warmUp(dir.path());
        (void)warmUp.Load(TStoredSettings::Apply, &sink);
    }
    for (const TStoredSettings stored : {TStoredSettings::Skip, TStoredSettings::Apply})
        MeasureMode(dir.path(), stored, &sink);
    QList<double> unsummarised;
    for (int run = 0; run < Runs; ++run) {
        QFile::remove(DataPaths::Join(dir.path(), TLogSummaries::FileName()));
        TDevices tree(dir.path());
        unsummarised << TimedLoad(tree, TStoredSettings::Apply, &sink);
    }
    std::printf("full load without log summaries (with stored settings): %.1f ms\n",
                Median(unsummarised));
    std::printf("(medians of %d runs)\n", Runs);
    return 0;
}
