#pragma once

// The index file main_refs.db of the references folder.
namespace RefsSchema {

inline constexpr const char* Refs =
    "CREATE TABLE IF NOT EXISTS \"Refs\"(\r\n\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT,\r\n"
    "\"Filename\" TEXT UNIQUE NOT NULL,\r\n\"CreationTime\" DATETIME,\r\n\"Name\" TEXT,\r\n"
    "\"Description\" TEXT,\r\n\"StartTime\" DATETIME,\r\n\"EndTime\" DATETIME );";
inline constexpr const char* RefsIndex =
    "CREATE INDEX IF NOT EXISTS \"Refs_Filename_idx\" on Refs (Filename ASC);";
inline constexpr const char* Settings =
    "CREATE TABLE IF NOT EXISTS \"Settings\"(\r\n\"SettingName\" TEXT UNIQUE NOT NULL,\r\n"
    "\"SettingValue\" TEXT );";
inline constexpr const char* SettingsIndex =
    "CREATE INDEX IF NOT EXISTS \"Settings_SettingName_idx\" on Settings (SettingName ASC);";

} // namespace RefsSchema
