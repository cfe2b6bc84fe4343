/*
 * Draws a window of time as a band with the log's extent, the selection and a marker, and lets the
 * mouse change the selection. XOf and TimeAt convert between times and pixels through FVisible, so
 * painting, hit testing and dragging agree while the window stays the same. A drag updates
 * FSelection at once and emits SelectionDragged on each move, then SelectionDropped on release.
 * The menu's selection entries only emit RangeChosen and leave SetSelection to the receiver, while
 * its view entries change the window directly.
 */
#include "shell/ui/time_line.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Pixels on either side of a selection edge, so a grip catches 9 columns.
constexpr int GripWidth = 4;
constexpr int LabelHeight = 14;

// The periods of the twelve scales, as the menus name them.
const char* const PeriodNames[] = {
    QT_TRANSLATE_NOOP("TTimeLine", "1 year"),   QT_TRANSLATE_NOOP("TTimeLine", "6 months"),
    QT_TRANSLATE_NOOP("TTimeLine", "3 months"), QT_TRANSLATE_NOOP("TTimeLine", "1 month"),
    QT_TRANSLATE_NOOP("TTimeLine", "2 weeks"),  QT_TRANSLATE_NOOP("TTimeLine", "1 week"),
    QT_TRANSLATE_NOOP("TTimeLine", "3 days"),   QT_TRANSLATE_NOOP("TTimeLine", "24 hours"),
    QT_TRANSLATE_NOOP("TTimeLine", "12 hours"), QT_TRANSLATE_NOOP("TTimeLine", "4 hours"),
    QT_TRANSLATE_NOOP("TTimeLine", "1 hour"),   QT_TRANSLATE_NOOP("TTimeLine", "15 minutes")};

// One item per scale; checked is the scale to tick, 0 for none.
void AddPeriods(QMenu* menu, int checked, const std::function<void(int)>& chosen) {
    for (int scale = 1; scale <= 12; ++scale) {
        QAction* item = menu->addAction(TTimeLine::tr(PeriodNames[scale - 1]));
        // With 0 the items cannot be ticked at all. Scale 1 is the first name, "1 year", and scale
        // 12 the last, "15 minutes".
        item->setCheckable(checked != 0);
        item->setChecked(scale == checked);
        // The lambda copies chosen, because the caller's function object is gone by the time an
        // item is picked.
        QObject::connect(item, &QAction::triggered, menu, [chosen, scale] { chosen(scale); });
    }
}

} // namespace

TTimeLine::TTimeLine(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tlTimeLine"));
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // over the grips.
    setMouseTracking(true);
    setMinimumHeight(sizeHint().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TTimeLine::SetBounds(TDateTime lower, TDateTime upper) {
    // The bounds may come in either order. The visible window does not follow them;
    // ShowSelectionScale or ShowWindow moves it.
    FBounds = {std::min(lower, upper), std::max(lower, upper)};
    update();
}

void TTimeLine::SetSelection(TTimeRange range) {
    FSelection = range;
    update();
}

void TTimeLine::ShowSelectionScale() {
    const TDateTime end = FSelection.end;
    FScale = TTimeOper::ChooseScale(end - FSelection.start);
    // The window ends where the selection ends. Taking the earlier start keeps a selection longer
    // than the scale in view: if the scale would begin at 6 and the selection is 5 to 10, the
    // window is 5 to 10.
    FVisible = {std::min(TTimeOper::ScaleBefore(FScale, end), FSelection.start), end};
    update();
}

void TTimeLine::ShowWindow(TTimeRange visible, int scale) {
    FVisible = visible;
    FScale = scale;
    update();
}

// The menu is a child of this widget, but the caller should delete it after use, or menus pile up
// until the widget goes. The time under x is worked out now, so a later change of the window does
// not alter what "Since selected" refers to.
QMenu* TTimeLine::CreateContextMenu(int x) {
    auto* menu = new QMenu(this);
    const TDateTime reference = TimeAt(x);
    QMenu* select = menu->addMenu(tr("Select range"));
    AddPeriods(select->addMenu(tr("Since selected")), 0, [this, reference](int scale) {
        emit RangeChosen(SelectSinceSelected(reference, scale, FBounds));
    });
    AddPeriods(select->addMenu(tr("Since last")), 0,
               [this](int scale) { emit RangeChosen(SelectSinceLast(scale, FBounds)); });
    // Scale 0 lies outside the twelve periods and is what the "All measurements" entries pass,
    // here and under "View".
    connect(select->addAction(tr("All measurements")), &QAction::triggered, this,
            [this] { emit RangeChosen(SelectSinceLast(0, FBounds)); });

    QMenu* view = menu->addMenu(tr("View"));
    connect(view->addAction(tr("Selection")), &QAction::triggered, this,
            &TTimeLine::ShowSelectionScale);
    const int current = TTimeOper::ChooseScale(FVisible.end - FVisible.start);
    AddPeriods(view->addMenu(tr("Since selected")), current, [this](int scale) {
        // Unlike the selection entry, this one starts at the last mouse release, or at the
        // window's start if there was none. The reset makes each release count once.
        const TDateTime start = FReleasedAt.value_or(FVisible.start);
        FReleasedAt.reset();
        const auto [window, shown] = ViewSinceSelected(start, scale, FBounds);
        ShowWindow(window, shown);
    });
    // The period is ticked only when the window reaches the end of the log; a window that stops
    // earlier does not show the latest data.
    AddPeriods(view->addMenu(tr("Since last")), FVisible.end >= FBounds.end ? current : 0,
               [this](int scale) {
                   const auto [window, shown] = ViewSinceLast(scale, FBounds);
                   ShowWindow(window, shown);
               });
    connect(view->addAction(tr("All measurements")), &QAction::triggered, this, [this] {
        const auto [window, shown] = ViewSinceLast(0, FBounds);
        ShowWindow(window, shown);
    });
    return menu;
}

void TTimeLine::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu(event->pos().x());
    // exec returns after the chosen item's handler has run, so the menu can be deleted right away.
    menu->exec(event->globalPos());
    delete menu;
}

void TTimeLine::SetMarker(std::optional<TDateTime> time) {
    FMarker = time;
    update();
}

QRect TTimeLine::Band() const {
    // Leaves a one-pixel margin and, below, room for the labels: a widget 60 pixels high gets a
    // band of 43.
    return rect().adjusted(1, 1, -1, -LabelHeight - 2);
}

int TTimeLine::XOf(TDateTime t) const {
    const double span = FVisible.end - FVisible.start;
    // An empty window has no scale to divide by, so its times fall on the left edge. Otherwise the
    // mapping is linear: with 10 to 20 visible and a band 200 wide starting at 1, time 15 lands on
    // 101. Times outside the window give positions outside the band.
    if (span <= 0)
        return Band().left();
    return Band().left() +
           static_cast<int>(std::lround((t - FVisible.start) / span * Band().width()));
}

TDateTime TTimeLine::TimeAt(int x) const {
    const double span = FVisible.end - FVisible.start;
    // The inverse of XOf: in the same example 101 gives 15 again. Positions beyond the band give
    // times beyond the window, so a drag can leave the visible part. The lower limit of 1 prevents
    // a division by zero in a very narrow widget.
    return FVisible.start + span * (x - Band().left()) / std::max(1, Band().width());
}

TTimeLine::TGrip TTimeLine::GripAt(int x) const {
    const int start = XOf(FSelection.start);
    const int end = XOf(FSelection.end);
    // The end is tested first and wins where the grips overlap: with edges at 50 and 53, a press
    // at 51 takes the end. So short a selection can be stretched but not moved.
    if (std::abs(x - end) <= GripWidth)
        return gEnd;
    if (std::abs(x - start) <= GripWidth)
        return gStart;
    return x > start && x < end ? gMove : gNone;
}

void TTimeLine::DrawDivisions(QPainter& painter) const {
    const TTimeOper::TDivisions divisions = TTimeOper::Divisions(FScale);
    const QRect band = Band();
    const double step = (FVisible.end - FVisible.start) / divisions.divisions;
    painter.setPen(palette().color(QPalette::WindowText));
    int lastLabelRight = band.left() - 1;
    for (int i = 0; i <= divisions.divisions; ++i) {
        // Counted from the start each time, so rounding errors do not add up along the band.
        const TDateTime t = FVisible.start + i * step;
        const int x = XOf(t);
        painter.drawLine(x, band.bottom() - 8, x, band.bottom());
        // The last division mark is the window's end, so no short ticks follow it. Six
        // subdivisions give five short ticks, since the long one marks the first.
        for (int s = 1; s < divisions.subdivisions && i < divisions.divisions; ++s) {
            const int sx = XOf(t + s * step / divisions.subdivisions);
            painter.drawLine(sx, band.bottom() - 4, sx, band.bottom());
        }
        // Labels only where they do not run into the one before.
        const QString label = FormatDateTime(divisions.divisionLabel, t);
        const int width = painter.fontMetrics().horizontalAdvance(label);
        const int left = std::clamp(x - width / 2, band.left(), band.right() - width);
        if (left > lastLabelRight + 6) {
            painter.drawText(QRect(left, band.bottom() + 2, width, LabelHeight), Qt::AlignCenter,
                             label);
            lastLabelRight = left + width;
        }
    }
}

void TTimeLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect band = Band();
    painter.fillRect(band, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(band.adjusted(0, 0, -1, 0));
    // The whole log.
    const QRect log(QPoint(XOf(FBounds.start), band.top() + 3),
                    QPoint(XOf(FBounds.end), band.top() + 10));
    // The log may reach far beyond the window; the intersection keeps its strip inside the band.
    painter.fillRect(log.intersected(band), QColor(0x9f, 0xb6, 0xcd));
    // The selection, with its two grips.
    QRect selection(QPoint(XOf(FSelection.start), band.top() + 13),
                    QPoint(XOf(FSelection.end), band.bottom() - 10));
    selection = selection.intersected(band);
    // A range shorter than a pixel would otherwise vanish at a wide scale.
    if (selection.width() < 2)
        selection.setWidth(2);
    painter.fillRect(selection, QColor(0x1f, 0x4e, 0x79, 160));
    painter.fillRect(QRect(selection.left(), selection.top(), 2, selection.height()),
                     QColor(0x1f, 0x4e, 0x79));
    // right() is the last column inside the rectangle, so starting one before it keeps the
    // two-pixel grip within the selection.
    painter.fillRect(QRect(selection.right() - 1, selection.top(), 2, selection.height()),
                     QColor(0x1f, 0x4e, 0x79));
    DrawDivisions(painter);
    if (FMarker) {
        // The triangle hangs from the top of the band, and its tip points at the marked time.
        const int x = XOf(*FMarker);
        QPainterPath triangle;
        triangle.moveTo(x - 5, band.top());
        triangle.lineTo(x + 5, band.top());
        triangle.lineTo(x, band.top() + 8);
        triangle.closeSubpath();
        painter.fillPath(triangle, QColor(0xc0, 0x30, 0x30));
    }
}

void TTimeLine::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Keeps what was grabbed, where, and the selection at that moment, from which the moves are
    // computed. A press beside the selection leaves gNone, and no drag starts.
    FGrip = GripAt(event->position().toPoint().x());
    FPressX = event->position().toPoint().x();
    FPressSelection = FSelection;
}

void TTimeLine::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (FGrip == gNone) {
        const TGrip over = GripAt(x);
        setCursor(over == gMove   ? Qt::SizeAllCursor
                  : over == gNone ? Qt::ArrowCursor
                                  : Qt::SizeHorCursor);
        return;
    }
    // Measured from the press rather than from the previous move, so rounding does not build up.
    // The window must not change during a drag, or the same pixels would mean another time.
    const TDateTime shift = TimeAt(x) - TimeAt(FPressX);
    TTimeRange range = FPressSelection;
    // Moving the whole selection shifts both ends, a grip only its own. With 10 to 12 and a shift
    // of 3, a move gives 13 to 15, the end grip 10 to 15, and the start grip 13 to 12: the ends
    // may cross here, and the receiver of the drop has to order them.
    if (FGrip != gEnd)
        range.start += shift;
    if (FGrip != gStart)
        range.end += shift;
    SetSelection(range);
    emit SelectionDragged(range);
}

void TTimeLine::mouseReleaseEvent(QMouseEvent* event) {
    // Stored for any button, before the test for a drag, because the "View" menu uses it.
    FReleasedAt = TimeAt(event->position().toPoint().x());
    if (FGrip == gNone || event->button() != Qt::LeftButton)
        return;
    // Cleared before the signal, so the drag is over when the receiver sets the selection or the
    // window. A click on the selection without a move also ends in SelectionDropped.
    FGrip = gNone;
    emit SelectionDropped(FSelection);
}
