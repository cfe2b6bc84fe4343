#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class TDownloaderList;

// Whether a device may be downloaded, imported, deleted or removed. A download and an import
// of one device never write its folder at once, and a busy device's folder never goes. Imports
// run on worker threads, so every start is decided under one lock.
class TDeviceClaims {
public:
    enum TBusy { Free, Downloading, Importing };

    explicit TDeviceClaims(const TDownloaderList& downloads) : FDownloads(downloads) {}

    TBusy Busy(const QString& serialNo) const;
    // Runs start while the device is free; what keeps it busy otherwise.
    TBusy StartDownload(const QString& serialNo, const std::function<void()>& start);
    // The device for one import, held while the claim lives; null while the device is busy.
    std::shared_ptr<void> ClaimForImport(const QString& serialNo);
    // Throws EError saying why a busy device, or one of its logs, cannot go.
    void RefuseRemoval(const QString& serialNo) const;

    // What the user reads about a busy device's download or import.
    static QString BusyText(TBusy busy);

private:
    TBusy BusyLocked(const QString& serialNo) const;

    const TDownloaderList& FDownloads;
    mutable std::mutex FLock;
    QSet<QString> FImporting;
};
