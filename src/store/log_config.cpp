/*
 * Copies the rows of a log database's chan_conf and group_settings tables into plain structs and
 * turns these into versioned bytes and back. Read takes an open database and runs one query per
 * table; optional columns are looked up once per query, and a row that fails after its key is kept
 * but marked unreadable. Serialized and Deserialize pass the same two lists in the same order, and
 * the stream operators fix the order of the fields inside each row.
 */
#include "store/log_config.h"

#include "store/sqlite_util.h"
#include "store/versioned_bytes.h"

namespace {

// Bumped whenever the rows change shape; older bytes then no longer read.
constexpr qint32 SerialVersion = 1;

// The presence of prec is settled before the loop because getColumn throws for an unknown name:
// unguarded, a table without that column would have each of its rows marked unreadable.
QList<TLogConfig::TChannelRow> ReadChannels(SQLite::Database& db) {
    QList<TLogConfig::TChannelRow> rows;
    SQLite::Statement q(db, "select * from chan_conf");
    const bool hasPrecision = HasColumn(q, "prec");
    while (q.executeStep()) {
        TLogConfig::TChannelRow row;
        // Read outside the try on purpose of the key: a failure here ends the whole read, while a
        // failure in the fields below costs only this row, which still carries its number.
        row.num = q.getColumn("num").getInt();
        try {
            row.name = ColumnText(q.getColumn("name"));
            row.mode = q.getColumn("mode").getInt();
            row.unit = ColumnText(q.getColumn("unit"));
            row.format = q.getColumn("format").getInt();
            row.hasPrecision = hasPrecision;
            if (hasPrecision)
                row.precision = ColumnText(q.getColumn("prec"));
            row.labelOn = ColumnText(q.getColumn("label_on"));
            row.labelOff = ColumnText(q.getColumn("label_off"));
            row.hiValue = q.getColumn("hi_value").getDouble();
            row.loValue = q.getColumn("low_value").getDouble();
        } catch (const std::exception&) {
            row.readable = false;
        }
        rows << row;
    }
    return rows;
}

// Four columns are optional. Each has* flag travels with the row, so that a stored 0 can be told
// from a column the table does not have.
QList<TLogConfig::TSettingsRow> ReadSettings(SQLite::Database& db) {
    QList<TLogConfig::TSettingsRow> rows;
    SQLite::Statement q(db, "select * from group_settings;");
    const bool hasFinished = HasColumn(q, "log_finished");
    const bool hasAltPeriod = HasColumn(q, "alt_log_period");
    const bool hasBaseTrigger = HasColumn(q, "base_trigger");
    const bool hasAltTrigger = HasColumn(q, "alt_trigger");
    while (q.executeStep()) {
        TLogConfig::TSettingsRow row;
        row.startDate = ColumnTime(q.getColumn("start_date"));
        try {
            row.name = ColumnText(q.getColumn("name"));
            // Without the column the flag stays false; with it, 0 gives true and 1 gives false.
            row.finishedFlag = hasFinished && q.getColumn("log_finished").getInt() != 1;
            row.endDate = ColumnText(q.getColumn("end_date"));
            row.description = ColumnText(q.getColumn("description"));
            row.logPeriod = q.getColumn("log_period").getDouble();
            row.logType = q.getColumn("log_type").getInt();
            row.hasAltPeriod = hasAltPeriod;
            if (hasAltPeriod)
                row.altPeriod = q.getColumn("alt_log_period").getDouble();
            row.hasBaseTrigger = hasBaseTrigger;
            if (hasBaseTrigger)
                row.baseTrigger = q.getColumn("base_trigger").getInt();
            row.hasAltTrigger = hasAltTrigger;
            if (hasAltTrigger)
                row.altTrigger = q.getColumn("alt_trigger").getInt();
            row.chanCount = q.getColumn("chan_cnt").getInt();
        } catch (const std::exception&) {
            row.readable = false;
        }
        rows << row;
    }
    return rows;
}

} // namespace

// Found by the list streaming of QDataStream, hence outside the anonymous namespace.
QDataStream& operator<<(QDataStream& out, const TLogConfig::TChannelRow& r) {
    // The field order is the byte format: the matching operator>> must read the same fields with
    // the same types, and a change to either needs a new SerialVersion.
    return out << r.num << r.readable << r.name << r.mode << r.unit << r.format << r.hasPrecision
               << r.precision << r.labelOn << r.labelOff << r.hiValue << r.loValue;
}

QDataStream& operator>>(QDataStream& in, TLogConfig::TChannelRow& r) {
    return in >> r.num >> r.readable >> r.name >> r.mode >> r.unit >> r.format >> r.hasPrecision >>
           r.precision >> r.labelOn >> r.labelOff >> r.hiValue >> r.loValue;
}

QDataStream& operator<<(QDataStream& out, const TLogConfig::TSettingsRow& r) {
    return out << r.startDate << r.readable << r.name << r.finishedFlag << r.endDate
               << r.description << r.logPeriod << r.logType << r.hasAltPeriod << r.altPeriod
               << r.hasBaseTrigger << r.baseTrigger << r.hasAltTrigger << r.altTrigger
               << r.chanCount;
}

QDataStream& operator>>(QDataStream& in, TLogConfig::TSettingsRow& r) {
    // A bool read here must stay a bool and an int an int: the stream holds no field names or
    // types, so one mismatch shifts what follows it.
    return in >> r.startDate >> r.readable >> r.name >> r.finishedFlag >> r.endDate >>
           r.description >> r.logPeriod >> r.logType >> r.hasAltPeriod >> r.altPeriod >>
           r.hasBaseTrigger >> r.baseTrigger >> r.hasAltTrigger >> r.altTrigger >> r.chanCount;
}

TLogConfig TLogConfig::Read(SQLite::Database& db) {
    TLogConfig config;
    config.channels = ReadChannels(db);
    config.settings = ReadSettings(db);
    return config;
}

// Channels go before settings, and Deserialize has to name them in that order too.
QByteArray TLogConfig::Serialized() const {
    return VersionedBytes(SerialVersion, channels, settings);
}

// Reads straight into the caller's config, so a failure can leave it partly filled; use it only
// after true.
bool TLogConfig::Deserialize(const QByteArray& bytes, TLogConfig& config) {
    return ReadVersionedBytes(bytes, SerialVersion, config.channels, config.settings);
}
