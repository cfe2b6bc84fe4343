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

TSerialCheck CheckDeviceSerial(TDevices& devices, TDevice*& device, const QString& received) {
    if (!received.isEmpty()) {
        TDevice* registered = devices.FindBySerial(received);
        if (registered && registered != device) {
            device = registered;
            return TSerialCheck::OtherDevice;
        }
    }
    if (device->SerialNo().compare(received, Qt::CaseInsensitive) == 0)
        return TSerialCheck::Same;
    if (!device->SerialNo().contains(QLatin1String("NET"), Qt::CaseInsensitive) ||
        !IsSafeSerialNumber(received))
        return TSerialCheck::Incompatible;
    const QString old = device->SerialNo();
    device->SetSerialNo(received);
    if (HasDefaultName(device->Name()))
        device->SetName(QCoreApplication::translate("Devices", "Device") + QLatin1Char(' ') +
                        received);
    TMainDBManager(devices.Folder).SaveDevice(*device, false, &old);
    return TSerialCheck::Adopted;
}

TIdentityCheck CheckDeviceIdentity(TDevices& devices, TDevice*& device, bool always,
                                   TWebDeviceInfo& info) {
    if (!always && !device->SerialNo().contains(QLatin1String("NET"), Qt::CaseInsensitive))
        return TIdentityCheck::Ready;
    if (info.Read() != 0)
        return TIdentityCheck::ConnectionError;
    if (CheckDeviceSerial(devices, device, info.SerialNumber) == TSerialCheck::Incompatible)
        return TIdentityCheck::Incompatible;
    return TIdentityCheck::Ready;
}

QString ConnectionErrorText() {
    return QCoreApplication::translate("DeviceActions", "Connection error!") + QStringLiteral("\n\n") +
           QCoreApplication::translate("DeviceActions",
                                       "Check your connection settings and the device is properly "
                                       "connected to the Ethernet network.");
}

QString IncompatibleDeviceText() {
    return QCoreApplication::translate("DeviceActions", "Incompatible device!") + QStringLiteral("\n\n") +
           QCoreApplication::translate("DeviceActions", "Destination device has different serial number.");
}
