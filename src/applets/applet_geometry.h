#pragma once

#include <QRect>

// The page zoom factor of the zoom slider's position: 25 % at its minimum (below zero), 100 %
// at zero, 500 % at its maximum.
double AppletZoomFactor(int position, int minimum, int maximum);

// Cell index of a columns by rows table over area, filled row by row.
QRect TileCell(int index, int columns, int rows, const QRect& area);

// window no larger than area and moved back inside it.
QRect FitIntoArea(const QRect& window, const QRect& area);
