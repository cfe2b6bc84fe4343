/*
 * Checks the texts shown for samples: numbers formatted by a picture, values with range marks or
 * on/off labels, times, and the summary of a selection. The functions under test take plain
 * values, a channel or a small struct and return a string, so no window or database is needed. The
 * decimal separator is passed in by the caller, which keeps the expected texts independent of the
 * machine's locale.
 */
#include "presentation/sample_selection.h"
#include "presentation/sample_texts.h"
#include "store/channel.h"

#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

// In a picture "0" keeps a digit and "#" drops it when it is not needed, so 0.5 under "#.00" loses
// its leading zero while 7 under "000" is padded. Halves round away from zero (2.5 gives "3"), and
// a negative value that rounds to zero loses its sign.
TEST(SampleTexts, FormatFloatPictures) {
    struct Case {
        const char* picture;
        double value;
        const char* text;
    } cases[] = {
        {"0.000", 3.14159, "3.142"},
        {"0.00", -0.001, "0.00"},
        {"0", 2.5, "3"},
        {"0.##", 2.5, "2.5"},
        {"0.##", 2.0, "2"},
        {"#.00", 0.5, ".50"},
        {"#,##0.0", 1234567.89, "1,234,567.9"},
        {"000", 7, "007"},
        {"0.0", -12.34, "-12.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.picture), c.value, QLatin1Char('.')),
                  QString::fromLatin1(c.text))
            << c.picture << " " << c.value;
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 1.5, QLatin1Char(',')), QStringLiteral("1,50"));

    // Every picture of the settings page's precision list.
    const char* pictures[] = {"0",        "0.0",       "0.00",      "0.000",     "0.0000",
                              "#,##0",    "#,##0.0",   "#,##0.00",  "#,##0.000", "#,##0.0000",
                              "0.#",      "0.##",      "0.###",     "0.####",    "#,##0.#",
                              "#,##0.##", "#,##0.###", "#,##0.####"};
    const char* texts[] = {"1235",     "1234.6",    "1234.57",   "1234.568",  "1234.5678",
                           "1,235",    "1,234.6",   "1,234.57",  "1,234.568", "1,234.5678",
                           "1234.6",   "1234.57",   "1234.568",  "1234.5678", "1,234.6",
                           "1,234.57", "1,234.568", "1,234.5678"};
    // The two arrays are paired by index, so a picture added to one needs its text at the same
    // place in the other.
    for (size_t i = 0; i < std::size(pictures); ++i)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(pictures[i]), 1234.5678, QLatin1Char('.')),
                  QString::fromLatin1(texts[i]))
            << pictures[i];
}

TEST(SampleTexts, ValuesTimesAndMarks) {
    TCommonChannel channel;
    channel.SetPrecision(QStringLiteral("0.0"));
    channel.SetHiValue(50);
    channel.SetLoValue(-5);
    EXPECT_EQ(SampleValueText(channel, 12.34, QLatin1Char('.')), QStringLiteral("12.3"));
    EXPECT_EQ(SampleValueText(channel, 50, QLatin1Char('.')), QStringLiteral("50.0"));
    // The range check uses the raw value and not the rounded text: 50.01 is marked although it
    // prints as 50.0, while exactly 50 is still inside.
    EXPECT_EQ(SampleValueText(channel, 50.01, QLatin1Char('.')), QStringLiteral("[HI] 50.0"));
    EXPECT_EQ(SampleValueText(channel, -6, QLatin1Char(',')), QStringLiteral("[LO] -6,0"));
    EXPECT_EQ(SampleValueText(channel, std::nullopt, QLatin1Char('.')), QString());
    // Format 1 shows labels instead of numbers; a value other than zero, such as 0.2, takes the ON
    // label.
    channel.SetFormat(1);
    channel.SetLabelON(QStringLiteral("Open"));
    channel.SetLabelOFF(QStringLiteral("Closed"));
    EXPECT_EQ(SampleValueText(channel, 0.2, QLatin1Char('.')), QStringLiteral("Open"));
    EXPECT_EQ(SampleValueText(channel, 0, QLatin1Char('.')), QStringLiteral("Closed"));

    // Rounding to tenths has to carry: 59.960 s becomes 60.0 s, which moves the minute from 36 to
    // 37.
    EXPECT_EQ(SampleTimeText(EncodeDateTime(2012, 1, 3, 13, 36, 59, 960), QLatin1Char(',')),
              QStringLiteral("2012-01-03 13:37:00,0"));
    EXPECT_EQ(SampleTimeText(0, QLatin1Char('.')), QString());
}

TEST(SampleTexts, SelectionTexts) {
    EXPECT_EQ(ReductionModeName(4), QStringLiteral("[Max - Min]"));
    EXPECT_EQ(ReductionModeName(9), QStringLiteral("Averaged"));
    SelectionInfo info;
    info.shown = 12345;
    info.groupSize = 2;
    EXPECT_EQ(
        SelectionSummaryText(info, TReduction{true, 4, 10}),
        QStringLiteral(
            "<html><u>Selected samples</u>: <b>12,345</b> (<b>[Max - Min]</b> every 2 samples)"));
    // The span is 8 days, 1 hour and 5 seconds, so 7 days become a week and the zero minutes are
    // left out.
    EXPECT_EQ(
        SelectionTimeRangeText(EncodeDateTime(2012, 1, 3), EncodeDateTime(2012, 1, 11, 1, 0, 5)),
        QStringLiteral("<html>Time range:  <b>1 weeks 1 days 1 hours 5 seconds"));
}

} // namespace
