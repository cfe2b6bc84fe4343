/*
 * Checks how a device's channels become the rows of the current values table: texts, colours,
 * visibility and stripes. The tests set channels up through Numeric, put readings straight into a
 * channel's Buffer and then inspect what CurrentTableRows returns, one row per channel with cells
 * addressed by column index. The texts for the last update and for the time of an extreme are
 * checked from the same devices and buffers.
 */
#include "live/curr_meas_device.h"
#include "live/current_table.h"

#include "qt_print.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The returned reference belongs to the device. Settings are overwritten on a repeated call but
// the buffer is left alone, so readings from earlier use stay in it.
TCurrMeasChannel& Numeric(TCurrMeasDevice& device, int k, double lo, double hi) {
    TCurrMeasChannel& c = *device.Channels[k];
    c.Settings.SetMode(1);
    c.Settings.SetName(QStringLiteral("T%1").arg(k));
    c.Settings.SetPrecision(QStringLiteral("0.0"));
    c.Settings.SetLoValue(lo);
    c.Settings.SetHiValue(hi);
    return c;
}

TEST(CurrentTable, RangeColoursAtAndBeyondTheLimits) {
    TCurrMeasDevice device;
    const TDateTime t = EncodeDateTime(2012, 1, 3, 12);
    // The limits themselves count as in range: with 0 to 100, -5 is blue and 120 red, while 0 and
    // 100 keep the normal text colour.
    struct Case {
        double value;
        bool bold;
        TColorRef colour;
    } cases[] = {{-5, true, RGBColor(0, 0, 0xFF)},
                 {120, true, RGBColor(0xFF, 0, 0)},
                 {100, false, clWindowText},
                 {0, false, clWindowText}};
    for (const Case& c : cases) {
        TCurrMeasChannel& channel = Numeric(device, 0, 0, 100);
        // All cases share channel 0, so without a new buffer the average would still include the
        // values of earlier cases.
        channel.Buffer = TMeasCircularBuffer(1000);
        channel.Buffer.Add(c.value, t);
        const TCurrentRow row = CurrentTableRows(device, 0, true)[0];
        EXPECT_EQ(row.cells[4].bold, c.bold) << c.value;
        EXPECT_EQ(row.cells[4].textColor, c.colour) << c.value;
        // With a single reading the average equals the value, yet only the value cell is coloured.
        EXPECT_EQ(row.cells[5].textColor, clWindowText) << c.value;
    }
}

TEST(CurrentTable, CellsOfNumericAndBinaryChannels) {
    TCurrMeasDevice device;
    const TDateTime t = EncodeDateTime(2012, 1, 3, 12, 0, 1, 250);
    TCurrMeasChannel& numeric = Numeric(device, 0, 0, 100);
    // The table shows "--" for exactly this unit text; the capitalised one of the binary channel
    // is kept.
    numeric.Settings.SetValueUnit(QStringLiteral("brak"));
    // The good reading is one second older than the NaN, so the value cell shows NAN while average
    // and extremes still come from 10.
    numeric.Buffer.Add(10, t - 1 / SecondsPerDay);
    numeric.Buffer.Add(std::numeric_limits<double>::quiet_NaN(), t);
    TCurrMeasChannel& binary = Numeric(device, 1, 0, 1);
    binary.Settings.SetFormat(1);
    binary.Settings.SetLabelON(QStringLiteral("Open"));
    binary.Settings.SetLabelOFF(QStringLiteral("Closed"));
    binary.Settings.SetValueUnit(QStringLiteral("Brak"));

    const QList<TCurrentRow> rows = CurrentTableRows(device, 0, true);
    ASSERT_EQ(rows.size(), 60);
    EXPECT_EQ(rows[0].cells[0].text, QStringLiteral("1"));
    EXPECT_TRUE(rows[0].cells[1].bold);
    EXPECT_EQ(rows[0].cells[2].text, QStringLiteral("Hardware input"));
    EXPECT_EQ(rows[0].cells[3].text, QStringLiteral("--"));
    EXPECT_EQ(rows[0].cells[4].text, QStringLiteral("NAN"));
    EXPECT_EQ(rows[0].cells[5].text, QStringLiteral("10.0"));
    EXPECT_EQ(rows[0].cells[6].text, QStringLiteral("10.0"));
    EXPECT_EQ(rows[1].cells[3].text, QStringLiteral("Brak")); // another letter case stays
    // An empty binary buffer: the start values are infinite, not NaN.
    EXPECT_EQ(rows[1].cells[4].text, QString());
    EXPECT_EQ(rows[1].cells[5].text, QStringLiteral("--"));
    // Even without readings the extremes map to labels: the minimum starts at minus infinity and
    // shows the OFF text, the maximum shows the ON text.
    EXPECT_EQ(rows[1].cells[6].text, QStringLiteral(" Closed "));
    EXPECT_EQ(rows[1].cells[7].text, QStringLiteral(" Open "));
    EXPECT_EQ(rows[1].cells[7].background, RGBColor(0, 0xFF, 0));
    EXPECT_EQ(CurrentTableRows(device, 1, true)[0].cells[5].text, QStringLiteral("--"));

    // The failed reading at 12:00:01.250 counts as the last update, although it holds no value.
    EXPECT_EQ(LastUpdateText(device, false),
              QStringLiteral("<html><u>Last update</u>: 2012-01-03 12:00:01"));
    EXPECT_EQ(LastUpdateText(device, true),
              QStringLiteral("<html><u>Last update</u>: 2012-01-03 12:00:01.250"));
    // The extreme belongs to the reading of 10, one second before the NaN.
    EXPECT_EQ(ExtremeHint(numeric.Buffer, true),
              QStringLiteral("<html><u>Time of occurrence</u>:<br>&nbsp;2012-01-03 12:00:00"));
    EXPECT_EQ(ExtremeHint(binary.Buffer, false),
              QStringLiteral("<html><u>Time of occurrence</u>:<br>&nbsp;&nbsp;(never)"));
}

TEST(CurrentTable, Captions) {
    // The positions here are the cell indexes used above: 4 is the value, 5 the average, 6 and 7
    // the extremes.
    EXPECT_EQ(CurrentTableCaptions(), (QStringList{"No", "Channel name", "Channel type", "Unit",
                                                   "Value", "Average", "Min", "Max"}));
}

TEST(CurrentTable, InactiveRowsHiddenAndVisibleOnesStriped) {
    TCurrMeasDevice device;
    EXPECT_EQ(LastUpdateText(device, false), QStringLiteral("<html><u>Last update</u>: (never)"));
    Numeric(device, 0, 0, 1);
    Numeric(device, 5, 0, 1);
    Numeric(device, 9, 0, 1);
    // Channel 7 is switched off explicitly; channels that were never set up are hidden as well.
    device.Channels[7]->Settings.SetMode(0);
    QList<TCurrentRow> rows = CurrentTableRows(device, 0, false);
    QList<int> visible;
    for (int k = 0; k < rows.size(); ++k)
        if (rows[k].visible)
            visible << k;
    EXPECT_EQ(visible, (QList<int>{0, 5, 9}));
    // Stripes count visible rows, not indexes: row 5 is the second visible one and tinted, row 9
    // the third and plain.
    EXPECT_EQ(rows[5].background, 0xFFF9F9u);
    EXPECT_EQ(rows[9].background, clNone);
    EXPECT_TRUE(rows[7].cells[1].grey);
    // This changes rows already built. With all of them shown, row 1 becomes the second visible
    // one and takes the tint.
    ApplyShowInactive(rows, true);
    EXPECT_TRUE(rows[7].visible);
    EXPECT_EQ(rows[1].background, 0xFFF9F9u);
}

} // namespace
