#include "graph/ui/graph_form.h"

#include "graph/ui/custom_note_form.h"
#include "presentation/sample_selection.h"
#include "presentation/sample_texts.h"
#include "store/data_paths.h"
#include "store/group_log.h"
#include "store/log_reference.h"
#include "widgets/colour_chooser.h"
#include "widgets/saved_file_question.h"
#include "widgets/translated_texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <qcustomplot.h>

namespace {

const QColor Teal(0, 128, 128);

// X labels: the time of the point at each tick, the time over the date.
class TPointTimeTicker : public QCPAxisTicker {
public:
    explicit TPointTimeTicker(const TChartMan& chart) : FChart(chart) {}

protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override {
        const int index = static_cast<int>(std::lround(tick));
        if (index < 0 || index >= FChart.Points() || std::abs(tick - index) > 1e-9)
            return {};
        const TDateTime t = FChart.PointTime(index);
        return SampleTimeText(t, UserDecimalSeparator()).mid(11) + QLatin1Char('\n') +
               FormatDateTime(QStringLiteral("yyyy-mm-dd"), t);
    }
    int getSubTickCount(double) override { return 1; }

private:
    const TChartMan& FChart;
};

Qt::CheckState ToCheckState(TBoxState state) {
    switch (state) {
    case TBoxState::Checked:
        return Qt::Checked;
    case TBoxState::Grayed:
        return Qt::PartiallyChecked;
    case TBoxState::Unchecked:
        break;
    }
    return Qt::Unchecked;
}

} // namespace

bool SaveBitmapAs(const QImage& image, int type, const QString& path, QString* error) {
    const char* formats[] = {"BMP", "JPG", "PNG"};
    if (type < 0 || type > 2) {
        *error = QCoreApplication::translate("TGraphForm", "Unknown file format!");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!image.save(&file, formats[type], type == 1 ? 100 : -1)) {
        *error = file.error() != QFileDevice::NoError
                     ? file.errorString()
                     : QCoreApplication::translate("TGraphForm", "The picture could not be "
                                                                 "written.");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

int PictureTypeOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return int(TPictureType::Png);
    if (suffix == QLatin1String("bmp"))
        return int(TPictureType::Bmp);
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return int(TPictureType::Jpeg);
    return -1;
}

// Shows the chart's own legend with the box captions and the printed title, hides the cursor;
// everything goes back when the guard ends, also on failure.
class TGraphForm::TPrintLook {
public:
    explicit TPrintLook(TGraphForm& form) : FForm(form), FTitle(form.FTitle->text()) {
        QCustomPlot* plot = form.FPlot;
        // The texts list the shown channels in order.
        const QStringList texts = form.FChart.PrintLegendTexts();
        int shown = 0;
        for (int i = 0; i < form.FItems.size(); ++i) {
            QCPGraph* graph = form.FItems[i].graph;
            graph->removeFromLegend();
            if (form.FChart.Shown(i)) {
                graph->addToLegend();
                graph->setName(texts.value(shown++));
            }
        }
        plot->legend->setVisible(true);
        form.FTitle->setText(form.FChart.PrintTitle());
        SetCursorVisible(false);
    }
    ~TPrintLook() {
        FForm.FPlot->legend->setVisible(false);
        FForm.FTitle->setText(FTitle);
        SetCursorVisible(true);
        FForm.FPlot->replot();
    }

private:
    void SetCursorVisible(bool visible) {
        FForm.FCursorLine->setVisible(visible && FForm.FCursorLine->point1->key() >= 0);
        for (int i = 0; i < FForm.FItems.size(); ++i) {
            const bool shown =
                visible && FForm.FChart.Shown(i) && FForm.FCursorLine->point1->key() >= 0;
            FForm.FItems[i].tracer->setVisible(shown);
            FForm.FItems[i].value->setVisible(shown);
        }
    }

    TGraphForm& FForm;
    QString FTitle;
};

TGraphForm::TGraphForm(bool testSwitch, QWidget* parent)
    : QWidget(parent), FTexts(new TTranslatedTexts(this, "TGraphForm")), FTestSwitch(testSwitch),
      FPlot(new QCustomPlot(this)) {
    setObjectName(QStringLiteral("GraphForm"));
    setWindowTitle(tr("Graph"));
    FChart.SetGraphSource(&FSource);
    CreateToolBar();
    CreateLegendPanel();

    FPlot->setObjectName(QStringLiteral("chart"));
    FPlot->setNoAntialiasingOnDrag(true);
    FPlot->plotLayout()->insertRow(0);
    FTitle = new QCPTextElement(FPlot, QString(), QFont(font().family(), 10, QFont::Bold));
    FPlot->plotLayout()->addElement(0, 0, FTitle);
    FPlot->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TPointTimeTicker(FChart)));
    FPlot->xAxis->ticker()->setTickCount(6);
    FCommonAxis = FPlot->yAxis;
    FPlot->legend->setVisible(false);
    FPlot->legend->setBrush(QColor(255, 255, 255, 230));
    FPlot->setSelectionRectMode(QCP::srmZoom);
    FCursorLine = new QCPItemStraightLine(FPlot);
    FCursorLine->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    FCursorLine->point1->setCoords(-1, 0);
    FCursorLine->point2->setCoords(-1, 1);
    FCursorLine->setVisible(false);
    FBreakText = new QCPItemText(FPlot);
    FBreakText->setColor(Qt::red);
    FBreakText->setFont(QFont(QStringLiteral("Tahoma"), 9, QFont::Bold));
    FBreakText->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    FBreakText->setVisible(false);
    connect(FPlot, &QCustomPlot::mouseMove, this, &TGraphForm::MouseMoved);
    connect(FPlot, &QCustomPlot::mousePress, this, &TGraphForm::MousePressed);
    connect(FPlot, &QCustomPlot::mouseRelease, this, &TGraphForm::MouseReleased);
    connect(FPlot, &QCustomPlot::mouseWheel, this, &TGraphForm::Wheel);
    FPlot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FPlot, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowChartMenu(at); });
    connect(FPlot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange& range) {
                if (FSyncingRange)
                    return;
                FChart.SetVisible({int(std::lround(range.lower)), int(std::lround(range.upper))});
                RectangleZoomed();
            });

    FCursorLabel = new QLabel(this);
    FCursorLabel->setObjectName(QStringLiteral("lblCursorTime"));
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(FPlot, 1);
    chartRow->addWidget(FLegendPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(FToolBar);
    layout->addLayout(chartRow, 1);
    layout->addWidget(FCursorLabel);
    ClearGraph();
}

TGraphForm::~TGraphForm() = default;

void TGraphForm::CreateToolBar() {
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName(QStringLiteral("tbGraph"));
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto add = [this](const QString& name, const char* text, auto slot,
                      const QKeySequence& key = {}) {
        QAction* action = FToolBar->addAction(QString(), this, slot);
        FTexts->Text(action, text, [action](const QString& t) { action->setText(t); });
        action->setObjectName(name);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        return action;
    };
    add(QStringLiteral("actResetView"), QT_TR_NOOP("Reset view"), &TGraphForm::ResetView);
    add(QStringLiteral("actZoomIn"), QT_TR_NOOP("Zoom In"), &TGraphForm::ZoomIn,
        QKeySequence::ZoomIn);
    add(QStringLiteral("actZoomOut"), QT_TR_NOOP("Zoom Out"), &TGraphForm::ZoomOut,
        QKeySequence::ZoomOut);
    add(QStringLiteral("actMoveLeft"), QT_TR_NOOP("Move Left"), &TGraphForm::MoveLeft);
    add(QStringLiteral("actMoveRight"), QT_TR_NOOP("Move Right"), &TGraphForm::MoveRight);
    FToolBar->addSeparator();
    add(QStringLiteral("actPrintGraph"), QT_TR_NOOP("Print Graph..."), &TGraphForm::AskPrint);
    add(QStringLiteral("actCopy"), QT_TR_NOOP("Copy"), &TGraphForm::Copy);
    add(QStringLiteral("actSaveAs"), QT_TR_NOOP("Save As..."), &TGraphForm::AskSaveAs);
    FCreateReference = add(QStringLiteral("actCreateReference"), QT_TR_NOOP("Create reference"),
                           &TGraphForm::CreateReferenceRequested);
    FCreateReference->setVisible(false);
    FBreaksAction =
        add(QStringLiteral("actBreaks"), QT_TR_NOOP("&Breaks"), &TGraphForm::ShowBreaks);
    FBreaksAction->setVisible(FTestSwitch);
    FToolBar->addSeparator();

    auto* options = new QToolButton(FToolBar);
    options->setObjectName(QStringLiteral("btnGraphOptions"));
    FTexts->Captioned(options, QT_TR_NOOP("Options"));
    options->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(options);
    auto option = [this, menu](const QString& name, const char* text, bool on) {
        QAction* action = menu->addAction(QString());
        FTexts->Text(action, text, [action](const QString& t) { action->setText(t); });
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(on);
        return action;
    };
    FShowBreaks = option(QStringLiteral("actShowBreaks"), QT_TR_NOOP("Show breaks"), true);
    FQuickHide = option(QStringLiteral("actQuickHide"), QT_TR_NOOP("Quick hide channels"), false);
    FHighlight =
        option(QStringLiteral("actHighlight"), QT_TR_NOOP("Highlight selected channel"), false);
    FTexts->Text(FHighlight, QT_TR_NOOP("Drawing may be slow with much data"),
                 [this](const QString& t) { FHighlight->setToolTip(t); });
    FAutoRightAxis =
        option(QStringLiteral("actAutoRightAxis"), QT_TR_NOOP("Auto choose right Y-axis"), false);
    connect(FShowBreaks, &QAction::toggled, this, [this] {
        DrawBreaks();
        FPlot->replot();
    });
    connect(FQuickHide, &QAction::toggled, this, [this](bool on) { FChart.QuickHide = on; });
    connect(FHighlight, &QAction::toggled, this, [this] {
        ApplyChannelLooks();
        FPlot->replot();
    });
    options->setMenu(menu);
    FToolBar->addWidget(options);

    FFloat = add(QStringLiteral("actFloat"), QT_TR_NOOP("Float"),
                 [this] { SetFloating(!IsFloating()); });
    FStayOnTop = add(QStringLiteral("actStayOnTop"), QT_TR_NOOP("Stay on top"), [this](bool on) {
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        show();
    });
    FStayOnTop->setCheckable(true);
    FStayOnTop->setEnabled(false);
    auto* transparency = FTexts->Captioned(new QLabel(FToolBar), QT_TR_NOOP("Transparency"));
    FToolBar->addWidget(transparency);
    FTransparency = new QSlider(Qt::Horizontal, FToolBar);
    FTransparency->setObjectName(QStringLiteral("tbTransparency"));
    FTransparency->setRange(0, 30);
    FTransparency->setValue(30);
    FTransparency->setMaximumWidth(90);
    FTransparency->setEnabled(false); // the floating window's own
    connect(FTransparency, &QSlider::valueChanged, this, [this](int position) {
        window()->setWindowOpacity((std::lround(position * 150 / 30.0) + 105) / 255.0);
    });
    FToolBar->addWidget(FTransparency);
}

void TGraphForm::CreateLegendPanel() {
    FLegendPanel = new QWidget(this);
    FLegendPanel->setObjectName(QStringLiteral("pnlLegend"));
    FLegendGrid = new QGridLayout(FLegendPanel);
    FLegendGrid->setContentsMargins(4, 4, 4, 4);
    FLegendGrid->setVerticalSpacing(1);
    FYButton = new QToolButton(FLegendPanel);
    FYButton->setObjectName(QStringLiteral("lblY"));
    FYButton->setText(QStringLiteral("Y"));
    FYButton->setAutoRaise(true);
    FTexts->Text(FYButton,
                 QT_TR_NOOP("Main LEFT Y-Axis\r\n(Click to change visibility state for all "
                            "channels)"),
                 [this](const QString& t) { FYButton->setToolTip(t); });
    FYcButton = new QToolButton(FLegendPanel);
    FYcButton->setObjectName(QStringLiteral("lblYc"));
    FYcButton->setText(tr("Yc"));
    FYcButton->setAutoRaise(true);
    connect(FYButton, &QToolButton::clicked, this, [this] {
        FChart.CycleBoxes();
        RefreshLegendPanel();
    });
    connect(FYcButton, &QToolButton::clicked, this, [this] {
        FChart.CycleCommonBoxes();
        RefreshLegendPanel();
    });
    FLegendGrid->addWidget(FYButton, 0, 0);
    FLegendGrid->addWidget(FYcButton, 0, 1);
}

QCheckBox* TGraphForm::AddLegendRow(int channel) {
    TChannelRow row;
    row.box = new QCheckBox(FLegendPanel);
    row.box->setObjectName(QStringLiteral("chb%1").arg(channel));
    row.box->setTristate(true);
    row.common = new QCheckBox(FLegendPanel);
    row.common->setObjectName(QStringLiteral("chbCom%1").arg(channel));
    row.colour = new QComboBox(FLegendPanel);
    row.colour->setObjectName(QStringLiteral("colsel%1").arg(channel));
    row.colour->setIconSize(QSize(14, 14));
    row.colour->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row.caption = new QLabel(FLegendPanel);
    for (QWidget* widget : {static_cast<QWidget*>(row.box), static_cast<QWidget*>(row.common)}) {
        widget->installEventFilter(this);
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, channel, widget](const QPoint& at) {
                    ChannelMenu(channel, widget->mapToGlobal(at));
                });
    }
    connect(row.box, &QCheckBox::clicked, this, [this, channel] { BoxClicked(channel); });
    connect(row.common, &QCheckBox::clicked, this, [this, channel] { CommonBoxClicked(channel); });
    connect(row.colour, qOverload<int>(&QComboBox::activated), this,
            [this, channel](int entry) { ColourPicked(channel, entry); });
    const int line = channel + 1;
    FLegendGrid->addWidget(row.box, line, 0);
    FLegendGrid->addWidget(row.common, line, 1);
    FLegendGrid->addWidget(row.colour, line, 2);
    FLegendGrid->addWidget(row.caption, line, 3);
    FLegendGrid->setRowStretch(line, 0);
    FLegendGrid->setRowStretch(line + 1, 1);
    FRows << row;
    return row.box;
}

// A new source: one row per channel, the automatic colour first in each selector.
void TGraphForm::BuildLegendPanel() {
    const bool common = FChart.CommonScale();
    while (FRows.size() < FChart.ChannelCount())
        AddLegendRow(FRows.size());
    for (int i = 0; i < FRows.size(); ++i) {
        const TChannelRow& row = FRows[i];
        const bool used = i < FChart.ChannelCount();
        for (QWidget* widget :
             {static_cast<QWidget*>(row.box), static_cast<QWidget*>(row.common),
              static_cast<QWidget*>(row.colour), static_cast<QWidget*>(row.caption)})
            widget->setVisible(used);
        if (!used)
            continue;
        FillChartColourChooser(*row.colour, DefaultChartColour(i));
        row.caption->setText(FChart.Caption(i));
        row.common->setEnabled(!common);
    }
    FYcButton->setEnabled(!common);
    FYcButton->setToolTip(
        common ? QString()
               : tr("Additional RIGHT Yc-Axis with common values\r\n(Click to change visibility "
                    "state for all channels)"));
    FAutoRightAxis->setEnabled(!common);
}

// The boxes, colours and captions from the model, then the chart.
void TGraphForm::RefreshLegendPanel() {
    for (int i = 0; i < FChart.ChannelCount() && i < FRows.size(); ++i) {
        const TChannelRow& row = FRows[i];
        row.box->setCheckState(ToCheckState(FChart.Box(i)));
        row.common->setChecked(FChart.CommonBox(i));
        SelectChartColour(*row.colour, FChart.Colour(i));
        QFont font = row.caption->font();
        font.setUnderline(FChart.GridSeries() == i + 1);
        font.setBold(FChart.Highlighted() && FChart.SelectedSeries() == i + 1);
        row.caption->setFont(font);
    }
    for (int i = 0; i < FItems.size(); ++i)
        LoadChannelData(i);
    ApplyChannelLooks();
    ApplyRanges();
    DrawNotes();
    FPlot->replot();
}

void TGraphForm::ChannelMenu(int channel, const QPoint& at) {
    QMenu menu(this);
    QAction* visible = menu.addAction(tr("Visible"));
    visible->setCheckable(true);
    visible->setChecked(FChart.Shown(channel));
    QAction* axis = nullptr;
    QAction* grid = nullptr;
    if (!FChart.CommonScale()) {
        axis = menu.addAction(tr("Y-Axis"));
        axis->setCheckable(true);
        axis->setChecked(FChart.Box(channel) == TBoxState::Checked);
        grid = menu.addAction(tr("Set Grid"));
        grid->setEnabled(FChart.Shown(channel) && FChart.GridSeries() != channel + 1);
    }
    QAction* chosen = menu.exec(at);
    if (!chosen)
        return;
    if (chosen == visible)
        FChart.SetBox(channel, FChart.Shown(channel) ? TBoxState::Unchecked
                                                     : (FChart.MayBeGrayed() ? TBoxState::Grayed
                                                                             : TBoxState::Checked));
    else if (chosen == axis)
        FChart.SetBox(channel, axis->isChecked() ? TBoxState::Checked : TBoxState::Grayed);
    else if (chosen == grid)
        FChart.SetGridSeries(channel + 1);
    RefreshLegendPanel();
}

// A click moves the box on as the legend's boxes always went: unchecked, checked, greyed
// (where allowed), unchecked.
void TGraphForm::BoxClicked(int channel) {
    TBoxState next = TBoxState::Unchecked;
    switch (FChart.Box(channel)) {
    case TBoxState::Unchecked:
        next = TBoxState::Checked;
        break;
    case TBoxState::Checked:
        next = FChart.MayBeGrayed() ? TBoxState::Grayed : TBoxState::Unchecked;
        break;
    case TBoxState::Grayed:
        break;
    }
    FChart.SetBox(channel, next);
    RefreshLegendPanel();
}

void TGraphForm::CommonBoxClicked(int channel) {
    FChart.SetCommonBox(channel, FRows[channel].common->isChecked());
    RefreshLegendPanel();
}

void TGraphForm::ColourPicked(int channel, int entry) {
    const TColorRef colour = FRows[channel].colour->itemData(entry).value<TColorRef>();
    FChart.SetChannelColour(channel, colour);
    RefreshLegendPanel();
    emit ChannelColourChanged(FSource.Channels.Item(channel)->Num(), colour);
}

QCheckBox* TGraphForm::ChannelBox(int channel) const {
    return FRows.value(channel).box;
}
QCheckBox* TGraphForm::CommonBox(int channel) const {
    return FRows.value(channel).common;
}
QCPGraph* TGraphForm::ChannelGraph(int channel) const {
    return FItems.value(channel).graph;
}
QCPAxis* TGraphForm::ChannelAxis(int channel) const {
    return FItems.value(channel).left;
}
QAction* TGraphForm::Action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

void TGraphForm::ShowLog(TGroupLog& log, std::shared_ptr<const TSampleBuffer> samples,
                         qint64 groupSize) {
    FSource.SetLog(&log);
    NotesPath = DataPaths::NotesDatabase(log.DevLogConfDir());
    FChart.SetSampleSource(std::move(samples), groupSize);
    RebuildGraph();
}

void TGraphForm::ShowReference(const TLogReference& reference,
                               std::shared_ptr<const TSampleBuffer> samples,
                               const QString& notesPath) {
    FSource.SetReference(&reference);
    NotesPath = notesPath;
    setWindowTitle(reference.settings.name);
    FChart.SetSampleSource(std::move(samples), 1);
    RebuildGraph();
}

void TGraphForm::SetMainGraph(bool main) {
    FCreateReference->setVisible(main);
}

void TGraphForm::RebuildGraph() {
    const bool changed = FSource.SourceChanged() || FRows.size() < FChart.ChannelCount();
    // Viewing makes no notes file; the first note does.
    FChart.SetNotes(!NotesPath.isEmpty() && QFileInfo::exists(NotesPath)
                        ? TNotesDBManager(NotesPath).OpenNotes()
                        : QList<TGraphNote>());
    FChart.BuildGraph();
    if (changed)
        FChart.BuildLegend();
    const bool empty = FChart.IsEmpty();
    FToolBar->setEnabled(!empty);
    FLegendPanel->setEnabled(!empty);
    FPlot->setEnabled(!empty);
    FLegendPanel->setVisible(FChart.ChannelCount() > 0);
    FCursorLabel->setVisible(true);
    FCursorLabel->setText(FChart.CursorText(0));
    if (changed)
        BuildLegendPanel();
    CreateChannelItems();
    DrawBreaks();
    ShowRange(FChart.Visible());
    RefreshLegendPanel();
}

const TNoteAppearances& TGraphForm::NoteTypes() const {
    return Appearances ? *Appearances : FDefaultNoteTypes;
}

// Every note of a shown channel (or of all channels) as a box in its note type's look, with an
// arrow to its point unless it is a balloon or a line.
void TGraphForm::DrawNotes() {
    RemoveNoteItems();
    for (const TNoteMark& mark : FChart.NoteMarks()) {
        const bool all = mark.channel < 0;
        if (!all && (mark.channel >= FItems.size() || !FChart.Shown(mark.channel) ||
                     std::isnan(FChart.Value(mark.channel, mark.index))))
            continue;
        const TNoteAppearance* look = NoteTypes().FindByID(mark.note.apprId);
        if (!look)
            look = NoteTypes().Item(0);
        TNoteItems items;
        items.anchor = new QCPItemTracer(FPlot);
        items.anchor->setStyle(QCPItemTracer::tsNone);
        if (all) {
            items.anchor->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
            items.anchor->position->setCoords(mark.index, 0.12);
        } else {
            items.anchor->setGraph(FItems[mark.channel].graph);
            items.anchor->setGraphKey(mark.index);
        }
        const bool balloon = look->Shape == 3;
        const int dx = (balloon ? -6 : 7) + look->OffsetX - (all ? 3 : 0);
        const int dy =
            all ? -(balloon ? 4 : 15) - look->OffsetY - 24 : (balloon ? 4 : 15) + look->OffsetY;
        items.text = new QCPItemText(FPlot);
        items.text->position->setParentAnchor(items.anchor->position);
        items.text->position->setCoords(dx, all ? -dy : -dy);
        items.text->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
        items.text->setText(mark.note.text);
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(9 + 3);
        font.setItalic(all);
        items.text->setFont(font);
        items.text->setColor(look->FontColor == clWindowText ? QColor(Qt::black)
                                                             : ToQColor(look->FontColor));
        items.text->setPadding(QMargins(4, 2, 4, 2));
        const QColor line = ToQColor(look->LineColor);
        items.text->setPen(look->Shape == 4 ? Qt::NoPen : QPen(line, look->BorderW));
        const TColorRef tint =
            all ? RGBColor(255, 255, 255) : ColorWithLuminance(FChart.Colour(mark.channel), 220);
        items.text->setBrush(look->BkColor == clNone ? QBrush(ToQColor(tint))
                                                     : QBrush(ToQColor(look->BkColor)));
        if (look->Shape <= 2 || look->Shape == 4) {
            items.arrow = new QCPItemLine(FPlot);
            items.arrow->start->setParentAnchor(items.text->bottomLeft);
            items.arrow->end->setParentAnchor(items.anchor->position);
            items.arrow->setPen(QPen(line, look->Shape == 4 ? look->BorderW : (all ? 2 : 1)));
            if (look->Shape <= 2 && !all)
                items.arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 6, 6));
        }
        items.mark = int(&mark - FChart.NoteMarks().data());
        FNoteItems << items;
    }
}

// Before the graphs they hang on go.
void TGraphForm::RemoveNoteItems() {
    for (const TNoteItems& items : FNoteItems) {
        if (items.arrow)
            FPlot->removeItem(items.arrow);
        FPlot->removeItem(items.text);
        FPlot->removeItem(items.anchor);
    }
    FNoteItems.clear();
}

void TGraphForm::RedrawNotes() {
    DrawNotes();
    FPlot->replot();
}

QString TGraphForm::NoteItemText(int item) const {
    return FNoteItems.value(item).text ? FNoteItems[item].text->text() : QString();
}

bool TGraphForm::NoteBoxAt(const QPoint& at) const {
    return NoteItemAt(at) >= 0;
}

int TGraphForm::NoteItemAt(const QPoint& at) const {
    for (int i = FNoteItems.size() - 1; i >= 0; --i) {
        const QRectF box(FNoteItems[i].text->topLeft->pixelPosition(),
                         FNoteItems[i].text->bottomRight->pixelPosition());
        if (box.contains(at))
            return i;
    }
    return -1;
}

int TGraphForm::NoteUnderMouse(const QPoint& at, int index, int& channel) const {
    channel = NearestChannelAt(at, index);
    const int item = NoteItemAt(at);
    if (item >= 0)
        return FNoteItems[item].mark;
    return FChart.NoteMarkAt(index, channel);
}

QAction* TGraphForm::ShowChartMenu(const QPoint& at) {
    if (FChart.IsEmpty())
        return nullptr;
    const int index = static_cast<int>(std::lround(IndexAt(at.x())));
    int channel = -1;
    const int mark = NoteUnderMouse(at, index, channel);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("pmChart"));
    QAction* add = menu.addAction(tr("Add note..."));
    add->setEnabled(mark < 0 && index >= 0 && index < FChart.Points() && !NotesPath.isEmpty());
    QAction* edit = menu.addAction(tr("Edit note..."));
    edit->setEnabled(mark >= 0);
    QAction* remove = menu.addAction(tr("Delete note"));
    remove->setEnabled(mark >= 0);
    menu.addSeparator();
    QAction* copy = menu.addAction(tr("Copy"));
    QAction* save = menu.addAction(tr("Save As..."));
    QAction* chosen = menu.exec(FPlot->mapToGlobal(at));
    if (chosen == add || chosen == edit)
        OpenNoteDialog(index, channel, mark);
    else if (chosen == remove)
        DeleteNote(mark);
    else if (chosen == copy)
        Copy();
    else if (chosen == save)
        AskSaveAs();
    return chosen;
}

void TGraphForm::OpenNoteDialog(int index, int channel, int mark) {
    if (NotesPath.isEmpty() || index < 0 || index >= FChart.Points())
        return;
    TNotesDBManager notes(NotesPath);
    TGraphNote note;
    bool accepted = false;
    if (mark >= 0) {
        const TNoteMark found = FChart.NoteMarks()[mark];
        note = notes.FindNote(found.note.sampleId, found.note.chanId).value_or(found.note);
        index = found.index;
        channel = found.channel;
        TCustomNoteForm dialog(NoteTypes(), note.apprId, note.text, this);
        if (SaveNoteTypes)
            dialog.SetNoteTypesSaver(SaveNoteTypes);
        accepted = dialog.exec() == QDialog::Accepted;
        note.apprId = dialog.AppearanceId();
        note.text = dialog.Text();
    } else {
        const TChannel* c = channel >= 0 ? FSource.Channels.Item(channel) : nullptr;
        TCustomNoteForm dialog(
            NoteTypes(), SampleTimeText(FChart.PointTime(index), UserDecimalSeparator()),
            c ? QStringLiteral("%1 (%2)").arg(c->Name()).arg(c->Num() + 1) : QString(),
            channel >= 0 && FChart.NoteMarkAt(index, channel) >= 0,
            FChart.NoteMarkAt(index, -1) >= 0, this);
        if (SaveNoteTypes)
            dialog.SetNoteTypesSaver(SaveNoteTypes);
        accepted = dialog.exec() == QDialog::Accepted;
        if (dialog.ForAllChannels())
            channel = -1;
        note.sampleId = FChart.SampleId(index);
        note.chanId = FChart.ChannelSourceId(channel);
        note.apprId = dialog.AppearanceId();
        note.text = dialog.Text();
    }
    if (!accepted)
        return;
    note.timeStamp = NowDateTime();
    note.noteType = 1;
    note.value = 0;
    note.textFocused.clear();
    notes.SaveNote(note);
    FChart.PutNoteMark(index, channel, note);
    DrawNotes();
    FPlot->replot();
}

void TGraphForm::DeleteNote(int mark) {
    if (mark < 0 || mark >= FChart.NoteMarks().size() || NotesPath.isEmpty())
        return;
    const TNoteMark found = FChart.NoteMarks()[mark];
    TNotesDBManager(NotesPath).DeleteNote(found.note.sampleId, found.note.chanId);
    FChart.RemoveNoteMark(found.index, found.channel);
    DrawNotes();
    FPlot->replot();
}

void TGraphForm::ClearGraph() {
    FChart.Clear();
    CreateChannelItems();
    DrawBreaks();
    FTitle->setText(QString());
    FLegendPanel->hide();
    FCursorLabel->hide();
    FToolBar->setEnabled(false);
    FPlot->replot();
}

// One graph per channel on its own left axis, mirrored by a right axis for the common scale.
void TGraphForm::CreateChannelItems() {
    RemoveNoteItems();
    for (const TChannelItems& items : FItems) {
        FPlot->removeItem(items.tracer);
        FPlot->removeItem(items.value);
        FPlot->removeGraph(items.graph);
        FPlot->axisRect()->removeAxis(items.left);
        FPlot->axisRect()->removeAxis(items.right);
    }
    FItems.clear();
    QList<QCPAxis*> zoomed{FCommonAxis};
    for (int i = 0; i < FChart.ChannelCount(); ++i) {
        TChannelItems items;
        items.left = FPlot->axisRect()->addAxis(QCPAxis::atLeft);
        items.right = FPlot->axisRect()->addAxis(QCPAxis::atRight);
        items.left->grid()->setVisible(false);
        items.right->grid()->setVisible(false);
        connect(items.left, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), items.right,
                qOverload<const QCPRange&>(&QCPAxis::setRange));
        items.graph = FPlot->addGraph(FPlot->xAxis, items.left);
        items.graph->setAdaptiveSampling(true);
        items.tracer = new QCPItemTracer(FPlot);
        items.tracer->setStyle(QCPItemTracer::tsCircle);
        items.tracer->setSize(7);
        items.tracer->setVisible(false);
        items.value = new QCPItemText(FPlot);
        items.value->position->setParentAnchor(items.tracer->position);
        items.value->position->setCoords(8, -10);
        items.value->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        items.value->setPadding(QMargins(3, 1, 3, 1));
        items.value->setVisible(false);
        zoomed << items.left;
        FItems << items;
    }
    FPlot->axisRect()->setRangeZoomAxes({FPlot->xAxis}, zoomed);
    FPlot->axisRect()->setRangeDragAxes({FPlot->xAxis}, zoomed);
    FCursorLine->setVisible(false);
    FCursorLine->point1->setCoords(-1, 0);
    FCursorLine->point2->setCoords(-1, 1);
}

// A hidden channel's points are freed unless "Quick hide channels" keeps them.
void TGraphForm::LoadChannelData(int channel) {
    QCPGraph* graph = FItems[channel].graph;
    const bool wanted = FChart.PointsLoaded(channel) && !FChart.IsEmpty();
    const bool held = !graph->data()->isEmpty();
    if (wanted == held)
        return;
    if (!wanted) {
        graph->data()->clear();
        return;
    }
    QVector<QCPGraphData> points(FChart.Points());
    for (int k = 0; k < points.size(); ++k)
        points[k] = QCPGraphData(k, FChart.Value(channel, k));
    graph->data()->set(points, true);
}

void TGraphForm::ApplyChannelLooks() {
    const bool common = FChart.CommonScale();
    FCommonAxis->setVisible(common && !FItems.isEmpty());
    FCommonAxis->grid()->setVisible(common);
    for (int i = 0; i < FItems.size(); ++i) {
        const TChannelItems& items = FItems[i];
        const TAxisLook look = FChart.AxisOf(i);
        const QColor colour = ToQColor(FChart.Colour(i));
        const bool shown = FChart.Shown(i);
        const bool bold =
            FHighlight->isChecked() && FChart.Highlighted() && FChart.SelectedSeries() == i + 1;
        items.graph->setVisible(shown);
        items.graph->setPen(QPen(shown ? colour : Qt::transparent, bold ? 2 : 1));
        items.graph->setValueAxis(common ? FCommonAxis : items.left);
        items.left->setVisible(look.visible && look.side != TAxisSide::Right);
        items.right->setVisible(look.visible && look.side != TAxisSide::Left);
        for (QCPAxis* axis : {items.left, items.right}) {
            axis->setTickPen(QPen(ToQColor(look.tickColour)));
            axis->setSubTickPen(QPen(ToQColor(look.tickColour)));
            axis->setBasePen(QPen(ToQColor(look.tickColour)));
            axis->setTickLabelColor(ToQColor(look.labelColour));
        }
        items.left->grid()->setVisible(!common && FChart.GridSeries() == i + 1);
        items.tracer->setPen(QPen(colour));
        items.value->setPen(QPen(colour));
        items.value->setBrush(
            QBrush(ToQColor(ColorWithLuminance(FChart.Colour(i), 220)).lighter(105)));
    }
}

// Own, common or manual Y ranges over the visible points; a rectangle zoom keeps what it drew.
void TGraphForm::ApplyRanges() {
    if (FChart.RangesFrozen || FChart.IsEmpty())
        return;
    const TVisibleRange visible = FChart.Visible();
    // Extends range (empty while found is false) by a channel's values over the visible points.
    auto extend = [&](int i, QCPRange& range, bool& found) {
        double low = 0, high = 0;
        if (!FChart.ValueRange(i, visible.from, visible.to, low, high))
            return;
        range = found ? QCPRange(std::min(range.lower, low), std::max(range.upper, high))
                      : QCPRange(low, high);
        found = true;
    };
    QCPRange common;
    bool anyCommon = false;
    for (int i = 0; i < FItems.size(); ++i)
        if (FChart.Shown(i) && FChart.AxisOf(i).range == TAutoRange::Common)
            extend(i, common, anyCommon);
    auto padded = [](QCPRange range) {
        const double margin = range.size() > 0 ? range.size() * 0.05 : 1;
        return QCPRange(range.lower - margin, range.upper + margin);
    };
    if (anyCommon)
        FCommonAxis->setRange(padded(common));
    for (int i = 0; i < FItems.size(); ++i) {
        const TAxisLook look = FChart.AxisOf(i);
        QCPRange own;
        bool ownFound = false;
        if (look.range == TAutoRange::Manual)
            FItems[i].left->setRange(look.min, look.max);
        else if (look.range == TAutoRange::Common && anyCommon)
            FItems[i].left->setRange(padded(common));
        else if (extend(i, own, ownFound); ownFound)
            FItems[i].left->setRange(padded(own));
    }
}

void TGraphForm::DrawBreaks() {
    for (QCPItemLine* line : FBreakLines)
        FPlot->removeItem(line);
    FBreakLines.clear();
    FHighlightedBreak = -1;
    FBreakText->setVisible(false);
    if (!FShowBreaks->isChecked())
        return;
    for (const TBreakInfo& gap : FChart.Breaks()) {
        auto* line = new QCPItemLine(FPlot);
        line->start->setTypeY(QCPItemPosition::ptAxisRectRatio);
        line->end->setTypeY(QCPItemPosition::ptAxisRectRatio);
        line->start->setCoords(gap.pointIndex, 0);
        line->end->setCoords(gap.pointIndex, 1);
        line->setPen(QPen(Teal, 1));
        FBreakLines << line;
    }
}

void TGraphForm::HighlightBreak(int index) {
    const int gap = FShowBreaks->isChecked() ? FChart.BreakAt(index) : -1;
    if (gap == FHighlightedBreak)
        return;
    if (FHighlightedBreak >= 0 && FHighlightedBreak < FBreakLines.size())
        FBreakLines[FHighlightedBreak]->setPen(QPen(Teal, 1));
    FHighlightedBreak = gap;
    FBreakText->setVisible(gap >= 0 && gap < FBreakLines.size());
    if (!FBreakText->visible())
        return;
    FBreakLines[gap]->setPen(QPen(Qt::red, 3));
    FBreakText->setText(QStringLiteral("[dt = %1]").arg(FChart.Breaks()[gap].text));
    FBreakText->position->setCoords(index, 0.05);
}

void TGraphForm::UpdateTitle() {
    FTitle->setText(FChart.Title());
}

void TGraphForm::ShowRange(TVisibleRange range) {
    FChart.SetVisible(range);
    FSyncingRange = true;
    FPlot->xAxis->setRange(range.from, std::max(range.to, range.from + 1));
    FSyncingRange = false;
    ApplyRanges();
    UpdateTitle();
    FPlot->replot();
}

void TGraphForm::ResetView() {
    FChart.RangesFrozen = false;
    FChart.ResetView();
    ShowRange(FChart.Visible());
}
void TGraphForm::ZoomIn() {
    ShowRange(::ZoomIn(FChart.Visible()));
}
void TGraphForm::ZoomOut() {
    ShowRange(::ZoomOut(FChart.Visible()));
}
void TGraphForm::MoveLeft() {
    ShowRange(::MoveLeft(FChart.Visible()));
}
void TGraphForm::MoveRight() {
    ShowRange(::MoveRight(FChart.Visible()));
}

// The drag of a rectangle zoomed every axis: the channels keep what it drew.
void TGraphForm::RectangleZoomed() {
    FChart.RangesFrozen = true;
    UpdateTitle();
}

double TGraphForm::IndexAt(int x) const {
    return FPlot->xAxis->pixelToCoord(x);
}

void TGraphForm::MoveCursorTo(int index) {
    const bool inside = index >= 0 && index < FChart.Points();
    FCursorLabel->setText(FChart.CursorText(index));
    FCursorLine->setVisible(inside);
    FCursorLine->point1->setCoords(index, 0);
    FCursorLine->point2->setCoords(index, 1);
    for (int i = 0; i < FItems.size(); ++i) {
        const bool shown = inside && FChart.Shown(i);
        FItems[i].tracer->setVisible(shown);
        FItems[i].value->setVisible(shown);
        // A tracer follows its graph only while shown: an empty graph would make it complain.
        FItems[i].tracer->setGraph(shown ? FItems[i].graph : nullptr);
        if (!shown)
            continue;
        FItems[i].tracer->setGraphKey(index);
        const double value = FChart.Value(i, index);
        const TChannel* channel = FSource.Channels.Item(i);
        FItems[i].value->setText(SampleValueText(
            *channel, std::isnan(value) ? std::nullopt : std::optional<double>(value),
            UserDecimalSeparator()));
    }
    if (inside)
        HighlightBreak(index);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

void TGraphForm::MouseMoved(QMouseEvent* event) {
    if (FChart.IsEmpty())
        return;
    if (!(event->buttons() & Qt::RightButton))
        FPlot->setFocus();
    MoveCursorTo(static_cast<int>(std::lround(IndexAt(event->pos().x()))));
}

void TGraphForm::MousePressed(QMouseEvent* event) {
    FPressPosition = event->pos();
}

// A click without moving: near a channel's point it selects that channel, else toggles the
// highlight; the table follows to the clicked row (or is shown with Ctrl).
void TGraphForm::MouseReleased(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->pos() != FPressPosition || FChart.IsEmpty())
        return;
    const int index = static_cast<int>(std::lround(IndexAt(event->pos().x())));
    if (!(event->modifiers() & Qt::ControlModifier) && NoteBoxAt(event->pos())) {
        int hit = -1;
        const int mark = NoteUnderMouse(event->pos(), index, hit);
        OpenNoteDialog(index, hit, mark);
        return;
    }
    const int channel = NearestChannelAt(event->pos(), index);
    if (channel >= 0) {
        FChart.SelectSeries(channel + 1, FHighlight->isChecked());
        FChart.SetGridSeries(channel + 1);
        FChart.NormaliseBoxes(false);
    } else {
        FChart.SelectSeries(FChart.SelectedSeries(),
                            !FChart.Highlighted() && FHighlight->isChecked());
    }
    RefreshLegendPanel();
    if (index < 0 || index >= FChart.Points())
        return;
    if (event->modifiers() & Qt::ControlModifier)
        emit TableRequested();
    else
        emit RowChosen(index);
}

int TGraphForm::NearestChannelAt(const QPoint& at, int index) const {
    if (index < 0 || index >= FChart.Points())
        return -1;
    int nearest = -1;
    double best = 4.5;
    for (int i = 0; i < FItems.size(); ++i) {
        const double value = FChart.Value(i, index);
        if (!FChart.Shown(i) || std::isnan(value))
            continue;
        const double y = FItems[i].graph->valueAxis()->coordToPixel(value);
        const double x = FPlot->xAxis->coordToPixel(index);
        const double distance = std::hypot(x - at.x(), y - at.y());
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// With Ctrl (or the middle button) the wheel zooms around the cursor, else it pans.
void TGraphForm::Wheel(QWheelEvent* event) {
    if (FChart.IsEmpty())
        return;
    const bool up = event->angleDelta().y() > 0;
    if (event->modifiers() & Qt::ControlModifier || event->buttons() & Qt::MiddleButton) {
        const double anchor = IndexAt(int(event->position().x()));
        ShowRange(up ? ::ZoomIn(FChart.Visible(), anchor) : ::ZoomOut(FChart.Visible(), anchor));
    } else {
        ShowRange(up ? ::MoveLeft(FChart.Visible()) : ::MoveRight(FChart.Visible()));
    }
    event->accept();
}

void TGraphForm::ShowRow(int row) {
    if (row < 0 || row >= FChart.Points())
        return;
    if (CenterOnSelect)
        ShowRange(CenteredOn(FChart.Visible(), row + 1));
    MoveCursorTo(row);
}

QImage TGraphForm::GraphToBitmap(QSize size) {
    if (!size.isValid())
        size = FPlot->size();
    TPrintLook look(*this);
    return FPlot->toPixmap(size.width(), size.height()).toImage();
}

void TGraphForm::Copy() {
    QApplication::clipboard()->setImage(GraphToBitmap());
}

bool TGraphForm::SavePicture(const QString& path, int type) {
    QString error;
    if (SaveBitmapAs(GraphToBitmap(), type, path, &error))
        return true;
    QMessageBox::warning(this, QCoreApplication::applicationName(),
                         QStringLiteral("%1: %2").arg(path, error));
    return false;
}

void TGraphForm::AskSaveAs() {
    if (!FSource.HasSource())
        return;
    const QStringList filters{tr("Portable Network Graphics (*.png)"), tr("Bitmap File (*.bmp)"),
                              tr("JPEG Image File (*.jpg)")};
    QString filter = filters.first();
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save As..."), QDir::current().filePath(FChart.DefaultPictureName()),
        filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    // The chosen filter decides the type and the extension.
    const int chosen = filters.indexOf(filter);
    const QString extensions[] = {QStringLiteral("png"), QStringLiteral("bmp"),
                                  QStringLiteral("jpg")};
    const int types[] = {int(TPictureType::Png), int(TPictureType::Bmp), int(TPictureType::Jpeg)};
    int type = int(TPictureType::Bmp);
    if (chosen >= 0) {
        const QFileInfo info(path);
        path = info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + extensions[chosen]);
        type = types[chosen];
    }
    if (SavePicture(path, type) && QFileInfo::exists(path))
        OfferToOpenSavedFile(this, path);
}

void TGraphForm::AskPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(FChart.PrintTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintGraph(printer, PrintBanner ? PrintBanner() : QImage());
}

// The banner (turned when wider than high) down the left edge; the chart over the rest of the
// page.
void TGraphForm::PrintGraph(QPagedPaintDevice& device, const QImage& banner) {
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&device);
    const QRect page(0, 0, device.width(), device.height());
    const double scale = 120.0 / std::max(device.logicalDpiX(), device.logicalDpiY());
    int bannerWidth = 0;
    if (!banner.isNull()) {
        const QImage upright = banner.width() > banner.height()
                                   ? banner.transformed(QTransform().rotate(-90))
                                   : banner;
        bannerWidth = upright.width() * page.height() / std::max(upright.height(), 1);
        painter.drawImage(QRect(0, 0, bannerWidth, page.height()), upright);
    }
    const int width = std::max(1, int((page.width() - bannerWidth) * scale));
    const int height = std::max(1, int(page.height() * scale));
    // Laid out at 120 dpi (fonts keep their size against the page) and drawn at three times
    // that, then stretched over the page right of the banner.
    QImage chart;
    {
        TPrintLook look(*this);
        chart = FPlot->toPixmap(width, height, 3.0).toImage();
    }
    const double fit =
        std::min((page.width() - bannerWidth) / double(width), page.height() / double(height));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(bannerWidth, 0, width * fit, height * fit), chart);
}

void TGraphForm::ShowBreaks() {
    if (!FTestSwitch)
        return;
    auto* window = new QDialog(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("Breaks"));
    window->setObjectName(QStringLiteral("BreaksForm"));
    window->setGeometry(730, 352, 406, 265);
    auto* text = new QPlainTextEdit(FChart.BreaksReport(), window);
    text->setReadOnly(true);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    window->show();
}

void TGraphForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_B && event->modifiers() == Qt::NoModifier && FTestSwitch) {
        ShowBreaks();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TGraphForm::SetFloating(bool floating) {
    if (floating == IsFloating())
        return;
    if (floating) {
        setParent(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                               Qt::WindowTitleHint);
        resize(900, 600);
        show();
    } else {
        FTransparency->setValue(FTransparency->maximum());
        emit DockRequested();
    }
    FFloat->setText(floating ? tr("Dock") : tr("Float"));
    FStayOnTop->setEnabled(floating);
    FTransparency->setEnabled(floating);
}

// Closing the floating window docks it back into the report tabs.
void TGraphForm::closeEvent(QCloseEvent* event) {
    if (IsFloating()) {
        event->ignore();
        SetFloating(false);
        return;
    }
    QWidget::closeEvent(event);
}

// The mouse over a shown channel's box selects the channel; with "Auto choose right Y-axis"
// its axis takes the grid too.
bool TGraphForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter)
        for (int i = 0; i < FRows.size() && i < FChart.ChannelCount(); ++i)
            if ((watched == FRows[i].box || watched == FRows[i].common) && FChart.Shown(i)) {
                FChart.SelectSeries(i + 1, FHighlight->isChecked());
                if (FAutoRightAxis->isChecked() && FAutoRightAxis->isEnabled()) {
                    FChart.SetGridSeries(i + 1);
                    FChart.NormaliseBoxes(false);
                }
                RefreshLegendPanel();
            }
    return QWidget::eventFilter(watched, event);
}

// A graph window cannot be minimised.
void TGraphForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isWindow() && isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (event->type() == QEvent::LanguageChange && IsFloating())
        FFloat->setText(tr("Dock")); // the caption follows the state, not only the language
    QWidget::changeEvent(event);
}
