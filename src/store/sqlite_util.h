#pragma once

#include "common/errors.h"
#include "common/time_model.h"

#include <QString>
#include <SQLiteCpp/SQLiteCpp.h>
#include <memory>
#include <string>

// Glue between SQLiteCpp and Qt texts: the databases hold UTF-8.
std::string Utf8(const QString& text);
QString ColumnText(const SQLite::Column& column);
// A stored time text read as a point in time; NULL and unreadable texts give 0.
TDateTime ColumnTime(const SQLite::Column& column);
bool HasColumn(const SQLite::Statement& query, const char* name);

// How long a statement waits for a database another connection holds.
constexpr int DefaultBusyMilliseconds = 5000;

// Opens a database that must already exist (throws SQLite::Exception otherwise, and for a file
// that is not a database).
std::unique_ptr<SQLite::Database> OpenExisting(const QString& path, bool readOnly = true,
                                               int busyMilliseconds = DefaultBusyMilliseconds);
// Opens a database, creating the file when it is missing.
std::unique_ptr<SQLite::Database> OpenOrCreate(const QString& path,
                                               int busyMilliseconds = DefaultBusyMilliseconds);

// Runs work on the database file at path: a failure of SQLite (or anything else that is not
// already an EError) becomes an EFileError naming the file; an EError passes unchanged, so the
// innermost file is the one named.
template <typename TWork> auto OnDatabaseFile(const QString& path, TWork&& work) {
    try {
        return work();
    } catch (const EError&) {
        throw;
    } catch (const std::exception& e) {
        throw EFileError(path, QString::fromUtf8(e.what()));
    }
}

// Another database file attached under "src" for as long as this lives, also on failure.
class TAttachedSource {
public:
    TAttachedSource(SQLite::Database& db, const QString& path);
    ~TAttachedSource();
    TAttachedSource(const TAttachedSource&) = delete;
    TAttachedSource& operator=(const TAttachedSource&) = delete;

private:
    SQLite::Database& FDb;
};
