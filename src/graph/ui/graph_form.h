#pragma once

#include "graph/ui/chart_plot.h"
#include "graph/ui/graph_pictures.h"
#include "store/note_appearance.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QPagedPaintDevice;
class QToolButton;
class TGraphToolBar;
class TLegendPanel;

// The graph window: the chart of one source with its legend panel of channel boxes, the tool
// bar of zoom, pan, pictures and printing, and the "Time at cursor" label. Docked as the report
// page's "Graph" tab; it can float as a window of its own.
class TGraphForm : public QWidget {
    Q_OBJECT
public:
    // showBreaksWindow offers the "Breaks" window that lists the gaps (the tool bar's action
    // and the B key).
    explicit TGraphForm(bool showBreaksWindow = false, QWidget* parent = nullptr);
    ~TGraphForm() override;

    TChartMan& Chart() { return FPlot->Chart(); }
    TGraphLogData& Source() { return FPlot->Source(); }

    // After "Generate": the log and its result set become the source; RebuildGraph.
    void ShowLog(TGroupLog& log, std::shared_ptr<const TSampleBuffer> samples, qint64 groupSize);
    // A reference and its samples in a graph of its own; the reference outlives the window.
    void ShowReference(const TLogReference& reference, std::shared_ptr<const TSampleBuffer> samples,
                       const QString& notesPath);
    // The main graph offers "Create reference".
    void SetMainGraph(bool main);
    void RebuildGraph();
    void ClearGraph();

    void ResetView() { FPlot->ResetView(); }
    void ZoomIn() { FPlot->ZoomIn(); }
    void ZoomOut() { FPlot->ZoomOut(); }
    void MoveLeft() { FPlot->MoveLeft(); }
    void MoveRight() { FPlot->MoveRight(); }
    // The visible range, as the chart shows it.
    void ShowRange(TVisibleRange range) { FPlot->ShowRange(range); }

    // The graph with its legend and title, as "Copy", "Save As..." and quorvel-cli draw it.
    QImage GraphToBitmap(QSize size = QSize()) const { return FPictures.Bitmap(size); }
    void Copy() { FPictures.Copy(); }
    void AskSaveAs() { FPictures.AskSaveAs(); }
    // The picture into a file of the given type; false with the reason shown.
    bool SavePicture(const QString& path, int type) { return FPictures.Save(path, type); }
    void AskPrint() { FPictures.AskPrint(PrintBanner); }
    // "Export visible range...": the CSV of the visible points and the shown channels into a
    // file the user names; ExportVisible says why when the file cannot be written.
    void AskExportVisible();
    bool ExportVisible(const QString& path);
    // The graph on one landscape page with the banner at its left edge.
    void PrintGraph(QPagedPaintDevice& device, const QImage& banner) {
        FPictures.Print(device, banner);
    }
    // The settings' print banner, read when a graph is printed.
    std::function<QImage()> PrintBanner;

    // Row sync: the cursor to a row of the result set (from 0); with "Center graph on select"
    // the view keeps its width around it.
    void ShowRow(int row) { FPlot->ShowRow(row, CenterOnSelect); }
    bool CenterOnSelect = false;

    // The settings' note types the notes are drawn with; save takes over note types edited from
    // the note dialog ("Edit..." is offered when set).
    void SetNoteTypes(const TNoteAppearances* types,
                      std::function<void(const TNoteAppearances&)> save);
    // After the note types changed.
    void RedrawNotes() { FPlot->Notes().Redraw(); }
    // The chart's menu at a position: "Add note...", "Edit note...", "Delete note", "Copy",
    // "Save As...", "Export visible range...". Returns the menu's choice.
    QAction* ShowChartMenu(const QPoint& at);
    void OpenNoteDialog(int index, int channel, int mark) {
        FPlot->Notes().OpenDialog(index, channel, mark);
    }
    void DeleteNote(int mark) { FPlot->Notes().Delete(mark); }
    int NoteUnderMouse(const QPoint& at, int index, int& channel) const {
        return FPlot->Notes().UnderMouse(at, index, channel);
    }
    int NoteItemCount() const { return FPlot->Notes().ItemCount(); }
    QString NoteItemText(int item) const { return FPlot->Notes().ItemText(item); }
    QRectF NoteItemBox(int item) const { return FPlot->Notes().ItemBox(item); }
    void ShowBreaks();

    // Floating out as a window of its own, and back into the report tabs.
    void SetFloating(bool floating);
    bool IsFloating() const { return isWindow(); }

    TChartPlot* Plot() const { return FPlot; }
    QCheckBox* ChannelBox(int channel) const;
    QCheckBox* CommonBox(int channel) const;
    QToolButton* YButton() const;
    QLabel* CursorLabel() const { return FCursorLabel; }
    // Shown under the chart while its notes file cannot be read.
    QLabel* NotesProblemLabel() const { return FNotesProblem; }
    QCPGraph* ChannelGraph(int channel) const { return FPlot->ChannelGraph(channel); }
    QCPAxis* ChannelAxis(int channel) const { return FPlot->ChannelAxis(channel); }
    QAction* Action(const QString& objectName) const;
    // The point index under a position of the chart.
    double IndexAt(int x) const { return FPlot->IndexAt(x); }
    void MoveCursorTo(int index) { FPlot->MoveCursorTo(index); }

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
    // "Settings..." of the legend's channel menu, for the log's channel of this number.
    void ChannelSettingsRequested(int channelNum);

protected:
    void closeEvent(class QCloseEvent* event) override;
    void keyPressEvent(class QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ConnectToolBar();
    void ConnectLegend();
    void ConnectPlot();
    // The legend's rows and the chart, both from the model.
    void RefreshChart();
    void ChannelEntered(int channel);
    void ShowNotesProblem(const QString& problem);

    bool FShowBreaksWindow;
    TChartPlot* FPlot;
    TGraphToolBar* FToolBar;
    TLegendPanel* FLegend;
    QLabel* FCursorLabel;
    QLabel* FNotesProblem;
    TGraphPictures FPictures;
};
