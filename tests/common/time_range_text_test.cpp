/*
 * Checks the text of a time range, where the end leaves out the leading parts it shares with the
 * start. The options set the separators, tenths of a second and the clock form, so that the same
 * function serves for display and for file names.
 */
#include "common/time_range_text.h"

#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

// Sets the decimal separator explicitly, so that the expected texts do not depend on its default.
TTimeRangeOptions Plain() {
    TTimeRangeOptions o;
    o.between = QStringLiteral(" ... ");
    o.decimalSeparator = QLatin1Char('.');
    return o;
}

const TDateTime Start = EncodeDateTime(2012, 1, 3, 13, 36, 59, 900);

TEST(TimeRangeText, EndLeavesOutWhatItShares) {
    // A shared year drops the year and a shared date drops the date, but month and day stay
    // together. The last case differs only by 50 ms, which counts as the same second.
    struct Case {
        TDateTime end;
        const char* expected;
    } cases[] = {
        {EncodeDateTime(2013, 2, 4, 10), "2012-01-03 13:36:59 ... 2013-02-04 10:00:00"},
        {EncodeDateTime(2012, 2, 4, 10), "2012-01-03 13:36:59 ... 02-04 10:00:00"},
        {EncodeDateTime(2012, 1, 3, 14), "2012-01-03 13:36:59 ... 14:00:00"},
        // Same second: both in full.
        {EncodeDateTime(2012, 1, 3, 13, 36, 59, 950),
         "2012-01-03 13:36:59 ... 2012-01-03 13:36:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeRangeText(Start, c.end, Plain()), QString::fromLatin1(c.expected));
}

TEST(TimeRangeText, TenthsComeFromTheRoundedTime) {
    TTimeRangeOptions o = Plain();
    o.tenths = true;
    // 13:37:00.960 is rounded to 13:37:01.0 before it is split into fields; cutting the digits
    // would show 00.9.
    EXPECT_EQ(TimeRangeText(Start, EncodeDateTime(2012, 1, 3, 13, 37, 0, 960), o),
              QStringLiteral("2012-01-03 13:36:59.9 ... 13:37:01.0"));
}

TEST(TimeRangeText, TwelveHourClockMarksEachSide) {
    TTimeRangeOptions o = Plain();
    o.twelveHour = true;
    EXPECT_EQ(TimeRangeText(EncodeDateTime(2012, 1, 3, 0, 5), EncodeDateTime(2012, 1, 3, 13, 6), o),
              QStringLiteral("2012-01-03 12:05:00 am ... 01:06:00 pm"));
}

TEST(TimeRangeText, SeparatorsForFileNames) {
    TTimeRangeOptions o;
    o.between = QStringLiteral("-");
    o.dateSeparator.clear();
    o.timeSeparator.clear();
    o.dateTimeText = QStringLiteral("_");
    // The end keeps "0104" though the month is shared, since only the year is dropped.
    EXPECT_EQ(TimeRangeText(EncodeDateTime(2012, 1, 3), EncodeDateTime(2012, 1, 4), o),
              QStringLiteral("20120103_000000-0104_000000"));
}

} // namespace
