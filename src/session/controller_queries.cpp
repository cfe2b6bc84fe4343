/*
 * Asks controllers for their identity and log list through a runner that may work on another
 * thread. The device tree can be loaded again during the wait, so the waiting methods look the
 * device up anew by serial number before they use the answer. A cancelled call is reported apart
 * from one that got no answer.
 */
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

std::optional<TWebDevicePlainLogs> TControllerQueries::ReadLogList(const QString& serialNo) {
    TWebDevicePlainLogs request = LogListRequest(FSession.RegisteredDevice(serialNo));
    std::optional<QByteArray> answer;
    const bool finished = FBlockingCalls([&](const std::atomic<bool>& cancelled) {
        request.Cancelled = [&cancelled] { return cancelled.load(); };
        try {
            answer = request.Fetch();
        } catch (const std::exception&) {
            // An exception must not leave the runner's call, so a failed fetch counts as no
            // answer.
            answer.reset();
        }
    });
    // The tree may have been loaded again while the controller was asked.
    const TDevice* device = FSession.FindDevice(serialNo);
    if (!finished || !device)
        return std::nullopt;
    // Built anew because the first request was made for the device object from before the wait,
    // which may be gone. Without an answer it is returned unparsed, which differs from the empty
    // result of a cancelled call.
    TWebDevicePlainLogs logs = LogListRequest(*device);
    if (answer)
        logs.Parse(*answer);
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
    // When no check is needed, the result keeps its default outcome and the controller is not
    // asked.
    if (!NeedsIdentity(*device, always))
        return result;
    TWebDeviceInfo info = IdentityRequest(device->GetHost(), device->NetPort());
    bool answered = false;
    const bool finished = FBlockingCalls([&info, &answered](const std::atomic<bool>& cancelled) {
        info.Cancelled = [&cancelled] { return cancelled.load(); };
        answered = info.Read();
    });
    // The callback refers to a flag that belongs to the runner's call, and info is copied into the
    // result below, so it is cleared first.
    info.Cancelled = nullptr;
    if (!finished) {
        result.outcome = TDeviceActionResult::Cancelled;
        return result;
    }
    // The tree may have been loaded again while the controller was asked.
    device = &FSession.RegisteredDevice(serialNo);
    const TIdentityResult identity =
        CheckDeviceIdentity(FSession.Devices(), *device, answered, info);
    result.info = info;
    // Taken before the reload below, which may replace the device objects. The number can differ
    // from the argument after an adoption, so callers must go on with this one.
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
