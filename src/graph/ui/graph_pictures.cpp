/*
 * Turns a chart plot into pictures for the clipboard, for image files and for printed pages.
 * Clipboard and file pictures share one rendering path, while printing renders its own image sized
 * to the page. Both put the plot into its print look through a guard object, so the same plot
 * returns to its screen look afterwards. The methods that ask the user run their dialog first and
 * then hand over to the ones that save or print. A failure to save travels up as an exception and
 * ends as a warning box and a false result.
 */
#include "graph/ui/graph_pictures.h"

#include "common/errors.h"
#include "common/save_file.h"
#include "graph/ui/chart_plot.h"
#include "widgets/saved_file_question.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The print look while the guard lives; the screen's look comes back also on failure.
class TPrintLook {
public:
    explicit TPrintLook(TChartPlot& plot) : FPlot(plot) { FPlot.ShowPrintLook(); }
    ~TPrintLook() { FPlot.ShowScreenLook(); }
    // Not copyable: the destructor of a copy would bring back the screen look while the first
    // guard still needs the print look.
    TPrintLook(const TPrintLook&) = delete;
    TPrintLook& operator=(const TPrintLook&) = delete;

private:
    TChartPlot& FPlot;
};

} // namespace

void SaveBitmapAs(const QImage& image, int type, const QString& path) {
    // Indexed by type, so the order must follow the values of TPictureType: 0 is BMP, 1 is JPG, 2
    // is PNG.
    const char* formats[] = {"BMP", "JPG", "PNG"};
    if (type < 0 || type > 2)
        throw EError(QCoreApplication::translate("TGraphForm", "Unknown file format!"));
    // Encoded in memory first: an image writer does not tell a failed write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG is written at quality 100 to lose as little as possible; -1 leaves the other formats at
    // Qt's default.
    if (!image.save(&buffer, formats[type], type == 1 ? 100 : -1))
        throw EFileError(path, QCoreApplication::translate("TGraphForm", "The picture could not "
                                                                         "be written."));
    // Reached only with a complete encoding, so a picture that cannot be encoded never touches the
    // file at path.
    SaveWholeFile(path, bytes);
}

int PictureTypeOfPath(const QString& path) {
    // Only the part after the last dot counts, in either case: "run.2.PNG" gives "png".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return int(TPictureType::Png);
    if (suffix == QLatin1String("bmp"))
        return int(TPictureType::Bmp);
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return int(TPictureType::Jpeg);
    // Not a TPictureType value; SaveBitmapAs refuses it as an unknown format.
    return -1;
}

TGraphPictures::TGraphPictures(TChartPlot& plot, QWidget* dialogParent)
    : FPlot(plot), FDialogParent(dialogParent) {}

QImage TGraphPictures::Bitmap(QSize size) const {
    // The default QSize() is -1 by -1 and therefore invalid, which selects the plot's current
    // size.
    if (!size.isValid())
        size = FPlot.size();
    // Lives until the returned image has been built, so the picture is taken before the screen
    // look comes back.
    TPrintLook look(FPlot);
    return FPlot.toPixmap(size.width(), size.height()).toImage();
}

void TGraphPictures::Copy() const {
    QApplication::clipboard()->setImage(Bitmap());
}

bool TGraphPictures::Save(const QString& path, int type) const {
    try {
        SaveBitmapAs(Bitmap(), type, path);
        return true;
    } catch (const EError& e) {
        QMessageBox::warning(FDialogParent, QCoreApplication::applicationName(), e.Message());
        return false;
    }
}

void TGraphPictures::AskSaveAs() const {
    if (!FPlot.Source().HasSource())
        return;
    // The position in this list also indexes extensions and types below; a new format needs its
    // entry at the same place in all three.
    const QStringList filters{tr("Portable Network Graphics (*.png)"), tr("Bitmap File (*.bmp)"),
                              tr("JPEG Image File (*.jpg)")};
    QString filter = filters.first();
    QString path =
        QFileDialog::getSaveFileName(FDialogParent, tr("Save As..."),
                                     QDir::current().filePath(FPlot.Chart().DefaultPictureName()),
                                     filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    // The chosen filter decides the type and the extension.
    const int chosen = filters.indexOf(filter);
    const QString extensions[] = {QStringLiteral("png"), QStringLiteral("bmp"),
                                  QStringLiteral("jpg")};
    const int types[] = {int(TPictureType::Png), int(TPictureType::Bmp), int(TPictureType::Jpeg)};
    // Stays in use only when the dialog reports a filter that is not in the list; the path is then
    // kept as the dialog gave it.
    int type = int(TPictureType::Bmp);
    if (chosen >= 0) {
        const QFileInfo info(path);
        // Replaces only the last suffix: "run.v2.bmp" with the PNG filter becomes "run.v2.png".
        path = info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + extensions[chosen]);
        type = types[chosen];
    }
    if (Save(path, type) && QFileInfo::exists(path))
        OfferToOpenSavedFile(FDialogParent, path);
}

void TGraphPictures::AskPrint(const std::function<QImage()>& banner) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(FPlot.Chart().PrintTitle());
    QPrintDialog dialog(&printer, FDialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The banner is made only after the dialog is accepted. An empty function gives a null image,
    // which Print takes as no banner.
    Print(printer, banner ? banner() : QImage());
}

// The banner (turned when wider than high) down the left edge; the chart over the rest of the
// page.
void TGraphPictures::Print(QPagedPaintDevice& device, const QImage& banner) const {
    // Must come before the painter starts, and before the page size is read, because width and
    // height swap with the orientation. It also overrules an orientation picked in the printer
    // dialog.
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&device);
    const QRect page(0, 0, device.width(), device.height());
    // Device pixels to 120 dpi layout units. At 600 dpi the scale is 0.2, so a page of 6600 by
    // 4800 pixels with a banner 600 wide gives a chart layout of 1200 by 960.
    const double scale = 120.0 / std::max(device.logicalDpiX(), device.logicalDpiY());
    int bannerWidth = 0;
    if (!banner.isNull()) {
        const QImage upright = banner.width() > banner.height()
                                   ? banner.transformed(QTransform().rotate(-90))
                                   : banner;
        // Scales the banner to the full page height in proportion: 200 by 1000 on a page 4800 high
        // becomes 960 wide. The max avoids a division by zero.
        bannerWidth = upright.width() * page.height() / std::max(upright.height(), 1);
        painter.drawImage(QRect(0, 0, bannerWidth, page.height()), upright);
    }
    const int width = std::max(1, int((page.width() - bannerWidth) * scale));
    const int height = std::max(1, int(page.height() * scale));
    // Laid out at 120 dpi (fonts keep their size against the page) and drawn at three times
    // that, then stretched over the page right of the banner.
    QImage chart;
    {
        // The inner block ends the print look before the page is painted.
        TPrintLook look(FPlot);
        chart = FPlot.toPixmap(width, height, 3.0).toImage();
    }
    // The smaller ratio keeps the chart's proportions where rounding made the two differ.
    const double fit =
        std::min((page.width() - bannerWidth) / double(width), page.height() / double(height));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(bannerWidth, 0, width * fit, height * fit), chart);
}
