/*
 * Holds an flock through one open descriptor, with FFd at 0 or above meaning held; both ways of
 * locking go through Take().
 */
#include "platform/file_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Locking again while held succeeds without counting, so a single Unlock() frees the lock.
bool TFileLock::TryLock() {
    return IsLocked() || Take(false);
}

bool TFileLock::Lock() {
    return IsLocked() || Take(true);
}

bool TFileLock::Take(bool wait) {
    // Cleared first, so that after a failed TryLock() an empty ErrorText() means the file did
    // open.
    FError.clear();
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    // Not writable by others, never through a link, and not inherited by programs we start.
    const int fd = ::open(QFile::encodeName(FPath).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        FError =
            QCoreApplication::translate("Platform", "The lock file \"%1\" can not be opened: %2")
                .arg(QDir::toNativeSeparators(FPath), QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    int result;
    // A signal can interrupt a waiting flock with EINTR, which is no refusal, so it is tried
    // again.
    do
        result = ::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return false;
    }
    FFd = fd;
    return true;
}

void TFileLock::Unlock() {
    if (FFd < 0)
        return;
    ::close(FFd); // closing the only descriptor releases the lock
    FFd = -1;
}
