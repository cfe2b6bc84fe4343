#pragma once

#include "protocol/device_info.h"
#include "protocol/plain_logs.h"
#include "session/device_action_result.h"

#include <functional>

class TSession;

// Every question the program and quorvel-cli put to a controller outside a download: its
// identity ("Device Info", "Test", the check before a download, quorvel-cli info) and its log
// list (the log choice, quorvel-cli logs), each with the session's limits.
class TControllerQueries {
public:
    using TRunner = std::function<void(const std::function<void()>&)>;

    TControllerQueries(TSession& session, const TControllerLimits& limits)
        : FSession(session), FLimits(limits) {}

    // How a request that waits for a controller runs: at once by default; the window runs it on
    // a worker thread and keeps painting.
    void SetBlockingCallRunner(TRunner runner) { FBlockingCalls = std::move(runner); }

    // A request for the identity of the controller at an address, ready to Read on any thread.
    TWebDeviceInfo IdentityRequest(const QString& host, int port) const;
    // A request for the log list of a registered device's controller, compared with its logs.
    TWebDevicePlainLogs LogListRequest(const TDevice& device) const;

    // Asks the controller for its identity and checks its serial number ("Device Info").
    TDeviceActionResult ReadDeviceInfo(const QString& serialNo) {
        return CheckIdentity(serialNo, true);
    }
    // The identity check a device action makes first: always, or only while the device never
    // answered. A placeholder takes the controller's serial number and the tree is reloaded.
    TDeviceActionResult CheckIdentity(const QString& serialNo, bool always);

private:
    TSession& FSession;
    TControllerLimits FLimits;
    TRunner FBlockingCalls = [](const std::function<void()>& call) { call(); };
};
