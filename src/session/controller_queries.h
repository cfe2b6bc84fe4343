#pragma once

#include "protocol/device_info.h"
#include "protocol/plain_logs.h"
#include "session/device_action_result.h"

#include <atomic>
#include <functional>
#include <optional>

class TSession;

// Every question the program and quorvel-cli put to a controller outside a download: its
// identity ("Device Info", "Test", the check before a download, quorvel-cli info) and its log
// list (the log choice, quorvel-cli logs), each with the session's limits.
class TControllerQueries {
public:
    // Runs a request that waits for a controller; false when the user cancelled it.
    using TRunner =
        std::function<bool(const std::function<void(const std::atomic<bool>& cancelled)>&)>;

    TControllerQueries(TSession& session, const TControllerLimits& limits)
        : FSession(session), FLimits(limits) {}

    // How a request that waits for a controller runs: at once by default; the window runs it on
    // a worker thread behind a please-wait window with Cancel.
    void SetBlockingCallRunner(TRunner runner) { FBlockingCalls = std::move(runner); }

    // A request for the identity of the controller at an address, ready to Read on any thread.
    TWebDeviceInfo IdentityRequest(const QString& host, int port) const;
    // A request for the log list of a registered device's controller, compared with its logs.
    TWebDevicePlainLogs LogListRequest(const TDevice& device) const;

    // The log list of a registered device's controller, compared with its logs as they are when
    // the answer is in (unread when the controller did not answer); none when the user cancelled
    // or the device went meanwhile.
    std::optional<TWebDevicePlainLogs> ReadLogList(const QString& serialNo);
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
    TRunner FBlockingCalls = [](const std::function<void(const std::atomic<bool>&)>& call) {
        const std::atomic<bool> never{false};
        call(never);
        return true;
    };
};
