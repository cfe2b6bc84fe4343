// The current-measurement page under load: ten stand-in controllers (or DEVICES, the second
// argument) polled every three seconds by the program's window, one of them on screen. Prints the
// cost of one refresh of the 60-row table (every value changed) and the main thread's busiest
// stretch over the run: the most processor time the main thread spent between two ticks of a
// 1 ms timer (the longest gap between ticks is printed as well: it also counts the loop's
// sleeping and the thread waiting for a processor, which is no work of its own).
#include "common/message_sink.h"
#include "live/curr_meas_device.h"
#include "live/ui/current_page.h"
#include "session/live_readings.h"
#include "session/session.h"
#include "shell/ui/main_form.h"
#include "sim_server.h"
#include "store/data_paths.h"
#include "store/main_db_manager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Runs the main window offscreen against simulated controllers and takes two measurements in turn.
// First the event loop runs for the requested seconds while the session polls, and a fast timer
// records the longest gap between its ticks. Then, with the loop ended, NewReadings changes the
// shown device and the page is refreshed 200 times, each refresh timed alone. TQuietSink drops the
// session's messages, so none of them interrupts the run.
class TQuietSink : public TMessageSink {
public:
    void ShowError(const QString&) override {}
    void Warning(const QString&) override {}
    void Information(const QString&) override {}
};

struct TStandIns {
    std::vector<std::unique_ptr<TSimDevice>> devices;
    std::vector<std::unique_ptr<TSimServer>> servers;
};

// Controllers with 60 channels' worth of settings each, registered as polled devices.
void RegisterStandIns(TStandIns& standIns, const QString& dataFolder, int count) {
    TDevices devices(dataFolder);
    for (int i = 0; i < count; ++i) {
        TSimConfig config;
        // Serials run SIM0001, SIM0002 and so on, and the same serial ties the server's device to
        // its registration.
        config.serial = QStringLiteral("SIM%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        config.channels = 6;
        config.groups = 1;
        config.logsPerGroup = 1;
        config.samplesPerLog = 100;
        standIns.devices.push_back(std::make_unique<TSimDevice>(config));
        standIns.servers.push_back(
            std::make_unique<TSimServer>(*standIns.devices.back(), TSimFaults{}));
        const int port = standIns.servers.back()->Start(0);
        TDevice* device = devices.FindOrAddBySerial(config.serial);
        device->SetName(QStringLiteral("Stand-in %1").arg(i + 1));
        device->SetNetSrvAct(true);
        device->SetNetCMAct(true);
        device->SetChecked(true);
        device->SetNetIP(QStringLiteral("127.0.0.1"));
        device->SetNetPort(port);
        TMainDBManager(dataFolder).SaveDevice(*device, false);
    }
}

// Every channel of the device takes a new reading, so that a refresh rewrites every value.
void NewReadings(TCurrMeasDevice& device, double base) {
    // The device's lock is taken before each channel's, and held while the list is walked.
    // std::mutex is not recursive, so the caller must not hold device.Lock.
    std::lock_guard<std::mutex> lock(device.Lock);
    for (int k = 0; k < device.Channels.size(); ++k) {
        TCurrMeasChannel& channel = *device.Channels[k];
        std::lock_guard<std::mutex> bufferLock(channel.Lock);
        channel.Settings.SetMode(1);
        // base grows by 0.5 per refresh, so channel 3 goes from 3.0 to 3.5 and no value equals its
        // predecessor.
        channel.Buffer.Add(base + k, NowDateTime());
    }
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; of 200
// values it picks index 100, the upper of the two middle ones.
double MedianMs(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    TStandIns standIns;
    TQuietSink messages;
    TSessionOptions options;
    options.dataFolder = data;
    options.programFolder = dir.path();
    options.registryPath = dir.filePath(QStringLiteral("registry.ini"));
    options.eventLogPath = dir.filePath(QStringLiteral("EventLogU.txt"));
    options.tempFolder = dir.filePath(QStringLiteral("tmp"));
    TSession session(options, messages);
    session.Settings().CMAskIntervalMS = 3000;
    RegisterStandIns(standIns, session.Settings().DataFolder, count);
    TMainForm form(session);
    form.show();
    form.ShowPage(QStringLiteral("btnCM_CurrTable"));
    TCurrentPage& page = *form.CurrentPage();

    QElapsedTimer run;
    run.start();
    // The window's start (the devices loaded, their tabs built) is counted apart from polling.
    constexpr qint64 StartMs = 5000;
    double busiest = 0;
    double startBusiest = 0;
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    double lastCpuMs = ThreadCpuMs();
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const double cpuMs = ThreadCpuMs();
        const qint64 gap = sinceTick.restart();
        if (run.elapsed() < StartMs) {
            startBusiest = std::max(startBusiest, cpuMs - lastCpuMs);
        } else {
            busiest = std::max(busiest, cpuMs - lastCpuMs);
            longestGap = std::max(longestGap, gap);
        }
        lastCpuMs = cpuMs;
    });
    ticks.start(1);
    int refreshes = 0;
    QObject::connect(&session, &TSession::CurrentReadingsUpdated, [&] { ++refreshes; });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    ticks.stop();

    std::vector<double> refreshMs;
    const std::shared_ptr<TCurrMeasDevice> shown = [&] {
        std::lock_guard<std::mutex> lock(session.Live().CurrentDevices().Lock);
        return session.Live().CurrentDevices().CurrentDevice;
    }();
    if (!shown) {
        std::printf("no device on screen\n");
        return 1;
    }
    for (int i = 0; i < 200; ++i) {
        NewReadings(*shown, i * 0.5);
        QElapsedTimer timer;
        timer.start();
        page.ShowDevice();
        refreshMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("devices polled: %d every 3 s for %lld s; refreshes of the shown device: %d\n",
                int(standIns.devices.size()), run.elapsed() / 1000, refreshes);
    std::printf("main thread's busiest stretch while polling: %.1f ms of its processor time "
                "between two ticks (longest gap between ticks %lld ms); in the first %lld s, the "
                "window's start: %.1f ms\n",
                busiest, longestGap, StartMs / 1000, startBusiest);
    std::printf("one refresh of the 60-row table, every value changed: median %.3f ms, "
                "slowest %.3f ms\n",
                MedianMs(refreshMs), *std::max_element(refreshMs.begin(), refreshMs.end()));
    return 0;
}
