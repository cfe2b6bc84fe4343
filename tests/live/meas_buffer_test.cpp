/*
 * Checks what the circular measurement buffer keeps of its readings: the ring behind count and
 * average, the extremes beside it and the last reading, which may be NaN. At gives readings times
 * that are whole seconds apart, so a time tells which reading was kept.
 */
#include "live/meas_buffer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TDateTime At(int second) {
    return EncodeDateTime(2012, 1, 3, 12, 0, 0) + second / SecondsPerDay;
}

TEST(MeasBuffer, RingKeepsTheNewestWhileExtremesCoverAll) {
    TMeasCircularBuffer buffer(1000);
    EXPECT_EQ(buffer.Count(), 0);
    EXPECT_TRUE(std::isnan(buffer.Average()));
    // The empty minimum is minus infinity, so the first reading has to replace it outright; a
    // comparison would never let it in.
    EXPECT_TRUE(std::isinf(buffer.Minimum().value) && buffer.Minimum().value < 0);
    buffer.Add(-500, At(0)); // the lowest, dropped from the ring later
    for (int i = 1; i <= 1000; ++i)
        buffer.Add(i, At(i));
    EXPECT_EQ(buffer.Count(), 1000);
    // The ring holds 1 to 1000, so the average is 500.5; the dropped -500 counts only in the
    // minimum.
    EXPECT_DOUBLE_EQ(buffer.Average(), 500.5);
    EXPECT_EQ(buffer.Minimum().value, -500);
    EXPECT_EQ(buffer.Maximum().value, 1000);
    int seen = 0;
    double first = 0;
    for (buffer.First(); !buffer.AtEnd(); buffer.Next())
        first = seen++ == 0 ? buffer.Current().value : first;
    EXPECT_EQ(seen, 1000);
    EXPECT_EQ(first, 1);
}

TEST(MeasBuffer, EqualMaximaKeepTheFirstTimeAndNaNOnlyBecomesLast) {
    TMeasCircularBuffer buffer(10);
    buffer.Add(5, At(1));
    buffer.Add(7, At(2));
    buffer.Add(7, At(3));
    buffer.Add(std::numeric_limits<double>::quiet_NaN(), At(4));
    EXPECT_EQ(buffer.Maximum().time, At(2));
    EXPECT_EQ(buffer.Count(), 3);
    EXPECT_TRUE(std::isnan(buffer.Last().value));
    EXPECT_EQ(buffer.Last().time, At(4));
    // The NaN is left out of both sum and count: (5 + 7 + 7) / 3.
    EXPECT_DOUBLE_EQ(buffer.Average(), 19.0 / 3);
}

TEST(MeasBuffer, Resets) {
    TMeasCircularBuffer buffer(10);
    buffer.Reset();
    EXPECT_EQ(buffer.Count(), 0);
    for (int i = 1; i <= 4; ++i)
        buffer.Add(i * 10, At(i));
    buffer.ResetMinMax();
    // Only the extremes restart from the newest value, 40; the ring still averages 10 to 40 as 25.
    EXPECT_EQ(buffer.Minimum().value, 40);
    EXPECT_EQ(buffer.Maximum().time, At(4));
    EXPECT_DOUBLE_EQ(buffer.Average(), 25);
    buffer.Reset();
    // Reset keeps the newest value as the sole entry, so adding 50 to the remaining 40 averages
    // 45.
    EXPECT_EQ(buffer.Count(), 1);
    EXPECT_DOUBLE_EQ(buffer.Average(), 40);
    buffer.Add(50, At(5));
    EXPECT_EQ(buffer.Count(), 2);
    EXPECT_DOUBLE_EQ(buffer.Average(), 45);
}

// "Reset buffer" right after a reading that did not read goes on from the newest value, not
// from NaN until the ring wraps.
TEST(MeasBuffer, ResetAfterAFailedReadingKeepsTheNewestValue) {
    TMeasCircularBuffer buffer(1000);
    buffer.Add(10, At(1));
    buffer.Add(30, At(2));
    buffer.Add(std::numeric_limits<double>::quiet_NaN(), At(3));
    buffer.Reset();
    EXPECT_EQ(buffer.Count(), 1);
    EXPECT_DOUBLE_EQ(buffer.Average(), 30);
    EXPECT_EQ(buffer.Minimum().value, 30);
    EXPECT_EQ(buffer.Maximum().time, At(2));
    // The ring goes on from 30, but the last reading is still the failed one.
    EXPECT_TRUE(std::isnan(buffer.Last().value));
    buffer.Add(50, At(4));
    EXPECT_DOUBLE_EQ(buffer.Average(), 40);
    EXPECT_EQ(buffer.Maximum().value, 50);
}

} // namespace
