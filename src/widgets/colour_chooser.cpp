/*
 * Converts between packed colours and QColor, and keeps a combo box whose entries carry their
 * colour as item data. Selecting and reading go through that data, so callers deal in colours and
 * not in positions.
 */
#include "widgets/colour_chooser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

QColor ToQColor(TColorRef colour) {
    // Red sits in the lowest byte and blue in the third: 0x0000FF gives QColor(255, 0, 0).
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

TColorRef FromQColor(const QColor& colour) {
    return RGBColor(colour.red(), colour.green(), colour.blue());
}

namespace {

QIcon ColourIcon(TColorRef colour) {
    QPixmap swatch(14, 14);
    swatch.fill(ToQColor(colour));
    return QIcon(swatch);
}

} // namespace

void FillChartColourChooser(QComboBox& chooser, TColorRef automatic) {
    chooser.clear();
    chooser.addItem(ColourIcon(automatic), QCoreApplication::translate("TGraphForm", "Automatic"),
                    QVariant::fromValue(automatic));
    for (int k = 0; k < ChartPaletteSize; ++k)
        chooser.addItem(ColourIcon(ChartPalette()[k]), QString(),
                        QVariant::fromValue(ChartPalette()[k]));
}

void SelectChartColour(QComboBox& chooser, TColorRef colour) {
    // findData gives -1 for a colour that no entry carries; the maximum turns that into 0, the
    // automatic entry.
    chooser.setCurrentIndex(std::max(chooser.findData(QVariant::fromValue(colour)), 0));
}

TColorRef ChosenChartColour(const QComboBox& chooser) {
    return chooser.currentData().value<TColorRef>();
}
