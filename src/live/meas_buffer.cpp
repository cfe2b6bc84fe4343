/*
 * Keeps readings in a vector that grows to the capacity and is then overwritten from the start.
 * Add moves the write index and updates the extremes, while First and Next walk the records with a
 * cursor stored in the buffer. Only one walk can therefore run at a time, and Average uses that
 * cursor too.
 */
#include "live/meas_buffer.h"

#include <cmath>
#include <limits>

namespace {

// Infinity is the mark set by the constructor; NaN gets here when ResetMinMax copies a last
// reading that failed.
bool NoExtremeYet(double value) {
    return std::isnan(value) || std::isinf(value);
}

} // namespace

TMeasCircularBuffer::TMeasCircularBuffer(int capacity)
    : FCapacity(capacity), FLast{0, std::numeric_limits<double>::quiet_NaN()},
      FMinimum{0, -std::numeric_limits<double>::infinity()},
      FMaximum{0, std::numeric_limits<double>::infinity()} {}

void TMeasCircularBuffer::Add(double value, TDateTime time) {
    FLast = {time, value};
    if (std::isnan(value))
        return;
    if (FHighIndex < Capacity() - 1)
        ++FHighIndex;
    FWriteIndex = (FWriteIndex + 1) % Capacity();
    FAtEnd = false;
    if (static_cast<size_t>(FWriteIndex) == FItems.size())
        FItems.push_back({time, value});
    else
        FItems[static_cast<size_t>(FWriteIndex)] = {time, value};
    // Equal values keep the extreme's first time.
    if (NoExtremeYet(FMaximum.value) || value > FMaximum.value)
        FMaximum = {time, value};
    if (NoExtremeYet(FMinimum.value) || value < FMinimum.value)
        FMinimum = {time, value};
}

void TMeasCircularBuffer::First() {
    FAtStart = false;
    FAtEnd = false;
    if (FHighIndex == Capacity() - 1) {
        // In a full ring the slot after the newest record holds the oldest: with capacity 4 and
        // write index 1, the walk starts at 2.
        FCursor = (FWriteIndex + 1) % Capacity();
    } else if (FWriteIndex < 0) {
        FAtStart = true;
        FAtEnd = true;
    } else {
        FCursor = 0;
    }
}

void TMeasCircularBuffer::Next() {
    if (FAtEnd)
        return;
    // The end is set only on stepping past the newest record, so a loop like the one in Average
    // still visits it.
    FAtEnd = FCursor == FWriteIndex;
    if (!FAtEnd)
        FCursor = (FCursor + 1) % Capacity();
}

double TMeasCircularBuffer::Average() {
    if (Count() == 0)
        return FLast.value;
    double sum = 0;
    for (First(); !AtEnd(); Next())
        sum += Current().value;
    return sum / Count();
}

void TMeasCircularBuffer::ResetMinMax() {
    FMinimum = FLast;
    FMaximum = FLast;
}

void TMeasCircularBuffer::Reset() {
    if (Count() == 0)
        return;
    FHighIndex = 0;
    FWriteIndex = 0;
    FCursor = 0;
    FAtStart = false;
    FAtEnd = false;
    FItems.assign(1, FLast);
    ResetMinMax();
}
