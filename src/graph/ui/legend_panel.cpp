/*
 * Turns clicks on the legend into changes of the chart model and redraws the rows from that model,
 * so what the widgets show is only a copy. Build creates or reuses a row for each channel, and
 * ShowState then copies boxes, colours and caption marks from the model; Build sets no check marks
 * itself, so ShowState has to follow it. Box clicks, colour picks and the menu's visibility, axis
 * and grid choices change FChart first and then go through StateChanged, which refreshes the rows
 * and emits Changed. Channels count from 0, while series numbers and grid lines are one higher.
 */
#include "graph/ui/legend_panel.h"

#include "graph/chart_man.h"
#include "widgets/colour_chooser.h"
#include "widgets/translated_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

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

// The texts keep the graph window's catalogue context.
QString Tr(const char* text) {
    return QCoreApplication::translate("TGraphForm", text);
}

} // namespace

TLegendPanel::TLegendPanel(TChartMan& chart, QWidget* parent)
    : QWidget(parent), FChart(chart), FTexts(new TTranslatedTexts(this, "TGraphForm")),
      FGrid(new QGridLayout(this)), FYButton(new QToolButton(this)),
      FYcButton(new QToolButton(this)) {
    setObjectName(QStringLiteral("pnlLegend"));
    FGrid->setContentsMargins(4, 4, 4, 4);
    FGrid->setVerticalSpacing(1);
    FYButton->setObjectName(QStringLiteral("lblY"));
    FYButton->setText(QStringLiteral("Y"));
    FYButton->setAutoRaise(true);
    FTexts->Text(FYButton,
                 QT_TRANSLATE_NOOP("TGraphForm",
                                   "Main LEFT Y-Axis\r\n(Click to change visibility state for "
                                   "all channels)"),
                 [this](const QString& t) { FYButton->setToolTip(t); });
    FYcButton->setObjectName(QStringLiteral("lblYc"));
    FYcButton->setText(Tr(QT_TRANSLATE_NOOP("TGraphForm", "Yc")));
    FYcButton->setAutoRaise(true);
    connect(FYButton, &QToolButton::clicked, this, [this] {
        FChart.CycleBoxes();
        StateChanged();
    });
    connect(FYcButton, &QToolButton::clicked, this, [this] {
        FChart.CycleCommonBoxes();
        StateChanged();
    });
    FGrid->addWidget(FYButton, 0, 0);
    FGrid->addWidget(FYcButton, 0, 1);
}

// The handlers capture the channel by value, so a row stays bound to its index for good. Rows must
// therefore be appended in channel order, as Build does.
void TLegendPanel::AddRow(int channel) {
    TChannelRow row;
    row.box = new QCheckBox(this);
    row.box->setObjectName(QStringLiteral("chb%1").arg(channel));
    // Lets ShowState display a greyed box. The state Qt itself moves to on a click does not
    // matter: BoxClicked works from the model's state, and ShowState then overwrites the box.
    row.box->setTristate(true);
    row.common = new QCheckBox(this);
    row.common->setObjectName(QStringLiteral("chbCom%1").arg(channel));
    row.colour = new QComboBox(this);
    row.colour->setObjectName(QStringLiteral("colsel%1").arg(channel));
    row.colour->setIconSize(QSize(14, 14));
    row.colour->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row.caption = new QLabel(this);
    for (QWidget* widget : {static_cast<QWidget*>(row.box), static_cast<QWidget*>(row.common)}) {
        widget->installEventFilter(this);
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, channel, widget](const QPoint& at) {
                    ChannelMenu(channel, widget->mapToGlobal(at));
                });
    }
    // These signals report user actions only, so ShowState can set boxes and colours without
    // starting another round of changes.
    connect(row.box, &QCheckBox::clicked, this, [this, channel] { BoxClicked(channel); });
    connect(row.common, &QCheckBox::clicked, this, [this, channel] { CommonBoxClicked(channel); });
    connect(row.colour, qOverload<int>(&QComboBox::activated), this,
            [this, channel](int entry) { ColourChosen(channel, entry); });
    const int line = channel + 1;
    FGrid->addWidget(row.box, line, 0);
    FGrid->addWidget(row.common, line, 1);
    FGrid->addWidget(row.colour, line, 2);
    FGrid->addWidget(row.caption, line, 3);
    FGrid->setRowStretch(line, 0);
    FGrid->setRowStretch(line + 1, 1);
    FRows << row;
}

void TLegendPanel::Build() {
    const bool common = FChart.CommonScale();
    // Rows are never removed. Going from 8 channels to 3 hides rows 3 to 7, and going back to 8
    // shows them again without creating any.
    while (FRows.size() < FChart.ChannelCount())
        AddRow(FRows.size());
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
    // The scale can differ between two calls, so the button and its tip are set anew each time.
    FYcButton->setEnabled(!common);
    FYcButton->setToolTip(
        common ? QString()
               : Tr(QT_TRANSLATE_NOOP("TGraphForm",
                                      "Additional RIGHT Yc-Axis with common values\r\n(Click to "
                                      "change visibility state for all channels)")));
}

void TLegendPanel::ShowState() {
    // Both bounds matter: the model can have more channels than rows before Build has run, and
    // fewer than the hidden rows left from an earlier source.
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
}

void TLegendPanel::StateChanged() {
    ShowState();
    emit Changed();
}

// Runs the menu modally and applies the single choice made. Actions that do not apply stay null:
// axis and grid on a common scale, settings when the chart shows no log.
void TLegendPanel::ChannelMenu(int channel, const QPoint& at) {
    QMenu menu(this);
    QAction* visible = menu.addAction(Tr(QT_TRANSLATE_NOOP("TGraphForm", "Visible")));
    visible->setCheckable(true);
    visible->setChecked(FChart.Shown(channel));
    QAction* axis = nullptr;
    QAction* grid = nullptr;
    if (!FChart.CommonScale()) {
        axis = menu.addAction(Tr(QT_TRANSLATE_NOOP("TGraphForm", "Y-Axis")));
        axis->setCheckable(true);
        axis->setChecked(FChart.Box(channel) == TBoxState::Checked);
        grid = menu.addAction(Tr(QT_TRANSLATE_NOOP("TGraphForm", "Set Grid")));
        // A hidden channel cannot take the grid, and the one that already has it has nothing to
        // choose.
        grid->setEnabled(FChart.Shown(channel) && FChart.GridSeries() != channel + 1);
    }
    QAction* settings = nullptr;
    if (FChart.ShowsLog()) {
        menu.addSeparator();
        settings = menu.addAction(Tr(QT_TRANSLATE_NOOP("TGraphForm", "Settings...")));
    }
    QAction* chosen = menu.exec(at);
    // Must come before the comparisons: a dismissed menu returns null, which would equal a null
    // settings action and emit the request.
    if (!chosen)
        return;
    if (chosen == settings) {
        emit ChannelSettingsRequested(channel);
        return;
    }
    // The model still holds the old visibility here. A hidden channel comes back greyed where that
    // is allowed, unlike a click on its box, which goes to checked first. For the axis entry, the
    // action has already toggled, so isChecked gives the state wanted.
    if (chosen == visible)
        FChart.SetBox(channel, FChart.Shown(channel) ? TBoxState::Unchecked
                                                     : (FChart.MayBeGrayed() ? TBoxState::Grayed
                                                                             : TBoxState::Checked));
    else if (chosen == axis)
        FChart.SetBox(channel, axis->isChecked() ? TBoxState::Checked : TBoxState::Grayed);
    else if (chosen == grid)
        FChart.SetGridSeries(channel + 1);
    StateChanged();
}

// A click moves the box on as the legend's boxes always went: unchecked, checked, greyed
// (where allowed), unchecked.
void TLegendPanel::BoxClicked(int channel) {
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
    StateChanged();
}

void TLegendPanel::CommonBoxClicked(int channel) {
    // Qt has already toggled this two-state box, so its check mark is the new value; BoxClicked
    // instead derives the next state from the model.
    FChart.SetCommonBox(channel, FRows[channel].common->isChecked());
    StateChanged();
}

void TLegendPanel::ColourChosen(int channel, int entry) {
    const TColorRef colour = FRows[channel].colour->itemData(entry).value<TColorRef>();
    FChart.SetChannelColour(channel, colour);
    // Changed goes out before ColourPicked, so receivers of the latter find the legend and the
    // model already updated.
    StateChanged();
    emit ColourPicked(channel, colour);
}

// Null when there is no such row, because value() then returns a default row. A hidden row still
// returns its box.
QCheckBox* TLegendPanel::ChannelBox(int channel) const {
    return FRows.value(channel).box;
}

QCheckBox* TLegendPanel::CommonBox(int channel) const {
    return FRows.value(channel).common;
}

// The mouse over a shown channel's box.
bool TLegendPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only observes: the event is passed on in any case. Surplus hidden rows are left out by the
    // channel count.
    if (event->type() == QEvent::Enter)
        for (int i = 0; i < FRows.size() && i < FChart.ChannelCount(); ++i)
            if ((watched == FRows[i].box || watched == FRows[i].common) && FChart.Shown(i))
                emit ChannelEntered(i);
    return QWidget::eventFilter(watched, event);
}
