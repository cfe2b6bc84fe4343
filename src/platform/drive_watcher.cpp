/*
 * Finds new drives by comparing snapshots of the mount roots. A change in a watched folder and the
 * timer both run Rescan(), which takes a snapshot with MountedNow() and announces each root that
 * FKnown lacks.
 */
#include "platform/drive_watcher.h"

#include <QDir>
#include <QStorageInfo>

TDriveWatcher::TDriveWatcher(const QStringList& mediaFolders, int pollMs, QObject* parent)
    : QObject(parent), FMediaFolders(mediaFolders) {
    // A media folder missing now gets no watch, but MountedNow() still lists it at each timer tick
    // once it appears.
    for (const QString& folder : FMediaFolders)
        if (QFileInfo(folder).isDir())
            FWatcher.addPath(folder);
    connect(&FWatcher, &QFileSystemWatcher::directoryChanged, this, &TDriveWatcher::Rescan);
    connect(&FTimer, &QTimer::timeout, this, &TDriveWatcher::Rescan);
    FKnown = MountedNow();
    FTimer.start(pollMs);
}

QStringList TDriveWatcher::DefaultMediaFolders() {
    const QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        return {};
    return {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user};
}

QSet<QString> TDriveWatcher::MountedNow() const {
    // A set, so a drive found both as a folder and as a volume under the same path counts once.
    QSet<QString> roots;
    for (const QString& folder : FMediaFolders)
        for (const QFileInfo& entry :
             QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            roots << entry.absoluteFilePath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isRoot())
            roots << volume.rootPath();
    return roots;
}

void TDriveWatcher::Rescan() {
    const QSet<QString> now = MountedNow();
    QStringList added;
    for (const QString& root : now)
        if (!FKnown.contains(root))
            added << root;
    // Replaced before the signals go out, so a rescan set off by a slot does not announce the same
    // drives again. Removed roots drop out here and are announced anew when they return.
    FKnown = now;
    added.sort();
    for (const QString& root : added)
        emit DriveAdded(root);
}
