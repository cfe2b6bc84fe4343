/*
 * Writes tab-separated sample text and raw content to disk for tests. Write and WriteSamples make
 * the folder and replace an existing file, while Append needs the folder to be there; a file that
 * cannot be opened ends the program through qFatal.
 */
#include "export_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ExportFiles {

void Write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
}

void Append(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::Append))
        qFatal("cannot append to %s", qPrintable(path));
    file.write(content);
}

void WriteSamples(const QString& path, qint64 firstId, qint64 count, int channels) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray line;
    for (qint64 id = firstId; id < firstId + count; ++id) {
        // The id becomes upper-case hex padded to eight digits: id 26 with two channels gives
        // 0000001A, 2.6 and 5.2.
        line = QByteArray::number(id, 16).rightJustified(8, '0').toUpper();
        for (int k = 0; k < channels; ++k)
            line += '\t' + QByteArray::number(static_cast<double>(id) * (k + 1) / 10.0, 'g', 10);
        line += '\n';
        file.write(line);
    }
}

} // namespace ExportFiles
