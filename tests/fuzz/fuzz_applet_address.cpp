// libFuzzer target: applet address templates (from main.db and the applet editor). Expansion
// ends for any template, with an address no longer than each character of the template filled
// with the longest value, and the expanded address resolves to some URL. Build and run with
// ./quorvel.sh fuzz [SECONDS].
#include "applets/applet_address.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "store/device.h"

#include <algorithm>
#include <cstdint>

namespace {

const QString Language = QStringLiteral("de");

// Two devices, one of them named with fields of its own and characters that need encoding.
const TDevices& Devices() {
    static TDevices devices(QString::fromStdString(FuzzFolder().string()));
    static const bool filled = [] {
        TDevice* first = devices.FindOrAddBySerial(QStringLiteral("A100"));
        first->SetName(QStringLiteral("Boiler"));
        first->SetNetIP(QStringLiteral("10.0.0.7"));
        first->SetNetPort(8080);
        TDevice* second = devices.FindOrAddBySerial(QStringLiteral("b200"));
        second->SetName(QStringLiteral("{DEV1_NAME} & {LANG} Küche ß"));
        second->SetNetDomain(QStringLiteral("hall.example.org"));
        second->SetNetAskDomain(true);
        return true;
    }();
    (void)filled;
    return devices;
}

qsizetype LongestValue(bool encode) {
    qsizetype longest = Language.size();
    for (int i = 0; i < Devices().Count(); ++i) {
        const TDevice* device = Devices().Item(i);
        for (const QString& value : {device->Name(), device->SerialNo(), device->GetHost(),
                                     QString::number(device->NetPort())})
            longest = std::max(longest, encode ? UrlEncode(value).size() : value.size());
    }
    return longest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString addressTemplate =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (bool encode : {false, true}) {
        const QString address = ExpandAppletAddress(addressTemplate, encode, Devices(), Language);
        FUZZ_CHECK(address.size() <=
                   addressTemplate.size() * std::max<qsizetype>(1, LongestValue(encode)));
        (void)ResolveAppletAddress(address, QString::fromStdString(FuzzFolder().string()));
    }
    return 0;
}
