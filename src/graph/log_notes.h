#pragma once

#include "graph/notes_db_manager.h"
#include "store/note_appearance.h"

class TGroupLog;

// The notes of a log as the window's graph and quorvel-cli keep them in its log_settings.db.
// Channels are numbered as the graph's legend shows them (from 1); 0 means all channels.
class TLogNotes {
public:
    explicit TLogNotes(TGroupLog& log);

    const QString& Path() const { return FPath; }
    QList<TGraphNote> List() const;
    // Adds the note, or replaces the one of its sample and channel; throws EError naming a
    // sample the log does not hold, an unknown channel or type, or an empty text.
    TGraphNote Add(qint64 sampleId, int channel, int typeId, const QString& text,
                   const TNoteAppearances& types);
    // Throws EError naming the sample or channel when no such note exists.
    void Delete(qint64 sampleId, int channel);
    // The channel's number in the legend, or 0 for a note on all channels.
    int ChannelNumber(const TGraphNote& note) const;

private:
    bool HoldsSample(qint64 sampleId) const;
    // The source id a note stores for a channel number; throws for an unknown one.
    int ChannelId(int channel) const;

    TGroupLog& FLog;
    QString FPath;
};
