#pragma once

#include "presentation/sample_selection.h"

#include <QWidget>

class QMenu;
#include <optional>

// The time filter's time line: the whole log as a fixed section, the selection as a section the
// user drags by its middle or resizes by its ends, the divisions and labels of the scale of the
// visible window, and the last-row marker.
class TTimeLine : public QWidget {
    Q_OBJECT
public:
    explicit TTimeLine(QWidget* parent = nullptr);

    // The whole log's section; the visible window may reach beyond it.
    void SetBounds(TDateTime lower, TDateTime upper);
    void SetSelection(TTimeRange range);
    // The visible window: one period of the scale that fits the selection, ending at its end.
    void ShowSelectionScale();
    // A visible window of a scale ("View"), the bounds widened to hold it.
    void ShowWindow(TTimeRange visible, int scale);
    // The "Select range" and "View" menu for a right click at x; the caller owns it.
    QMenu* CreateContextMenu(int x);
    // The last row of a result that holds only the first samples of the range; none hides it.
    void SetMarker(std::optional<TDateTime> time);

    TTimeRange Selection() const { return FSelection; }
    TTimeRange Visible() const { return FVisible; }
    int Scale() const { return FScale; }
    std::optional<TDateTime> Marker() const { return FMarker; }
    int XOf(TDateTime t) const;
    TDateTime TimeAt(int x) const;

    QSize sizeHint() const override { return {400, 60}; }

signals:
    // While the user drags, and once when the drag ends.
    void SelectionDragged(TTimeRange range);
    void SelectionDropped(TTimeRange range);
    // A range chosen in the "Select range" menu.
    void RangeChosen(TTimeRange range);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum TGrip { gNone, gMove, gStart, gEnd };
    TGrip GripAt(int x) const;
    void DrawDivisions(class QPainter& painter) const;
    QRect Band() const;

    TTimeRange FBounds;
    TTimeRange FSelection;
    TTimeRange FVisible;
    int FScale = 8;
    std::optional<TDateTime> FMarker;
    std::optional<TDateTime> FReleasedAt; // where the mouse was last released, used once by "View"
    TGrip FGrip = gNone;
    int FPressX = 0;
    TTimeRange FPressSelection;
};
