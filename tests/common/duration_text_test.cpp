/*
 * Checks how a number of seconds is written as a compact duration, once with hours as the largest
 * part and once with weeks and days. Both forms leave out parts that are zero and take the unit
 * words and layout options from the caller.
 */
#include "common/duration_text.h"

#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

// The words are matched by position, from week down to second.
const TDurationWords Short{"w", "d", "h", "m", "s"};

struct DurationCase {
    double seconds;
    TDurationOptions options;
    const char* expected;
};

// The options are, in order: blanks between parts, blank before the word, two-digit padding,
// number of decimals and decimal separator. Rounding happens before the zero check, so 120.04 with
// one decimal has 0.0 seconds left and gives "2m", while 0.0006 with three decimals survives as
// "0.001s".
TEST(DurationText, Table) {
    const QChar dot = QLatin1Char('.');
    const DurationCase cases[] = {
        {3725.5, {false, false, false, 1, dot}, "1h2m5.5s"},
        {3725.5, {true, false, false, 1, dot}, "1h 2m 5.5s"},
        {3725.5, {true, true, false, 1, dot}, "1 h 2 m 5.5 s"},
        // A blank before the word only goes with the blanks between parts.
        {3725.5, {false, true, false, 1, dot}, "1h2m5.5s"},
        {3725.5, {false, false, true, 1, dot}, "01h02m05.5s"},
        {3725.7, {false, false, false, 0, dot}, "1h2m6s"},
        {65, {true, true, false, 1, dot}, "1 m 5 s"},
        {5.25, {false, false, false, 2, QLatin1Char(',')}, "5,25s"},
        {5.25, {false, false, false, 3, dot}, "5.25s"},
        // Seconds that read back as zero are left out, and the result is trimmed.
        {7200.00001, {true, true, false, 1, dot}, "2 h"},
        {120.04, {true, false, false, 1, dot}, "2m"},
        {0, {true, true, false, 1, dot}, ""},
        {0.0001, {true, true, false, 1, dot}, ""},
        {0.0004, {false, false, false, 3, dot}, ""},
        {0.0006, {false, false, false, 3, dot}, "0.001s"},
        {90000, {true, false, false, 0, dot}, "25h"},
    };
    for (const DurationCase& c : cases)
        EXPECT_EQ(DurationText(c.seconds, Short, c.options), QString::fromUtf8(c.expected))
            << c.seconds << " expected " << c.expected;
}

TEST(DurationText, WeekAndDayForm) {
    const QChar dot = QLatin1Char('.');
    // 694800.5 is 604800 + 86400 + 3600 + 0.5, so the minutes are zero and vanish from the middle.
    EXPECT_EQ(DurationTextWeeks(694800.5, Short, {true, false, false, 1, dot}),
              QStringLiteral("1w 1d 1h 0.5s"));
    EXPECT_EQ(DurationTextWeeks(2 * 86400 + 61, Short, {true, true, false, 1, dot}),
              QStringLiteral("2 d 1 m 1 s"));
    EXPECT_EQ(DurationTextWeeks(3600.0001, Short, {true, false, false, 1, dot}),
              QStringLiteral("1h"));
    EXPECT_EQ(DurationTextWeeks(1209600, Short, {false, false, false, 1, dot}),
              QStringLiteral("2w"));
}

} // namespace
