#pragma once

#include "graph/chart_man.h"
#include "store/graph_log_data.h"
#include "store/note_appearance.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QCPAxis;
class QCPGraph;
class QCPItemLine;
class QCPItemStraightLine;
class QCPItemText;
class QCPTextElement;
class QCustomPlot;
class QGridLayout;
class QLabel;
class QMouseEvent;
class QPagedPaintDevice;
class QSlider;
class QToolBar;
class QToolButton;
class QWheelEvent;
class TGroupLog;

// Picture types of SaveBitmapAs.
enum class TPictureType { Bmp = 0, Jpeg = 1, Png = 2 };
// Writes a picture through a temporary file renamed when complete, so a failure leaves no
// partial file; false with the reason in error ("Unknown file format!" for another type).
bool SaveBitmapAs(const QImage& image, int type, const QString& path, QString* error);
// The type a file name's extension asks for (.png, .bmp, .jpg/.jpeg), -1 for another.
int PictureTypeOfPath(const QString& path);

// The graph window: the chart of one source on QCustomPlot, with its legend panel of channel
// boxes, the tool bar of zoom, pan, pictures and printing, and the "Time at cursor" label. Docked
// as the report page's "Graph" tab; it can float as a window of its own.
class TTranslatedTexts;

class TGraphForm : public QWidget {
    Q_OBJECT
public:
    explicit TGraphForm(bool testSwitch = false, QWidget* parent = nullptr);
    ~TGraphForm() override;

    TChartMan& Chart() { return FChart; }
    TGraphLogData& Source() { return FSource; }

    // After "Generate": the log and its result set become the source; RebuildGraph.
    void ShowLog(TGroupLog& log, std::shared_ptr<const TSampleBuffer> samples, qint64 groupSize);
    // A reference and its samples in a graph of its own; the reference outlives the window.
    void ShowReference(const TLogReference& reference, std::shared_ptr<const TSampleBuffer> samples,
                       const QString& notesPath);
    // The main graph offers "Create reference".
    void SetMainGraph(bool main);
    void RebuildGraph();
    void ClearGraph();

    void ResetView();
    void ZoomIn();
    void ZoomOut();
    void MoveLeft();
    void MoveRight();
    // The visible range, as the chart shows it.
    void ShowRange(TVisibleRange range);

    // The graph with its legend and title, as "Copy", "Save As..." and quorvel-cli draw it.
    QImage GraphToBitmap(QSize size = QSize());
    void Copy();
    // "Save As...": the picture dialog, then the picture of the chosen type.
    void AskSaveAs();
    // The picture into a file of the given type; false with the reason shown.
    bool SavePicture(const QString& path, int type);
    // "Print Graph...": the printer dialog, then PrintGraph.
    void AskPrint();
    // The graph on one landscape page with the banner at its left edge.
    void PrintGraph(QPagedPaintDevice& device, const QImage& banner);

    // Row sync: the cursor to a row of the result set (from 0); with "Center graph on select"
    // the view keeps its width around it.
    void ShowRow(int row);
    bool CenterOnSelect = false;
    // The notes file of the source (a log's log_settings.db, a reference's own file), and the
    // settings' note types they are drawn with.
    QString NotesPath;
    const TNoteAppearances* Appearances = nullptr;
    // Takes over note types edited from the note dialog ("Edit..." is offered when set).
    std::function<void(const TNoteAppearances&)> SaveNoteTypes;
    // After the note types changed.
    void RedrawNotes();
    // The chart's menu at a position: "Add note...", "Edit note...", "Delete note", "Copy",
    // "Save As...". Returns the menu's choice.
    QAction* ShowChartMenu(const QPoint& at);
    // The note dialog at a point: edits the note under the mouse, else adds one for the point's
    // channel (-1: none) or for all channels.
    void OpenNoteDialog(int index, int channel, int mark);
    void DeleteNote(int mark);
    // The note under a position of the chart, -1 for none; channel gets the channel hit.
    int NoteUnderMouse(const QPoint& at, int index, int& channel) const;
    int NoteItemCount() const { return FNoteItems.size(); }
    QString NoteItemText(int item) const;
    // The settings' print banner, read when a graph is printed.
    std::function<QImage()> PrintBanner;
    void ShowBreaks();

    // Floating out as a window of its own, and back into the report tabs.
    void SetFloating(bool floating);
    bool IsFloating() const { return isWindow(); }

    QCustomPlot* Plot() const { return FPlot; }
    QCheckBox* ChannelBox(int channel) const;
    QCheckBox* CommonBox(int channel) const;
    QToolButton* YButton() const { return FYButton; }
    QLabel* CursorLabel() const { return FCursorLabel; }
    QCPGraph* ChannelGraph(int channel) const;
    QCPAxis* ChannelAxis(int channel) const;
    QAction* Action(const QString& objectName) const;
    // The point index under a position of the chart.
    double IndexAt(int x) const;
    void MoveCursorTo(int index);

signals:
    // A click on the chart chose this row; with Ctrl held the table was asked for instead.
    void RowChosen(int row);
    void TableRequested();
    // The floating window was closed: the report page takes it back.
    void DockRequested();
    // "Create reference" was clicked.
    void CreateReferenceRequested();
    // A colour picked in the legend, for the source's own channel of this number.
    void ChannelColourChanged(int channelNum, TColorRef colour);

protected:
    void closeEvent(class QCloseEvent* event) override;
    void keyPressEvent(class QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TChannelRow {
        QCheckBox* box = nullptr;
        QCheckBox* common = nullptr;
        QComboBox* colour = nullptr;
        QLabel* caption = nullptr;
    };
    struct TChannelItems {
        QCPGraph* graph = nullptr;
        QCPAxis* left = nullptr;
        QCPAxis* right = nullptr;
        class QCPItemTracer* tracer = nullptr;
        QCPItemText* value = nullptr;
    };
    struct TNoteItems {
        class QCPItemTracer* anchor = nullptr;
        QCPItemText* text = nullptr;
        QCPItemLine* arrow = nullptr;
        int mark = -1; // in the chart's note marks
    };
    void DrawNotes();
    void RemoveNoteItems();
    bool NoteBoxAt(const QPoint& at) const;
    int NoteItemAt(const QPoint& at) const;
    const TNoteAppearances& NoteTypes() const;
    void CreateToolBar();
    void CreateLegendPanel();
    QCheckBox* AddLegendRow(int channel);
    void BuildLegendPanel();
    void RefreshLegendPanel();
    void ChannelMenu(int channel, const QPoint& at);
    void CreateChannelItems();
    void LoadChannelData(int channel);
    void ApplyChannelLooks();
    void ApplyRanges();
    void DrawBreaks();
    void HighlightBreak(int index);
    void UpdateTitle();
    void BoxClicked(int channel);
    void CommonBoxClicked(int channel);
    void ColourPicked(int channel, int entry);
    void MouseMoved(QMouseEvent* event);
    void MousePressed(QMouseEvent* event);
    void MouseReleased(QMouseEvent* event);
    void Wheel(QWheelEvent* event);
    void RectangleZoomed();
    int NearestChannelAt(const QPoint& at, int index) const;
    // Looks of pictures and prints: chart legend, printed title, no cursor; undone by the guard.
    class TPrintLook;

    TGraphLogData FSource;
    TChartMan FChart;
    TTranslatedTexts* FTexts;
    bool FTestSwitch;
    bool FSyncingRange = false;
    QCustomPlot* FPlot;
    QCPTextElement* FTitle = nullptr;
    QCPAxis* FCommonAxis = nullptr;
    QCPItemStraightLine* FCursorLine = nullptr;
    QList<TChannelItems> FItems;
    QList<QCPItemLine*> FBreakLines;
    QList<TNoteItems> FNoteItems;
    TNoteAppearances FDefaultNoteTypes;
    QCPItemText* FBreakText = nullptr;
    int FHighlightedBreak = -1;
    QPoint FPressPosition;
    QToolBar* FToolBar = nullptr;
    QWidget* FLegendPanel = nullptr;
    QGridLayout* FLegendGrid = nullptr;
    QToolButton* FYButton = nullptr;
    QToolButton* FYcButton = nullptr;
    QList<TChannelRow> FRows;
    QLabel* FCursorLabel = nullptr;
    QSlider* FTransparency = nullptr;
    QAction* FShowBreaks = nullptr;
    QAction* FQuickHide = nullptr;
    QAction* FHighlight = nullptr;
    QAction* FAutoRightAxis = nullptr;
    QAction* FBreaksAction = nullptr;
    QAction* FCreateReference = nullptr;
    QAction* FFloat = nullptr;
    QAction* FStayOnTop = nullptr;
};
