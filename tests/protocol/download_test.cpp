/*
 * Runs real download jobs against a simulated controller on the local host and checks the
 * databases, requests and events they leave. Most tests call Serve, then Register, then Run: Serve
 * settles the port, Register saves it with the device, and Run loads the saved devices afresh for
 * its job. Data and scratch paths lie in one temporary folder per test, so a later job in the same
 * test finds what an earlier one left. The last tests drive the downloader list, which queues
 * jobs, and the check of a reported serial number against the known devices.
 */
#include "protocol/device_actions.h"
#include "protocol/device_info.h"
#include "protocol/download_job.h"
#include "protocol/downloader_list.h"
#include "protocol/plain_logs.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include "common/event_log.h"
#include "fixture_builder.h"
#include "qt_print.h"
#include "recording_sink.h"
#include "sim_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TRecordedEvent {
    int category;
    QString text;
};

// Keeps what a job shows; may abort it at its first transfer progress.
class RecordingDownloadSink : public TDownloadSink {
public:
    void Event(TDateTime, int category, const QString& text) override {
        // The lock covers appending alone. Texts and the tests read events without it, so they
        // must wait until the job's thread has ended.
        std::lock_guard<std::mutex> lock(FLock);
        events << TRecordedEvent{category, text};
    }
    void Completed() override { completed = true; }
    void Failed() override { failed = true; }
    // Aborts the job during the transfer of the file named abortAt.
    void Task(const QString&, const QString& fileText) override {
        // Set anew for each file, so progress of a later file no longer aborts. The check for an
        // empty abortAt is needed because a text ends with the empty string in any case, which
        // would arm the sink for each file.
        armed = !abortAt.isEmpty() && fileText.endsWith(abortAt);
    }
    void TransferProgress(qint64 received, qint64) override {
        // Waiting for the first received bytes puts the abort in the middle of a transfer and not
        // before it.
        if (armed && received > 0)
            abortJob->SetAbort(true);
    }
    QStringList Texts(int category) const {
        QStringList texts;
        for (const TRecordedEvent& e : events)
            if (e.category == category)
                texts << e.text;
        return texts;
    }

    QList<TRecordedEvent> events;
    bool completed = false;
    bool failed = false;
    // Not owned. Run points it at a job on its own stack, so it must not be used after Run has
    // returned.
    TDownloadThr* abortJob = nullptr;
    QString abortAt;
    bool armed = false;

private:
    std::mutex FLock;
};

class DownloadTest : public SimTest {
protected:
    void SetUp() override {
        // QCoreApplication keeps referring to argc and argv as long as it lives, so they are
        // static and not locals of SetUp.
        static int argc = 1;
        static char name[] = "protocol_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            App = std::make_unique<QCoreApplication>(argc, argv);
        // These are paths and nothing more; no folder is made here.
        Data = Dir.filePath("data");
        Temp = Dir.filePath("tmp");
    }
    // Saves a device that points at the local host and the current Port, so Port must be settled
    // before the call. Jobs read the saved record and not this temporary list.
    void Register(const QString& serial) {
        TDevices devices(Data);
        TDevice* device = devices.FindOrAddBySerial(serial);
        device->SetName(QStringLiteral("Device 240301080000000"));
        device->SetNetSrvAct(true);
        device->SetNetIP(QStringLiteral("127.0.0.1"));
        device->SetNetPort(Port);
        TMainDBManager(Data).SaveDevice(*device, false);
    }
    // Serves the same device again on a new port without faults, and points the device there.
    void ServeAgain() {
        // The new server shares the same simulated device, so sample values and times carry on
        // unchanged. Its request list starts empty, so Targets afterwards counts what later jobs
        // asked and nothing from before.
        Server = std::make_unique<TSimServer>(*Device, TSimFaults{});
        Port = Server->Start(0);
        // Port 0 lets the system pick a free port, so the saved one no longer fits. The update has
        // no condition and moves all registered devices.
        Fixture::Exec(DataPaths::MainDatabase(Data),
                      {QStringLiteral("update Devices set NetPort=%1").arg(Port)});
    }
    std::unique_ptr<RecordingDownloadSink> Run(TLogChoice choice, TControllerLimits limits = {},
                                               const QString& abortAt = QString()) {
        // The device list and the sink are declared before the job that refers to them, so they
        // outlive it.
        TDevices devices(Data);
        TRecordingSink messages;
        EXPECT_TRUE(devices.Load(TStoredSettings::Apply, &messages));
        auto sink = std::make_unique<RecordingDownloadSink>();
        TDownloadOptions options;
        options.dataFolder = Data;
        options.tempFolder = Temp;
        options.limits = limits;
        TDownloadThr job(*devices.FindBySerial(Device->Config().serial), choice, *sink, options);
        sink->abortJob = &job;
        sink->abortAt = abortAt;
        job.start();
        // The wait gives up after 20 ms and lets this thread handle its events before it tries
        // again, so calls queued to the main thread are not held back until the job ends. After
        // the loop the thread is done and the sink can be read without a lock.
        while (!job.wait(20))
            QCoreApplication::processEvents();
        return sink;
    }
    QString LogFolder(const TSimLog& log) const {
        return DataPaths::LogFolder(DataPaths::DeviceFolder(Data, Device->Config().serial),
                                    log.name);
    }
    // Every local sample of a log, checked against the stand-in's own values and times.
    qint64 CheckLocalSamples(const TSimLog& log) {
        // Sample ids start at 1 and run on across the parts, so one counter serves the whole log.
        // The walk stops at the first part without a database: if part 1 of three is missing, part
        // 2 is not looked at and the returned count is too small. With no database at all the
        // result is 0, so callers compare the returned number as well.
        qint64 expectedId = 1;
        for (int part = 0; QFile::exists(DataPaths::PartDatabase(LogFolder(log), part)); ++part) {
            auto db = OpenExisting(DataPaths::PartDatabase(LogFolder(log), part));
            SQLite::Statement q(
                *db, "select id, sample_time, ch0, ch1, ch3 from samples_view order by id");
            while (q.executeStep()) {
                const qint64 id = q.getColumn(0).getInt64();
                EXPECT_EQ(id, expectedId++) << "gap or duplicate in part " << part;
                EXPECT_EQ(ColumnText(q.getColumn(1)), TimeText(Device->SampleTime(log, id))) << id;
                EXPECT_DOUBLE_EQ(q.getColumn(2).getDouble(), Device->Value(log, 0, id)) << id;
                EXPECT_DOUBLE_EQ(q.getColumn(3).getDouble(), Device->Value(log, 1, id)) << id;
                EXPECT_DOUBLE_EQ(q.getColumn(4).getDouble(), Device->Value(log, 3, id)) << id;
            }
        }
        return expectedId - 1;
    }
    QStringList LocalLogRows() {
        const QString path =
            DataPaths::DeviceDatabase(DataPaths::DeviceFolder(Data, Device->Config().serial));
        // A data folder without a device database gives an empty list, which tests read as nothing
        // having been taken over.
        if (!QFile::exists(path))
            return {};
        auto db = OpenExisting(path);
        // In SQLite, joining text with a null gives null. The rows "name|NULL" that tests expect
        // for running logs therefore mean that end_date holds the text NULL.
        SQLite::Statement q(*db, "select log_name||'|'||end_date from logs order by log_name");
        QStringList rows;
        while (q.executeStep())
            rows << ColumnText(q.getColumn(0));
        return rows;
    }
    QStringList Targets(const QString& containing) const {
        QStringList targets;
        // Matches any piece of the target, so the piece decides how narrow the answer is:
        // "part_nr=2" finds all files of that part, "part_nr=2&file=samples" its samples.
        for (const TSimRequest& r : Server->Requests())
            if (r.target.contains(containing))
                targets << r.target;
        return targets;
    }

    std::unique_ptr<QCoreApplication> App;
    QTemporaryDir Dir;
    QString Data;
    QString Temp; // the private scratch root
};

TSimConfig Config(qint64 samples, qint64 partSamples, double speed = 1) {
    TSimConfig config;
    config.samplesPerLog = samples;
    config.partSamples = partSamples;
    config.speed = speed;
    return config;
}

TEST_F(DownloadTest, FirstDownloadFetchesEverySample) {
    // 2500 samples at 1000 a part make three parts, numbered 0 to 2, of which the last is half
    // full.
    Serve({}, Config(2500, 1000));
    Register(Device->Config().serial);
    const auto sink = Run(TLogChoice::PlannedLogs());
    EXPECT_TRUE(sink->completed);
    EXPECT_EQ(sink->Texts(ecOperation).size(), 2);
    EXPECT_TRUE(sink->Texts(ecError).isEmpty()) << sink->Texts(ecError).join('\n').toStdString();
    const TSimLog& finished = Device->Logs()[0];
    const TSimLog& running = Device->Logs()[1];
    EXPECT_EQ(CheckLocalSamples(finished), 2500);
    // The running log can grow while the job is at work, so there is a lower bound here and an
    // exact count for the finished log.
    EXPECT_GE(CheckLocalSamples(running), 2500);
    EXPECT_EQ(LocalLogRows(),
              (QStringList{finished.name + "|" + TimeText(Device->SampleTime(finished, 2500)),
                           running.name + "|NULL"}));
    // Comparing the whole list also proves that the event log is asked for once per job and not
    // once per log.
    EXPECT_EQ(Targets("file=event_log"),
              QStringList{"/cgi-bin/data.cgi?cmd=main_log&file=event_log"});
    // Every part in full but the last, asked for from sample 0.
    EXPECT_EQ(Targets("part_nr=2&file=samples").first(),
              QStringLiteral("/cgi-bin/data.cgi?cmd=part&log_name=") + finished.name +
                  "&part_nr=2&file=samples&id_first=0");
    EXPECT_FALSE(Targets("part_nr=1&file=samples").first().contains("id_first"));
    // A job that completes removes its scratch folder; an aborted one leaves it, as a later test
    // shows.
    EXPECT_FALSE(QDir(Dir.filePath("tmp/~DEV_SIM0001")).exists());
}

// A scratch root that another user could have written is never used: an "aborted" job's
// exports planted there with made-up values never reach the data folder, and the job fails
// saying why. Giving a folder away needs root; that case is skipped elsewhere.
TEST_F(DownloadTest, ScratchFolderThatOthersCouldWriteIsNeverUsed) {
    TSimConfig config = Config(250, 100);
    // Without a running log the sample counts stand still, so each log can be held to exactly 250
    // at the end.
    config.running = false;
    Serve({}, config);
    Register(config.serial);
    TSimConfig madeUp = config;
    // Another seed gives other values under the same serial and log names, so planted exports that
    // got through would fail the sample check.
    madeUp.seed = 99;
    // The result may be null where no such user exists. The loop tests it before the case that
    // dereferences it is run.
    const passwd* nobody = ::getpwnam("nobody");
    // Each case changes the scratch root itself and not the planted folder inside. Mode 01777 lets
    // all users write and sets the sticky bit, as is usual for a shared temporary folder.
    struct Case {
        const char* name;
        bool needsRoot;
        std::function<void(const QByteArray&)> spoil;
        const char* reason;
    } cases[] = {
        {"shared", false,
         [](const QByteArray& path) { ASSERT_EQ(::chmod(path.constData(), 01777), 0); },
         "other users can write to it."},
        {"foreign", true,
         [&](const QByteArray& path) {
             ASSERT_EQ(::chown(path.constData(), nobody->pw_uid, nobody->pw_gid), 0);
         },
         "another user owns it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && (::geteuid() != 0 || !nobody)) {
            std::cout << "skipped without root: " << c.name << '\n';
            continue;
        }
        Temp = Dir.filePath(QString::fromLatin1(c.name));
        const QString planted = QDir(Temp).filePath(QStringLiteral("~DEV_SIM0001"));
        TSimDevice(madeUp).ExportTo(QDir(planted).filePath(QStringLiteral("TXT")));
        // This marker is what an aborted job leaves beside its files, so the planted folder looks
        // like one the next job may take up.
        ASSERT_TRUE(
            QFile(QDir(planted).filePath(QStringLiteral("~aborted"))).open(QIODevice::WriteOnly));
        // Listed before the job runs, so that the comparison at the end shows that no entry was
        // added or removed.
        const QStringList plantedFiles =
            QDir(planted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Spoiling comes after the planting, so the files are already in place when the root
        // changes its mode or owner.
        c.spoil(QFile::encodeName(Temp));

        const auto sink = Run(TLogChoice::EveryListedLog());
        EXPECT_TRUE(sink->failed);
        EXPECT_FALSE(sink->completed);
        EXPECT_EQ(sink->Texts(ecCriticalError),
                  QStringList(QStringLiteral("[SIM0001] The scratch folder \"%1\" is refused: %2")
                                  .arg(Temp, QString::fromLatin1(c.reason))));
        // No request at all means that the scratch root is checked before the controller is
        // contacted.
        EXPECT_TRUE(Server->Requests().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(
            DataPaths::DeviceDatabase(DataPaths::DeviceFolder(Data, config.serial))));
        EXPECT_EQ(QDir(planted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), plantedFiles);
    }
    // A private root of the user's own brings the controller's own values.
    Temp = Dir.filePath("tmp");
    ASSERT_TRUE(Run(TLogChoice::EveryListedLog())->completed);
    for (const TSimLog& log : Device->Logs())
        EXPECT_EQ(CheckLocalSamples(log), 250);
}

TEST_F(DownloadTest, NextDownloadAsksOnlyForWhatIsMissing) {
    // 1800 samples fill part 0 and leave 800 in part 1. The 500 added later make at least 2300,
    // which fills part 1 and opens part 2.
    Serve({}, Config(1800, 1000));
    Register(Device->Config().serial);
    ASSERT_TRUE(Run(TLogChoice::PlannedLogs())->completed);
    const TSimLog& running = Device->Logs()[1];
    Device->Advance(500);
    ASSERT_GE(Device->SampleCount(running), 2300);
    // The server keeps adding to one list, so its size before a job marks where that job's
    // requests begin.
    const int before = Server->Requests().size();
    ASSERT_TRUE(Run(TLogChoice::PlannedLogs())->completed);
    QStringList parts;
    // Cutting at "part_nr=" leaves texts such as "1&file=samples". Two entries in all mean that
    // neither the complete part 0 nor the finished log was asked for again.
    for (const TSimRequest& r : Server->Requests().mid(before))
        if (r.target.contains("file=samples"))
            parts << r.target.section("part_nr=", 1);
    // The local last part again in full, the new part from its first sample on.
    EXPECT_EQ(parts, (QStringList{"1&file=samples", "2&file=samples&id_first=0"}));
    const qint64 local = CheckLocalSamples(running);
    EXPECT_GE(local, 2300);

    const int third = Server->Requests().size();
    ASSERT_TRUE(Run(TLogChoice::PlannedLogs())->completed);
    ASSERT_FALSE(Server->Requests().mid(third).isEmpty());
    bool askedFromLocalEnd = false;
    // With 2300 local samples the request must end in id_first=2301. The results are or-ed
    // together because the job sends other requests as well, and one match is enough.
    for (const TSimRequest& r : Server->Requests().mid(third))
        askedFromLocalEnd |=
            r.target.endsWith(QStringLiteral("part_nr=2&file=samples&id_first=%1").arg(local + 1));
    EXPECT_TRUE(askedFromLocalEnd);
    CheckLocalSamples(running);
}

TEST_F(DownloadTest, PlannedJobTakesTheNewestRunningLogOfAGroup) {
    TSimConfig config = Config(300, 1000);
    config.runningLogs = 2;
    Serve({}, config);
    Register(config.serial);
    const TSimLog& older = Device->Logs()[0];
    const TSimLog& newer = Device->Logs()[1];
    ASSERT_TRUE(older.running && newer.running);
    ASSERT_TRUE(Run(TLogChoice::PlannedLogs())->completed);
    // The older running log is left out without an error and does not even get a folder.
    EXPECT_EQ(LocalLogRows(), QStringList{newer.name + "|NULL"});
    EXPECT_FALSE(QDir(LogFolder(older)).exists());
    // Naming logs goes past the choice of the newest, so both are stored now.
    ASSERT_TRUE(Run(TLogChoice::NamedLogs({older.name, newer.name}))->completed);
    EXPECT_EQ(LocalLogRows(), (QStringList{older.name + "|NULL", newer.name + "|NULL"}));
}

TEST_F(DownloadTest, FinishedLogAgainOnlyWhenTheUserAsks) {
    TSimConfig config = Config(300, 1000);
    config.running = false;
    config.logsPerGroup = 1;
    Serve({}, config);
    Register(config.serial);
    const TSimLog& log = Device->Logs()[0];
    ASSERT_TRUE(Run(TLogChoice::PlannedLogs())->completed);
    // The channel configuration is asked for once each time this log is fetched, so the count
    // tells whether a job took the log: 1 after the first job, still 1 after the second planned
    // one, 2 once the log is named.
    EXPECT_EQ(Targets("file=chan_conf").size(), 1);
    ASSERT_TRUE(Run(TLogChoice::PlannedLogs())->completed);
    EXPECT_EQ(Targets("file=chan_conf").size(), 1);
    ASSERT_TRUE(Run(TLogChoice::NamedLogs({log.name}))->completed);
    EXPECT_EQ(Targets("file=chan_conf").size(), 2);
    EXPECT_EQ(CheckLocalSamples(log), 300);
}

TEST_F(DownloadTest, FailedPartIsFetchedByTheNextJob) {
    TSimConfig config = Config(2500, 1000);
    config.running = false;
    config.logsPerGroup = 1;
    TSimFaults faults;
    // The server answers requests for the samples of part 1 with status 500 and serves the rest as
    // usual.
    faults.status << Rule("part_nr=1&file=samples=500");
    Serve(faults, config);
    Register(config.serial);
    const TSimLog& log = Device->Logs()[0];
    const auto first = Run(TLogChoice::PlannedLogs());
    // One failed file does not fail the job. It goes on to the other parts, reports one error and
    // still completes.
    EXPECT_TRUE(first->completed);
    const QStringList errors = first->Texts(ecError);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(log.name + "/part1.db_samples")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("500"));
    // The parts around the gap are kept, so the next job has just the missing one to fetch.
    EXPECT_TRUE(QFile::exists(DataPaths::PartDatabase(LogFolder(log), 0)));
    EXPECT_TRUE(QFile::exists(DataPaths::PartDatabase(LogFolder(log), 2)));
    EXPECT_FALSE(QFile::exists(DataPaths::PartDatabase(LogFolder(log), 1)));
    EXPECT_TRUE(LocalLogRows().isEmpty()); // not taken over while a part is missing

    ServeAgain();
    const auto second = Run(TLogChoice::PlannedLogs());
    EXPECT_TRUE(second->completed);
    // The server is new, so this counts the second job's request alone.
    EXPECT_EQ(Targets("part_nr=1&file=samples").size(), 1);
    // The walk over the parts ends at a gap, so the full count proves that part 1 has been filled
    // in.
    EXPECT_EQ(CheckLocalSamples(log), 2500);
    EXPECT_EQ(LocalLogRows(),
              QStringList{log.name + "|" + TimeText(Device->SampleTime(log, 2500))});
}

TEST_F(DownloadTest, AbortKeepsTheFetchedFilesForTheNextJob) {
    TSimConfig config = Config(2500, 1000);
    config.running = false;
    config.logsPerGroup = 1;
    TSimFaults faults;
    // The pause in the samples of part 1 keeps the transfer open, so that the abort set by the
    // sink finds the job still in that file.
    faults.pause << Rule("part_nr=1&file=samples=2000");
    Serve(faults, config);
    Register(config.serial);
    const auto aborted = Run(TLogChoice::PlannedLogs(), {}, QStringLiteral("part1.db_samples"));
    // An abort is reported through Failed, but its message is an information and not an error.
    EXPECT_TRUE(aborted->failed);
    EXPECT_FALSE(aborted->completed);
    EXPECT_EQ(aborted->Texts(ecInformation),
              QStringList{"[SIM0001] Data downloading has been aborted by user. Databases have not "
                          "been modified."});
    // The marker stays behind with the fetched files, which lets the next job reuse them instead
    // of asking again.
    EXPECT_TRUE(QFile::exists(Dir.filePath("tmp/~DEV_SIM0001/~aborted")));
    EXPECT_FALSE(
        QFile::exists(DataPaths::DeviceDatabase(DataPaths::DeviceFolder(Data, config.serial))));

    ServeAgain();
    ASSERT_TRUE(Run(TLogChoice::PlannedLogs())->completed);
    // The finished log's own files were kept; the main log files are asked again, and so is
    // part 0 (its successor's files never arrived), whose unchanged answer is not transferred.
    EXPECT_TRUE(Targets("file=chan_conf").isEmpty());
    EXPECT_TRUE(Targets("file=group_settings").isEmpty());
    EXPECT_EQ(Targets("file=logs").size(), 1);
    // The full count shows that the kept files and those fetched now fit together without a gap or
    // a duplicate.
    EXPECT_EQ(CheckLocalSamples(Device->Logs()[0]), 2500);
    EXPECT_FALSE(QDir(Dir.filePath("tmp/~DEV_SIM0001")).exists());
}

// An abort from another thread may come at any moment, also while the job drops its
// converter at its end.
TEST_F(DownloadTest, AbortFromAnotherThreadWhileTheJobEnds) {
    TSimConfig config;
    config.logsPerGroup = 1;
    config.running = false;
    // Twenty samples make each job short, so that over thirty rounds the aborts also fall near the
    // end of a job.
    config.samplesPerLog = 20;
    Serve({}, config);
    Register(Device->Config().serial);
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, nullptr));
    TDownloadOptions options;
    options.dataFolder = Data;
    options.tempFolder = Dir.filePath("tmp");
    for (int round = 0; round < 30; ++round) {
        RecordingDownloadSink sink;
        TDownloadThr job(*devices.FindBySerial(Device->Config().serial),
                         TLogChoice::EveryListedLog(), sink, options);
        job.start();
        // Sets the abort again and again without a pause, up to the moment the thread is reported
        // as finished.
        while (!job.isFinished())
            job.SetAbort(true);
        job.wait();
        // Either outcome is right, because an abort may come too late to stop the job. What counts
        // is that the job ends and reports one of them.
        EXPECT_TRUE(sink.failed || sink.completed);
    }
}

TEST_F(DownloadTest, ConnectTimeOutChangesNothing) {
    TSimFaults faults;
    faults.blackhole = true;
    Serve(faults);
    Register(Device->Config().serial);
    // The short connect limit keeps the test quick and is what ends the job, since this controller
    // does not let a connection come about.
    const auto sink = Run(TLogChoice::PlannedLogs(), TControllerLimits::WithConnectTimeout(500));
    EXPECT_TRUE(sink->failed);
    EXPECT_EQ(sink->Texts(ecCriticalError),
              QStringList{QStringLiteral("[SIM0001] Connect timed out. Databases have not been "
                                         "modified. (127.0.0.1:%1)")
                              .arg(Port)});
    EXPECT_EQ(sink->events.size(), 2); // started, then the time-out
    // isEmpty is also true for a folder that does not exist, so this holds whether or not the job
    // made one.
    EXPECT_TRUE(QDir(DataPaths::DeviceFolder(Data, "SIM0001")).isEmpty());
}

// Every request to a controller that cannot be reached, or that trickles an endless answer,
// gives up within its limits, says why (the download also where) and writes nothing; refusals
// and drops are tried again meanwhile. Garbage reads as no identity and an empty log list, and
// ends the download with an error before anything is merged.
TEST_F(DownloadTest, RequestsToAFaultyControllerEndWithinTheirLimits) {
    TControllerLimits limits;
    limits.connectTimeoutMs = 300;
    // Fifty attempts with 50 ms between them would need at least 2450 ms, so a budget of 1000 ms
    // runs out first. The connection counts at the end of the loop rely on that.
    limits.budgetMs = 1000;
    limits.answerTimeMs = 1500;
    limits.lowSpeedSeconds = 1;
    TSimFaults silent, resetting, dropping, trickling, garbage;
    silent.blackhole = true;
    // More refusals than there can be attempts, so the fault lasts for the whole request; the same
    // goes for the drops.
    resetting.refuse = 1000;
    dropping.drop = 1000;
    trickling.trickle << Rule("cmd==16");
    garbage.garbage << QRegularExpression(QStringLiteral("cmd="));
    struct TFault {
        const char* name;
        std::optional<TSimFaults> faults; // none: nothing listens on the port
        QString reason;                   // what each request says; empty: it reads an answer
        QString downloadReason;           // what the download says, when not the reason
        int downloadCategory;
    };
    const TFault faults[] = {
        {"silent", silent, QStringLiteral("Connect timed out."), {}, ecCriticalError},
        {"resetting", resetting, QStringLiteral("Connection reset by peer"), {}, ecError},
        {"dropping", dropping, QStringLiteral("Connection closed gracefully."), {}, ecError},
        {"closed port", std::nullopt, QStringLiteral("Connection refused"), {}, ecError},
        {"trickling", trickling, QStringLiteral("The controller's answer took too long."),
         QStringLiteral("[SIM0001] The controller sent its answer too slowly. Databases have not "
                        "been modified."),
         ecCriticalError},
        {"garbage", garbage, {}, QStringLiteral("The controller's answer is not text."), ecError},
    };
    enum TRequest { Identity, LogList, Download };
    for (const TFault& fault : faults)
        for (TRequest request : {Identity, LogList, Download}) {
            SCOPED_TRACE(std::string(fault.name) + " request " + std::to_string(request));
            Server.reset(); // before its device goes
            if (fault.faults)
                Serve(*fault.faults);
            else
                Port = 1;
            // Runs after Port is settled for this round, so the saved record matches it. Without a
            // server that is port 1, where a connection is refused.
            Register(QStringLiteral("SIM0001"));
            TDevices devices(Data);
            ASSERT_TRUE(devices.Load(TStoredSettings::Apply, nullptr));
            // An empty reason doubles as the expectation that Read succeeds, which is so for
            // garbage alone.
            const bool answers = fault.reason.isEmpty();
            QElapsedTimer clock;
            clock.start();
            QString said;
            if (request == Identity) {
                TWebDeviceInfo info(QStringLiteral("127.0.0.1"), Port, QStringLiteral("test"));
                info.Limits = limits;
                EXPECT_EQ(info.Read(), answers);
                // Read returning true means that an answer came and not that it was usable, so
                // Valid and the serial number are checked apart from it.
                EXPECT_FALSE(info.Valid);
                EXPECT_TRUE(info.SerialNumber.isEmpty());
                said = info.ErrorText;
            } else if (request == LogList) {
                TWebDevicePlainLogs logs(devices.FindBySerial(QStringLiteral("SIM0001")),
                                         QStringLiteral("test"));
                logs.Limits = limits;
                EXPECT_EQ(logs.Read(), answers);
                EXPECT_EQ(logs.Count(), 0);
                said = logs.ErrorText;
            } else {
                const auto sink = Run(TLogChoice::EveryListedLog(), limits);
                EXPECT_TRUE(sink->failed);
                EXPECT_FALSE(sink->completed);
                // An assertion and not an expectation, because the next line takes the last event
                // and needs the list not to be empty.
                ASSERT_EQ(sink->events.size(), 2); // started, then why it ended
                said = sink->events.last().text;
                EXPECT_EQ(sink->events.last().category, fault.downloadCategory);
                // All rounds share one data folder, so this also shows that none of the earlier
                // ones wrote to it.
                EXPECT_TRUE(QDir(DataPaths::DeviceFolder(Data, "SIM0001")).isEmpty());
            }
            EXPECT_LT(clock.elapsed(), 10000);
            // A download uses its own text where one is given. For garbage this means that the two
            // plain reads must report no error, while the download must say that the answer is not
            // text.
            const QString reason = request == Download && !fault.downloadReason.isEmpty()
                                       ? fault.downloadReason
                                       : fault.reason;
            if (reason.isEmpty())
                EXPECT_TRUE(said.isEmpty()) << said.toStdString();
            else
                EXPECT_TRUE(said.contains(reason)) << said.toStdString();
            if (request == Download) {
                EXPECT_TRUE(said.contains(QStringLiteral("127.0.0.1:%1").arg(Port)))
                    << said.toStdString();
            }
            // Tried again, until the budget rather than the 50 attempts ran out.
            if (fault.faults && (fault.faults->refuse > 0 || fault.faults->drop > 0)) {
                EXPECT_GT(Server->FaultedConnections(), 1);
                EXPECT_LT(Server->FaultedConnections(), 50);
            }
        }
}

// A file that trickles ends the whole job, as a controller that cannot be reached does: its
// next files would trickle as well. Nothing is merged.
TEST_F(DownloadTest, ATrickledPartEndsTheJob) {
    TSimConfig config = Config(2500, 1000);
    config.running = false;
    config.logsPerGroup = 1;
    TSimFaults faults;
    faults.trickle << Rule("part_nr=1&file=samples=16");
    Serve(faults, config);
    Register(config.serial);
    TControllerLimits limits;
    // Cuts the slow transfer off early, so that the job ends well within the ten seconds checked
    // below.
    limits.lowSpeedSeconds = 1;
    QElapsedTimer clock;
    clock.start();
    const auto sink = Run(TLogChoice::PlannedLogs(), limits);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(sink->failed);
    EXPECT_EQ(sink->Texts(ecCriticalError),
              QStringList{QStringLiteral("[SIM0001] The controller sent its answer too slowly. "
                                         "Databases have not been modified. (127.0.0.1:%1)")
                              .arg(Port)});
    // The slow file is reported once as the critical reason for the end and not also as the error
    // of a single part, unlike a part answered with status 500.
    EXPECT_TRUE(sink->Texts(ecError).isEmpty()) << sink->Texts(ecError).join('\n').toStdString();
    // Part 2 comes after the trickling part 1, so no request for it means that the job stopped
    // there.
    EXPECT_TRUE(Targets("part_nr=2").isEmpty());
    // Part 0 had been asked for before the stop, yet not even a folder for the log appears among
    // the data.
    EXPECT_FALSE(QDir(LogFolder(Device->Logs()[0])).exists());
    EXPECT_FALSE(
        QFile::exists(DataPaths::DeviceDatabase(DataPaths::DeviceFolder(Data, config.serial))));
}

TEST_F(DownloadTest, DownloaderListRunsOneJobPerDeviceAndReloadsIt) {
    Serve({}, Config(300, 1000));
    Register(Device->Config().serial);
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, nullptr));
    TDevice* device = devices.FindBySerial("SIM0001");
    TDownloadOptions options;
    options.dataFolder = Data;
    options.tempFolder = Dir.filePath("tmp");
    // The list calls this for the sink of a job it starts, so each job reports to a sink of its
    // own.
    TDownloaderList list(devices, options,
                         [](const TDevice&) { return std::make_unique<RecordingDownloadSink>(); });
    QString ended;
    list.OnJobEnded = [&](const QString& serial, bool succeeded) {
        EXPECT_TRUE(succeeded);
        ended = serial;
    };
    EXPECT_EQ(list.StartDownload(*device, TLogChoice::PlannedLogs()), 0);
    // A second start for the same device gives the index of the job already there. Its choice of
    // logs makes no new job, so the count stays at 1.
    EXPECT_EQ(list.StartDownload(*device, TLogChoice::NamedLogs({})), 0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(device->Downloading());
    // Handles events for up to 50 ms a turn until OnJobEnded has stored the serial number.
    while (ended.isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(ended, QStringLiteral("SIM0001"));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(device->Downloading());
    // The device object is the one loaded before the job. That it has data now shows that the list
    // refreshed it in place.
    EXPECT_TRUE(device->HasData());
    EXPECT_EQ(device->Groups.First()->Logs.Count(), 2);
}

// With room for one running job, a second device's job waits (counting as downloading) and
// starts when the first has ended; the second controller is the same stand-in, whose serial
// number the second device does not bear, so that job fails, but it runs and ends.
TEST_F(DownloadTest, DownloaderListRunsAtMostItsJobsAndStartsTheWaitingOnes) {
    TSimFaults slow;
    // Holding up the samples keeps the first job busy while the other two are queued and one of
    // them is aborted.
    slow.pause << Rule("file=samples=400");
    Serve(slow, Config(300, 1000));
    Register(Device->Config().serial);
    Register(QStringLiteral("OTHER01"));
    Register(QStringLiteral("THIRD01"));
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, nullptr));
    TDownloadOptions options;
    options.dataFolder = Data;
    options.tempFolder = Dir.filePath("tmp");
    // One running job makes the queue visible; the default checked below would let two run side by
    // side.
    options.runningJobs = 1;
    EXPECT_GE(TDownloadOptions::DefaultRunningJobs(), 2);
    TDownloaderList list(devices, options,
                         [](const TDevice&) { return std::make_unique<RecordingDownloadSink>(); });
    QStringList ended;
    list.OnJobEnded = [&](const QString& serial, bool) { ended << serial; };
    TDevice* first = devices.FindBySerial("SIM0001");
    TDevice* second = devices.FindBySerial("OTHER01");
    EXPECT_EQ(list.StartDownload(*first, TLogChoice::PlannedLogs()), 0);
    // The returned index is the place in the list: 0 runs, 1 and later 2 wait.
    EXPECT_EQ(list.StartDownload(*second, TLogChoice::PlannedLogs()), 1);
    EXPECT_EQ(list.Count(), 2);
    // Both states are accepted because the job runs in its own thread and may be through by now.
    EXPECT_TRUE(list.Job("SIM0001")->isRunning() || list.Job("SIM0001")->isFinished());
    EXPECT_FALSE(list.Job("OTHER01")->isRunning());
    EXPECT_TRUE(list.IsDownloading("OTHER01"));
    EXPECT_TRUE(second->Downloading());
    // A waiting job that is aborted ends at once, before the running one.
    TDevice* third = devices.FindBySerial("THIRD01");
    EXPECT_EQ(list.StartDownload(*third, TLogChoice::PlannedLogs()), 2);
    list.Abort(QStringLiteral("THIRD01"));
    while (ended.size() < 3)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The order proves both rules: the aborted waiting job ends first without having run, and the
    // second starts after the first has made room.
    EXPECT_EQ(ended, (QStringList{QStringLiteral("THIRD01"), QStringLiteral("SIM0001"),
                                  QStringLiteral("OTHER01")}));
    EXPECT_FALSE(third->HasData());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(second->Downloading());
    EXPECT_TRUE(first->HasData());
}

TEST(SerialCheck, PlaceholderMismatchAndAnotherDevice) {
    QTemporaryDir dir;
    TDevices devices(dir.path());
    // A serial number of this form stands in until the controller reports its own. Such a device
    // can adopt the reported number, while one with a real number can just be compared.
    TDevice* placeholder = devices.FindOrAddBySerial(QStringLiteral("Net120103133623123"));
    placeholder->SetName(QStringLiteral("Device 120103133623123"));
    TDevice* real = devices.FindOrAddBySerial(QStringLiteral("12345"));
    TMainDBManager(dir.path()).SaveDevice(*placeholder, false);
    TMainDBManager(dir.path()).SaveDevice(*real, false);

    EXPECT_EQ(AdoptOrCheckSerial(devices, *real, QStringLiteral("12345")).check,
              TSerialCheck::Same);
    EXPECT_EQ(AdoptOrCheckSerial(devices, *real, QStringLiteral("99999")).check,
              TSerialCheck::Incompatible);
    // A mismatch leaves the stored serial number as it was.
    EXPECT_EQ(real->SerialNo(), QStringLiteral("12345"));

    const TSerialCheckResult other =
        AdoptOrCheckSerial(devices, *placeholder, QStringLiteral("12345"));
    EXPECT_EQ(other.check, TSerialCheck::OtherDevice);
    // The reported number belongs to a device already in the list, so the result points at that
    // one and the placeholder stays unchanged, which the checks after this need.
    EXPECT_EQ(other.device, real);

    // The serial number becomes part of the device's folder path, so one that contains a path step
    // is not adopted.
    EXPECT_EQ(AdoptOrCheckSerial(devices, *placeholder, QStringLiteral("../x")).check,
              TSerialCheck::Incompatible);
    // Comes last because it ends the placeholder state: from here on the device has a real number,
    // and other numbers would be a mismatch.
    EXPECT_EQ(AdoptOrCheckSerial(devices, *placeholder, QStringLiteral("777")).check,
              TSerialCheck::Adopted);
    EXPECT_EQ(placeholder->SerialNo(), QStringLiteral("777"));
    // The name was built from the placeholder's digits, so it follows the new number: "Device
    // 120103133623123" becomes "Device 777".
    EXPECT_EQ(placeholder->Name(), QStringLiteral("Device 777"));
    // A second list read from the same folder shows that the adoption was saved and that the old
    // number was replaced, not kept beside the new one.
    TDevices reloaded(dir.path());
    ASSERT_TRUE(reloaded.Load(TStoredSettings::Skip, nullptr));
    EXPECT_TRUE(reloaded.FindBySerial(QStringLiteral("777")));
    EXPECT_FALSE(reloaded.FindBySerial(QStringLiteral("Net120103133623123")));
}

} // namespace
