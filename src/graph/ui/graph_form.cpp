/*
 * Assembles the graph window from a plot, a tool bar, a legend panel and two labels, and routes
 * signals between them. Tool bar and legend actions go to the plot or change the chart model,
 * while requests that concern the rest of the program leave as signals. ShowLog and ShowReference
 * store a source in the plot and then call RebuildGraph, which brings the legend, tool bar and
 * labels in line with the model. The plot owns that model, and the form and legend work on the
 * same instance. Floating is not stored but read from whether the widget is a window.
 */
#include "graph/ui/graph_form.h"

#include "common/errors.h"
#include "graph/ui/graph_tool_bar.h"
#include "graph/ui/legend_panel.h"
#include "presentation/csv_export.h"
#include "presentation/sample_texts.h"
#include "store/log_reference.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <cmath>

// FPlot must be initialised first, as the legend takes its chart and FPictures takes the plot
// itself. The order comes from the member declarations in the class, so moving those members
// changes it.
TGraphForm::TGraphForm(bool showBreaksWindow, QWidget* parent)
    : QWidget(parent), FShowBreaksWindow(showBreaksWindow), FPlot(new TChartPlot(this)),
      FToolBar(new TGraphToolBar(showBreaksWindow, this)),
      FLegend(new TLegendPanel(FPlot->Chart(), this)), FCursorLabel(new QLabel(this)),
      FNotesProblem(new QLabel(this)), FPictures(*FPlot, this) {
    setObjectName(QStringLiteral("GraphForm"));
    setWindowTitle(tr("Graph"));
    FCursorLabel->setObjectName(QStringLiteral("lblCursorTime"));
    FNotesProblem->setObjectName(QStringLiteral("lblNotesProblem"));
    FNotesProblem->setWordWrap(true);
    FNotesProblem->hide();
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(FPlot, 1);
    chartRow->addWidget(FLegend);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(FToolBar);
    layout->addLayout(chartRow, 1);
    layout->addWidget(FCursorLabel);
    layout->addWidget(FNotesProblem);
    ConnectToolBar();
    ConnectLegend();
    ConnectPlot();
    // Starts in the empty state: the tool bar stays disabled until RebuildGraph finds a chart that
    // is not empty.
    ClearGraph();
}

TGraphForm::~TGraphForm() = default;

void TGraphForm::ConnectToolBar() {
    connect(FToolBar, &TGraphToolBar::ResetViewClicked, FPlot, &TChartPlot::ResetView);
    connect(FToolBar, &TGraphToolBar::ZoomInClicked, FPlot, &TChartPlot::ZoomIn);
    connect(FToolBar, &TGraphToolBar::ZoomOutClicked, FPlot, &TChartPlot::ZoomOut);
    connect(FToolBar, &TGraphToolBar::MoveLeftClicked, FPlot, &TChartPlot::MoveLeft);
    connect(FToolBar, &TGraphToolBar::MoveRightClicked, FPlot, &TChartPlot::MoveRight);
    connect(FToolBar, &TGraphToolBar::PrintClicked, this, &TGraphForm::AskPrint);
    connect(FToolBar, &TGraphToolBar::CopyClicked, this, &TGraphForm::Copy);
    connect(FToolBar, &TGraphToolBar::SaveAsClicked, this, &TGraphForm::AskSaveAs);
    connect(FToolBar, &TGraphToolBar::CreateReferenceClicked, this,
            &TGraphForm::CreateReferenceRequested);
    connect(FToolBar, &TGraphToolBar::BreaksClicked, this, &TGraphForm::ShowBreaks);
    connect(FToolBar, &TGraphToolBar::FloatClicked, this, [this] { SetFloating(!IsFloating()); });
    connect(FToolBar, &TGraphToolBar::StayOnTopToggled, this, [this](bool on) {
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        // Changing a window flag hides the widget in Qt, so it has to be shown again.
        show();
    });
    // While floating, window() is this form; while docked, it is the top-level window around it.
    connect(FToolBar, &TGraphToolBar::OpacityChanged, this,
            [this](double opacity) { window()->setWindowOpacity(opacity); });
    connect(FToolBar, &TGraphToolBar::ShowBreaksToggled, FPlot, &TChartPlot::SetShowBreaks);
    connect(FToolBar, &TGraphToolBar::QuickHideToggled, this,
            [this](bool on) { Chart().QuickHide = on; });
    connect(FToolBar, &TGraphToolBar::HighlightToggled, FPlot, &TChartPlot::SetHighlightSelected);
}

void TGraphForm::ConnectLegend() {
    connect(FLegend, &TLegendPanel::Changed, FPlot, &TChartPlot::Refresh);
    connect(FLegend, &TLegendPanel::ChannelEntered, this, &TGraphForm::ChannelEntered);
    connect(FLegend, &TLegendPanel::ColourPicked, this, [this](int channel, TColorRef colour) {
        // The legend reports a position in the source's channel list; listeners outside get the
        // channel's own number instead.
        emit ChannelColourChanged(Source().Channels.Item(channel)->Num(), colour);
    });
    connect(FLegend, &TLegendPanel::ChannelSettingsRequested, this, [this](int channel) {
        emit ChannelSettingsRequested(Source().Channels.Item(channel)->Num());
    });
}

void TGraphForm::ConnectPlot() {
    connect(FPlot, &TChartPlot::CursorMoved, FCursorLabel, &QLabel::setText);
    connect(FPlot, &TChartPlot::SelectionChanged, FLegend, &TLegendPanel::ShowState);
    connect(FPlot, &TChartPlot::RowChosen, this, &TGraphForm::RowChosen);
    connect(FPlot, &TChartPlot::TableRequested, this, &TGraphForm::TableRequested);
    // With this policy Qt emits customContextMenuRequested, with the position in the plot's own
    // coordinates.
    FPlot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FPlot, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowChartMenu(at); });
}

void TGraphForm::ShowLog(TGroupLog& log, std::shared_ptr<const TSampleBuffer> samples,
                         qint64 groupSize) {
    FPlot->SetLog(log, std::move(samples), groupSize);
    RebuildGraph();
}

void TGraphForm::ShowReference(const TLogReference& reference,
                               std::shared_ptr<const TSampleBuffer> samples,
                               const QString& notesPath) {
    setWindowTitle(reference.settings.name);
    FPlot->SetReference(reference, std::move(samples), notesPath);
    RebuildGraph();
}

void TGraphForm::SetMainGraph(bool main) {
    FToolBar->SetCreateReferenceVisible(main);
}

void TGraphForm::RebuildGraph() {
    // The argument is worked out before Rebuild runs. A legend with 0 rows against 3 channels asks
    // for a new legend; with 3 rows against 3 channels Rebuild decides by itself whether to reset
    // it.
    const bool changed = FPlot->Rebuild(FLegend->RowCount() < Chart().ChannelCount());
    const bool empty = Chart().IsEmpty();
    FToolBar->setEnabled(!empty);
    FLegend->setEnabled(!empty);
    // Visibility follows the channel count alone, so a chart that is empty but has channels shows
    // its legend disabled.
    FLegend->setVisible(Chart().ChannelCount() > 0);
    FCursorLabel->setVisible(true);
    FCursorLabel->setText(Chart().CursorText(0));
    // The rows are built again only after a reset; otherwise the existing ones stay and ShowState
    // below updates them.
    if (changed) {
        FLegend->Build();
        FToolBar->SetAutoRightAxisEnabled(!Chart().CommonScale());
    }
    FLegend->ShowState();
    ShowNotesProblem(FPlot->Notes().Problem());
}

void TGraphForm::ShowNotesProblem(const QString& problem) {
    // Both texts are escaped because the label shows rich text, where a "<" in the problem would
    // be read as markup. One arg call fills both places, so a "%1" inside the problem is not
    // replaced. An empty problem hides the label.
    FNotesProblem->setText(
        QStringLiteral("<html><font color=\"red\">%1</font> %2")
            .arg(tr("The notes cannot be shown.").toHtmlEscaped(), problem.toHtmlEscaped()));
    FNotesProblem->setVisible(!problem.isEmpty());
}

void TGraphForm::ClearGraph() {
    FPlot->Clear();
    FLegend->hide();
    FCursorLabel->hide();
    FNotesProblem->hide();
    FToolBar->setEnabled(false);
}

void TGraphForm::RefreshChart() {
    FLegend->ShowState();
    FPlot->Refresh();
}

// The mouse over a shown channel's box selects the channel; with "Auto choose right Y-axis"
// its axis takes the grid too.
void TGraphForm::ChannelEntered(int channel) {
    // The model's series arguments are one higher than the channel index: channel 0 is passed as
    // 1.
    Chart().SelectSeries(channel + 1, FToolBar->HighlightSelected());
    if (FToolBar->AutoRightAxis()) {
        Chart().SetGridSeries(channel + 1);
        Chart().NormaliseBoxes(false);
    }
    RefreshChart();
}

void TGraphForm::SetNoteTypes(const TNoteAppearances* types,
                              std::function<void(const TNoteAppearances&)> save) {
    FPlot->Notes().SetTypes(types, std::move(save));
}

QAction* TGraphForm::ShowChartMenu(const QPoint& at) {
    if (Chart().IsEmpty())
        return nullptr;
    // Rounds to the nearest point, so 4.6 gives 5 and 4.4 gives 4. The result may lie outside the
    // data, which is why adding a note checks the range.
    const int index = static_cast<int>(std::lround(IndexAt(at.x())));
    int channel = -1;
    // Also fills in channel, which the note dialog needs later. A negative mark means there is no
    // note at this position.
    const int mark = NoteUnderMouse(at, index, channel);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("pmChart"));
    QAction* add = menu.addAction(tr("Add note..."));
    // A new note needs a free position, an existing point and a notes file. With 100 points, index
    // 99 passes and index 100 does not.
    add->setEnabled(mark < 0 && index >= 0 && index < Chart().Points() &&
                    !FPlot->Notes().Path().isEmpty());
    QAction* edit = menu.addAction(tr("Edit note..."));
    edit->setEnabled(mark >= 0);
    QAction* remove = menu.addAction(tr("Delete note"));
    remove->setEnabled(mark >= 0);
    menu.addSeparator();
    QAction* copy = menu.addAction(tr("Copy"));
    QAction* save = menu.addAction(tr("Save As..."));
    QAction* exportVisible = menu.addAction(tr("Export visible range..."));
    QAction* chosen = menu.exec(FPlot->mapToGlobal(at));
    // Adding and editing share one dialog; mark tells them apart, being negative when adding.
    if (chosen == add || chosen == edit)
        OpenNoteDialog(index, channel, mark);
    else if (chosen == remove)
        DeleteNote(mark);
    else if (chosen == copy)
        Copy();
    else if (chosen == save)
        AskSaveAs();
    else if (chosen == exportVisible)
        AskExportVisible();
    return chosen;
}

void TGraphForm::AskExportVisible() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export visible range..."), QDir::current().filePath(Chart().DefaultCsvName()),
        tr("CSV File (*.csv)"));
    // A cancelled file dialog returns an empty path, and nothing is written.
    if (!path.isEmpty())
        ExportVisible(path);
}

bool TGraphForm::ExportVisible(const QString& path) {
    // Only EFileError becomes a message and a false result; other exceptions pass on to the
    // caller.
    try {
        WriteCsvFile(path, Chart().VisibleCsvText(UserDecimalSeparator()));
        return true;
    } catch (const EFileError& e) {
        QMessageBox::warning(this, QCoreApplication::applicationName(), e.Message());
        return false;
    }
}

QCheckBox* TGraphForm::ChannelBox(int channel) const {
    return FLegend->ChannelBox(channel);
}

QCheckBox* TGraphForm::CommonBox(int channel) const {
    return FLegend->CommonBox(channel);
}

QToolButton* TGraphForm::YButton() const {
    return FLegend->YButton();
}

// Searches all descendants, so actions inside the tool bar are found too; an unknown name gives
// null.
QAction* TGraphForm::Action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

void TGraphForm::ShowBreaks() {
    if (!FShowBreaksWindow)
        return;
    // Each call opens another non-modal window, which deletes itself when closed. Its text is the
    // report as of this moment and does not follow later changes to the chart.
    auto* window = new QDialog(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("Breaks"));
    window->setObjectName(QStringLiteral("BreaksForm"));
    window->setGeometry(730, 352, 406, 265);
    auto* text = new QPlainTextEdit(Chart().BreaksReport(), window);
    text->setReadOnly(true);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    window->show();
}

void TGraphForm::keyPressEvent(QKeyEvent* event) {
    // B counts only without modifiers, so combinations such as Ctrl+B go on to the base class.
    if (event->key() == Qt::Key_B && event->modifiers() == Qt::NoModifier && FShowBreaksWindow) {
        ShowBreaks();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A form without a parent already counts as floating, so asking it to float does nothing. Docking
// only emits a request: the receiver has to give the form a parent again.
void TGraphForm::SetFloating(bool floating) {
    if (floating == IsFloating())
        return;
    if (floating) {
        setParent(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                               Qt::WindowTitleHint);
        resize(900, 600);
        // setParent leaves the widget hidden, so it must be shown explicitly.
        show();
    } else {
        // Done before the dock request, while window() is still this form; once docked, an opacity
        // change would reach the enclosing window.
        FToolBar->ResetTransparency();
        emit DockRequested();
    }
    FToolBar->ShowFloating(floating);
}

// Closing the floating window docks it back into the report tabs.
void TGraphForm::closeEvent(QCloseEvent* event) {
    if (IsFloating()) {
        // Ignoring the event keeps the form alive for docking. The early return matters, since the
        // base handler would accept the close.
        event->ignore();
        SetFloating(false);
        return;
    }
    QWidget::closeEvent(event);
}

// A graph window cannot be minimised.
void TGraphForm::changeEvent(QEvent* event) {
    // Clears just the minimised bit, so a maximised window stays maximised. The state change this
    // causes finds the window no longer minimised, which ends the repetition.
    if (event->type() == QEvent::WindowStateChange && isWindow() && isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    QWidget::changeEvent(event);
}
