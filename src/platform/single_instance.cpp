/*
 * Lets one instance run per lock file; the lock lasts no longer than the object that owns it.
 */
#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>

TSingleInstance::TSingleInstance(const QString& lockPath)
    : FLock(std::make_unique<QLockFile>(lockPath)) {
    // With 0 a lock does not become stale through age, however long its holder runs.
    FLock->setStaleLockTime(0);
}

QString TSingleInstance::DefaultPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("Quorvel.lock"));
}

bool TSingleInstance::TryLock() {
    return FLock->isLocked() || FLock->tryLock(0);
}
