#pragma once

#include "protocol/device_info.h"

#include <QString>
#include <optional>

// Where a controller answers.
struct TDeviceAddress {
    QString host;
    int port = 80;
    bool domain = false; // host is a domain name (NetDomain) rather than an address (NetIP)
};

// What a device action came to.
struct TDeviceActionResult {
    enum TOutcome {
        Done,
        NoNetworkService,   // the device's network service is off
        ConnectionError,    // the controller did not answer
        Incompatible,       // another controller answers at the device's address
        AlreadyDownloading, // a download of the device runs
        Importing,          // an import into the device's folder runs
        OtherProgram,       // another program downloads or imports the device
        Cancelled,          // the user stopped waiting for the controller
    };
    TOutcome outcome = Done;
    QString serialNo; // the device the action went on with: another registered one, or the
                      // serial number a placeholder took
    std::optional<TWebDeviceInfo> info; // the controller's identity, when it was asked

    bool Succeeded() const { return outcome == Done; }
    // The message for the user; empty when done.
    QString Text() const;
};
