/*
 * New content goes to QSaveFile's temporary file, which replaces the target only once writing and
 * flushing have succeeded; a failed write or flush cancels it and throws.
 */
#include "common/save_file.h"

#include "common/errors.h"

#include <QSaveFile>

namespace {

// The reason is read before this call, because cancelWriting puts its own text in place of the
// error.
[[noreturn]] void CancelAndThrow(QSaveFile& file, const QString& reason) {
    file.cancelWriting();
    throw EFileError(file.fileName(), reason);
}

// A write that stops short tells no reason; the next one does (no space left, file too large).
void WriteAll(QSaveFile& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as failure too, or the loop could spin without progress.
        if (written <= 0)
            CancelAndThrow(file, file.errorString());
        done += written;
    }
}

} // namespace

void CommitSaveFile(QSaveFile& file) {
    if (file.error() != QFileDevice::NoError)
        CancelAndThrow(file, file.errorString());
    if (!file.flush()) {
        // A flush that stops short sets no error; trying the remainder again makes the system name
        // the reason.
        file.flush();
        CancelAndThrow(file, file.errorString());
    }
    if (!file.commit())
        throw EFileError(file.fileName(), file.errorString());
}

void SaveWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileError(path, file.errorString());
    WriteAll(file, bytes);
    CommitSaveFile(file);
}
