/*
 * Chooses the user's message for an action's outcome; busy outcomes share their wording with
 * TDeviceClaims, and only OtherProgram names the device.
 */
#include "session/device_action_result.h"

#include "protocol/device_actions.h"
#include "session/device_claims.h"

#include <QCoreApplication>

QString TDeviceActionResult::Text() const {
    switch (outcome) {
    case Done:
    // A cancelled wait has no message either, so an empty text does not prove success; Succeeded()
    // does.
    case Cancelled:
        return {};
    case NoNetworkService:
        return QCoreApplication::translate("Session", "The device's network service is off.");
    case ConnectionError:
        return ConnectionErrorText();
    case Incompatible:
        return IncompatibleDeviceText();
    case AlreadyDownloading:
        return TDeviceClaims::BusyText(TDeviceClaims::Downloading);
    case Importing:
        return TDeviceClaims::BusyText(TDeviceClaims::Importing);
    case OtherProgram:
        return TDeviceClaims::BusyText(TDeviceClaims::OtherProgram, serialNo);
    }
    return {};
}
