#include "import/folder_import.h"
#include "plans/auto_download_list.h"
#include "presentation/log_selection.h"
#include "protocol/downloader_list.h"
#include "session/controller_queries.h"
#include "session/device_claims.h"
#include "session/device_editing.h"
#include "session/download_plans.h"
#include "session/session.h"
#include "session/transfers.h"
#include "store/data_paths.h"
#include "store/main_db_manager.h"

#include "core_application.h"
#include "fixture_builder.h"
#include "import/import_fixture.h"
#include "qt_print.h"
#include "recording_sink.h"
#include "session_options.h"
#include "sim_fixture.h"
#include "wait_for.h"

#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A download of the stand-in, or its abort, ends well within this.
constexpr int DownloadTimeoutMs = 60000;

class SessionTest : public SimTest {
protected:
    void SetUp() override { EnsureCoreApplication(); }
    // A device with the controller's serial number at the stand-in, so that a download asks
    // for no identity first.
    void RegisterStandIn(TSession& session) {
        TDevice* device = session.Devices().FindOrAddBySerial(QStringLiteral("SIM0001"));
        device->SetNetSrvAct(true);
        device->SetNetIP(QStringLiteral("127.0.0.1"));
        device->SetNetPort(Port);
        TMainDBManager(session.Settings().DataFolder).SaveDevice(*device, false);
    }

    std::unique_ptr<TSession> Open() {
        return std::make_unique<TSession>(
            SessionOptionsIn(Dir.path(), Dir.filePath(QStringLiteral("data"))), Messages);
    }

    QTemporaryDir Dir;
    TRecordingSink Messages;
};

TEST_F(SessionTest, FindsALogAndSelectsItsRange) {
    const QString data = Dir.filePath(QStringLiteral("data"));
    Fixture::LogSpec log{QStringLiteral("g0_2012_01_03_13_36_23"),
                         QStringLiteral("2012-01-03 13:36:32.000")};
    Fixture::CreateDevice(DataPaths::DeviceFolder(data, QStringLiteral("S1")), QStringLiteral("S1"),
                          {log});
    Fixture::RegisterDevice(data, QStringLiteral("S1"), QStringLiteral("Boiler room"));
    auto session = Open();
    ASSERT_TRUE(session->LoadDevices());
    EXPECT_EQ(session->FindLog(QStringLiteral("S1"), QStringLiteral("nope")), nullptr);
    TGroupLog* found = session->FindLog(QStringLiteral("S1"), log.name);
    ASSERT_NE(found, nullptr);
    const TSelectionResult all = SelectRange(*found, 0, 0, TReduction{});
    EXPECT_EQ(all.buffer.Rows().size(), 10);
    EXPECT_THROW(
        SelectRange(*found, found->EndLogTimeMeas(), found->StartLogTimeMeas(), TReduction{}),
        EError);
}

TEST_F(SessionTest, RegisteringRefusesAnAddressThatCannotBeReached) {
    auto session = Open();
    EXPECT_THROW(session->Editing().RegisterDevice({QStringLiteral("  "), 80}), EError);
    EXPECT_THROW(session->Editing().RegisterDevice({QStringLiteral("h"), 0}), EError);
    EXPECT_THROW(session->Editing().RegisterDevice({QStringLiteral("h"), 65536}), EError);
    const TDevice& device =
        session->Editing().RegisterDevice({QStringLiteral("plant.local"), 8080, true});
    EXPECT_TRUE(device.SerialNo().startsWith(QStringLiteral("Net")));
    EXPECT_EQ(device.GetHost(), QStringLiteral("plant.local"));
    ASSERT_TRUE(session->LoadDevices());
    EXPECT_EQ(session->Devices().Count(), 1);
}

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

// The plans follow the devices' settings at every load: an active device with automatic
// downloading has an armed event, one switched off loses it; a firing while the device
// downloads starts nothing.
TEST_F(SessionTest, PlansFollowTheDevicesAndWaitForARunningDownload) {
    TSimFaults faults;
    faults.blackhole = true; // the download stays running
    Serve(faults);
    auto session = Open();
    RegisterStandIn(*session);
    ASSERT_TRUE(session->LoadDevices());
    session->Plans().Start();
    TDevice* device = session->FindDevice(QStringLiteral("SIM0001"));
    device->SetChecked(true);
    session->Plans().SetDevicePlan(*device, true, QStringLiteral("0 0 12 * * 5 *"));
    EXPECT_THROW(session->Plans().SetDevicePlan(*device, true, QStringLiteral("0 0 25 * * * *")),
                 EError);
    ASSERT_TRUE(session->LoadDevices());
    TAutoDownloadList& plans = *session->Plans().List();
    ASSERT_TRUE(plans.Has(QStringLiteral("SIM0001")));
    EXPECT_FALSE(plans.IsPaused(QStringLiteral("SIM0001"))); // armed with the tree
    EXPECT_EQ(
        FormatDateTime(QStringLiteral("hh:nn:ss"), *plans.NextTime(QStringLiteral("SIM0001"))),
        QStringLiteral("12:00:00"));

    EXPECT_TRUE(session->Plans().OnPlannedDownload(QStringLiteral("SIM0001")));
    EXPECT_TRUE(session->Downloaders().IsDownloading(QStringLiteral("SIM0001")));
    EXPECT_FALSE(session->Plans().OnPlannedDownload(QStringLiteral("SIM0001")));
    EXPECT_EQ(session->Downloaders().Count(), 1);

    device = session->FindDevice(QStringLiteral("SIM0001"));
    session->Plans().SetDevicePlan(*device, false, device->NetDLPlan());
    EXPECT_FALSE(plans.Has(QStringLiteral("SIM0001")));
}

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

// A controller that never answers must not keep the program alive after its window is gone.
TEST_F(SessionTest, ClosingDuringADownloadFromASilentControllerEndsPromptly) {
    TSimFaults faults;
    faults.blackhole = true;
    Serve(faults);
    auto session = Open();
    RegisterStandIn(*session);
    ASSERT_TRUE(session->LoadDevices());
    ASSERT_TRUE(session->Transfers()
                    .Download(QStringLiteral("SIM0001"), TLogChoice::EveryListedLog())
                    .Succeeded());
    QThread::msleep(300); // the job is waiting for the connection
    ASSERT_EQ(session->Downloaders().Count(), 1);
    QElapsedTimer closing;
    closing.start();
    session.reset();
    EXPECT_LT(closing.elapsed(), 5000);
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

TEST_F(SessionTest, TicksAreStoredAtOnce) {
    const QString data = Dir.filePath(QStringLiteral("data"));
    Fixture::LogSpec log{QStringLiteral("g0_2012_01_03_13_36_23")};
    Fixture::CreateDevice(DataPaths::DeviceFolder(data, QStringLiteral("S1")), QStringLiteral("S1"),
                          {log});
    Fixture::RegisterDevice(data, QStringLiteral("S1"), QStringLiteral("Boiler room"));
    Fixture::RegisterDevice(data, QStringLiteral("S2"), QStringLiteral("Spare"));
    auto session = Open();
    ASSERT_TRUE(session->LoadDevices());
    session->Editing().SetChecked(*session->FindLog(QStringLiteral("S1"), log.name), false);
    session->Editing().SetChecked(*session->FindDevice(QStringLiteral("S2")), true);
    auto reopened = Open();
    ASSERT_TRUE(reopened->LoadDevices());
    EXPECT_FALSE(reopened->FindLog(QStringLiteral("S1"), log.name)->Checked());
    EXPECT_TRUE(reopened->FindDevice(QStringLiteral("S2"))->Checked());
    reopened->Editing().SetChecked(*reopened->FindLog(QStringLiteral("S1"), log.name), true);
    ASSERT_TRUE(session->LoadDevices());
    EXPECT_TRUE(session->FindLog(QStringLiteral("S1"), log.name)->Checked());
}

} // namespace
