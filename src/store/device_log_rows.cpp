/*
 * Reads the logs table of a device database into plain rows, group by group, and turns those rows
 * into versioned bytes and back. Read collects the group numbers first and then queries each group
 * by itself, so a failure stays with the row or group where it arose. The stream operators fix the
 * field order that writing and reading must share.
 */
#include "store/device_log_rows.h"

#include "store/sqlite_util.h"
#include "store/versioned_bytes.h"

#include <algorithm>

namespace {

// Bumped whenever the rows change shape; older bytes then no longer read.
constexpr qint32 SerialVersion = 1;

// The distinct numbers in order: a foreign database with a wild range of numbers must not make
// the load walk every number in between.
QList<int> GroupNumbers(SQLite::Database& db) {
    QList<int> numbers;
    SQLite::Statement q(db, "select distinct group_num from logs where group_num is not null "
                            "order by group_num;");
    while (q.executeStep())
        numbers << q.getColumn(0).getInt();
    return numbers;
}

// The name is read outside the try: without it the loader could not tell which log to drop, so a
// failure there fails the whole group. A failure in the other columns only marks the row
// unreadable.
TDeviceLogRows::TLogRow ReadLogRow(const SQLite::Statement& q) {
    TDeviceLogRows::TLogRow row;
    row.name = ColumnText(q.getColumn("log_name"));
    try {
        row.id = q.getColumn("id").getInt();
        row.startDate = ColumnTime(q.getColumn("start_date"));
        row.endNull = q.getColumn("end_date").isNull();
        row.endDate = ColumnText(q.getColumn("end_date"));
    } catch (const std::exception&) {
        row.readable = false;
    }
    return row;
}

QList<TDeviceLogRows::TLogRow> ReadGroupLogs(SQLite::Database& db, int groupNum) {
    QList<TDeviceLogRows::TLogRow> logs;
    // Grouping gives one row per log name; among rows with the same name SQLite picks which one
    // supplies the other columns.
    SQLite::Statement q(db, "select * from logs where group_num=:group_num group by log_name;");
    q.bind(":group_num", groupNum);
    while (q.executeStep())
        logs << ReadLogRow(q);
    return logs;
}

} // namespace

// Found by the list streaming of QDataStream, hence outside the anonymous namespace.
QDataStream& operator<<(QDataStream& out, const TDeviceLogRows::TLogRow& r) {
    return out << r.name << r.readable << r.id << r.startDate << r.endNull << r.endDate;
}

// Must read the fields in the order operator<< writes them; a change to either needs a new
// SerialVersion.
QDataStream& operator>>(QDataStream& in, TDeviceLogRows::TLogRow& r) {
    return in >> r.name >> r.readable >> r.id >> r.startDate >> r.endNull >> r.endDate;
}

QDataStream& operator<<(QDataStream& out, const TDeviceLogRows::TGroupRows& g) {
    return out << g.num << g.logs << g.failure;
}

QDataStream& operator>>(QDataStream& in, TDeviceLogRows::TGroupRows& g) {
    return in >> g.num >> g.logs >> g.failure;
}

TDeviceLogRows TDeviceLogRows::Read(SQLite::Database& db) {
    TDeviceLogRows rows;
    for (const int number : GroupNumbers(db)) {
        TGroupRows group;
        group.num = number;
        try {
            group.logs = ReadGroupLogs(db, number);
        } catch (const std::exception& e) {
            group.logs.clear();
            group.failure = QString::fromUtf8(e.what());
        }
        // A failed group is added too, so the loader can report it instead of taking it for a
        // deleted one.
        rows.groups << group;
    }
    return rows;
}

bool TDeviceLogRows::Complete() const {
    // Also true when there are no groups at all.
    return std::all_of(groups.begin(), groups.end(),
                       [](const TGroupRows& g) { return g.failure.isEmpty(); });
}

QByteArray TDeviceLogRows::Serialized() const {
    return VersionedBytes(SerialVersion, groups);
}

bool TDeviceLogRows::Deserialize(const QByteArray& bytes, TDeviceLogRows& rows) {
    return ReadVersionedBytes(bytes, SerialVersion, rows.groups);
}
