/*
 * Checks the time type used by the other modules: a double that counts days from 1899-12-30, with
 * the time of day as the fraction. Encoding, decoding, parsing, formatting and rounding all meet
 * in this number. Because most times of day have no exact binary fraction, the tests look closely
 * at values next to a millisecond, second or day boundary.
 */
#include "common/time_model.h"

#include "qt_print.h"
#include <cmath>

#include <gtest/gtest.h>

namespace {

// An expected value of 0 means that the text is rejected.
struct ParseCase {
    const char* text;
    TDateTime expected;
};

TEST(TimeModel, EncodesDayNumbersFrom1899) {
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(EncodeDateTime(1900, 1, 1), 2.0);
    // Noon is half a day, hence the .5; 6 o'clock below is .25.
    EXPECT_DOUBLE_EQ(EncodeDateTime(2000, 1, 1, 12), 36526.5);
    EXPECT_DOUBLE_EQ(EncodeDateTime(2024, 2, 29, 6), 45351.25);
    TDateTime t = 0;
    // Dates are checked against the calendar, as 2023 has no 29 February, and hour 24 is refused
    // too.
    EXPECT_FALSE(TryEncodeDateTime({2023, 2, 29, 0, 0, 0, 0}, t));
    EXPECT_FALSE(TryEncodeDateTime({2023, 1, 1, 24, 0, 0, 0}, t));
}

TEST(TimeModel, DecodeRoundsToMillisecondAndCarries) {
    const TDateTimeParts p = DecodeDateTime(EncodeDateTime(2012, 1, 3, 13, 36, 59, 900));
    EXPECT_EQ(p.year, 2012);
    EXPECT_EQ(p.month, 1);
    EXPECT_EQ(p.day, 3);
    EXPECT_EQ(p.hour, 13);
    EXPECT_EQ(p.minute, 36);
    EXPECT_EQ(p.second, 59);
    EXPECT_EQ(p.msec, 900);

    // 0.4 ms before midnight rounds to the next day's 00:00:00.000.
    const TDateTimeParts q = DecodeDateTime(EncodeDateTime(2011, 12, 31) + 1 - 0.0004 / 86400);
    // The carry runs through every field at once: day, month and year all move on.
    EXPECT_EQ(q.year, 2012);
    EXPECT_EQ(q.month, 1);
    EXPECT_EQ(q.day, 1);
    EXPECT_EQ(q.hour, 0);
    EXPECT_EQ(q.msec, 0);
}

TEST(TimeModel, ParsesTimeTexts) {
    // The format is strict: a comma before the fraction, a "T" between date and time, or a point
    // with no digits after it each make the whole text invalid. One digit after the point means
    // tenths, so ".5" is 500 ms.
    const ParseCase cases[] = {
        {"2012-01-03 13:36:59.900", EncodeDateTime(2012, 1, 3, 13, 36, 59, 900)},
        {"2012-01-03 13:36:59", EncodeDateTime(2012, 1, 3, 13, 36, 59)},
        {"2012-01-03 13:36:59.5", EncodeDateTime(2012, 1, 3, 13, 36, 59, 500)},
        {"2011-05-06 07:08:09.000", EncodeDateTime(2011, 5, 6, 7, 8, 9)},
        {"NULL", 0},
        {"", 0},
        {"2012-01-03 15:00:00,500", 0},
        {"2012-13-03 15:00:00", 0},
        {"2012-02-30 15:00:00", 0},
        {"2012-01-03T15:00:00", 0},
        {"2012-01-03 15:00:00.", 0},
        {"2012-01-03 15:0x:00", 0},
        {"yesterday", 0},
    };
    // The tolerance of 1e-9 day is about 0.09 ms, well below the millisecond that the texts can
    // express.
    for (const ParseCase& c : cases)
        EXPECT_NEAR(ParseTimeText(QString::fromLatin1(c.text)), c.expected, 1e-9) << c.text;
}

TEST(TimeModel, FormatsPatterns) {
    const TDateTime t = EncodeDateTime(2012, 1, 3, 13, 7, 5, 42);
    EXPECT_EQ(TimeText(t), QStringLiteral("2012-01-03 13:07:05.042"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), t),
              QStringLiteral("2012-01-03 13:07:05"));
    // "mm" is the month here because no hour field comes right before it, even without separators.
    EXPECT_EQ(FormatDateTime(QStringLiteral("yymmddhhnnsszzz"), t),
              QStringLiteral("120103130705042"));
    // "mm" after an hour field is minutes.
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:mm"), t),
              QStringLiteral("2012-01-03 13:07"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:nn am/pm"), t), QStringLiteral("01:07 pm"));
    // Hour 0 is shown as 12, and the marker takes its case from the pattern.
    EXPECT_EQ(FormatDateTime(QStringLiteral("h:nn AM/PM"), EncodeDateTime(2012, 1, 3, 0, 5)),
              QStringLiteral("12:05 AM"));
    // Quoted text is copied as it is, so this "d" is not read as a day field.
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd\"d\" hh"), t), QStringLiteral("03d 13"));
}

TEST(TimeModel, RoundToTenthHalvesToEven) {
    const TDateTime day = 10;
    // 1/512 day is exactly 1687.5 tenths, 3/512 exactly 5062.5 tenths.
    EXPECT_DOUBLE_EQ(RoundToTenth(day + 1.0 / 512), day + 1688.0 / 864000);
    // Both values are exact in binary and so are true ties: 1687.5 goes up to 1688 but 5062.5 goes
    // down to 5062, the even neighbour each time.
    EXPECT_DOUBLE_EQ(RoundToTenth(day + 3.0 / 512), day + 5062.0 / 864000);

    const TDateTime t = EncodeDateTime(2012, 1, 3, 13, 36, 59, 960);
    // 59.96 s rounds to 60.0 and carries into the minute; 0.02 s less is 59.94 and stays at 59.9.
    EXPECT_EQ(TimeText(RoundToTenth(t)), QStringLiteral("2012-01-03 13:37:00.000"));
    EXPECT_EQ(TimeText(RoundToTenth(t - 0.02 / 86400)), QStringLiteral("2012-01-03 13:36:59.900"));
}

TEST(TimeModel, TruncToSecondDropsTheFraction) {
    const TDateTime t = EncodeDateTime(2012, 1, 3, 13, 36, 59, 999);
    EXPECT_EQ(TimeText(TruncToSecond(t)), QStringLiteral("2012-01-03 13:36:59.000"));
    EXPECT_EQ(TimeText(TruncToSecond(EncodeDateTime(2012, 1, 3, 13, 37, 0))),
              QStringLiteral("2012-01-03 13:37:00.000"));
}

TEST(TimeModel, RoundingKeepsTheDayOfATimeAHairBelowMidnight) {
    // Arithmetic such as 4.9 + 0.1 may land a hair below a whole day; that is still midnight,
    // not the midnight after.
    const TDateTime midnight = EncodeDateTime(2012, 1, 4);
    // This is the closest double below midnight, less than a microsecond away. Cutting it off
    // plainly would give 23:59:59 of the day before.
    const TDateTime justBelow = std::nextafter(midnight, 0.0);
    EXPECT_DOUBLE_EQ(RoundToTenth(justBelow), midnight);
    EXPECT_DOUBLE_EQ(TruncToSecond(justBelow), midnight);
}

TEST(TimeModel, QDateTimeRoundTrip) {
    const QDateTime dt(QDate(2026, 12, 16), QTime(6, 30, 15, 250));
    EXPECT_DOUBLE_EQ(FromQDateTime(dt), EncodeDateTime(2026, 12, 16, 6, 30, 15, 250));
    // Equality must hold to the millisecond although the fraction of the day is not exact in
    // binary.
    EXPECT_EQ(ToQDateTime(FromQDateTime(dt)), dt);
}

} // namespace
