/*
 * Checks that a byte count becomes a value with a 1024-based unit, picked from the size or named
 * by the caller, and that the text form shows one decimal.
 */
#include "common/byte_size.h"

#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

// A unit starts exactly at its power of 1024, and no rounding comes before the choice: 1'048'575
// stays in kB as about 1023.999.
TEST(ByteSize, AutoUnitThresholds) {
    struct Case {
        qint64 size;
        double value;
        const char* unit;
    } cases[] = {
        {0, 0, "B"},
        {1023, 1023, "B"},
        {1024, 1, "kB"},
        {1'048'575, 1'048'575 / 1024.0, "kB"},
        {1'048'576, 1, "MB"},
        {1'073'741'823, 1'073'741'823 / 1'048'576.0, "MB"},
        {1'073'741'824, 1, "GB"},
        {4'294'967'296, 4, "GB"},
        {4'294'967'296 + 100, (4'294'967'296 + 100) / 1'073'741'824.0, "GB"},
    };
    for (const Case& c : cases) {
        const TByteSize s = FormatByteSize(c.size);
        EXPECT_DOUBLE_EQ(s.value, c.value) << c.size;
        EXPECT_EQ(s.unit, QString::fromLatin1(c.unit)) << c.size;
    }
}

TEST(ByteSize, FixedUnits) {
    EXPECT_DOUBLE_EQ(FormatByteSize(512, QStringLiteral("kB")).value, 0.5);
    EXPECT_EQ(FormatByteSize(512, QStringLiteral("MB")).unit, QStringLiteral("MB"));
    // Without LL the product, 3'221'225'472, would overflow a 32-bit int.
    EXPECT_DOUBLE_EQ(FormatByteSize(3 * 1'073'741'824LL, QStringLiteral("MB")).value, 3072);
}

TEST(ByteSize, Text) {
    // The flag decides whether a blank stands between number and unit.
    EXPECT_EQ(FormatByteSizeText(1023, false), QStringLiteral("1023.0B"));
    EXPECT_EQ(FormatByteSizeText(1536, true), QStringLiteral("1.5 kB"));
    EXPECT_EQ(FormatByteSizeText(1'048'576, true), QStringLiteral("1.0 MB"));
    EXPECT_EQ(FormatByteSizeText(4'294'967'296, true), QStringLiteral("4.0 GB"));
}

} // namespace
