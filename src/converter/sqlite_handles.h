/*
 * Ties an SQLite connection, a prepared statement and a transaction to C++ scopes, so that an
 * exception closes, finalizes or rolls back on its way out. Statements and transactions work on
 * the raw pointer of a connection, which therefore has to be created before them and destroyed
 * after them. sqlite3_close refuses to close a connection that still has an unfinalized statement.
 */
#pragma once

// Small owners of SQLite handles for the conversion library; failures throw ESQLite with the
// engine's message and result code.

#include "converter/table_converter.h"

#include <sqlite3.h>
#include <string>

class TSqliteDb {
public:
    explicit TSqliteDb(const std::string& path) {
        const int rc = sqlite3_open_v2(path.c_str(), &FDb,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            // A failed open usually still yields a handle, which holds the message and has to be
            // closed; it is null when memory for it ran out. The message is copied before the
            // close frees it.
            const std::string message = FDb ? sqlite3_errmsg(FDb) : sqlite3_errstr(rc);
            sqlite3_close(FDb);
            throw ESQLite(message, rc);
        }
    }
    ~TSqliteDb() { sqlite3_close(FDb); }
    TSqliteDb(const TSqliteDb&) = delete;
    TSqliteDb& operator=(const TSqliteDb&) = delete;

    sqlite3* Handle() const { return FDb; }
    void Exec(const std::string& sql) {
        const int rc = sqlite3_exec(FDb, sql.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw ESQLite(sqlite3_errmsg(FDb), rc);
    }

private:
    sqlite3* FDb = nullptr;
};

class TSqliteStatement {
public:
    TSqliteStatement(sqlite3* db, const std::string& sql) {
        const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &FStatement, nullptr);
        if (rc != SQLITE_OK)
            throw ESQLite(sqlite3_errmsg(db), rc);
    }
    ~TSqliteStatement() { sqlite3_finalize(FStatement); }
    TSqliteStatement(const TSqliteStatement&) = delete;
    TSqliteStatement& operator=(const TSqliteStatement&) = delete;

    sqlite3_stmt* Handle() const { return FStatement; }
    bool Step() { return sqlite3_step(FStatement) == SQLITE_ROW; }
    std::string ColumnText(int column) const {
        // The text belongs to the statement and lasts until the next step, hence the copy. SQL
        // NULL comes as a null pointer and reads as empty.
        const auto* text = sqlite3_column_text(FStatement, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    sqlite3_stmt* FStatement = nullptr;
};

// One block of rows: committed by Commit, rolled back (errors ignored) otherwise.
class TSqliteTransaction {
public:
    TSqliteTransaction(sqlite3* db, const std::string& fileName) : FDb(db), FFileName(fileName) {
        Exec("BEGIN");
    }
    ~TSqliteTransaction() {
        if (FOpen)
            sqlite3_exec(FDb, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        Exec("COMMIT");
        // A COMMIT that throws leaves FOpen true, so the destructor still rolls back.
        FOpen = false;
    }

private:
    void Exec(const char* sql) {
        const int rc = sqlite3_exec(FDb, sql, nullptr, nullptr, nullptr);
        // SQLITE_FULL, which is 13, is reported as 20013.
        if (rc != SQLITE_OK)
            throw EConverter(sqlite3_errmsg(FDb), 20000 + rc, FFileName);
    }

    sqlite3* FDb;
    std::string FFileName;
    bool FOpen = true;
};
