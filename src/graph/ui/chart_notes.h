#pragma once

#include "store/note_appearance.h"

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <functional>

class QCPItemLine;
class QCPItemText;
class QCPItemTracer;
class TChartPlot;
class TCustomNoteForm;
class TNotesDBManager;
struct TGraphNote;
struct TNoteMark;

// The notes of a chart's source: their boxes drawn on the chart, the note under the mouse, and
// the note dialog that adds, edits and deletes them in the source's notes file.
class TChartNotes {
public:
    explicit TChartNotes(TChartPlot& plot);

    // The notes file of the source (a log's log_settings.db, a reference's own file); empty
    // offers no notes.
    void SetPath(const QString& path) { FPath = path; }
    const QString& Path() const { return FPath; }
    // The settings' note types the notes are drawn with, and who takes over the types edited
    // from the note dialog ("Edit..." is offered when set); without them the default type.
    void SetTypes(const TNoteAppearances* types, std::function<void(const TNoteAppearances&)> save);

    // The notes of the file into the chart's model; viewing makes no notes file. A notes file
    // that cannot be read leaves the chart without notes and its error in Problem().
    void Load();
    // Why the last Load found no notes in a file that is there; empty when it read.
    const QString& Problem() const { return FProblem; }
    // Every note of a shown channel (or of all channels) as a box on the chart.
    void Draw();
    // Before the graphs they hang on go.
    void Remove();
    // After the note types changed.
    void Redraw();

    int ItemCount() const { return FItems.size(); }
    QString ItemText(int item) const;
    // The box of a drawn note on the chart, in pixels.
    QRectF ItemBox(int item) const;
    bool BoxAt(const QPoint& at) const;
    // The note under a position of the chart, -1 for none; channel gets the channel hit.
    int UnderMouse(const QPoint& at, int index, int& channel) const;
    // The note dialog at a point: edits the note of mark, else adds one for the point's channel
    // (-1: none) or for all channels.
    void OpenDialog(int index, int channel, int mark);
    void Delete(int mark);

private:
    struct TItems {
        QCPItemTracer* anchor = nullptr;
        QCPItemText* text = nullptr;
        QCPItemLine* arrow = nullptr;
        int mark = -1; // in the chart's note marks
    };
    TItems AddItems(const TNoteMark& mark);
    const TNoteAppearances& Types() const;
    int ItemAt(const QPoint& at) const;
    bool AskEdit(TNotesDBManager& notes, int mark, TGraphNote& note, int& index, int& channel);
    bool AskAdd(int index, int& channel, TGraphNote& note);
    bool Ask(TCustomNoteForm& dialog) const;

    TChartPlot& FPlot;
    QString FPath;
    QString FProblem;
    const TNoteAppearances* FTypes = nullptr;
    std::function<void(const TNoteAppearances&)> FSaveTypes;
    TNoteAppearances FDefaultTypes;
    QList<TItems> FItems;
};
