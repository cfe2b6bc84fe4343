// Full load of a data folder of 20 devices x 50 logs x 3 parts (1,000 samples each).
#include "common/message_sink.h"
#include "store/data_paths.h"
#include "store/device.h"

#include "fixture_builder.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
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

} // namespace

int main() {
    QTemporaryDir dir;
    QElapsedTimer build;
    build.start();
    BuildDataFolder(dir.path());
    std::printf("fixture: %d devices x %d logs x 3 parts x 1000 samples built in %.1f s\n", Devices,
                LogsPerDevice, build.elapsed() / 1000.0);

    PrintingSink sink;
    for (const bool stored : {false, true}) {
        TDevices devices(dir.path());
        QElapsedTimer timer;
        timer.start();
        (void)devices.Load(stored ? TStoredSettings::Apply : TStoredSettings::Skip, &sink);
        const double ms = timer.nsecsElapsed() / 1e6;
        int logs = 0;
        for (TDevice* d : devices)
            for (TGroup* g : d->Groups)
                logs += g->Logs.Count();
        std::printf("full load (%s stored settings): %d devices, %d logs in %.1f ms, %.3f ms per "
                    "log\n",
                    stored ? "with" : "without", devices.Count(), logs, ms, ms / logs);
    }
    TDevices devices(dir.path());
    (void)devices.Load(TStoredSettings::Apply, &sink);
    QElapsedTimer timer;
    timer.start();
    (void)devices.Load(TStoredSettings::Apply, &sink);
    std::printf("reload of a loaded tree: %.1f ms\n", timer.nsecsElapsed() / 1e6);
    return 0;
}
