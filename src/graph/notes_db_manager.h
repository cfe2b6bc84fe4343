#pragma once

#include "common/time_model.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace SQLite {
class Database;
}

// A note on one sample: for one channel (its source id) or for all channels (-1).
struct TGraphNote {
    qint64 sampleId = 0;
    int chanId = -1;
    TDateTime timeStamp = 0;
    int noteType = 1;
    int apprId = 0;
    double value = 0;
    QString textFocused;
    QString text;
};

// The GraphNotes table of a log's log_settings.db or of a reference file; the file is made on
// first use. One note per sample and channel. Failures are EFileError naming the file.
class TNotesDBManager {
public:
    // Throws EError when the file's folder does not exist (its log was deleted).
    explicit TNotesDBManager(const QString& path);
    ~TNotesDBManager();

    // Every note, ordered by sample and channel, as the graph walks them.
    QList<TGraphNote> OpenNotes();
    std::optional<TGraphNote> FindNote(qint64 sampleId, int chanId);
    // Adds the note, or replaces the one of its sample and channel keeping its ID.
    void SaveNote(const TGraphNote& note);
    void DeleteNote(qint64 sampleId, int chanId);
    // Copies the notes of another file that fall on this reference file's channels and samples;
    // false when the source file does not exist.
    bool MergeNotesFrom(const QString& sourcePath);

private:
    QString FPath; // named by every failure
    std::unique_ptr<SQLite::Database> FDb;
};
