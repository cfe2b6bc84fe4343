#pragma once

#include <QCoreApplication>
#include <QImage>
#include <functional>

class QPagedPaintDevice;
class QWidget;
class TChartPlot;

// Picture types of SaveBitmapAs.
enum class TPictureType { Bmp = 0, Jpeg = 1, Png = 2 };
// Writes a picture as the whole new file (a failure leaves what was there); throws EFileError,
// or EError for another type ("Unknown file format!").
void SaveBitmapAs(const QImage& image, int type, const QString& path);
// The type a file name's extension asks for (.png, .bmp, .jpg/.jpeg), -1 for another.
int PictureTypeOfPath(const QString& path);

// Pictures and prints of a chart: drawn in the print look (legend, printed title, no cursor).
class TGraphPictures {
    Q_DECLARE_TR_FUNCTIONS(TGraphForm)
public:
    // Dialogs and warnings open over dialogParent.
    TGraphPictures(TChartPlot& plot, QWidget* dialogParent);

    // The chart with its legend and title, as "Copy", "Save As..." and quorvel-cli draw it; of
    // the chart's own size without one.
    QImage Bitmap(QSize size = QSize()) const;
    void Copy() const;
    // The picture into a file of the given type; false with the reason shown.
    bool Save(const QString& path, int type) const;
    // "Save As...": the picture dialog, then the picture of the chosen type.
    void AskSaveAs() const;
    // "Print Graph...": the printer dialog, then Print with the banner asked for then.
    void AskPrint(const std::function<QImage()>& banner) const;
    // The chart on one landscape page with the banner at its left edge.
    void Print(QPagedPaintDevice& device, const QImage& banner) const;

private:
    TChartPlot& FPlot;
    QWidget* FDialogParent;
};
