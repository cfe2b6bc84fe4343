/*
 * Changes the registered devices in memory, stores them in the databases and tells the rest of the
 * session. A new device starts as a placeholder with a serial number made from the current time,
 * gets its address settings, is saved and then announced. Edits are stored first, and for a device
 * the plans and the poller follow. Deletions hold a claim until they return, so no download or
 * import starts in between; they announce the removal, update the database, move the folder where
 * asked and reload the devices.
 */
#include "session/device_editing.h"

#include "common/errors.h"
#include "session/device_claims.h"
#include "session/download_plans.h"
#include "session/live_readings.h"
#include "session/session.h"
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/main_db_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Looks the text up at run time. Callers wrap the literal in QT_TRANSLATE_NOOP, because the
// translation tools can't collect it from a variable.
QString Tr(const char* text) {
    return QCoreApplication::translate("Session", text);
}

bool MoveToTrash(const QString& folder, QString* error) {
    // A folder that does not exist counts as moved, so a device or log without data on disk can
    // still be deleted. The error is written only on failure and must not be null then.
    if (!QFileInfo(folder).isDir() || QFile::moveToTrash(folder))
        return true;
    *error = Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" could not be moved to the trash."))
                 .arg(QDir::toNativeSeparators(folder));
    return false;
}

} // namespace

TDevice& TDeviceEditing::AddPlaceholderDevice(const QString& name) {
    // One reading of the clock serves the serial number, the default name and the add time, so the
    // three agree.
    const TDateTime now = NowDateTime();
    TDevice* device = FSession.Devices().FindOrAddBySerial(PlaceholderSerial(now));
    const QString stamp = FormatDateTime(QStringLiteral("yymmddhhnnsszzz"), now);
    device->SetName(name.isEmpty() ? QCoreApplication::translate("Devices", "Device") + u' ' + stamp
                                   : name);
    device->SetAddTime(now);
    device->SetChecked(true);
    device->SetPlanArmed(true);
    return *device;
}

// The row's identifier is what later updates and the deletion mark find it by.
void TDeviceEditing::StoreNewDevice(TDevice& device) {
    // A zero from SaveDevice leaves the device's identifier as it was.
    if (const int id = TMainDBManager(FSession.Devices().Folder).SaveDevice(device, false))
        device.SetDevID(id);
}

void TDeviceEditing::DeviceEdited(const TDevice& device) {
    FSession.Plans().Update(device);
    FSession.Live().FollowDevices();
}

TDevice& TDeviceEditing::RegisterDevice(const TDeviceAddress& address, const QString& name) {
    const QString host = address.host.trimmed();
    // Both checks come before the placeholder is added, so a refused address leaves no device
    // behind. The host is tested after trimming, so blanks alone are refused; ports 0 and 65536
    // fail, 1 and 65535 pass.
    if (host.isEmpty())
        throw EError(Tr(QT_TRANSLATE_NOOP("Session", "The device's address is empty.")));
    if (address.port < 1 || address.port > 65535)
        throw EError(
            Tr(QT_TRANSLATE_NOOP("Session", "The port %1 is outside 1..65535.")).arg(address.port));
    TDevice& device = AddPlaceholderDevice(name);
    device.SetNetSrvAct(true);
    device.SetNetAskDomain(address.domain);
    (address.domain ? device.SetNetDomain(host) : device.SetNetIP(host));
    device.SetNetPort(address.port);
    StoreNewDevice(device);
    emit FSession.DevicesChanged();
    return device;
}

TDevice& TDeviceEditing::AddDevice() {
    const TDevices& devices = FSession.Devices();
    const TAppSettings& settings = FSession.Settings();
    // Must be read before the placeholder is added: devices refers to the live list, where the new
    // device could then be the last one.
    const QString lastIP =
        devices.Count() > 0 ? devices.Item(devices.Count() - 1)->NetIP() : QString();
    TDevice& device = AddPlaceholderDevice(QString());
    device.SetNetSrvAct(false);
    device.SetNetDomain(settings.TCPDefaultDomain);
    // A null address, as when there are no devices yet, takes the first address of the settings.
    // An empty but non-null one still goes through NextDeviceAddress.
    device.SetNetIP(lastIP.isNull() ? settings.TCPFirstIP
                                    : NextDeviceAddress(lastIP, settings.TCPFirstIP));
    device.SetNetPort(settings.TCPDefaultPort);
    StoreNewDevice(device);
    FSession.Plans().Update(device);
    emit FSession.DevicesChanged();
    return device;
}

void TDeviceEditing::SaveItem(TDevice& device) {
    // Throws before anything is stored or any event changes, so an invalid plan never reaches the
    // database from here.
    TDownloadPlans::RefuseInvalid(device.NetDLPlan());
    TMainDBManager(FSession.Devices().Folder).SaveDevice(device, false);
    DeviceEdited(device);
    emit FSession.DevicesChanged();
}

void TDeviceEditing::SaveItem(TGroup& group) {
    TMainDBManager(FSession.Devices().Folder).SaveGroup(group, false);
    emit FSession.DevicesChanged();
}

void TDeviceEditing::SaveItem(TGroupLog& log) {
    TMainDBManager(FSession.Devices().Folder).SaveLog(log, false);
    emit FSession.DevicesChanged();
}

void TDeviceEditing::SaveItem(TChannel& channel) {
    TMainDBManager(FSession.Devices().Folder).SaveChannel(channel);
    emit FSession.DevicesChanged();
}

bool TDeviceEditing::DeleteDevice(const QString& serialNo, bool fromDisk, QString* error) {
    // Taken before the lookup, so a busy device throws even when it is not registered. The claim
    // lives to the end of the method and covers the reload too.
    const auto claim = FSession.Claims().ClaimForRemoval(serialNo);
    const TDevice* device = FSession.FindDevice(serialNo);
    if (!device)
        return true;
    // Sent while the data are still in place, so that receivers can let go of them first. The
    // empty log name stands for the whole device.
    emit FSession.DataRemoving(serialNo, QString());
    const QString folder = device->Folder();
    TDBManager(FSession.Devices().Folder).MarkDeviceDeleted(*device);
    // The device is already marked deleted here. A failed move returns false with the reason, but
    // the device stays unregistered and the reload still runs.
    const bool moved = !fromDisk || MoveToTrash(folder, error);
    FSession.LoadDevices();
    return moved;
}

bool TDeviceEditing::DeleteLog(const QString& serialNo, const QString& logName, QString* error) {
    const auto claim = FSession.Claims().ClaimForRemoval(serialNo);
    const TGroupLog* log = FSession.FindLog(serialNo, logName);
    if (!log)
        return true;
    emit FSession.DataRemoving(serialNo, logName);
    const QString folder = log->DevLogConfDir();
    // The log leaves the list before its folder moves, so a failed move leaves only the folder
    // behind, not the entry.
    TDBManager(FSession.Devices().Folder).DeleteLog(log->DeviceFolder(), logName);
    const bool moved = MoveToTrash(folder, error);
    FSession.LoadDevices();
    return moved;
}

void TDeviceEditing::RemoveDevice(const QString& serialNo) {
    const auto claim = FSession.Claims().ClaimForRemoval(serialNo);
    if (const TDevice* device = FSession.FindDevice(serialNo)) {
        emit FSession.DataRemoving(serialNo, QString());
        TDBManager(FSession.Devices().Folder).MarkDeviceDeleted(*device);
        FSession.LoadDevices();
    }
}

void TDeviceEditing::SetChecked(TGroupLog& log, bool checked) {
    log.SetChecked(checked);
    // Only stored: unlike a device's tick, it updates neither plans nor poller and sends no
    // signal.
    TMainDBManager(FSession.Devices().Folder).SaveLog(log, false);
}

void TDeviceEditing::SetChecked(TDevice& device, bool checked) {
    device.SetChecked(checked);
    TMainDBManager(FSession.Devices().Folder).SaveDevice(device, false);
    DeviceEdited(device);
    emit FSession.PolledDevicesChanged();
}

void TDeviceEditing::SetChannelColour(TChannel& channel, TColorRef colour) {
    channel.SetChartColor(colour);
    // No signal follows, unlike SaveItem for a channel, so the caller has to refresh whatever
    // shows the colour.
    TMainDBManager(FSession.Devices().Folder).SaveChannel(channel);
}
