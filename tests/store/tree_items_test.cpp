/*
 * Checks the tree of devices, groups, logs and channels on objects built in memory through the
 * FindOrAdd methods, with no database loaded. The tests cover values an item works out from its
 * own fields, such as periods, names and state, and values it takes from its parents, such as
 * paths and the common scale. TGraphLogData is checked as a follower of one log at a time, and
 * NextDeviceAddress with a table of inputs.
 */
#include "common/errors.h"
#include "store/device.h"
#include "store/graph_log_data.h"

#include "qt_print.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TGroupSettings* AddSettings(TGroupLog& log, TLogMode mode, double period, double alt, int base,
                            int altTrigger) {
    // The current count serves as the start date, so each call uses a new key (0, 1, ...) and adds
    // a record instead of finding an earlier one.
    TGroupSettings* s = log.GroupSettings.FindOrAddByStartDate(log.GroupSettings.Count());
    s->SetLogMode(mode);
    s->SetLogPeriod(period);
    s->SetLogPeriodAlt(alt);
    s->ChanBaseTrigger = base;
    s->ChanAltTrigger = altTrigger;
    return s;
}

TEST(TreeItems, EffectivePeriods) {
    TGroupLog log(QStringLiteral("/d"), nullptr);
    EXPECT_EQ(log.LogPeriod(), -1);
    // Without settings the range is empty: the minimum is plus infinity and the maximum minus
    // infinity, so the first real period would replace both.
    EXPECT_TRUE(std::isinf(log.GetLogMinPeriod()) && log.GetLogMinPeriod() > 0);
    EXPECT_TRUE(std::isinf(log.GetLogMaxPeriod()) && log.GetLogMaxPeriod() < 0);

    // Only the last record counts.
    AddSettings(log, lmAlways, 5, 0, -1, -1);
    // In this mode a period counts only if its trigger channel is set. The base trigger is -1, so
    // the 10 is ignored; the alternative trigger is 2, so the 3 holds.
    AddSettings(log, lmFromChannel, 10, 3, -1, 2);
    EXPECT_EQ(log.LogPeriod(), -1);
    EXPECT_EQ(log.LogPeriodAlt(), 3);

    TGroupLog plain(QStringLiteral("/d"), nullptr);
    // lmAlways needs no base trigger and has no alternative period, although a 7 and a trigger are
    // stored.
    AddSettings(plain, lmAlways, 10, 7, -1, 1);
    EXPECT_EQ(plain.LogPeriod(), 10);
    EXPECT_EQ(plain.LogPeriodAlt(), -1);
    EXPECT_EQ(plain.GetLogMinPeriod(), 10);
    EXPECT_EQ(plain.GetLogMaxPeriod(), 10);
    // Periods found in the data widen the range given by the settings: 10..10 becomes 2..12.
    plain.SetLogMinPeriodFromData(2);
    plain.SetLogMaxPeriodFromData(12);
    EXPECT_EQ(plain.GetLogMinPeriod(), 2);
    EXPECT_EQ(plain.GetLogMaxPeriod(), 12);

    TGroupLog inactive(QStringLiteral("/d"), nullptr);
    // An inactive log has no period even with both triggers set.
    AddSettings(inactive, lmUnactive, 10, 7, 1, 1);
    EXPECT_EQ(inactive.LogPeriod(), -1);
}

TEST(TreeItems, CommonScaleFollowsTheGroup) {
    TGroup group(QStringLiteral("/d"), nullptr);
    TGroupLog* log = group.Logs.FindOrAddByName(QStringLiteral("g0_2012_01_03_13_36_23"));
    log->SetCommonScale(true);
    EXPECT_TRUE(log->CommonScale());
    // The group's setting hides the log's own flag without overwriting it. CommonScale gives the
    // effective value, GetLogCommonScale the stored one.
    group.SetCommonScale(csUnchecked);
    EXPECT_FALSE(log->CommonScale());
    EXPECT_TRUE(log->GetLogCommonScale());
    log->SetCommonScale(false);
    group.SetCommonScale(csChecked);
    EXPECT_TRUE(log->CommonScale());
}

TEST(TreeItems, ChannelNamesLabelsAndColours) {
    TChannels channels;
    QList<TColorRef> colours;
    // Numbers start at 1 and the list index at 0, so colours[3] belongs to channel number 4.
    for (int i = 0; i < 7; ++i)
        colours << channels.FindOrAddByNum(i + 1)->ChartColor();
    EXPECT_EQ(colours[3], 0xFF00FFu);
    EXPECT_EQ(colours[6], 0x0000FFu);
    EXPECT_EQ(colours[1], 0x008000u);

    TChannel* c = channels.Item(0);
    EXPECT_EQ(c->Name(), QStringLiteral("(Channel)"));
    // IDs count from 0 while the substitute name shows ID + 1, so ID 2 reads as 3. A name that has
    // been set replaces the substitute.
    c->SetID(2);
    EXPECT_EQ(c->Name(), QStringLiteral("(Channel 3)"));
    c->SetName(QStringLiteral("Pressure"));
    EXPECT_EQ(c->Name(), QStringLiteral("Pressure"));

    // A prefix made of @, a number and a semicolon is cut off. Text without that form, as in the
    // next label, is kept whole.
    c->SetLabelON(QStringLiteral("@1;Closed"));
    EXPECT_EQ(c->LabelON(), QStringLiteral("Closed"));
    c->SetLabelOFF(QStringLiteral("@abc"));
    EXPECT_EQ(c->LabelOFF(), QStringLiteral("@abc"));
    // This list belongs to no log, so there are no parents to build a path from.
    EXPECT_EQ(c->StructPath(), QStringLiteral("[ch-unknown]"));

    // Until a source ID is set, the channel's own ID stands in for it.
    EXPECT_EQ(c->SrcID(), 2);
    c->SetSrcID(5);
    EXPECT_EQ(c->SrcID(), 5);
}

TEST(TreeItems, ModeTexts) {
    TCommonChannel c;
    EXPECT_EQ(c.GetModeText(), QStringLiteral("(unknown)"));
    // Without an argument the channel's own mode is used; an argument is looked up instead and
    // leaves the stored 8 alone.
    c.SetMode(8);
    EXPECT_EQ(c.GetModeText(), QStringLiteral("Profile/timer (cycle counter)"));
    EXPECT_EQ(c.GetModeText(1), QStringLiteral("Hardware input"));
    // 9 is a gap between two known modes, 42 lies beyond them; both give the same text. A mode
    // that was never set reads differently.
    EXPECT_EQ(c.GetModeText(9), QStringLiteral("(undefined)"));
    EXPECT_EQ(c.GetModeText(10), QStringLiteral("Data from other channel"));
    EXPECT_EQ(c.GetModeText(42), QStringLiteral("(undefined)"));
}

TEST(TreeItems, CopyFromWithFilterAndRenumbering) {
    TChannels source;
    for (int i = 0; i < 4; ++i) {
        TChannel* c = source.FindOrAddByNum(10 + i);
        c->SetID(i);
        c->SetExpression(QStringLiteral("x%1").arg(i));
    }
    TChannels copy;
    // With true the copies are renumbered from 0 without gaps, so source ID 2 becomes ID 1. SrcID
    // keeps the old ID, which is the way back to the source channel.
    copy.CopyFrom(source, true, {0, 2});
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Item(0)->ID(), 0);
    EXPECT_EQ(copy.Item(1)->ID(), 1);
    EXPECT_EQ(copy.Item(0)->SrcID(), 0);
    EXPECT_EQ(copy.Item(1)->SrcID(), 2);
    EXPECT_EQ(copy.Item(1)->Expression(), QStringLiteral("x2"));
    EXPECT_EQ(copy.IndexOfSrcID(2), 1);

    // Copying into a filled list replaces its content: the count stays 2 and does not grow to 4.
    // With false the IDs keep their gap.
    copy.CopyFrom(source, false, {0, 2});
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Item(1)->ID(), 2);
    // Without a filter all channels are copied.
    copy.CopyFrom(source, false);
    EXPECT_EQ(copy.Count(), 4);
}

TEST(TreeItems, ModifiedOnlyOnARealChange) {
    TDevices devices(QStringLiteral("/data"));
    TDevice* device = devices.FindOrAddBySerial(QStringLiteral("S1"));
    TGroup* group = device->Groups.FindOrAddByNum(1);
    TGroupLog* log = group->Logs.FindOrAddByName(QStringLiteral("g1_2012_01_03_13_36_23"));
    TChannel* channel = log->Channels.FindOrAddByNum(3);
    // Newly added items count as modified, so the flags must be reset before a later change can be
    // seen.
    EXPECT_TRUE(device->IsModified(true));
    devices.ResetModified(true);
    EXPECT_FALSE(devices.IsModified(true));

    // Setting the value that is already there leaves the flag alone.
    channel->SetNum(3);
    EXPECT_FALSE(device->IsModified(true));
    channel->SetName(QStringLiteral("T"));
    EXPECT_TRUE(channel->Modified);
    // The change marks only the channel itself. Ancestors learn of it by asking with true, which
    // searches the items below them; with false they answer for themselves.
    EXPECT_FALSE(device->Modified);
    EXPECT_TRUE(device->IsModified(true));
    EXPECT_FALSE(devices.IsModified(false));

    // The path for display holds the group number, but the folder does not: logs lie directly
    // under the device, whatever their group.
    EXPECT_EQ(channel->StructPath(), QStringLiteral("S1>1>g1_2012_01_03_13_36_23>3"));
    EXPECT_EQ(log->DevLogConfDir(), QStringLiteral("/data/S1/g1_2012_01_03_13_36_23"));
}

TEST(TreeItems, SerialChangeMovesTheFolderOnly) {
    TDevices devices(QStringLiteral("/data"));
    TDevice* device = devices.FindOrAddBySerial(QStringLiteral("Net120103133623123"));
    TGroupLog* log = device->Groups.FindOrAddByNum(0)->Logs.FindOrAddByName(
        QStringLiteral("g0_2012_01_03_13_36_23"));
    // The log's folder follows at once because it builds on the device's folder; the log keeps its
    // name.
    device->SetSerialNo(QStringLiteral("12345"));
    EXPECT_EQ(device->Folder(), QStringLiteral("/data/12345"));
    EXPECT_EQ(log->DevLogConfDir(), QStringLiteral("/data/12345/g0_2012_01_03_13_36_23"));
    // A serial number that would lead out of the data folder is refused before anything is
    // changed, so serial and folder still belong together afterwards.
    EXPECT_THROW(device->SetSerialNo(QStringLiteral("../x")), EError);
    EXPECT_EQ(device->SerialNo(), QStringLiteral("12345"));
    EXPECT_EQ(device->Folder(), QStringLiteral("/data/12345"));
}

TEST(TreeItems, DeviceHelpers) {
    TDevice a(QStringLiteral("/data/A"), nullptr);
    a.SetSerialNo(QStringLiteral("A"));
    a.SetNetIP(QStringLiteral("10.0.0.1"));
    a.SetNetDomain(QStringLiteral("logger.local"));
    EXPECT_EQ(a.GetHost(), QStringLiteral("10.0.0.1"));
    // Both the IP and the domain are stored; this flag chooses which of them is the host.
    a.SetNetAskDomain(true);
    EXPECT_EQ(a.GetHost(), QStringLiteral("logger.local"));
    EXPECT_EQ(a.GetStateIndex(), 0);
    a.SetNetSrvAct(true);
    EXPECT_EQ(a.GetStateIndex(), 1);
    // The index combines two flags: the service alone gives 1, the service with data gives 3.
    a.SetHasData(true);
    EXPECT_EQ(a.GetStateIndex(), 3);
    // A leading $ marks a hexadecimal number: 1 * 16 + 15 = 31. Text that is no number gives 0 and
    // no error.
    EXPECT_EQ(ParseMBID(QStringLiteral("$1F")), 31);
    EXPECT_EQ(ParseMBID(QStringLiteral("12")), 12);
    EXPECT_EQ(ParseMBID(QStringLiteral("zz")), 0);

    TDevice b(QStringLiteral("/data/B"), nullptr);
    b.Assign(a);
    EXPECT_EQ(b.GetHost(), QStringLiteral("logger.local"));
    EXPECT_EQ(b.GetStateIndex(), 3);
}

} // namespace

namespace {

TEST(GraphLogData, FollowsTheCurrentLog) {
    TDevices devices(QStringLiteral("/data"));
    TDevice* device = devices.FindOrAddBySerial(QStringLiteral("S1"));
    device->SetName(QStringLiteral("Boiler"));
    TGroup* group = device->Groups.FindOrAddByNum(0);
    group->SetName(QStringLiteral("Heating"));
    TGroupLog* first = group->Logs.FindOrAddByName(QStringLiteral("g0_2012_01_03_13_36_23"));
    TGroupLog* second = group->Logs.FindOrAddByName(QStringLiteral("g0_2012_01_04_13_36_23"));
    first->Channels.FindOrAddByNum(1)->SetName(QStringLiteral("T1"));
    first->SetLogBreakTime(3);

    TGraphLogData data;
    EXPECT_FALSE(data.HasSource());
    // Data that never had a log also reports a change, so a first caller does not skip its setup.
    EXPECT_TRUE(data.SourceChanged());
    data.SetLog(first);
    EXPECT_TRUE(data.HasSource());
    EXPECT_TRUE(data.SourceChanged());
    EXPECT_EQ(data.DeviceName, QStringLiteral("Boiler"));
    EXPECT_EQ(data.GroupName, QStringLiteral("Heating"));
    EXPECT_EQ(data.BreakTime, 3);
    ASSERT_EQ(data.Channels.Count(), 1);
    EXPECT_EQ(data.Channels.Item(0)->Name(), QStringLiteral("T1"));
    // The channel in the data's own list still gives the full path of the log it came from.
    EXPECT_EQ(data.Channels.Item(0)->StructPath(), QStringLiteral("S1>0>g0_2012_01_03_13_36_23>1"));
    // Setting the same log again is no change, which lets a caller keep what it built for that
    // log.
    data.SetLog(first);
    EXPECT_FALSE(data.SourceChanged());
    data.SetLog(second);
    EXPECT_TRUE(data.SourceChanged());
    // The second log has no channels, and none of the first log may be left over.
    EXPECT_EQ(data.Channels.Count(), 0);

    data.Clear();
    EXPECT_FALSE(data.HasSource());
    EXPECT_EQ(data.GroupName, QString());
}

} // namespace

// A device added after another takes the next address; the first address stands in where there
// is nothing to count from.
TEST(DeviceAddressTest, NextAddressFollowsTheLastDevice) {
    const QString first = QStringLiteral("192.168.5.1");
    // The last two numbers count as one value: 3.255 is followed by 4.0, and 255.255 wraps to 0.0
    // while the first two numbers stay. Loopback, empty text, a host name and a number above 255
    // all give the first address.
    const struct {
        const char* last;
        const char* next;
    } cases[] = {
        {"10.0.0.7", "10.0.0.8"},      {"10.0.3.255", "10.0.4.0"}, {"10.0.255.255", "10.0.0.0"},
        {"127.0.0.1", "192.168.5.1"},  {"", "192.168.5.1"},        {"logger.local", "192.168.5.1"},
        {"10.0.0.300", "192.168.5.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextDeviceAddress(QLatin1String(c.last), first), QLatin1String(c.next)) << c.last;
}
