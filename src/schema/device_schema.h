/*
 * Holds the SQL that creates the tables and the view of the device databases, grouped by the
 * database they belong to. Each statement says IF NOT EXISTS, so running it again keeps an
 * existing table as it is, even one with other columns. In a part database, samples_view joins
 * samples, timestamp and samples_raster by sample id. The samples table is the one whose columns
 * vary, so its text is a template to be filled by SamplesStatement().
 */
#pragma once

// Tables of the device databases: main_log.db, log.db and the part databases. The conversion
// library includes this header too, so it stays free of Qt.

#include <string>

namespace DeviceSchema {

// main_log.db
inline constexpr const char* ConstDevInfo =
    "CREATE TABLE IF NOT EXISTS const_dev_info(id INTEGER PRIMARY KEY, property_name TEXT, "
    "property_value TEXT);";
// property_name is not unique here, so the table itself does not stop a property from being stored
// twice.
inline constexpr const char* DevSettings =
    "CREATE TABLE IF NOT EXISTS dev_settings(id INTEGER PRIMARY KEY, property_name TEXT, "
    "property_value TEXT);";
inline constexpr const char* DeviceEventLog =
    "CREATE TABLE IF NOT EXISTS event_log(id INTEGER primary key, ev_time DATETIME, ev_code "
    "INTEGER, ev_message TEXT);";
// Rows are told apart by log_name, the only unique column; id defaults to 0 and may repeat.
inline constexpr const char* Logs =
    "CREATE TABLE IF NOT EXISTS logs(id INTEGER NOT NULL DEFAULT (0), group_num INTEGER, "
    "log_name TEXT, start_date DATETIME, end_date DATETIME, unique(log_name));";

// log.db
inline constexpr const char* ChanConf =
    "CREATE TABLE IF NOT EXISTS chan_conf(num INTEGER, name TEXT, mode INTEGER, unit TEXT, "
    "format INTEGER, label_on TEXT, label_off TEXT, hi_value FLOAT, low_value FLOAT, prec TEXT);";
inline constexpr const char* GroupSettings =
    "CREATE TABLE IF NOT EXISTS group_settings(name TEXT, start_date DATETIME, end_date DATETIME, "
    "description TEXT, log_period FLOAT, alt_log_period FLOAT, log_type INTEGER, chan_cnt "
    "INTEGER, log_xml_conf  blob, base_trigger INTEGER, alt_trigger INTEGER);";
// start_date defaults to the current time in UTC, while end_date stays null until it is written.
inline constexpr const char* LogFiles =
    "CREATE TABLE IF NOT EXISTS log_files(id INTEGER primary key, part_number INTEGER, "
    "start_date DATETIME DEFAULT (DATETIME('now')), end_date DATETIME);";
// Same table name as in main_log.db, but id is no primary key here, so SQLite neither numbers the
// rows nor refuses a repeated id.
inline constexpr const char* LogEventLog =
    "CREATE TABLE IF NOT EXISTS event_log(id INTEGER, ev_time DATETIME, ev_code INTEGER, "
    "ev_message TEXT);";

// part%d.db
inline constexpr const char* SamplesRaster =
    "CREATE TABLE IF NOT EXISTS samples_raster(id INTEGER PRIMARY KEY, raster FLOAT);";
// A stamp holds from its sample id until the next stamp's. The view reads its last six characters
// as seconds, so the text must end like 05.250. With 12:00:05.250 at sample 10 and a raster of
// 0.5, sample 13 gets 5.25 + 3 * 0.5 = 6.75, shown as 12:00:06.750. The raster in force at the
// sample counts for the whole distance from the stamp. Samples before the first stamp get a null
// time.
inline constexpr const char* Timestamp =
    "CREATE TABLE IF NOT EXISTS timestamp(id INTEGER PRIMARY KEY, stamp DATETIME DEFAULT "
    "(strftime('%Y-%m-%d %H:%M:%f','now')), FOREIGN KEY (id) REFERENCES samples(id));";
// Not valid SQL until %s is replaced.
inline constexpr const char* SamplesTemplate =
    "CREATE TABLE IF NOT EXISTS samples(id INTEGER PRIMARY KEY%s)";
// Every sample with its time: the governing stamp's minute, plus the stamp's seconds and the
// samples since it times the raster in force.
inline constexpr const char* SamplesView =
    "CREATE VIEW IF NOT EXISTS samples_view AS SELECT  samples.id AS id, strftime ( '%Y-%m-%d "
    "%H:%M:%S.', strftime ( '%s', strftime ( '%Y-%m-%d %H:%M:00', strftime ( '%s', (SELECT "
    "timestamp.stamp FROM timestamp WHERE timestamp.id<=samples.id ORDER BY timestamp.id DESC "
    "LIMIT 1 ) ), 'unixepoch' ) ) + CAST ( CAST ( substr ( (SELECT stamp FROM timestamp WHERE "
    "timestamp.id <= samples.id  ORDER BY timestamp.id DESC LIMIT 1), -6 ) AS REAL ) + ( ( "
    "samples.id - (SELECT timestamp.id FROM timestamp WHERE timestamp.id<=samples.id ORDER BY "
    "timestamp.id DESC LIMIT 1) ) * ( SELECT  raster FROM samples_raster WHERE "
    "samples_raster.id<=samples.id ORDER BY samples_raster.id DESC LIMIT 1 ) ) AS INTEGER ), "
    "'unixepoch' ) || ( substr ( '00' || CAST ( ( CAST ( substr ( (SELECT stamp FROM timestamp "
    "WHERE timestamp.id <= samples.id  ORDER BY timestamp.id DESC LIMIT 1), -6 ) AS REAL ) + ( ( "
    "samples.id - (SELECT timestamp.id FROM timestamp WHERE timestamp.id<=samples.id ORDER BY "
    "timestamp.id DESC LIMIT 1) ) * (SELECT  raster FROM samples_raster WHERE "
    "samples_raster.id<=samples.id ORDER BY samples_raster.id DESC LIMIT 1) ) ) * 1000.0 AS "
    "INTEGER ), -3 ) ) AS sample_time, * FROM samples;";

// Channel count used when a conversion has no group settings.
inline constexpr int DefaultChannelCount = 6;

// The samples CREATE statement for n value columns ch0 .. ch(n-1).
inline std::string SamplesStatement(int channelCount) {
    // Each column brings its own leading comma: 2 channels give ", ch0 FLOAT, ch1 FLOAT", and 0
    // leaves a table with only the id.
    std::string columns;
    for (int k = 0; k < channelCount; ++k)
        columns += ", ch" + std::to_string(k) + " FLOAT";
    std::string statement = SamplesTemplate;
    // The 2 is the length of "%s". The template must keep that mark, or find() returns npos and
    // replace() throws.
    statement.replace(statement.find("%s"), 2, columns);
    return statement;
}

} // namespace DeviceSchema
