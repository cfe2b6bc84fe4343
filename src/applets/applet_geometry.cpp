/*
 * Plain arithmetic for applet windows: a zoom factor from a slider position, a cell of a table and
 * a window fitted into an area.
 */
#include "applets/applet_geometry.h"

#include <algorithm>
#include <cstdlib>

double AppletZoomFactor(int position, int minimum, int maximum) {
    // With limits of -10 and 10, position -5 gives 0.625 and position 5 gives 3.0.
    if (position < 0)
        return 1.0 - 0.75 / std::abs(minimum) * std::abs(position);
    if (position > 0)
        return 1.0 + 4.0 / maximum * position;
    return 1.0;
}

QRect TileCell(int index, int columns, int rows, const QRect& area) {
    // More windows than cells start over at the first cell.
    index %= columns * rows;
    const int width = area.width() / columns;
    const int height = area.height() / rows;
    return QRect(area.x() + index % columns * width, area.y() + index / columns * height, width,
                 height);
}

QRect FitIntoArea(const QRect& window, const QRect& area) {
    QRect fitted(window.topLeft(), window.size().boundedTo(area.size()));
    // QRect's right() is left + width - 1, hence the + 1. The size is bounded first, so the upper
    // limit never falls below the lower one, as std::clamp requires.
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() - fitted.height() + 1));
    return fitted;
}
