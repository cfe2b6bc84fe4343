// libFuzzer target: the controller's answers of any size or shape — identity, log list, channel
// settings and current readings — must parse without crashing, and the current-measurement
// table must show whatever they set. The text up to the first form feed is given to every
// parser; the text after it (or the same text when there is none) is the current readings.
// Build and run with ./quorvel.sh fuzz [SECONDS].
#include "fuzz_check.h"
#include "live/current_table.h"
#include "live/poller.h"
#include "protocol/device_info.h"
#include "protocol/http_client.h"
#include "protocol/plain_logs.h"
#include "store/device.h"

#include <cstdint>

namespace {

// As the poller hands an answer to its readers.
QString PollAnswer(const QByteArray& body) {
    return TrimmedAnswer(QString::fromUtf8(body));
}

void ParseIdentityAndLogs(const QByteArray& answer) {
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
}

void ReadCurrentMeasurements(const QByteArray& settings, const QByteArray& current) {
    TCurrMeasDevice device;
    TCMAskDeviceThr::ReadSettings(device, PollAnswer(settings));
    for (TDateTime time : {45000.5, 45000.6})
        TCMAskDeviceThr::ReadValues(device, PollAnswer(current), time);
    for (int averageMethod : {0, 1}) {
        const QList<TCurrentRow> rows = CurrentTableRows(device, averageMethod, false);
        FUZZ_CHECK(rows.size() == TCurrMeasDevice::ChannelCount);
    }
    (void)LastUpdateText(device, true);
    for (const auto& channel : device.Channels)
        for (bool maximum : {false, true})
            (void)ExtremeHint(channel->Buffer, maximum);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf('\f');
    const QByteArray answer = split < 0 ? input : input.left(split);
    ParseIdentityAndLogs(answer);
    ReadCurrentMeasurements(answer, split < 0 ? input : input.mid(split + 1));
    return 0;
}
