#include "shell/ui/report_page.h"

#include "graph/ui/graph_form.h"
#include "platform/worker_call.h"
#include "presentation/csv_export.h"
#include "presentation/sample_texts.h"
#include "presentation/ui/print_banner.h"
#include "presentation/ui/report_print.h"
#include "presentation/ui/report_table_model.h"
#include "widgets/saved_file_question.h"
#include "widgets/translated_texts.h"
#include "references/ui/edit_reference_form.h"
#include "references/ui/ref_log_info_dialog.h"
#include "session/session.h"
#include "shell/ui/device_tree.h"
#include "widgets/please_wait_form.h"
#include "shell/ui/time_filter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabBar>
#include <QTableView>
#include <QWheelEvent>
#include <optional>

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
    auto* caption = new QLabel(QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped()), page);
    caption->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(caption);
    layout->addStretch();
    return page;
}

TReportPage::TReportPage(TSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FTexts(new TTranslatedTexts(this, "TReportPage")),
      FTrees(new QStackedWidget(this)), FLogsTree(new QTreeWidget(FTrees)),
      FRefsTree(new QTreeWidget(FTrees)), FSelection(new QGroupBox(this)),
      FSelectionText(new QLabel(FSelection)),
      FGenerate(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Generate"))),
      FAutomatically(FTexts->Captioned(new QCheckBox(this), QT_TR_NOOP("Automatically"))),
      FTabs(new QTabWidget(this)),
      FCenterOnSelect(FTexts->Captioned(new QCheckBox(this), QT_TR_NOOP("Center graph on select"))),
      FGraphTab(CreateGraphTab(session.Settings().SwitchTest)) {
    setObjectName(QStringLiteral("pgReport"));
    FLogsTree->setObjectName(QStringLiteral("tvLogs"));
    FRefsTree->setObjectName(QStringLiteral("tvRefs"));
    FRefsTree->setHeaderHidden(true);
    FRefsTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FRefsTree, &QTreeWidget::customContextMenuRequested, this,
            &TReportPage::ReferencesTreeMenu);
    connect(FRefsTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        ShowReference(item->data(0, Qt::UserRole).toString());
    });
    connect(&FSession, &TSession::ReferencesChanged, this, &TReportPage::RebuildReferencesTree);
    FTrees->addWidget(FLogsTree);
    FTrees->addWidget(FRefsTree);

    FSelection->setObjectName(QStringLiteral("pnlTimeFilter"));
    FSelectionText->setObjectName(QStringLiteral("lblChosenLog"));
    ShowChosenLog(nullptr);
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

    FTabs->setObjectName(QStringLiteral("pcReports"));
    FTabs->addTab(CreateTableTab(), QString());
    FTabs->addTab(FGraphTab, QString());
    FTexts->Text(FTabs, QT_TR_NOOP("Table"),
                 [this](const QString& text) { FTabs->setTabText(0, text); });
    FTexts->Text(FTabs, QT_TR_NOOP("Graph"),
                 [this](const QString& text) { FTabs->setTabText(1, text); });
    // Only reference graphs close; the table and the main graph stay.
    FTabs->setTabsClosable(true);
    for (int i = 0; i < 2; ++i)
        FTabs->tabBar()->setTabButton(i, QTabBar::RightSide, nullptr);
    connect(FTabs, &QTabWidget::tabCloseRequested, this, [this](int index) {
        for (const auto& [file, open] : FRefGraphs)
            if (FTabs->widget(index) == open.first)
                return CloseReferenceGraph(file);
    });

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

    FLogsTreeOperator =
        std::make_unique<TDeviceTree>(FLogsTree, TTreeKind::LogsWithHints, FSession);
    FLogsTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLogsTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { LogsTreeFocused(item); });
    connect(FLogsTree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QTreeWidgetItem* item = FLogsTree->itemAt(at))
            emit LogsTreeMenuRequested(TDeviceTree::ItemPath(item),
                                       TDeviceTree::Level(item),
                                       FLogsTree->viewport()->mapToGlobal(at));
    });
    connect(FLogsTree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (FGenerate->isEnabled())
            FGenerate->click();
    });
    connect(FGenerate, &QPushButton::clicked, this, &TReportPage::Generate);
    connect(&FSession, &TSession::DownloadFinished, this,
            [this](const QString& serialNo) { DeviceDataUpdated(serialNo); });
}

TReportPage::~TReportPage() = default;

// The grid's wheel moves the current row: one record a notch, ten with Ctrl held.
bool TReportPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FGrid->viewport() || event->type() != QEvent::Wheel || FModel->rowCount() == 0)
        return QWidget::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const int notches = -wheel->angleDelta().y() / 120;
    const int step = wheel->modifiers() & Qt::ControlModifier ? 10 : 1;
    const int current = std::max(FGrid->currentIndex().row(), 0);
    int row = current + notches * step;
    while (row >= FModel->rowCount() && FModel->canFetchMore(QModelIndex()))
        FModel->fetchMore(QModelIndex());
    row = std::clamp(row, 0, FModel->rowCount() - 1);
    FGrid->setCurrentIndex(FModel->index(row, std::max(FGrid->currentIndex().column(), 0)));
    return true;
}

void TReportPage::RebuildLogsTree() {
    FLogsTreeOperator->Fill(FSession.Devices());
    LogsTreeFocused(FLogsTree->currentItem());
}

TGroupLog* TReportPage::CurrentLog() const {
    return TDeviceTree::ItemLog(FLogsTreeOperator->FindByPath(FCurrentLogPath));
}

void TReportPage::LogsTreeFocused(QTreeWidgetItem* item) {
    if (const TGroupLog* log = TDeviceTree::ItemLog(item)) {
        const QString path = TDeviceTree::ItemPath(item);
        if (path != FCurrentLogPath) {
            FPreviousLogPath = FCurrentLogPath;
            FCurrentLogPath = path;
            FTimeFilter->SetLog(log->ParentGroup->ParentDevice->SerialNo(), log->LogName(), false);
        }
        ShowChosenLog(log);
        FSelection->setEnabled(true);
    }
    FGenerate->setEnabled(CurrentLog() != nullptr);
}

QWidget* TReportPage::CreateTableTab() {
    auto* tab = new QWidget(FTabs);
    tab->setObjectName(QStringLiteral("tsTable"));
    FPrint = FTexts->Captioned(new QPushButton(tab), QT_TR_NOOP("Print..."));
    FPrint->setObjectName(QStringLiteral("btnPrint"));
    FExport = FTexts->Captioned(new QPushButton(tab), QT_TR_NOOP("&Export to file..."));
    FExport->setObjectName(QStringLiteral("btnExport"));
    FTexts->Text(FExport, QT_TR_NOOP("Export prepared data to CSV file"),
                 [this](const QString& text) { FExport->setToolTip(text); });
    // Both wait for a generated report.
    FPrint->setEnabled(false);
    FExport->setEnabled(false);
    connect(FExport, &QPushButton::clicked, this, &TReportPage::AskExportFile);
    connect(FPrint, &QPushButton::clicked, this, &TReportPage::AskPrinter);
    FReportLabel = new QLabel(tab);
    FReportLabel->setObjectName(QStringLiteral("lblReport"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FPrint);
    buttons->addWidget(FExport);
    buttons->addSpacing(12);
    buttons->addWidget(FReportLabel, 1);
    FModel = new TReportTableModel(tab);
    FGrid = new QTableView(tab);
    FGrid->setObjectName(QStringLiteral("dbgrReport"));
    FGrid->setModel(FModel);
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { FGraphForm->ShowRow(current.row()); });
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->viewport()->installEventFilter(this);
    FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 6);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(buttons);
    layout->addWidget(FGrid, 1);
    return tab;
}

bool TReportPage::Generate() {
    const TGroupLog* log = CurrentLog();
    if (!log || FGenerating)
        return false;
    FGenerating = true;
    const QString deviceFolder = log->DeviceFolder();
    const QString logName = log->LogName();
    const QString path = FCurrentLogPath;
    const TReduction reduction = FSession.DefaultReduction();
    const TTimeRange range = FTimeFilter->Range();
    // The worker reads the log afresh from its folder: a reload of the tree meanwhile cannot
    // pull the log from under it.
    std::optional<TSelectionResult> result;
    QString error;
    auto* wait = new TPleaseWaitForm(window());
    wait->show();
    RunOnWorkerThread([&] {
        try {
            result = TSession::SelectFromFolder(deviceFolder, logName, range.start, range.end,
                                                reduction);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    });
    wait->close();
    FGenerating = false;
    TGroupLog* generated = TDeviceTree::ItemLog(FLogsTreeOperator->FindByPath(path));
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
    if (!reduction.omitSamples && !rows.isEmpty() && result.selection.count > rows.size()) {
        const TDateTime last = ParseTimeText(rows.last().sampleTime);
        if (last > result.selection.start && last < TruncToSecond(result.selection.end))
            marker = last;
    }
    FTimeFilter->ShowLastRow(marker);
}

void TReportPage::ShowResult(TGroupLog& log, TSelectionResult&& result,
                             const TReduction& reduction) {
    log.SetLogMinPeriodFromData(result.minPeriodFromData);
    log.SetLogMaxPeriodFromData(result.maxPeriodFromData);
    const TGroup* group = log.ParentGroup;
    FHeading = std::make_unique<TReportHeading>(TReportHeading::Of(log, result.selection));
    QList<TCommonChannel> channels;
    for (const TChannel* channel : log.Channels)
        channels << *channel;
    auto samples = std::make_shared<TSampleBuffer>(std::move(result.buffer));
    FModel->SetResult(samples, ReportColumnTitles(log), channels);
    // Only a reduced result spaces its points by the group size.
    FGraphForm->ShowLog(log, samples, reduction.omitSamples ? result.selection.groupSize : 1);
    FGrid->resizeColumnToContents(0);
    FGrid->setColumnWidth(1, std::max(125, FGrid->fontMetrics().horizontalAdvance(
                                               QStringLiteral("0000-00-00 00:00:00.0")) +
                                               16));
    // The channel columns share what the two fixed ones leave.
    const int channelColumns = FModel->columnCount() - 2;
    if (channelColumns > 0) {
        const int width =
            (FGrid->viewport()->width() - FGrid->columnWidth(0) - FGrid->columnWidth(1) - 30) /
            channelColumns;
        for (int column = 2; column < FModel->columnCount(); ++column)
            FGrid->setColumnWidth(column, std::max(width, 60));
    }
    FReportLabel->setText(tr("Report") + QStringLiteral(":   %1 » %2 » %3")
                                             .arg(group->ParentDevice->Name(), group->Name(),
                                                  tr("Log %1").arg(log.GetShortName())));
    FExport->setEnabled(true);
    FPrint->setEnabled(true);
    if (FTabs->currentWidget() != FGraphTab)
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
    connect(FGraphForm, &TGraphForm::DockRequested, this, [this, layout] {
        layout->addWidget(FGraphForm);
        FGraphForm->show();
        ShowGraphTab();
    });
    connect(FGraphForm, &TGraphForm::RowChosen, this, &TReportPage::ShowGraphRowInTable);
    connect(FGraphForm, &TGraphForm::TableRequested, this, [this] {
        ShowTableTab();
        window()->raise();
        window()->activateWindow();
    });
    connect(FGraphForm, &TGraphForm::ChannelColourChanged, this, &TReportPage::KeepChannelColour);
    return tab;
}

void TReportPage::ShowGraphRowInTable(int row) {
    while (row >= FModel->rowCount() && FModel->canFetchMore(QModelIndex()))
        FModel->fetchMore(QModelIndex());
    if (row < FModel->rowCount())
        FGrid->setCurrentIndex(FModel->index(row, std::max(FGrid->currentIndex().column(), 0)));
}

void TReportPage::KeepChannelColour(int channelNum, TColorRef colour) {
    TGroupLog* log = TDeviceTree::ItemLog(FLogsTreeOperator->FindByPath(FGeneratedLogPath));
    if (TChannel* channel = log ? log->Channels.FindByNum(channelNum) : nullptr)
        FSession.SetChannelColour(*channel, colour);
}

QList<int> TReportPage::GridColumnWidths() const {
    QList<int> widths;
    for (int column = 0; column < FModel->columnCount(); ++column)
        widths << FGrid->columnWidth(column);
    return widths;
}

void TReportPage::AskPrinter() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(FHeading->TaskTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintOn(printer);
}

int TReportPage::PrintOn(QPagedPaintDevice& device) {
    QString bannerError;
    const QImage banner = LoadPrintBanner(FSession.Settings().PrintBannerPath, &bannerError);
    if (!bannerError.isEmpty())
        QMessageBox::information(this, QCoreApplication::applicationName(), bannerError);
    auto* wait = new TPleaseWaitForm(window(), 300);
    wait->show();
    window()->setEnabled(false);
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    // The window keeps painting (the ring turns) while the pages are drawn.
    auto keepAlive = [&sinceEvents](const QString&) {
        if (sinceEvents.elapsed() > 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceEvents.restart();
        }
    };
    const int pages = PrintReport(device, *FModel, GridColumnWidths(), *FHeading, banner,
                                  NowDateTime(), keepAlive);
    window()->setEnabled(true);
    wait->close();
    return pages;
}

QString TReportPage::DefaultCsvName() const {
    return DefaultCsvFileName(FHeading->serialNo, FHeading->groupNum, FHeading->start,
                              FHeading->end);
}

void TReportPage::AskExportFile() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Exporting prepared data..."),
                                                      QDir::current().filePath(DefaultCsvName()),
                                                      tr("CSV File (*.csv)"));
    if (!path.isEmpty() && ExportCsv(path))
        OfferToOpenSavedFile(this, path);
}

bool TReportPage::ExportCsv(const QString& path) {
    const TSampleBuffer* buffer = FModel->Buffer();
    if (!buffer)
        return false;
    QString error;
    if (!WriteCsvFile(path, CsvText(*buffer, FModel->Titles(), UserDecimalSeparator()), &error)) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QStringLiteral("%1: %2").arg(path, error));
        return false;
    }
    return true;
}

// New data of the current log's device: the filter shows its new bounds; with "Automatically"
// on the selection keeps its width, moves to the end of the data and is generated at once.
void TReportPage::DeviceDataUpdated(const QString& serialNo) {
    const TGroupLog* log = CurrentLog();
    if (!log || log->ParentGroup->ParentDevice->SerialNo() != serialNo)
        return;
    FTimeFilter->SetLog(serialNo, log->LogName(), true);
    if (FAutomatically->isChecked()) {
        FTimeFilter->MoveToEnd();
        Generate();
    }
}

// The settings' note types; edited ones are stored and every graph draws its notes anew.
void TReportPage::AttachNoteTypes(TGraphForm& graph) {
    graph.Appearances = &FSession.Settings().NoteAppearances;
    graph.SaveNoteTypes = [this](const TNoteAppearances& edited) {
        FSession.Settings().NoteAppearances.SyncFrom(edited);
        FSession.Settings().WriteNoteAppearances();
        FGraphForm->RedrawNotes();
        for (const auto& [file, open] : FRefGraphs)
            open.first->RedrawNotes();
    };
}

void TReportPage::RebuildReferencesTree() {
    const QString current = FRefsTree->currentItem()
                                ? FRefsTree->currentItem()->data(0, Qt::UserRole).toString()
                                : QString();
    FRefsTree->clear();
    for (const auto& reference : FSession.References()) {
        auto* item = new QTreeWidgetItem(FRefsTree, {reference->settings.name});
        item->setData(0, Qt::UserRole, reference->fileName);
        item->setToolTip(
            0, QStringLiteral("%1\n%2").arg(reference->settings.description, reference->fileName));
        if (reference->fileName == current)
            FRefsTree->setCurrentItem(item);
    }
}

void TReportPage::ReferencesTreeMenu(const QPoint& at) {
    QTreeWidgetItem* item = FRefsTree->itemAt(at);
    if (!item)
        return;
    const QString file = item->data(0, Qt::UserRole).toString();
    QMenu menu(this);
    QAction* show = menu.addAction(tr("Show"));
    QAction* edit = menu.addAction(tr("Edit..."));
    QAction* remove = menu.addAction(tr("Delete"));
    QAction* information = menu.addAction(tr("Information"));
    QAction* chosen = menu.exec(FRefsTree->viewport()->mapToGlobal(at));
    if (chosen == show)
        ShowReference(file);
    else if (chosen == edit)
        EditReference(file);
    else if (chosen == remove)
        DeleteReference(file);
    else if (chosen == information)
        ShowReferenceInformation(file);
}

// The reference with its file's settings, channels and sample count read.
std::shared_ptr<TLogReference> TReportPage::DetailedReference(const QString& fileName) {
    std::shared_ptr<TLogReference> reference = FSession.FindReference(fileName);
    if (reference && reference->sampleCount < 0 && !FSession.ReadReferenceInfo(*reference))
        return nullptr;
    return reference;
}

TGraphForm* TReportPage::ReferenceGraph(const QString& fileName) const {
    const auto open = FRefGraphs.find(fileName);
    return open == FRefGraphs.end() ? nullptr : open->second.first;
}

TGraphForm* TReportPage::ShowReference(const QString& fileName) {
    if (TGraphForm* open = ReferenceGraph(fileName)) {
        FTabs->setCurrentWidget(open);
        return open;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TGraphForm* graph = nullptr;
    try {
        if (std::shared_ptr<TLogReference> reference = DetailedReference(fileName)) {
            auto samples = std::make_shared<TSampleBuffer>(FSession.ReferenceSamples(*reference));
            graph = new TGraphForm(FSession.Settings().SwitchTest, FTabs);
            AttachNoteTypes(*graph);
            graph->ShowReference(*reference, samples, FSession.ReferenceNotesPath(*reference));
            FRefGraphs[fileName] = {graph, reference};
            FTabs->addTab(graph, reference->settings.name);
            FTabs->setCurrentWidget(graph);
        }
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QString::fromUtf8(e.what()));
        return nullptr;
    }
    QApplication::restoreOverrideCursor();
    return graph;
}

void TReportPage::CloseReferenceGraph(const QString& fileName) {
    const auto open = FRefGraphs.find(fileName);
    if (open == FRefGraphs.end())
        return;
    TGraphForm* graph = open->second.first;
    FTabs->removeTab(FTabs->indexOf(graph));
    delete graph;
    FRefGraphs.erase(open);
}

bool TReportPage::CreateReference() {
    TGroupLog* log = TDeviceTree::ItemLog(FLogsTreeOperator->FindByPath(FGeneratedLogPath));
    const TSampleBuffer* samples = FModel->Buffer();
    if (!log || !samples || FGraphForm->Chart().IsEmpty())
        return false;
    const TDateTime now = NowDateTime();
    TEditReferenceForm dialog(
        true,
        QStringLiteral("Ref %1").arg(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), now)),
        QString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const TChartMan& chart = FGraphForm->Chart();
    TReferenceRequest request;
    request.name = dialog.Name();
    request.description = dialog.Description();
    for (int i = 0; i < chart.ChannelCount(); ++i)
        if (chart.Shown(i))
            request.channelIds << FGraphForm->Source().Channels.Item(i)->ID();
    request.first = dialog.FromCurrentView() ? std::max(chart.Visible().from, 0) : 0;
    request.last = dialog.FromCurrentView() ? std::min(chart.Visible().to, chart.Points() - 1)
                                            : chart.Points() - 1;
    request.groupSize = chart.GroupSize();
    auto* wait = new TPleaseWaitForm(window());
    wait->show();
    window()->setEnabled(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::shared_ptr<TLogReference> created;
    QString error;
    try {
        created = FSession.CreateReference(*log, *samples, request);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    window()->setEnabled(true);
    wait->close();
    if (!created) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             error.isEmpty() ? tr("The reference could not be created.") : error);
        return false;
    }
    if (dialog.ShowAfterCreation())
        ShowReference(created->fileName);
    return true;
}

void TReportPage::EditReference(const QString& fileName) {
    std::shared_ptr<TLogReference> reference = FSession.FindReference(fileName);
    if (!reference)
        return;
    TEditReferenceForm dialog(false, reference->settings.name, reference->settings.description,
                              this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        FSession.EditReference(*reference, dialog.Name(), dialog.Description());
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QString::fromUtf8(e.what()));
    }
}

void TReportPage::DeleteReference(const QString& fileName) {
    const auto answer =
        QMessageBox::question(this, QCoreApplication::applicationName(),
                              tr("Are you sure you want to delete the selected reference?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // Its graph goes first: the window reads the file it shows.
    CloseReferenceGraph(fileName);
    QCoreApplication::processEvents();
    QString error;
    if (!FSession.DeleteReference(fileName, &error)) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                        tr("Unable to delete \"%1\" file.").arg(fileName) +
                            QStringLiteral("\n\r\n\r\"%1\"").arg(error),
                        QMessageBox::Ok, this);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    }
}

void TReportPage::ShowReferenceInformation(const QString& fileName) {
    if (std::shared_ptr<TLogReference> reference = DetailedReference(fileName))
        TRefLogInfoDialog(*reference, this).exec();
}

void TReportPage::ShowLogsTree() {
    FTrees->setCurrentWidget(FLogsTree);
}
void TReportPage::ShowReferencesTree() {
    FTrees->setCurrentWidget(FRefsTree);
}
bool TReportPage::ShowsLogsTree() const {
    return FTrees->currentWidget() == FLogsTree;
}
void TReportPage::ShowTableTab() {
    FTabs->setCurrentIndex(0);
}
void TReportPage::ShowGraphTab() {
    FTabs->setCurrentWidget(FGraphTab);
}

void TReportPage::changeEvent(QEvent* event) {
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
    FSelection->setTitle(tr("Measurements selection") + QStringLiteral(":   ") +
                         QStringLiteral("%1 » %2 » %3")
                             .arg(group->ParentDevice->Name(), group->Name(),
                                  tr("Log %1").arg(log->GetShortName())));
    FSelectionText->setText(
        tr("Logged from %1 to %2, %3 samples")
            .arg(SecondsText(log->StartLogTimeMeas()), SecondsText(log->EndLogTimeMeas()))
            .arg(log->MeasCount()));
}
