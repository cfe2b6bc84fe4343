// libFuzzer target: identity and log list answers of any size or shape must parse without
// crashing. Build and run with ./quorvel.sh fuzz [SECONDS].
#include "protocol/device_info.h"
#include "protocol/plain_logs.h"
#include "store/device.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray answer(reinterpret_cast<const char*>(data), static_cast<int>(size));
    TWebDeviceInfo info(QStringLiteral("h"), 80, QStringLiteral("fuzz"));
    info.Parse(answer);

    static TDevices devices(QStringLiteral("/nonexistent"));
    static TDevice* device = [] {
        TDevice* d = devices.FindOrAddBySerial(QStringLiteral("S1"));
        d->Groups.FindOrAddByNum(0)->Logs.FindOrAddByName(QStringLiteral("g0_2012_01_01_00_00_00"));
        return d;
    }();
    TWebDevicePlainLogs logs(device, QStringLiteral("fuzz"));
    logs.Parse(answer);
    for (int i = 0; i < logs.Count(); ++i)
        (void)logs.Item(i).DisplayName();
    (void)logs.ChosenLogNames(false);
    return 0;
}
