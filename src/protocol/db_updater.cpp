/*
 * Puts a freshly made SQLite database in place of, or into, the one a device's folder already
 * holds. Run leads to Update, which looks at source and target and takes one of two ways: it
 * copies the source beside the target and swaps the copy in, or it attaches the source as "src"
 * and merges table by table. Kind decides which tables a merge touches. The static helpers delete
 * rows from a given database directly, so that a caller can take rows out of a source before it is
 * merged.
 */
#include "protocol/db_updater.h"

#include "common/errors.h"
#include "common/file_stream_progress.h"
#include "schema/device_schema.h"
#include "store/db_manager.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Opens a target that must exist and attaches the source as "src", the path bound.
std::unique_ptr<SQLite::Database> OpenWithSource(const QString& target, const QString& source) {
    auto db = OpenExisting(target, false);
    // The merges below name their origin as src.table, so the source must be attached to this same
    // connection before they run.
    AttachStatement(source, true).Exec(*db);
    return db;
}

// Runs the statements in one transaction; a failed commit rolls back and leaves the target.
template <class F> void InTransaction(SQLite::Database& db, F statements) {
    SQLite::Transaction transaction(db);
    // If a statement throws, commit is not reached and the transaction's destructor rolls back.
    statements();
    transaction.commit();
}

} // namespace

QString TDBUpdater::CopyBeside() const {
    // The copy lies in the target's own folder, so putting it in place needs no move between
    // volumes.
    const QString temporary = Target + QStringLiteral(".new~");
    QFile source(Source);
    TFileStreamProgress copy(temporary);
    if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EError(QCoreApplication::translate("Download", "Could not copy \"%1\" to \"%2\"")
                         .arg(Source, Target));
    if (OnProgress)
        copy.SetOnProgress([this](const TFileStreamProgress& s) {
            // Progress is reported under the target's name, as is the error below; the temporary
            // name stays internal.
            OnProgress(*this, Target, s.Size(), s.Position());
        });
    try {
        copy.CopyAllOrRemove(source);
    } catch (const EFileError& e) {
        throw EFileError(Target, e.Reason());
    }
    return temporary;
}

void TDBUpdater::Run() {
    OnDatabaseFile(Target, [this] { Update(); });
}

void TDBUpdater::Update() {
    const QFileInfo source(Source);
    // A missing file counts as -1 and an empty one as 0; both are refused before the target is
    // touched.
    SourceSize = source.exists() ? source.size() : -1;
    // The job made this source: without it the update did not happen and must not pass as done.
    if (SourceSize <= 0)
        throw EError(
            QCoreApplication::translate("Download", "The converted file \"%1\" is missing.")
                .arg(QDir::toNativeSeparators(Source)));
    // Without a target there is nothing to merge into, so the branches below turn a requested
    // merge into a replacement.
    bool replace = !Merge;
    bool clear = false;
    const QFileInfo target(Target);
    if (!target.absoluteDir().exists()) {
        if (!QDir().mkpath(target.absolutePath()))
            throw EError(QCoreApplication::translate("Download", "Could not create a directory") +
                         QStringLiteral(": %1").arg(target.absolutePath()));
        replace = true;
    } else if (!target.exists()) {
        replace = true;
        // The download job creates the device folder before it starts, so a device's first main
        // database takes this branch.
        clear = Kind == MainLog;
    }
    if (!replace) {
        if (Kind == MainLog)
            MergeMainLog(Target);
        else if (Kind == Log)
            MergeLog();
        else
            MergePart();
        return;
    }
    const QString temporary = CopyBeside();
    try {
        // A new main log keeps only the rows of the logs that were downloaded.
        if (clear) {
            ClearLogs(temporary);
            if (Merge)
                MergeMainLog(temporary);
        }
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    ReplaceFile(temporary, Target);
}

void TDBUpdater::ClearLogs(const QString& database) {
    auto db = OpenExisting(database, false);
    db->exec("delete from logs;");
}

// The target is a parameter because Update runs this on the existing database or on the temporary
// copy. A null UpdatedLogs is passed on as nullopt, which differs from an empty list: the download
// job passes an empty list when no log came through completely.
void TDBUpdater::MergeMainLog(const QString& target) const {
    auto db = OpenWithSource(target, Source);
    InTransaction(*db, [&] {
        LogListMergeStatement(UpdatedLogs ? std::optional<QStringList>(*UpdatedLogs) : std::nullopt)
            .Exec(*db);
        MergeDeviceRows(*db);
    });
}

void TDBUpdater::MergeLog() const {
    auto db = OpenWithSource(Target, Source);
    InTransaction(*db, [&] {
        db->exec("insert or replace into log_files select * from src.log_files;");
        int columns = 0;
        {
            SQLite::Statement info(*db, "PRAGMA main.table_info('group_settings')");
            while (info.executeStep())
                ++columns;
        }
        // The insert below copies whole rows with "select *", which SQLite rejects when the column
        // counts differ. A ten-column table is therefore dropped with its rows and created anew
        // from the schema first.
        if (columns == 10) {
            db->exec("drop table 'group_settings'");
            db->exec(DeviceSchema::GroupSettings);
        }
        db->exec("insert into group_settings select * from src.group_settings where start_date not "
                 "in (select start_date from group_settings);");
        // Channels are matched by num and refreshed in place; this statement inserts no channel.
        db->exec(
            "update chan_conf set\r\n"
            "name=(select srct.name from src.chan_conf as srct where srct.num = chan_conf.num),\r\n"
            "mode=(select srct.mode from src.chan_conf as srct where srct.num = chan_conf.num),\r\n"
            "unit=(select srct.unit from src.chan_conf as srct where srct.num = chan_conf.num),\r\n"
            "format=(select srct.format from src.chan_conf as srct where srct.num = "
            "chan_conf.num),\r\n"
            "label_on=(select srct.label_on from src.chan_conf as srct where srct.num = "
            "chan_conf.num),\r\n"
            "label_off=(select srct.label_off from src.chan_conf as srct where srct.num = "
            "chan_conf.num),\r\n"
            "hi_value=(select srct.hi_value from src.chan_conf as srct where srct.num = "
            "chan_conf.num),\r\n"
            "low_value=(select srct.low_value from src.chan_conf as srct where srct.num = "
            "chan_conf.num);");
        db->exec("insert or ignore into event_log select * from src.event_log;");
    });
}

void TDBUpdater::MergePart() const {
    auto db = OpenWithSource(Target, Source);
    InTransaction(*db, [&] {
        // "insert or ignore" passes over a row that would break a uniqueness constraint, so the
        // target's own row wins where the two overlap.
        db->exec("insert or ignore into samples select * from src.samples;");
        db->exec("insert or ignore into timestamp select * from src.timestamp;");
        db->exec("insert or ignore into samples_raster select * from src.samples_raster;");
    });
}

void TDBUpdater::RemoveLogRow(const QString& mainLogDatabase, const QString& logName) {
    auto db = OpenExisting(mainLogDatabase, false);
    SQLite::Statement q(*db, "delete from logs where log_name=:log_name;");
    q.bind(":log_name", Utf8(logName));
    q.exec();
}

void TDBUpdater::RemovePartRow(const QString& logDatabase, int partNumber) {
    auto db = OpenExisting(logDatabase, false);
    db->exec("delete from log_files where part_number=" + std::to_string(partNumber) + ";");
}
