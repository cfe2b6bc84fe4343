/*
 * Draws a table page by page through one painter. Rendering first places the banner or page number
 * and the header lines, then computes the column edges, and only then draws titles and rows, which
 * depend on those edges and heights. FY is the shared vertical cursor: most drawing steps start at
 * it, and whoever finishes a block moves it down. A page break resets it and repeats the title
 * row. Device, painter and page size are kept in members for the helpers, so these work only
 * during a render.
 */
#include "presentation/ui/print_grid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

// PageTop and Spacing are device pixels, but RowNumberWidth is in the same units as the column
// widths and is scaled with them.
constexpr int PageTop = 200;
constexpr int Spacing = 10;
constexpr int RowNumberWidth = 30;

QString Tr(const char* text) {
    return QCoreApplication::translate("PrintGrid", text);
}

} // namespace

// Lines are drawn in the order added, so rows must be added in ascending order. They stay in the
// lists after Render, and a second Render prints them again.
void TPrintGrid::AddLine(bool header, int row, const QString& text, int fontSize, bool bold,
                         Qt::Alignment alignment) {
    (header ? FHeader : FFooter) << TBoundRec{row, text, fontSize, bold, alignment};
}

void TPrintGrid::Progress(const char* message) {
    if (OnProgress)
        OnProgress(Tr(message));
}

int TPrintGrid::Render(QPagedPaintDevice& device, const QList<TPrintColumn>& columns, int rowCount,
                       const TCellText& cellText) {
    Progress(QT_TRANSLATE_NOOP("PrintGrid", "Preparing to output image"));
    QPainter painter(&device);
    FDevice = &device;
    FPainter = &painter;
    FPageWidth = device.width();
    FPageHeight = device.height();
    FY = PageTop;
    FPage = 1;
    // Page 1 carries either the banner or its number. The banner moves FY down; the number stands
    // above PageTop and leaves FY alone.
    if (!Banner.isNull())
        DrawBanner();
    else
        DrawPageNumber();
    if (!FHeader.isEmpty()) {
        DrawBound(FHeader);
        FY += Spacing;
    }
    LayoutColumns(columns);
    DrawTitleRow();
    Progress(QT_TRANSLATE_NOOP("PrintGrid", "Preparing rows for output"));
    for (int row = 0; row < rowCount; ++row) {
        DrawRow(row, cellText);
        // DrawRow leaves FY at the row's top, so it is advanced here. With FPageHeight 3000,
        // BottomMargin 160 and FRowHeight 50, a new page starts once FY exceeds 2790.
        FY += FRowHeight;
        // The test follows the last row too: a full last page is followed by one for the footer.
        if (FY + FRowHeight > FPageHeight - BottomMargin)
            NewPage();
    }
    if (!FFooter.isEmpty()) {
        FY += FRowHeight + Spacing;
        DrawBound(FFooter);
    }
    // Ending the painter completes the output on the device. The pointer is cleared because the
    // painter is local to this call.
    painter.end();
    FPainter = nullptr;
    return FPage;
}

// The painter stays active across the page change. FY must be reset before the titles are drawn,
// since DrawTitleRow starts at FY and moves it to the first row.
void TPrintGrid::NewPage() {
    ++FPage;
    FDevice->newPage();
    FY = PageTop;
    DrawPageNumber();
    DrawTitleRow();
}

void TPrintGrid::DrawBanner() {
    Progress(QT_TRANSLATE_NOOP("PrintGrid", "Banner output"));
    const int left = LeftMargin;
    const int right = FPageWidth - RightMargin;
    // The height follows the width to keep the proportions: a 1000 x 200 image across 4500 pixels
    // becomes 900 high, so from FY 200 its bottom is 1100 and FY continues at 1101.
    const int bottom = Banner.width() < 1
                           ? 0
                           : FY + static_cast<int>(std::lround(double(right - left) /
                                                               Banner.width() * Banner.height()));
    FPainter->drawImage(QRect(QPoint(left, FY), QPoint(right, bottom)), Banner);
    FY = bottom + 1;
    Progress(QT_TRANSLATE_NOOP("PrintGrid", "Banner complete"));
}

void TPrintGrid::DrawPageNumber() {
    Progress(QT_TRANSLATE_NOOP("PrintGrid", "Page number output"));
    if (!PrintPageNum)
        return;
    QFont font(PageNumFontName);
    font.setPointSize(PageNumFontSize);
    FPainter->setFont(font);
    FPainter->setPen(Qt::black);
    const QString text = PageText + QLatin1Char(' ') + QString::number(FPage);
    // Measuring against FDevice gives widths at the printer's resolution; screen metrics would
    // misplace the right-aligned text.
    const QFontMetrics metrics(font, FDevice);
    FPainter->drawText(FPageWidth - metrics.horizontalAdvance(text) - RightMargin,
                       50 + metrics.ascent(), text);
}

// Lines of one row start at the same FY, each lowered by its own ascent, and the tallest sets the
// step. Rows 0, 0, 1 with heights 30, 40, 30 move FY by 40 after the second line and by 30 at the
// end.
void TPrintGrid::DrawBound(const QList<TBoundRec>& lines) {
    Progress(QT_TRANSLATE_NOOP("PrintGrid", "Bounds drawing"));
    int height = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const TBoundRec& line = lines[i];
        QFont font(QStringLiteral("Sans Serif"));
        font.setPointSize(line.fontSize);
        font.setBold(line.bold);
        FPainter->setFont(font);
        FPainter->setPen(Qt::black);
        const QFontMetrics metrics(font, FDevice);
        const int width = metrics.horizontalAdvance(line.text);
        int x = LeftMargin;
        if (line.alignment & Qt::AlignRight)
            x = FPageWidth - RightMargin - width;
        else if (line.alignment & Qt::AlignHCenter)
            x = LeftMargin + (FPageWidth - LeftMargin - RightMargin) / 2 - width / 2;
        FPainter->drawText(x, FY + metrics.ascent(), line.text);
        height = std::max(height, metrics.height());
        if (i + 1 < lines.size() && lines[i + 1].row > line.row) {
            FY += height;
            height = 0;
        }
    }
    FY += height;
}

void TPrintGrid::LayoutColumns(const QList<TPrintColumn>& columns) {
    Progress(
        QT_TRANSLATE_NOOP("PrintGrid", "Computing number of visible columns and width of table"));
    FCellFont = QFont(QStringLiteral("Sans Serif"));
    FCellFont.setPointSize(8);
    FTitleFont = FCellFont;
    const int textHeight = QFontMetrics(FCellFont, FDevice).height();
    FRowHeight = textHeight + 4;
    FTitleHeight = textHeight + 4;
    int sum = 0;
    for (const TPrintColumn& column : columns)
        sum += column.width;
    if (RowNumbers)
        sum += RowNumberWidth;
    // Stretches the columns to the space between the margins: 4500 pixels for widths totalling 150
    // give k = 30, so the row-number column takes 900. A total of zero would divide by zero, hence
    // the fallback.
    const double k = sum > 0 ? double(FPageWidth - LeftMargin - RightMargin) / sum : 1.0;
    FColumns.clear();
    int x = LeftMargin;
    // Each right edge becomes the next left edge, so neighbours share one line. Truncation can
    // leave the table a few pixels short of the right margin.
    auto add = [&](const QString& caption, int width, Qt::Alignment alignment) {
        const int right = x + static_cast<int>(k * width);
        FColumns << TColumnRect{x, right, alignment, caption};
        x = right;
    };
    if (RowNumbers)
        add(QStringLiteral("Num"), RowNumberWidth, Qt::AlignLeft);
    Progress(QT_TRANSLATE_NOOP("PrintGrid", "Calculating row coordinates"));
    for (const TPrintColumn& column : columns)
        add(column.caption, column.width, column.alignment);
}

// A cell's right and bottom edges, its left one in the first column, its top one on request.
QRect TPrintGrid::DrawCellEdges(int column, int height, bool top) {
    const TColumnRect& c = FColumns[column];
    if (column == 0)
        FPainter->drawLine(c.left, FY, c.left, FY + height);
    // Data rows omit the top line because it coincides with the bottom line of the titles or row
    // above.
    if (top)
        FPainter->drawLine(c.left, FY, c.right, FY);
    FPainter->drawLine(c.right, FY, c.right, FY + height);
    FPainter->drawLine(c.left, FY + height, c.right, FY + height);
    return QRect(QPoint(c.left, FY), QPoint(c.right, FY + height));
}

void TPrintGrid::DrawTitleRow() {
    Progress(QT_TRANSLATE_NOOP("PrintGrid", "Table title output"));
    FPainter->setPen(QPen(Qt::black, 3));
    for (int i = 0; i < FColumns.size(); ++i)
        DrawCell(DrawCellEdges(i, FTitleHeight, true), FTitleFont, FColumns[i].caption,
                 i == 0 && RowNumbers ? Qt::AlignLeft : FColumns[i].alignment);
    FY += FTitleHeight;
}

void TPrintGrid::DrawRow(int row, const TCellText& cellText) {
    Progress(QT_TRANSLATE_NOOP("PrintGrid", "Formatting row output"));
    FPainter->setPen(QPen(Qt::black, 3));
    for (int i = 0; i < FColumns.size(); ++i) {
        // The number column shifts the others by one: with RowNumbers on, grid column 1 asks
        // cellText for column 0.
        const bool number = RowNumbers && i == 0;
        const QString text =
            number ? QString::number(row + 1) : cellText(row, i - (RowNumbers ? 1 : 0));
        DrawCell(DrawCellEdges(i, FRowHeight, false), FCellFont, text, FColumns[i].alignment);
    }
}

// A text wider than its cell is cut at the end until it fits with one "A" to spare.
void TPrintGrid::DrawCell(const QRect& rect, const QFont& font, QString text,
                          Qt::Alignment alignment) {
    // The inset keeps the white fill off the cell's lines, which are already drawn.
    FPainter->fillRect(rect.adjusted(2, 2, -2, -2), Qt::white);
    FPainter->setFont(font);
    const QFontMetrics metrics(font, FDevice);
    const int room = rect.width() - metrics.horizontalAdvance(QLatin1Char('A'));
    // When the cell is narrower than an "A", room is negative and the text shrinks to nothing,
    // which ends the loop.
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
        text.chop(1);
    const int width = metrics.horizontalAdvance(text);
    // Half a character from the lines, so that no text touches them.
    const int padding = metrics.averageCharWidth() / 2;
    int x = rect.left() + padding;
    if (alignment & Qt::AlignRight)
        x = rect.right() - width - padding;
    else if (alignment & Qt::AlignHCenter)
        x = rect.left() + rect.width() / 2 - width / 2;
    // drawText expects the baseline: with top 1000, cell height 54, text height 50 and ascent 40,
    // y is 1000 + 27 - 25 + 40 = 1042.
    const int y = rect.top() + rect.height() / 2 - metrics.height() / 2 + metrics.ascent();
    FPainter->setPen(Qt::black);
    FPainter->drawText(x, y, text);
    // Restores the wide pen, because the callers set it once per row and the next cell's edges are
    // drawn with it.
    FPainter->setPen(QPen(Qt::black, 3));
}
