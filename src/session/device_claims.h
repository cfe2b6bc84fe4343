#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class TDownloaderList;
class TFileLock;

// Whether a device may be downloaded, imported, deleted or removed. A download and an import
// of one device never write its folder at once, and a busy device's folder never goes. Imports
// run on worker threads, so every start is decided under one lock. Other programs on the same
// data folder (a second window, quorvel-cli, its schedule) follow the same rule through the
// device's lock file, which the system frees when its holder dies.
class TDeviceClaims {
public:
    enum TBusy { Free, Downloading, Importing, OtherProgram };

    TDeviceClaims(const TDownloaderList& downloads, QString dataFolder);
    ~TDeviceClaims();

    TBusy Busy(const QString& serialNo) const;
    // Runs start while the device is free and holds its lock file until DownloadEnded; what
    // keeps it busy otherwise.
    TBusy StartDownload(const QString& serialNo, const std::function<void()>& start);
    void DownloadEnded(const QString& serialNo);
    // The device for one import, held while the claim lives; null while the device is busy,
    // with the reason in busy.
    std::shared_ptr<void> ClaimForImport(const QString& serialNo, TBusy* busy = nullptr);
    // Throws EError saying why a busy device, or one of its logs, cannot go.
    void RefuseRemoval(const QString& serialNo) const;
    // The device for a deletion or removal, held while the claim lives; throws as RefuseRemoval.
    [[nodiscard]] std::shared_ptr<void> ClaimForRemoval(const QString& serialNo);

    // What the user reads about a busy device's download or import.
    static QString BusyText(TBusy busy, const QString& serialNo = QString());

private:
    TBusy BusyLocked(const QString& serialNo) const;
    // Takes the device's lock file; false while another holder has it. The lock stays null when
    // there is no file to lock: an unsafe serial number, or a data folder that cannot take it
    // (nothing can be written there then).
    bool TakeLock(const QString& serialNo, std::unique_ptr<TFileLock>& lock) const;
    static void ThrowBusy(TBusy busy, const QString& serialNo);

    const TDownloaderList& FDownloads;
    const QString FDataFolder;
    mutable std::mutex FLock;
    QSet<QString> FImporting;
    std::map<QString, std::unique_ptr<TFileLock>> FDownloadLocks;
};
