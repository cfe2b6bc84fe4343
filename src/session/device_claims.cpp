/*
 * Decides under one mutex whether a device is free, and holds it for a download, an import or a
 * removal. Each request first looks at this process's own state, the FImporting set and the
 * downloader list, and then tries the device's lock file, which tells of other programs. A
 * download's file lock stays in FDownloadLocks until DownloadEnded, while import and removal
 * claims carry theirs and free it when the last copy goes. This object must outlive its import
 * claims, because their deleter uses it.
 */
#include "session/device_claims.h"

#include "common/errors.h"
#include "platform/file_lock.h"
#include "protocol/downloader_list.h"
#include "store/data_paths.h"

#include <QCoreApplication>

TDeviceClaims::TDeviceClaims(const TDownloaderList& downloads, QString dataFolder)
    : FDownloads(downloads), FDataFolder(std::move(dataFolder)) {}

TDeviceClaims::~TDeviceClaims() = default;

bool TDeviceClaims::TakeLock(const QString& serialNo, std::unique_ptr<TFileLock>& lock) const {
    lock.reset();
    if (!IsSafeSerialNumber(serialNo))
        return true;
    auto taken = std::make_unique<TFileLock>(DataPaths::DeviceLockFile(FDataFolder, serialNo));
    if (taken->TryLock()) {
        lock = std::move(taken);
        return true;
    }
    // An error text means the file could not be locked at all, and the device then counts as free;
    // without one, another holder has it.
    return !taken->ErrorText().isEmpty();
}

TDeviceClaims::TBusy TDeviceClaims::BusyLocked(const QString& serialNo) const {
    // The caller holds FLock. The mutex is not recursive, so taking it here would block the caller
    // for good.
    if (FImporting.contains(serialNo))
        return Importing;
    if (FDownloads.IsDownloading(serialNo))
        return Downloading;
    return Free;
}

TDeviceClaims::TBusy TDeviceClaims::Busy(const QString& serialNo) const {
    const std::lock_guard<std::mutex> lock(FLock);
    const TBusy busy = BusyLocked(serialNo);
    // Locals die in reverse order, so the probe lock is freed before FLock. Free is therefore only
    // a snapshot: a start must still go through StartDownload or a claim.
    std::unique_ptr<TFileLock> probe;
    return busy == Free && !TakeLock(serialNo, probe) ? OtherProgram : busy;
}

TDeviceClaims::TBusy TDeviceClaims::StartDownload(const QString& serialNo,
                                                  const std::function<void()>& start) {
    const std::lock_guard<std::mutex> lock(FLock);
    const TBusy busy = BusyLocked(serialNo);
    if (busy != Free)
        return busy;
    std::unique_ptr<TFileLock> deviceLock;
    if (!TakeLock(serialNo, deviceLock))
        return OtherProgram;
    // Runs with FLock held, so start must not call back into a method that locks it. If it throws,
    // deviceLock frees the file and no download is recorded.
    start();
    FDownloadLocks[serialNo] = std::move(deviceLock);
    return Free;
}

void TDeviceClaims::DownloadEnded(const QString& serialNo) {
    const std::lock_guard<std::mutex> lock(FLock);
    FDownloadLocks.erase(serialNo);
}

std::shared_ptr<void> TDeviceClaims::ClaimForImport(const QString& serialNo, TBusy* busy) {
    const std::lock_guard<std::mutex> lock(FLock);
    TBusy why = BusyLocked(serialNo);
    std::unique_ptr<TFileLock> deviceLock;
    if (why == Free && !TakeLock(serialNo, deviceLock))
        why = OtherProgram;
    if (busy)
        *busy = why;
    if (why != Free)
        return nullptr;
    FImporting.insert(serialNo);
    struct TClaim {
        QString serialNo;
        std::unique_ptr<TFileLock> deviceLock;
    };
    return std::shared_ptr<TClaim>(new TClaim{serialNo, std::move(deviceLock)},
                                   [this](TClaim* claim) {
                                       // The last copy may go on a worker thread, hence the lock.
                                       // It also means a claim must not be dropped by code that
                                       // already holds FLock.
                                       const std::lock_guard<std::mutex> lock(FLock);
                                       FImporting.remove(claim->serialNo);
                                       delete claim;
                                   });
}

void TDeviceClaims::ThrowBusy(TBusy busy, const QString& serialNo) {
    switch (busy) {
    case Free:
        return;
    case Downloading:
        throw EError(QCoreApplication::translate(
            "Session", "You can not delete this device during data downloading!"));
    case Importing:
    case OtherProgram:
        throw EError(BusyText(busy, serialNo));
    }
}

void TDeviceClaims::RefuseRemoval(const QString& serialNo) const {
    ThrowBusy(Busy(serialNo), serialNo);
}

std::shared_ptr<void> TDeviceClaims::ClaimForRemoval(const QString& serialNo) {
    const std::lock_guard<std::mutex> lock(FLock);
    const TBusy busy = BusyLocked(serialNo);
    ThrowBusy(busy, serialNo);
    std::unique_ptr<TFileLock> deviceLock;
    if (!TakeLock(serialNo, deviceLock))
        ThrowBusy(OtherProgram, serialNo);
    // This is null when there was no file to lock. A refusal comes as an exception, so null does
    // not mean busy.
    return std::shared_ptr<TFileLock>(std::move(deviceLock));
}

QString TDeviceClaims::BusyText(TBusy busy, const QString& serialNo) {
    switch (busy) {
    case Free:
        return {};
    case Downloading:
        return QCoreApplication::translate(
            "Session", "Logs are downloading from the device. Please try again later.");
    case Importing:
        return QCoreApplication::translate(
            "Session", "Measurements of the device are being imported. Please try again later.");
    case OtherProgram:
        return QCoreApplication::translate("Session",
                                           "Data of the device %1 are being downloaded or "
                                           "imported by another program. Please try again later.")
            .arg(serialNo);
    }
    return {};
}
