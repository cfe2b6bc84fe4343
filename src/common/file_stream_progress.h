#pragma once

#include <QFile>
#include <QtGlobal>
#include <functional>

// A file that copies from another stream in chunks and reports after each chunk, so that copies
// of large databases show progress and can be aborted (the event may throw).
class TFileStreamProgress : public QFile {
public:
    using TProgressEvent = std::function<void(const TFileStreamProgress&)>;

    explicit TFileStreamProgress(const QString& fileName);

    // Bytes per read: 64 KiB below 128 KiB, 1 MiB above 100 MiB, a straight line in between;
    // never more than the size itself.
    static qint64 ChunkSize(qint64 size);

    // Copies count bytes from the source's current position, or with count 0 the whole source
    // from its start. Returns the bytes copied; throws std::runtime_error on a short read or a
    // failed write.
    qint64 CopyFrom(QIODevice& source, qint64 count);
    // Copies the whole source into this open file and closes it; on any failure the file is
    // closed and removed before the error goes on, so no part of a copy stays behind.
    qint64 CopyAllOrRemove(QIODevice& source);

    qint64 Position() const { return FPosition; }
    qint64 Size() const { return FSize; }
    double Percent() const { return FPercent; }
    qint64 Speed() const { return FSpeed; } // bytes per second
    void SetOnProgress(TProgressEvent event) { FOnProgress = std::move(event); }

private:
    qint64 FPosition = 0;
    qint64 FSize = 0;
    double FPercent = 0;
    qint64 FSpeed = 0;
    TProgressEvent FOnProgress;
};

// Renames temporary over target, which a rename within one folder replaces at once: readers see
// the old file or the whole new one, never a part. On failure the temporary file is removed and
// EError thrown.
void ReplaceFile(const QString& temporary, const QString& target);
