#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Files written beside their place and renamed over it when complete, so that a failed write (a
// full disk, a size limit, a folder made read-only) leaves what was there and no part of the new
// file. Failures throw EFileError naming the file with the system's reason.

// Flushes and commits file. QSaveFile::commit alone renames a file whose buffered tail could not
// be written, and forgets why a write failed.
void CommitSaveFile(QSaveFile& file);
// Writes bytes as the whole new content of path.
void SaveWholeFile(const QString& path, const QByteArray& bytes);
