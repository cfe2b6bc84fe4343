/*
 * Pins down the text rules of the data folder: how a log name breaks up into group, date and time,
 * which names count as logs, which serial numbers may become folder names, and how database paths
 * grow from device folder to log folder to file. Log names and paths meet in the folder layout,
 * where a log's name is also its folder's name. Results are compared as plain values, and no test
 * needs a file on disk.
 */
#include "common/errors.h"
#include "store/data_paths.h"
#include "store/log_name_converter.h"

#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

TEST(LogName, ReadsGroupTimeAndShortName) {
    const TLogNameConverter g12(QStringLiteral("g12_2011_05_06_07_08_09"));
    EXPECT_EQ(g12.GetGroupNum(), 12);
    EXPECT_EQ(TimeText(g12.GetStartTime()), QStringLiteral("2011-05-06 07:08:09.000"));

    const TLogNameConverter g1(QStringLiteral("g1_2012_01_03_13_36_23"));
    EXPECT_EQ(g1.GetGroupNumText(), QStringLiteral("1"));
    EXPECT_EQ(g1.GetDateText(), QStringLiteral("120103"));
    EXPECT_EQ(g1.GetTimeText(), QStringLiteral("133623"));
    // The group digits run straight into the date without a separator: "1", "120103", a slash,
    // then "133623".
    EXPECT_EQ(g1.GetShortName(), QStringLiteral("1120103/133623"));

    // Month 13, a group of "x" and a name too short to hold a time. The throw may come from the
    // constructor or the getter, since both run inside the macro.
    EXPECT_THROW(TLogNameConverter(QStringLiteral("g1_2012_13_03_13_36_23")).GetStartTime(),
                 EError);
    EXPECT_THROW(TLogNameConverter(QStringLiteral("gx_2012_01_03_13_36_23")).GetGroupNum(), EError);
    EXPECT_THROW(TLogNameConverter(QStringLiteral("short")).GetStartTime(), EError);
}

TEST(LogName, Pattern) {
    EXPECT_TRUE(IsLogName(QStringLiteral("g0_2010_01_19_15_34_32")));
    EXPECT_TRUE(IsLogName(QStringLiteral("g123_2010_01_19_15_34_32")));
    EXPECT_TRUE(IsLogName(QStringLiteral("g0_2012_02_29_23_59_59")));
    // 2011-02-29 is refused while 2012-02-29 above passes, so leap years count. The last group,
    // 99999999999, is beyond a 32-bit int.
    for (const char* bad :
         {"g_2010_01_19_15_34_32", "0_2010_01_19_15_34_32", "g0_2010_01_19_15_34_32/..",
          "../g0_2010_01_19_15_34_32", "g0_2010-01_19_15_34_32", "g0_2010_01_19_15_34_3", "",
          // Times that cannot be and groups beyond any number: no log names (found by fuzzing).
          "g0_2010_13_19_15_34_32", "g0_2010_02_30_15_34_32", "g0_2011_02_29_15_34_32",
          "g0_0000_01_19_15_34_32", "g0_2010_01_19_24_00_00", "g0_2010_01_19_15_60_32",
          "g99999999999_2010_01_19_15_34_32"})
        EXPECT_FALSE(IsLogName(QString::fromLatin1(bad))) << bad;
}

TEST(SerialNumber, OnlyNamesThatStayInsideTheDataFolder) {
    // "..x" is good: dots are refused when they make up the whole name, as in "." and "..".
    for (const char* good : {"12345", "Net120103133623123", "A-1_b.c", "..x"})
        EXPECT_TRUE(IsSafeSerialNumber(QString::fromLatin1(good))) << good;
    // The explicit length 3 keeps the zero character inside the string. Without it the text would
    // end at "a", a good serial.
    const QString bad[] = {QString(),
                           QStringLiteral("."),
                           QStringLiteral(".."),
                           QStringLiteral("../etc"),
                           QStringLiteral("a/b"),
                           QStringLiteral("a\\b"),
                           QStringLiteral("/abs"),
                           QString::fromLatin1("a\0b", 3),
                           QStringLiteral("tab\there")};
    for (const QString& s : bad) {
        EXPECT_FALSE(IsSafeSerialNumber(s)) << s.toStdString();
        EXPECT_THROW(CheckSerialNumber(s), EError);
    }
}

TEST(DataPaths, PathRules) {
    // A trailing slash on the data folder makes no difference to the result.
    const QString device = DataPaths::DeviceFolder(QStringLiteral("/data/"), QStringLiteral("S1"));
    EXPECT_EQ(device, QStringLiteral("/data/S1"));
    EXPECT_EQ(DataPaths::DeviceFolder(QStringLiteral("/data"), QStringLiteral("S1")), device);
    EXPECT_EQ(DataPaths::DeviceDatabase(device), QStringLiteral("/data/S1/main_log.db"));
    const QString log = DataPaths::LogFolder(device, QStringLiteral("g0_2012_01_03_13_36_23"));
    EXPECT_EQ(DataPaths::LogDatabase(log),
              QStringLiteral("/data/S1/g0_2012_01_03_13_36_23/log.db"));
    EXPECT_EQ(DataPaths::PartDatabase(log, 12),
              QStringLiteral("/data/S1/g0_2012_01_03_13_36_23/part12.db"));
    EXPECT_EQ(DataPaths::NotesDatabase(log),
              QStringLiteral("/data/S1/g0_2012_01_03_13_36_23/log_settings.db"));
    // Two digits each for year to second, then three for milliseconds: 120103, 133623, 123.
    EXPECT_EQ(PlaceholderSerial(EncodeDateTime(2012, 1, 3, 13, 36, 23, 123)),
              QStringLiteral("Net120103133623123"));
}

// A device entered by hand keeps its placeholder until it answers, whatever the letter case.
TEST(DataPaths, PlaceholderSerialsAreRecognised) {
    EXPECT_TRUE(IsPlaceholderSerial(PlaceholderSerial(EncodeDateTime(2012, 1, 3, 13, 36, 23, 1))));
    EXPECT_TRUE(IsPlaceholderSerial(QStringLiteral("net120103133623123")));
    EXPECT_FALSE(IsPlaceholderSerial(QStringLiteral("A100")));
    EXPECT_FALSE(IsPlaceholderSerial(QString()));
}

} // namespace
