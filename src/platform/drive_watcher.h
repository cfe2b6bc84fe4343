#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

// Drives added while the program runs, as this desktop mounts removable media: a folder that
// appears under the user's media folders (/media/$USER, /run/media/$USER), watched with
// QFileSystemWatcher, or a new entry of the mount table, looked at on a timer since no watch
// sees it change. Drives present at the start and removed drives are not reported.
class TDriveWatcher : public QObject {
    Q_OBJECT
public:
    explicit TDriveWatcher(const QStringList& mediaFolders = DefaultMediaFolders(),
                           int pollMs = 2000, QObject* parent = nullptr);

    static QStringList DefaultMediaFolders();

signals:
    void DriveAdded(const QString& rootPath);

private:
    QSet<QString> MountedNow() const;
    void Rescan();

    QStringList FMediaFolders;
    QFileSystemWatcher FWatcher;
    QTimer FTimer;
    QSet<QString> FKnown;
};
