#pragma once

#include <qcustomplot.h>

// The box of a note on the chart in its note type's shape: a rectangle, an ellipse around the
// text, a rounded rectangle, a balloon whose tail points at the note's anchor, or no box at all
// (a line: only its background). Anchors and hit tests are those of the text box.
class TNoteBox : public QCPItemText {
public:
    // The note types' shapes, as stored.
    enum TShape { Rectangle = 0, Circle = 1, RoundRectangle = 2, Balloon = 3, Line = 4 };

    TNoteBox(QCustomPlot* plot, int shape, int rounding);

    int Shape() const { return FShape; }
    // Room around the text so that an ellipse drawn in the box holds it.
    static QMargins CirclePadding(const QSize& text);

protected:
    void draw(QCPPainter* painter) override;

private:
    // The outline of the box (text box rectangle in item coordinates), with the balloon's tail
    // towards tip.
    QPainterPath Outline(const QRectF& box, const QPointF& tip) const;

    int FShape;
    int FRounding;
};
