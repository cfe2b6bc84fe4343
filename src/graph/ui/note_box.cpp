/*
 * Draws a chart note as text over an outline that depends on its shape. draw measures and places
 * the text box relative to the item's position, and Outline builds the path in those same
 * coordinates. For a circle, the caller has to apply CirclePadding as the item's padding, since
 * draw only uses the padding already set.
 */
#include "graph/ui/note_box.h"

#include <algorithm>
#include <cmath>

TNoteBox::TNoteBox(QCustomPlot* plot, int shape, int rounding)
    : QCPItemText(plot), FShape(shape), FRounding(std::clamp(rounding, 0, 500)) {}

QMargins TNoteBox::CirclePadding(const QSize& text) {
    // An ellipse through the corners of a box √2 times the text's size holds the text.
    const int x = int(std::ceil(text.width() * (std::sqrt(2.0) - 1) / 2)) + 2;
    // For a text of 100 by 20 the padding is 21 + 2 = 23 at the sides and 5 + 1 = 6 above and
    // below.
    const int y = int(std::ceil(text.height() * (std::sqrt(2.0) - 1) / 2)) + 1;
    return QMargins(x, y, x, y);
}

QPainterPath TNoteBox::Outline(const QRectF& box, const QPointF& tip) const {
    QPainterPath path;
    switch (FShape) {
    case Circle:
        path.addEllipse(box);
        break;
    case RoundRectangle:
        path.addRoundedRect(box, FRounding / 2.0, FRounding / 2.0);
        break;
    case Balloon: {
        // Limited to half the box so that the corners cannot overlap. Rounding 10 on a box of 100
        // by 20 gives a radius of 9, and the tail's base runs from 11 to 21 from the left.
        const double radius = std::min({FRounding / 2.0 + 4, box.height() / 2, box.width() / 2});
        path.addRoundedRect(box, radius, radius);
        // The tail leaves the edge that faces the tip, near the box's left end.
        const bool below = tip.y() >= box.center().y();
        const double edge = below ? box.bottom() : box.top();
        const double left = box.left() + std::min(radius + 2, box.width() / 3);
        const double width = std::min(10.0, box.width() / 4);
        QPainterPath tail;
        // The base starts one unit inside the edge, so the tail overlaps the box and united merges
        // both into one outline without a line between them.
        tail.moveTo(left, edge + (below ? -1 : 1));
        tail.lineTo(tip);
        tail.lineTo(left + width, edge + (below ? -1 : 1));
        tail.closeSubpath();
        path = path.united(tail);
        break;
    }
    // Line also ends here, so it goes without a border only if its pen draws nothing.
    default:
        path.addRect(box);
        break;
    }
    return path;
}

// As QCPItemText draws itself, with the outline of the shape instead of the rectangle.
void TNoteBox::draw(QCPPainter* painter) {
    const QPointF pos(position->pixelPosition());
    QTransform transform = painter->transform();
    // Puts the origin at the item's position; tip is made relative to it too. With the anchor at
    // (100, 200) and the position at (130, 160), tip is (-30, 40) and the tail leaves downwards.
    transform.translate(pos.x(), pos.y());
    painter->setFont(mainFont());
    QRect textRect =
        painter->fontMetrics().boundingRect(0, 0, 0, 0, Qt::TextDontClip | textAlignment(), text());
    QRect textBoxRect = textRect.adjusted(-padding().left(), -padding().top(), padding().right(),
                                          padding().bottom());
    const QPointF textPos = getTextDrawPoint(QPointF(0, 0), textBoxRect, positionAlignment());
    textRect.moveTopLeft(textPos.toPoint() + QPoint(padding().left(), padding().top()));
    textBoxRect.moveTopLeft(textPos.toPoint());
    const int clipPad = qCeil(mainPen().widthF()) + 12;
    const QRect outer =
        transform.mapRect(textBoxRect.adjusted(-clipPad, -clipPad, clipPad, clipPad));
    const QPointF tip = position->parentAnchor() ? position->parentAnchor()->pixelPosition() - pos
                                                 : QPointF(textBoxRect.bottomLeft());
    if (!outer.intersects(clipRect()))
        return;
    painter->setTransform(transform);
    const bool pen = mainPen().style() != Qt::NoPen && mainPen().color().alpha() != 0;
    const bool brush = mainBrush().style() != Qt::NoBrush && mainBrush().color().alpha() != 0;
    if (pen || brush) {
        painter->setPen(mainPen());
        painter->setBrush(mainBrush());
        painter->setRenderHint(QPainter::Antialiasing, FShape != Rectangle);
        painter->drawPath(Outline(QRectF(textBoxRect), tip));
    }
    // The text comes last, or the filled outline would cover it.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(mainColor()));
    painter->drawText(textRect, Qt::TextDontClip | textAlignment(), text());
}
