// Start-up of the window on a data folder of 500 devices x 2 logs (1,000 logs), each device
// polled for its current readings. Prints the time from the start of the process until the logs
// tree is shown and a log is focused, and the peak memory, for the first start (no log summaries
// yet), the starts after it, and a start with current measurements off; the anchor is the floor
// of opening every log.db once and reading one row. Each start is a process of its own (this
// program with --window), so that its peak memory is its own.
#include "common/message_sink.h"
#include "session/session.h"
#include "shell/ui/main_form.h"
#include "shell/ui/report_page.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/log_summaries.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include "fixture_builder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

constexpr int Devices = 500;
constexpr int LogsPerDevice = 2;

class TQuietSink : public TMessageSink {
public:
    void ShowError(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void Warning(const QString&) override {}
    void Information(const QString&) override {}
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Devices polled at a port where nothing listens: the poller keeps every one of them.
void BuildDataFolder(const QString& data) {
    for (int d = 0; d < Devices; ++d) {
        const QString serial = QStringLiteral("START%1").arg(d, 4, 10, QLatin1Char('0'));
        QList<Fixture::LogSpec> logs;
        for (int l = 0; l < LogsPerDevice; ++l) {
            Fixture::LogSpec log;
            log.name = QStringLiteral("g0_2012_01_%1_10_00_00").arg(1 + l, 2, 10, QLatin1Char('0'));
            log.endDate = l + 1 < LogsPerDevice ? QStringLiteral("2012-01-02 00:00:00.000")
                                                : QStringLiteral("NULL");
            log.id = l + 1;
            log.parts = 3;
            log.samplesPerPart = 2000;
            log.channels = 6;
            logs << log;
        }
        Fixture::CreateDevice(DataPaths::DeviceFolder(data, serial), serial, logs);
        Fixture::RegisterDevice(data, serial, QStringLiteral("Device %1").arg(d));
    }
    Fixture::Exec(DataPaths::MainDatabase(data),
                  {QStringLiteral("update Devices set NetSrvAct=1,NetCMAct=1,Checked=1,"
                                  "NetIP='127.0.0.1',NetPort=9")});
    Fixture::Backdate(data);
}

void SetPolling(const QString& data, bool on) {
    Fixture::Exec(DataPaths::MainDatabase(data),
                  {QStringLiteral("update Devices set NetCMAct=%1").arg(on ? 1 : 0)});
}

// The floor: every log.db opened once and one row read.
double FloorMs(const QString& data) {
    QElapsedTimer timer;
    timer.start();
    int rows = 0;
    for (const QString& device : QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = DataPaths::Join(data, device);
        for (const QString& log : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            auto db = OpenExisting(DataPaths::LogDatabase(DataPaths::LogFolder(folder, log)));
            SQLite::Statement q(*db, "select * from log_files limit 1;");
            rows += q.executeStep() ? 1 : 0;
        }
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    if (rows != Devices * LogsPerDevice)
        std::printf("floor read %d logs instead of %d\n", rows, Devices * LogsPerDevice);
    return ms;
}

QTreeWidgetItem* FirstLogItem(QTreeWidget& tree) {
    for (int d = 0; d < tree.topLevelItemCount(); ++d)
        for (int g = 0; g < tree.topLevelItem(d)->childCount(); ++g)
            if (tree.topLevelItem(d)->child(g)->childCount() > 0)
                return tree.topLevelItem(d)->child(g)->child(0);
    return nullptr;
}

// One start of the window: prints "usable MS peak MB logs N", then after pollSeconds of polling
// "polling peak MB".
int RunWindow(int argc, char** argv, const QString& data, const QString& scratch, int pollSeconds) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TQuietSink messages;
    TSessionOptions options;
    options.dataFolder = data;
    options.programFolder = scratch;
    options.registryPath = DataPaths::Join(scratch, QStringLiteral("registry.ini"));
    options.eventLogPath = DataPaths::Join(scratch, QStringLiteral("EventLogU.txt"));
    options.tempFolder = DataPaths::Join(scratch, QStringLiteral("tmp"));
    TSession session(options, messages);
    session.Settings().CMAskIntervalMS = 3000;
    TMainForm form(session);
    QObject::connect(&form, &TMainForm::FirstShown, &app, [&] {
        QTimer::singleShot(0, &app, [&] {
            QTreeWidget& tree = *form.ReportPage()->LogsTree();
            QTreeWidgetItem* log = FirstLogItem(tree);
            if (log)
                tree.setCurrentItem(log);
            QApplication::processEvents();
            int logs = 0;
            for (const TDevice* device : session.Devices())
                for (const TGroup* group : device->Groups)
                    logs += group->Logs.Count();
            std::printf("usable %.1f peak %.1f logs %d focused %d\n",
                        sinceStart.nsecsElapsed() / 1e6, PeakMegabytes(), logs, log ? 1 : 0);
            std::fflush(stdout);
            QTimer::singleShot(pollSeconds * 1000, &app, [&] {
                std::printf("polling peak %.1f\n", PeakMegabytes());
                std::fflush(stdout);
                app.quit();
            });
        });
    });
    form.show();
    return app.exec();
}

struct TStart {
    double usableMs = -1;
    double peakMb = -1;
    double pollingPeakMb = -1;
    int logs = 0;
};

TStart StartWindow(const QString& data, const QString& scratch, int pollSeconds) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--window"), data, scratch, QString::number(pollSeconds)});
    TStart start;
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        int focused = 0;
        std::sscanf(line.constData(), "usable %lf peak %lf logs %d focused %d", &start.usableMs,
                    &start.peakMb, &start.logs, &focused);
        std::sscanf(line.constData(), "polling peak %lf", &start.pollingPeakMb);
    }
    return start;
}

void Print(const char* what, const TStart& start, double floorMs) {
    std::printf(
        "%-44s %7.0f ms (%.2fx the floor), peak %4.0f MB, %d logs; after polling %4.0f MB\n", what,
        start.usableMs, start.usableMs / floorMs, start.peakMb, start.logs, start.pollingPeakMb);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--window") == 0)
        return RunWindow(argc, argv, QString::fromLocal8Bit(argv[2]),
                         QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    QCoreApplication app(argc, argv);
    // --fixture DIR: builds the folder at DIR/data and stops, to profile one start of
    // "--window DIR/data DIR SECONDS" by hand.
    if (argc == 3 && std::strcmp(argv[1], "--fixture") == 0) {
        BuildDataFolder(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("data")));
        return 0;
    }
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    QElapsedTimer build;
    build.start();
    BuildDataFolder(data);
    std::printf("fixture: %d devices x %d logs x 3 parts x 2000 samples, polled, built in %.1f s\n",
                Devices, LogsPerDevice, build.elapsed() / 1000.0);
    FloorMs(data); // untimed: brings the files into the page cache as the starts find them
    const double floorMs = FloorMs(data);
    std::printf("floor (every log.db opened, one row read): %.0f ms\n", floorMs);
    const int pollSeconds = 7;
    Print("first start (no log summaries yet)", StartWindow(data, dir.path(), pollSeconds),
          floorMs);
    for (int run = 1; run <= 2; ++run)
        Print(run == 1 ? "start with log summaries" : "start with log summaries (again)",
              StartWindow(data, dir.path(), pollSeconds), floorMs);
    SetPolling(data, false);
    Print("start with log summaries, no current meas.", StartWindow(data, dir.path(), 1), floorMs);
    QFile::remove(DataPaths::Join(data, TLogSummaries::FileName()));
    Print("start without log summaries, no current meas.", StartWindow(data, dir.path(), 1),
          floorMs);
    return 0;
}
