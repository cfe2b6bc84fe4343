/*
 * Decides which registered device a controller's answer belongs to before a device action goes on.
 * CheckDeviceIdentity turns a failed query into a connection error and otherwise leaves the
 * decision to AdoptOrCheckSerial, which may rewrite and save the device. Callers must continue
 * with the device in the result, since it can differ from the one passed in.
 */
#include "protocol/device_actions.h"

#include "protocol/device_info.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"

#include <QCoreApplication>
#include <QRegularExpression>

bool HasDefaultName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral(" [0-9]{15}$"));
    return pattern.match(name).hasMatch();
}

TSerialCheckResult AdoptOrCheckSerial(TDevices& devices, TDevice& device, const QString& received) {
    if (!received.isEmpty()) {
        // This lookup comes first, so that a placeholder device cannot take a serial number that
        // another registered device holds.
        TDevice* registered = devices.FindBySerial(received);
        if (registered && registered != &device)
            return {TSerialCheck::OtherDevice, registered};
    }
    if (device.SerialNo().compare(received, Qt::CaseInsensitive) == 0)
        return {TSerialCheck::Same, &device};
    if (!IsPlaceholderSerial(device.SerialNo()) || !IsSafeSerialNumber(received))
        return {TSerialCheck::Incompatible, &device};
    // The old serial number is copied before it is overwritten, because SaveDevice is given both.
    // A device named "Device 120103133623123" that adopts serial X becomes "Device X"; a name
    // without that ending stays.
    const QString old = device.SerialNo();
    device.SetSerialNo(received);
    if (HasDefaultName(device.Name()))
        device.SetName(QCoreApplication::translate("Devices", "Device") + QLatin1Char(' ') +
                       received);
    TMainDBManager(devices.Folder).SaveDevice(device, false, &old);
    return {TSerialCheck::Adopted, &device};
}

bool NeedsIdentity(const TDevice& device, bool always) {
    return always || IsPlaceholderSerial(device.SerialNo());
}

TIdentityResult CheckDeviceIdentity(TDevices& devices, TDevice& device, bool answered,
                                    const TWebDeviceInfo& info) {
    if (!answered)
        return {TIdentityCheck::ConnectionError, &device, false};
    const TSerialCheckResult serial = AdoptOrCheckSerial(devices, device, info.SerialNumber);
    // OtherDevice counts as Ready too: the result then points to the other device, and adopted
    // stays false.
    const TIdentityCheck check = serial.check == TSerialCheck::Incompatible
                                     ? TIdentityCheck::Incompatible
                                     : TIdentityCheck::Ready;
    return {check, serial.device, serial.check == TSerialCheck::Adopted};
}

QString ConnectionErrorText() {
    return QCoreApplication::translate("DeviceActions", "Connection error!") +
           QStringLiteral("\n\n") +
           QCoreApplication::translate("DeviceActions",
                                       "Check your connection settings and the device is properly "
                                       "connected to the Ethernet network.");
}

QString IncompatibleDeviceText() {
    return QCoreApplication::translate("DeviceActions", "Incompatible device!") +
           QStringLiteral("\n\n") +
           QCoreApplication::translate("DeviceActions",
                                       "Destination device has different serial number.");
}
