/*
 * Checks note requests against a log, then stores them through a TNotesDBManager opened afresh for
 * the call. Callers count channels from 1, with 0 for all of them, while the file holds source
 * ids, with -1 for all; ChannelId and ChannelNumber convert between the two. Listing and deleting
 * leave a missing notes file missing, while adding creates it.
 */
#include "graph/log_notes.h"

#include "common/errors.h"
#include "presentation/sample_selection.h"
#include "store/data_paths.h"
#include "store/group_log.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("TLogNotes", text);
}

} // namespace

TLogNotes::TLogNotes(TGroupLog& log)
    : FLog(log), FPath(DataPaths::NotesDatabase(log.DevLogConfDir())) {}

QList<TGraphNote> TLogNotes::List() const {
    return QFileInfo::exists(FPath) ? TNotesDBManager(FPath).OpenNotes() : QList<TGraphNote>();
}

TGraphNote TLogNotes::Add(qint64 sampleId, int channel, int typeId, const QString& text,
                          const TNoteAppearances& types) {
    // The checks, with ChannelId's own below, come before the database is opened, so a refused
    // note changes nothing on disk.
    if (!HoldsSample(sampleId))
        throw EError(
            Tr(QT_TRANSLATE_NOOP("TLogNotes", "the log holds no sample %1")).arg(sampleId));
    if (!types.FindByID(typeId))
        throw EError(Tr(QT_TRANSLATE_NOOP("TLogNotes", "no note type %1")).arg(typeId));
    if (text.trimmed().isEmpty())
        throw EError(Tr(QT_TRANSLATE_NOOP("TLogNotes", "the note's text is empty")));
    TGraphNote note;
    note.sampleId = sampleId;
    note.chanId = ChannelId(channel);
    note.timeStamp = NowDateTime();
    note.apprId = typeId;
    note.text = text;
    TNotesDBManager(FPath).SaveNote(note);
    return note;
}

void TLogNotes::Delete(qint64 sampleId, int channel) {
    const int chanId = ChannelId(channel);
    if (!QFileInfo::exists(FPath) || !TNotesDBManager(FPath).FindNote(sampleId, chanId))
        throw EError(Tr(QT_TRANSLATE_NOOP("TLogNotes", "no note on sample %1 of channel %2"))
                         .arg(sampleId)
                         .arg(channel));
    TNotesDBManager(FPath).DeleteNote(sampleId, chanId);
}

// A stored id that matches none of the log's channels gives 0 too, the same answer as for -1.
int TLogNotes::ChannelNumber(const TGraphNote& note) const {
    for (const TChannel* c : FLog.Channels)
        if (c->SrcID() == note.chanId)
            return c->Num() + 1;
    return 0;
}

bool TLogNotes::HoldsSample(qint64 sampleId) const {
    EnsureAllParts(FLog);
    // Both ends of a part count as held, but ids between parts do not: parts 1..100 and 201..300
    // hold 100 and 201, not 150.
    for (const TPartInfo* part : FLog.Parts)
        if (sampleId >= part->FirstSampleID() && sampleId <= part->LastSampleID())
            return true;
    return false;
}

int TLogNotes::ChannelId(int channel) const {
    if (channel == 0)
        return -1;
    for (const TChannel* c : FLog.Channels)
        if (c->Num() + 1 == channel)
            return c->SrcID();
    throw EError(Tr(QT_TRANSLATE_NOOP("TLogNotes", "the log has no channel %1")).arg(channel));
}
