/*
 * Walks through a first start with no devices: the report page shows a panel with three ways to
 * begin where the logs tree would stand. One test follows the import and add buttons until a
 * device exists and the tree returns, the other starts the demo controller and waits until its
 * logs have been downloaded. The form works on the session and the session on the temporary
 * folder, so they are built in that order for each test.
 */
#include "modal_answers.h"
#include "qtest_registry.h"
#include "recording_sink.h"
#include "session/demo_controller.h"
#include "session_options.h"
#include "shell/ui/first_run_panel.h"
#include "shell/ui/main_form.h"
#include "shell/ui/report_page.h"
#include "store/device.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

// The first start on an empty data folder: the report page shows where to begin instead of an
// empty logs tree, and each of its buttons leads there.
class FirstRunTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void thePanelStandsInForTheEmptyTreeAndAddsADevice();
    void theDemoControllerIsStartedRegisteredAndDownloaded();

private:
    TFirstRunPanel* Panel() const { return FForm->ReportPage()->FirstRunPanel(); }

    std::unique_ptr<QTemporaryDir> FDir;
    TRecordingSink FMessages;
    std::unique_ptr<TSession> FSession;
    std::unique_ptr<TMainForm> FForm;
};

// The data folder named here lies inside a fresh temporary folder, so no device is registered. The
// form is shown because the tests ask for isVisible(), which is false for children of a hidden
// window.
void FirstRunTest::init() {
    FDir = std::make_unique<QTemporaryDir>();
    FSession = std::make_unique<TSession>(
        SessionOptionsIn(FDir->path(), FDir->filePath(QStringLiteral("data"))), FMessages);
    FForm = std::make_unique<TMainForm>(*FSession);
    FForm->RefreshDeviceLists();
    FForm->resize(1200, 800);
    FForm->show();
}

// Taken down in the reverse order of init(): the form uses the session, and the session's files
// live in the folder that goes last.
void FirstRunTest::cleanup() {
    FForm.reset();
    FSession.reset();
    FDir.reset();
}

void FirstRunTest::thePanelStandsInForTheEmptyTreeAndAddsADevice() {
    TReportPage* page = FForm->ReportPage();
    QVERIFY(Panel()->isVisible());
    QVERIFY(!page->LogsTree()->isVisible());
    // The page still counts as showing the logs tree although the widget is hidden; the panel
    // merely stands in its place.
    QVERIFY(page->ShowsLogsTree());

    // "Import measurements…" opens the folder chooser; cancelled, nothing changes.
    OnNextModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    Panel()->ImportButton()->click();
    QVERIFY(Panel()->isVisible());

    Panel()->AddDeviceButton()->click();
    QCOMPARE(FForm->CurrentPageName(), QStringLiteral("pgDevices"));
    QCOMPARE(FForm->Devices().Count(), 1);
    // Adding a device has led to the device settings, so the test goes back to the report page to
    // see the tree in place of the panel.
    FForm->ShowPage(QStringLiteral("btnRepLogs_Report"));
    QVERIFY(page->LogsTree()->isVisible());
    QVERIFY(!Panel()->isVisible());
    QCOMPARE(page->LogsTree()->topLevelItemCount(), 1);
}

void FirstRunTest::theDemoControllerIsStartedRegisteredAndDownloaded() {
    // The demo needs the simulator program. Its path is printed on failure, so a missing build
    // product is told apart from a fault in the demo itself.
    QVERIFY2(QFileInfo(TDemoController::Program()).isExecutable(),
             qPrintable(TDemoController::Program()));
    Panel()->DemoButton()->click();
    QVERIFY(!Panel()->DemoButton()->isEnabled()); // until the stand-in is registered
    // Registration waits for another program to start, hence the long limit. The device appears
    // first and its logs come later.
    QTRY_COMPARE_WITH_TIMEOUT(FForm->Devices().Count(), 1, 15000);
    QVERIFY(FSession->Demo().Running());
    const TDevice* device = FForm->Devices().Item(0);
    QCOMPARE(device->Name(), QStringLiteral("Demo boiler room"));
    QCOMPARE(device->NetIP(), QStringLiteral("127.0.0.1"));
    // Downloaded: the tree shows the stand-in's logs under its own serial number.
    QTRY_VERIFY_WITH_TIMEOUT(!FForm->Devices().AnyDownloading() &&
                                 FForm->Devices().Item(0)->SerialNo() == QStringLiteral("SIM0001"),
                             60000);
    QTreeWidget* tree = FForm->ReportPage()->LogsTree();
    QVERIFY(tree->isVisible());
    QCOMPARE(tree->topLevelItemCount(), 1);
    QVERIFY(tree->topLevelItem(0)->childCount() > 0); // its group with the logs
    QVERIFY(Panel()->DemoButton()->isEnabled());
}

QUORVEL_QTEST(FirstRunTest)
#include "first_run_test.moc"
