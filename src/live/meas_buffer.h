#pragma once

#include "common/time_model.h"

#include <vector>

struct TMeasurement {
    TDateTime time = 0;
    double value = 0;
};

// The recent readings of one channel in a fixed ring, with the last reading and the extremes
// since the last reset (those cover every reading, also the ones the ring has dropped).
// Not thread-safe: the channel's lock guards every access.
class TMeasCircularBuffer {
public:
    explicit TMeasCircularBuffer(int capacity);

    // Records a reading; a NaN one only becomes the last reading.
    void Add(double value, TDateTime time);

    // Iteration from the oldest record to the newest.
    void First();
    const TMeasurement& Current() const { return FItems[static_cast<size_t>(FCursor)]; }
    void Next();
    bool AtEnd() const { return FAtEnd; }

    int Count() const { return FHighIndex + 1; }
    int Capacity() const { return FCapacity; }
    // Mean of the stored values; the last value when nothing is stored.
    double Average();
    void ResetMinMax();
    // Keeps only the last reading.
    void Reset();

    const TMeasurement& Last() const { return FLast; }
    const TMeasurement& Minimum() const { return FMinimum; }
    const TMeasurement& Maximum() const { return FMaximum; }

private:
    // Grows with the readings up to the capacity: a polled device that never answered costs
    // nothing, and hundreds of devices do not reserve their rings at start-up.
    std::vector<TMeasurement> FItems;
    int FCapacity;
    TMeasurement FLast;
    TMeasurement FMinimum;
    TMeasurement FMaximum;
    int FHighIndex = -1;
    int FWriteIndex = -1;
    int FCursor = -1;
    bool FAtStart = false;
    bool FAtEnd = true;
};
