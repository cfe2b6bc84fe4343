#include "session/session_fixture.h"

namespace {

// A download and an import of one device never write its folder at once: each is refused
// while the other runs, and so is deleting the device; afterwards both go again.
TEST_F(SessionTest, DownloadAndImportOfOneDeviceExcludeEachOther) {
    TSimFaults faults;
    faults.blackhole = true; // the download stays running
    Serve(faults);
    const QString exported = Dir.filePath(QStringLiteral("export"));
    ExportDevice(*Device, exported, TExportForm::Databases);
    auto session = Open();
    RegisterStandIn(*session);
    ASSERT_TRUE(session->LoadDevices());
    const QString serial = QStringLiteral("SIM0001");
    const QString deviceFolder = session->FindDevice(serial)->Folder();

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
    EXPECT_FALSE(QFileInfo::exists(DataPaths::DeviceDatabase(deviceFolder)));
    session->Transfers().AbortDownload(serial);
    ASSERT_TRUE(WaitFor([&] { return session->Downloaders().Count() == 0; }, DownloadTimeoutMs));

    TRecordingImportSink importing;
    std::optional<TDeviceActionResult::TOutcome> downloadMeanwhile;
    QString deleteMeanwhile;
    QString removeMeanwhile;
    importing.onProgress = [&](int, double) {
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
    EXPECT_EQ(removeMeanwhile, deleteMeanwhile);
    EXPECT_EQ(session->Claims().Busy(serial), TDeviceClaims::Free);
    EXPECT_TRUE(QFileInfo::exists(DataPaths::DeviceDatabase(deviceFolder)));
    ASSERT_TRUE(session->LoadDevices());
    EXPECT_TRUE(session->Transfers().Download(serial, TLogChoice::EveryListedLog()).Succeeded());
}

} // namespace
