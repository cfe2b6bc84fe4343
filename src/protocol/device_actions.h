#pragma once

#include <QString>

class TDevice;
class TDevices;
class TWebDeviceInfo;

enum class TSerialCheck {
    Same,         // the answering controller is the registered device
    Adopted,      // a device that never answered took the controller's serial number
    OtherDevice,  // the serial number belongs to another registered device: go on with that one
    Incompatible, // a different real serial number: nothing was written
};

struct TSerialCheckResult {
    TSerialCheck check;
    TDevice* device; // the device to go on with
};

// Compares the serial number a controller reported with the device at its address. A
// placeholder ("Net" + 15 digits) takes the received serial number (and a default name
// "Device" + 15 digits becomes "Device" + serial), saved to main.db of the data folder.
TSerialCheckResult AdoptOrCheckSerial(TDevices& devices, TDevice& device, const QString& received);

// "Device 120103133623123"-like default names: a blank and fifteen digits at the end.
bool HasDefaultName(const QString& name);

enum class TIdentityCheck {
    Ready,           // go on with the device (which may now be another registered one)
    ConnectionError, // the controller did not answer
    Incompatible,    // another controller answers at the device's address
};

struct TIdentityResult {
    TIdentityCheck check;
    TDevice* device; // the device to go on with
    bool adopted;    // the device took the controller's serial number
};

// Whether a device action asks the controller for its identity first: always for the identity
// itself, and while the device still has a placeholder serial number.
bool NeedsIdentity(const TDevice& device, bool always);
// The first step of a device action once the controller was asked (answered: info holds its
// identity): checks the serial number.
TIdentityResult CheckDeviceIdentity(TDevices& devices, TDevice& device, bool answered,
                                    const TWebDeviceInfo& info);
// "Connection error!" with its advice, and "Incompatible device!" with its reason.
QString ConnectionErrorText();
QString IncompatibleDeviceText();
