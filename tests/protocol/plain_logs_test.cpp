/*
 * Checks how TWebDevicePlainLogs turns a controller's tab-separated log list into sorted entries
 * and marks those the local store still lacks. The first test feeds Parse a fixed text after
 * preparing a device with known logs, so each IsNew result follows from comparing a row with the
 * store. The second goes through Read, which fetches the list from the simulator at the device's
 * address and port.
 */
#include "protocol/plain_logs.h"
#include "store/device.h"

#include "qt_print.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

namespace {

// The fields are id, group counted from zero, name, start and end, where NULL means the log is
// still running. Rows are out of name order and mixed with a header, a garbage line and an empty
// line, all of which the parser has to pass over.
const QByteArray Answer =
    "id\tgroup\tname\n"
    "3\t1\tg1_2012_05_14_08_30_00\t2012-05-14 08:30:00.000\tNULL\n"
    "garbage line\n\n"
    "1\t0\tG0_2012_01_01_00_00_00\t2012-01-01 00:00:00.000\t2012-01-01 01:00:00.000\n"
    "2\t0\tg0_2012_02_01_00_00_00\t2012-02-01 00:00:00,500\t2012-02-01 01:00:00,000\n"
    "4\t0\tg0_2012_03_01_00_00_00\t2012-03-01 00:00:00.000\t2012-03-01 01:00:00.000\n";

TEST(PlainLogs, ParsesLogLinesAndDecidesWhatIsNew) {
    TDevices devices(QStringLiteral("/data"));
    TDevice* device = devices.FindOrAddBySerial(QStringLiteral("S1"));
    TGroupLog* known = device->Groups.FindOrAddByNum(0)->Logs.FindOrAddByName(
        QStringLiteral("g0_2012_03_01_00_00_00"));
    known->SetLogFinished(true);
    // Matches the end in the row with id 4, 01:00 on 1 March 2012, so that log counts as already
    // held.
    known->SetFinishedLogTime(EncodeDateTime(2012, 3, 1, 1));
    TGroupLog* running = device->Groups.FindOrAddByNum(1)->Logs.FindOrAddByName(
        QStringLiteral("g1_2012_05_14_08_30_00"));
    running->SetLogFinished(true);
    running->SetFinishedLogTime(EncodeDateTime(2012, 5, 14, 9));

    TWebDevicePlainLogs logs(device, QStringLiteral("test"));
    logs.Parse(Answer);
    EXPECT_TRUE(logs.IsRead());
    // The upper-case G does not match; the others are sorted by name.
    ASSERT_EQ(logs.Count(), 3);
    EXPECT_EQ(logs.Item(0).LogName, QStringLiteral("g0_2012_02_01_00_00_00"));
    EXPECT_EQ(logs.Item(0).StartTime, 0); // a comma before the milliseconds does not read
    // An end of 0 has two sources: a time that cannot be read, as here, and NULL, as in the last
    // entry.
    EXPECT_EQ(logs.Item(0).EndTime, 0);
    EXPECT_TRUE(logs.Item(0).IsNew);
    EXPECT_EQ(logs.Item(1).LogName, QStringLiteral("g0_2012_03_01_00_00_00"));
    EXPECT_FALSE(logs.Item(1).IsNew);
    // The group is shifted by one from the text: 0 becomes 1 here, and 1 becomes 2 for the next
    // entry.
    EXPECT_EQ(logs.Item(1).GroupNumber, 1);
    const TPlainLog& open = logs.Item(2);
    EXPECT_EQ(open.LogId, 3);
    EXPECT_EQ(open.GroupNumber, 2);
    EXPECT_EQ(open.EndTime, 0);
    EXPECT_TRUE(open.IsNew); // finished locally, still running on the controller
    EXPECT_EQ(open.DisplayName(), QStringLiteral("1120514/083000"));
    EXPECT_EQ(TimeText(open.StartTime), QStringLiteral("2012-05-14 08:30:00.000"));

    logs.Item(2).Checked = true;
    // Passing true narrows the names to checked entries, while false takes all three.
    EXPECT_EQ(logs.ChosenLogNames(true), QStringList{QStringLiteral("g1_2012_05_14_08_30_00")});
    EXPECT_EQ(logs.ChosenLogNames(false)->size(), 3);

    // A second Parse replaces the earlier entries, and a text without a single log row still
    // counts as read.
    logs.Parse("nothing here\n");
    EXPECT_TRUE(logs.IsRead());
    EXPECT_EQ(logs.Count(), 0);
    // With no entries the result is an empty optional and not an empty list, so callers must test
    // it before using it.
    EXPECT_FALSE(logs.ChosenLogNames(false).has_value());
}

TEST_F(SimTest, ReadsTheStandInLogList) {
    TSimConfig config;
    config.groups = 2;
    Serve({}, config);
    // This device has no stored logs, which is why every entry below is new.
    TDevice device(QString(), nullptr);
    device.SetNetIP(QStringLiteral("127.0.0.1"));
    device.SetNetPort(Port);
    TWebDevicePlainLogs logs(&device, QStringLiteral("test"));
    ASSERT_TRUE(logs.Read());
    ASSERT_EQ(logs.Count(), 4);
    int running = 0;
    for (int i = 0; i < logs.Count(); ++i) {
        EXPECT_TRUE(logs.Item(i).IsNew);
        // The comparison adds 1 for each log without an end, giving 2 of the 4.
        running += logs.Item(i).EndTime == 0;
    }
    EXPECT_EQ(running, 2);

    device.SetNetPort(1);
    // A failed connection makes Read return false and does not throw. The fresh object holds no
    // list from the earlier success.
    EXPECT_FALSE(TWebDevicePlainLogs(&device, QStringLiteral("test")).Read());
}

} // namespace
