#include "session/device_claims.h"

#include "common/errors.h"
#include "protocol/downloader_list.h"

#include <QCoreApplication>

TDeviceClaims::TBusy TDeviceClaims::BusyLocked(const QString& serialNo) const {
    if (FImporting.contains(serialNo))
        return Importing;
    if (FDownloads.IsDownloading(serialNo))
        return Downloading;
    return Free;
}

TDeviceClaims::TBusy TDeviceClaims::Busy(const QString& serialNo) const {
    const std::lock_guard<std::mutex> lock(FLock);
    return BusyLocked(serialNo);
}

TDeviceClaims::TBusy TDeviceClaims::StartDownload(const QString& serialNo,
                                                  const std::function<void()>& start) {
    const std::lock_guard<std::mutex> lock(FLock);
    const TBusy busy = BusyLocked(serialNo);
    if (busy == Free)
        start();
    return busy;
}

std::shared_ptr<void> TDeviceClaims::ClaimForImport(const QString& serialNo) {
    const std::lock_guard<std::mutex> lock(FLock);
    if (BusyLocked(serialNo) != Free)
        return nullptr;
    FImporting.insert(serialNo);
    return std::shared_ptr<QString>(new QString(serialNo), [this](QString* claimed) {
        const std::lock_guard<std::mutex> lock(FLock);
        FImporting.remove(*claimed);
        delete claimed;
    });
}

void TDeviceClaims::RefuseRemoval(const QString& serialNo) const {
    switch (Busy(serialNo)) {
    case Free:
        return;
    case Downloading:
        throw EError(QCoreApplication::translate(
            "Session", "You can not delete this device during data downloading!"));
    case Importing:
        throw EError(BusyText(Importing));
    }
}

QString TDeviceClaims::BusyText(TBusy busy) {
    switch (busy) {
    case Free:
        return {};
    case Downloading:
        return QCoreApplication::translate(
            "Session", "Logs are downloading from the device. Please try again later.");
    case Importing:
        return QCoreApplication::translate(
            "Session", "Measurements of the device are being imported. Please try again later.");
    }
    return {};
}
