/*
 * Copies a stream into a file piece by piece, updating position, percentage and speed after each
 * piece before the progress callback runs. Failures leave as exceptions, and so does an abort
 * thrown by the callback. The wrapper for whole copies deletes the partial file and passes the
 * same exception on. A separate function moves a finished temporary file over its target.
 */
#include "common/file_stream_progress.h"

#include "common/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cmath>
#include <cstdio>
#include <stdexcept>

TFileStreamProgress::TFileStreamProgress(const QString& fileName) : QFile(fileName) {}

// The line joins both ends: 131072 gives 65536, and 104857600 gives 104726528 * 0.0093867... +
// 65536 = 1048576. A size of 10000 is cut to 10000.
qint64 TFileStreamProgress::ChunkSize(qint64 size) {
    constexpr qint64 Small = 131'072;
    constexpr qint64 Large = 104'857'600;
    qint64 chunk;
    if (size < Small)
        chunk = 65'536;
    else if (size > Large)
        chunk = 1'048'576;
    else
        chunk = static_cast<qint64>(std::nearbyint((size - Small) * 0.009386733416770964 + 65'536));
    return std::min(chunk, size);
}

qint64 TFileStreamProgress::CopyFrom(QIODevice& source, qint64 count) {
    if (count == 0) {
        source.seek(0);
        count = source.size();
    }
    FSize = count;
    FPosition = 0;
    FPercent = 0;
    FSpeed = 0;
    const qint64 chunk = ChunkSize(count);
    QByteArray buffer;
    QElapsedTimer clock;
    clock.start();
    while (FPosition < FSize) {
        // The last piece is whatever remains: 150000 bytes go as 65714, 65714 and 18572.
        const qint64 want = std::min(chunk, FSize - FPosition);
        buffer = source.read(want);
        // Less than asked for counts as a failure, even when the source simply ended early.
        if (buffer.size() != want)
            throw std::runtime_error("Stream read error");
        if (write(buffer) != want)
            throw EFileError(fileName(), errorString());
        FPosition += want;
        FPercent = static_cast<double>(FPosition) / FSize * 100.0;
        // The added millisecond avoids a division by zero when the first piece is done within the
        // clock's resolution.
        FSpeed = static_cast<qint64>(static_cast<double>(FPosition) / (clock.elapsed() + 1) * 1000);
        if (FOnProgress)
            FOnProgress(*this);
        // Pending events run in the middle of the copy, so their handlers must not destroy this
        // object or the source.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    return FSize;
}

qint64 TFileStreamProgress::CopyAllOrRemove(QIODevice& source) {
    try {
        const qint64 copied = CopyFrom(source, 0);
        // Data still in the buffer can fail to reach the disk; the flush turns that into an
        // exception while the file can still be removed.
        if (!flush())
            throw EFileError(fileName(), errorString());
        close();
        return copied;
    } catch (...) {
        close();
        remove();
        throw;
    }
}

void ReplaceFile(const QString& temporary, const QString& target) {
    // QFile::rename refuses a target that exists, whereas the POSIX rename replaces it. Both paths
    // must be on one file system, or it fails.
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(target).constData()) == 0)
        return;
    QFile::remove(temporary);
    throw EError(QCoreApplication::translate("Files", "Could not replace \"%1\"")
                     .arg(QDir::toNativeSeparators(target)));
}
