/*
 * Drives the main window as a user would, from the trees and the report through languages,
 * downloads and device settings to current readings and import, against a real session in a
 * temporary folder. init() writes a small data folder with two devices and opens a session and a
 * form on it; cleanup() takes them down again, so no test sees the data of another. Network tests
 * talk to a simulated controller served inside the process. Modal windows run their own event loop
 * inside the call that opens them, so their answers are put on timers beforehand. Results that
 * arrive later are polled with a time limit.
 */
#include "fixture_builder.h"
#include "graph/notes_db_manager.h"
#include "graph/ui/custom_note_form.h"
#include "graph/ui/graph_form.h"
#include "graph/ui/note_appear_editor_form.h"
#include "import/ui/import_folder_dialog.h"
#include "import/ui/task_form.h"
#include "live/ui/current_page.h"
#include "plans/auto_download_list.h"
#include "platform/drive_watcher.h"
#include "platform/single_instance.h"
#include "platform/system_info.h"
#include "platform/translations.h"
#include "presentation/ui/print_banner.h"
#include "presentation/ui/report_table_model.h"
#include "protocol/downloader_list.h"
#include "protocol/ui/download_form.h"
#include "protocol/ui/logs_import_form.h"
#include "recording_sink.h"
#include "references/reference_library.h"
#include "references/ui/edit_reference_form.h"
#include "session/device_editing.h"
#include "session/download_plans.h"
#include "session/session.h"
#include "session_options.h"
#include "shell/ui/device_settings_page.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/event_log_panel.h"
#include "shell/ui/main_form.h"
#include "shell/ui/program_start.h"
#include "shell/ui/report_page.h"
#include "shell/ui/time_filter.h"
#include "shell/ui/time_line.h"
#include "sim_server.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"
#include "widgets/busy_ring.h"
#include "widgets/please_wait_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>
#include <qcustomplot.h>

namespace {

// A100 is the device with two logs; B200 is registered without any measurements. Tests that need
// an empty or expendable device use the second.
const QString Serial = QStringLiteral("A100");
const QString EmptySerial = QStringLiteral("B200");

// Answers the next message box with button and keeps its text.
void AnswerNextMessageBox(QMessageBox::StandardButton button, QString* text) {
    // A message box blocks the code that opens it, so the answer is given from a timer that fires
    // inside the box's own event loop. Call this before the action, once for each expected box; if
    // no box is up yet, it tries again every 20 ms.
    QTimer::singleShot(20, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return AnswerNextMessageBox(button, text);
        // The text is read before the click, because the box may be gone once the click has
        // returned. The caller's string must live until then.
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

// Acts on the next modal window of type T once it shows: a device action may first wait for
// the controller with the event loop running.
template <typename T> void OnNextModal(const std::function<void(T&)>& act) {
    // The window type is part of the wait: while a modal window of another kind is up, such as the
    // please-wait window, the cast fails and the timer is set again.
    QTimer::singleShot(20, [act] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(*window);
        else
            OnNextModal<T>(act);
    });
}

} // namespace

// One fixture for the whole window. It is rebuilt for each test function, and the private helpers
// look up tree items, register a simulated controller and generate a report, so that the tests can
// start from a known state.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    // The window captions and the message texts checked below begin with or depend on this name,
    // so it is set once before the first form exists.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Quorvel")); }
    void init();
    void cleanup();
    void treeShowsFourLevelsWithCaptionsAndHints();
    void settingsTreeHasCheckBoxesAndNoHints();
    void focusingALogEnablesGenerate();
    void pageButtonsShowTheirPages();
    void captionNamesTheProgramVersionAndSwitches();
    void windowSpeaksTheChosenLanguage();
    void languageSwitchRecaptionsTheWindow();
    void everyPageSpeaksEachLanguage();
    void nothingIsClippedInTheLongestLanguages();
    void eventLogEntriesGoToThePanelAndTheFile();
    void eventLogFileErrorKeepsTheRow();
    void removingADeviceAsksFirst();
    void downloadFromTheTreeReportsInTheEventLog();
    void downloadDataTakesEveryListedLog();
    void closingWhileDownloadingAsks();
    void secondInstanceIsRefused();
    void secondInstanceRunsWithSwitchM();
    void pleaseWaitRingAdvances();
    void printBannerLoadsOrSaysWhy();
    void generateFillsTheTableAndTheCsvFile();
    void timeFilterChoosesTheRangeThatIsGenerated();
    void timeLineDragsTheSelectionAndMarksTheLastRow();
    void generateFillsTheGraphAndItsPictures();
    void notesAreAddedDrawnAndDeletedOnTheGraph();
    void referenceIsCreatedShownAndDeleted();
    void aPlannedDeviceDownloadsByItself();
    void downloadWindowFollowsTheJobAndAborts();
    void addingDevicesDerivesTheirAddresses();
    void channelEditsReachTheTreesAndTheReport();
    void planFieldFollowsItsRules();
    void deletingAsksAndMovesTheFolderToTheTrash();
    void testAsksTheControllerWithoutFreezing();
    void deviceActionWaitsForASilentControllerWithoutFreezing();
    void aNewUserAddsTestsAndDownloadsADevice();
    void currentPageShowsReadingsAndAlarms();
    void importBringsAnExportedFolderIn();

private:
    QTreeWidgetItem* DeviceItem(const QString& serial) const;
    // The device's item in the devices tree of the device settings page, focused.
    QTreeWidgetItem* FocusSettingsItem(const QString& serial) const;
    // A device registered at a stand-in controller served in-process; returns its serial number.
    QString RegisterSimDevice(const TSimFaults& faults, const TSimConfig& config = SmallConfig());
    static TSimConfig SmallConfig();
    void WaitForDownloads();
    // The first log generated with the Graph tab in sight; its graph holds the 10 samples.
    TGraphForm* GenerateOnGraphTab();
    std::unique_ptr<TSession>
    OpenSession(const QStringList& arguments = {},
                const QString& eventLog = QStringLiteral("EventLogU.txt"));

    // The simulated controller and its server, made by RegisterSimDevice() or by the test itself.
    // The server works on the device object, so it must be destroyed first.
    std::unique_ptr<TSimDevice> FSimDevice;
    std::unique_ptr<TSimServer> FSimServer;

    std::unique_ptr<QTemporaryDir> FDir;
    // Each session gets this sink by reference, including the extra sessions that some tests open,
    // so it has to outlive them.
    TRecordingSink FMessages;
    std::unique_ptr<TSession> FSession;
    std::unique_ptr<TMainForm> FForm;
};

// Builds the data folder on disk first and opens the session on it afterwards, so the devices
// reach the trees by the normal loading path. The refresh at the end loads them into the form; the
// window itself stays hidden until a test shows it.
void MainFormTest::init() {
    FDir = std::make_unique<QTemporaryDir>();
    const QString data = FDir->filePath(QStringLiteral("data"));
    Fixture::LogSpec first{QStringLiteral("g0_2012_01_03_13_36_23")};
    // The angle brackets in the group name, like the ampersand in the device name, make the
    // caption tests fail if a name gets into rich text unescaped.
    first.groupName = QStringLiteral("Boiler <1>");
    Fixture::LogSpec second{QStringLiteral("g0_2012_01_04_08_00_00")};
    // Both logs carry the same group name, so they show up under a single group with two children.
    // The second gets an id of its own.
    second.id = 2;
    second.groupName = first.groupName;
    // Only A100 gets a folder with measurements. B200 is merely registered, which is how it comes
    // to be shown in grey as a device without measurements.
    Fixture::CreateDevice(data + u'/' + Serial, Serial, {first, second});
    Fixture::RegisterDevice(data, Serial, QStringLiteral("Hall & yard"));
    Fixture::RegisterDevice(data, EmptySerial, QStringLiteral("Spare"));
    FSession = OpenSession();
    FForm = std::make_unique<TMainForm>(*FSession);
    FForm->RefreshDeviceLists();
}

std::unique_ptr<TSession> MainFormTest::OpenSession(const QStringList& arguments,
                                                    const QString& eventLog) {
    // The data folder is the same at each call, so a second session opened by a test sees what the
    // first has stored. That is how the tests for adding devices prove that the addresses were
    // written.
    TSessionOptions options =
        SessionOptionsIn(FDir->path(), FDir->filePath(QStringLiteral("data")));
    options.arguments = arguments;
    options.eventLogPath = FDir->filePath(eventLog);
    // A short connection limit of two seconds keeps the tests with a silent controller quick. It
    // is also what makes the wait for the connection error end well within their time limits.
    options.controllerLimits.connectTimeoutMs = 2000;
    return std::make_unique<TSession>(options, FMessages);
}

// The form goes before the session it works on, and both before the server, so nothing asks a
// controller that is already gone. The temporary folder is deleted last, when no file in it is in
// use any more.
void MainFormTest::cleanup() {
    FForm.reset();
    FSession.reset();
    FSimServer.reset();
    FSimDevice.reset();
    FDir.reset();
}

QTreeWidgetItem* MainFormTest::DeviceItem(const QString& serial) const {
    // Searches the logs tree of the report page by the serial number of the device behind each
    // item, not by caption, since names may change or repeat. The item belongs to the tree and
    // should be fetched again after a refresh.
    QTreeWidget* tree = FForm->ReportPage()->LogsTree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (TDeviceTree::ItemDevice(tree->topLevelItem(i))->SerialNo() == serial)
            return tree->topLevelItem(i);
    // Null stands for a device that is not in the tree; the tests on removal rely on it.
    return nullptr;
}

void MainFormTest::treeShowsFourLevelsWithCaptionsAndHints() {
    QCOMPARE(FForm->ReportPage()->LogsTree()->topLevelItemCount(), 2);
    QTreeWidgetItem* device = DeviceItem(Serial);
    QVERIFY(device);
    QCOMPARE(TDeviceTree::Level(device), int(tlDevice));
    // The caption is HTML, so the ampersand of "Hall & yard" has to come out as an entity.
    QCOMPARE(device->text(0), QStringLiteral("<html><b>Hall &amp; yard</b>"));
    const QString deviceHint = device->toolTip(0);
    QVERIFY(deviceHint.startsWith(
        QStringLiteral("<html><u>Name</u>: Hall &amp; yard<br><u>Serial</u>: A100<br>")));
    QVERIFY(deviceHint.contains(QStringLiteral("<u>Add time</u>: ")));
    QVERIFY(!deviceHint.contains(QStringLiteral("Net addr"))); // network service off
    QVERIFY(!deviceHint.contains(QStringLiteral("No measurements")));

    QCOMPARE(device->childCount(), 1);
    QTreeWidgetItem* group = device->child(0);
    QCOMPARE(TDeviceTree::Level(group), int(tlGroup));
    // The number in grey is the count of logs in the group. The name "Boiler <1>" must stay
    // readable: unescaped, its brackets would be taken for a tag.
    QCOMPARE(group->text(0),
             QStringLiteral("<html><i>Boiler &lt;1&gt;</i> <font color=\"gray\">(2)</font>"));
    QCOMPARE(group->toolTip(0),
             QStringLiteral("<html><u>Name</u>: Boiler &lt;1&gt;<br><u>Description</u>: "
                            "Description<br><u>Number of logs</u>: 2"));

    QCOMPARE(group->childCount(), 2);
    QTreeWidgetItem* log = group->child(0);
    QCOMPARE(TDeviceTree::Level(log), int(tlLog));
    // The first child is the older log, and its folder name g0_2012_01_03_13_36_23 gives the start
    // that the caption and the hint repeat.
    QCOMPARE(TDeviceTree::ItemLog(log)->LogName(), QStringLiteral("g0_2012_01_03_13_36_23"));
    const QString logCaption = log->text(0);
    QVERIFY2(logCaption.startsWith(
                 QStringLiteral("<html><font size=\"-1\"><b>Log 0120103/133623</b></font>")),
             qPrintable(logCaption));
    QVERIFY(logCaption.contains(
        QStringLiteral("<font size=\"-1\" color=\"green\">2012-01-03 13:36:23</font>")));
    // The end lies nine seconds after the start: ten samples, one a second, from 13:36:23 to
    // 13:36:32. Many expected values further down rest on these ten samples.
    QVERIFY(logCaption.contains(
        QStringLiteral("<font size=\"-1\" color=\"red\">2012-01-03 13:36:32</font>")));
    const QString logHint = log->toolTip(0);
    QVERIFY2(
        logHint.contains(QStringLiteral("<u>Log folder</u>: g0_2012_01_03_13_36_23<br><u>From</u>: "
                                        "2012-01-03 13:36:23<br><u>To</u>: 2012-01-03 13:36:32")),
        qPrintable(logHint));

    QCOMPARE(log->childCount(), 2);
    QTreeWidgetItem* channel = log->child(1);
    QCOMPARE(TDeviceTree::Level(channel), int(tlChannel));
    QCOMPARE(channel->text(0), QStringLiteral("<html>Channel 2 <font color=\"gray\">(2)</font>"));
    QCOMPARE(channel->toolTip(0),
             QStringLiteral("<html><u>Channel name</u>: Channel 2<br><u>Channel number</u>: 2"));

    QTreeWidgetItem* empty = DeviceItem(EmptySerial);
    QCOMPARE(empty->text(0), QStringLiteral("<html><b><font color=\"gray\">Spare</font></b>"));
    // The remark stands at the very end of the hint, after the ordinary device lines, and the
    // device item has no children.
    QVERIFY(empty->toolTip(0).endsWith(
        QStringLiteral("<br><font color=\"gray\"><i>No measurements</i></font>")));
    QCOMPARE(empty->childCount(), 0);
}

void MainFormTest::settingsTreeHasCheckBoxesAndNoHints() {
    QTreeWidget* tree = FForm->DeviceSettingsTree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    // findItems needs the complete caption with its markup. If nothing matches, value(0) is null
    // and the next check stops the test.
    QTreeWidgetItem* device =
        tree->findItems(QStringLiteral("<html><b>Hall &amp; yard</b>"), Qt::MatchExactly).value(0);
    QVERIFY(device);
    QTreeWidgetItem* log = device->child(0)->child(0);
    QVERIFY(log->toolTip(0).isEmpty());
    QCOMPARE(log->checkState(0), Qt::Checked);
    const QString logName = TDeviceTree::ItemLog(log)->LogName();
    // This stands in for a click on the box: the item change must reach the log object behind the
    // item at once.
    log->setCheckState(0, Qt::Unchecked);
    QVERIFY(!TDeviceTree::ItemLog(log)->Checked());
    QCOMPARE(device->checkState(0), Qt::PartiallyChecked);
    // A null role value means that the logs tree draws no check box at all, not that the box is
    // empty.
    QVERIFY(FForm->ReportPage()->LogsTree()->topLevelItem(0)->data(0, Qt::CheckStateRole).isNull());
    // The tick is stored at once: a reload keeps it.
    FForm->RefreshDeviceLists();
    QVERIFY(!FSession->FindLog(Serial, logName)->Checked());
    // Reading the folder into a separate TDevices shows what is really stored, independent of the
    // objects that the session still holds.
    TDevices reloaded(FSession->Settings().DataFolder);
    QVERIFY(reloaded.Load(TStoredSettings::Apply, nullptr));
    QVERIFY(!reloaded.FindBySerial(Serial)->Groups.First()->Logs.FindByName(logName)->Checked());
}

void MainFormTest::focusingALogEnablesGenerate() {
    TReportPage* page = FForm->ReportPage();
    QTreeWidgetItem* group = DeviceItem(Serial)->child(0);
    // Right after loading no log is current, so there is nothing to generate and both the button
    // and the selection panel are off.
    QVERIFY(!page->GenerateButton()->isEnabled());
    QVERIFY(!page->SelectionPanel()->isEnabled());
    page->LogsTree()->setCurrentItem(group->child(1));
    QVERIFY(page->GenerateButton()->isEnabled());
    QVERIFY(page->SelectionPanel()->isEnabled());
    QCOMPARE(FForm->ReportPage()->CurrentLog(), TDeviceTree::ItemLog(group->child(1)));
    // The title spells out the path of the current log: device, group, then the short log name, in
    // which 20120104 appears as 0120104. It is plain text, so the brackets of the group name stand
    // as typed.
    QCOMPARE(
        page->SelectionPanel()->title(),
        QStringLiteral("Measurements selection:   Hall & yard » Boiler <1> » Log 0120104/080000"));
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblChosenLog"))->text(),
             QStringLiteral("Logged from 2012-01-04 08:00:00 to 2012-01-04 08:00:09, 10 samples"));
    // Moving to a group must not clear the choice. The log chosen before stays current, which
    // keeps the Generate button usable.
    page->LogsTree()->setCurrentItem(group);
    QVERIFY(page->GenerateButton()->isEnabled()); // the current log stays
    page->LogsTree()->setCurrentItem(group->child(0));
    // The group in between does not count as a log: going from the second log over the group to
    // the first makes the second log the previous one.
    QCOMPARE(FForm->ReportPage()->PreviousLogPath(), TDeviceTree::ItemPath(group->child(1)));
    // A rebuilt tree still knows the current log.
    FForm->RefreshDeviceLists();
    // The refresh may replace the log objects, so the current log is compared by name and not by a
    // pointer taken before it.
    QCOMPARE(FForm->ReportPage()->CurrentLog()->LogName(),
             QStringLiteral("g0_2012_01_03_13_36_23"));
}

void MainFormTest::pageButtonsShowTheirPages() {
    struct Case {
        const char* button;
        const char* page;
    };
    // The order matters for the checks after the loop. References comes before Graph, and neither
    // of the last two buttons returns to the logs tree, so the page ends with the references tree
    // in sight and the Graph tab, index 1, open.
    const Case cases[] = {{"btnCM_CurrTable", "pgCurrTable"}, {"btnCM_Applets", "pgApplets"},
                          {"btnRepTable_Report", "pgReport"}, {"btnConf_Devices", "pgDevices"},
                          {"btnConf_Settings", "pgSettings"}, {"btnInfo_About", "pgAbout"},
                          {"btnRepRefs_Report", "pgReport"},  {"btnRepGraph_Report", "pgReport"}};
    for (const Case& c : cases) {
        auto* button = FForm->findChild<QToolButton*>(QLatin1String(c.button));
        QVERIFY2(button, c.button);
        button->click();
        // Three of the buttons lead to the same page, pgReport, and differ in what they choose
        // there. So the page name alone is not enough, and the button's own checked state is
        // tested as well.
        QCOMPARE(FForm->CurrentPageName(), QLatin1String(c.page));
        QVERIFY(button->isChecked());
    }
    TReportPage* page = FForm->ReportPage();
    QVERIFY(!page->ShowsLogsTree()); // References last chosen
    QCOMPARE(page->Tabs()->currentIndex(), 1);
    FForm->findChild<QToolButton*>(QStringLiteral("btnRepLogs_Report"))->click();
    QVERIFY(page->ShowsLogsTree());
    FForm->findChild<QToolButton*>(QStringLiteral("btnRepTable_Report"))->click();
    // The tab is checked by its text here, since index 1 was just shown to be the graph and the
    // table button has to switch back.
    QCOMPARE(page->Tabs()->tabText(page->Tabs()->currentIndex()), QStringLiteral("Table"));

    // Visibility can be asked only of a window that is shown; before this call the panel would
    // count as invisible whatever its own state.
    FForm->show();
    QVERIFY(FForm->EventLogPanel()->isVisible());
    FForm->ShowEventLog(false);
    QVERIFY(!FForm->EventLogPanel()->isVisible());
}

void MainFormTest::captionNamesTheProgramVersionAndSwitches() {
    QCOMPARE(FForm->windowTitle(), QStringLiteral("Quorvel  ") + ProgramVersionText(3));
    // Switches are accepted with a slash or a dash and are shown with a slash: "/m" and "-test"
    // end up as " [/m /test]" in the caption.
    const auto switched = OpenSession({QStringLiteral("/m"), QStringLiteral("-test")});
    TMainForm form(*switched);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvel  ") + ProgramVersionText(3) +
                                     switched->Settings().SwitchCaptionText());
    QVERIFY(form.windowTitle().endsWith(QStringLiteral(" [/m /test]")));
}

void MainFormTest::windowSpeaksTheChosenLanguage() {
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral("quorvel_pl"), TranslationsFolder()));
    // The translator is in place while the form is built and its trees are filled, and is taken
    // out straight afterwards. No events are processed in between, so the texts checked are those
    // the window was built with.
    QCoreApplication::installTranslator(&polish);
    TMainForm form(*FSession);
    form.RefreshDeviceLists();
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(form.findChild<QToolButton*>(QStringLiteral("btnConf_Devices"))->text(),
             QStringLiteral("Urządzenia"));
    QVERIFY(form.ReportPage()->LogsTree()->topLevelItem(0)->toolTip(0).contains(
        QStringLiteral("<u>Numer seryjny</u>: ")));
}

// A language chosen while the window is up re-captions it at once, trees included.
void MainFormTest::languageSwitchRecaptionsTheWindow() {
    FForm->show();
    auto* devices = FForm->findChild<QToolButton*>(QStringLiteral("btnConf_Devices"));
    QCOMPARE(devices->text(), QStringLiteral("Devices"));
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral("quorvel_pl"), TranslationsFolder()));
    QCoreApplication::installTranslator(&polish);
    // Widgets learn of a new language through posted events, so the event queue has to run before
    // the captions are compared. The same goes for the way back to English below.
    QCoreApplication::processEvents();
    QCOMPARE(devices->text(), QStringLiteral("Urządzenia"));
    // The hints of the tree are made from data and translated words together, so the tree must be
    // filled again and not merely repainted.
    QVERIFY(FForm->ReportPage()->LogsTree()->topLevelItem(0)->toolTip(0).contains(
        QStringLiteral("<u>Numer seryjny</u>: ")));
    QCoreApplication::removeTranslator(&polish);
    QCoreApplication::processEvents();
    QCOMPARE(devices->text(), QStringLiteral("Devices"));
    QVERIFY(FForm->ReportPage()->LogsTree()->topLevelItem(0)->toolTip(0).contains(
        QStringLiteral("<u>Serial</u>: ")));
}

namespace {

// A caption as its source text would read: no markup, accelerator or trailing colon.
QString Bare(QString text) {
    // Brings a caption and a catalogue text to the same form so that they can be compared.
    // "&Serial:" becomes "Serial": the accelerator mark goes first, then outer spaces and one
    // colon, and the second trim removes a space that stood before the colon.
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).remove(u'&');
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// Source text -> its translations, from the catalogue's .ts file.
QMultiHash<QString, QString> CatalogueEntries(const QString& code) {
    // The catalogue is read from its source file in the project tree, whose folder the build
    // passes in as a macro. A file that does not open gives an empty result, which
    // everyPageSpeaksEachLanguage() reports as a failure.
    QFile file(QStringLiteral(QUORVEL_TRANSLATIONS_SOURCE "/quorvel_%1.ts").arg(code));
    // A multi-hash, because one source text may occur in several contexts with different
    // translations, and Bare() can bring further texts together under one key.
    QMultiHash<QString, QString> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    // Holds the latest source text until its translation follows. This works because a message in
    // a .ts file gives the source before the translation.
    QString source;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            // Control characters stand as <byte> elements inside a text.
            if (xml.name() == QLatin1String("source"))
                source = Bare(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            else if (xml.name() == QLatin1String("translation"))
                entries.insert(source,
                               Bare(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
        }
    // A file that breaks off halfway gives nothing instead of a part of its entries. A partial
    // catalogue would let missing translations pass unnoticed.
    if (xml.hasError())
        return {};
    return entries;
}

// The captions a user reads on the visible part of the window.
QStringList VisibleCaptions(QWidget& window) {
    // Collects the texts by widget type. Check boxes, radio buttons and tool buttons are all
    // abstract buttons and share one branch. Widgets on pages that are not in front are skipped,
    // so the caller has to show the window and bring up each page in turn.
    QStringList captions;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            captions << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            captions << button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            captions << box->title();
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
        else if (auto* tree = qobject_cast<QTreeWidget*>(widget))
            for (int i = 0; i < tree->columnCount(); ++i)
                captions << tree->headerItem()->text(i);
    }
    return captions;
}

// A translated caption that does not fit the room its widget gives it, as "class 'text'
// needs N, has M"; empty when it fits. Only captions the catalogue gives are judged: data such
// as paths may be cut on purpose.
QString Clipping(const QWidget& widget, const QString& caption, int needed, int room) {
    // A caption that exactly fills its room still fits. The null string returned then is also
    // added to the caller's list, and ClippedCaptions() removes those entries at the end.
    if (needed <= room)
        return {};
    return QStringLiteral("%1 '%2' needs %3, has %4")
        .arg(QString::fromLatin1(widget.metaObject()->className()), caption)
        .arg(needed)
        .arg(room);
}

int TextWidth(const QWidget& widget, const QString& text) {
    // An ampersand only marks the accelerator key and takes no room on screen, so it is not
    // measured.
    return widget.fontMetrics().horizontalAdvance(QString(text).remove(u'&'));
}

// Room for a button's text: its width less the frame, the icon and a check box's indicator.
int ButtonTextRoom(const QAbstractButton& button) {
    // The fixed allowances are estimates in pixels. A plain button whose contents are 100 wide has
    // 92 for text; with a 16 pixel icon it has 92 - 20 = 72.
    int room = button.contentsRect().width() - 8;
    if (!button.icon().isNull())
        room -= button.iconSize().width() + 4;
    // Both kinds draw an indicator in front of the text, and the width of the check box indicator
    // is used for both.
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button))
        room -= button.style()->pixelMetric(QStyle::PM_IndicatorWidth) + 2;
    return room;
}

// Measures the captions of the visible widgets against the room each one has and returns a line
// for each that is cut. The rules differ by widget type, because a label, a button, a group box
// and a tab lose different amounts to frames and icons.
QStringList ClippedCaptions(QWidget& window, const QSet<QString>& translated) {
    QStringList clipped;
    const auto judge = [&](const QWidget& widget, const QString& caption, int needed, int room) {
        // The captions judged are limited to those found among the translations. Names, paths and
        // other data are left out, since their length does not depend on the language.
        if (translated.contains(Bare(caption)))
            clipped << Clipping(widget, Bare(caption), needed, room);
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Word-wrapped labels break their lines, and in rich text the tags would be counted as
            // visible letters. The width of a single line says nothing about either, so they are
            // left out.
            if (!label->wordWrap() && label->textFormat() != Qt::RichText &&
                !Qt::mightBeRichText(label->text()))
                judge(*label, label->text(), TextWidth(*label, label->text()),
                      label->contentsRect().width() - 2 * label->margin());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A tool button that shows just its icon draws no text. With the text under the icon
            // the full button width serves the text, less 4 pixels, and the icon's width is not
            // taken off.
            const auto* tool = qobject_cast<QToolButton*>(button);
            if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                judge(*button, button->text(), TextWidth(*button, button->text()),
                      tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon
                          ? button->width() - 4
                          : ButtonTextRoom(*button));
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            // The title of a group box stands within its frame, and 16 pixels are set aside for
            // the two ends.
            judge(*box, box->title(), TextWidth(*box, box->title()), box->width() - 16);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // Hidden tabs are skipped: the user cannot see them, and their rectangle gives no
            // usable width.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    judge(*tabs, tabs->tabText(i), TextWidth(*tabs, tabs->tabText(i)),
                          tabs->tabRect(i).width() - 8);
        }
    }
    // Takes out the null strings that Clipping() returned for captions that fit.
    clipped.removeAll(QString());
    return clipped;
}

// Each page of the navigation panel in turn, shown by its button.
template <typename Visit> void VisitPages(QWidget& window, const Visit& visit) {
    // The pages are found through the navigation panel, so a page added there is visited without
    // any change here. Buttons whose name does not begin with "btn" are passed over.
    auto* navigation = window.findChild<QWidget*>(QStringLiteral("pnlNavigation"));
    for (QToolButton* page : navigation->findChildren<QToolButton*>())
        if (page->objectName().startsWith(QStringLiteral("btn"))) {
            // The click switches the page before the visitor runs, and the button is passed on so
            // that its name can stand in the report.
            page->click();
            visit(*page);
        }
}

// Every tab of every tab page in sight, one after the other, ending where each began.
template <typename Visit> void VisitTabs(QWidget& window, const Visit& visit) {
    // The state as found is visited first, then each other tab. With three tabs and the middle one
    // open the order is 1, 0, 2, and tab 1 is open again at the end.
    visit();
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        // Tab widgets on pages behind the current one are left alone. Their turn comes when
        // VisitPages() brings their page to the front.
        if (!tabs->isVisible())
            continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i) && i != shown) {
                tabs->setCurrentIndex(i);
                visit();
            }
        // The tab is put back, so that the next page or language starts from the same state.
        tabs->setCurrentIndex(shown);
    }
}

} // namespace

// In every language each page shows no English caption that its catalogue translates.
void MainFormTest::everyPageSpeaksEachLanguage() {
    // Shown first, because captions are collected from visible widgets; with a hidden window the
    // test would find nothing and pass.
    FForm->show();
    QStringList english;
    // mid(1) leaves out the first language code. Each of the others must have a catalogue with
    // entries, or the comparison below would be empty.
    for (const QString& code : LanguageCodes().mid(1)) {
        const QMultiHash<QString, QString> catalogue = CatalogueEntries(code);
        QVERIFY2(!catalogue.isEmpty(), qPrintable(code));
        QVERIFY(SwitchTranslation(*qApp, code));
        QCoreApplication::processEvents();
        VisitPages(*FForm, [&](const QToolButton& page) {
            for (const QString& caption : VisibleCaptions(*FForm)) {
                const QString text = Bare(caption);
                // A caption counts as untranslated if the catalogue knows it as a source text and
                // none of its translations reads the same. Words that are spelled alike in both
                // languages therefore pass.
                if (catalogue.contains(text) && !catalogue.values(text).contains(text))
                    english << QStringLiteral("%1 %2: %3").arg(code, page.objectName(), text);
            }
        });
    }
    // The translation belongs to the application and not to the form, so it would carry over into
    // later tests. It is set back before the verdict, since a failed check leaves the function at
    // once.
    QVERIFY(SwitchTranslation(*qApp, QStringLiteral("en")));
    english.removeDuplicates();
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

// German and Hungarian make the longest captions; at the window's first size each fits.
void MainFormTest::nothingIsClippedInTheLongestLanguages() {
    FForm->show();
    // Widths are final only once the window is on screen and its layouts have run. The size taken
    // after that is the yardstick for all pages.
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    const QSize firstSize = FForm->size();
    QStringList clipped;
    for (const QString& code : {QStringLiteral("de"), QStringLiteral("hu")}) {
        QSet<QString> translated;
        // Going through a QMultiHash this way gives its values, here the translated texts, which
        // is what the captions on screen have to be matched with.
        for (const QString& text : CatalogueEntries(code))
            translated << text;
        QVERIFY(SwitchTranslation(*qApp, code));
        QCoreApplication::processEvents();
        VisitPages(*FForm, [&](const QToolButton& page) {
            VisitTabs(*FForm, [&] {
                // The visit comes right after a page or tab change. The layout must settle first,
                // or the widths of the previous language or tab would be measured.
                QCoreApplication::processEvents();
                // A window that grows to make room for a long caption would hide the clipping, so
                // growth is reported as a fault of its own.
                if (FForm->size() != firstSize)
                    clipped << QStringLiteral("%1 %2: the window grew to %3x%4")
                                   .arg(code, page.objectName())
                                   .arg(FForm->width())
                                   .arg(FForm->height());
                // The page's button name and the language code go in front, so a line of the
                // failure text leads straight to the place.
                for (const QString& text : ClippedCaptions(*FForm, translated))
                    clipped << QStringLiteral("%1 %2: %3").arg(code, page.objectName(), text);
            });
        });
    }
    QVERIFY(SwitchTranslation(*qApp, QStringLiteral("en")));
    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
}

void MainFormTest::eventLogEntriesGoToThePanelAndTheFile() {
    FSession->AddEvent(EncodeDateTime(2026, 12, 16, 9, 30, 0, 0), QStringLiteral("Downloaded"),
                       ecOperation);
    FSession->AddEvent(EncodeDateTime(2026, 12, 16, 9, 31, 0, 0), QStringLiteral("Part failed"),
                       ecError);
    QTreeWidget* list = FForm->EventLogPanel()->List();
    QCOMPARE(list->topLevelItemCount(), 2);
    // Row 0 is the event added last: new entries go on top of the panel.
    QTreeWidgetItem* top = list->topLevelItem(0);
    QCOMPARE(top->text(0), QStringLiteral("2026-12-16 09:31:00"));
    QCOMPARE(top->text(1), QStringLiteral("Error"));
    QCOMPARE(top->text(2), QStringLiteral("Part failed"));
    QCOMPARE(top->foreground(2).color(), QColor(128, 0, 0));
    // Colours follow the category. The earlier entry is an operation and shown in dark blue; the
    // error above it is dark red.
    QCOMPARE(list->topLevelItem(1)->foreground(0).color(), QColor(0, 0, 128));

    QFile file(FDir->filePath(QStringLiteral("EventLogU.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // In the file the order is that of adding. The three leading bytes mark the text as UTF-8, and
    // the fields are separated by tabs under a single header line.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBFTime\tCategory\tDescription\n"
                                        "2026-12-16 09:30:00\tOperation\tDownloaded\n"
                                        "2026-12-16 09:31:00\tError\tPart failed\n"));
}

void MainFormTest::eventLogFileErrorKeepsTheRow() {
    // The log file's folder is a plain file, so the append fails.
    QFile blocker(FDir->filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A session of its own is opened with a log path below the plain file. The form is built on
    // that session, so that its panel gets the event and its message can be caught.
    const auto blocked = OpenSession({}, QStringLiteral("blocked/EventLogU.txt"));
    TMainForm form(*blocked);
    QString message;
    AnswerNextMessageBox(QMessageBox::Ok, &message);
    blocked->AddEvent(0, QStringLiteral("Kept"), ecInformation);
    // The failed write is reported in a message box, and the row is shown all the same: the panel
    // does not depend on the file.
    QCOMPARE(message, QStringLiteral("Error in saving \"Event log\" to file!"));
    QCOMPARE(form.EventLogPanel()->List()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = form.EventLogPanel()->List()->topLevelItem(0);
    QCOMPARE(row->text(2), QStringLiteral("Kept"));
    QCOMPARE(row->text(1), QStringLiteral("Information"));
    // A time of zero is shown as now.
    QVERIFY(row->text(0).startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
}

void MainFormTest::removingADeviceAsksFirst() {
    TDevice* device = FForm->Devices().FindBySerial(EmptySerial);
    QString question;
    AnswerNextMessageBox(QMessageBox::No, &question);
    // The call opens the question and returns after it is answered. With "No" the device has to be
    // in the tree still.
    FForm->RemoveDevice(*device);
    QCOMPARE(question, QStringLiteral("Are you sure you want to delete the selected device?"));
    QVERIFY(DeviceItem(EmptySerial));

    AnswerNextMessageBox(QMessageBox::Yes, nullptr);
    // The device is looked up anew for the second call instead of reusing the earlier pointer.
    FForm->RemoveDevice(*FForm->Devices().FindBySerial(EmptySerial));
    QVERIFY(!DeviceItem(EmptySerial));
    QVERIFY(DeviceItem(Serial));
    QCOMPARE(FForm->DeviceSettingsTree()->topLevelItemCount(), 1);
    // The last checks read the folder into a fresh list: the removal has to be stored, and it must
    // not take the other device with it.
    TDevices reloaded(FSession->Settings().DataFolder);
    QVERIFY(reloaded.Load(TStoredSettings::Apply, nullptr));
    QVERIFY(!reloaded.FindBySerial(EmptySerial));
    QVERIFY(reloaded.FindBySerial(Serial));
}

TSimConfig MainFormTest::SmallConfig() {
    // The smallest useful controller: one group with one finished log of 300 samples. Downloads
    // stay short, and tests that need more change a copy.
    TSimConfig config;
    config.groups = 1;
    config.logsPerGroup = 1;
    config.running = false;
    config.samplesPerLog = 300;
    config.partSamples = 100;
    return config;
}

QString MainFormTest::RegisterSimDevice(const TSimFaults& faults, const TSimConfig& config) {
    // Starts the simulated controller and registers a device that points to it. The fixture holds
    // one controller, so this is meant to be called once in a test. Later lookups by the returned
    // serial number work only until the controller's first answer, when the device takes over the
    // controller's own.
    FSimDevice = std::make_unique<TSimDevice>(config);
    FSimServer = std::make_unique<TSimServer>(*FSimDevice, faults);
    // Port 0 leaves the choice of a free port to the system. The number returned is the one in
    // use, and it goes into the device's settings below.
    const int port = FSimServer->Start(0);
    // A device that has never been asked has no real serial number yet, so it is registered under
    // a placeholder made from the current time.
    TDevice* device = FForm->Devices().FindOrAddBySerial(PlaceholderSerial(NowDateTime()));
    device->SetName(QStringLiteral("Stand-in"));
    // Without the network service the device would not be one that can be asked over the network;
    // address and port follow.
    device->SetNetSrvAct(true);
    device->SetNetIP(QStringLiteral("127.0.0.1"));
    device->SetNetPort(port);
    TMainDBManager(FSession->Settings().DataFolder).SaveDevice(*device, false);
    FForm->RefreshDeviceLists();
    return device->SerialNo();
}

void MainFormTest::WaitForDownloads() {
    // Runs the event loop until no device is downloading. On a timeout the check fails and leaves
    // this helper alone, so the calling test goes on to its own checks.
    QTRY_VERIFY_WITH_TIMEOUT(!FForm->Devices().AnyDownloading(), 60000);
}

void MainFormTest::downloadFromTheTreeReportsInTheEventLog() {
    const QString placeholder = RegisterSimDevice({});
    // True as the last argument starts the download directly; with false, as in the second half of
    // this test, the user is first offered the logs.
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, true);
    const QString serial = FSimDevice->Config().serial;
    // StartDeviceAction has already asked the controller for its identity when it returns, so the
    // new serial number can be looked up without waiting.
    QVERIFY(FForm->Devices().FindBySerial(serial)); // took the controller's serial number
    WaitForDownloads();
    QTreeWidgetItem* device = DeviceItem(serial);
    QVERIFY(device);
    QCOMPARE(device->childCount(), 1);
    QCOMPARE(device->child(0)->childCount(), 1);
    QTreeWidget* list = FForm->EventLogPanel()->List();
    // The closing entry is waited for, since it need not be there at the moment the download ends.
    QTRY_VERIFY(list->topLevelItemCount() > 0);
    QVERIFY2(list->topLevelItem(0)->text(2).contains(QStringLiteral("completed")),
             qPrintable(list->topLevelItem(0)->text(2)));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Operation"));

    // A second device registered at the same address goes on as the first one: the user's
    // download selects that device's item before offering its logs.
    const TDevice& known = *FForm->Devices().FindBySerial(serial);
    const QString second =
        FSession->Editing()
            .RegisterDevice({known.NetIP(), known.NetPort()}, QStringLiteral("Again"))
            .SerialNo();
    FForm->RefreshDeviceLists();
    // A different device is selected beforehand, so that the selection checked below must have
    // been made by the action.
    FForm->ReportPage()->LogsTree()->setCurrentItem(DeviceItem(Serial));
    QString offered;
    OnNextModal<TLogsImportForm>([&offered](TLogsImportForm& chooser) {
        offered = chooser.windowTitle();
        chooser.reject();
    });
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(second), daDownload, false);
    QCOMPARE(offered, QStringLiteral("Choice of logs to import"));
    // The second registration leads to the same controller, so the action goes on with the device
    // already known under that serial number and selects its item.
    QCOMPARE(FForm->ReportPage()->LogsTree()->currentItem(), DeviceItem(serial));
    QVERIFY(!FForm->Devices().AnyDownloading());
}

void MainFormTest::downloadDataTakesEveryListedLog() {
    TSimConfig config = SmallConfig();
    // Two logs, both still running. Each must arrive, so the group is expected to have exactly two
    // children.
    config.logsPerGroup = 2;
    config.running = true;
    config.runningLogs = 2;
    const QString placeholder = RegisterSimDevice({}, config);
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, true);
    WaitForDownloads();
    QTreeWidgetItem* device = DeviceItem(FSimDevice->Config().serial);
    QVERIFY(device);
    QCOMPARE(device->child(0)->childCount(), 2); // both running logs of the group
}

void MainFormTest::closingWhileDownloadingAsks() {
    TSimFaults slow;
    // Answers to requests for log parts are held back for four seconds each. That keeps the
    // download running while the window is closed twice.
    slow.pause << TSimFaults::TRule{QRegularExpression(QStringLiteral("cmd=part")), 4000};
    const QString placeholder = RegisterSimDevice(slow);
    FForm->show();
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, true);
    QVERIFY(FForm->Devices().AnyDownloading());
    QString question;
    AnswerNextMessageBox(QMessageBox::No, &question);
    // close() gives false when the window refuses to close. After "No" the window has to stay
    // open, with the download going on.
    QVERIFY(!FForm->close());
    QCOMPARE(question,
             QStringLiteral("At least one device still downloads the data.\r\n\r\nAre you "
                            "sure you want to abort this operation and close the application?"));
    QVERIFY(FForm->isVisible());
    AnswerNextMessageBox(QMessageBox::Yes, nullptr);
    // After "Yes" the download is given up and the window closes, without waiting for the slow
    // controller to finish.
    QVERIFY(FForm->close());
    QVERIFY(!FForm->isVisible());
}

void MainFormTest::secondInstanceIsRefused() {
    const QString lockPath = FDir->filePath(QStringLiteral("Quorvel.lock"));
    TSingleInstance first(lockPath);
    // The test itself plays the first instance by holding the lock file that RunProgram is told to
    // use.
    QVERIFY(first.TryLock());
    QString message;
    AnswerNextMessageBox(QMessageBox::Ok, &message);
    // The message box appears inside RunProgram, so its answer is set up before. The exit code 1
    // tells the caller that no second program was run.
    QCOMPARE(
        RunProgram(*qApp, {QStringLiteral("--data"), FSession->Settings().DataFolder}, lockPath),
        1);
    QCOMPARE(message, QStringLiteral("Can not run more than one instance of application."));
    QVERIFY(first.TryLock()); // the first instance keeps its lock
    // A further claimant is still turned away, which shows that the refused start neither took
    // over nor removed the lock.
    QVERIFY(!TSingleInstance(lockPath).TryLock());
}

void MainFormTest::secondInstanceRunsWithSwitchM() {
    const QString lockPath = FDir->filePath(QStringLiteral("Quorvel.lock"));
    TSingleInstance first(lockPath);
    QVERIFY(first.TryLock());
    QString caption;
    // RunProgram does not return before its main window closes, so a timer looks for that window,
    // keeps its caption and closes it. It tries again every 20 ms until the window is there.
    std::function<void()> closeMainWindow = [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TMainForm*>(window); form && form->isVisible()) {
                // The fixture has a main form of its own. It was not shown in this test, so the
                // visibility check above keeps it from being closed by mistake.
                caption = form->windowTitle();
                form->close();
                return;
            }
        QTimer::singleShot(20, closeMainWindow);
    };
    QTimer::singleShot(20, closeMainWindow);
    QCOMPARE(RunProgram(
                 *qApp,
                 {QStringLiteral("/m"), QStringLiteral("--data"), FSession->Settings().DataFolder},
                 lockPath),
             0);
    QVERIFY(caption.endsWith(QStringLiteral(" [/m]")));
    // The instance started with the switch ran beside the first and left its lock alone.
    QVERIFY(first.TryLock());
}

void MainFormTest::pleaseWaitRingAdvances() {
    // The window deletes itself when closed, so it is held by a plain pointer and watched by a
    // QPointer at the end.
    auto* wait = new TPleaseWaitForm(FForm.get());
    QCOMPARE(wait->size(), QSize(205, 47));
    TBusyRing& ring = wait->Ring();
    QCOMPARE(ring.Timer().interval(), 100);
    QVERIFY(!ring.Timer().isActive()); // it turns only while shown
    wait->show();
    QVERIFY(ring.Timer().isActive());
    QVERIFY(!ring.Advance()); // the timer drives it
    QTRY_VERIFY_WITH_TIMEOUT(ring.LitSegment() > 1, 2000);
    // From here the test alone moves the ring. With the timer still running, extra steps could
    // slip in between reading the lit segment and comparing it.
    ring.Timer().stop();
    // A little longer than the 100 ms interval, so that the next step is allowed again.
    QTest::qWait(110);
    const int lit = ring.LitSegment();
    QVERIFY(ring.Advance());
    // Segments are numbered 1 to 12 and the ring wraps round: after 5 comes 5 % 12 + 1 = 6, after
    // 12 comes 12 % 12 + 1 = 1.
    QCOMPARE(ring.LitSegment(), lit % 12 + 1);
    QVERIFY(!ring.Advance()); // at most once per interval
    // Eleven steps more, with the one above twelve in all. Each wait is longer than the interval,
    // so each call must succeed.
    for (int i = 0; i < 11; ++i) {
        QTest::qWait(105);
        QVERIFY(ring.Advance());
    }
    QCOMPARE(ring.LitSegment(), lit); // twelve steps: once round the ring
    QPointer<TPleaseWaitForm> guard(wait);
    wait->close();
    // The deletion is left to the event loop after close(), so the pointer is polled until it
    // turns null.
    QTRY_VERIFY(guard.isNull());
}

void MainFormTest::printBannerLoadsOrSaysWhy() {
    const QString bad = FDir->filePath(QStringLiteral("not-a-picture.png"));
    QFile text(bad);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    QString error;
    // The suffix promises a picture but the content is text. The result is a null image, and the
    // reason names the file.
    QVERIFY(LoadPrintBanner(bad, &error).isNull());
    QVERIFY2(error.startsWith(
                 QStringLiteral("The printing banner \"%1\" could not be loaded: ").arg(bad)),
             qPrintable(error));

    const QString good = FDir->filePath(QStringLiteral("banner.png"));
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(good));
    // Emptied first, so that the check after the load shows that success leaves the error text
    // untouched.
    error.clear();
    QCOMPARE(LoadPrintBanner(good, &error).size(), QSize(40, 10));
    QVERIFY(error.isEmpty());
}

void MainFormTest::generateFillsTheTableAndTheCsvFile() {
    TReportPage* page = FForm->ReportPage();
    FForm->show();
    QTreeWidgetItem* log = DeviceItem(Serial)->child(0)->child(0);
    page->LogsTree()->setCurrentItem(log);
    QVERIFY(!page->ExportButton()->isEnabled());
    // Channel 2 as a binary channel, channel 1 with a range: labels and marks in the grid.
    TGroupLog* shown = TDeviceTree::ItemLog(log);
    // The limits are set around the samples: 0.10 in row 0 lies below 0.15 and is marked [LO],
    // 0.80 in row 7 lies above 0.75 and is marked [HI], and 0.20 in row 1 has no mark.
    shown->Channels.Item(0)->SetHiValue(0.75);
    shown->Channels.Item(0)->SetLoValue(0.15);
    shown->Channels.Item(1)->SetFormat(1);
    // A binary channel shows its labels in place of numbers, as row 1 of the last column does
    // below.
    shown->Channels.Item(1)->SetLabelON(QStringLiteral("Open"));
    shown->Channels.Item(1)->SetLabelOFF(QStringLiteral("Closed"));
    page->GenerateButton()->click();

    TReportTableModel* model = page->ReportModel();
    QTRY_COMPARE(model->rowCount(), 10); // fetched as the grid shows them
    // The record number and the time come first, so the channels begin at column 2.
    QCOMPARE(model->columnCount(), 4);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Channel 1 [V] (2)"));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("1"));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("2012-01-03 13:36:23.0"));
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("[LO] 0.10"));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("0.20")); // precision "0.00"
    QCOMPARE(model->index(7, 2).data().toString(), QStringLiteral("[HI] 0.80"));
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("Open"));
    QVERIFY(model->index(1, 0).data(Qt::BackgroundRole).isValid()); // every second record
    QVERIFY(!model->index(0, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(page->ReportLabel()->text(),
             QStringLiteral("Report:   Hall & yard » Boiler <1> » Log 0120103/133623"));
    QVERIFY(page->ExportButton()->isEnabled());
    QVERIFY(page->PrintButton()->isEnabled());

    // The wheel moves the current row by one record a notch, by ten with Ctrl.
    QWidget* grid = page->ReportGrid()->viewport();
    // One notch of a wheel is an angle of 120. Turning down gives a negative angle and moves
    // forward through the records, hence the minus sign.
    auto turn = [grid](int notches, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(QPointF(10, 10), grid->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(grid, &wheel);
    };
    turn(2, Qt::NoModifier);
    QCOMPARE(page->ReportGrid()->currentIndex().row(), 2);
    // Ten records on from row 2 would be row 12. With ten records the last row is 9, and the move
    // stops there.
    turn(1, Qt::ControlModifier);
    QCOMPARE(page->ReportGrid()->currentIndex().row(), 9); // the last row
    turn(-1, Qt::NoModifier);
    QCOMPARE(page->ReportGrid()->currentIndex().row(), 8);
    const QString pdf = FDir->filePath(QStringLiteral("report.pdf"));
    {
        // The writer lives in a block of its own: the PDF is complete only when the writer is
        // destroyed, and its size is read after that. PrintOn returns the number of pages.
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        QCOMPARE(page->PrintOn(writer), 1);
    }
    QVERIFY(FForm->isEnabled()); // enabled again after printing
    QVERIFY(QFileInfo(pdf).size() > 1000);

    // The name is made of serial number, group, date and the times of the range. Its end is
    // 13:36:33, one second past the last sample, because the generated range is widened.
    QCOMPARE(page->DefaultCsvName(), QStringLiteral("A100 G1 (20120103_133623-133633).csv"));
    const QString csv = FDir->filePath(page->DefaultCsvName());
    QVERIFY(page->ExportCsv(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The lines end with a carriage return and a line feed. The titles are those of the grid, and
    // the values come without range marks, labels or display precision: 0.1 instead of "[LO]
    // 0.10".
    QCOMPARE(file.readLine(),
             QByteArray("No.,Date and time,Channel 1 [V] (2),Channel 2 [V] (3)\r\n"));
    // The CSV file keeps plain numbers.
    QCOMPARE(file.readLine(), QByteArray("1,2012-01-03 13:36:23.0,0.1,0.2\r\n"));

    // "Automatically": new data of the device is generated at once, other devices' is not.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    // Two signals that must change nothing: the first while the box is still off, the second with
    // it on but for another device. The third names the device on show and gives exactly one reset
    // of the model.
    emit FSession->DownloadFinished(EmptySerial, true);
    page->AutomaticallyBox()->setChecked(true);
    emit FSession->DownloadFinished(EmptySerial, true);
    QCOMPARE(resets.count(), 0);
    emit FSession->DownloadFinished(Serial, true);
    QCOMPARE(resets.count(), 1);
}

void MainFormTest::timeFilterChoosesTheRangeThatIsGenerated() {
    TReportPage* page = FForm->ReportPage();
    TTimeFilter* filter = page->TimeFilter();
    QTreeWidgetItem* group = DeviceItem(Serial)->child(0);
    page->LogsTree()->setCurrentItem(group->child(0));
    // The whole log: 10 samples from 13:36:23 to 13:36:32.
    QCOMPARE(filter->StartPicker()->dateTime().toString(QStringLiteral("HH:mm:ss.zzz")),
             QStringLiteral("13:36:23.000"));
    QCOMPARE(filter->EndPicker()->dateTime().toString(QStringLiteral("HH:mm:ss.zzz")),
             QStringLiteral("13:36:32.000"));
    QVERIFY2(
        filter->SummaryLabel()->text().contains(QStringLiteral("Selected samples</u>: <b>10</b>")),
        qPrintable(filter->SummaryLabel()->text()));
    QVERIFY(filter->TimeRangeLabel()->text().contains(QStringLiteral("9 seconds")));
    QVERIFY(
        filter->LogInfoLabel()->text().contains(QStringLiteral("Total logged samples: <b>10</b>")));

    // A later start narrows the selection; "Later period" stops at the log's end.
    filter->StartPicker()->setDateTime(filter->StartPicker()->dateTime().addSecs(7));
    // Setting the picker from code does not emit editingFinished as leaving the field does, so the
    // signal is sent by hand.
    emit filter->StartPicker()->editingFinished();
    // The start has moved from 13:36:23 to 13:36:30, which leaves the samples at 30, 31 and 32.
    QVERIFY(filter->SummaryLabel()->text().contains(QStringLiteral("<b>3</b>")));
    // The selection already touches the end of the log, so there is no later period to move to and
    // the count stays at 3.
    filter->LaterButton()->click();
    QVERIFY(filter->SummaryLabel()->text().contains(QStringLiteral("<b>3</b>")));
    filter->EarlierButton()->click(); // 13:36:28 .. 13:36:30
    // One period back is a step of the selection's own length, two seconds, from 13:36:30 to
    // 13:36:28.
    QCOMPARE(filter->StartPicker()->dateTime().toString(QStringLiteral("HH:mm:ss")),
             QStringLiteral("13:36:28"));
    QVERIFY2(filter->SummaryLabel()->text().contains(QStringLiteral("<b>4</b>")),
             qPrintable(filter->SummaryLabel()->text()));

    // Omitting samples is the reduction of the settings, and the summary says so.
    filter->OmitButton()->click();
    QVERIFY(FSession->Settings().OmitSamplesMode);
    QVERIFY(filter->SummaryLabel()->text().contains(QStringLiteral("<b>averaged</b> every")));
    // The button is a toggle on the session's settings. It is pressed again so that the reduction
    // does not thin out the rows generated below.
    filter->OmitButton()->click();
    QVERIFY(!FSession->Settings().OmitSamplesMode);
    // Its menu's last item leads to the display settings.
    QAction* displaySettings = filter->OmitButton()->menu()->actions().last();
    QCOMPARE(displaySettings->text(), QStringLiteral("Display Settings..."));
    displaySettings->trigger();
    QCOMPARE(FForm->CurrentPageName(), QStringLiteral("pgSettings"));
    FForm->ShowPage(QStringLiteral("btnRepLogs_Report"));

    // "Generate" takes the chosen range, its end widened to the end of the next second.
    FForm->show();
    page->GenerateButton()->click();
    // Five samples, a second apart, starting at 13:36:28: row 0 to row 4, and row 4 is the one at
    // 13:36:32 checked next.
    QTRY_COMPARE(page->ReportModel()->rowCount(), 5);
    QCOMPARE(page->ReportModel()->index(4, 1).data().toString(),
             QStringLiteral("2012-01-03 13:36:32.0"));

    // With the range locked another log keeps it; unlocked it shows the whole log.
    filter->LockButton()->setChecked(true);
    const TTimeRange locked = filter->Range();
    group = DeviceItem(Serial)->child(0); // showing the window rebuilt the tree
    // The other log was recorded a day later, so an unlocked filter would have to change its
    // range. The unchanged start proves that the lock holds.
    page->LogsTree()->setCurrentItem(group->child(1));
    QCOMPARE(filter->Range().start, locked.start);
    filter->LockButton()->setChecked(false);
    page->LogsTree()->setCurrentItem(group->child(0));
    QVERIFY(filter->SummaryLabel()->text().contains(QStringLiteral("<b>10</b>")));
}

void MainFormTest::timeLineDragsTheSelectionAndMarksTheLastRow() {
    FForm->show();
    TReportPage* page = FForm->ReportPage();
    TTimeFilter* filter = page->TimeFilter();
    page->LogsTree()->setCurrentItem(DeviceItem(Serial)->child(0)->child(0));
    TTimeLine* line = filter->TimeLine();
    // The line needs its real width before times can be turned into pixels, and the layout gives
    // it that only after the window is shown.
    QTRY_VERIFY(line->width() > 300);
    // Nine seconds of data: the scale of a quarter of an hour, ending at the selection's end.
    QCOMPARE(line->Scale(), 12);
    QCOMPARE(line->Visible().end, filter->Range().end);

    // Dragging the selection's end to the left shortens the range; the pickers follow.
    const TTimeRange before = filter->Range();
    // The end of the selection is converted to a horizontal position, so the mouse takes hold of
    // the handle wherever the current scale puts it.
    const int end = line->XOf(before.end);
    QTest::mousePress(line, Qt::LeftButton, Qt::NoModifier, QPoint(end, 25));
    // Three pixels to the left are enough to make the range shorter, yet so few that the end stays
    // clear of the start, which must not move.
    QTest::mouseMove(line, QPoint(end - 3, 25));
    QTest::mouseRelease(line, Qt::LeftButton, Qt::NoModifier, QPoint(end - 3, 25));
    QVERIFY(filter->Range().end < before.end);
    QCOMPARE(filter->Range().start, before.start);
    QCOMPARE(filter->EndPicker()->dateTime(), ToQDateTime(filter->Range().end));
    QVERIFY(!filter->SummaryLabel()->text().contains(QStringLiteral("<b>10</b>")));

    // The menus: "All measurements" selects the whole log again; "View" sets the window.
    const auto item = [](QMenu* menu, const QString& text) -> QAction* {
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    };
    // The menu is created but not opened, so its entries can be triggered directly and nothing
    // blocks. The caller owns it, hence the smart pointer.
    std::unique_ptr<QMenu> menu(line->CreateContextMenu(line->XOf(filter->Range().start)));
    QMenu* select = item(menu.get(), QStringLiteral("Select range"))->menu();
    item(select, QStringLiteral("All measurements"))->trigger();
    QVERIFY(filter->SummaryLabel()->text().contains(QStringLiteral("<b>10</b>")));
    QMenu* view = item(menu.get(), QStringLiteral("View"))->menu();
    QMenu* sinceLast = item(view, QStringLiteral("Since last"))->menu();
    item(sinceLast, QStringLiteral("1 hour"))->trigger();
    QCOMPARE(line->Scale(), 11);
    // Times are counted in days, so the visible span times 24 gives hours: one twenty-fourth of a
    // day becomes 1.
    QCOMPARE(qRound((line->Visible().end - line->Visible().start) * 24), 1);

    // A result cut at MaxMeasShow marks its last row on the time line; a whole one does not.
    page->GenerateButton()->click();
    QTRY_VERIFY(page->ReportModel()->rowCount() > 0);
    QVERIFY(!line->Marker());
    filter->SetLog(Serial, QStringLiteral("g0_2012_01_03_13_36_23"), false);
    // A limit of four rows cuts the ten samples after 23, 24, 25 and 26 seconds. The marker
    // therefore stands at 13:36:26, the time of the last row shown.
    FSession->Settings().MaxMeasShow = 4;
    page->GenerateButton()->click();
    QTRY_COMPARE(page->ReportModel()->rowCount(), 4);
    QVERIFY(line->Marker());
    QCOMPARE(TimeText(*line->Marker()), QStringLiteral("2012-01-03 13:36:26.000"));
}

TGraphForm* MainFormTest::GenerateOnGraphTab() {
    TReportPage* page = FForm->ReportPage();
    FForm->resize(1200, 800);
    FForm->show();
    // The tab is opened before generating, so that the graph is in sight when its data arrives and
    // fills while the test waits.
    page->ShowGraphTab();
    page->LogsTree()->setCurrentItem(DeviceItem(Serial)->child(0)->child(0));
    page->GenerateButton()->click();
    TGraphForm* graph = page->GraphForm();
    // Waits until the chart holds the ten samples of the log. A null result means that they never
    // came, so callers check the pointer before they use it.
    if (!QTest::qWaitFor([graph] { return graph->Chart().Points() == 10; }))
        return nullptr;
    return graph;
}

void MainFormTest::generateFillsTheGraphAndItsPictures() {
    TReportPage* page = FForm->ReportPage();
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    QCOMPARE(page->Tabs()->currentWidget()->objectName(), QStringLiteral("tsGraph")); // stays
    // Both channels get a point for each of the ten samples.
    QCOMPARE(graph->ChannelGraph(0)->dataCount(), 10);
    QCOMPARE(graph->ChannelGraph(1)->dataCount(), 10);
    QVERIFY(graph->Plot()->plotLayout()->elementCount() > 1);
    QCOMPARE(graph->ChannelBox(0)->checkState(), Qt::Checked); // the grid series
    // The greyed state means that the series is drawn without an axis of its own. At the start the
    // first channel owns the grid and is the fully checked one.
    QCOMPARE(graph->ChannelBox(1)->checkState(), Qt::PartiallyChecked);
    QVERIFY(graph->ChannelAxis(0)->visible());

    // The three-state box hides a series, its axis and (without quick hide) its points.
    graph->ChannelBox(0)->click(); // checked -> greyed: shown without its axis
    QCOMPARE(graph->Chart().Box(0), TBoxState::Grayed);
    QVERIFY(graph->ChannelGraph(0)->visible());
    QVERIFY(!graph->ChannelAxis(0)->visible());
    graph->ChannelBox(0)->click(); // greyed -> unchecked
    QCOMPARE(graph->Chart().Box(0), TBoxState::Unchecked);
    QVERIFY(!graph->ChannelGraph(0)->visible());
    QVERIFY(!graph->ChannelAxis(0)->visible());
    // A hidden series gives up its points, so its data count falls to zero; they are filled in
    // again once the box is no longer unchecked.
    QCOMPARE(graph->ChannelGraph(0)->dataCount(), 0);
    graph->YButton()->click(); // they differ and one is greyed: all greyed
    QCOMPARE(graph->ChannelBox(0)->checkState(), Qt::PartiallyChecked);
    QCOMPARE(graph->ChannelGraph(0)->dataCount(), 10);

    // Zoom, pan and reset through the tool bar; the title follows the visible points.
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{0, 10}));
    const QString whole = graph->Chart().Title();
    // Ranges are given as first and last point. Zooming in takes one point off each side, 0..10 to
    // 1..9, and moving right shifts both ends by one, to 2..10.
    graph->Action(QStringLiteral("actZoomIn"))->trigger();
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{1, 9}));
    // The horizontal axis counts points and not time, so a point's index can be used as its
    // coordinate, as the mouse positions below do.
    QCOMPARE(graph->Plot()->xAxis->range().lower, 1.0);
    QVERIFY(graph->Chart().Title() != whole);
    graph->Action(QStringLiteral("actMoveRight"))->trigger();
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{2, 10}));
    graph->Action(QStringLiteral("actZoomOut"))->trigger();
    // The view may reach past the last point: 2..10 widened by one on either side is 1..11,
    // although there are ten points.
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{1, 11})); // at least two points wider
    graph->Action(QStringLiteral("actResetView"))->trigger();
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{0, 10}));
    QCOMPARE(graph->Chart().Title(), whole);

    // Row sync both ways: the table's row moves the cursor; a click on the chart the table.
    page->ReportModel()->fetchMore(QModelIndex()); // the hidden grid has fetched nothing yet
    page->ReportGrid()->setCurrentIndex(page->ReportModel()->index(4, 0));
    // Row 4 is the fifth sample: 13:36:23 plus four seconds.
    QVERIFY(graph->CursorLabel()->text().endsWith(QStringLiteral("2012-01-03 13:36:27.0")));
    QCustomPlot* plot = graph->Plot();
    // Point 7 is turned into a pixel, so the mouse meets 13:36:30 whatever size the chart has.
    // Moving there changes the cursor label; the click then takes the table to row 7.
    const QPoint at(int(plot->xAxis->coordToPixel(7)), plot->height() / 2);
    QTest::mouseMove(plot, at);
    QVERIFY(graph->CursorLabel()->text().endsWith(QStringLiteral("2012-01-03 13:36:30.0")));
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(page->ReportGrid()->currentIndex().row(), 7);

    // Pictures: the clipboard, and PNG, BMP and JPEG files of the chart's size.
    QApplication::clipboard()->clear();
    graph->Action(QStringLiteral("actCopy"))->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), plot->size());
    QVERIFY(!plot->legend->visible()); // the chart looks as before
    QCOMPARE(graph->Chart().DefaultPictureName(),
             QStringLiteral("A100 G1 (20120103_133623-133632).png"));
    for (const QString& name :
         {QStringLiteral("g.png"), QStringLiteral("g.bmp"), QStringLiteral("g.jpg")}) {
        const QString path = FDir->filePath(name);
        QVERIFY(graph->SavePicture(path, PictureTypeOfPath(path)));
        QImageReader reader(path);
        // Qt calls the format of a .jpg file "jpeg"; for PNG and BMP the format name equals the
        // suffix.
        QCOMPARE(reader.format(), QFileInfo(path).suffix() == QLatin1String("jpg")
                                      ? QByteArray("jpeg")
                                      : QFileInfo(path).suffix().toLatin1());
        QCOMPARE(reader.size(), plot->size());
    }
    // A failed save says why and leaves no file behind.
    QString warning;
    // A failed save is reported in a message box, so an answer has to be waiting. The folder named
    // below does not exist.
    AnswerNextMessageBox(QMessageBox::Ok, &warning);
    const QString nowhere = FDir->filePath(QStringLiteral("missing/g.png"));
    QVERIFY(!graph->SavePicture(nowhere, int(TPictureType::Png)));
    QVERIFY(warning.startsWith(nowhere));
    QVERIFY(!QFileInfo::exists(nowhere));
    QString error;
    // 7 is no known picture type. This function hands the reason back as text and opens no message
    // box.
    QVERIFY(!SaveBitmapAs(QImage(4, 4, QImage::Format_RGB32), 7, FDir->filePath("x.gif"), &error));
    QCOMPARE(error, QStringLiteral("Unknown file format!"));

    // Floating out as a window of its own; closing it docks it back into the Graph tab.
    graph->Action(QStringLiteral("actFloat"))->trigger();
    QVERIFY(graph->IsFloating());
    QVERIFY(graph->findChild<QSlider*>(QStringLiteral("tbTransparency"))->isEnabled());
    // Closing the floating window does not destroy the graph; the same object returns to its tab,
    // so the pointer stays usable.
    graph->close();
    QVERIFY(!graph->IsFloating());
    QCOMPARE(graph->parentWidget()->objectName(), QStringLiteral("tsGraph"));
    QCOMPARE(page->Tabs()->currentWidget()->objectName(), QStringLiteral("tsGraph"));

    // Printed: one landscape page.
    const QString pdf = FDir->filePath(QStringLiteral("graph.pdf"));
    {
        // The block ends the writer's life before the size of the file is read.
        QPdfWriter writer(pdf);
        graph->PrintGraph(writer, QImage());
    }
    QVERIFY(QFileInfo(pdf).size() > 1000);
}

namespace {

// Chooses the named entry of the next popup menu.
void ChooseInNextMenu(const QString& text) {
    // A context menu is a popup and not a modal window, so it is looked up separately. Like the
    // message boxes it blocks its opener and is answered from a timer, which tries again until the
    // menu is up.
    QTimer::singleShot(20, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return ChooseInNextMenu(text);
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                QVERIFY(action->isEnabled());
                // The entry is chosen by keyboard as a user would: made the active one, then
                // confirmed with Return, which also ends the menu.
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        // The menu is closed before the failure is reported; left open, it would keep the calling
        // test blocked.
        menu->close();
        QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
    });
}

} // namespace

// A note added from the chart's menu is stored in the log's log_settings.db and drawn; it can
// be deleted again from the same menu.
void MainFormTest::notesAreAddedDrawnAndDeletedOnTheGraph() {
    TReportPage* page = FForm->ReportPage();
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    QTreeWidgetItem* logItem = DeviceItem(Serial)->child(0)->child(0);
    QCustomPlot* plot = graph->Plot();
    // The pixel of point 3 on the curve of the first channel: the index gives the horizontal
    // place, the value on that channel's axis the vertical one. The menu opened there offers
    // actions for this very point.
    const QPoint at(int(plot->xAxis->coordToPixel(3)),
                    int(graph->ChannelAxis(0)->coordToPixel(graph->Chart().Value(0, 3))));

    ChooseInNextMenu(QStringLiteral("Add note..."));
    // Two timers are set before the menu opens. The first picks the menu entry after 20 ms, and
    // this one fires at 200 ms, when the note dialog should be up.
    QTimer::singleShot(200, [] {
        auto* dialog = qobject_cast<TCustomNoteForm*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add note"));
        QVERIFY(dialog->ChannelChoice()->isChecked()); // the point's channel
        // "Edit..." adds a note type in the editor; the dialog offers it at once.
        QTimer::singleShot(100, [] {
            // This inner timer runs while the click on "Edit..." below blocks in the editor. When
            // the click returns, the new type has been accepted.
            auto* editor = qobject_cast<TNoteAppearEditorForm*>(QApplication::activeModalWidget());
            QVERIFY(editor);
            QVERIFY(!editor->RemoveButton()->isEnabled()); // the default type stays
            editor->AddButton()->click();
            QCOMPARE(editor->List()->currentItem()->text(), QStringLiteral("1: Note type 1"));
            editor->NameEdit()->setText(QStringLiteral("Warning"));
            editor->accept();
        });
        dialog->findChild<QPushButton*>(QStringLiteral("btnEditTypes"))->click();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("cbNoteType"));
        // The built-in type and the new one. The second is chosen, and its id 1 is what the stored
        // note must refer to.
        QCOMPARE(types->count(), 2);
        types->setCurrentIndex(1);
        dialog->TextEdit()->setPlainText(QStringLiteral("Pump on"));
        dialog->OkButton()->click();
    });
    graph->ShowChartMenu(at);
    // ShowChartMenu returns after both the menu and the dialog have closed, so the note can be
    // checked at once.
    QCOMPARE(graph->NoteItemCount(), 1);
    QCOMPARE(graph->NoteItemText(0), QStringLiteral("Pump on"));
    const QString notesFile =
        DataPaths::NotesDatabase(TDeviceTree::ItemLog(logItem)->DevLogConfDir());
    // Points are counted from 0 in the chart and records from 1 in the file, so point 3 is stored
    // as record 4. The second number is the channel.
    const std::optional<TGraphNote> stored = TNotesDBManager(notesFile).FindNote(4, 0);
    QVERIFY(stored);
    QCOMPARE(stored->text, QStringLiteral("Pump on"));
    QCOMPARE(stored->apprId, 1);
    // The note holds just the id of its type. The name comes from the settings, where the editor
    // has put the new type.
    QCOMPARE(FSession->Settings().NoteAppearances.FindByID(1)->Name, QStringLiteral("Warning"));

    // Generated again, the note comes back from the file.
    page->GenerateButton()->click();
    // Generating loads the log afresh, so the note on the chart now comes from the database and
    // not from the dialog.
    QTRY_COMPARE(graph->NoteItemCount(), 1);
    ChooseInNextMenu(QStringLiteral("Delete note"));
    graph->ShowChartMenu(at);
    QCOMPARE(graph->NoteItemCount(), 0);
    // Deleting must reach the file too, or the note would return with the next report.
    QVERIFY(!TNotesDBManager(notesFile).FindNote(4, 0));
}

// "Create reference" from the current view of the main graph, with one channel hidden; the new
// reference opens in a tab of its own, again from the references tree, and deleting it closes
// that tab first.
void MainFormTest::referenceIsCreatedShownAndDeleted() {
    TReportPage* page = FForm->ReportPage();
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    graph->ChannelBox(1)->click(); // greyed -> unchecked: hidden
    QCOMPARE(graph->Chart().Box(1), TBoxState::Unchecked);
    graph->Action(QStringLiteral("actZoomIn"))->trigger(); // points 1 .. 9
    // The dialog opens inside the action triggered below and blocks it, so the timer is set first.
    QTimer::singleShot(50, [] {
        auto* dialog = qobject_cast<TEditReferenceForm*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(dialog->NameEdit()->text().startsWith(QStringLiteral("Ref ")));
        dialog->NameEdit()->setText(QStringLiteral("Morning"));
        dialog->ShowAfterCreationBox()->setChecked(true);
        dialog->OkButton()->click();
    });
    graph->Action(QStringLiteral("actCreateReference"))->trigger();

    QCOMPARE(FSession->References().List().size(), size_t(1));
    const QString file = FSession->References().List().front()->fileName;
    // File name and path are noted while the entry exists; after the deletion they are needed to
    // look for the tab and the file.
    const QString path = FSession->References().NotesPath(*FSession->References().List().front());
    QCOMPARE(page->RefsTree()->topLevelItemCount(), 1);
    QCOMPARE(page->RefsTree()->topLevelItem(0)->text(0), QStringLiteral("Morning"));
    TGraphForm* shown = page->ReferenceGraph(file);
    QVERIFY(shown);
    QCOMPARE(page->Tabs()->currentWidget(), shown);
    QCOMPARE(page->Tabs()->tabText(page->Tabs()->currentIndex()), QStringLiteral("Morning"));
    // The reference takes over what was visible: the view 1..9 includes both ends and gives nine
    // points, and the hidden channel is left out, so one of two remains.
    QCOMPARE(shown->Chart().Points(), 9);
    QCOMPARE(shown->Chart().ChannelCount(), 1);
    // Point 1 is the second sample, which is why the title begins one second after the start of
    // the log.
    QVERIFY(shown->Chart().Title().startsWith(QStringLiteral("Morning ( 2012-01-03 13:36:24.0")));

    // Closed, and opened again by a double click in the references tree.
    emit page->Tabs()->tabCloseRequested(page->Tabs()->indexOf(shown));
    QVERIFY(!page->ReferenceGraph(file));
    emit page->RefsTree()->itemDoubleClicked(page->RefsTree()->topLevelItem(0), 0);
    QVERIFY(page->ReferenceGraph(file));

    AnswerNextMessageBox(QMessageBox::Yes, nullptr);
    page->DeleteReference(file);
    QVERIFY(!page->ReferenceGraph(file));
    // The table and the graph are the two fixed tabs that remain.
    QCOMPARE(page->Tabs()->count(), 2);
    QCOMPARE(page->RefsTree()->topLevelItemCount(), 0);
    QVERIFY(!QFileInfo::exists(path));
}

// With the window up, a device whose plan falls due every two seconds downloads by itself.
void MainFormTest::aPlannedDeviceDownloadsByItself() {
    FForm->show();
    const QString placeholder = RegisterSimDevice({}, SmallConfig());
    TDevice* device = FForm->Devices().FindBySerial(placeholder);
    // An unticked device is left out of the plans, so the tick is set before the plan.
    device->SetChecked(true);
    // The spy is in place before the plan is set, so a download that falls due quickly cannot be
    // missed.
    QSignalSpy finished(FSession.get(), &TSession::DownloadFinished);
    FSession->Plans().SetDevicePlan(*device, true, QStringLiteral("*/2 * * * * * *"));
    FForm->RefreshDeviceLists();
    QVERIFY(FSession->Plans().List()->Has(placeholder));
    // With a plan due every two seconds, eight seconds give several chances and leave time for the
    // download.
    QVERIFY(finished.wait(8000));
    // The plan was set under the placeholder, but the signal carries the serial number the
    // controller gave during the download.
    QCOMPARE(finished.first().at(0).toString(), FSimDevice->Config().serial);
    QVERIFY(finished.first().at(1).toBool());
    WaitForDownloads();
}

// The user's download shows its window: device, counters, task; the tree's bar shows or hides
// it; "Abort" asks first, the job stops and the databases stay as they were.
void MainFormTest::downloadWindowFollowsTheJobAndAborts() {
    FForm->show();
    TSimFaults slow;
    // The answers are slowed down so that the window can be watched, hidden, shown and used to
    // abort while the job still runs.
    slow.bytesPerSecond = 20000;
    const QString placeholder = RegisterSimDevice(slow, SmallConfig());
    QSignalSpy finished(FSession.get(), &TSession::DownloadFinished);
    // The log choice first: every log of a new device is new and ticked.
    int listed = 0;
    OnNextModal<TLogsImportForm>([&listed](TLogsImportForm& chooser) {
        listed = chooser.SelectedCount();
        QVERIFY(listed > 0);
        QCOMPARE(chooser.SelectedLabel()->text(),
                 QStringLiteral("<html>Selected logs: %1").arg(listed));
        // Unticking everything and then asking for the suggestion must bring back the first
        // choice, because nothing of this device has been downloaded yet.
        chooser.UncheckAllButton()->click();
        QCOMPARE(chooser.SelectedLabel()->text(), QStringLiteral("<html>Selected logs: 0"));
        chooser.SuggestButton()->click();
        QCOMPARE(chooser.SelectedCount(), listed);
        chooser.OkButton()->click();
    });
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, false);
    // Still zero would mean that the chooser never came up and that its checks never ran.
    QVERIFY(listed > 0);
    const QString serial = FSimDevice->Config().serial;
    // The window is asked for by the controller's serial number, since the device has given up its
    // placeholder by now.
    TDownloadForm* window = FForm->DownloadWindow(serial);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle().endsWith(QStringLiteral("Data downloading from Stand-in")),
             true);
    QTRY_VERIFY(window->CounterLabel()->text().contains(QStringLiteral("<u>Log</u>: 1/")));
    QTRY_VERIFY(FForm->TreeProgressBar(serial));
    QProgressBar* bar = FForm->TreeProgressBar(serial);
    // A click on the bar in the tree hides the window and the next one brings it back. The
    // download goes on meanwhile.
    QTest::mouseClick(bar, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QTest::mouseClick(bar, Qt::LeftButton);
    QVERIFY(window->isVisible());

    QString question;
    AnswerNextMessageBox(QMessageBox::Yes, &question);
    window->AbortButton()->click();
    QCOMPARE(question, QStringLiteral("Are you sure you want to abort this operation?"));
    // The abort is not immediate: the job ends at a point of its own choosing and reports it
    // through the signal, with false for success.
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().at(1).toBool(), false);
    QVERIFY(window->TaskLabel()->text().contains(QStringLiteral("Download Failed!")));
    // The same button changes its role when the job is over, so the last click of this test closes
    // the window instead of aborting.
    QCOMPARE(window->AbortButton()->text(), QStringLiteral("Close"));
    QVERIFY(!FForm->TreeProgressBar(serial));
    QTreeWidget* list = FForm->EventLogPanel()->List();
    bool unchanged = false;
    // The whole list is searched, because the abort may leave several entries and their order is
    // not what is tested.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        unchanged = unchanged || list->topLevelItem(i)->text(2).contains(
                                     QStringLiteral("Databases have not been modified."));
    QVERIFY(unchanged);
    QPointer<TDownloadForm> closing(window);
    window->AbortButton()->click(); // "Close" frees the ended job's window
    QTRY_VERIFY(closing.isNull());
}

QTreeWidgetItem* MainFormTest::FocusSettingsItem(const QString& serial) const {
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    // ShowItem makes the device's item the current one, which also fills the page with its fields.
    // The item returned belongs to the tree and is good until the next rebuild.
    page->ShowItem(serial);
    return page->Tree()->currentItem();
}

// "Add" derives each new address from the last device's; "127.0.0.1" gives way to the first
// address of the settings.
void MainFormTest::addingDevicesDerivesTheirAddresses() {
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    FSession->Settings().TCPFirstIP = QStringLiteral("192.168.5.1");
    TDevice* last = FForm->Devices().Item(FForm->Devices().Count() - 1);
    last->SetNetIP(QStringLiteral("10.0.3.255"));
    TMainDBManager(FSession->Settings().DataFolder).SaveDevice(*last, false);
    page->AddButton()->click();
    QCOMPARE(page->Kind(), TDeviceSettingsPage::DevicePage);
    QCOMPARE(page->AddressEdit()->text(), QStringLiteral("10.0.4.0"));
    QVERIFY(page->NameEdit()->text().startsWith(QStringLiteral("Device ")));
    QVERIFY(!page->EthernetBox()->isChecked());
    QCOMPARE(page->PortEdit()->value(), 80);
    QTest::qWait(2); // the next placeholder serial number is another millisecond's
    page->AddButton()->click();
    QCOMPARE(page->AddressEdit()->text(), QStringLiteral("10.0.4.1"));
    // Two devices from the fixture and two added here.
    QCOMPARE(FForm->Devices().Count(), 4);

    page->EthernetBox()->setChecked(true);
    page->AddressEdit()->clear();
    // Typed key by key, because a line edit emits textEdited for typed input and not for text set
    // from code, and the page reacts to editing.
    QTest::keyClicks(page->AddressEdit(), QStringLiteral("127.0.0.1"));
    page->SaveButton()->click();
    QTest::qWait(2);
    page->AddButton()->click();
    // The last device now has the loopback address, from which no useful neighbour follows, so the
    // first address of the settings is taken.
    QCOMPARE(page->AddressEdit()->text(), QStringLiteral("192.168.5.1"));
    // Stored: a new session reads the same devices and addresses.
    FForm.reset();
    // The form was reset before this, because it works on the session that the assignment
    // destroys. The new session has to load its devices itself.
    FSession = OpenSession();
    QVERIFY(FSession->LoadDevices());
    QStringList addresses;
    for (int i = 0; i < FSession->Devices().Count(); ++i)
        addresses << FSession->Devices().Item(i)->NetIP();
    QVERIFY2(addresses.contains(QStringLiteral("10.0.4.0")) &&
                 addresses.contains(QStringLiteral("127.0.0.1")) &&
                 addresses.contains(QStringLiteral("192.168.5.1")),
             qPrintable(addresses.join(u' ')));
}

// A channel's name, unit, precision and colour go to main.db and show in both trees and in the
// report's column titles.
void MainFormTest::channelEditsReachTheTreesAndTheReport() {
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    // The path leads from the device over its group and log to the first channel. Selecting it
    // switches the page to the channel's fields.
    page->Tree()->setCurrentItem(FocusSettingsItem(Serial)->child(0)->child(0)->child(0));
    QCOMPARE(page->Kind(), TDeviceSettingsPage::ChannelPage);
    // With nothing edited there is nothing to save; the first typed change turns on both Save and
    // Undo.
    QVERIFY(!page->SaveButton()->isEnabled());
    page->ChannelNameEdit()->clear();
    QTest::keyClicks(page->ChannelNameEdit(), QStringLiteral("Boiler flow"));
    QVERIFY(page->SaveButton()->isEnabled() && page->UndoButton()->isEnabled());
    page->UnitEdit()->clear();
    QTest::keyClicks(page->UnitEdit(), QStringLiteral("m3/h"));
    page->PrecisionBox()->setCurrentText(QStringLiteral("0.0"));
    // Entry 5 of the box stands for palette colour 4, counted from 0: the entry at the top of the
    // box is not a palette colour.
    page->ColourBox()->setCurrentIndex(5);
    const TColorRef colour = ChartPalette()[4];
    page->SaveButton()->click();
    QVERIFY(!page->SaveButton()->isEnabled());
    QCOMPARE(page->Kind(), TDeviceSettingsPage::ChannelPage); // the rebuilt tree keeps it
    QCOMPARE(page->ChannelNameEdit()->text(), QStringLiteral("Boiler flow"));
    QVERIFY(page->Tree()->currentItem()->text(0).contains(QStringLiteral("Boiler flow")));

    // The devices are loaded again from storage, so the comparison below covers what was written
    // and not the objects the page has edited. Pointers taken before the load must not be used
    // after it.
    const TDevice* stored = [&] {
        FSession->LoadDevices();
        return FForm->Devices().FindBySerial(Serial);
    }();
    const TChannel* channel = stored->Groups.Item(0)->Logs.Item(0)->Channels.Item(0);
    QCOMPARE(channel->Name(), QStringLiteral("Boiler flow"));
    QCOMPARE(channel->ValueUnit(), QStringLiteral("m3/h"));
    QCOMPARE(channel->Precision(), QStringLiteral("0.0"));
    QCOMPARE(channel->ChartColor(), colour);
    QVERIFY(DeviceItem(Serial)->child(0)->child(0)->child(0)->text(0).contains(
        QStringLiteral("Boiler flow")));

    TReportPage* report = FForm->ReportPage();
    FForm->ShowPage(QStringLiteral("btnRepTable_Report"));
    report->LogsTree()->setCurrentItem(DeviceItem(Serial)->child(0)->child(0));
    report->GenerateButton()->click();
    QTRY_COMPARE(report->ReportModel()->rowCount(), 10);
    // The report takes the channel's name and unit from the same settings, and the new precision
    // "0.0" shortens 0.20 to 0.2.
    QCOMPARE(report->ReportModel()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Boiler flow [m3/h] (2)"));
    QCOMPARE(report->ReportModel()->index(1, 2).data().toString(), QStringLiteral("0.2"));

    // "Undo" brings back the stored values; a value that does not read saves nothing.
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    page->Tree()->setCurrentItem(FocusSettingsItem(Serial)->child(0)->child(0)->child(0));
    QTest::keyClicks(page->ChannelNameEdit(), QStringLiteral(" X"));
    page->UndoButton()->click();
    QCOMPARE(page->ChannelNameEdit()->text(), QStringLiteral("Boiler flow"));
    QTest::keyClicks(page->ChannelNameEdit(), QStringLiteral("!"));
    // The number field is set to something unreadable while the name is changed too. Saving is
    // refused as a whole, so the name must keep its stored value as well.
    page->LowValueEdit()->setText(QStringLiteral("abc"));
    QString refused;
    AnswerNextMessageBox(QMessageBox::Ok, &refused);
    page->SaveButton()->click();
    QCOMPARE(refused, QStringLiteral("\"abc\" is not a valid number."));
    QCOMPARE(FSession->FindDevice(Serial)->Groups.Item(0)->Logs.Item(0)->Channels.Item(0)->Name(),
             QStringLiteral("Boiler flow"));
}

// The plan field takes only the notation's characters, tells where a plan breaks, shows the
// next time of a valid one, and the stored plan selects its template.
void MainFormTest::planFieldFollowsItsRules() {
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    FocusSettingsItem(Serial);
    QCOMPARE(page->TemplateBox()->currentIndex(), 10); // "0 0 12 * * 5 *": every Friday
    // The plan field is closed as long as automatic downloading is off or a template is chosen. It
    // opens when both conditions are met, with entry 0 of the box standing for a plan of one's
    // own.
    QVERIFY(!page->PlanEdit()->isEnabled());
    page->EthernetBox()->setChecked(true);
    page->AutoDownloadBox()->setChecked(true);
    QVERIFY(!page->PlanEdit()->isEnabled()); // a template is chosen
    page->TemplateBox()->setCurrentIndex(0);
    // Choosing an entry from code does not emit activated, which Qt sends for a user's choice, so
    // the signal is emitted by hand.
    emit page->TemplateBox()->activated(0);
    QVERIFY(page->PlanEdit()->isEnabled());

    page->PlanEdit()->setFocus();
    page->PlanEdit()->end(false);
    // Letters have no place in the notation and are not taken in, so the text stays as it was.
    QTest::keyClicks(page->PlanEdit(), QStringLiteral("ab"));
    QCOMPARE(page->PlanEdit()->text(), QStringLiteral("0 0 12 * * 5 *"));
    // There is no hour 25. Characters are counted from 1, spaces included, and the plan breaks at
    // the sixth, the 5 of 25.
    page->PlanEdit()->setText(QStringLiteral("0 0 25 * * * *"));
    QCOMPARE(page->PlanStatus()->text(),
             QStringLiteral("<html><font color=\"red\">Error!</font><br>Char: 6"));
    QCOMPARE(page->NextTimeLabel()->text(),
             QStringLiteral("<html><u>Next download time</u>: none")); // nothing stored yet

    page->PlanEdit()->setText(QStringLiteral("0 0 9 * * * *"));
    QVERIFY(page->PlanStatus()->text().isEmpty());
    // A plan that reads well shows its next time at once, before it is saved.
    QCOMPARE(page->NextTimeLabel()->text(), QStringLiteral("<html><u>Next download time</u>: ") +
                                                NextRunText(QStringLiteral("0 0 9 * * * *")));
    QVERIFY(page->SaveButton()->isEnabled());
    page->SaveButton()->click();
    const TDevice* device = FSession->FindDevice(Serial);
    QCOMPARE(device->NetDLPlan(), QStringLiteral("0 0 9 * * * *"));
    QVERIFY(device->NetAutoLDL() && device->NetSrvAct());
    // The saved plan equals one of the templates, so the box moves from the free entry to that
    // template.
    QCOMPARE(page->TemplateBox()->currentIndex(), 3); // "every day at 9:00"
    QVERIFY(FSession->Plans().List()->Has(Serial));

    // An invalid plan is never stored: saving keeps the stored one and shows it again.
    page->TemplateBox()->setCurrentIndex(0);
    emit page->TemplateBox()->activated(0);
    // The sixth field is the day of the week and 8 is none; it is the eleventh character of the
    // text.
    page->PlanEdit()->setText(QStringLiteral("0 0 9 * * 8 *"));
    QVERIFY(page->PlanStatus()->text().endsWith(QStringLiteral("Char: 11")));
    page->AutoDownloadBox()->setChecked(false);
    // Saving stores the other fields, here the switched-off automatic download, and falls back to
    // the stored plan for the field that does not read.
    page->SaveButton()->click();
    QCOMPARE(FSession->FindDevice(Serial)->NetDLPlan(), QStringLiteral("0 0 9 * * * *"));
    QCOMPARE(page->PlanEdit()->text(), QStringLiteral("0 0 9 * * * *"));
    QVERIFY(!FSession->Plans().List()->Has(Serial)); // automatic downloading is off
}

// "Delete" refuses a downloading device; otherwise it asks twice and the folder goes to the
// trash, never deleted outright. A log asks once.
void MainFormTest::deletingAsksAndMovesTheFolderToTheTrash() {
    TSimFaults slow;
    // The pause in each answer for a log part keeps the download running long enough for the
    // attempt to delete the device.
    slow.pause << TSimFaults::TRule{QRegularExpression(QStringLiteral("cmd=part")), 3000};
    const QString placeholder = RegisterSimDevice(slow);
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, true);
    const QString simSerial = FSimDevice->Config().serial;
    QVERIFY(FForm->Devices().AnyDownloading());
    FocusSettingsItem(simSerial);
    QString refused;
    AnswerNextMessageBox(QMessageBox::Ok, &refused);
    // The refusal comes as a message and nothing is deleted. The test then waits for the download
    // to end, so that it does not disturb the next steps.
    page->DeleteButton()->click();
    QCOMPARE(refused, QStringLiteral("You can not delete this device during data downloading!"));
    QVERIFY(FSession->FindDevice(simSerial));
    WaitForDownloads();

    // The paths are taken before the deletions, since the device and its log can no longer be
    // asked for them afterwards.
    const QString folder = FSession->FindDevice(Serial)->Folder();
    const QString logFolder =
        FSession->FindDevice(Serial)->Groups.Item(0)->Logs.Item(1)->DevLogConfDir();
    page->Tree()->setCurrentItem(FocusSettingsItem(Serial)->child(0)->child(1));
    QCOMPARE(page->Kind(), TDeviceSettingsPage::LogPage);
    QString question;
    AnswerNextMessageBox(QMessageBox::Yes, &question);
    page->DeleteButton()->click();
    QCOMPARE(
        question,
        QStringLiteral("Are you sure you want to delete the selected Data Log from hard drive?"));
    QVERIFY(!QFileInfo::exists(logFolder));
    QCOMPARE(FSession->FindDevice(Serial)->Groups.Item(0)->Logs.Count(), 1);
    // The log was the selected item. With it gone the page has nothing to show and is blank.
    QCOMPARE(page->Kind(), TDeviceSettingsPage::Blank);

    FocusSettingsItem(Serial);
    // "No" to the first question ends the matter, so a single answer is enough here.
    AnswerNextMessageBox(QMessageBox::No, nullptr);
    page->DeleteButton()->click();
    QVERIFY(FSession->FindDevice(Serial)); // "No" keeps it
    QStringList questions(2);
    AnswerNextMessageBox(QMessageBox::Yes, &questions[0]);
    // The second answer is delayed by 200 ms. Set up together, both timers could find the first
    // box, and the second question would be left without an answer.
    QTimer::singleShot(200, [&] { AnswerNextMessageBox(QMessageBox::Yes, &questions[1]); });
    page->DeleteButton()->click();
    QCOMPARE(questions,
             (QStringList{QStringLiteral("Are you sure you want to delete the selected device "
                                         "from list?"),
                          QStringLiteral("Do you want to delete it from your hard drive also?")}));
    QVERIFY(!FSession->FindDevice(Serial));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!DeviceItem(Serial));

    // A device that never answered goes without questions and leaves no folder behind.
    page->AddButton()->click();
    // The new device is the current item right after "Add". Its placeholder serial number begins
    // with "Net", the mark of a device that has not answered yet.
    const QString added = page->Tree()->currentItem()
                              ? TDeviceTree::ItemDevice(page->Tree()->currentItem())->SerialNo()
                              : QString();
    QVERIFY(added.startsWith(QStringLiteral("Net")));
    // No answer is prepared on purpose: a question here would stop the test.
    page->DeleteButton()->click();
    QVERIFY(!FSession->FindDevice(added));
}

// "Test" asks on a worker thread: the window keeps running its events while it waits, and a
// controller that never accepts the connection gives the connection error.
void MainFormTest::testAsksTheControllerWithoutFreezing() {
    const QString placeholder = RegisterSimDevice({});
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    FocusSettingsItem(placeholder);
    page->TestButton()->click();
    // The text is there as soon as the click returns, which shows that the click does not wait for
    // the controller's answer.
    QVERIFY(page->TestResult()->text().contains(QStringLiteral("Connecting...")));
    QTRY_VERIFY_WITH_TIMEOUT(page->TestResult()->text().contains(QStringLiteral(">OK<")), 10000);
    // The hint of the result names the controller that answered by its own serial number.
    QVERIFY(page->TestResult()->toolTip().contains(FSimDevice->Config().serial));
    page->AddressEdit()->setText(QStringLiteral("127.0.0.2"));
    // setText does not emit textEdited, so the signal is sent by hand to make the change look
    // typed.
    emit page->AddressEdit()->textEdited(QStringLiteral("127.0.0.2"));
    QVERIFY(page->TestResult()->text().isEmpty()); // a changed address hides the result

    TSimFaults silent;
    silent.blackhole = true;
    // A second server on the same simulated device, this time one that stays silent. It is a local
    // object and stops at the end of the test.
    TSimServer blackhole(*FSimDevice, silent);
    const int port = blackhole.Start(0);
    page->AddressEdit()->setText(QStringLiteral("127.0.0.1"));
    page->PortEdit()->setValue(port);
    page->TestButton()->click();
    QVERIFY(page->TestResult()->text().contains(QStringLiteral("Connecting...")));
    // The wait ends through the connection limit of two seconds set in OpenSession(); 15 seconds
    // is just a generous upper bound.
    QTRY_VERIFY_WITH_TIMEOUT(
        page->TestResult()->text().contains(QStringLiteral("Connection error!")), 15000);
    QCOMPARE(page->TestResult()->toolTip(), QStringLiteral("Connect timed out."));
}

// A device action asks for the identity on a worker thread: the window keeps running its events
// while a silent controller is waited for, then says why it gave up.
void MainFormTest::deviceActionWaitsForASilentControllerWithoutFreezing() {
    TSimFaults silent;
    silent.blackhole = true;
    const QString placeholder = RegisterSimDevice(silent);
    FForm->show();
    int ticks = 0;
    QTimer ticker;
    // Counts how often the event loop comes round. Timeouts missed by a blocked loop are not made
    // up for, so the count shows whether the window stayed alive.
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    int ticksWhenAnswered = -1;
    QString message;
    // Looks for the message box every 20 ms, notes the count at that moment and closes the box. It
    // refers to local variables, which are still there because the action returns only after the
    // box is closed.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return QTimer::singleShot(20, answer);
        ticksWhenAnswered = ticks;
        message = box->text();
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(20, answer);
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDeviceInfo, false);
    // Ten ticks of 50 ms are about half a second of running events, well below the two seconds
    // that the connection attempt may take.
    QVERIFY2(ticksWhenAnswered >= 10, qPrintable(QString::number(ticksWhenAnswered)));
    QVERIFY2(message.startsWith(QStringLiteral("Connection error!")), qPrintable(message));
    QVERIFY(FForm->Devices().FindBySerial(placeholder)); // still waiting for its first answer
}

// In the program alone: add a device, point it at the controller, test it, download it and see
// its logs.
void MainFormTest::aNewUserAddsTestsAndDownloadsADevice() {
    // The controller is started here and not through RegisterSimDevice(), because registering the
    // device by hand in the settings page is what this test is about.
    FSimDevice = std::make_unique<TSimDevice>(SmallConfig());
    FSimServer = std::make_unique<TSimServer>(*FSimDevice, TSimFaults{});
    const int port = FSimServer->Start(0);
    FForm->show();
    FForm->findChild<QToolButton*>(QStringLiteral("btnConf_Devices"))->click();
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    page->AddButton()->click();
    page->NameEdit()->clear();
    QTest::keyClicks(page->NameEdit(), QStringLiteral("Boiler house"));
    page->EthernetBox()->setChecked(true);
    page->AddressEdit()->clear();
    QTest::keyClicks(page->AddressEdit(), QStringLiteral("127.0.0.1"));
    page->PortEdit()->setValue(port);
    page->SaveButton()->click();
    page->TestButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(page->TestResult()->text().contains(QStringLiteral(">OK<")), 10000);

    // The device is still known by its placeholder. It is read from the current item, as the test
    // never chose a serial number itself.
    const QString placeholder = TDeviceTree::ItemDevice(page->Tree()->currentItem())->SerialNo();
    // The suggested choice of logs is accepted as it stands.
    OnNextModal<TLogsImportForm>([](TLogsImportForm& chooser) { chooser.OkButton()->click(); });
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, false);
    WaitForDownloads();
    const QString serial = FSimDevice->Config().serial;
    QTreeWidgetItem* device = DeviceItem(serial);
    QVERIFY(device);
    QVERIFY(device->text(0).contains(QStringLiteral("Boiler house")));
    QVERIFY(device->childCount() > 0 && device->child(0)->childCount() > 0);
}

namespace {

int WarningEntries(TEventLogPanel& panel, const QString& containing) {
    // Counts the warnings whose text holds the given words. A null text is contained in any other,
    // so passing QString() counts all warnings.
    int count = 0;
    QTreeWidget* list = panel.List();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1) == QStringLiteral("Warning") &&
            list->topLevelItem(i)->text(2).contains(containing))
            ++count;
    return count;
}

} // namespace

// The polled device has its tab and its rows; a reading that leaves its range and comes back
// gives one warning each way; the resets and "Show inactive channels" act on the rows; a device
// whose current measurements are switched off leaves the page.
void MainFormTest::currentPageShowsReadingsAndAlarms() {
    TSimConfig config = SmallConfig();
    // Fixed readings for two of the channels: 50 for the first, which lies within its range, and 1
    // for the fourth, a binary channel that shows its label.
    config.currentTexts = {{0, QStringLiteral("50")}, {3, QStringLiteral("1")}};
    const QString serial = RegisterSimDevice({}, config);
    // With no polling interval a reading changes just when the test asks for it. Otherwise a poll
    // in between could add readings and spoil the counts.
    FSession->Settings().CMAskIntervalMS = 0; // polled when asked only
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnCM_CurrTable"));
    TCurrentPage* page = FForm->CurrentPage();
    QCOMPARE(page->Tabs()->count(), 1);
    QCOMPARE(page->Tabs()->tabText(0), QStringLiteral("Stand-in"));
    QTreeWidget* table = page->Table();
    // The first reading comes without pressing "Measure", once the page is shown.
    QTRY_COMPARE_WITH_TIMEOUT(table->topLevelItem(0)->text(4), QStringLiteral("50.000"), 10000);
    QCOMPARE(table->topLevelItem(0)->text(3), QStringLiteral("V"));
    QVERIFY(table->topLevelItem(0)->font(1).bold());
    QCOMPARE(table->topLevelItem(3)->text(4), QStringLiteral(" Open "));
    QCOMPARE(table->topLevelItem(3)->background(4).color(), QColor(0, 255, 0)); // lime
    QVERIFY(table->topLevelItem(10)->isHidden()); // a channel without settings
    QVERIFY(
        page->LastUpdateLabel()->text().startsWith(QStringLiteral("<html><u>Last update</u>: 20")));
    // The number of written cells is compared across a second call: showing the same readings
    // again must not touch the table.
    const int writes = page->CellWrites();
    page->ShowDevice();
    QCOMPARE(page->CellWrites(), writes); // nothing changed, nothing written

    // "Measure" while a request is still on its way starts no other: ask until the new
    // reading shows.
    const auto measure = [&](const QString& text) {
        FSimDevice->SetCurrentText(0, text);
        const QString shown = text + QStringLiteral(".000");
        // At most 40 attempts of half a second each, 20 seconds in all. If the reading never
        // shows, the comparison after each call of this helper fails.
        for (int asked = 0; asked < 40 && table->topLevelItem(0)->text(4) != shown; ++asked) {
            page->MeasureButton()->click();
            (void)QTest::qWaitFor([&] { return table->topLevelItem(0)->text(4) == shown; }, 500);
        }
    };
    // 150 lies above the high value of the channel: the cell turns red and bold, and the tab is
    // coloured as well, so the alarm is visible from another device's tab.
    measure(QStringLiteral("150"));
    QCOMPARE(table->topLevelItem(0)->text(4), QStringLiteral("150.000"));
    QCOMPARE(table->topLevelItem(0)->foreground(4).color(), QColor(Qt::red));
    QVERIFY(table->topLevelItem(0)->font(4).bold());
    QCOMPARE(page->Tabs()->tabTextColor(0), QColor(Qt::red));
    measure(QStringLiteral("160")); // still out: no second warning
    QCOMPARE(table->topLevelItem(0)->text(4), QStringLiteral("160.000"));
    // Warnings are given on crossing the limit and not for each reading, so 150 and then 160 make
    // one entry. The return to 20 adds the second and last.
    QCOMPARE(WarningEntries(*FForm->EventLogPanel(), QStringLiteral("above the high value")), 1);
    measure(QStringLiteral("20"));
    QCOMPARE(table->topLevelItem(0)->text(4), QStringLiteral("20.000"));
    QCOMPARE(WarningEntries(*FForm->EventLogPanel(), QStringLiteral("back in range")), 1);
    QCOMPARE(WarningEntries(*FForm->EventLogPanel(), QString()), 2);
    QVERIFY(page->Tabs()->tabTextColor(0) != QColor(Qt::red));

    // Columns 5, 6 and 7 hold average, lowest and highest reading. The highest so far is 160;
    // after the reset both extremes start again from the current 20.
    QCOMPARE(table->topLevelItem(0)->text(7), QStringLiteral("160.000"));
    page->ResetMinMaxButton()->click();
    QCOMPARE(table->topLevelItem(0)->text(7), QStringLiteral("20.000"));
    QCOMPARE(table->topLevelItem(0)->text(6), QStringLiteral("20.000"));
    QVERIFY(table->topLevelItem(0)->text(5) != QStringLiteral("20.000")); // the average stays
    page->ResetBufferButton()->click();
    // The average is taken over the buffer, which still held the older readings. Once it is
    // emptied, 20 is all that is left.
    QCOMPARE(table->topLevelItem(0)->text(5), QStringLiteral("20.000"));
    page->ShowInactiveBox()->setChecked(true);
    QVERIFY(!table->topLevelItem(10)->isHidden());

    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* settings = FForm->DeviceSettingsPage();
    FocusSettingsItem(serial);
    // Switching off current measurements for the only polled device leaves no tabs, so the page
    // shows its empty label instead.
    settings->CurrentMeasurementsBox()->setChecked(false);
    settings->SaveButton()->click();
    QCOMPARE(page->Tabs()->count(), 0);
    FForm->ShowPage(QStringLiteral("btnCM_CurrTable"));
    QVERIFY(page->EmptyLabel()->isVisible());
}

// A folder the stand-in exported as text: the chooser takes it (and not its parent), the task
// window converts and copies it and ends with the "Updated" lines; a second import finds
// nothing new; "Delete source" moves the folder to the trash.
void MainFormTest::importBringsAnExportedFolderIn() {
    const QString stick = FDir->filePath(QStringLiteral("stick"));
    const QString exported = stick + QStringLiteral("/SIM0001");
    // A temporary simulated device writes its data as a text export. No server is involved, since
    // import works on files alone.
    TSimDevice(SmallConfig()).ExportTo(exported);
    FForm->show();
    {
        TImportFolderDialog chooser(FForm.get(), exported);
        chooser.show();
        // The button is created by the dialog some time after it is shown, so its existence is
        // polled along with its state.
        QTRY_VERIFY(chooser.ImportButton() && chooser.ImportButton()->isEnabled());
        QCOMPARE(chooser.ImportButton()->text(), QStringLiteral("Import"));
        // The folder above the export is not an export itself, so the button must stay off there.
        TImportFolderDialog parent(FForm.get(), stick);
        parent.show();
        QTRY_VERIFY(parent.ImportButton() && !parent.ImportButton()->isEnabled());
    }

    // A drive added with an export on it opens the chooser there.
    QString offered;
    // The chooser opens inside the handler of the signal emitted below, so the timer that closes
    // it is set first.
    QTimer::singleShot(100, [&offered] {
        auto* chooser = qobject_cast<TImportFolderDialog*>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        offered = chooser->directory().absolutePath();
        chooser->reject();
    });
    emit FForm->DriveWatcher()->DriveAdded(stick);
    // The drive was announced by its root, and the chooser has found the export folder inside it.
    QCOMPARE(offered, exported);

    // The call returns when the import is done, so the window can be checked without waiting: its
    // task is finished and it may be closed.
    TTaskForm* window = FForm->ImportFromFolder(exported);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->CloseButton()->isEnabled());
    QCOMPARE(window->TaskLabel(0)->text(), QStringLiteral("Finished"));
    QVERIFY(window->LogList()->topLevelItemCount() > 0);
    QCOMPARE(window->LogList()->topLevelItem(0)->text(0), QStringLiteral("Updated"));
    QTreeWidgetItem* device = DeviceItem(QStringLiteral("SIM0001"));
    QVERIFY(device);
    QVERIFY(device->childCount() > 0 && device->child(0)->childCount() > 0);

    QString again;
    AnswerNextMessageBox(QMessageBox::Ok, &again);
    // With nothing new the user gets a message and the call returns null, so no task window is
    // opened.
    QVERIFY(!FForm->ImportFromFolder(exported));
    QCOMPARE(again, QStringLiteral("There is no new data to import"));

    QString deleted;
    AnswerNextMessageBox(QMessageBox::Ok, &deleted);
    // This button deletes the source folder after the import. The message confirms it, and the
    // folder must be gone from its place.
    window->ExtraButton()->click();
    QVERIFY(deleted.contains(QStringLiteral("with source data was deleted.")));
    QVERIFY(!QFileInfo::exists(exported));
    QPointer<TTaskForm> closing(window);
    window->CloseButton()->click();
    // The window is destroyed after closing and not merely hidden, so the guarded pointer turns
    // null.
    QTRY_VERIFY(closing.isNull());
}

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
