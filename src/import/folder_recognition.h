#pragma once

#include <QString>
#include <QStringList>

// Recognition of folders that a controller exported: databases (main_log.db and log folders of
// log.db and part databases) or the text exports of those databases.

// Longer chosen paths leave too little room for the log folders and files below them.
constexpr int MaxImportPathLength = 210;

// True when the folder holds an entry named main_log with any extension. The first such entry
// that the file system lists decides the form: ".db" is a folder of databases, anything else a
// folder of text exports that need conversion.
bool IsDeviceDir(const QString& folder, bool* needsConversion = nullptr);

// "g", one or two group digits and a start time that can be, as yyyy_mm_dd_hh_nn_ss.
bool IsLogFolderName(const QString& name);

// The log folders of an export that its logs list does not name (compared without regard to
// case), sorted.
QStringList FindUnlistedLogFolders(const QString& folder, const QStringList& knownLogs);

// Why the folder cannot be imported, as the message to show; empty when it can.
QString ImportFolderProblem(const QString& folder);

// The export folder directly below a drive's root whose logs list export (main_log.*_logs) is
// the newest; empty when there is none.
QString FindExportFolderOnDrive(const QString& driveRoot);
