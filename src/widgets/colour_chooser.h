#pragma once

#include "common/colour.h"

#include <QColor>

class QComboBox;

QColor ToQColor(TColorRef colour);
TColorRef FromQColor(const QColor& colour);

// A chart colour chooser: "Automatic" (the colour of the channel's place) first, then the
// forty colours of the palette; each entry carries its colour.
void FillChartColourChooser(QComboBox& chooser, TColorRef automatic);
// Selects the entry of the colour: "Automatic" when it is that colour or not in the palette.
void SelectChartColour(QComboBox& chooser, TColorRef colour);
TColorRef ChosenChartColour(const QComboBox& chooser);
