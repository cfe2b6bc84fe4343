#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

// A line of the header or footer: lines with the same row share one baseline.
struct TBoundRec {
    int row = 0;
    QString text;
    int fontSize = 8;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A column of the grid being printed: its title, its width on screen and its alignment.
struct TPrintColumn {
    QString caption;
    int width = 64;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Prints a table as a paginated report on any paged device (a printer or a PDF writer): header
// lines, a banner or page number, the title row repeated on every page, a leading row-number
// column, the rows, and the footer. The layout is given in printer pixels, which are the
// device's own units at its resolution.
class TPrintGrid {
public:
    using TCellText = std::function<QString(int row, int column)>;

    QImage Banner;
    bool RowNumbers = true;
    bool PrintPageNum = true;
    QString PageText = QStringLiteral("Page");
    QString PageNumFontName = QStringLiteral("Times New Roman");
    int PageNumFontSize = 8;
    int LeftMargin = 240;
    int RightMargin = 60;
    int BottomMargin = 160;
    // Told each progress message ("Formatting row output", ...), e.g. to keep a window alive.
    std::function<void(const QString&)> OnProgress;

    void AddLine(bool header, int row, const QString& text, int fontSize, bool bold,
                 Qt::Alignment alignment);
    // Renders rowCount rows of the columns; returns the number of pages.
    int Render(QPagedPaintDevice& device, const QList<TPrintColumn>& columns, int rowCount,
               const TCellText& cellText);

private:
    struct TColumnRect {
        int left = 0;
        int right = 0;
        Qt::Alignment alignment;
        QString caption;
    };

    void Progress(const char* message);
    void DrawBanner();
    void DrawPageNumber();
    void DrawBound(const QList<TBoundRec>& lines);
    void LayoutColumns(const QList<TPrintColumn>& columns);
    QRect DrawCellEdges(int column, int height, bool top);
    void DrawTitleRow();
    void DrawRow(int row, const TCellText& cellText);
    void DrawCell(const QRect& rect, const QFont& font, QString text, Qt::Alignment alignment);
    void NewPage();

    QList<TBoundRec> FHeader;
    QList<TBoundRec> FFooter;
    QList<TColumnRect> FColumns;
    QPagedPaintDevice* FDevice = nullptr;
    QPainter* FPainter = nullptr;
    QFont FCellFont;
    QFont FTitleFont;
    int FPageWidth = 0;
    int FPageHeight = 0;
    int FTitleHeight = 0;
    int FRowHeight = 0;
    int FY = 0;
    int FPage = 0;
};
