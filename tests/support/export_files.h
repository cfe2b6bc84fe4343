#pragma once

#include <QString>

// Writes text exports for conversion tests.
namespace ExportFiles {

void Write(const QString& path, const QByteArray& content);
// Adds content at the end of an export (odd lines after generated samples).
void Append(const QString& path, const QByteArray& content);
// A samples export of count lines from firstId, values of every channel s * (k + 1) / 10.
void WriteSamples(const QString& path, qint64 firstId, qint64 count, int channels);

} // namespace ExportFiles
