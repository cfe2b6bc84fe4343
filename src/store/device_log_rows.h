#pragma once

#include "common/time_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace SQLite {
class Database;
} // namespace SQLite

// What a tree load reads from a device database (main_log.db): its group numbers and each
// group's log rows, as plain values, so that a log summary can keep them and a start need not
// open the file.
struct TDeviceLogRows {
    struct TLogRow {
        QString name;
        bool readable = true; // false: the row could not be read, its log leaves the tree
        int id = 0;
        TDateTime startDate = 0;
        bool endNull = true;
        QString endDate;
    };
    struct TGroupRows {
        int num = 0;
        QList<TLogRow> logs;
        // Why the group's rows could not be read; empty when they were.
        QString failure;
    };

    QList<TGroupRows> groups;

    // Throws SQLite::Exception when the group numbers cannot be read; a group whose rows cannot
    // be read keeps its failure.
    static TDeviceLogRows Read(SQLite::Database& db);
    // Every group's rows were read.
    bool Complete() const;
    QByteArray Serialized() const;
    // False for bytes that do not read as rows; rows is then left unspecified.
    static bool Deserialize(const QByteArray& bytes, TDeviceLogRows& rows);
};
