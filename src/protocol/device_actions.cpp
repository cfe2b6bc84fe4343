#include "protocol/device_actions.h"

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
