/*
 * Polls the current readings of the devices and turns limit changes into events, signals and the
 * user's alarm command. The poller is built at the first Poller() call and works on
 * FCurrentDevices, which stays when Stop destroys it, so a later call resumes with the same list.
 * Until then FollowDevices and SetInterval do nothing.
 */
#include "session/live_readings.h"

#include "session/session.h"

TLiveReadings::TLiveReadings(TSession& session) : FSession(session) {
    FAlarmCommand.OnFailure = [this](const QString& text) { FSession.AddEvent(0, text, ecError); };
}

TLiveReadings::~TLiveReadings() = default;

TCMAskDevicesThr& TLiveReadings::Poller() {
    if (!FPoller) {
        FPoller =
            std::make_unique<TCMAskDevicesThr>(FCurrentDevices, FSession.Settings().CMAskIntervalMS,
                                               FSession.UserAgent(), FSession.HostGate());
        TSession* session = &FSession;
        FPoller->OnDeviceUpdated = [session](TCurrMeasDevice& device) {
            emit session->CurrentReadingsUpdated(device.SerialNo());
        };
        FPoller->OnDeviceRead = [this](TCurrMeasDevice& device) { ReportAlarms(device); };
        FPoller->OnDeviceRemoved = [this, session](const QString& serialNo) {
            // Without this, a removed device's alarm state would stay in FAlarms; the signal then
            // lets views drop it.
            FAlarms.Forget(serialNo);
            emit session->AlarmsChanged(serialNo);
        };
        FPoller->SyncDevices(FSession.Devices());
    }
    return *FPoller;
}

void TLiveReadings::Stop() {
    FPoller.reset();
}

void TLiveReadings::FollowDevices() {
    if (FPoller)
        FPoller->SyncDevices(FSession.Devices());
}

void TLiveReadings::SetInterval(int intervalMs) {
    // Without a poller the value is not kept: the next one reads its interval from the settings,
    // so the caller must store it there.
    if (FPoller)
        FPoller->SetInterval(intervalMs);
}

void TLiveReadings::ReportAlarms(TCurrMeasDevice& device) {
    const QList<TLimitAlarm> changes = FAlarms.Check(device);
    if (changes.isEmpty())
        return;
    const QString command = FSession.Settings().AlarmCommand();
    QString deviceName;
    {
        // Held only while the name is copied, so the signal receivers and the alarm command below
        // run without the device's lock.
        std::lock_guard<std::mutex> lock(device.Lock);
        deviceName = device.Name();
    }
    for (const TLimitAlarm& alarm : changes) {
        const QString text = alarm.Text(device.SerialNo());
        FSession.AddEvent(0, text, ecWarning);
        emit FSession.AlarmRaised(text);
        FAlarmCommand.Run(command, device.SerialNo(), deviceName, alarm);
    }
    // Sent once per check, after the single alarms: two changes give two AlarmRaised and one
    // AlarmsChanged.
    emit FSession.AlarmsChanged(device.SerialNo());
}

bool TLiveReadings::ShowCurrentDevice(const QString& serialNo) {
    std::lock_guard<std::mutex> lock(FCurrentDevices.Lock);
    // A serial number that is not found clears the current device, and the result is false.
    FCurrentDevices.CurrentDevice = FCurrentDevices.FindBySerial(serialNo);
    return FCurrentDevices.CurrentDevice != nullptr;
}

std::shared_ptr<TCurrMeasDevice> TLiveReadings::Watch(const QString& serialNo) {
    TDevice* device = FSession.FindDevice(serialNo);
    if (!device)
        return nullptr;
    // Set before SyncDevices so that the poller sees the device with them. Nothing is saved here.
    // The result can still be null if the device is not in the poller's list afterwards.
    device->SetChecked(true);
    device->SetNetSrvAct(true);
    device->SetNetCMAct(true);
    Poller().SyncDevices(FSession.Devices());
    std::lock_guard<std::mutex> lock(FCurrentDevices.Lock);
    FCurrentDevices.CurrentDevice = FCurrentDevices.FindBySerial(serialNo);
    return FCurrentDevices.CurrentDevice;
}
