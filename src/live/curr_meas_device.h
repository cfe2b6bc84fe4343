#pragma once

#include "live/meas_buffer.h"
#include "store/channel.h"
#include "store/device.h"

#include <QList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// A channel's settings as the controller reports them for current measurements.
class TCurrMeasChSettings : public TCommonChannel {
public:
    using TCommonChannel::TCommonChannel;
};

class TCurrMeasChannel {
public:
    explicit TCurrMeasChannel(int index) : Settings(index) { Settings.SetNum(index); }

    static constexpr int BufferCapacity = 1000;

    std::mutex Lock; // around every access to the buffer
    TMeasCircularBuffer Buffer{BufferCapacity};
    TCurrMeasChSettings Settings;
};

// A device polled for its current readings: 60 channels with their buffers.
class TCurrMeasDevice : public TCommonDevice {
public:
    static constexpr int ChannelCount = 60;

    TCurrMeasDevice();

    // Where the controller answers, read under the lock: the poller's owner changes the device's
    // fields (AssignLocked) while its requests run.
    struct TAddress {
        QString host;
        int port = 0;
    };
    TAddress Address() const;
    bool IsDownloading() const;
    void AssignLocked(const TCommonDevice& source);

    mutable std::mutex Lock; // around the channel list and the device's fields
    QList<std::shared_ptr<TCurrMeasChannel>> Channels;
    std::atomic<bool> NeedsProbe{true};
    std::atomic<bool> RemoveMark{false};
    std::atomic<bool> AskAgain{false}; // "Measure" came while its request ran
    std::atomic<std::uint32_t> LastSettingsTick{0};
};
