#pragma once

#include <QString>

// "0.1" for parts 2; the full "a.b.c.d" for parts 0 or less.
QString ProgramVersionText(int parts);

// Folder of the running executable.
QString ProgramFolder();
// The system's temporary folder (at most 255 characters, no trailing separator).
QString TempFolder();
// The user's application-data folder ($XDG_DATA_HOME, else ~/.local/share).
QString AppDataFolder();
// Quorvel's own folder in the user's data location, for what cannot live beside the program.
QString QuorvelDataLocation();
// Name of the user's locale, such as "English (United States)"; "n/a" when unknown.
QString SystemLanguageName();

// name in the program folder when that folder is writable, else in QuorvelDataLocation().
QString BesideProgramOrDataLocation(const QString& programFolder, const QString& name);
QString BesideProgramOrDataLocation(const QString& name);

// True when files can be created in the folder (it exists, or can be made).
bool IsWritableFolder(const QString& folder);
