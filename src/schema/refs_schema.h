/*
 * Holds the SQL for the references folder's index and for the reference files. Statements for
 * indexes must run after those of their tables. The line breaks inside the texts are plain white
 * space to SQLite.
 */
#pragma once

// The index file main_refs.db of the references folder.
namespace RefsSchema {

// Filename is unique, so a second row for the same file is refused. AUTOINCREMENT keeps the ID of
// a deleted row from being given out again.
inline constexpr const char* Refs =
    "CREATE TABLE IF NOT EXISTS \"Refs\"(\r\n\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT,\r\n"
    "\"Filename\" TEXT UNIQUE NOT NULL,\r\n\"CreationTime\" DATETIME,\r\n\"Name\" TEXT,\r\n"
    "\"Description\" TEXT,\r\n\"StartTime\" DATETIME,\r\n\"EndTime\" DATETIME );";
inline constexpr const char* RefsIndex =
    "CREATE INDEX IF NOT EXISTS \"Refs_Filename_idx\" on Refs (Filename ASC);";
// One row for each setting: changing a value takes an update or a replace, as a plain second
// insert of the name fails.
inline constexpr const char* Settings =
    "CREATE TABLE IF NOT EXISTS \"Settings\"(\r\n\"SettingName\" TEXT UNIQUE NOT NULL,\r\n"
    "\"SettingValue\" TEXT );";
inline constexpr const char* SettingsIndex =
    "CREATE INDEX IF NOT EXISTS \"Settings_SettingName_idx\" on Settings (SettingName ASC);";

// A reference file (the notes table also lives in a log's log_settings.db).
inline constexpr const char* GraphNotes =
    "CREATE TABLE IF NOT EXISTS \"GraphNotes\" (\r\n\"ID\" INTEGER PRIMARY KEY,\r\n\"SampleID\" "
    "INTEGER NOT NULL,\r\n\"ChanID\" INTEGER,\r\n\"TimeStamp\" DATETIME,\r\n\"NoteType\" "
    "INTEGER,\r\n\"NoteApprID\" INTEGER,\r\n\"Value\" REAL,\r\n\"TextFocused\" TEXT,\r\n\"Text\" "
    "TEXT);";
// ID and Num must be given or assigned, while the other columns accept null; ChartManRng becomes 0
// when left out.
inline constexpr const char* Channels =
    "CREATE TABLE IF NOT EXISTS \"Channels\"(\r\n\"ID\" INTEGER PRIMARY KEY NOT NULL,\r\n\"Num\" "
    "INTEGER NOT NULL,\r\n\"Name\" TEXT,\r\n\"Mode\" INTEGER,\r\n\"Unit\" TEXT,\r\n\"Format\" "
    "INTEGER,\r\n\"LabelON\" TEXT,\r\n\"LabelOFF\" TEXT,\r\n\"Expression\" TEXT,\r\n\"Precision\" "
    "TEXT,\r\n\"HiValue\" REAL,\r\n\"LoValue\" REAL,\r\n\"ChartManRng\" INTEGER DEFAULT "
    "(0),\r\n\"ChartMax\" REAL,\r\n\"ChartMin\" REAL,\r\n\"ChartColor\" INTEGER );";
// %s: ",ch0 REAL" and so on for each of the reference's channels.
inline constexpr const char* Samples =
    "CREATE TABLE IF NOT EXISTS \"Samples\"(\r\n\"id\" INTEGER NOT NULL,\r\n\"sample_time\" "
    "DATETIME NOT NULL %s );";
// Speeds up finding samples by time. It is not unique, so samples with equal times are accepted.
inline constexpr const char* SamplesIndex =
    "CREATE INDEX IF NOT EXISTS \"Samples_sample_time_idx\" on Samples (sample_time ASC);";

} // namespace RefsSchema
