/*
 * Keeps graph notes in one SQLite table, one row per sample and channel. The constructor opens or
 * creates the file and runs the table's schema, so the other methods can count on the table being
 * there. Reads turn rows into TGraphNote values through ReadNote, while saving and deleting
 * address a row by its sample and channel pair. These steps run inside OnDatabaseFile with the
 * stored path. MergeNotesFrom attaches a second database and copies its fitting notes with a
 * single statement.
 */
#include "graph/notes_db_manager.h"

#include "common/errors.h"
#include "schema/refs_schema.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

TGraphNote ReadNote(SQLite::Statement& q) {
    TGraphNote note;
    note.sampleId = q.getColumn("SampleID").getInt64();
    note.chanId = q.getColumn("ChanID").getInt();
    note.timeStamp = ParseTimeText(ColumnText(q.getColumn("TimeStamp")));
    note.noteType = q.getColumn("NoteType").getInt();
    note.apprId = q.getColumn("NoteApprID").getInt();
    note.value = q.getColumn("Value").getDouble();
    note.textFocused = ColumnText(q.getColumn("TextFocused"));
    note.text = ColumnText(q.getColumn("Text"));
    return note;
}

} // namespace

TNotesDBManager::TNotesDBManager(const QString& path) : FPath(path) {
    // A log deleted meanwhile must not come back as a folder holding only its notes.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        throw EError(QCoreApplication::translate("Notes", "The folder of \"%1\" no longer exists.")
                         .arg(QDir::toNativeSeparators(path)));
    // Asked before opening, because OpenOrCreate makes the file and the answer would then be true
    // in every case.
    const bool existed = QFileInfo::exists(path);
    try {
        OnDatabaseFile(FPath, [&] {
            FDb = OpenOrCreate(path);
            FDb->exec(RefsSchema::GraphNotes);
        });
    } catch (const EFileError&) {
        // No empty notes file stays behind from a write that failed (a full disk).
        FDb.reset();
        // Only a file this constructor made is removed; one that was there before may hold earlier
        // notes. The connection is closed first, since an open file cannot be deleted on Windows.
        if (!existed)
            QFile::remove(path);
        throw;
    }
}

TNotesDBManager::~TNotesDBManager() = default;

QList<TGraphNote> TNotesDBManager::OpenNotes() {
    return OnDatabaseFile(FPath, [&] {
        QList<TGraphNote> notes;
        // Channel -1 sorts first, so a sample's note for all channels comes before its notes for
        // single channels.
        SQLite::Statement q(*FDb, "SELECT * FROM GraphNotes ORDER BY SampleID,ChanID");
        while (q.executeStep())
            notes << ReadNote(q);
        return notes;
    });
}

std::optional<TGraphNote> TNotesDBManager::FindNote(qint64 sampleId, int chanId) {
    return OnDatabaseFile(FPath, [&]() -> std::optional<TGraphNote> {
        SQLite::Statement q(*FDb, "SELECT * FROM GraphNotes WHERE SampleID=:SampleID AND "
                                  "ChanID=:ChanID ORDER BY ChanID DESC LIMIT 1;");
        q.bind(":SampleID", static_cast<int64_t>(sampleId));
        q.bind(":ChanID", chanId);
        if (!q.executeStep())
            return std::nullopt;
        return ReadNote(q);
    });
}

void TNotesDBManager::SaveNote(const TGraphNote& note) {
    OnDatabaseFile(FPath, [&] {
        // The inner SELECT finds the ID of the row this note replaces, so an edited note keeps it.
        // For a new sample and channel pair it yields NULL.
        SQLite::Statement q(*FDb,
                            "REPLACE INTO GraphNotes VALUES(\r\n(SELECT ID from GraphNotes where "
                            "SampleID=:SampleID AND ChanID=:ChanID),\r\n:SampleID,:ChanID,"
                            ":TimeStamp,:NoteType,:NoteApprID,:Value,:TextFocused,:Text);");
        q.bind(":SampleID", static_cast<int64_t>(note.sampleId));
        q.bind(":ChanID", note.chanId);
        q.bind(":TimeStamp", Utf8(TimeText(note.timeStamp)));
        q.bind(":NoteType", note.noteType);
        q.bind(":NoteApprID", note.apprId);
        q.bind(":Value", note.value);
        q.bind(":TextFocused", Utf8(note.textFocused));
        q.bind(":Text", Utf8(note.text));
        q.exec();
    });
}

void TNotesDBManager::DeleteNote(qint64 sampleId, int chanId) {
    OnDatabaseFile(FPath, [&] {
        SQLite::Statement q(*FDb,
                            "DELETE FROM GraphNotes WHERE SampleID=:SampleID AND ChanID=:ChanID;");
        q.bind(":SampleID", static_cast<int64_t>(sampleId));
        q.bind(":ChanID", chanId);
        q.exec();
    });
}

bool TNotesDBManager::MergeNotesFrom(const QString& sourcePath) {
    if (!QFileInfo::exists(sourcePath))
        return false;
    const TAttachedSource source(*FDb, sourcePath);
    // The LEFT JOIN looks up the ID of a note already here for the same sample and channel, so the
    // incoming note takes that row's place; without a match ExID is NULL. Notes for all channels
    // (-1) pass the channel test too. With samples 100 to 250 here, a note at 90 is left out, and
    // with no samples nothing is copied.
    FDb->exec(
        "REPLACE INTO GraphNotes\r\nSELECT "
        "ExID,SampleID,ChanID,TimeStamp,NoteType,NoteApprID,Value,TextFocused,Text FROM\r\n"
        "(SELECT * FROM src.GraphNotes LEFT JOIN\r\n(SELECT ID AS ExID,SampleID AS SID,ChanID "
        "AS CHID FROM GraphNotes) AS m\r\nON (src.GraphNotes.SampleID=m.SID AND "
        "src.GraphNotes.ChanID=m.CHID))\r\nWHERE ChanID IN (SELECT ID FROM Channels UNION "
        "SELECT -1) AND\r\nSampleID BETWEEN (SELECT id from Samples ORDER BY id ASC LIMIT 1) "
        "AND (SELECT id from Samples ORDER BY id DESC LIMIT 1);");
    return true;
}
