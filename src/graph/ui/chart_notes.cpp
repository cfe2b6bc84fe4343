/*
 * Draws the notes of a chart as boxes and carries edits from the note dialog to the notes file.
 * Load reads the file into the chart model, and Draw turns the model's note marks into plot items,
 * each remembering the mark it came from. Mouse lookups go the other way, from a pixel to a box to
 * its mark, which OpenDialog and Delete then take. Both write the file first and the model second,
 * then redraw. The items hang on the plot's graphs, so Remove has to run before those graphs are
 * deleted.
 */
#include "graph/ui/chart_notes.h"

#include "common/errors.h"
#include "graph/ui/chart_plot.h"
#include "graph/ui/custom_note_form.h"
#include "graph/ui/note_box.h"
#include "presentation/sample_texts.h"
#include "widgets/colour_chooser.h"

#include <QFileInfo>
#include <cmath>

TChartNotes::TChartNotes(TChartPlot& plot) : FPlot(plot) {}

void TChartNotes::SetTypes(const TNoteAppearances* types,
                           std::function<void(const TNoteAppearances&)> save) {
    // Only the pointer is kept, so the types must outlive their use here; changes to them show at
    // the next Redraw.
    FTypes = types;
    FSaveTypes = std::move(save);
}

const TNoteAppearances& TChartNotes::Types() const {
    return FTypes ? *FTypes : FDefaultTypes;
}

void TChartNotes::Load() {
    FProblem.clear();
    QList<TGraphNote> notes;
    try {
        // The existence test comes first because constructing TNotesDBManager creates a file that
        // is not there.
        if (!FPath.isEmpty() && QFileInfo::exists(FPath))
            notes = TNotesDBManager(FPath).OpenNotes();
    } catch (const EError& e) {
        FProblem = e.Message();
    }
    // Runs after a failed read as well: the empty list then replaces the notes of an earlier Load.
    FPlot.Chart().SetNotes(notes);
}

void TChartNotes::Draw() {
    Remove();
    const TChartMan& chart = FPlot.Chart();
    for (const TNoteMark& mark : chart.NoteMarks()) {
        // A note for one channel needs a visible point to hang on: it is skipped when the channel
        // has no graph, is hidden or has no value there. Notes for all channels (-1) pass
        // untested.
        if (mark.channel >= 0 && (!FPlot.ChannelGraph(mark.channel) || !chart.Shown(mark.channel) ||
                                  std::isnan(chart.Value(mark.channel, mark.index))))
            continue;
        TItems items = AddItems(mark);
        // The position of the mark in NoteMarks, taken from its address, which works because the
        // loop walks that same list by reference. Item and mark numbers drift apart once a mark is
        // skipped: with mark 1 of 0, 1 and 2 hidden, items 0 and 1 hold marks 0 and 2.
        items.mark = int(&mark - chart.NoteMarks().data());
        FItems << items;
    }
}

// A box in the note type's look, with an arrow to its point unless it is a balloon or a line;
// a note for all channels hangs near the top, in italics.
TChartNotes::TItems TChartNotes::AddItems(const TNoteMark& mark) {
    const bool all = mark.channel < 0;
    // A note may carry the ID of a type that is not in the list; it is then drawn with the first
    // type.
    const TNoteAppearance* look = Types().FindByID(mark.note.apprId);
    if (!look)
        look = Types().Item(0);
    TItems items;
    items.anchor = new QCPItemTracer(&FPlot);
    items.anchor->setStyle(QCPItemTracer::tsNone);
    // A note for all channels has no value to sit at, so its height is a share of the axis
    // rectangle, 12% down from the top, and no Y zoom moves it.
    if (all) {
        items.anchor->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
        items.anchor->position->setCoords(mark.index, 0.12);
    } else {
        items.anchor->setGraph(FPlot.ChannelGraph(mark.channel));
        items.anchor->setGraphKey(mark.index);
    }
    const bool balloon = look->Shape == TNoteBox::Balloon;
    const int dx = (balloon ? -6 : 7) + look->OffsetX - (all ? 3 : 0);
    // Pixel offsets from the anchor to the box's bottom left corner, with Y negated below because
    // pixels count downwards. With no offsets in the type, an arrowed box of a channel sits 7
    // right and 15 above its point. For all channels dx is 4 and dy is -15 - 24 = -39, which puts
    // the corner 39 below the anchor.
    const int dy =
        all ? -(balloon ? 4 : 15) - look->OffsetY - 24 : (balloon ? 4 : 15) + look->OffsetY;
    items.text = new TNoteBox(&FPlot, look->Shape, look->BorderRnd);
    items.text->position->setParentAnchor(items.anchor->position);
    items.text->position->setCoords(dx, -dy);
    items.text->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    items.text->setText(mark.note.text);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(9 + 3);
    font.setItalic(all);
    items.text->setFont(font);
    items.text->setColor(look->FontColor == clWindowText ? QColor(Qt::black)
                                                         : ToQColor(look->FontColor));
    items.text->setPadding(
        look->Shape == TNoteBox::Circle
            ? TNoteBox::CirclePadding(
                  QFontMetrics(font).boundingRect(QRect(), 0, mark.note.text).size())
            : QMargins(4, 2, 4, 2));
    const QColor line = ToQColor(look->LineColor);
    items.text->setPen(look->Shape == TNoteBox::Line ? Qt::NoPen : QPen(line, look->BorderW));
    // The fill for a type without its own background: white for all channels, else a pale shade of
    // the channel's colour. The channel is looked up only when there is one.
    const TColorRef tint =
        all ? RGBColor(255, 255, 255) : ColorWithLuminance(FPlot.Chart().Colour(mark.channel), 220);
    items.text->setBrush(look->BkColor == clNone ? QBrush(ToQColor(tint))
                                                 : QBrush(ToQColor(look->BkColor)));
    if (look->Shape != TNoteBox::Balloon) {
        items.arrow = new QCPItemLine(&FPlot);
        items.arrow->start->setParentAnchor(items.text->bottomLeft);
        items.arrow->end->setParentAnchor(items.anchor->position);
        // The Line shape has no border, so its border width goes to this line instead.
        items.arrow->setPen(
            QPen(line, look->Shape == TNoteBox::Line ? look->BorderW : (all ? 2 : 1)));
        if (look->Shape != TNoteBox::Line && !all)
            items.arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 6, 6));
    }
    return items;
}

void TChartNotes::Remove() {
    // Arrow, text and anchor go in this order, so that no item is deleted while another still
    // hangs on it.
    for (const TItems& items : FItems) {
        if (items.arrow)
            FPlot.removeItem(items.arrow);
        FPlot.removeItem(items.text);
        FPlot.removeItem(items.anchor);
    }
    FItems.clear();
}

void TChartNotes::Redraw() {
    Draw();
    FPlot.replot();
}

QString TChartNotes::ItemText(int item) const {
    return FItems.value(item).text ? FItems[item].text->text() : QString();
}

bool TChartNotes::BoxAt(const QPoint& at) const {
    return ItemAt(at) >= 0;
}

QRectF TChartNotes::ItemBox(int item) const {
    if (item < 0 || item >= FItems.size())
        return {};
    return QRectF(FItems[item].text->topLeft->pixelPosition(),
                  FItems[item].text->bottomRight->pixelPosition());
}

int TChartNotes::ItemAt(const QPoint& at) const {
    // Searched backwards so that the box drawn last, which lies on top, wins where boxes overlap.
    for (int i = FItems.size() - 1; i >= 0; --i)
        if (ItemBox(i).contains(at))
            return i;
    return -1;
}

int TChartNotes::UnderMouse(const QPoint& at, int index, int& channel) const {
    channel = FPlot.NearestChannelAt(at, index);
    // A box under the mouse decides the note, even if a different channel's point is nearest. The
    // channel returned may then differ from the note's own, which AskEdit corrects from the mark.
    const int item = ItemAt(at);
    if (item >= 0)
        return FItems[item].mark;
    return FPlot.Chart().NoteMarkAt(index, channel);
}

void TChartNotes::OpenDialog(int index, int channel, int mark) {
    TChartMan& chart = FPlot.Chart();
    if (FPath.isEmpty() || index < 0 || index >= chart.Points())
        return;
    TNotesDBManager notes(FPath);
    TGraphNote note;
    // Both calls may change the position passed in: an edit moves it to the mark's own point and
    // channel, and an added note for all channels sets channel to -1. PutNoteMark below relies on
    // that.
    const bool accepted =
        mark >= 0 ? AskEdit(notes, mark, note, index, channel) : AskAdd(index, channel, note);
    if (!accepted)
        return;
    note.timeStamp = NowDateTime();
    note.noteType = 1;
    note.value = 0;
    note.textFocused.clear();
    // Saved before the chart is touched, so a write that throws leaves the drawn notes as they
    // were.
    notes.SaveNote(note);
    chart.PutNoteMark(index, channel, note);
    Redraw();
}

// The stored note of a mark (the mark's own copy when the file lacks it), at the mark's point.
bool TChartNotes::AskEdit(TNotesDBManager& notes, int mark, TGraphNote& note, int& index,
                          int& channel) {
    const TNoteMark found = FPlot.Chart().NoteMarks()[mark];
    note = notes.FindNote(found.note.sampleId, found.note.chanId).value_or(found.note);
    index = found.index;
    channel = found.channel;
    TCustomNoteForm dialog(Types(), note.apprId, note.text, &FPlot);
    if (!Ask(dialog))
        return false;
    note.apprId = dialog.AppearanceId();
    note.text = dialog.Text();
    return true;
}

// A new note at a point, for the point's channel or, as chosen, for all channels (-1).
bool TChartNotes::AskAdd(int index, int& channel, TGraphNote& note) {
    const TChartMan& chart = FPlot.Chart();
    const TChannel* c = channel >= 0 ? FPlot.Source().Channels.Item(channel) : nullptr;
    TCustomNoteForm dialog(Types(), SampleTimeText(chart.PointTime(index), UserDecimalSeparator()),
                           c ? QStringLiteral("%1 (%2)").arg(c->Name()).arg(c->Num() + 1)
                             : QString(),
                           channel >= 0 && chart.NoteMarkAt(index, channel) >= 0,
                           chart.NoteMarkAt(index, -1) >= 0, &FPlot);
    if (!Ask(dialog))
        return false;
    // Set before ChannelSourceId is asked, so the stored channel and the caller's mark agree on
    // the choice.
    if (dialog.ForAllChannels())
        channel = -1;
    note.sampleId = chart.SampleId(index);
    note.chanId = chart.ChannelSourceId(channel);
    note.apprId = dialog.AppearanceId();
    note.text = dialog.Text();
    return true;
}

bool TChartNotes::Ask(TCustomNoteForm& dialog) const {
    if (FSaveTypes)
        dialog.SetNoteTypesSaver(FSaveTypes);
    return dialog.exec() == QDialog::Accepted;
}

void TChartNotes::Delete(int mark) {
    TChartMan& chart = FPlot.Chart();
    if (mark < 0 || mark >= chart.NoteMarks().size() || FPath.isEmpty())
        return;
    // A copy, because removing the mark changes the list it came from.
    const TNoteMark found = chart.NoteMarks()[mark];
    TNotesDBManager(FPath).DeleteNote(found.note.sampleId, found.note.chanId);
    chart.RemoveNoteMark(found.index, found.channel);
    Redraw();
}
