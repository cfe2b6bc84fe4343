#include "shell/ui/main_form.h"

#include "common/system_info.h"
#include "protocol/device_actions.h"
#include "protocol/device_info.h"
#include "protocol/downloader_list.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/event_log_panel.h"
#include "shell/ui/gui_sinks.h"
#include "shell/ui/report_page.h"
#include "store/app_settings.h"
#include "store/db_manager.h"
#include "store/device.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The buttons on the left: "btn<Group>_<Page>"; the part after the underscore, prefixed with
// "pg", names the page.
struct TPageButton {
    const char* group;
    const char* caption;
    const char* name;
};
const TPageButton PageButtons[] = {
    {QT_TRANSLATE_NOOP("TMainForm", "Current measurements"), QT_TRANSLATE_NOOP("TMainForm", "Table"), "btnCM_CurrTable"},
    {QT_TRANSLATE_NOOP("TMainForm", "Current measurements"), QT_TRANSLATE_NOOP("TMainForm", "Applets"), "btnCM_Applets"},
    {QT_TRANSLATE_NOOP("TMainForm", "Reports"), QT_TRANSLATE_NOOP("TMainForm", "Table"), "btnRepTable_Report"},
    {QT_TRANSLATE_NOOP("TMainForm", "Reports"), QT_TRANSLATE_NOOP("TMainForm", "Graph"), "btnRepGraph_Report"},
    {QT_TRANSLATE_NOOP("TMainForm", "Reports"), QT_TRANSLATE_NOOP("TMainForm", "Logs"), "btnRepLogs_Report"},
    {QT_TRANSLATE_NOOP("TMainForm", "Reports"), QT_TRANSLATE_NOOP("TMainForm", "References"), "btnRepRefs_Report"},
    {QT_TRANSLATE_NOOP("TMainForm", "Configuration"), QT_TRANSLATE_NOOP("TMainForm", "Devices"), "btnConf_Devices"},
    {QT_TRANSLATE_NOOP("TMainForm", "Configuration"), QT_TRANSLATE_NOOP("TMainForm", "Settings"), "btnConf_Settings"},
    {QT_TRANSLATE_NOOP("TMainForm", "Info"), QT_TRANSLATE_NOOP("TMainForm", "About"), "btnInfo_About"},
};

QString PageOfButton(const QString& buttonName) {
    return QStringLiteral("pg") + buttonName.section(u'_', 1);
}

QString Tr(const char* text) { return QCoreApplication::translate("TMainForm", text); }

} // namespace

TMainForm::TMainForm(TAppSettings& settings, const QString& eventLogPath, QWidget* parent)
    : QMainWindow(parent), FSettings(settings), FEventLog(eventLogPath) {
    setObjectName(QStringLiteral("MainForm"));
    FMessages = std::make_unique<TGuiMessageSink>(
        this, [this](const QString& text) { AddEventLogEntry(0, text, ecError); });
    setWindowTitle(QStringLiteral("%1  %2").arg(QCoreApplication::applicationName(), ProgramVersionText(3)) +
                   FSettings.SwitchCaptionText());
    if (FSettings.WindowPos.width > 0 && FSettings.WindowPos.height > 0)
        setGeometry(FSettings.WindowPos.left, FSettings.WindowPos.top, FSettings.WindowPos.width,
                    FSettings.WindowPos.height);
    else
        resize(1180, 760);

    FEventLogPanel = new TEventLogPanel(this);
    CreatePages();
    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(4, 4, 4, 0);
    topLayout->addWidget(CreateNavigation());
    topLayout->addWidget(FPages, 1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(top);
    splitter->addWidget(FEventLogPanel);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({600, 150});
    setCentralWidget(splitter);
    statusBar();

    FDevices = std::make_unique<TDevices>(FSettings.DataFolder);
    FDownloaders = std::make_unique<TDownloaderList>(
        *FDevices, DownloadOptionsFor(FSettings),
        [this](const TDevice& device) { return std::make_unique<TGuiDownloadSink>(this, device.Name()); },
        FMessages.get());
    // The list has reloaded the device by then; its trees only need rebuilding.
    FDownloaders->OnJobEnded = [this](const QString&, bool) { RebuildDeviceTrees(); };
    FLogsTreeOperator = std::make_unique<TDevTreeOperator>(FReportPage->LogsTree(), true, false);
    FSettingsTreeOperator = std::make_unique<TDevTreeOperator>(DeviceSettingsTree(), false, true);

    ShowPage(QStringLiteral("btnRepLogs_Report"));
}

// Running downloads are told to stop before the tree they write to goes away.
TMainForm::~TMainForm() {
    hide();
    FDownloaders.reset();
}

QWidget* TMainForm::CreateNavigation() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlNavigation"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    FPageButtons = new QButtonGroup(panel);
    FPageButtons->setExclusive(true);
    QString group;
    for (const TPageButton& entry : PageButtons) {
        if (group != QLatin1String(entry.group)) {
            group = QLatin1String(entry.group);
            auto* caption = new QLabel(QStringLiteral("<b>%1</b>").arg(Tr(entry.group)), panel);
            caption->setContentsMargins(2, layout->count() ? 10 : 0, 0, 2);
            layout->addWidget(caption);
        }
        auto* button = new QToolButton(panel);
        button->setObjectName(QLatin1String(entry.name));
        button->setText(Tr(entry.caption));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        FPageButtons->addButton(button);
        connect(button, &QToolButton::clicked, this, [this, button] { ShowPage(button->objectName()); });
        layout->addWidget(button);
    }
    layout->addStretch();
    FShowLog = new QAction(tr("Show Log"), this);
    FShowLog->setObjectName(QStringLiteral("actShowLog"));
    FShowLog->setCheckable(true);
    FShowLog->setChecked(true);
    connect(FShowLog, &QAction::toggled, this, [this](bool on) { FEventLogPanel->setVisible(on); });
    auto* showLog = new QToolButton(panel);
    showLog->setDefaultAction(FShowLog);
    showLog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(showLog);
    panel->setFixedWidth(std::max(150, panel->sizeHint().width()));
    return panel;
}

void TMainForm::CreatePages() {
    FPages = new QStackedWidget(this);
    FReportPage = new TReportPage(FPages);
    FPages->addWidget(CreateTitledPage(QStringLiteral("pgCurrTable"), tr("Current measurements"), FPages));
    FPages->addWidget(CreateTitledPage(QStringLiteral("pgApplets"), tr("Applets"), FPages));
    FPages->addWidget(FReportPage);
    FPages->addWidget(CreateDeviceSettingsPage());
    FPages->addWidget(CreateTitledPage(QStringLiteral("pgSettings"), tr("Settings"), FPages));
    FPages->addWidget(CreateAboutPage());

    QTreeWidget* logs = FReportPage->LogsTree();
    logs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(logs, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { LogsTreeFocused(item); });
    connect(logs, &QTreeWidget::customContextMenuRequested, this, &TMainForm::LogsTreeMenu);
    connect(logs, &QTreeWidget::itemDoubleClicked, FReportPage->GenerateButton(), [this] {
        if (FReportPage->GenerateButton()->isEnabled())
            FReportPage->GenerateButton()->click();
    });
}

QWidget* TMainForm::CreateDeviceSettingsPage() {
    QWidget* page = CreateTitledPage(QStringLiteral("pgDevices"), tr("Devices"), FPages);
    auto* tree = new QTreeWidget(page);
    tree->setObjectName(QStringLiteral("tvDevSettings"));
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(1, tree, 1);
    return page;
}

QWidget* TMainForm::CreateAboutPage() {
    QWidget* page = CreateTitledPage(QStringLiteral("pgAbout"), tr("About"), FPages);
    auto* info = new QLabel(page);
    info->setObjectName(QStringLiteral("lblAbout"));
    info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    info->setText(QStringLiteral("<p><b>%1</b> %2</p><p>%3<br>Qt %4</p><table>"
                                 "<tr><td>%5:&nbsp;</td><td>%6</td></tr>"
                                 "<tr><td>%7:&nbsp;</td><td>%8</td></tr>"
                                 "<tr><td>%9:&nbsp;</td><td>%10</td></tr></table>")
                      .arg(QCoreApplication::applicationName().toHtmlEscaped(), ProgramVersionText(0),
                           tr("Data acquisition manager").toHtmlEscaped(), QString::fromLatin1(qVersion()),
                           tr("Data folder"), FSettings.DataFolder.toHtmlEscaped(), tr("References folder"),
                           FSettings.RefsFolder.toHtmlEscaped(), tr("Event log file"))
                      .arg(FEventLog.File().Path().toHtmlEscaped()));
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(1, info);
    return page;
}

QTreeWidget* TMainForm::DeviceSettingsTree() const {
    return FPages->findChild<QTreeWidget*>(QStringLiteral("tvDevSettings"));
}

void TMainForm::ShowPage(const QString& buttonName) {
    const QString page = PageOfButton(buttonName);
    if (auto* target = FPages->findChild<QWidget*>(page, Qt::FindDirectChildrenOnly))
        FPages->setCurrentWidget(target);
    if (buttonName == QLatin1String("btnRepTable_Report"))
        FReportPage->ShowTableTab();
    else if (buttonName == QLatin1String("btnRepGraph_Report"))
        FReportPage->ShowGraphTab();
    else if (buttonName == QLatin1String("btnRepLogs_Report"))
        FReportPage->ShowLogsTree();
    else if (buttonName == QLatin1String("btnRepRefs_Report"))
        FReportPage->ShowReferencesTree();
    if (auto* button = findChild<QToolButton*>(buttonName))
        button->setChecked(true);
}

QString TMainForm::CurrentPageName() const { return FPages->currentWidget()->objectName(); }

void TMainForm::ShowEventLog(bool show) { FShowLog->setChecked(show); }
bool TMainForm::EventLogShown() const { return FShowLog->isChecked(); }

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (FShownOnce)
        return;
    FShownOnce = true;
    RefreshDeviceLists();
    RefreshReferenceList(true);
    emit FirstShown();
}

void TMainForm::RefreshDeviceLists() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FDevices->Load(false, FMessages.get());
    FDevices->ArmAllPlans();
    RebuildDeviceTrees();
    QApplication::restoreOverrideCursor();
}

void TMainForm::RebuildDeviceTrees() {
    FLogsTreeOperator->Fill(*FDevices);
    FSettingsTreeOperator->Fill(*FDevices);
    LogsTreeFocused(FReportPage->LogsTree()->currentItem());
}

// The reference list itself comes with the references; until then the tree stays empty.
void TMainForm::RefreshReferenceList(bool /*reload*/) { FReportPage->RefsTree()->clear(); }

void TMainForm::AddEventLogEntry(TDateTime time, const QString& description, int category) {
    const bool saved = FEventLog.Add(time, description, category);
    FEventLogPanel->AddEntry(FEventLog.Entries().first());
    if (!saved)
        QMessageBox::critical(this, tr("Error"), EventLogSaveErrorText());
}

TGroupLog* TMainForm::CurrentLog() const {
    return TDevTreeOperator::ItemLog(FLogsTreeOperator->FindByPath(FCurrentLogPath));
}

void TMainForm::LogsTreeFocused(QTreeWidgetItem* item) {
    QPushButton* generate = FReportPage->GenerateButton();
    generate->setEnabled(false);
    if (const TGroupLog* log = TDevTreeOperator::ItemLog(item)) {
        const QString path = TDevTreeOperator::ItemPath(item);
        if (path != FCurrentLogPath) {
            FPreviousLogPath = FCurrentLogPath;
            FCurrentLogPath = path;
        }
        const TGroup* group = log->ParentGroup;
        FReportPage->ShowChosenLog(
            QStringLiteral("%1 » %2 » %3")
                .arg(group->ParentDevice->Name(), group->Name(), tr("Log %1").arg(log->GetShortName())),
            tr("Logged from %1 to %2, %3 samples")
                .arg(SecondsText(log->StartLogTimeMeas()), SecondsText(log->EndLogTimeMeas()))
                .arg(log->MeasCount()));
        FReportPage->SelectionPanel()->setEnabled(true);
    }
    generate->setEnabled(CurrentLog() != nullptr);
}

void TMainForm::LogsTreeMenu(const QPoint& position) {
    QTreeWidgetItem* item = FReportPage->LogsTree()->itemAt(position);
    if (!item)
        return;
    QMenu menu(this);
    const QString path = TDevTreeOperator::ItemPath(item);
    auto settingsEntry = [&](const QString& caption) {
        connect(menu.addAction(caption + QStringLiteral("...")), &QAction::triggered, this,
                [this, path] { ShowInDeviceSettings(path); });
    };
    switch (TDevTreeOperator::Level(item)) {
    case tlDevice: {
        TDevice* device = TDevTreeOperator::ItemDevice(item);
        const QString serial = device->SerialNo();
        auto deviceAction = [this, serial](TDeviceAction action) {
            if (TDevice* found = FDevices->FindBySerial(serial))
                StartDeviceAction(*found, action, false);
        };
        QAction* download = menu.addAction(tr("Download data"));
        QAction* info = menu.addAction(tr("Device Info"));
        download->setEnabled(device->NetSrvAct());
        info->setEnabled(device->NetSrvAct());
        connect(download, &QAction::triggered, this, [=] { deviceAction(daDownload); });
        connect(info, &QAction::triggered, this, [=] { deviceAction(daDeviceInfo); });
        settingsEntry(tr("Device Settings"));
        menu.addSeparator();
        connect(menu.addAction(tr("&Remove device")), &QAction::triggered, this, [this, serial] {
            if (TDevice* found = FDevices->FindBySerial(serial))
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
    default:
        return;
    }
    menu.exec(FReportPage->LogsTree()->viewport()->mapToGlobal(position));
}

void TMainForm::ShowInDeviceSettings(const QString& itemPath) {
    ShowPage(QStringLiteral("btnConf_Devices"));
    if (QTreeWidgetItem* item = FSettingsTreeOperator->FindByPath(itemPath))
        DeviceSettingsTree()->setCurrentItem(item);
}

void TMainForm::RemoveDevice(TDevice& device) {
    const auto answer = QMessageBox::question(
        this, QCoreApplication::applicationName(),
        tr("Are you sure you want to delete the selected device?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    TDBManager(FDevices->Folder).MarkDeviceDeleted(device);
    RefreshDeviceLists();
}

void TMainForm::StartDeviceAction(TDevice& device, TDeviceAction action, bool quiet) {
    if (!device.NetSrvAct())
        return;
    TDevice* target = &device;
    const QString serialBefore = device.SerialNo();
    TWebDeviceInfo info(device.GetHost(), device.NetPort(), THttpClient::UserAgent(FSettings.Language));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TIdentityCheck check = CheckDeviceIdentity(*FDevices, target, action != daDownload, info);
    QApplication::restoreOverrideCursor();
    if (check != TIdentityCheck::Ready) {
        if (!quiet)
            QMessageBox::warning(this, QCoreApplication::applicationName(),
                                 check == TIdentityCheck::ConnectionError ? ConnectionErrorText()
                                                                          : IncompatibleDeviceText());
        return;
    }
    // A device that took the controller's serial number is another item after the reload.
    const QString serial = target->SerialNo();
    if (target != &device || serial != serialBefore) {
        RefreshDeviceLists();
        target = FDevices->FindBySerial(serial);
        if (!target)
            return;
    }
    if (action == daDeviceInfo) {
        ShowDeviceInfo(info);
        return;
    }
    if (FDownloaders->IsDownloading(target->SerialNo())) {
        if (!quiet)
            QMessageBox::information(this, QCoreApplication::applicationName(),
                                     tr("Logs are downloading from the device. Please try again later."));
        return;
    }
    // Every new log; choosing them by hand comes with the window that lists them.
    FDownloaders->StartDownload(*target, std::nullopt);
}

void TMainForm::ShowDeviceInfo(const TWebDeviceInfo& info) {
    const QList<QPair<QString, QString>> rows{
        {tr("Device Name"), info.DeviceName},         {tr("MAC Address"), info.MacAddress},
        {tr("Serial Number"), info.SerialNumber},     {tr("Hardware Version"), info.HardwareVersion},
        {tr("Software Version"), info.SoftwareVersion}, {tr("Free Memory"), info.FreeMemory}};
    QString text = QStringLiteral("<table>");
    for (const auto& [label, value] : rows)
        text += QStringLiteral("<tr><td><b>%1:</b>&nbsp;</td><td>%2</td></tr>").arg(label, value.toHtmlEscaped());
    QMessageBox box(QMessageBox::Information, tr("Remote device information"), text + QStringLiteral("</table>"),
                    QMessageBox::Ok, this);
    box.exec();
}

bool TMainForm::AskToCloseWhileDownloading() {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    tr("At least one device still downloads the data.\r\n\r\nAre you sure you want to "
                       "abort this operation and close the application?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Yes;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (FDownloaders->Count() > 0 && !AskToCloseWhileDownloading()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
