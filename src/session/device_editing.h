#pragma once

#include "common/colour.h"
#include "session/device_action_result.h"

class TChannel;
class TDevice;
class TGroup;
class TGroupLog;
class TSession;

// The user's changes to the registered devices: registering and adding them, storing an item's
// settings and ticks, deleting devices and logs. A device that downloads or imports is neither
// deleted nor removed.
class TDeviceEditing {
public:
    explicit TDeviceEditing(TSession& session) : FSession(session) {}

    // Registers a controller under a placeholder serial number until it first answers, with
    // the name given or a default one; throws EError for an empty host or a port outside
    // 1..65535.
    TDevice& RegisterDevice(const TDeviceAddress& address, const QString& name = QString());
    // "Add" of the device settings page: a device under a placeholder serial number with its
    // network service off, at the address that follows the last device's.
    TDevice& AddDevice();
    // Stores one item's settings as the device settings page edited them, then the trees are
    // rebuilt. A device's plan must be valid; its event follows the settings.
    void SaveItem(TDevice& device);
    void SaveItem(TGroup& group);
    void SaveItem(TGroupLog& log);
    void SaveItem(TChannel& channel);
    // Unregisters the device; with fromDisk its folder goes to the desktop's trash (false with
    // the reason in error when it could not). Throws EError while the device is busy.
    bool DeleteDevice(const QString& serialNo, bool fromDisk, QString* error);
    // Takes the log out of its device's log list and moves its folder to the desktop's trash;
    // false with the reason in error when the folder stays. Throws EError while the device is
    // busy.
    bool DeleteLog(const QString& serialNo, const QString& logName, QString* error);
    // Marks the device deleted in main.db and reloads the tree; its folder stays. Throws EError
    // while the device is busy.
    void RemoveDevice(const QString& serialNo);
    // A log's or an empty device's tick, stored at once.
    void SetChecked(TGroupLog& log, bool checked);
    void SetChecked(TDevice& device, bool checked);
    // A channel's chart colour, kept in the device's database.
    void SetChannelColour(TChannel& channel, TColorRef colour);

private:
    TDevice& AddPlaceholderDevice(const QString& name);
    void StoreNewDevice(TDevice& device);
    // The trees show edited items: the poller and the plans follow them.
    void DeviceEdited(const TDevice& device);

    TSession& FSession;
};
