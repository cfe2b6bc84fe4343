#include "live/curr_meas_device.h"

TCurrMeasDevice::TCurrMeasDevice() {
    for (int k = 0; k < ChannelCount; ++k)
        Channels << std::make_shared<TCurrMeasChannel>(k);
}
