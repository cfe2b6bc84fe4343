/*
 * Turns a log chosen in the tree into a table and a graph. Focusing a log sets the time filter;
 * Generate reads the chosen range on a worker thread and hands one shared sample buffer to both
 * views. The page remembers logs by tree path and looks them up at each use, because the tree can
 * be rebuilt in between. Two paths are kept apart: the log now chosen, and the log whose result is
 * shown, on which colours, channel settings and new references act. Finished downloads may trigger
 * a regeneration, which waits while the result is in use.
 */
#include "shell/ui/report_page.h"

#include "shell/ui/first_run_panel.h"

#include "graph/ui/graph_form.h"
#include "platform/worker_call.h"
#include "presentation/log_selection.h"
#include "presentation/ui/print_banner.h"
#include "presentation/ui/report_table_model.h"
#include "presentation/ui/report_table_tab.h"
#include "references/reference_library.h"
#include "references/ui/references_panel.h"
#include "session/device_editing.h"
#include "session/session.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/time_filter.h"
#include "widgets/please_wait_form.h"
#include "widgets/translated_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>
#include <optional>
#include <utility>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

QWidget* CreateTitledPage(const QString& objectName, const QString& title, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(objectName);
    auto* layout = new QVBoxLayout(page);
    // The label shows rich text, so the title is escaped: a "<" in it would otherwise be read as
    // markup.
    auto* caption = new QLabel(QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped()), page);
    caption->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(caption);
    layout->addStretch();
    return page;
}

TReportPage::TReportPage(TSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FTexts(new TTranslatedTexts(this, "TReportPage")),
      FTrees(new QStackedWidget(this)), FLogsTree(new QTreeWidget(FTrees)),
      FFirstRun(new TFirstRunPanel(FTrees)), FSelection(new QGroupBox(this)),
      FSelectionText(new QLabel(FSelection)),
      FGenerate(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Generate"))),
      FAutomatically(FTexts->Captioned(new QCheckBox(this), QT_TR_NOOP("Automatically"))),
      FTabs(new QTabWidget(this)),
      FCenterOnSelect(FTexts->Captioned(new QCheckBox(this), QT_TR_NOOP("Center graph on select"))),
      FGraphTab(CreateGraphTab(session.Settings().SwitchTest)),
      FTable(new TReportTableTab(session.Settings(), FTabs)),
      FReferences(new TReferencesPanel(session, *FTabs, FTrees)) {
    setObjectName(QStringLiteral("pgReport"));
    FLogsTree->setObjectName(QStringLiteral("tvLogs"));
    // Graphs made by the references panel get the same note types as the main graph.
    FReferences->PrepareGraph = [this](TGraphForm& graph) { AttachNoteTypes(graph); };
    FTrees->addWidget(FLogsTree);
    FTrees->addWidget(FReferences);
    FTrees->addWidget(FFirstRun);
    // The two trees share their place, and so their place in the focus chain.
    setTabOrder(FLogsTree, FReferences->Tree());

    FSelection->setObjectName(QStringLiteral("pnlTimeFilter"));
    FSelectionText->setObjectName(QStringLiteral("lblChosenLog"));
    ShowChosenLog(nullptr);
    // Stays disabled until LogsTreeFocused meets the first log.
    FSelection->setEnabled(false);
    FTimeFilter = new TTimeFilter(FSession, FSelection);
    connect(FTimeFilter, &TTimeFilter::DisplaySettingsRequested, this,
            &TReportPage::DisplaySettingsRequested);
    auto* selectionLayout = new QVBoxLayout(FSelection);
    selectionLayout->addWidget(FSelectionText);
    selectionLayout->addWidget(FTimeFilter);

    FGenerate->setObjectName(QStringLiteral("btnGenerate"));
    FGenerate->setEnabled(false);
    FAutomatically->setObjectName(QStringLiteral("cbAutoGenerate"));
    auto* generateRow = new QHBoxLayout;
    generateRow->addWidget(FGenerate);
    generateRow->addWidget(FAutomatically);
    generateRow->addStretch();
    FCenterOnSelect->setObjectName(QStringLiteral("cbCenterGraph"));
    connect(FCenterOnSelect, &QCheckBox::toggled, this,
            [this](bool on) { FGraphForm->CenterOnSelect = on; });
    generateRow->addWidget(FCenterOnSelect);

    CreateTabs();

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(FSelection);
    rightLayout->addLayout(generateRow);
    rightLayout->addWidget(FTabs, 1);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(FTrees);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({320, 700});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    FLogsDeviceTree = std::make_unique<TDeviceTree>(FLogsTree, TTreeKind::LogsWithHints, FSession);
    FLogsTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLogsTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { LogsTreeFocused(item); });
    // The position is in viewport coordinates, which itemAt expects; the receiver gets it mapped
    // to the screen. A click beside the items asks for no menu. The signal carries the item's
    // path, not the item.
    connect(FLogsTree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QTreeWidgetItem* item = FLogsTree->itemAt(at))
            emit LogsTreeMenuRequested(TDeviceTree::ItemPath(item), TDeviceTree::Level(item),
                                       FLogsTree->viewport()->mapToGlobal(at));
    });
    // Goes through the button, so a disabled Generate also blocks the double click. The item
    // clicked is not looked at: the log generated is the one last focused.
    connect(FLogsTree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (FGenerate->isEnabled())
            FGenerate->click();
    });
    connect(FGenerate, &QPushButton::clicked, this, &TReportPage::Generate);
    connect(&FSession, &TSession::DownloadFinished, this,
            [this](const QString& serialNo) { DeviceDataUpdated(serialNo); });
    // Single-shot: every try that finds the result in use starts it once more, so nothing polls
    // when no regeneration is due.
    FRegenerationRetry = new QTimer(this);
    FRegenerationRetry->setSingleShot(true);
    FRegenerationRetry->setInterval(200);
    connect(FRegenerationRetry, &QTimer::timeout, this, &TReportPage::RegenerateWhenFree);
    connect(&FSession, &TSession::DataRemoving, this, &TReportPage::CloseRemovedData);
}

TReportPage::~TReportPage() = default;

// The table and the main graph stay; the references panel adds and closes its graphs' tabs.
void TReportPage::CreateTabs() {
    FTabs->setObjectName(QStringLiteral("pcReports"));
    FTabs->addTab(FTable, QString());
    FTabs->addTab(FGraphTab, QString());
    FTexts->Text(FTabs, QT_TR_NOOP("Table"),
                 [this](const QString& text) { FTabs->setTabText(0, text); });
    FTexts->Text(FTabs, QT_TR_NOOP("Graph"),
                 [this](const QString& text) { FTabs->setTabText(1, text); });
    FTabs->setTabsClosable(true);
    // Tabs 0 and 1 lose their close buttons, since the captions above and ShowTableTab rely on
    // these indexes.
    for (int i = 0; i < 2; ++i)
        FTabs->tabBar()->setTabButton(i, QTabBar::RightSide, nullptr);
    // Choosing a row in either view shows it in the other.
    connect(FTable, &TReportTableTab::RowChosen, FGraphForm, &TGraphForm::ShowRow);
    connect(FGraphForm, &TGraphForm::RowChosen, FTable, &TReportTableTab::ShowRow);
}

QTreeWidget* TReportPage::RefsTree() const {
    return FReferences->Tree();
}
QTableView* TReportPage::ReportGrid() const {
    return FTable->Grid();
}
TReportTableModel* TReportPage::ReportModel() const {
    return FTable->Model();
}
QPushButton* TReportPage::ExportButton() const {
    return FTable->ExportButton();
}
QPushButton* TReportPage::PrintButton() const {
    return FTable->PrintButton();
}
QLabel* TReportPage::ReportLabel() const {
    return FTable->ReportLabel();
}

void TReportPage::RebuildLogsTree() {
    FLogsDeviceTree->Fill(FSession.Devices());
    // The refilled tree may no longer hold the chosen log, so the caption and the Generate button
    // are brought up to date with what is there now.
    LogsTreeFocused(FLogsTree->currentItem());
    FollowDeviceCount();
}

// Swaps only the logs tree and the first-run panel for each other. When the references are in
// front they stay there, and ShowLogsTree calls this again on the way back.
void TReportPage::FollowDeviceCount() {
    const bool none = FSession.Devices().Count() == 0;
    if (none && FTrees->currentWidget() == FLogsTree)
        FTrees->setCurrentWidget(FFirstRun);
    else if (!none && FTrees->currentWidget() == FFirstRun)
        FTrees->setCurrentWidget(FLogsTree);
}

// Null when the remembered path no longer leads to a log. Callers must check, and should not keep
// the pointer across anything that can rebuild the tree.
TGroupLog* TReportPage::CurrentLog() const {
    return TDeviceTree::ItemLog(FLogsDeviceTree->FindByPath(FCurrentLogPath));
}

void TReportPage::LogsTreeFocused(QTreeWidgetItem* item) {
    if (const TGroupLog* log = TDeviceTree::ItemLog(item)) {
        const QString path = TDeviceTree::ItemPath(item);
        // After a rebuild the same log is focused again under the same path. The filter is then
        // left alone, so the range the user has set survives, while the caption below is still
        // refreshed.
        if (path != FCurrentLogPath) {
            FPreviousLogPath = FCurrentLogPath;
            FCurrentLogPath = path;
            FTimeFilter->SetLog(log->ParentGroup->ParentDevice->SerialNo(), log->LogName(), false);
        }
        ShowChosenLog(log);
        FSelection->setEnabled(true);
    }
    // Asks for the remembered log, not the focused item: moving on to a device or group row leaves
    // the last log chosen and the button enabled.
    FGenerate->setEnabled(CurrentLog() != nullptr);
}

// Everything the worker needs is copied out of the log first. FGenerating refuses a second call
// that arrives while this one waits. False means that nothing new is shown and the previous result
// stays.
bool TReportPage::Generate() {
    const TGroupLog* log = CurrentLog();
    if (!log || FGenerating)
        return false;
    FGenerating = true;
    const QString deviceFolder = log->DeviceFolder();
    const QString logName = log->LogName();
    // A copy, because focusing another log during the wait changes FCurrentLogPath.
    const QString path = FCurrentLogPath;
    const TReduction reduction = FSession.DefaultReduction();
    const TTimeRange range = FTimeFilter->Range();
    // The worker reads the log afresh from its folder: a reload of the tree meanwhile cannot
    // pull the log from under it.
    std::optional<TSelectionResult> result;
    QString error;
    auto* wait = new TPleaseWaitForm(window());
    wait->show();
    // The lambda writes to locals by reference, so this call must not return before the work is
    // done. Exceptions are turned into text on the worker and told afterwards on this thread.
    RunOnWorkerThread([&] {
        try {
            result =
                SelectRangeFromFolder(deviceFolder, logName, range.start, range.end, reduction);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    });
    wait->close();
    FGenerating = false;
    // The log pointer from before the wait may be stale after a reload, so the log is looked up
    // anew.
    TGroupLog* generated = TDeviceTree::ItemLog(FLogsDeviceTree->FindByPath(path));
    // An empty error text means that the reading succeeded but the log has left the tree.
    if (!result || !generated) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             error.isEmpty() ? tr("The log is no longer there.") : error);
        return false;
    }
    ShowLastRowMarker(*result, reduction);
    FGeneratedLogPath = path;
    ShowResult(*generated, std::move(*result), reduction);
    return true;
}

// A result that holds only the first samples of the range ends before the range does: the time
// line marks where. A whole result is not marked, though its last sample also lies before the
// end of the widened range.
void TReportPage::ShowLastRowMarker(const TSelectionResult& result, const TReduction& reduction) {
    const QList<TSampleRow>& rows = result.buffer.Rows();
    std::optional<TDateTime> marker;
    // With 5000 samples in the selection and 1000 rows in the buffer the result is cut short and
    // may be marked. A reduced result also has fewer rows than samples, but spans the range, so
    // omitSamples rules it out.
    if (!reduction.omitSamples && !rows.isEmpty() && result.selection.count > rows.size()) {
        const TDateTime last = ParseTimeText(rows.last().sampleTime);
        // The end is cut to the whole second: a last sample at 10:00:05 with the range ending at
        // 10:00:05.4 gets no marker.
        if (last > result.selection.start && last < TruncToSecond(result.selection.end))
            marker = last;
    }
    FTimeFilter->ShowLastRow(marker);
}

void TReportPage::ShowResult(TGroupLog& log, TSelectionResult&& result,
                             const TReduction& reduction) {
    log.SetLogMinPeriodFromData(result.minPeriodFromData);
    log.SetLogMaxPeriodFromData(result.maxPeriodFromData);
    // The table and the graph share this buffer, so neither holds a copy of its own. Only the
    // buffer is moved out; result.selection is still read below.
    auto samples = std::make_shared<TSampleBuffer>(std::move(result.buffer));
    FTable->ShowResult(log, result.selection, samples);
    // Only a reduced result spaces its points by the group size.
    FGraphForm->ShowLog(log, samples, reduction.omitSamples ? result.selection.groupSize : 1);
    // A graph in front, the main one or a reference's, stays in front.
    QWidget* front = FTabs->currentWidget();
    // The cast alone is not enough: the main graph's tab is a plain widget with the graph form
    // inside, so the children are searched too.
    if (!qobject_cast<TGraphForm*>(front) && !front->findChild<TGraphForm*>())
        ShowTableTab();
}

QWidget* TReportPage::CreateGraphTab(bool testSwitch) {
    auto* tab = new QWidget(FTabs);
    tab->setObjectName(QStringLiteral("tsGraph"));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    FGraphForm = new TGraphForm(testSwitch, tab);
    FGraphForm->SetMainGraph(true);
    AttachNoteTypes(*FGraphForm);
    connect(FGraphForm, &TGraphForm::CreateReferenceRequested, this, &TReportPage::CreateReference);
    FGraphForm->PrintBanner = [this] {
        QString error;
        return LoadPrintBanner(FSession.Settings().PrintBannerPath, &error);
    };
    layout->addWidget(FGraphForm);
    // Adding the form to the layout makes it a child of the tab again; it is then shown explicitly
    // and its tab brought to the front.
    connect(FGraphForm, &TGraphForm::DockRequested, this, [this, layout] {
        layout->addWidget(FGraphForm);
        FGraphForm->show();
        ShowGraphTab();
    });
    // The request can come from a graph floating in a window of its own, so the main window is
    // raised and activated as well.
    connect(FGraphForm, &TGraphForm::TableRequested, this, [this] {
        ShowTableTab();
        window()->raise();
        window()->activateWindow();
    });
    connect(FGraphForm, &TGraphForm::ChannelColourChanged, this, &TReportPage::KeepChannelColour);
    // Looks the channel up in the log whose result is shown, which need not be the one focused in
    // the tree. If the log or the channel is gone, nothing is emitted.
    connect(FGraphForm, &TGraphForm::ChannelSettingsRequested, this, [this](int channelNum) {
        const TGroupLog* log = TDeviceTree::ItemLog(FLogsDeviceTree->FindByPath(FGeneratedLogPath));
        if (const TChannel* channel = log ? log->Channels.FindByNum(channelNum) : nullptr)
            emit ChannelSettingsRequested(channel->StructPath());
    });
    return tab;
}

void TReportPage::KeepChannelColour(int channelNum, TColorRef colour) {
    // The colour belongs to a channel of the log drawn, hence the generated path and not the
    // current one.
    TGroupLog* log = TDeviceTree::ItemLog(FLogsDeviceTree->FindByPath(FGeneratedLogPath));
    if (TChannel* channel = log ? log->Channels.FindByNum(channelNum) : nullptr)
        FSession.Editing().SetChannelColour(*channel, colour);
}

int TReportPage::PrintOn(QPagedPaintDevice& device) {
    return FTable->PrintOn(device);
}
QString TReportPage::DefaultCsvName() const {
    return FTable->DefaultCsvName();
}
bool TReportPage::ExportCsv(const QString& path) {
    return FTable->ExportCsv(path);
}

// New data of the current log's device: the filter shows its new bounds; with "Automatically"
// on the selection keeps its width, moves to the end of the data and is generated as soon as
// nothing uses the result shown.
void TReportPage::DeviceDataUpdated(const QString& serialNo) {
    const TGroupLog* log = CurrentLog();
    if (!log || log->ParentGroup->ParentDevice->SerialNo() != serialNo)
        return;
    FTimeFilter->SetLog(serialNo, log->LogName(), true);
    if (FAutomatically->isChecked()) {
        // Only the serial number is remembered, so several downloads of the device that finish
        // while the result is in use lead to a single regeneration.
        FRegenerationDue = serialNo;
        RegenerateWhenFree();
    }
}

bool TReportPage::ResultInUse() const {
    // An open modal dialog or a disabled window counts as use, even when it has nothing to do with
    // the samples.
    return FGenerating || QApplication::activeModalWidget() || !window()->isEnabled();
}

// A result replaced under an open dialog, a print or a reference creation would leave them on
// freed samples or put a note on another sample: the regeneration waits until they close.
void TReportPage::RegenerateWhenFree() {
    if (FRegenerationDue.isEmpty())
        return;
    if (ResultInUse()) {
        FRegenerationRetry->start();
        return;
    }
    // Emptied before Generate runs: a download that finishes during the generation can then
    // register a new request without it being wiped out afterwards.
    const QString serialNo = std::exchange(FRegenerationDue, QString());
    const TGroupLog* log = CurrentLog();
    // Checked again because the wait may have been long: if another device's log was chosen or
    // "Automatically" switched off meanwhile, the request is dropped.
    if (!log || log->ParentGroup->ParentDevice->SerialNo() != serialNo ||
        !FAutomatically->isChecked())
        return;
    // Must come before Generate, which reads the filter's range.
    FTimeFilter->MoveToEnd();
    Generate();
}

// The graphs of data about to go close first: they hold the log and write its notes.
void TReportPage::CloseRemovedData(const QString& serialNo, const QString& logName) {
    FReferences->CloseGraphsOf(serialNo, logName);
    const TGroupLog* generated =
        TDeviceTree::ItemLog(FLogsDeviceTree->FindByPath(FGeneratedLogPath));
    // An empty logName stands for all logs of the device. With a name given, the main graph is
    // cleared only if it shows exactly that log.
    if (!generated || generated->ParentGroup->ParentDevice->SerialNo() != serialNo ||
        (!logName.isEmpty() && generated->LogName() != logName))
        return;
    // A floating graph is docked before it is cleared, so no empty window is left behind.
    FGraphForm->SetFloating(false);
    FGraphForm->ClearGraph();
    FGeneratedLogPath.clear();
}

// The settings' note types; edited ones are stored and every graph draws its notes anew.
void TReportPage::AttachNoteTypes(TGraphForm& graph) {
    // The graph is given the address of the settings' note types, so the settings must outlive it.
    // Edits come back through the callback, and NoteTypesChanged then reaches every graph attached
    // here.
    graph.SetNoteTypes(&FSession.Settings().NoteAppearances,
                       [this](const TNoteAppearances& edited) { FSession.SaveNoteTypes(edited); });
    connect(&FSession, &TSession::NoteTypesChanged, &graph, &TGraphForm::RedrawNotes);
}

TGraphForm* TReportPage::ShowReference(const QString& fileName) {
    return FReferences->ShowReference(fileName);
}
TGraphForm* TReportPage::ReferenceGraph(const QString& fileName) const {
    return FReferences->ReferenceGraph(fileName);
}
void TReportPage::DeleteReference(const QString& fileName) {
    FReferences->DeleteReference(fileName);
}

bool TReportPage::CreateReference() {
    // The log and the samples must belong together, so the log is taken from the generated path
    // and the samples from the table's model. Without a result there is nothing to refer to and
    // the answer is false.
    TGroupLog* log = TDeviceTree::ItemLog(FLogsDeviceTree->FindByPath(FGeneratedLogPath));
    const TSampleBuffer* samples = FTable->Model()->Buffer();
    return log && samples && FReferences->CreateReference(*log, *samples, *FGraphForm);
}

void TReportPage::ShowLogsTree() {
    FTrees->setCurrentWidget(FLogsTree);
    // With no devices this replaces the tree just set by the first-run panel.
    FollowDeviceCount();
}
void TReportPage::ShowReferencesTree() {
    FTrees->setCurrentWidget(FReferences);
}
bool TReportPage::ShowsLogsTree() const {
    // The first-run panel stands in for the empty logs tree, so it counts as that tree.
    return FTrees->currentWidget() == FLogsTree || FTrees->currentWidget() == FFirstRun;
}
void TReportPage::ShowTableTab() {
    FTabs->setCurrentIndex(0);
}
void TReportPage::ShowGraphTab() {
    FTabs->setCurrentWidget(FGraphTab);
}

void TReportPage::changeEvent(QEvent* event) {
    // The caption is composed from translated pieces and the log's own data, so it is built anew
    // in the new language.
    if (event->type() == QEvent::LanguageChange)
        ShowChosenLog(CurrentLog());
    QWidget::changeEvent(event);
}

void TReportPage::ShowChosenLog(const TGroupLog* log) {
    if (!log) {
        FSelection->setTitle(tr("Measurements selection"));
        FSelectionText->setText(tr("Choose a log in the tree on the left."));
        return;
    }
    const TGroup* group = log->ParentGroup;
    // Gives for example "Measurements selection:   Logger » Group » Log 3". The three names go
    // into one arg call, so a "%2" inside a device name is not taken for a placeholder.
    FSelection->setTitle(tr("Measurements selection") + QStringLiteral(":   ") +
                         QStringLiteral("%1 » %2 » %3")
                             .arg(group->ParentDevice->Name(), group->Name(),
                                  tr("Log %1").arg(log->GetShortName())));
    FSelectionText->setText(
        tr("Logged from %1 to %2, %3 samples")
            .arg(SecondsText(log->StartLogTimeMeas()), SecondsText(log->EndLogTimeMeas()))
            .arg(log->MeasCount()));
}
