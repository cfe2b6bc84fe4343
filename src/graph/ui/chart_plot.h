#pragma once

#include "graph/chart_man.h"
#include "graph/ui/chart_notes.h"
#include "store/graph_log_data.h"

#include <memory>
#include <qcustomplot.h>

class TGroupLog;
class TLogReference;

// The chart of one source: maps the model (points, axes, ranges, gaps, title, cursor) onto
// QCustomPlot, with its notes, and handles the wheel, the zoom rectangle and clicks. The graph
// window shows it; quorvel-cli draws pictures with it alone.
class TChartPlot : public QCustomPlot {
    Q_OBJECT
public:
    explicit TChartPlot(QWidget* parent = nullptr);
    ~TChartPlot() override;

    TChartMan& Chart() { return FChart; }
    const TChartMan& Chart() const { return FChart; }
    TGraphLogData& Source() { return FSource; }
    const TGraphLogData& Source() const { return FSource; }
    TChartNotes& Notes() { return FNotes; }
    const TChartNotes& Notes() const { return FNotes; }

    // The source to draw on the next Rebuild, with its notes file.
    void SetLog(TGroupLog& log, std::shared_ptr<const TSampleBuffer> samples, qint64 groupSize);
    void SetReference(const TLogReference& reference, std::shared_ptr<const TSampleBuffer> samples,
                      const QString& notesPath);
    // The model built from the source and drawn; true when the legend was reset, as it is for
    // another source or when newLegend asks for it.
    bool Rebuild(bool newLegend = false);
    void Clear();
    // After the legend's state changed: points, looks, ranges and notes again.
    void Refresh();

    // The options of the tool bar.
    void SetShowBreaks(bool on);
    void SetHighlightSelected(bool on);

    void ShowRange(TVisibleRange range);
    void ResetView();
    void ZoomIn();
    void ZoomOut();
    void MoveLeft();
    void MoveRight();
    // The cursor to a row of the result set (from 0); centred keeps the view's width around it.
    void ShowRow(int row, bool centred);
    // The point index under a position of the chart.
    double IndexAt(int x) const;
    void MoveCursorTo(int index);
    // The shown channel whose point at index lies within a few pixels of a position, -1 for none.
    int NearestChannelAt(const QPoint& at, int index) const;

    QCPGraph* ChannelGraph(int channel) const;
    QCPAxis* ChannelAxis(int channel) const;

    // Pictures and prints: the chart's legend with the print texts, the printed title and no
    // cursor, until ShowScreenLook.
    void ShowPrintLook();
    void ShowScreenLook();

signals:
    // The "Time at cursor" text of the point the cursor moved to.
    void CursorMoved(const QString& text);
    // A click changed the selected or highlighted channel.
    void SelectionChanged();
    // A click on the chart chose this row; with Ctrl held the table was asked for instead.
    void RowChosen(int row);
    void TableRequested();

private:
    struct TChannelItems {
        QCPGraph* graph = nullptr;
        QCPAxis* left = nullptr;
        QCPAxis* right = nullptr;
        QCPItemTracer* tracer = nullptr;
        QCPItemText* value = nullptr;
    };
    void CreateChannelItems();
    void LoadChannelData(int channel);
    void ApplyChannelLooks();
    void ApplyRanges();
    void SetBinaryTicks(int channel, bool binary);
    void DrawBreaks();
    void HighlightBreak(int index);
    void UpdateTitle();
    void SetCursorVisible(bool visible);
    void MouseMoved(QMouseEvent* event);
    void MousePressed(QMouseEvent* event);
    void MouseReleased(QMouseEvent* event);
    void Wheel(QWheelEvent* event);
    void RectangleZoomed();

    TGraphLogData FSource;
    TChartMan FChart;
    TChartNotes FNotes;
    bool FShowBreaks = true;
    bool FHighlightSelected = false;
    bool FSyncingRange = false;
    QCPTextElement* FTitle = nullptr;
    QString FScreenTitle; // while the print look shows
    QCPAxis* FCommonAxis = nullptr;
    QCPItemStraightLine* FCursorLine = nullptr;
    QList<TChannelItems> FItems;
    QList<QCPItemLine*> FBreakLines;
    QCPItemText* FBreakText = nullptr;
    int FHighlightedBreak = -1;
    QPoint FPressPosition;
};
