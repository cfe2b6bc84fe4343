/*
 * Fills a device with its fixed list of channels, indexed from 0, and reads or changes the
 * inherited device fields under the device lock, which callers must not already hold.
 */
#include "live/curr_meas_device.h"

TCurrMeasDevice::TCurrMeasDevice() {
    for (int k = 0; k < ChannelCount; ++k)
        Channels << std::make_shared<TCurrMeasChannel>(k);
}

TCurrMeasDevice::TAddress TCurrMeasDevice::Address() const {
    std::lock_guard<std::mutex> lock(Lock);
    return {GetHost(), NetPort()};
}

bool TCurrMeasDevice::IsDownloading() const {
    std::lock_guard<std::mutex> lock(Lock);
    return Downloading();
}

void TCurrMeasDevice::AssignLocked(const TCommonDevice& source) {
    std::lock_guard<std::mutex> lock(Lock);
    Assign(source);
}
