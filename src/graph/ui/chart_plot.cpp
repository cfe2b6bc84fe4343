/*
 * Shows a chart model as a plot and feeds mouse actions back into it. SetLog or SetReference only
 * hands over the source; Rebuild then loads the notes, builds the model, creates graphs and axes
 * for each channel and sets the visible range. Refresh reapplies data, looks, ranges and notes to
 * the existing items. Panning and zooming by command go through ShowRange, which updates model and
 * axis together, while range changes from elsewhere reach the model through the axis signal and
 * freeze the Y ranges. FItems, FBreakLines and the model's channels and breaks are matched by
 * index, so they have to be rebuilt together.
 */
#include "graph/ui/chart_plot.h"

#include "graph/ui/point_time_ticker.h"
#include "presentation/sample_texts.h"
#include "store/data_paths.h"
#include "store/group_log.h"
#include "store/log_reference.h"
#include "widgets/colour_chooser.h"

#include <cmath>

namespace {

const QColor Teal(0, 128, 128);

} // namespace

TChartPlot::TChartPlot(QWidget* parent) : QCustomPlot(parent), FNotes(*this) {
    setObjectName(QStringLiteral("chart"));
    FChart.SetGraphSource(&FSource);
    setNoAntialiasingOnDrag(true);
    // Makes room above the axis rectangle, which moves down to row 1, for the title.
    plotLayout()->insertRow(0);
    FTitle = new QCPTextElement(this, QString(), QFont(font().family(), 10, QFont::Bold));
    plotLayout()->addElement(0, 0, FTitle);
    auto* timeTicker = new TPointTimeTicker(FChart, *xAxis);
    xAxis->setTicker(QSharedPointer<QCPAxisTicker>(timeTicker));
    xAxis->ticker()->setTickCount(6);
    // The ticks are placed before the layout gives the axis its length: when that length
    // changed (a resize, a tab shown), they are placed again for it.
    connect(this, &QCustomPlot::afterLayout, this, [this, timeTicker] {
        if (axisRect()->width() != timeTicker->LengthUsed())
            replot(rpQueuedReplot);
    });
    // The plot's built-in Y axis serves as the one axis that graphs share on the common scale.
    FCommonAxis = yAxis;
    legend->setVisible(false);
    legend->setBrush(QColor(255, 255, 255, 230));
    setSelectionRectMode(QCP::srmZoom);
    FCursorLine = new QCPItemStraightLine(this);
    FCursorLine->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // Key -1 lies before the first point and marks a cursor not yet placed; SetCursorVisible tests
    // for it.
    FCursorLine->point1->setCoords(-1, 0);
    FCursorLine->point2->setCoords(-1, 1);
    FCursorLine->setVisible(false);
    FBreakText = new QCPItemText(this);
    FBreakText->setColor(Qt::red);
    FBreakText->setFont(QFont(QStringLiteral("Tahoma"), 9, QFont::Bold));
    FBreakText->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    FBreakText->setVisible(false);
    connect(this, &QCustomPlot::mouseMove, this, &TChartPlot::MouseMoved);
    connect(this, &QCustomPlot::mousePress, this, &TChartPlot::MousePressed);
    connect(this, &QCustomPlot::mouseRelease, this, &TChartPlot::MouseReleased);
    connect(this, &QCustomPlot::mouseWheel, this, &TChartPlot::Wheel);
    connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange& range) {
                // ShowRange has already given the model its range, and going on would freeze the Y
                // ranges as if the user had zoomed.
                if (FSyncingRange)
                    return;
                // The axis moves in fractions while the model counts whole points: 3.4 to 17.6
                // becomes 3 to 18.
                FChart.SetVisible({int(std::lround(range.lower)), int(std::lround(range.upper))});
                RectangleZoomed();
            });
}

TChartPlot::~TChartPlot() = default;

void TChartPlot::SetLog(TGroupLog& log, std::shared_ptr<const TSampleBuffer> samples,
                        qint64 groupSize) {
    // Nothing is drawn or read here: the chart shows the new source, with its notes, after the
    // next Rebuild.
    FSource.SetLog(&log);
    FNotes.SetPath(DataPaths::NotesDatabase(log.DevLogConfDir()));
    FChart.SetSampleSource(std::move(samples), groupSize);
}

void TChartPlot::SetReference(const TLogReference& reference,
                              std::shared_ptr<const TSampleBuffer> samples,
                              const QString& notesPath) {
    FSource.SetReference(&reference);
    FNotes.SetPath(notesPath);
    FChart.SetSampleSource(std::move(samples), 1);
}

bool TChartPlot::Rebuild(bool newLegend) {
    // Asked before the model is built, so that the answer concerns the source as it was handed
    // over.
    const bool changed = FSource.SourceChanged() || newLegend;
    FNotes.Load();
    FChart.BuildGraph();
    if (changed)
        FChart.BuildLegend();
    setEnabled(!FChart.IsEmpty());
    // The items have to match the new channels before ShowRange and Refresh, which walk them by
    // channel index.
    CreateChannelItems();
    DrawBreaks();
    ShowRange(FChart.Visible());
    Refresh();
    return changed;
}

void TChartPlot::Clear() {
    // The model is emptied first, because the two calls below rebuild the items from what it
    // holds.
    FChart.Clear();
    CreateChannelItems();
    DrawBreaks();
    FTitle->setText(QString());
    replot();
}

void TChartPlot::Refresh() {
    // The order matters: looks choose the axis each graph uses, ranges then scale those axes, and
    // notes come last because they hang on the graphs' points.
    for (int i = 0; i < FItems.size(); ++i)
        LoadChannelData(i);
    ApplyChannelLooks();
    ApplyRanges();
    FNotes.Draw();
    replot();
}

void TChartPlot::SetShowBreaks(bool on) {
    FShowBreaks = on;
    DrawBreaks();
    replot();
}

void TChartPlot::SetHighlightSelected(bool on) {
    FHighlightSelected = on;
    ApplyChannelLooks();
    replot();
}

QCPGraph* TChartPlot::ChannelGraph(int channel) const {
    // A channel without items gives null instead of failing; the notes rely on this to skip such
    // channels.
    return FItems.value(channel).graph;
}

QCPAxis* TChartPlot::ChannelAxis(int channel) const {
    return FItems.value(channel).left;
}

// One graph per channel on its own left axis, mirrored by a right axis for the common scale.
void TChartPlot::CreateChannelItems() {
    // The notes' anchors refer to the graphs deleted below, so they go first. Refresh draws them
    // again.
    FNotes.Remove();
    for (const TChannelItems& items : FItems) {
        // From the dependent item to what it depends on: the label hangs on the tracer, the tracer
        // follows the graph, and the graph uses the left axis.
        removeItem(items.tracer);
        removeItem(items.value);
        removeGraph(items.graph);
        axisRect()->removeAxis(items.left);
        axisRect()->removeAxis(items.right);
    }
    FItems.clear();
    QList<QCPAxis*> zoomed{FCommonAxis};
    for (int i = 0; i < FChart.ChannelCount(); ++i) {
        TChannelItems items;
        items.left = axisRect()->addAxis(QCPAxis::atLeft);
        items.right = axisRect()->addAxis(QCPAxis::atRight);
        items.left->grid()->setVisible(false);
        items.right->grid()->setVisible(false);
        // Ranges are set on the left axis only, and the right one copies them. It is therefore
        // left out of the zoomed axes below.
        connect(items.left, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), items.right,
                qOverload<const QCPRange&>(&QCPAxis::setRange));
        items.graph = addGraph(xAxis, items.left);
        items.graph->setAdaptiveSampling(true);
        items.tracer = new QCPItemTracer(this);
        items.tracer->setStyle(QCPItemTracer::tsCircle);
        items.tracer->setSize(7);
        items.tracer->setVisible(false);
        items.value = new QCPItemText(this);
        items.value->position->setParentAnchor(items.tracer->position);
        items.value->position->setCoords(8, -10);
        items.value->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        items.value->setPadding(QMargins(3, 1, 3, 1));
        items.value->setVisible(false);
        zoomed << items.left;
        FItems << items;
    }
    // The common axis is in the list along with the channels' own, so a zoom acts on Y whichever
    // scale is in use.
    axisRect()->setRangeZoomAxes({xAxis}, zoomed);
    axisRect()->setRangeDragAxes({xAxis}, zoomed);
    // The old cursor index may not exist among the new points, so the cursor goes back to not
    // placed.
    FCursorLine->setVisible(false);
    FCursorLine->point1->setCoords(-1, 0);
    FCursorLine->point2->setCoords(-1, 1);
}

// A hidden channel's points are freed unless "Quick hide channels" keeps them.
void TChartPlot::LoadChannelData(int channel) {
    QCPGraph* graph = FItems[channel].graph;
    const bool wanted = FChart.PointsLoaded(channel) && !FChart.IsEmpty();
    const bool held = !graph->data()->isEmpty();
    // Points already held are not read again. New values arrive through Rebuild, which makes new,
    // empty graphs.
    if (wanted == held)
        return;
    if (!wanted) {
        graph->data()->clear();
        return;
    }
    QVector<QCPGraphData> points(FChart.Points());
    // The key is the point's index, not its time, so points are evenly spaced. A NaN value leaves
    // a gap in the line.
    for (int k = 0; k < points.size(); ++k)
        points[k] = QCPGraphData(k, FChart.Value(channel, k));
    // True promises that the points are sorted by key, which holds because k only rises, and saves
    // a sort.
    graph->data()->set(points, true);
}

void TChartPlot::ApplyChannelLooks() {
    const bool common = FChart.CommonScale();
    FCommonAxis->setVisible(common && !FItems.isEmpty());
    FCommonAxis->grid()->setVisible(common);
    for (int i = 0; i < FItems.size(); ++i) {
        const TChannelItems& items = FItems[i];
        const TAxisLook look = FChart.AxisOf(i);
        const QColor colour = ToQColor(FChart.Colour(i));
        const bool shown = FChart.Shown(i);
        // The model counts series from 1 and the items count from 0, so series 3 is item 2.
        const bool bold =
            FHighlightSelected && FChart.Highlighted() && FChart.SelectedSeries() == i + 1;
        items.graph->setVisible(shown);
        items.graph->setPen(QPen(shown ? colour : Qt::transparent, bold ? 2 : 1));
        // A binary value holds until the next sample.
        items.graph->setLineStyle(look.binary ? QCPGraph::lsStepLeft : QCPGraph::lsLine);
        SetBinaryTicks(i, look.binary);
        // Switching the scale only moves the graph to another value axis; its points stay as they
        // are.
        items.graph->setValueAxis(common ? FCommonAxis : items.left);
        // A side that is neither Left nor Right shows the axis on both sides.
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
void TChartPlot::ApplyRanges() {
    // After a zoom by the user the Y ranges stay put, through panning as well, until ResetView
    // unfreezes them.
    if (FChart.RangesFrozen || FChart.IsEmpty())
        return;
    const TVisibleRange visible = FChart.Visible();
    // Extends range (empty while found is false) by a channel's values over the visible points.
    auto extend = [&](int i, QCPRange& range, bool& found) {
        double low = 0, high = 0;
        // A channel without values in view leaves range and found untouched, so it does not pull
        // the common range towards 0.
        if (!FChart.ValueRange(i, visible.from, visible.to, low, high))
            return;
        range = found ? QCPRange(std::min(range.lower, low), std::max(range.upper, high))
                      : QCPRange(low, high);
        found = true;
    };
    QCPRange common;
    bool anyCommon = false;
    // The common range must be complete before any axis is set, hence a separate pass. Hidden
    // channels do not widen it.
    for (int i = 0; i < FItems.size(); ++i)
        if (FChart.Shown(i) && FChart.AxisOf(i).range == TAutoRange::Common)
            extend(i, common, anyCommon);
    auto padded = [](QCPRange range) {
        // 5% on either side: 10 to 30 becomes 9 to 31. A flat line has no size to take a share of,
        // so a constant 5 gets 4 to 6.
        const double margin = range.size() > 0 ? range.size() * 0.05 : 1;
        return QCPRange(range.lower - margin, range.upper + margin);
    };
    // Automatic ranges of numeric channels keep clear of the binary channels' bands.
    const int bands = FChart.BinaryBandCount();
    auto aboveBands = [bands](QCPRange range) {
        const auto [low, high] = AboveBinaryBands(range.lower, range.upper, bands);
        return QCPRange(low, high);
    };
    if (anyCommon)
        FCommonAxis->setRange(aboveBands(padded(common)));
    // The first case that fits wins: manual limits are used exactly as given, then come a binary
    // channel's band, the common range and the channel's own values. A channel with no values in
    // view matches none of them and keeps the range its axis had.
    for (int i = 0; i < FItems.size(); ++i) {
        const TAxisLook look = FChart.AxisOf(i);
        QCPRange own;
        bool ownFound = false;
        if (look.range == TAutoRange::Manual) {
            FItems[i].left->setRange(look.min, look.max);
        } else if (look.band >= 0) {
            const auto [low, high] = BinaryBandRange(look.band, bands);
            FItems[i].left->setRange(low, high);
        } else if (look.range == TAutoRange::Common && anyCommon) {
            FItems[i].left->setRange(aboveBands(padded(common)));
        } else if (extend(i, own, ownFound); ownFound) {
            FItems[i].left->setRange(aboveBands(padded(own)));
        }
    }
}

// A binary channel's axis names its two levels (the channel's labels, or 0 and 1) and nothing
// between or beyond them.
void TChartPlot::SetBinaryTicks(int channel, bool binary) {
    const TChannelItems& items = FItems[channel];
    // A numeric channel is left alone unless it still carries the text ticks of a binary one; only
    // then does it need a plain ticker again.
    if (!binary && !items.left->ticker().dynamicCast<QCPAxisTickerText>())
        return;
    QSharedPointer<QCPAxisTicker> ticker(new QCPAxisTicker);
    if (binary) {
        const TChannel* source = FSource.Channels.Item(channel);
        auto levels = QSharedPointer<QCPAxisTickerText>::create();
        levels->addTick(0, source->LabelOFF().isEmpty() ? QStringLiteral("0") : source->LabelOFF());
        levels->addTick(1, source->LabelON().isEmpty() ? QStringLiteral("1") : source->LabelON());
        levels->setSubTickCount(0);
        ticker = levels;
    }
    items.left->setTicker(ticker);
    items.right->setTicker(ticker);
}

void TChartPlot::DrawBreaks() {
    for (QCPItemLine* line : FBreakLines)
        removeItem(line);
    FBreakLines.clear();
    // The old number pointed into the lines just removed. Without the reset, HighlightBreak could
    // take the new line for one already highlighted and skip it.
    FHighlightedBreak = -1;
    FBreakText->setVisible(false);
    if (!FShowBreaks)
        return;
    for (const TBreakInfo& gap : FChart.Breaks()) {
        auto* line = new QCPItemLine(this);
        // Y runs from 0 to 1 over the axis rectangle, so a break line spans the full height at any
        // Y range. X stays a point index.
        line->start->setTypeY(QCPItemPosition::ptAxisRectRatio);
        line->end->setTypeY(QCPItemPosition::ptAxisRectRatio);
        line->start->setCoords(gap.pointIndex, 0);
        line->end->setCoords(gap.pointIndex, 1);
        line->setPen(QPen(Teal, 1));
        FBreakLines << line;
    }
}

void TChartPlot::HighlightBreak(int index) {
    const int gap = FShowBreaks ? FChart.BreakAt(index) : -1;
    // The cursor mostly moves within the same gap or outside them all, and then nothing has to be
    // redrawn.
    if (gap == FHighlightedBreak)
        return;
    if (FHighlightedBreak >= 0 && FHighlightedBreak < FBreakLines.size())
        FBreakLines[FHighlightedBreak]->setPen(QPen(Teal, 1));
    FHighlightedBreak = gap;
    // The lines are drawn in the order of Breaks(), so one number serves both lists; the test
    // against the line count guards the access below.
    FBreakText->setVisible(gap >= 0 && gap < FBreakLines.size());
    if (!FBreakText->visible())
        return;
    FBreakLines[gap]->setPen(QPen(Qt::red, 3));
    FBreakText->setText(QStringLiteral("[dt = %1]").arg(FChart.Breaks()[gap].text));
    FBreakText->position->setCoords(index, 0.05);
}

void TChartPlot::UpdateTitle() {
    FTitle->setText(FChart.Title());
}

void TChartPlot::ShowRange(TVisibleRange range) {
    FChart.SetVisible(range);
    // Without the flag, setRange would call the rangeChanged handler, which freezes the ranges,
    // and ApplyRanges below would return without scaling anything.
    FSyncingRange = true;
    // The axis needs some width: a range from 7 to 7 is shown as 7 to 8.
    xAxis->setRange(range.from, std::max(range.to, range.from + 1));
    FSyncingRange = false;
    ApplyRanges();
    UpdateTitle();
    replot();
}

void TChartPlot::ResetView() {
    // Has to come before ShowRange, whose call to ApplyRanges does nothing while the ranges are
    // frozen.
    FChart.RangesFrozen = false;
    FChart.ResetView();
    ShowRange(FChart.Visible());
}
void TChartPlot::ZoomIn() {
    // The leading colons pick the free function that computes the new range; without them the name
    // would mean this method.
    ShowRange(::ZoomIn(FChart.Visible()));
}
void TChartPlot::ZoomOut() {
    ShowRange(::ZoomOut(FChart.Visible()));
}
void TChartPlot::MoveLeft() {
    ShowRange(::MoveLeft(FChart.Visible()));
}
void TChartPlot::MoveRight() {
    ShowRange(::MoveRight(FChart.Visible()));
}

void TChartPlot::ShowRow(int row, bool centred) {
    // A row outside the chart is ignored, and without centring the visible range stays, so the
    // cursor may land out of view.
    if (row < 0 || row >= FChart.Points())
        return;
    if (centred)
        ShowRange(CenteredOn(FChart.Visible(), row + 1));
    MoveCursorTo(row);
}

// The drag of a rectangle zoomed every axis: the channels keep what it drew.
void TChartPlot::RectangleZoomed() {
    FChart.RangesFrozen = true;
    UpdateTitle();
}

double TChartPlot::IndexAt(int x) const {
    return xAxis->pixelToCoord(x);
}

void TChartPlot::MoveCursorTo(int index) {
    const bool inside = index >= 0 && index < FChart.Points();
    // Sent for an index outside the points too, since the mouse can be beyond either end of the
    // data.
    emit CursorMoved(FChart.CursorText(index));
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
        // Has to follow setGraph: the tracer takes its height from that graph's value at this key.
        FItems[i].tracer->setGraphKey(index);
        const double value = FChart.Value(i, index);
        const TChannel* channel = FSource.Channels.Item(i);
        // A missing value reaches the formatter as no value, not as the number NaN.
        FItems[i].value->setText(SampleValueText(
            *channel, std::isnan(value) ? std::nullopt : std::optional<double>(value),
            UserDecimalSeparator()));
    }
    if (inside)
        HighlightBreak(index);
    // Queued, so that a quick run of mouse moves ends in one redraw instead of one for each move.
    replot(QCustomPlot::rpQueuedReplot);
}

int TChartPlot::NearestChannelAt(const QPoint& at, int index) const {
    if (index < 0 || index >= FChart.Points())
        return -1;
    int nearest = -1;
    // The starting value doubles as the reach in pixels. A point 2 across and 3 down is about 3.6
    // away and is hit; one 3 across and 4 down is 5 away and is not. At equal distance the earlier
    // channel wins.
    double best = 4.5;
    for (int i = 0; i < FItems.size(); ++i) {
        const double value = FChart.Value(i, index);
        if (!FChart.Shown(i) || std::isnan(value))
            continue;
        // The graph's current value axis is asked, as it may be the common one and not the
        // channel's own.
        const double y = FItems[i].graph->valueAxis()->coordToPixel(value);
        const double x = xAxis->coordToPixel(index);
        const double distance = std::hypot(x - at.x(), y - at.y());
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void TChartPlot::MouseMoved(QMouseEvent* event) {
    if (FChart.IsEmpty())
        return;
    if (!(event->buttons() & Qt::RightButton))
        setFocus();
    // A note's box opens the note at a click.
    if (FNotes.BoxAt(event->pos()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // Rounded to the nearest point: 12.6 gives point 13. MoveCursorTo copes with results outside
    // the data.
    MoveCursorTo(static_cast<int>(std::lround(IndexAt(event->pos().x()))));
}

void TChartPlot::MousePressed(QMouseEvent* event) {
    // Kept so that MouseReleased can tell a click from a drag; a drag is the rectangle zoom and
    // must not select anything.
    FPressPosition = event->pos();
}

// A click without moving: on a note's box it opens the note; near a channel's point it selects
// that channel, else toggles the highlight; the table follows to the clicked row (or is shown
// with Ctrl).
void TChartPlot::MouseReleased(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->pos() != FPressPosition || FChart.IsEmpty())
        return;
    const int index = static_cast<int>(std::lround(IndexAt(event->pos().x())));
    // With Ctrl held the box is passed over, so a Ctrl click on a note still asks for the table.
    if (!(event->modifiers() & Qt::ControlModifier) && FNotes.BoxAt(event->pos())) {
        int hit = -1;
        const int mark = FNotes.UnderMouse(event->pos(), index, hit);
        FNotes.OpenDialog(index, hit, mark);
        return;
    }
    const int channel = NearestChannelAt(event->pos(), index);
    if (channel >= 0) {
        FChart.SelectSeries(channel + 1, FHighlightSelected);
        FChart.SetGridSeries(channel + 1);
        FChart.NormaliseBoxes(false);
    } else {
        // The selected series stays and only its highlight flips; it can turn on only while
        // highlighting is enabled.
        FChart.SelectSeries(FChart.SelectedSeries(), !FChart.Highlighted() && FHighlightSelected);
    }
    emit SelectionChanged();
    Refresh();
    // Selection has already changed by now, so a click beyond the data still toggles the highlight
    // but chooses no row.
    if (index < 0 || index >= FChart.Points())
        return;
    if (event->modifiers() & Qt::ControlModifier)
        emit TableRequested();
    else
        emit RowChosen(index);
}

// With Ctrl (or the middle button) the wheel zooms around the cursor, else it pans.
void TChartPlot::Wheel(QWheelEvent* event) {
    if (FChart.IsEmpty())
        return;
    const bool up = event->angleDelta().y() > 0;
    if (event->modifiers() & Qt::ControlModifier || event->buttons() & Qt::MiddleButton) {
        // The fractional point index under the mouse, handed to the zoom as the place to zoom
        // around.
        const double anchor = IndexAt(int(event->position().x()));
        ShowRange(up ? ::ZoomIn(FChart.Visible(), anchor) : ::ZoomOut(FChart.Visible(), anchor));
    } else {
        ShowRange(up ? ::MoveLeft(FChart.Visible()) : ::MoveRight(FChart.Visible()));
    }
    event->accept();
}

void TChartPlot::ShowPrintLook() {
    // The texts list the shown channels in order.
    const QStringList texts = FChart.PrintLegendTexts();
    // Counts shown channels only, as the texts do. With channel 1 of 0, 1 and 2 hidden, texts 0
    // and 1 go to channels 0 and 2.
    int shown = 0;
    for (int i = 0; i < FItems.size(); ++i) {
        QCPGraph* graph = FItems[i].graph;
        // Every graph leaves the legend first, so hidden channels drop out and the rest are added
        // again in channel order.
        graph->removeFromLegend();
        if (FChart.Shown(i)) {
            graph->addToLegend();
            graph->setName(texts.value(shown++));
        }
    }
    legend->setVisible(true);
    // ShowScreenLook puts this title back, so the two calls have to alternate: a second print look
    // in a row would store the print title here.
    FScreenTitle = FTitle->text();
    FTitle->setText(FChart.PrintTitle());
    SetCursorVisible(false);
}

void TChartPlot::ShowScreenLook() {
    legend->setVisible(false);
    FTitle->setText(FScreenTitle);
    SetCursorVisible(true);
    replot();
}

void TChartPlot::SetCursorVisible(bool visible) {
    // A cursor that was never placed, or was reset with the channels, stays hidden even when it is
    // switched on.
    const bool placed = FCursorLine->point1->key() >= 0;
    FCursorLine->setVisible(visible && placed);
    for (int i = 0; i < FItems.size(); ++i) {
        const bool shown = visible && FChart.Shown(i) && placed;
        FItems[i].tracer->setVisible(shown);
        FItems[i].value->setVisible(shown);
    }
}
