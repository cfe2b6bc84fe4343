#include "session/session_fixture.h"

namespace {

// A user's download takes every log the controller lists, and everything the job reported is in
// the event log by the time the session tells that it ended.
TEST_F(SessionTest, UsersDownloadTakesEveryListedLogAndReportsBeforeItsEnd) {
    Serve({}, TwoRunningLogs());
    auto session = Open();
    const QString placeholder =
        session->Editing().RegisterDevice({QStringLiteral("127.0.0.1"), Port}).SerialNo();
    QStringList eventsAtEnd;
    bool ended = false;
    QObject::connect(session.get(), &TSession::DownloadFinished,
                     [&](const QString& serial, bool ok) {
                         EXPECT_EQ(serial, QStringLiteral("SIM0001"));
                         EXPECT_TRUE(ok);
                         for (const TEventLogEntry& entry : session->EventLog().Entries())
                             eventsAtEnd << entry.description;
                         ended = true;
                     });
    const TDeviceActionResult started =
        session->Transfers().Download(placeholder, TLogChoice::EveryListedLog());
    ASSERT_TRUE(started.Succeeded()) << started.Text().toStdString();
    EXPECT_EQ(started.serialNo, QStringLiteral("SIM0001")); // the placeholder took the serial
    ASSERT_TRUE(WaitFor([&] { return ended; }, DownloadTimeoutMs));
    ASSERT_FALSE(eventsAtEnd.isEmpty());
    EXPECT_EQ(eventsAtEnd.first(),
              QStringLiteral("[SIM0001] Data downloading has been completed."));
    const TDevice* device = session->FindDevice(QStringLiteral("SIM0001"));
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->Groups.Count(), 1);
    EXPECT_EQ(device->Groups.First()->Logs.Count(), 2);
    EXPECT_EQ(session->Transfers()
                  .Download(QStringLiteral("SIM0001"), TLogChoice::EveryListedLog())
                  .outcome,
              TDeviceActionResult::Done);
    EXPECT_EQ(session->Transfers()
                  .Download(QStringLiteral("SIM0001"), TLogChoice::EveryListedLog())
                  .outcome,
              TDeviceActionResult::AlreadyDownloading);
    ASSERT_TRUE(WaitFor([&] { return session->Downloaders().Count() == 0; }, DownloadTimeoutMs));
}

// The session's limits hold for every request to a controller: a download from one that never
// takes the connection ends within the budget with the Critical event, writes nothing and frees
// the device for the next action; the identity and log list requests carry the same limits.
TEST_F(SessionTest, DownloadFromASilentControllerEndsWithinTheSessionsBudget) {
    TSimFaults faults;
    faults.blackhole = true;
    Serve(faults);
    TSessionOptions options = SessionOptionsIn(Dir.path(), Dir.filePath(QStringLiteral("data")));
    options.controllerLimits = {300, 1000};
    auto session = std::make_unique<TSession>(options, Messages);
    RegisterStandIn(*session);
    ASSERT_TRUE(session->LoadDevices());
    const QString serial = QStringLiteral("SIM0001");
    const QString deviceFolder = session->FindDevice(serial)->Folder();
    std::optional<bool> succeeded;
    TDeviceClaims::TBusy busyAtEnd = TDeviceClaims::Downloading;
    QObject::connect(session.get(), &TSession::DownloadFinished, [&](const QString&, bool ok) {
        succeeded = ok;
        busyAtEnd = session->Claims().Busy(serial);
    });
    ASSERT_TRUE(session->Transfers().Download(serial, TLogChoice::EveryListedLog()).Succeeded());
    ASSERT_TRUE(WaitFor([&] { return succeeded.has_value(); }, 10000));
    EXPECT_FALSE(*succeeded);
    EXPECT_EQ(busyAtEnd, TDeviceClaims::Free);
    const TEventLogEntry& last = session->EventLog().Entries().first();
    EXPECT_EQ(last.category, ecCriticalError);
    EXPECT_EQ(last.description, QStringLiteral("[SIM0001] Connect timed out. Databases have not "
                                               "been modified. (127.0.0.1:%1)")
                                    .arg(Port));
    EXPECT_FALSE(QFileInfo::exists(DataPaths::DeviceDatabase(deviceFolder)));
    EXPECT_TRUE(session->Transfers().Download(serial, TLogChoice::EveryListedLog()).Succeeded());

    const TWebDeviceInfo identity = session->Queries().IdentityRequest(QStringLiteral("h"), 80);
    const TWebDevicePlainLogs logs =
        session->Queries().LogListRequest(*session->FindDevice(serial));
    for (const TControllerLimits& limits : {identity.Limits, logs.Limits}) {
        EXPECT_EQ(limits.connectTimeoutMs, 300);
        EXPECT_EQ(limits.budgetMs, 1000);
    }
    ASSERT_TRUE(WaitFor([&] { return session->Downloaders().Count() == 0; }, 10000));
}

// An export taken before a download went on never takes the data folder back: importing it
// afterwards leaves the log's parts, its last part's end and every sample as the download
// brought them, in either form of export.
TEST_F(SessionTest, OlderExportImportedAfterANewerDownloadLeavesEverySampleSelectable) {
    TSimConfig config;
    config.logsPerGroup = 1;
    config.samplesPerLog = 150;
    config.partSamples = 100;
    config.speed = 1e-9; // the clock moves only when the test says so
    Serve({}, config);
    const QString serial = QStringLiteral("SIM0001");
    for (TExportForm form : {TExportForm::Text, TExportForm::Databases}) {
        const QString name =
            form == TExportForm::Text ? QStringLiteral("text") : QStringLiteral("databases");
        SCOPED_TRACE(name.toStdString());
        const QString exported = Dir.filePath(QStringLiteral("export-") + name);
        ExportDevice(*Device, exported, form);
        Device->Advance(100); // the running log goes on into a new part
        auto session = std::make_unique<TSession>(
            SessionOptionsIn(Dir.path(), Dir.filePath(QStringLiteral("data-") + name)), Messages);
        RegisterStandIn(*session);
        ASSERT_TRUE(session->LoadDevices());
        ASSERT_TRUE(
            session->Transfers().Download(serial, TLogChoice::EveryListedLog()).Succeeded());
        ASSERT_TRUE(
            WaitFor([&] { return session->Downloaders().Count() == 0; }, DownloadTimeoutMs));
        const QString deviceFolder = session->FindDevice(serial)->Folder();
        // A download never asks for a log's own events, which the export adds.
        auto contents = [&](const QString& file) {
            return DatabaseContents(QDir(deviceFolder).filePath(file),
                                    {QStringLiteral("event_log")});
        };
        QMap<QString, QMap<QString, QStringList>> downloaded;
        for (const QString& file : DatabaseFiles(deviceFolder))
            downloaded[file] = contents(file);

        TRecordingImportSink sink;
        const TImportOutcome outcome = session->Transfers().ImportFolder(exported, sink).outcome;
        EXPECT_TRUE(outcome == TImportOutcome::NothingNew || outcome == TImportOutcome::Imported)
            << sink.errors.join('\n').toStdString();
        EXPECT_TRUE(sink.errors.isEmpty()) << sink.errors.join('\n').toStdString();
        for (const TSimLog& log : Device->Logs()) {
            const QString logDatabase = log.name + QStringLiteral("/log.db");
            EXPECT_EQ(contents(logDatabase), downloaded.value(logDatabase))
                << logDatabase.toStdString();
            for (int part = 0; part < Device->PartCount(log); ++part) {
                const QString partDatabase = log.name + QStringLiteral("/part%1.db").arg(part);
                EXPECT_EQ(contents(partDatabase), downloaded.value(partDatabase))
                    << partDatabase.toStdString();
            }
            const TSelectionResult all =
                SelectRangeFromFolder(deviceFolder, log.name, 0, 0, TReduction{});
            EXPECT_EQ(all.buffer.Rows().size(), Device->SampleCount(log)) << log.name.toStdString();
        }
    }
}

} // namespace
