// Downloads a log of 1,000,000 samples in 4 parts from the stand-in controller and, in the same
// run, fetches the same files with curl and converts them alone: the job's own cost on top. The
// processor time of each (this process with the stand-in, and curl) is printed as well: on a
// machine shared with other work it holds better than the elapsed time.
#include "binding/db_converter.h"
#include "protocol/download_job.h"
#include "protocol/url_builder.h"
#include "sim_server.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Processor seconds (user and system) of this process and of its ended children so far.
double ProcessorSeconds() {
    // The total is cumulative since the process began, so a caller takes the difference of two
    // readings. Microseconds are scaled to seconds: 2 s and 500,000 us count as 2.5.
    double seconds = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        seconds += usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                   usage.ru_stime.tv_usec / 1e6;
    }
    return seconds;
}

// Prints the job's events and keeps its outcome: completed stays false unless Completed() is
// called, so a failed job and one that ends without a report look the same to JobSeconds.
class QuietSink : public TDownloadSink {
public:
    void Event(TDateTime, int, const QString& text) override {
        std::printf("  %s\n", qPrintable(text));
    }
    void Completed() override { completed = true; }
    void Failed() override {}
    bool completed = false;
};

// Returns the elapsed seconds of one download job, or -1 if it did not complete. The device is
// registered and saved before the timer starts, so that setup is not part of the figure.
double JobSeconds(const TSimDevice& device, int port, const QString& data, const QString& temp) {
    TDevices devices(data);
    TDevice* registered = devices.FindOrAddBySerial(device.Config().serial);
    registered->SetNetSrvAct(true);
    registered->SetNetIP(QStringLiteral("127.0.0.1"));
    registered->SetNetPort(port);
    TMainDBManager(data).SaveDevice(*registered, false);
    QuietSink sink;
    TDownloadOptions options;
    options.dataFolder = data;
    options.tempFolder = temp;
    TDownloadThr job(*registered, TLogChoice::PlannedLogs(), sink, options);
    QElapsedTimer timer;
    timer.start();
    job.start();
    // Waiting in slices of 20 ms lets this thread handle its events while the job runs. The wait
    // returns as soon as the job ends, so the slice does not round the measured time up.
    while (!job.wait(20))
        QCoreApplication::processEvents();
    // The flag is read only after the wait has succeeded, when the job's thread has ended.
    return sink.completed ? timer.elapsed() / 1000.0 : -1;
}

// The same requests with the curl tool, then the conversions alone.
double CurlAndConvertSeconds(const TSimDevice& device, int port, const QString& folder) {
    const TSimLog& log = device.Logs().first();
    TCMCURLCreator urls(TCMCURLCreator::BaseAddress(QStringLiteral("127.0.0.1"), port),
                        folder + "/TXT");
    urls.LogName = log.name;
    QList<TRequestTarget> targets{urls.Logs(),          urls.ConsDevInfo(), urls.DevSettings(),
                                  urls.EventLog(-1),    urls.ChanConf(),    urls.ConfXml(),
                                  urls.GroupSettings(), urls.LogFiles(-1)};
    // Three requests for each part join the eight above: with 4 parts that makes 20 targets, each
    // fetched by a curl process of its own, one after another.
    for (int part = 0; part < device.PartCount(log); ++part)
        targets << urls.Samples(part, part == device.PartCount(log) - 1 ? 0 : -1)
                << urls.Raster(part, -1) << urls.Timestamp(part, -1);
    QElapsedTimer timer;
    timer.start();
    for (const TRequestTarget& t : targets) {
        // curl does not create missing folders for its -o file, so the folder has to exist first.
        QDir().mkpath(QFileInfo(t.localFile).absolutePath());
        // The call blocks until curl has ended, which also brings curl's processor time into the
        // children's total that ProcessorSeconds reads.
        if (QProcess::execute(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"),
                                                       t.localFile, t.url}) != 0)
            return -1;
    }
    TDBConverter converter;
    const QString txt = folder + "/TXT/" + log.name;
    const QString db = folder + "/DB/" + log.name;
    converter.Convert(folder + "/TXT", folder + "/DB", true, QStringLiteral("main_log.db"));
    converter.Convert(txt, db, true, QStringLiteral("log.db"));
    for (int part = 0; part < device.PartCount(log); ++part)
        if (converter.Convert(txt, db, true, QStringLiteral("part%1.db").arg(part)) != 0)
            return -1;
    return timer.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    TSimConfig config;
    config.running = false;
    config.logsPerGroup = 1;
    // 1,000,000 samples in parts of 250,000 give the 4 parts that the printed result names as
    // fixed text; change them together.
    config.samplesPerLog = 1000000;
    config.partSamples = 250000;
    config.channels = 6;
    TSimDevice device(config);
    TSimServer server(device);
    const int port = server.Start(0);
    QTemporaryDir dir;
    const double cpuBefore = ProcessorSeconds();
    const double job = JobSeconds(device, port, dir.filePath("data"), dir.filePath("tmp"));
    // Must be read before the curl run starts. With readings of 1, 4 and 6 s, the job gets 3 s and
    // the curl run 6 - 1 - 3 = 2 s.
    const double cpuJob = ProcessorSeconds() - cpuBefore;
    const double alone = CurlAndConvertSeconds(device, port, dir.filePath("curl"));
    const double cpuAlone = ProcessorSeconds() - cpuBefore - cpuJob;
    // A negative time marks a failed run, and no ratio is made from it.
    if (job < 0 || alone < 0) {
        std::printf("download failed (job %.2f, curl+convert %.2f)\n", job, alone);
        return 1;
    }
    std::printf(
        "1,000,000 samples in 4 parts: download job %.2f s | curl + conversions alone %.2f s | "
        "ratio %.2f\n"
        "processor time (with the stand-in's): download job %.2f s | curl + conversions alone "
        "%.2f s | ratio %.2f\n",
        job, alone, job / alone, cpuJob, cpuAlone, cpuJob / cpuAlone);
    return 0;
}
