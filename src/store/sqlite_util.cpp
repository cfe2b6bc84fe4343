#include "store/sqlite_util.h"

#include <QFileInfo>
#include <mutex>
#include <sqlite3.h>

namespace {

// A load opens a connection for each of thousands of small part files. SQLite starts every
// connection with a page cache of 20 pages at once; freed at close from the top of the heap, that
// memory goes back to the system and is asked for again by the next connection, which costs more
// than the reads (most of all in a reload, which allocates nothing else that would keep the top
// of the heap in use). Without it pages are allocated as they are read. SQLite takes this only
// before its first use.
void DropBulkPageCache() {
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0); });
}

} // namespace

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

QString ColumnText(const SQLite::Column& column) {
    if (column.isNull())
        return {};
    return QString::fromUtf8(static_cast<const char*>(column.getBlob()), column.getBytes());
}

TDateTime ColumnTime(const SQLite::Column& column) {
    return ParseTimeText(ColumnText(column));
}

bool HasColumn(const SQLite::Statement& query, const char* name) {
    for (int i = 0; i < query.getColumnCount(); ++i)
        if (std::string(query.getColumnName(i)) == name)
            return true;
    return false;
}

std::unique_ptr<SQLite::Database> OpenExisting(const QString& path, bool readOnly,
                                               int busyMilliseconds) {
    if (!QFileInfo(path).isFile())
        throw SQLite::Exception("unable to open database file", SQLITE_CANTOPEN);
    DropBulkPageCache();
    auto db = std::make_unique<SQLite::Database>(
        path.toStdString(), readOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE);
    db->setBusyTimeout(busyMilliseconds);
    // Opening is lazy: read the schema so that a file that is no database fails here.
    db->exec("select count(*) from sqlite_master");
    return db;
}

std::unique_ptr<SQLite::Database> OpenOrCreate(const QString& path, int busyMilliseconds) {
    DropBulkPageCache();
    auto db = std::make_unique<SQLite::Database>(path.toStdString(),
                                                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db->setBusyTimeout(busyMilliseconds);
    return db;
}

TAttachedSource::TAttachedSource(SQLite::Database& db, const QString& path) : FDb(db) {
    SQLite::Statement attach(db, "ATTACH DATABASE ?1 AS src");
    attach.bind(1, Utf8(path));
    attach.exec();
}

TAttachedSource::~TAttachedSource() {
    try {
        FDb.exec("DETACH DATABASE src");
    } catch (const SQLite::Exception&) {
        // The connection goes with its owner anyway; a destructor must not throw.
    }
}
