/*
 * Builds a fresh data folder, session and main window for each test function and offers helpers
 * that drive them. The databases are written first, since the session and the window then read
 * them. Helpers that find items or generate a graph work on the window's own pages, while
 * RegisterSimDevice adds a third device backed by a server in this process. The helpers need
 * init() to have run.
 */
#include "main_window_fixture.h"

#include "fixture_builder.h"
#include "graph/ui/graph_form.h"
#include "session_options.h"
#include "shell/ui/device_settings_page.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/report_page.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

void MainWindowFixture::init() {
    FDir = std::make_unique<QTemporaryDir>();
    const QString data = FDir->filePath(QStringLiteral("data"));
    Fixture::LogSpec first{QStringLiteral("g0_2012_01_03_13_36_23")};
    first.groupName = QStringLiteral("Boiler <1>");
    Fixture::LogSpec second{QStringLiteral("g0_2012_01_04_08_00_00")};
    // Specs default to id 1, so the second log needs its own to be told apart in the logs table.
    second.id = 2;
    second.groupName = first.groupName;
    Fixture::CreateDevice(data + u'/' + Serial, Serial, {first, second});
    Fixture::RegisterDevice(data, Serial, QStringLiteral("Hall & yard"));
    Fixture::RegisterDevice(data, EmptySerial, QStringLiteral("Spare"));
    FSession = OpenSession();
    FForm = std::make_unique<TMainForm>(*FSession);
    FForm->RefreshDeviceLists();
}

// Takes things down against their dependencies: the window before its session, the server before
// the device it serves, and the folder last, when nothing above uses its files any more.
void MainWindowFixture::cleanup() {
    FForm.reset();
    FSession.reset();
    FSimServer.reset();
    FSimDevice.reset();
    FDir.reset();
}

std::unique_ptr<TSession> MainWindowFixture::OpenSession(const QStringList& arguments,
                                                         const QString& eventLog) {
    TSessionOptions options =
        SessionOptionsIn(FDir->path(), FDir->filePath(QStringLiteral("data")));
    options.arguments = arguments;
    // Replaces the event log path set by SessionOptionsIn, so a second session can log to a file
    // of its own in the same folder.
    options.eventLogPath = FDir->filePath(eventLog);
    options.controllerLimits.connectTimeoutMs = 2000;
    return std::make_unique<TSession>(options, FMessages);
}

// Matches on the device's serial number, not the item's text; null when no top-level item has it.
QTreeWidgetItem* MainWindowFixture::DeviceItem(const QString& serial) const {
    QTreeWidget* tree = FForm->ReportPage()->LogsTree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (TDeviceTree::ItemDevice(tree->topLevelItem(i))->SerialNo() == serial)
            return tree->topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* MainWindowFixture::FocusSettingsItem(const QString& serial) const {
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    // The result is whatever item is current after this call.
    page->ShowItem(serial);
    return page->Tree()->currentItem();
}

TSimConfig MainWindowFixture::SmallConfig() {
    TSimConfig config;
    config.groups = 1;
    config.logsPerGroup = 1;
    config.running = false;
    config.samplesPerLog = 300;
    config.partSamples = 100;
    return config;
}

QString MainWindowFixture::RegisterSimDevice(const TSimFaults& faults, const TSimConfig& config) {
    FSimDevice = std::make_unique<TSimDevice>(config);
    FSimServer = std::make_unique<TSimServer>(*FSimDevice, faults);
    const int port = FSimServer->Start(0);
    // The device starts under a placeholder serial number made from the current time. Callers need
    // the returned value to find it, as it is neither A100 nor B200.
    TDevice* device = FForm->Devices().FindOrAddBySerial(PlaceholderSerial(NowDateTime()));
    device->SetName(QStringLiteral("Stand-in"));
    device->SetNetSrvAct(true);
    device->SetNetIP(QStringLiteral("127.0.0.1"));
    // Uses the port Start returned, not the 0 passed to it.
    device->SetNetPort(port);
    TMainDBManager(FSession->Settings().DataFolder).SaveDevice(*device, false);
    FForm->RefreshDeviceLists();
    return device->SerialNo();
}

// Keeps the event loop running for up to 60 seconds. On a timeout the macro records a failure and
// returns from this function only, so the calling test goes on.
void MainWindowFixture::WaitForDownloads() {
    QTRY_VERIFY_WITH_TIMEOUT(!FForm->Devices().AnyDownloading(), 60000);
}

TGraphForm* MainWindowFixture::GenerateOnGraphTab() {
    TReportPage* page = FForm->ReportPage();
    FForm->resize(1200, 800);
    FForm->show();
    page->ShowGraphTab();
    // Goes down from the device to its first group and that group's first log.
    page->LogsTree()->setCurrentItem(DeviceItem(Serial)->child(0)->child(0));
    page->GenerateButton()->click();
    TGraphForm* graph = page->GraphForm();
    // One part of 10 samples, the LogSpec defaults, gives 10 points. Callers must check for null,
    // returned when they don't appear in time.
    if (!QTest::qWaitFor([graph] { return graph->Chart().Points() == 10; }))
        return nullptr;
    return graph;
}
