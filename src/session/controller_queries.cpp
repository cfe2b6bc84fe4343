#include "session/controller_queries.h"

#include "protocol/device_actions.h"
#include "session/session.h"
#include "store/device.h"

TWebDeviceInfo TControllerQueries::IdentityRequest(const QString& host, int port) const {
    TWebDeviceInfo info(host, port, FSession.UserAgent());
    info.Limits = FLimits;
    return info;
}

TWebDevicePlainLogs TControllerQueries::LogListRequest(const TDevice& device) const {
    TWebDevicePlainLogs logs(&device, FSession.UserAgent());
    logs.Limits = FLimits;
    return logs;
}

TDeviceActionResult TControllerQueries::CheckIdentity(const QString& serialNo, bool always) {
    TDevice* device = &FSession.RegisteredDevice(serialNo);
    TDeviceActionResult result;
    result.serialNo = serialNo;
    if (!device->NetSrvAct()) {
        result.outcome = TDeviceActionResult::NoNetworkService;
        return result;
    }
    if (!NeedsIdentity(*device, always))
        return result;
    TWebDeviceInfo info = IdentityRequest(device->GetHost(), device->NetPort());
    bool answered = false;
    FBlockingCalls([&info, &answered] { answered = info.Read(); });
    // The tree may have been loaded again while the controller was asked.
    device = &FSession.RegisteredDevice(serialNo);
    const TIdentityResult identity =
        CheckDeviceIdentity(FSession.Devices(), *device, answered, info);
    result.info = info;
    result.serialNo = identity.device->SerialNo();
    if (identity.check == TIdentityCheck::ConnectionError)
        result.outcome = TDeviceActionResult::ConnectionError;
    else if (identity.check == TIdentityCheck::Incompatible)
        result.outcome = TDeviceActionResult::Incompatible;
    // The device now has the controller's serial number and with it another folder.
    if (identity.adopted)
        FSession.LoadDevices();
    return result;
}
