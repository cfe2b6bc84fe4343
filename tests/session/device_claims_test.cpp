/*
 * Checks that only one operation at a time works on a device's data, within the program and
 * between programs. Downloads and imports claim the device in the session and hold its lock file
 * while they run; another download, import or deletion is then refused with a text that names the
 * reason. The refused calls must leave the device listed and its database unwritten. Each test
 * ends by letting the holder go and showing that the same actions work again.
 */
#include "session/session_fixture.h"

#include "platform/file_lock.h"

namespace {

// A download and an import of one device never write its folder at once: each is refused
// while the other runs, and so is deleting the device; afterwards both go again.
TEST_F(SessionTest, DownloadAndImportOfOneDeviceExcludeEachOther) {
    TSimFaults faults;
    faults.blackhole = true; // the download stays running
    Serve(faults);
    const QString exported = Dir.filePath(QStringLiteral("export"));
    // The export supplies a folder of databases of the same device, which the import below then
    // reads.
    ExportDevice(*Device, exported, TExportForm::Databases);
    auto session = Open();
    RegisterStandIn(*session);
    ASSERT_TRUE(session->LoadDevices());
    const QString serial = QStringLiteral("SIM0001");
    const QString deviceFolder = session->FindDevice(serial)->Folder();

    // The call returns once the download is started, not when it is done, so the device stays
    // claimed during the following checks.
    ASSERT_TRUE(session->Transfers().Download(serial, TLogChoice::EveryListedLog()).Succeeded());
    // "Remove device" of the logs tree follows the same rule as the settings page's Delete.
    EXPECT_THROW(session->Editing().RemoveDevice(serial), EError);
    EXPECT_NE(session->FindDevice(serial), nullptr);
    TRecordingImportSink refused;
    EXPECT_EQ(session->Transfers().ImportFolder(exported, refused).outcome,
              TImportOutcome::Refused);
    EXPECT_EQ(refused.information,
              QStringList(QStringLiteral("Data of the device SIM0001 are being downloaded or "
                                         "imported. Please try again later.")));
    // Neither the running download nor the refused import has made the database yet.
    EXPECT_FALSE(QFileInfo::exists(DataPaths::DeviceDatabase(deviceFolder)));
    session->Transfers().AbortDownload(serial);
    // The abort only asks the download to stop. The device is free once the downloader is gone, so
    // importing without this wait could be refused again.
    ASSERT_TRUE(WaitFor([&] { return session->Downloaders().Count() == 0; }, DownloadTimeoutMs));

    TRecordingImportSink importing;
    std::optional<TDeviceActionResult::TOutcome> downloadMeanwhile;
    QString deleteMeanwhile;
    QString removeMeanwhile;
    // Progress is reported from within ImportFolder, so whatever is tried in this callback happens
    // while the import holds the device.
    importing.onProgress = [&](int, double) {
        // The callback comes repeatedly; the filled optional limits the attempts to the first
        // call.
        if (downloadMeanwhile)
            return;
        downloadMeanwhile =
            session->Transfers().Download(serial, TLogChoice::EveryListedLog()).outcome;
        EXPECT_EQ(session->Claims().Busy(serial), TDeviceClaims::Importing);
        try {
            session->Editing().DeleteDevice(serial, true, nullptr);
        } catch (const EError& e) {
            deleteMeanwhile = e.Message();
        }
        try {
            session->Editing().RemoveDevice(serial);
        } catch (const EError& e) {
            removeMeanwhile = e.Message();
        }
    };
    EXPECT_EQ(session->Transfers().ImportFolder(exported, importing).outcome,
              TImportOutcome::Imported);
    EXPECT_EQ(downloadMeanwhile, TDeviceActionResult::Importing);
    EXPECT_EQ(deleteMeanwhile, QStringLiteral("Measurements of the device are being imported. "
                                              "Please try again later."));
    // Both ways of removing a device must give the user the same reason.
    EXPECT_EQ(removeMeanwhile, deleteMeanwhile);
    EXPECT_EQ(session->Claims().Busy(serial), TDeviceClaims::Free);
    EXPECT_TRUE(QFileInfo::exists(DataPaths::DeviceDatabase(deviceFolder)));
    ASSERT_TRUE(session->LoadDevices());
    EXPECT_TRUE(session->Transfers().Download(serial, TLogChoice::EveryListedLog()).Succeeded());
}

// Another program holding the device's lock file (as a second window, quorvel-cli or its
// schedule do while they download, import or delete it) keeps every action of this one off the
// device: the user reads why, a planned download is skipped with an event, nothing is written.
// Once it lets go, all goes again, and this program holds the lock while it works.
TEST_F(SessionTest, DeviceLockedByAnotherProgramIsLeftAlone) {
    TSimConfig config;
    // One log of 100 samples in a single part keeps the import and the full download at the end
    // short.
    config.logsPerGroup = 1;
    config.samplesPerLog = 100;
    config.partSamples = 100;
    Serve({}, config);
    const QString exported = Dir.filePath(QStringLiteral("export"));
    ExportDevice(*Device, exported, TExportForm::Databases);
    auto session = Open();
    RegisterStandIn(*session);
    ASSERT_TRUE(session->LoadDevices());
    const QString serial = QStringLiteral("SIM0001");
    // The planner must be running and the device have a plan, so that the planned download below
    // is held back by the lock alone.
    session->Plans().Start();
    session->Plans().SetDevicePlan(*session->FindDevice(serial), true,
                                   QStringLiteral("0 0 12 * * * *"));
    const QString deviceFolder = session->FindDevice(serial)->Folder();
    const QString lockFile = DataPaths::DeviceLockFile(session->Settings().DataFolder, serial);
    // Tries the lock through a temporary object that is gone at the end of the expression, so the
    // probe doesn't keep the lock itself. True means that another object holds the file.
    auto heldElsewhere = [&] { return !TFileLock(lockFile).TryLock(); };

    // Two lock objects on one path exclude each other even inside one process, so this one can
    // play the other program.
    TFileLock other(lockFile);
    ASSERT_TRUE(other.TryLock());
    const QString busy = QStringLiteral("Data of the device SIM0001 are being downloaded or "
                                        "imported by another program. Please try again later.");
    EXPECT_EQ(session->Claims().Busy(serial), TDeviceClaims::OtherProgram);
    const TDeviceActionResult download =
        session->Transfers().Download(serial, TLogChoice::EveryListedLog());
    EXPECT_EQ(download.outcome, TDeviceActionResult::OtherProgram);
    EXPECT_EQ(download.Text(), busy);
    // The refusal comes before any downloader is created.
    EXPECT_EQ(session->Downloaders().Count(), 0);
    TRecordingImportSink refused;
    EXPECT_EQ(session->Transfers().ImportFolder(exported, refused).outcome,
              TImportOutcome::Refused);
    EXPECT_EQ(refused.information, QStringList(busy));
    // Deleting with the data, removing from the tree and deleting a single log each have to stop
    // at the lock with the same text.
    for (const auto& remove : std::initializer_list<std::function<void()>>{
             [&] { session->Editing().DeleteDevice(serial, true, nullptr); },
             [&] { session->Editing().RemoveDevice(serial); },
             [&] { session->Editing().DeleteLog(serial, Device->Logs()[0].name, nullptr); }}) {
        try {
            remove();
            // Reached only when the call did not throw; without it a deletion that went through
            // would pass unnoticed.
            ADD_FAILURE() << "removed while another program holds the device";
        } catch (const EError& e) {
            EXPECT_EQ(e.Message(), busy);
        }
    }
    EXPECT_NE(session->FindDevice(serial), nullptr);
    // Nobody is there to read a message when a plan comes due, so the result is false and the
    // reason goes to the event log.
    EXPECT_FALSE(session->Plans().OnPlannedDownload(serial));
    ASSERT_FALSE(session->EventLog().Entries().isEmpty());
    EXPECT_EQ(session->EventLog().Entries().first().description,
              QStringLiteral("[SIM0001] The planned download is skipped: another program "
                             "downloads or imports the device."));
    EXPECT_FALSE(QFileInfo::exists(DataPaths::DeviceDatabase(deviceFolder)));

    other.Unlock();
    TRecordingImportSink importing;
    bool heldWhileImporting = false;
    // Each progress call overwrites the flag, so it tells whether the lock was still held at the
    // last report.
    importing.onProgress = [&](int, double) { heldWhileImporting = heldElsewhere(); };
    EXPECT_EQ(session->Transfers().ImportFolder(exported, importing).outcome,
              TImportOutcome::Imported);
    EXPECT_TRUE(heldWhileImporting);
    EXPECT_FALSE(heldElsewhere());
    ASSERT_TRUE(session->LoadDevices());
    ASSERT_TRUE(session->Transfers().Download(serial, TLogChoice::EveryListedLog()).Succeeded());
    // The lock outlasts the call that started the download, because the transfer goes on after it
    // returns. It is given up when the downloader has ended, which the wait below allows for.
    EXPECT_TRUE(heldElsewhere());
    ASSERT_TRUE(WaitFor([&] { return session->Downloaders().Count() == 0; }, DownloadTimeoutMs));
    EXPECT_FALSE(heldElsewhere());
}

} // namespace
