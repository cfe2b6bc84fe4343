#pragma once

#include "live/alarm_command.h"
#include "live/limit_alarms.h"
#include "live/poller.h"

#include <memory>

class TSession;

// The current readings: the devices whose readings are polled, the poller (started on first
// use and kept in line with every tree load and device edit) and the limit alarms it raises.
class TLiveReadings {
public:
    explicit TLiveReadings(TSession& session);
    ~TLiveReadings();

    TCurrMeasDevices& CurrentDevices() { return FCurrentDevices; }
    TCMAskDevicesThr& Poller();
    void Stop();
    // The poller follows the tree; nothing happens before it started.
    void FollowDevices();
    void SetInterval(int intervalMs);
    // Channels of polled devices whose last reading lies outside their range.
    const TLimitAlarms& Alarms() const { return FAlarms; }
    // Runs the user's alarm command for each change of an alarm.
    TAlarmCommand& AlarmCommand() { return FAlarmCommand; }
    // The device whose readings are shown (none: null); false when it is not polled.
    bool ShowCurrentDevice(const QString& serialNo);
    // Makes the device the one whose readings are shown, polled whatever its own options say;
    // null when it is not registered.
    std::shared_ptr<TCurrMeasDevice> Watch(const QString& serialNo);

private:
    void ReportAlarms(TCurrMeasDevice& device);

    TSession& FSession;
    TCurrMeasDevices FCurrentDevices;
    TLimitAlarms FAlarms;
    TAlarmCommand FAlarmCommand;
    std::unique_ptr<TCMAskDevicesThr> FPoller;
};
