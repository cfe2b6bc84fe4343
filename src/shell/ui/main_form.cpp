/*
 * Builds the main window and joins the session to its pages. The constructor makes the event log
 * panel, the pages, the navigation and the menu and then connects the session's signals; the
 * devices are loaded at the first showEvent. User requests go through StartDeviceAction and
 * ImportFromFolder to the session, whose signals come back to rebuild the trees, move the progress
 * bars and feed the download windows in FDownloadForms. Handlers that run later hold a serial
 * number or a path and look the device up again, because a reload may replace the device objects.
 */
#include "shell/ui/main_form.h"

#include "applets/ui/applets_page.h"
#include "common/errors.h"
#include "import/file_copier.h"
#include "import/folder_recognition.h"
#include "import/ui/import_folder_dialog.h"
#include "import/ui/task_form.h"
#include "live/ui/current_page.h"
#include "platform/drive_watcher.h"
#include "platform/system_info.h"
#include "platform/worker_call.h"
#include "protocol/downloader_list.h"
#include "protocol/ui/download_form.h"
#include "protocol/ui/logs_import_form.h"
#include "references/reference_library.h"
#include "session/controller_queries.h"
#include "session/demo_controller.h"
#include "session/device_editing.h"
#include "session/download_plans.h"
#include "session/live_readings.h"
#include "session/session.h"
#include "session/transfers.h"
#include "shell/ui/app_settings_page.h"
#include "shell/ui/device_settings_page.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/event_log_panel.h"
#include "shell/ui/first_run_panel.h"
#include "shell/ui/report_page.h"
#include "widgets/cancellable_wait.h"
#include "widgets/translated_texts.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

// The buttons on the left: "btn<Group>_<Page>"; the part after the underscore, prefixed with
// "pg", names the page.
struct TPageButton {
    // Untranslated source text; CreateNavigation hands it to FTexts for translation. Neighbouring
    // entries with the same group text share one heading.
    const char* group;
    const char* caption;
    const char* name;
};
// Entries of one group have to stay together, because CreateNavigation starts a heading wherever
// the group text changes. Several buttons may name the same page: the four report buttons all lead
// to pgReport.
const TPageButton PageButtons[] = {
    {QT_TRANSLATE_NOOP("TMainForm", "Current measurements"),
     QT_TRANSLATE_NOOP("TMainForm", "Table"), "btnCM_CurrTable"},
    {QT_TRANSLATE_NOOP("TMainForm", "Current measurements"),
     QT_TRANSLATE_NOOP("TMainForm", "Applets"), "btnCM_Applets"},
    {QT_TRANSLATE_NOOP("TMainForm", "Reports"), QT_TRANSLATE_NOOP("TMainForm", "Table"),
     "btnRepTable_Report"},
    {QT_TRANSLATE_NOOP("TMainForm", "Reports"), QT_TRANSLATE_NOOP("TMainForm", "Graph"),
     "btnRepGraph_Report"},
    {QT_TRANSLATE_NOOP("TMainForm", "Reports"), QT_TRANSLATE_NOOP("TMainForm", "Logs"),
     "btnRepLogs_Report"},
    {QT_TRANSLATE_NOOP("TMainForm", "Reports"), QT_TRANSLATE_NOOP("TMainForm", "References"),
     "btnRepRefs_Report"},
    {QT_TRANSLATE_NOOP("TMainForm", "Configuration"), QT_TRANSLATE_NOOP("TMainForm", "Devices"),
     "btnConf_Devices"},
    {QT_TRANSLATE_NOOP("TMainForm", "Configuration"), QT_TRANSLATE_NOOP("TMainForm", "Settings"),
     "btnConf_Settings"},
    {QT_TRANSLATE_NOOP("TMainForm", "Info"), QT_TRANSLATE_NOOP("TMainForm", "About"),
     "btnInfo_About"},
};

// Takes all that follows the first underscore: "btnRepLogs_Report" gives "pgReport". The page's
// object name has to match the result exactly, or ShowPage does not find it.
QString PageOfButton(const QString& buttonName) {
    return QStringLiteral("pg") + buttonName.section(u'_', 1);
}

} // namespace

TMainForm::TMainForm(TSession& session, QWidget* parent)
    : QMainWindow(parent), FSession(session), FTexts(new TTranslatedTexts(this, "TMainForm")) {
    setObjectName(QStringLiteral("MainForm"));
    const TAppSettings& settings = FSession.Settings();
    setWindowTitle(
        QStringLiteral("%1  %2").arg(QCoreApplication::applicationName(), ProgramVersionText(3)) +
        settings.SwitchCaptionText());
    // A stored position counts when both its width and its height are positive; otherwise the
    // window opens at the default size and the system places it.
    if (settings.WindowPos.width > 0 && settings.WindowPos.height > 0)
        setGeometry(settings.WindowPos.left, settings.WindowPos.top, settings.WindowPos.width,
                    settings.WindowPos.height);
    else
        resize(1180, 760);

    FEventLogPanel = new TEventLogPanel(this);
    // The pages come before the navigation is laid out beside them and before ConnectSession and
    // ShowPage, which use FPages and FReportPage without a null check.
    CreatePages();
    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(4, 4, 4, 0);
    topLayout->addWidget(CreateNavigation());
    topLayout->addWidget(FPages, 1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(top);
    splitter->addWidget(FEventLogPanel);
    // Only the upper part has a stretch factor, so a growing window gives its extra height to the
    // pages and the event log keeps its own.
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({600, 150});
    setCentralWidget(splitter);
    // The first call creates the status bar, so it takes its place now and the layout does not
    // jump at the first message.
    statusBar();
    CreateFileMenu();

    ConnectSession();
    // A controller that is slow to answer its identity request must not freeze the window.
    FSession.Queries().SetBlockingCallRunner(
        [this](const std::function<void(const std::atomic<bool>&)>& call) {
            return RunWithCancel(this, call);
        });
    // Needs the pages and the navigation buttons, since it also checks the button of the page it
    // opens.
    ShowPage(QStringLiteral("btnRepLogs_Report"));
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateFileMenu() {
    QMenu* file = menuBar()->addMenu(QString());
    FTexts->Text(file, QT_TR_NOOP("&File"), [file](const QString& text) { file->setTitle(text); });
    QAction* import = file->addAction(QString());
    import->setObjectName(QStringLiteral("actImport"));
    FTexts->Text(import, QT_TR_NOOP("Import measurements..."),
                 [import](const QString& text) { import->setText(text); });
    connect(import, &QAction::triggered, this, [this] { ChooseImportFolder(QString()); });
    // A drive added while the program runs offers its newest export.
    FDrives = new TDriveWatcher(TDriveWatcher::DefaultMediaFolders(), 2000, this);
    connect(FDrives, &TDriveWatcher::DriveAdded, this, &TMainForm::OfferDrive);
}

// A drive added during an import is offered once the import has ended: its chooser would
// start a second import at the same time.
void TMainForm::OfferDrive(const QString& root) {
    if (FImporting) {
        // A drive reported twice during one import is offered once.
        if (!FDrivesToOffer.contains(root))
            FDrivesToOffer << root;
        return;
    }
    // A drive on which no export folder is found is passed over without a message.
    if (const QString folder = FindExportFolderOnDrive(root); !folder.isEmpty())
        ChooseImportFolder(folder);
}

// The chooser runs its own event loop, so a drive can be announced while it is open. The flag
// keeps a second chooser from opening on top of the first; such a request is dropped, not queued.
// The flag is cleared before the import starts, and from there FImporting takes over.
void TMainForm::ChooseImportFolder(const QString& initialFolder) {
    if (FChoosingImportFolder)
        return;
    FChoosingImportFolder = true;
    const QString folder = TImportFolderDialog::Choose(this, initialFolder);
    FChoosingImportFolder = false;
    if (!folder.isEmpty())
        ImportFromFolder(folder);
}

// Runs one import from start to end and returns when the worker is done. The result is the
// import's window, owned by the main window, or null when there is no copier or the user has
// closed the window meanwhile.
TTaskForm* TMainForm::ImportFromFolder(const QString& folder) {
    auto* window = new TTaskForm(FSession, this);
    // Rows about logs left out come before the copier names its columns.
    window->LogColumns(TFileCopier::LogColumns());
    QPushButton* deleteSource = window->ExtraButton();
    deleteSource->setText(tr("Delete source"));
    deleteSource->setToolTip(tr("Deletes folder with source data"));
    deleteSource->setEnabled(false);
    deleteSource->show();
    // The import runs on a worker thread; its window shows what it reports meanwhile.
    // The sink lives on with the import: "Delete source" reports through it.
    auto sink = std::make_shared<TMainThreadImportSink>(*window, window);
    // Filled on the worker thread through a reference. That works because RunOnWorkerThread
    // returns after the call has ended, and nothing here reads the result earlier.
    TTransfers::TImportResult result;
    // While the import runs the user may open its details, and nothing else: the window is
    // modal until the import ends.
    window->setWindowModality(Qt::ApplicationModal);
    window->ShowPreparing();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // User input and other events are still handled during the worker call, so DriveAdded can
    // arrive in the middle of it. While this flag is set, OfferDrive queues the drive instead of
    // opening a chooser.
    FImporting = true;
    RunOnWorkerThread([&] { result = FSession.Transfers().ImportFolder(folder, *sink); },
                      TUserInput::Delivered);
    FImporting = false;
    QApplication::restoreOverrideCursor();
    window->EndPreparing();
    // Qt applies a changed modality when a window is hidden and shown again, hence the hide and
    // the setVisible around the change. The earlier visibility is noted first, so that a window
    // the user closed during the import does not come back.
    const bool shown = window->isVisible();
    window->hide();
    window->setWindowModality(Qt::NonModal);
    window->setVisible(shown);
    // The queued drives are offered from the event loop, after this method has returned, so their
    // choosers do not open inside the import that is just ending.
    if (!FDrivesToOffer.isEmpty())
        QTimer::singleShot(0, this, [this] {
            // The queue is emptied before the loop starts. OfferDrive can run a whole import,
            // during which further drives are appended to FDrivesToOffer; iterating over the
            // member itself would break then.
            for (const QString& root : std::exchange(FDrivesToOffer, {}))
                OfferDrive(root);
        });
    if (result.ChangedDevices())
        RefreshDeviceLists();
    // Shared so that the click handler below keeps the import and its copier alive after this
    // method has returned. The import object has to be there even when nothing was copied: only
    // its copier is tested for null.
    std::shared_ptr<TFolderImport> import = std::move(result.import);
    if (!import->Copier() || !window->isVisible()) {
        // deleteLater leaves the deletion to the event loop, so events still pending for the
        // window do not meet a deleted object.
        window->deleteLater();
        return nullptr;
    }
    // The handler owns a share of the import and of the sink. Both are released with the
    // connection, which ends when the window is destroyed, so the sink's reference to the window
    // does not outlive it here.
    connect(deleteSource, &QPushButton::clicked, window, [import, sink, deleteSource] {
        // After a successful deletion there is nothing left to delete, so the button goes grey.
        // After a failure it stays enabled and the user can try again.
        if (import->Copier()->DeleteSource())
            deleteSource->setEnabled(false);
    });
    return window;
}

// Turns the session's signals into changes of the window. It runs once, from the constructor: a
// second call would connect the handlers twice and repeat their effects, such as showing the same
// log entry two times.
void TMainForm::ConnectSession() {
    connect(&FSession, &TSession::DevicesChanged, this, &TMainForm::RebuildDeviceTrees);
    connect(&FSession, &TSession::EventAdded, this, &TMainForm::ShowEventLogEntry);
    connect(&FSession, &TSession::DownloadProgress, this,
            [this](const QString& serial, int percent) {
                statusBar()->showMessage(
                    tr("%1: downloading %2%").arg(DeviceName(serial)).arg(percent));
                FReportPage->LogsDeviceTree().ShowProgress(serial, percent);
            });
    // A report may come before any percentage. DownloadWindow finds or makes the device's window,
    // and StartProgress adds a bar at 0% without resetting one that has already moved.
    connect(&FSession, &TSession::DownloadReported, this,
            [this](const QString& serial, const TDownloadReport& report) {
                DownloadWindow(serial)->Apply(report);
                FReportPage->LogsDeviceTree().StartProgress(serial);
            });
    connect(&FSession, &TSession::DownloadFinished, this, &TMainForm::DownloadEnded);
    connect(&FSession, &TSession::AlarmRaised, this, [this](const QString& text) {
        // The notifier is made at the first alarm and kept for later ones.
        if (!FNotifier)
            FNotifier.emplace();
        FNotifier->Notify(QCoreApplication::applicationName(), text);
    });
}

TDevices& TMainForm::Devices() const {
    return FSession.Devices();
}

// A device that is not registered is named by its serial number, so messages and window titles are
// not left without a name.
QString TMainForm::DeviceName(const QString& serialNo) const {
    const TDevice* device = Devices().FindBySerial(serialNo);
    return device ? device->Name() : serialNo;
}

QWidget* TMainForm::CreateNavigation() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlNavigation"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    FPageButtons = new QButtonGroup(panel);
    // Exclusive: checking one page button unchecks the one before. ShowPage relies on this when a
    // page is opened by something other than its button.
    FPageButtons->setExclusive(true);
    QString group;
    for (const TPageButton& entry : PageButtons) {
        // A new heading starts when the group text differs from that of the entry before.
        if (group != QLatin1String(entry.group)) {
            group = QLatin1String(entry.group);
            auto* caption =
                FTexts->Captioned(new QLabel(panel), entry.group, QStringLiteral("<b>%1</b>"));
            // The layout is still empty at the first heading, which therefore gets no space above
            // it; later headings get 10 pixels to set them off from the buttons before them.
            caption->setContentsMargins(2, layout->count() ? 10 : 0, 0, 2);
            layout->addWidget(caption);
        }
        auto* button = new QToolButton(panel);
        button->setObjectName(QLatin1String(entry.name));
        FTexts->Captioned(button, entry.caption);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        FPageButtons->addButton(button);
        // The button's object name is all that ShowPage needs, for the page as well as for the tab
        // within it.
        connect(button, &QToolButton::clicked, this,
                [this, button] { ShowPage(button->objectName()); });
        layout->addWidget(button);
    }
    layout->addStretch();
    // The action holds the one shown-or-hidden state of the event log. The tool button takes it as
    // its default action, and ShowEventLog and EventLogShown go through it too, so button and
    // panel stay in step.
    FShowLog = new QAction(this);
    FTexts->Text(FShowLog, QT_TR_NOOP("Show Log"),
                 [this](const QString& text) { FShowLog->setText(text); });
    FShowLog->setObjectName(QStringLiteral("actShowLog"));
    FShowLog->setCheckable(true);
    FShowLog->setChecked(true);
    // Connected after setChecked(true), so the initial check does not reach the panel.
    connect(FShowLog, &QAction::toggled, this, [this](bool on) { FEventLogPanel->setVisible(on); });
    auto* showLog = new QToolButton(panel);
    showLog->setDefaultAction(FShowLog);
    showLog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(showLog);
    // At least 150 pixels, more when the captions need it: a size hint of 180 gives 180, one of
    // 120 gives 150. The width is fixed here once and is not measured again when the texts change.
    panel->setFixedWidth(std::max(150, panel->sizeHint().width()));
    return panel;
}

// ShowPage finds pages by object name among the direct children of FPages, so the order in the
// stack does not matter, but a page has to be added to the stack itself and carry its "pg" name.
void TMainForm::CreatePages() {
    FPages = new QStackedWidget(this);
    FReportPage = new TReportPage(FSession, FPages);
    FCurrentPage = new TCurrentPage(FSession, FPages);
    FPages->addWidget(FCurrentPage);
    FAppletsPage = new TAppletsPage(FSession, FPages);
    // Called by the applets page to bring this window back: showNormal restores it when minimised,
    // raise puts it above other windows and activateWindow gives it the focus.
    FAppletsPage->ShowMainWindow = [this] {
        showNormal();
        raise();
        activateWindow();
    };
    FPages->addWidget(FAppletsPage);
    FPages->addWidget(FReportPage);
    FDeviceSettings = new TDeviceSettingsPage(FSession, FPages);
    FPages->addWidget(FDeviceSettings);
    FAppSettings = new TAppSettingsPage(FSession, FPages);
    FPages->addWidget(FAppSettings);
    FPages->addWidget(CreateAboutPage());
    connect(FReportPage, &TReportPage::LogsTreeMenuRequested, this, &TMainForm::LogsTreeMenu);
    connect(FReportPage, &TReportPage::ChannelSettingsRequested, this,
            &TMainForm::ShowInDeviceSettings);
    connect(FReportPage, &TReportPage::DisplaySettingsRequested, this,
            [this] { ShowPage(QStringLiteral("btnConf_Settings")); });
    connect(FDeviceSettings, &TDeviceSettingsPage::RefreshRequested, this,
            &TMainForm::RefreshDeviceLists);
    ConnectFirstRunPanel();
    // A click on a download's bar in the logs tree shows or hides its window.
    connect(&FReportPage->LogsDeviceTree(), &TDeviceTree::ProgressClicked, this,
            [this](const QString& serialNo) {
                // Looked up with find, because operator[] would add an empty entry for a device
                // without a window. The entry's pointer is tested as well, since a QPointer turns
                // null when its window is destroyed.
                if (const auto form = FDownloadForms.find(serialNo);
                    form != FDownloadForms.end() && form->second)
                    form->second->setVisible(!form->second->isVisible());
            });
}

void TMainForm::ConnectFirstRunPanel() {
    TFirstRunPanel* panel = FReportPage->FirstRunPanel();
    connect(panel, &TFirstRunPanel::AddDeviceRequested, this, [this] {
        ShowPage(QStringLiteral("btnConf_Devices"));
        FDeviceSettings->AddDevice();
    });
    connect(panel, &TFirstRunPanel::ImportRequested, this,
            [this] { ChooseImportFolder(QString()); });
    connect(panel, &TFirstRunPanel::DemoRequested, this, [panel, this] {
        // Disabled from the click until the demo reports Registered or Failed, so that the button
        // cannot start it a second time meanwhile.
        panel->DemoButton()->setEnabled(false);
        FSession.Demo().Start();
    });
    connect(&FSession.Demo(), &TDemoController::Failed, this, [panel, this](const QString& why) {
        panel->DemoButton()->setEnabled(true);
        QMessageBox::warning(this, QCoreApplication::applicationName(), why);
    });
    connect(&FSession.Demo(), &TDemoController::Registered, this,
            [panel] { panel->DemoButton()->setEnabled(true); });
}

// The page is made with an empty title, and its label "lblTitle" is then handed to FTexts. The
// label has to exist under that name: the result of findChild is used as it is.
QWidget* TMainForm::CreateTranslatedPage(const QString& objectName, const char* title) {
    QWidget* page = CreateTitledPage(objectName, QString(), FPages);
    FTexts->Captioned(page->findChild<QLabel*>(QStringLiteral("lblTitle")), title,
                      QStringLiteral("<h2>%1</h2>"));
    return page;
}

QWidget* TMainForm::CreateAboutPage() {
    QWidget* page = CreateTranslatedPage(QStringLiteral("pgAbout"), QT_TR_NOOP("About"));
    auto* info = new QLabel(page);
    info->setObjectName(QStringLiteral("lblAbout"));
    info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The first arg call fills %1 to %9 in one pass, which leaves %10 as the lowest marker for the
    // second call. The label shows rich text, so the folder and file paths are escaped; a folder
    // named "A&B" would otherwise be read as markup.
    info->setText(QStringLiteral("<p><b>%1</b> %2</p><p>%3<br>Qt %4</p><table>"
                                 "<tr><td>%5:&nbsp;</td><td>%6</td></tr>"
                                 "<tr><td>%7:&nbsp;</td><td>%8</td></tr>"
                                 "<tr><td>%9:&nbsp;</td><td>%10</td></tr></table>")
                      .arg(QCoreApplication::applicationName().toHtmlEscaped(),
                           ProgramVersionText(0), tr("Data acquisition manager").toHtmlEscaped(),
                           QString::fromLatin1(qVersion()), tr("Data folder"),
                           FSession.Settings().DataFolder.toHtmlEscaped(), tr("References folder"),
                           FSession.Settings().RefsFolder.toHtmlEscaped(), tr("Event log file"))
                      .arg(FSession.EventLog().File().Path().toHtmlEscaped()));
    // Position 1 is right after the layout's first entry. The cast is unchecked, so the page's
    // layout has to be a QVBoxLayout.
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(1, info);
    return page;
}

QTreeWidget* TMainForm::DeviceSettingsTree() const {
    return FDeviceSettings->Tree();
}

// Opens the page a button stands for and checks that button, whether the call comes from a click
// or from code. A name that leads to no page leaves the current one in place.
void TMainForm::ShowPage(const QString& buttonName) {
    const QString page = PageOfButton(buttonName);
    if (auto* target = FPages->findChild<QWidget*>(page, Qt::FindDirectChildrenOnly))
        FPages->setCurrentWidget(target);
    // The report buttons share one page, so the page name alone is not enough: the full button
    // name decides which of its views comes to the front.
    if (buttonName == QLatin1String("btnRepTable_Report"))
        FReportPage->ShowTableTab();
    else if (buttonName == QLatin1String("btnRepGraph_Report"))
        FReportPage->ShowGraphTab();
    else if (buttonName == QLatin1String("btnRepLogs_Report"))
        FReportPage->ShowLogsTree();
    else if (buttonName == QLatin1String("btnRepRefs_Report"))
        FReportPage->ShowReferencesTree();
    // setChecked does not emit clicked, so this does not call ShowPage again.
    if (auto* button = findChild<QToolButton*>(buttonName))
        button->setChecked(true);
}

QString TMainForm::CurrentPageName() const {
    return FPages->currentWidget()->objectName();
}

void TMainForm::ShowEventLog(bool show) {
    // Goes through the action, whose toggled signal shows or hides the panel; calling the panel
    // directly would leave the button in the wrong state.
    FShowLog->setChecked(show);
}
bool TMainForm::EventLogShown() const {
    return FShowLog->isChecked();
}

// Tree captions and hints are made in the language of the moment: made again.
void TMainForm::changeEvent(QEvent* event) {
    // Before the first show no devices have been loaded by this window, so there are no captions
    // to make again.
    if (event->type() == QEvent::LanguageChange && FShownOnce)
        RebuildDeviceTrees();
    QMainWindow::changeEvent(event);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event each time the window is shown again, for example after it was hidden;
    // the start-up work below belongs to the first one.
    if (FShownOnce)
        return;
    // Set before the loading, which may open a message box with its own event loop: another show
    // event arriving then must not start the work again.
    FShownOnce = true;
    // Plans are armed and the poller takes its devices at the tree load that follows, not
    // before the window is up.
    FSession.Plans().Start();
    FSession.Live().Poller();
    RefreshDeviceLists();
    RefreshReferenceList(true);
    emit FirstShown();
}

// Loads the devices and leaves the rebuilding to the session's DevicesChanged signal, which is
// connected to RebuildDeviceTrees. Override cursors stack, so each way out restores the one set
// here, and on failure this happens before the message box, which would otherwise show the wait
// cursor.
void TMainForm::RefreshDeviceLists() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        FSession.LoadDevices();
    } catch (const EError& e) {
        // main.db cannot be read past its settings: the trees keep what they showed.
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, QCoreApplication::applicationName(), e.Message());
        return;
    }
    QApplication::restoreOverrideCursor();
}

// Tree rows carry pointers to model objects, so the views have to be filled again after the
// devices were reloaded.
void TMainForm::RebuildDeviceTrees() {
    FReportPage->RebuildLogsTree();
    FDeviceSettings->Rebuild();
    FCurrentPage->RebuildTabs();
}

// Finds the device's download window or makes one. The reference is to the map's own entry, so the
// assignment below also registers the new window. The entry is null when the device is new to the
// map or its earlier window has been destroyed. For an unregistered device the address stays empty
// and the serial number serves as the name.
TDownloadForm* TMainForm::DownloadWindow(const QString& serialNo) {
    QPointer<TDownloadForm>& form = FDownloadForms[serialNo];
    if (!form) {
        const TDevice* device = Devices().FindBySerial(serialNo);
        const QString address =
            device ? QStringLiteral("%1:%2").arg(device->GetHost()).arg(device->NetPort())
                   : QString();
        form = new TDownloadForm(FSession, serialNo, DeviceName(serialNo), address, this);
    }
    return form;
}

// Reads the device's list of logs and lets the user pick from it. No value means that the list
// could not be read, the dialog was not accepted or nothing was ticked, so a returned list has at
// least one name.
std::optional<QStringList> TMainForm::ChooseLogs(const QString& serialNo) {
    std::optional<TWebDevicePlainLogs> logs = FSession.Queries().ReadLogList(serialNo);
    if (!logs)
        return std::nullopt;
    TLogsImportForm chooser(*logs, this);
    chooser.Load();
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    const std::optional<QStringList> names = logs->ChosenLogNames(true);
    if (!names || names->isEmpty())
        return std::nullopt;
    return names;
}

void TMainForm::ShowCentred(QWidget& window) {
    // Subtracts half of the window's size from the centre of this one. With the centre at (800,
    // 500) and a window of 400 by 300, whose rect centre is (199, 149), the window moves to (601,
    // 351).
    window.move(geometry().center() - window.rect().center());
    window.show();
    window.raise();
}

QProgressBar* TMainForm::TreeProgressBar(const QString& serialNo) const {
    return FReportPage->LogsDeviceTree().ProgressBar(serialNo);
}

// The trees are rebuilt (the session has reloaded the device); a hidden window goes, a shown
// one keeps the result until it is closed.
void TMainForm::DownloadEnded(const QString& serialNo, bool succeeded) {
    const QString text = succeeded ? tr("%1: Download Completed!") : tr("%1: Download Failed!");
    statusBar()->showMessage(text.arg(DeviceName(serialNo)));
    // Has to come before RebuildDeviceTrees: filling the tree puts back a bar for each download
    // that is still recorded, so the ended one would reappear.
    FReportPage->LogsDeviceTree().EndProgress(serialNo);
    if (const auto form = FDownloadForms.find(serialNo); form != FDownloadForms.end()) {
        // The pointer is null when the window has already been destroyed.
        if (form->second && !form->second->isVisible())
            form->second->deleteLater();
        // A window still on screen lives on without its entry, so the next download of this device
        // gets a new window and does not overwrite the result shown.
        FDownloadForms.erase(form);
    }
    RebuildDeviceTrees();
}

// With reload the references folder is scanned for files copied in since.
void TMainForm::RefreshReferenceList(bool reload) {
    FSession.References().Load(reload);
}

void TMainForm::ShowEventLogEntry(const TEventLogEntry& entry, bool saved) {
    // The entry appears in the panel even when it could not be saved; the error box follows it.
    FEventLogPanel->AddEntry(entry);
    if (!saved)
        QMessageBox::critical(this, tr("Error"), EventLogSaveErrorText());
}

// Builds and runs the context menu for one row of the logs tree. exec blocks until the menu
// closes, so the menu can live on the stack, but devices may be reloaded meanwhile. For that
// reason the handlers copy the path or the serial number and look the device up when they run.
void TMainForm::LogsTreeMenu(const QString& itemPath, int level, const QPoint& globalPosition) {
    QMenu menu(this);
    auto settingsEntry = [&](const QString& caption) {
        connect(menu.addAction(caption + QStringLiteral("...")), &QAction::triggered, this,
                [this, itemPath] { ShowInDeviceSettings(itemPath); });
    };
    switch (level) {
    case tlDevice: {
        // For a device row the path is the serial number. If the device is gone by now, no menu
        // appears.
        const TDevice* device = Devices().FindBySerial(itemPath);
        if (!device)
            return;
        const QString serial = device->SerialNo();
        auto deviceAction = [this, serial](TDeviceAction action) {
            if (TDevice* found = Devices().FindBySerial(serial))
                StartDeviceAction(*found, action, false);
        };
        QAction* download = menu.addAction(tr("Download data"));
        QAction* info = menu.addAction(tr("Device Info"));
        // The same condition makes StartDeviceAction return without doing anything, so the entries
        // are greyed out instead of seeming to fail.
        download->setEnabled(device->NetSrvAct());
        info->setEnabled(device->NetSrvAct());
        connect(download, &QAction::triggered, this, [=] { deviceAction(daDownload); });
        connect(info, &QAction::triggered, this, [=] { deviceAction(daDeviceInfo); });
        settingsEntry(tr("Device Settings"));
        menu.addSeparator();
        connect(menu.addAction(tr("&Remove device")), &QAction::triggered, this, [this, serial] {
            if (TDevice* found = Devices().FindBySerial(serial))
                RemoveDevice(*found);
        });
        break;
    }
    case tlGroup:
        settingsEntry(tr("Group Settings"));
        break;
    case tlLog:
        settingsEntry(tr("Log Settings"));
        break;
    // Channel rows, and calls without a valid row, get no menu.
    default:
        return;
    }
    menu.exec(globalPosition);
}

void TMainForm::ShowInDeviceSettings(const QString& itemPath) {
    // The page is opened first, so that the item is selected in a tree the user can see.
    ShowPage(QStringLiteral("btnConf_Devices"));
    FDeviceSettings->ShowItem(itemPath);
}

void TMainForm::RemoveDevice(TDevice& device) {
    const auto answer = QMessageBox::question(
        this, QCoreApplication::applicationName(),
        tr("Are you sure you want to delete the selected device?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    // No and Cancel both keep the device, and No is preselected, so pressing Enter by accident
    // removes nothing.
    if (answer != QMessageBox::Yes)
        return;
    try {
        FSession.Editing().RemoveDevice(device.SerialNo());
    } catch (const EError& e) {
        QMessageBox::information(this, QCoreApplication::applicationName(), e.Message());
    }
}

// Runs one request to a device and reports how it ended. Device info is read directly; a quiet
// download takes all listed logs without questions or failure messages; the user's own download
// checks the device's identity, asks which logs to take and downloads those. From the identity
// check on, result.serialNo counts and not the serial number asked for, because the two may
// differ.
void TMainForm::StartDeviceAction(TDevice& device, TDeviceAction action, bool quiet) {
    if (!device.NetSrvAct())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString asked = device.SerialNo(); // the device may be reloaded by the identity check
    TDeviceActionResult result;
    if (action == daDeviceInfo) {
        result = FSession.Queries().ReadDeviceInfo(asked);
    } else if (quiet) {
        result = FSession.Transfers().Download(asked, TLogChoice::EveryListedLog());
    } else {
        // The user's download: the identity first, then the logs the user chooses.
        result = FSession.Transfers().CheckDevice(asked);
        // The controller turned out to be another registered device: the user goes on with it.
        if (result.serialNo != asked)
            if (QTreeWidgetItem* item = FReportPage->LogsDeviceTree().FindByPath(result.serialNo))
                FReportPage->LogsTree()->setCurrentItem(item);
        // When the check failed, the log choice is skipped and the failure is reported at the end
        // of the method, like that of the other requests.
        if (result.Succeeded()) {
            // The wait cursor goes while the user chooses and comes back for the download. Leaving
            // at the empty choice is therefore balanced: nothing is left on the cursor stack.
            QApplication::restoreOverrideCursor();
            const std::optional<QStringList> chosen = ChooseLogs(result.serialNo);
            if (!chosen)
                return;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            result = FSession.Transfers().Download(result.serialNo, TLogChoice::NamedLogs(*chosen));
        }
    }
    // Removes the one wait cursor still set on each path that gets here, before any window or
    // message box opens.
    QApplication::restoreOverrideCursor();
    if (result.Succeeded()) {
        // A successful info request has to come with its info: it is dereferenced without a test.
        if (action == daDeviceInfo)
            ShowDeviceInfo(*result.info);
        else if (!quiet)
            ShowCentred(*DownloadWindow(result.serialNo));
        return;
    }
    // A cancelled request was ended by the user, who needs no message about it.
    if (quiet || result.outcome == TDeviceActionResult::Cancelled)
        return;
    // These outcomes mean that something else is at work, not that the request went wrong, so they
    // are shown as information; the rest come as warnings.
    if (result.outcome == TDeviceActionResult::AlreadyDownloading ||
        result.outcome == TDeviceActionResult::Importing ||
        result.outcome == TDeviceActionResult::OtherProgram)
        QMessageBox::information(this, QCoreApplication::applicationName(), result.Text());
    else
        QMessageBox::warning(this, QCoreApplication::applicationName(), result.Text());
}

void TMainForm::ShowDeviceInfo(const TWebDeviceInfo& info) {
    const QList<QPair<QString, QString>> rows{{tr("Device Name"), info.DeviceName},
                                              {tr("MAC Address"), info.MacAddress},
                                              {tr("Serial Number"), info.SerialNumber},
                                              {tr("Hardware Version"), info.HardwareVersion},
                                              {tr("Software Version"), info.SoftwareVersion},
                                              {tr("Free Memory"), info.FreeMemory}};
    QString text = QStringLiteral("<table>");
    // The values come from the controller and are escaped, so that a character such as "<" in a
    // device name shows as text in the rich-text box.
    for (const auto& [label, value] : rows)
        text += QStringLiteral("<tr><td><b>%1:</b>&nbsp;</td><td>%2</td></tr>")
                    .arg(label, value.toHtmlEscaped());
    QMessageBox box(QMessageBox::Information, tr("Remote device information"),
                    text + QStringLiteral("</table>"), QMessageBox::Ok, this);
    box.exec();
}

bool TMainForm::AskToCloseWhileDownloading() {
    QMessageBox box(
        QMessageBox::Question, QCoreApplication::applicationName(),
        tr("At least one device still downloads the data.\r\n\r\nAre you sure you want to "
           "abort this operation and close the application?"),
        QMessageBox::Yes | QMessageBox::No, this);
    // With No preselected, Enter keeps the download running. Closing the box is not a Yes either,
    // so the window stays open.
    box.setDefaultButton(QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Yes;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The question is asked only while a download is running. Ignoring the event keeps the window
    // open and leaves the downloads alone.
    if (FSession.Downloaders().Count() > 0 && !AskToCloseWhileDownloading()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
