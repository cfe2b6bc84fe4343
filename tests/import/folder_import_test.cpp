/*
 * These tests write a simulated controller's export into a temporary folder, import it and check
 * what lands in the data folder. Import() carries out one run: it takes the folders from a TPlace
 * and returns the outcome and the detail rows, while a recording sink keeps messages, events and
 * questions. Many tests then change the export or the data folder and import again into the same
 * TPlace, so state passes between runs on disk. The first test uses a download from the served
 * simulator as its reference; others count files or list the names they expect.
 */
#include "import/folder_import.h"

#include "common/event_log.h"
#include "protocol/download_job.h"
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/device.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include "core_application.h"
#include "fixture_builder.h"
#include "import_fixture.h"
#include "qt_print.h"
#include "recording_sink.h"
#include "sim_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Text exports have to be converted before they can be copied and databases do not, so a test that
// loops over this array sends the same data through both routes.
const TExportForm Forms[] = {TExportForm::Text, TExportForm::Databases};

const char* FormName(TExportForm form) {
    return form == TExportForm::Text ? "text exports" : "databases";
}

// The folders of one import: the controller's export, the data folder, the temporary folder.
struct TPlace {
    // QTemporaryDir makes a folder with a new name and deletes it with its contents when the
    // TPlace goes, so two places share no data. It cannot be copied, which is why places are
    // passed by reference or pointer.
    QTemporaryDir dir;
    // Only builds a path and creates nothing, as do Data() and Temp(); the folder exists once
    // something is written there.
    QString Export() const { return dir.filePath(QStringLiteral("export")); }
    QString Data() const { return dir.filePath(QStringLiteral("data")); }
    QString Temp() const { return dir.filePath(QStringLiteral("tmp")); }
    QString DeviceFolder(const QString& serial = QStringLiteral("SIM0001")) const {
        return DataPaths::DeviceFolder(Data(), serial);
    }
    // Uses the default serial number, so it fits only tests that leave the simulator's serial
    // number alone.
    QString LogFolder(const QString& logName) const {
        return DataPaths::LogFolder(DeviceFolder(), logName);
    }
    // The scratch folders that imports left behind.
    QStringList Scratch() const {
        // The star matches the plain name as well as names with a suffix, which the test with the
        // planted folder counts on. A missing temporary folder gives an empty list too.
        return QDir(Temp()).entryList({QStringLiteral("~quorvel_data*")},
                                      QDir::AllEntries | QDir::Hidden | QDir::System);
    }
};

struct TImportResult {
    TImportOutcome outcome;
    // The first column of a row says what happened and the second names the file or log, for
    // example "Conversion error" and the part's path, followed by two empty columns.
    QList<QStringList> details;
};

// Builds a new importer for each run, so a second call on the same place knows of the first only
// by what is on disk. The details have to be read after Run() and before the importer goes out of
// scope.
TImportResult Import(const TPlace& place, TRecordingImportSink& sink) {
    TImportOptions options;
    options.dataFolder = place.Data();
    options.tempFolder = place.Temp();
    TFolderImport import(options, sink);
    const TImportOutcome outcome = import.Run(place.Export());
    return {outcome, import.Details()};
}

// Two groups of two finished logs of three parts each, the raster changing in the second part.
TSimConfig FinishedLogs() {
    // With 250 samples in parts of 100, a log has parts 0, 1 and 2 with 100, 100 and 50 samples.
    // The raster change at 120 lies between 100 and 200 and so falls into part 1.
    TSimConfig config;
    config.groups = 2;
    config.logsPerGroup = 2;
    config.running = false;
    config.samplesPerLog = 250;
    config.partSamples = 100;
    config.rasterChangeAt = 120;
    config.rasterChangeTo = 0.5;
    return config;
}

// A finished log and a recording one whose clock stands still until a test moves it on.
TSimConfig RecordingLog() {
    TSimConfig config;
    config.logsPerGroup = 2;
    config.runningLogs = 1;
    config.samplesPerLog = 250;
    config.partSamples = 100;
    // At this speed the time a test takes adds no sample. The count moves on only through
    // Advance(), so an export and the numbers read after it agree.
    config.speed = 1e-9;
    return config;
}

// The path from the device folder on, with parts counted from 0. The details name a copied part in
// the same form.
QString PartFile(const QString& logName, int part) {
    return logName + QStringLiteral("/part%1.db").arg(part);
}

// Copies the files directly in the folder, not its subfolders. QFile::copy() does not overwrite,
// so the target must not hold files of the same names. A failed ASSERT leaves only this function:
// the test counts as failed but goes on after the call.
void CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            << name.toStdString();
}

// Gives one line per listed log, such as 2|g2_2014_05_06_07_08_09|NULL. An open end is stored as
// the text 'NULL'; a real SQL null would turn the whole joined value into null, because || gives
// null when either side is null.
QStringList LogRows(const QString& deviceFolder) {
    auto db = OpenExisting(DataPaths::DeviceDatabase(deviceFolder));
    SQLite::Statement q(*db, "select group_num||'|'||log_name||'|'||end_date from logs order by "
                             "log_name");
    QStringList rows;
    while (q.executeStep())
        rows << ColumnText(q.getColumn(0));
    return rows;
}

// A removed device keeps its row with Active set to 0, so the filter is what tells the devices in
// the list from the removed ones.
QStringList ActiveDevices(const QString& data) {
    auto db = OpenExisting(DataPaths::MainDatabase(data));
    SQLite::Statement q(*db, "select SerialNo||'|'||Name from Devices where Active=1");
    QStringList rows;
    while (q.executeStep())
        rows << ColumnText(q.getColumn(0));
    return rows;
}

// Searches all levels and gives paths in no fixed order, so callers check for an empty list or
// visit each file rather than compare lists.
QStringList FilesBelow(const QString& folder, const QString& mask) {
    QStringList files;
    QDirIterator it(folder, {mask}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Compares two databases table by table. The names are compared first because the loop runs over
// the expected tables: a table that only the actual file has shows up in that first check alone.
void ExpectSameContents(const QString& actual, const QString& expected) {
    // A download lists its logs with id 0 where an import keeps the controller's numbers, and it
    // never asks for a log's own event log, which an export holds.
    QStringList leftOut{QStringLiteral("logs.id")};
    if (QFileInfo(actual).fileName() == QLatin1String("log.db"))
        leftOut << QStringLiteral("event_log");
    const QMap<QString, QStringList> a = DatabaseContents(actual, leftOut);
    const QMap<QString, QStringList> b = DatabaseContents(expected, leftOut);
    EXPECT_EQ(a.keys(), b.keys()) << actual.toStdString();
    for (const QString& table : b.keys())
        EXPECT_EQ(a.value(table), b.value(table))
            << actual.toStdString() << " " << table.toStdString();
}

// The download job needs a sink, but Download() judges the result by Succeeded(), so the callbacks
// have nothing to keep.
class NoDownloadSink : public TDownloadSink {
public:
    void Event(TDateTime, int, const QString&) override {}
    void Completed() override {}
    void Failed() override {}
};

class FolderImportTest : public SimTest {
protected:
    void SetUp() override { EnsureCoreApplication(); }

    // Downloads every log of the served stand-in into a data folder; its device folder.
    QString Download(const QString& data) {
        // Serve() must have been called before, since the serial number and the port come from the
        // simulator it started.
        TDevices devices(data);
        TDevice* device = devices.FindOrAddBySerial(Device->Config().serial);
        device->SetNetSrvAct(true);
        device->SetNetIP(QStringLiteral("127.0.0.1"));
        device->SetNetPort(Port);
        TMainDBManager(data).SaveDevice(*device, false);
        NoDownloadSink sink;
        TDownloadOptions options;
        options.dataFolder = data;
        options.tempFolder = Dir.filePath(QStringLiteral("download-tmp"));
        TDownloadThr job(*device, TLogChoice::EveryListedLog(), sink, options);
        job.Execute();
        // This has to be an EXPECT: ASSERT returns without a value and does not compile in a
        // function that returns a QString. The calling test therefore checks the number of files
        // before it relies on them.
        EXPECT_TRUE(job.Succeeded());
        return DataPaths::DeviceFolder(data, Device->Config().serial);
    }

    // googletest builds a new fixture for each test, so this folder starts out empty. It holds the
    // download and its temporary files, apart from the folders of the import.
    QTemporaryDir Dir;
};

TEST_F(FolderImportTest, FirstImportEqualsADownloadOfTheSameController) {
    Serve({}, FinishedLogs());
    const QString downloaded = Download(Dir.filePath(QStringLiteral("downloaded")));
    const QStringList files = DatabaseFiles(downloaded);
    // One device database, then a log.db and the parts for each log: 1 + 4 times (1 + 3) = 17
    // files. Checking this first keeps an incomplete download from serving as the reference.
    qsizetype expectedFiles = 1;
    for (const TSimLog& log : Device->Logs())
        expectedFiles += 1 + Device->PartCount(log);
    ASSERT_EQ(files.size(), expectedFiles);

    for (TExportForm form : Forms) {
        SCOPED_TRACE(FormName(form));
        TPlace place;
        ExportDevice(*Device, place.Export(), form);
        TRecordingImportSink sink;
        const TImportResult result = Import(place, sink);
        ASSERT_EQ(result.outcome, TImportOutcome::Imported) << sink.errors.join('\n').toStdString();
        // The lists of names are compared first, because the loop below visits just the downloaded
        // files and would miss an extra one.
        EXPECT_EQ(DatabaseFiles(place.DeviceFolder()), files);
        for (const QString& file : files)
            ExpectSameContents(QDir(place.DeviceFolder()).filePath(file),
                               QDir(downloaded).filePath(file));
        // The data folder was empty before, so each file counts as updated, main_log.db included.
        EXPECT_EQ(UpdatedFiles(result.details).size(), files.size());
        const TSimLog& log = Device->Logs().first();
        // ExpectSameContents() leaves this table out for log databases, so it is checked here
        // against the log's own start time.
        EXPECT_EQ(DatabaseContents(DataPaths::LogDatabase(place.LogFolder(log.name)))
                      .value(QStringLiteral("event_log")),
                  QStringList({QStringLiteral("1|%1|1|Log started").arg(TimeText(log.start))}));
        EXPECT_EQ(sink.EventTexts(), QStringList({"Data importing has been started",
                                                  "Data importing has been completed"}));
        EXPECT_TRUE(sink.errors.isEmpty());
        EXPECT_EQ(ActiveDevices(place.Data()), QStringList({"SIM0001|Device SIM0001"}));
        EXPECT_TRUE(place.Scratch().isEmpty());
        EXPECT_TRUE(FilesBelow(place.Data(), QStringLiteral("*~")).isEmpty());
    }
}

TEST_F(FolderImportTest, SecondImportHasNothingNew) {
    const TSimDevice device(FinishedLogs());
    for (TExportForm form : Forms) {
        SCOPED_TRACE(FormName(form));
        TPlace place;
        ExportDevice(device, place.Export(), form);
        TRecordingImportSink first;
        ASSERT_EQ(Import(place, first).outcome, TImportOutcome::Imported);
        const QStringList files = DatabaseFiles(place.DeviceFolder());

        // A sink of its own, so that messages of the first run cannot mix with those of the
        // second.
        TRecordingImportSink second;
        const TImportResult again = Import(place, second);
        EXPECT_EQ(again.outcome, TImportOutcome::NothingNew);
        EXPECT_EQ(second.information, QStringList({"There is no new data to import"}));
        // With nothing to copy, the run gives its one information message and logs neither a start
        // nor an end, unlike an import that copies.
        EXPECT_TRUE(second.events.isEmpty());
        EXPECT_TRUE(again.details.isEmpty());
        EXPECT_EQ(DatabaseFiles(place.DeviceFolder()), files);
        EXPECT_TRUE(place.Scratch().isEmpty());

        // A device removed from the list comes back with its data.
        Fixture::Exec(DataPaths::MainDatabase(place.Data()),
                      {QStringLiteral("update Devices set Active=0")});
        // No file is missing, so the outcome is NothingNew again even though the run changes the
        // device list. The event tells of that change; the outcome does not.
        TRecordingImportSink removed;
        EXPECT_EQ(Import(place, removed).outcome, TImportOutcome::NothingNew);
        EXPECT_EQ(removed.EventTexts(),
                  QStringList({"Some removed devices were added to list after import"}));
        EXPECT_EQ(ActiveDevices(place.Data()), QStringList({"SIM0001|Device SIM0001"}));
    }
}

// The recording log's last part grows, or goes on into a new part: only those parts are copied,
// and the log database only when its parts list changed.
TEST_F(FolderImportTest, GrownLastPartIsCopiedAgain) {
    for (TExportForm form : Forms)
        for (double seconds : {20.0, 100.0}) {
            // From about 250 samples at one per second, 20 s lead to about 270, still inside part
            // 2, while 100 s lead to about 350 and open part 3.
            SCOPED_TRACE(std::string(FormName(form)) + " after " + std::to_string(seconds) + " s");
            TSimDevice device(RecordingLog());
            // Standing between two samples, a tiny error in the clock can neither add a sample nor
            // drop one.
            device.Advance(0.5); // half a sample away from the next one
            const TSimLog& log = device.Logs().last();
            ASSERT_TRUE(log.running);
            TPlace place;
            ExportDevice(device, place.Export(), form);
            TRecordingImportSink first;
            ASSERT_EQ(Import(place, first).outcome, TImportOutcome::Imported);
            const int partsBefore = device.PartCount(log);

            device.Advance(seconds);
            // The old export goes first, so that no file of the earlier state stays behind in the
            // new one.
            ASSERT_TRUE(QDir(place.Export()).removeRecursively());
            ExportDevice(device, place.Export(), form);
            TRecordingImportSink second;
            const TImportResult grown = Import(place, second);
            ASSERT_EQ(grown.outcome, TImportOutcome::Imported);

            const int partsAfter = device.PartCount(log);
            QStringList expected;
            // Parts count from 0, so partsBefore - 1 is the part that was last at the first
            // import. Growing from 3 to 4 parts expects parts 2 and 3 and log.db; staying at 3
            // expects part 2 alone.
            for (int part = partsBefore - 1; part < partsAfter; ++part)
                expected << PartFile(log.name, part);
            if (partsAfter != partsBefore)
                expected << log.name + QStringLiteral("/log.db");
            expected.sort();
            EXPECT_EQ(UpdatedFiles(grown.details), expected);
            // Sample numbers run on across the parts of a log, so the highest one in the last part
            // equals the number of samples in the whole log.
            EXPECT_EQ(TDBManager(place.Data())
                          .GetHighestSampleID(
                              DataPaths::PartDatabase(place.LogFolder(log.name), partsAfter - 1)),
                      device.SampleCount(log));
        }
}

TEST_F(FolderImportTest, MissingMiddlePartIsCopiedAgain) {
    const TSimDevice device(FinishedLogs());
    const QString logName = device.Logs().first().name;
    for (TExportForm form : Forms) {
        SCOPED_TRACE(FormName(form));
        TPlace place;
        ExportDevice(device, place.Export(), form);
        TRecordingImportSink first;
        ASSERT_EQ(Import(place, first).outcome, TImportOutcome::Imported);
        // The parts before and after it stay in place, so an import that looked only at the last
        // part would find nothing to do.
        const QString part1 = DataPaths::PartDatabase(place.LogFolder(logName), 1);
        const QMap<QString, QStringList> contents = DatabaseContents(part1);
        ASSERT_TRUE(QFile::remove(part1));

        TRecordingImportSink second;
        const TImportResult result = Import(place, second);
        ASSERT_EQ(result.outcome, TImportOutcome::Imported);
        EXPECT_EQ(UpdatedFiles(result.details), QStringList({PartFile(logName, 1)}));
        EXPECT_EQ(DatabaseContents(part1), contents);
    }
}

// The export holds a log folder that its logs list lacks: No leaves it, Yes imports and lists it,
// also for a device that the import brings for the first time.
TEST_F(FolderImportTest, UnlistedLogFolderFollowsTheAnswer) {
    const TSimDevice device(FinishedLogs());
    const QString unlisted = QStringLiteral("g2_2014_05_06_07_08_09");
    const QString listedRow = QStringLiteral("2|g2_2014_05_06_07_08_09|NULL");
    for (TExportForm form : Forms) {
        SCOPED_TRACE(FormName(form));
        TPlace known, fresh;
        // The place known gets a No and then a Yes, while fresh gets a Yes on its first import, so
        // the Yes is tried with and without earlier data.
        for (const TPlace* place : {&known, &fresh}) {
            ExportDevice(device, place->Export(), form);
            // Copied in after the export is written, so the logs list does not name this folder.
            CopyFolder(QDir(place->Export()).filePath(device.Logs().first().name),
                       QDir(place->Export()).filePath(unlisted));
        }

        // The sink's answer is left as it starts out, which counts as No.
        TRecordingImportSink no;
        ASSERT_EQ(Import(known, no).outcome, TImportOutcome::Imported);
        EXPECT_EQ(no.askedLogs, QStringList({unlisted}));
        // An ASSERT, because the next checks read questions[0], which an empty list does not have.
        ASSERT_EQ(no.questions.size(), 1);
        EXPECT_TRUE(no.questions[0].startsWith(
            QStringLiteral("Following logs weren't included in the list of logs created by the "
                           "device during the last export. Do you also want import these logs?")));
        EXPECT_TRUE(no.questions[0].endsWith(QStringLiteral("\n\n") + unlisted));
        EXPECT_FALSE(QFileInfo::exists(known.LogFolder(unlisted)));
        EXPECT_FALSE(LogRows(known.DeviceFolder()).contains(listedRow));

        for (const TPlace* place : {&known, &fresh}) {
            TRecordingImportSink yes;
            yes.answer = true;
            // For known the listed logs are already there, so this one log is what makes the
            // outcome Imported.
            ASSERT_EQ(Import(*place, yes).outcome, TImportOutcome::Imported);
            EXPECT_EQ(yes.askedLogs, QStringList({unlisted}));
            EXPECT_TRUE(QFileInfo::exists(DataPaths::LogDatabase(place->LogFolder(unlisted))));
            // The copied log has three parts, so finding part 2 shows that the log came over up to
            // its last part.
            EXPECT_TRUE(QFileInfo::exists(DataPaths::PartDatabase(place->LogFolder(unlisted), 2)));
            EXPECT_TRUE(LogRows(place->DeviceFolder()).contains(listedRow));
            // Loads the devices back from disk, so the new log must also be found by the ordinary
            // loading. Counted over all groups, 4 listed logs and the new one make 5.
            TDevices tree(place->Data());
            TRecordingSink messages;
            ASSERT_TRUE(tree.Load(TStoredSettings::Apply, &messages));
            const TDevice* loaded = tree.FindBySerial(QStringLiteral("SIM0001"));
            ASSERT_NE(loaded, nullptr);
            int logs = 0;
            for (const TGroup* group : loaded->Groups)
                logs += group->Logs.Count();
            EXPECT_EQ(logs, device.Logs().size() + 1);
        }
    }
}

// A samples export that does not convert leaves its part out, a log database that does not
// convert its log; both are said, nothing broken or half-written lands in the data folder, and
// the next import that converts brings what was left out.
TEST_F(FolderImportTest, FailedConversionsLeaveTheirPartOrLogOut) {
    const TSimDevice device(FinishedLogs());
    const TSimLog& partBroken = device.Logs().first();
    const TSimLog& logBroken = device.Logs().last();
    TPlace place;
    ExportDevice(device, place.Export(), TExportForm::Text);
    const QDir exportedLog(QDir(place.Export()).filePath(partBroken.name));
    QFile samples(exportedLog.filePath(QStringLiteral("part1.db_samples")));
    // The added row makes this one part fail to convert, while the log's database and its other
    // parts still convert.
    ASSERT_TRUE(samples.open(QIODevice::Append));
    samples.write("000000C9\t1-2\t3\t4\t0\n");
    samples.close();
    const QString settings =
        QDir(QDir(place.Export()).filePath(logBroken.name)).filePath("log.db_group_settings");
    // A folder in place of the file cannot be read as a file, which gives the read error expected
    // below.
    ASSERT_TRUE(QFile::remove(settings));
    ASSERT_TRUE(QDir().mkpath(settings));

    TRecordingImportSink sink;
    const TImportResult result = Import(place, sink);
    ASSERT_EQ(result.outcome, TImportOutcome::Imported);
    const QString part = PartFile(partBroken.name, 1);
    const QString log = logBroken.name + QStringLiteral("/log.db");
    // The run shows a single error message, but the events hold one entry per failure, with the
    // log database ahead of the part.
    ASSERT_EQ(sink.errors.size(), 1);
    EXPECT_TRUE(sink.errors[0].startsWith(QStringLiteral("Conversion error: \"%1\"\n").arg(part)))
        << sink.errors[0].toStdString();
    const QStringList conversionErrors =
        sink.EventTexts().filter(QStringLiteral("[SIM0001] Conversion error: \""));
    ASSERT_EQ(conversionErrors.size(), 2);
    EXPECT_EQ(
        conversionErrors[0],
        QStringLiteral("[SIM0001] Conversion error: \"%1\" (Read error: Is a directory)").arg(log));
    EXPECT_TRUE(conversionErrors[1].startsWith(
        QStringLiteral("[SIM0001] Conversion error: \"%1\" (").arg(part)));
    EXPECT_TRUE(result.details.contains(QStringList({"Conversion error", part, "", ""})));
    EXPECT_TRUE(result.details.contains(QStringList({"Conversion error", log, "", ""})));
    EXPECT_FALSE(UpdatedFiles(result.details).contains(part));
    // The part after the broken one is still copied, so a gap does not end the import of a log.
    EXPECT_TRUE(UpdatedFiles(result.details).contains(PartFile(partBroken.name, 2)));
    EXPECT_FALSE(QFileInfo::exists(DataPaths::PartDatabase(place.LogFolder(partBroken.name), 1)));
    // A log whose log.db fails is left out with all its parts, and not even its folder is made.
    EXPECT_FALSE(QFileInfo::exists(place.LogFolder(logBroken.name)));
    for (const QString& file : FilesBelow(place.Data(), QStringLiteral("*.db"))) {
        auto db = OpenExisting(file);
        // SQLite answers ok when it finds no damage, so a file cut short during copying would show
        // up here.
        EXPECT_EQ(db->execAndGet("pragma integrity_check").getString(), "ok") << file.toStdString();
    }
    EXPECT_TRUE(FilesBelow(place.Data(), QStringLiteral("*~")).isEmpty());
    EXPECT_TRUE(place.Scratch().isEmpty());

    // The export is written anew without the damage, while the data folder keeps what the first
    // run copied.
    ASSERT_TRUE(QDir(place.Export()).removeRecursively());
    ExportDevice(device, place.Export(), TExportForm::Text);
    TRecordingImportSink repaired;
    const TImportResult again = Import(place, repaired);
    ASSERT_EQ(again.outcome, TImportOutcome::Imported);
    // Part 1 of the first log, then log.db and the three parts of the last log: 5 files, and none
    // that the first run already brought. The list is sorted because it is compared position by
    // position.
    QStringList expected{part, log};
    for (int p = 0; p < device.PartCount(logBroken); ++p)
        expected << PartFile(logBroken.name, p);
    expected.sort();
    EXPECT_EQ(UpdatedFiles(again.details), expected);
}

// An import stopped at its first copy keeps only whole files; the next one brings the rest.
TEST_F(FolderImportTest, AbortedImportIsCompletedByTheNext) {
    const TSimDevice device(FinishedLogs());
    TPlace place;
    ExportDevice(device, place.Export(), TExportForm::Databases);
    // The importer is built here and not through Import(), because the progress callback needs it
    // to call Abort().
    TImportOptions options;
    options.dataFolder = place.Data();
    options.tempFolder = place.Temp();
    TRecordingImportSink sink;
    TFolderImport import(options, sink);
    // Runs from inside Run(), so the importer has to cope with being stopped in the middle of its
    // own work. The sink is declared before the importer and therefore outlives it.
    sink.onProgress = [&](int, double) { import.Abort(); };
    EXPECT_EQ(import.Run(place.Export()), TImportOutcome::Aborted);
    EXPECT_EQ(sink.EventTexts(), QStringList({"Data importing has been started",
                                              "[SIM0001] Data importing has been aborted by user.",
                                              "Data importing has been completed"}));
    // The device database is the first file copied. The details put the serial number in front of
    // it, while log files are named from their log folder on.
    EXPECT_EQ(UpdatedFiles(import.Details()), QStringList({"SIM0001/main_log.db"}));
    EXPECT_EQ(DatabaseFiles(place.DeviceFolder()), QStringList({"main_log.db"}));
    EXPECT_TRUE(FilesBelow(place.Data(), QStringLiteral("*~")).isEmpty());

    TRecordingImportSink next;
    const TImportResult rest = Import(place, next);
    ASSERT_EQ(rest.outcome, TImportOutcome::Imported);
    qsizetype files = 1;
    for (const TSimLog& log : device.Logs())
        files += 1 + device.PartCount(log);
    EXPECT_EQ(DatabaseFiles(place.DeviceFolder()).size(), files);
    // 16 of the 17 files, because main_log.db came with the stopped import and is not copied
    // again.
    EXPECT_EQ(UpdatedFiles(rest.details).size(), files - 1);
}

// Each import converts in a scratch folder of its own inside a root that only the user can
// enter: a folder of the old fixed name planted there with another device's data is never used,
// and a root that others could write is refused before anything is read or written.
TEST_F(FolderImportTest, ScratchFolderIsTheImportsOwn) {
    const TSimDevice device(FinishedLogs());
    TPlace place;
    ExportDevice(device, place.Export(), TExportForm::Text);
    TSimConfig other = FinishedLogs();
    // A different serial number makes the planted data recognisable: had the import used it,
    // PLANTED would show up in the device list.
    other.serial = QStringLiteral("PLANTED");
    const QString planted = QDir(place.Temp()).filePath(QStringLiteral("~quorvel_data"));
    ExportDevice(TSimDevice(other), planted, TExportForm::Databases);
    const QStringList plantedFiles = DatabaseFiles(planted);

    TRecordingImportSink sink;
    QStringList scratchMeanwhile;
    sink.onProgress = [&](int, double) {
        // Keeps the first look at the scratch folders while the import is running, since its own
        // folder is gone once it ends.
        if (scratchMeanwhile.isEmpty())
            scratchMeanwhile = place.Scratch();
    };
    ASSERT_EQ(Import(place, sink).outcome, TImportOutcome::Imported);
    // The planted folder and the import's own. Taking the planted name out leaves the one with a
    // suffix at index 0.
    ASSERT_EQ(scratchMeanwhile.size(), 2);
    scratchMeanwhile.removeOne(QStringLiteral("~quorvel_data"));
    EXPECT_TRUE(scratchMeanwhile[0].startsWith(QStringLiteral("~quorvel_data-")));
    EXPECT_EQ(ActiveDevices(place.Data()), QStringList({"SIM0001|Device SIM0001"}));
    EXPECT_EQ(DatabaseFiles(planted), plantedFiles);
    EXPECT_EQ(place.Scratch(), QStringList({"~quorvel_data"}));

    // Mode 0777 lets every user write to the folder. The data is already imported, so without the
    // refusal the outcome would be NothingNew and not Failed.
    ASSERT_EQ(::chmod(QFile::encodeName(place.Temp()).constData(), 0777), 0);
    TRecordingImportSink refused;
    EXPECT_EQ(Import(place, refused).outcome, TImportOutcome::Failed);
    EXPECT_EQ(refused.errors,
              QStringList(QStringLiteral("The scratch folder \"%1\" is refused: other users "
                                         "can write to it.")
                              .arg(place.Temp())));
    EXPECT_EQ(place.Scratch(), QStringList({"~quorvel_data"}));
}

// A parts list that claims the highest part number there is: the import goes by the part files
// that the export holds, not by that number.
TEST_F(FolderImportTest, AClaimOfCountlessPartsIsBoundedByTheFiles) {
    const TSimDevice device(FinishedLogs());
    const QString logName = device.Logs().first().name;
    TPlace place;
    ExportDevice(device, place.Export(), TExportForm::Databases);
    // The number is the largest 32-bit int: counting up to it would take over two thousand million
    // steps, and adding one would overflow. An export of databases is laid out like a device
    // folder, so the same path helpers fit it.
    Fixture::Exec(DataPaths::LogDatabase(DataPaths::LogFolder(place.Export(), logName)),
                  {QStringLiteral("insert into log_files(part_number,start_date,end_date) "
                                  "values(2147483647,'2012-01-01 00:00:00.000','NULL')")});
    TRecordingImportSink sink;
    const TImportResult result = Import(place, sink);
    ASSERT_EQ(result.outcome, TImportOutcome::Imported);
    qsizetype files = 1;
    for (const TSimLog& log : device.Logs())
        files += 1 + device.PartCount(log);
    // The claimed part adds no file, so the count is 17 as for an export without the extra row.
    EXPECT_EQ(DatabaseFiles(place.DeviceFolder()).size(), files);
}

TEST_F(FolderImportTest, SerialNumberThatWouldLeaveTheDataFolderIsRefused) {
    // Joined to the data folder, these would lead to a folder beside it, to its parent, to a
    // folder two levels down and, for the empty one, to the data folder itself.
    for (const char* serial : {"../outside", "..", "a/b", ""}) {
        SCOPED_TRACE(serial);
        TSimConfig config = FinishedLogs();
        config.serial = QString::fromLatin1(serial);
        TPlace place;
        ExportDevice(TSimDevice(config), place.Export(), TExportForm::Text);
        TRecordingImportSink sink;
        EXPECT_EQ(Import(place, sink).outcome, TImportOutcome::Refused);
        EXPECT_EQ(sink.errors,
                  QStringList({QStringLiteral("Invalid serial number \"%1\": it cannot "
                                              "name a device folder.")
                                   .arg(config.serial)}));
        // data/../outside is the folder "outside" next to data, which is where the first serial
        // number would lead.
        EXPECT_FALSE(QFileInfo::exists(place.dir.filePath(QStringLiteral("outside"))));
        // A data folder that was never made lists as empty too, so the check holds whether or not
        // the import created it.
        EXPECT_TRUE(QDir(place.Data()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        EXPECT_TRUE(place.Scratch().isEmpty());
    }
}

TEST_F(FolderImportTest, LogNameThatWouldLeaveTheDeviceFolderIsLeftOut) {
    const TSimDevice device(FinishedLogs());
    TPlace place;
    ExportDevice(device, place.Export(), TExportForm::Databases);
    // From the export the name leads to outside_log beside it, but from data/SIM0001 it leads to
    // data/outside_log, so source and target would be two different places.
    const QString evil = QStringLiteral("../outside_log");
    Fixture::Exec(DataPaths::DeviceDatabase(place.Export()),
                  {QStringLiteral("insert into logs values(9,0,'%1','2024-03-01 08:00:00.000',"
                                  "'NULL')")
                       .arg(evil)});
    // What the name points at from the export exists, so only the name check keeps it out.
    CopyFolder(QDir(place.Export()).filePath(device.Logs().first().name),
               place.dir.filePath(QStringLiteral("outside_log")));

    TRecordingImportSink sink;
    const TImportResult result = Import(place, sink);
    ASSERT_EQ(result.outcome, TImportOutcome::Imported);
    EXPECT_TRUE(sink.EventTexts().contains(
        QStringLiteral("[SIM0001] Log \"%1\" is left out: its name is not a log name.").arg(evil)));
    EXPECT_TRUE(result.details.contains(QStringList({"Left out", evil, "", ""})));
    EXPECT_FALSE(QFileInfo::exists(QDir(place.Data()).filePath(QStringLiteral("outside_log"))));
    EXPECT_EQ(QDir(place.Data()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"SIM0001"}));
}

// Found by fuzzing: a log folder named with a time that cannot be (month 13, 30 February) was
// offered as an unlisted log and, when taken, failed the whole import. Such a folder is no log
// folder, and a listed log of such a name is left out like any name that is not a log name.
TEST_F(FolderImportTest, LogFoldersWithImpossibleTimesAreNoLogs) {
    const TSimDevice device(FinishedLogs());
    TPlace place;
    ExportDevice(device, place.Export(), TExportForm::Databases);
    // 2014 is not a leap year and has no 29 February. This name is also put into the logs list,
    // while the other two exist only as folders.
    const QString listed = QStringLiteral("g3_2014_02_29_00_00_00");
    const QStringList names{QStringLiteral("g2_2014_13_06_07_08_09"),
                            QStringLiteral("g2_2014_02_30_07_08_09"), listed};
    for (const QString& name : names)
        CopyFolder(QDir(place.Export()).filePath(device.Logs().first().name),
                   QDir(place.Export()).filePath(name));
    Fixture::Exec(DataPaths::DeviceDatabase(place.Export()),
                  {QStringLiteral("insert into logs values(9,3,'%1','2014-03-01 00:00:00.000',"
                                  "'NULL')")
                       .arg(listed)});

    TRecordingImportSink sink;
    // With Yes as the answer, an offered folder would be imported as well, so a wrong offer shows
    // both in askedLogs and in the data folder.
    sink.answer = true;
    const TImportResult result = Import(place, sink);
    ASSERT_EQ(result.outcome, TImportOutcome::Imported);
    EXPECT_TRUE(sink.askedLogs.isEmpty());
    EXPECT_TRUE(sink.EventTexts().contains(
        QStringLiteral("[SIM0001] Log \"%1\" is left out: its name is not a log name.")
            .arg(listed)));
    for (const QString& name : names)
        EXPECT_FALSE(QFileInfo::exists(place.LogFolder(name))) << name.toStdString();
    EXPECT_TRUE(
        QFileInfo::exists(DataPaths::LogDatabase(place.LogFolder(device.Logs().first().name))));
}

// A log folder without its log database ends the import before anything is copied.
TEST_F(FolderImportTest, LogWithoutItsDatabaseCopiesNothing) {
    const TSimDevice device(FinishedLogs());
    TPlace place;
    ExportDevice(device, place.Export(), TExportForm::Databases);
    // The other logs stay complete and could have been copied, yet not even main_log.db may
    // arrive.
    ASSERT_TRUE(QFile::remove(
        DataPaths::LogDatabase(QDir(place.Export()).filePath(device.Logs().last().name))));

    TRecordingImportSink sink;
    EXPECT_EQ(Import(place, sink).outcome, TImportOutcome::Incomplete);
    EXPECT_TRUE(DatabaseFiles(place.DeviceFolder()).isEmpty());
    // The outcome is what tells the caller of this case, as the run gives neither an error nor an
    // information message.
    EXPECT_TRUE(sink.errors.isEmpty());
    EXPECT_TRUE(sink.information.isEmpty());
    // The device is in the list even though none of its files were copied.
    EXPECT_EQ(ActiveDevices(place.Data()), QStringList({"SIM0001|Device SIM0001"}));
}

} // namespace
