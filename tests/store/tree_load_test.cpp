/*
 * Checks how a data folder becomes a tree of devices, groups, logs, parts and channels, and how a
 * store of summaries spares later loads from reading the databases. The fixture writes two devices
 * to disk; a test then alters files, loads, and compares the tree and the messages in the
 * recording sink. A new TDevices acts like a program start, while a second Load on the same object
 * is a reload that keeps its items. Summaries are made just for files that have been quiet for a
 * while, so the tests that need them backdate the folder first, then pick changes that a load can
 * or cannot notice.
 */
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/device.h"
#include "store/log_summaries.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include "file_size_limit.h"
#include "fixture_builder.h"
#include "qt_print.h"
#include "recording_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The specs below set no group number; the g0 or g1 in the name is what tells the groups apart.
const QString LogA = QStringLiteral("g0_2012_01_03_13_36_23");
const QString LogB = QStringLiteral("g0_2012_01_04_08_00_00");
const QString LogC = QStringLiteral("g1_2012_01_05_10_00_00");

// S1: group 0 with two logs (A finished, B running, 3 parts), group 1 with one log; S2: one log.
class TreeLoadTest : public ::testing::Test {
protected:
    // Runs before each test, so a test may damage or delete any of these files without affecting
    // the next one.
    void SetUp() override {
        Data = DataPaths::Join(Dir.path(), QStringLiteral("data"));
        // The second value is the end time, which makes the log finished. Ten samples one second
        // apart run from 13:36:23 to 13:36:32.
        Fixture::LogSpec a{LogA, QStringLiteral("2012-01-03 13:36:32.000")};
        a.samplesPerPart = 10;
        Fixture::LogSpec b{LogB};
        b.id = 2;
        // Three parts of five samples make 15, numbered 1 to 5, 6 to 10 and 11 to 15. At half a
        // second each, the last one lies 14 * 0.5 = 7 seconds after the start.
        b.parts = 3;
        b.samplesPerPart = 5;
        b.raster = 0.5;
        b.logPeriod = 0.5;
        Fixture::LogSpec c{LogC};
        c.id = 3;
        c.channels = 3;
        c.groupName = QStringLiteral("Second");
        Fixture::CreateDevice(Device(QStringLiteral("S1")), QStringLiteral("S1"), {a, b, c});
        // S2 gets a log with the same name as one in S1, so a lookup by log name alone would mix
        // up the two devices.
        Fixture::CreateDevice(Device(QStringLiteral("S2")), QStringLiteral("S2"), {a});
        // The display names go into main.db, apart from the devices' own folders.
        Fixture::RegisterDevice(Data, QStringLiteral("S1"), QStringLiteral("First device"));
        Fixture::RegisterDevice(Data, QStringLiteral("S2"), QStringLiteral("Zweites Gerät"));
    }

    QString Device(const QString& serial) const { return DataPaths::DeviceFolder(Data, serial); }
    QString LogFolder(const QString& serial, const QString& log) const {
        return DataPaths::LogFolder(Device(serial), log);
    }

    QTemporaryDir Dir;
    QString Data;
    // Collects messages over all loads of a test, so a test that compares the exact list after
    // several loads has to clear it in between.
    TRecordingSink Sink;
};

// Uses the untouched fixture, so the expected values follow from the specs in SetUp.
TEST_F(TreeLoadTest, LoadsDevicesGroupsLogsPartsAndChannels) {
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    EXPECT_TRUE(Sink.errors.isEmpty());
    ASSERT_EQ(devices.Count(), 2);
    TDevice* s1 = devices.FindBySerial(QStringLiteral("S1"));
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->Name(), QStringLiteral("First device"));
    EXPECT_EQ(devices.FindBySerial(QStringLiteral("S2"))->Name(), QStringLiteral("Zweites Gerät"));
    EXPECT_TRUE(s1->HasData());
    EXPECT_EQ(s1->NetPort(), 80);
    ASSERT_EQ(s1->Groups.Count(), 2);

    TGroup* g0 = s1->Groups.FindByNum(0);
    ASSERT_EQ(g0->Logs.Count(), 2);
    EXPECT_EQ(g0->Name(), QStringLiteral("Group"));
    EXPECT_EQ(s1->Groups.FindByNum(1)->Name(), QStringLiteral("Second"));

    TGroupLog* a = g0->Logs.FindByName(LogA);
    EXPECT_TRUE(a->LogFinished());
    EXPECT_EQ(TimeText(a->FinishedLogTime()), QStringLiteral("2012-01-03 13:36:32.000"));
    EXPECT_EQ(a->MeasCount(), 10);
    EXPECT_EQ(TimeText(a->StartLogTimeMeas()), QStringLiteral("2012-01-03 13:36:23.000"));
    EXPECT_EQ(TimeText(a->EndLogTimeMeas()), QStringLiteral("2012-01-03 13:36:32.000"));
    EXPECT_EQ(a->LogDesc(), QStringLiteral("Description"));
    EXPECT_EQ(a->LogBreakTime(), 1.0);
    EXPECT_GT(a->LogDiskSize(), 0);

    TGroupLog* b = g0->Logs.FindByName(LogB);
    EXPECT_FALSE(b->LogFinished());
    ASSERT_EQ(b->Parts.Count(), 2); // first and last only
    EXPECT_TRUE(b->Parts.EndPartsLoaded);
    EXPECT_EQ(b->Parts.First()->PartNumber(), 0);
    EXPECT_EQ(b->Parts.Last()->PartNumber(), 2);
    // Part numbers start at 0 but sample numbers at 1, so part 2 begins with 11. The end parts are
    // enough for the count: samples 1 to 15 give 15, without opening part 1.
    EXPECT_EQ(b->Parts.Last()->FirstSampleID(), 11);
    EXPECT_EQ(b->MeasCount(), 15);
    EXPECT_EQ(TimeText(b->EndLogTimeMeas()), QStringLiteral("2012-01-04 08:00:07.000"));

    ASSERT_EQ(a->Channels.Count(), 2);
    // The position in the list, the ID and the number are different things: here they are 1, 1 and
    // 2.
    TChannel* ch = a->Channels.Item(1);
    EXPECT_EQ(ch->ID(), 1);
    EXPECT_EQ(ch->Num(), 2);
    EXPECT_EQ(ch->Name(), QStringLiteral("Channel 2"));
    EXPECT_EQ(ch->LabelON(), QStringLiteral("Closed"));
    EXPECT_EQ(ch->Precision(), QStringLiteral("0.00"));
    EXPECT_EQ(ch->ChartMax(), 100.0);
    EXPECT_EQ(ch->ChartMin(), -100.0);
    EXPECT_EQ(ch->GetModeText(), QStringLiteral("Hardware input"));
    EXPECT_EQ(s1->GetDiskSize(),
              s1->Groups.FindByNum(0)->GroupDiskSize() + s1->Groups.FindByNum(1)->GroupDiskSize());
}

// The raw pointers taken here stay usable across reloads because a load updates items that still
// exist in place; holders of such pointers rely on that.
TEST_F(TreeLoadTest, ReloadKeepsObjectsAndDropsWhatVanished) {
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    TDevice* s1 = devices.FindBySerial(QStringLiteral("S1"));
    TGroupLog* a = s1->Groups.FindByNum(0)->Logs.FindByName(LogA);
    TChannel* channel = a->Channels.Item(0);

    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    EXPECT_EQ(devices.FindBySerial(QStringLiteral("S1")), s1);
    EXPECT_EQ(s1->Groups.FindByNum(0)->Logs.FindByName(LogA), a);
    EXPECT_EQ(a->Channels.Item(0), channel);

    // A log without log.db, a log without part databases, a group that left the device
    // database and a device deleted from main.db all disappear.
    QFile::remove(DataPaths::LogDatabase(LogFolder(QStringLiteral("S1"), LogA)));
    // All three part files have to go, since the log counts as vanished when none is left.
    for (int p = 0; p < 3; ++p)
        QFile::remove(DataPaths::PartDatabase(LogFolder(QStringLiteral("S1"), LogB), p));
    // The log's folder stays on disk; the missing row in the device database is what removes group
    // 1.
    Fixture::Exec(DataPaths::DeviceDatabase(Device(QStringLiteral("S1"))),
                  {QStringLiteral("delete from logs where group_num=1")});
    // A deleted device keeps its row in main.db and is merely marked inactive.
    Fixture::Exec(DataPaths::MainDatabase(Data),
                  {QStringLiteral("update Devices set Active=0 where SerialNo='S2'")});
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    EXPECT_EQ(devices.Count(), 1);
    EXPECT_EQ(devices.FindBySerial(QStringLiteral("S2")), nullptr);
    // Group 0 survives with no logs, because the device database still lists both of them even
    // though their files are gone.
    ASSERT_EQ(s1->Groups.Count(), 1);
    EXPECT_EQ(s1->Groups.First()->Logs.Count(), 0);

    // A device database that is gone leaves the groups as they were.
    QFile::remove(DataPaths::DeviceDatabase(Device(QStringLiteral("S1"))));
    // A missing database tells nothing about which groups exist, so it must not be treated like
    // one that lists none.
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    EXPECT_FALSE(s1->HasData());
    EXPECT_EQ(s1->Groups.Count(), 1);
}

TEST_F(TreeLoadTest, StoredSettingsOverrideTheDeviceDatabases) {
    {
        // The block ends before the second load, so the edited names can come back from main.db
        // alone.
        TDevices devices(Data);
        ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
        TGroupLog* a =
            devices.FindBySerial(QStringLiteral("S1"))->Groups.FindByNum(0)->Logs.FindByName(LogA);
        a->Channels.Item(0)->SetName(QStringLiteral("Boiler"));
        a->Channels.Item(0)->SetChartColor(0x123456);
        a->SetLogDesc(QStringLiteral("Night run"));
        a->ParentGroup->SetName(QStringLiteral("Heating"));
        TMainDBManager mainDb(Data);
        // Saving the log also stores its group's name and, with true, its channels; the checks
        // below rely on all three.
        mainDb.SaveLog(*a, true);
    }
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    TGroup* g0 = devices.FindBySerial(QStringLiteral("S1"))->Groups.FindByNum(0);
    TGroupLog* a = g0->Logs.FindByName(LogA);
    EXPECT_EQ(a->Channels.Item(0)->Name(), QStringLiteral("Boiler"));
    EXPECT_EQ(a->Channels.Item(0)->ChartColor(), 0x123456u);
    // A channel that was not edited still shows the name given by the device.
    EXPECT_EQ(a->Channels.Item(1)->Name(), QStringLiteral("Channel 2"));
    EXPECT_EQ(a->LogDesc(), QStringLiteral("Night run"));
    EXPECT_EQ(g0->Name(), QStringLiteral("Heating"));
    // S2 has a log of the same name: keys go through the device, so it is untouched.
    EXPECT_EQ(devices.FindBySerial(QStringLiteral("S2"))
                  ->Groups.FindByNum(0)
                  ->Logs.FindByName(LogA)
                  ->Channels.Item(0)
                  ->Name(),
              QStringLiteral("Channel 1"));

    // Skipping the stored settings brings back the original name, which also proves that the save
    // went to main.db and left the device's databases unchanged.
    TDevices raw(Data);
    ASSERT_TRUE(raw.Load(TStoredSettings::Skip, &Sink));
    EXPECT_EQ(raw.FindBySerial(QStringLiteral("S1"))
                  ->Groups.FindByNum(0)
                  ->Logs.FindByName(LogA)
                  ->Channels.Item(0)
                  ->Name(),
              QStringLiteral("Channel 1"));
}

TEST_F(TreeLoadTest, GroupSettingsPeriodsAndDerivedPeriod) {
    const QString logDb = DataPaths::LogDatabase(LogFolder(QStringLiteral("S1"), LogA));
    // A second row with the same start replaces the first; period 0 is derived from the data.
    Fixture::Exec(logDb, {QStringLiteral("insert into group_settings select 'Renamed',start_date,"
                                         "NULL,'d2',0,0,1,2,'',-1,-1 from group_settings")});
    const QString logDbC = DataPaths::LogDatabase(LogFolder(QStringLiteral("S1"), LogC));
    // With these values the stored period of 10 is not shown: both the period and the break time
    // read -1.
    Fixture::Exec(logDbC, {QStringLiteral("update group_settings set log_type=2,base_trigger=-1,"
                                          "log_period=10")});
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    TDevice* s1 = devices.FindBySerial(QStringLiteral("S1"));
    TGroupLog* a = s1->Groups.FindByNum(0)->Logs.FindByName(LogA);
    // The added row copies the start date of the existing one, so the two collapse into a single
    // entry and the later row wins.
    ASSERT_EQ(a->GroupSettings.Count(), 1);
    EXPECT_EQ(a->GroupSettings.Last()->Name(), QStringLiteral("Renamed"));
    // The stored period is 0, so this value comes from the samples, which lie one second apart.
    EXPECT_EQ(a->GroupSettings.Last()->LogPeriod(), 1.0);

    TGroupLog* c = s1->Groups.FindByNum(1)->Logs.FindByName(LogC);
    EXPECT_EQ(c->LogPeriod(), -1);
    EXPECT_EQ(c->LogBreakTime(), -1);
}

// Serials and log names become parts of paths. Two bad serials and one bad log name must be
// skipped with a warning each, while the rest of the tree loads.
TEST_F(TreeLoadTest, UnsafeNamesAreRefusedAndNothingIsWritten) {
    Fixture::RegisterDevice(Data, QStringLiteral(".."), QStringLiteral("Up"));
    Fixture::RegisterDevice(Data, QStringLiteral("../outside"), QStringLiteral("Escape"));
    Fixture::Exec(DataPaths::DeviceDatabase(Device(QStringLiteral("S1"))),
                  {QStringLiteral("insert into logs values(9,0,'../../evil','2012-01-01 "
                                  "00:00:00.000','NULL')")});
    // Taken as a path from the data folder, "../outside" would land in this directory, so
    // comparing its entries before and after the load shows whether anything was created there.
    const QStringList before = QDir(Dir.path()).entryList();
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    EXPECT_EQ(devices.Count(), 2);
    EXPECT_EQ(Sink.warnings.size(), 3);
    EXPECT_TRUE(Sink.warnings.join(u'\n').contains(QStringLiteral("../../evil")));
    EXPECT_EQ(QDir(Dir.path()).entryList(), before);
    EXPECT_EQ(before,
              (QStringList{QStringLiteral("."), QStringLiteral(".."), QStringLiteral("data")}));
    // The third row of the logs table, the one with the bad name, adds no item to the group.
    EXPECT_EQ(devices.FindBySerial(QStringLiteral("S1"))->Groups.FindByNum(0)->Logs.Count(), 2);
}

TEST_F(TreeLoadTest, ErrorsReachTheSink) {
    const QString logDb = DataPaths::LogDatabase(LogFolder(QStringLiteral("S2"), LogA));
    QFile corrupt(logDb);
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Overwrites the start of the file, where SQLite expects its signature, so the file is
    // rejected as no database at all.
    corrupt.write(QByteArray(4096, 'x'));
    corrupt.close();
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    EXPECT_EQ(
        Sink.errors,
        QStringList{
            QStringLiteral("The file \"%1\" cannot be used: file is not a database").arg(logDb)});
    // The log stays in the tree although its log.db cannot be read.
    ASSERT_EQ(devices.FindBySerial(QStringLiteral("S2"))->Groups.First()->Logs.Count(), 1);

    // A data folder whose parent is a file cannot be created.
    TDevices nowhere(DataPaths::Join(DataPaths::MainDatabase(Data), QStringLiteral("sub")));
    // Load returns false when the data folder itself cannot be made, whereas a damaged file inside
    // it is reported and the load still succeeds.
    EXPECT_FALSE(nowhere.Load(TStoredSettings::Apply, &Sink));
    EXPECT_TRUE(Sink.errors.last().startsWith(QStringLiteral("Could not create")));
}

// A file that cannot be read leaves its item in the tree, marked with the file and the reason;
// everything else loads as before.
TEST_F(TreeLoadTest, DamagedFilesAreMarkedAndTheRestLoads) {
    const QString b = LogFolder(QStringLiteral("S1"), LogB);
    struct Case {
        QString file;
        qint64 keep; // bytes left at the start; the rest is overwritten
        // Tells which item has to carry the damage: device S2 when true, otherwise log B of S1.
        bool deviceDamaged;
    } cases[] = {
        {DataPaths::DeviceDatabase(Device(QStringLiteral("S2"))), 0, true},
        {DataPaths::LogDatabase(b), 0, false},
        {DataPaths::PartDatabase(b, 2), 0, false},
        {DataPaths::PartDatabase(b, 0), 100, false},
    };
    // Each round damages one file, loads into a new tree and puts the file back, so the cases do
    // not add up. The middle part of log B is not among them, as the tree load reads just the
    // first and last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QFile file(c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray sound = file.readAll();
        ASSERT_TRUE(file.seek(c.keep));
        // The file keeps its length. With 100 bytes kept, the SQLite header is intact and the
        // damage shows up later and with another message, which is why the exact reason is
        // compared just for keep == 0.
        file.write(QByteArray(sound.size() - c.keep, 'x'));
        file.close();
        // The sink still holds the error of the previous round, and the list is compared as a
        // whole below.
        Sink.errors.clear();
        TDevices devices(Data);
        ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
        ASSERT_EQ(devices.Count(), 2);
        const TDevice* s1 = devices.FindBySerial(QStringLiteral("S1"));
        const TDevice* s2 = devices.FindBySerial(QStringLiteral("S2"));
        // Refers to a member of the tree, so it is valid as long as devices lives, which is until
        // the end of this round.
        const TFileDamage& damage =
            c.deviceDamaged ? s2->Damage : s1->Groups.FindByNum(0)->Logs.FindByName(LogB)->Damage;
        EXPECT_EQ(damage.file, c.file);
        EXPECT_FALSE(damage.reason.isEmpty());
        if (c.keep == 0) {
            EXPECT_EQ(damage.reason, QStringLiteral("file is not a database"));
        }
        // Exactly one message per damaged file, with the same text that the item carries.
        EXPECT_EQ(Sink.errors, QStringList{damage.Text()});
        EXPECT_EQ(s2->HasData(), !c.deviceDamaged);
        // Without its database a device has no groups to show, but a damaged log keeps its place
        // in the group.
        EXPECT_EQ(s2->Groups.Count(), c.deviceDamaged ? 0 : 1);
        EXPECT_EQ(s1->Groups.Count(), 2);
        EXPECT_EQ(s1->Groups.FindByNum(0)->Logs.Count(), 2);
        EXPECT_EQ(s1->Groups.FindByNum(0)->Logs.FindByName(LogA)->MeasCount(), 10);
        EXPECT_FALSE(s1->Damage.IsSet());
        // WriteOnly truncates the file, so the saved bytes replace the damaged content completely.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sound);
        file.close();
    }
}

// Plays a running log that gained a part after the tree was loaded.
TEST_F(TreeLoadTest, ReloadDeviceAfterNewParts) {
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    TGroupLog* b =
        devices.FindBySerial(QStringLiteral("S1"))->Groups.FindByNum(0)->Logs.FindByName(LogB);
    const QString folder = LogFolder(QStringLiteral("S1"), LogB);
    // Continues log B without a gap: sample 16 follows 15, and 08:00:07.500 follows the last
    // sample at 08:00:07.000. Five more samples bring the count to 20.
    Fixture::CreatePart(DataPaths::PartDatabase(folder, 3), 2, 16, 5, 0.5,
                        ParseTimeText(QStringLiteral("2012-01-04 08:00:07.500")));
    Fixture::Exec(DataPaths::LogDatabase(folder),
                  {QStringLiteral("insert into log_files(part_number,start_date,end_date) "
                                  "values(3,'2012-01-04 08:00:07.500','NULL')")});
    // Reloads one device in place, so the pointer taken before the new part was added still refers
    // to the same log.
    devices.ReloadDevice(QStringLiteral("S1"), &Sink);
    EXPECT_EQ(b->MeasCount(), 20);
    EXPECT_EQ(b->Parts.Last()->PartNumber(), 3);
}

// The end parts come from the data folder's summary while the log's files keep their size and
// time: a summary changed behind the load's back shows, until a part file is touched.
// A first part whose sample numbers begin after the last part's end (here the two files swapped)
// marks its log as damaged and names it, in the tree and in a load of all its parts.
TEST_F(TreeLoadTest, ALogWhoseNumbersRunBackwardsIsDamaged) {
    const QString b = LogFolder(QStringLiteral("S1"), LogB);
    const QString part0 = DataPaths::PartDatabase(b, 0);
    const QString part2 = DataPaths::PartDatabase(b, 2);
    // QFile::rename refuses to overwrite an existing file, so the swap goes through a third name.
    ASSERT_TRUE(QFile::rename(part0, part0 + QStringLiteral(".old")));
    ASSERT_TRUE(QFile::rename(part2, part0));
    ASSERT_TRUE(QFile::rename(part0 + QStringLiteral(".old"), part2));
    TDevices devices(Data);
    ASSERT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    TGroupLog* log =
        devices.FindBySerial(QStringLiteral("S1"))->Groups.FindByNum(0)->Logs.FindByName(LogB);
    ASSERT_TRUE(log);
    // After the swap part 0 starts at sample 11 while part 2 ends at 5. The damage names the first
    // part, although both files are readable databases.
    EXPECT_EQ(log->Damage.file, part0);
    EXPECT_EQ(log->Damage.reason,
              QStringLiteral("its sample numbers begin after those of part 2 end"));
    EXPECT_EQ(Sink.errors, QStringList{log->Damage.Text()});
    try {
        // Loading the parts throws instead of marking the log, but it must blame the same file.
        // The next line is reached just when nothing was thrown.
        TDBManager(Data, log).LoadAllParts();
        ADD_FAILURE() << "all parts loaded";
    } catch (const EFileError& e) {
        EXPECT_EQ(e.Path(), part0);
    }
    EXPECT_FALSE(devices.FindBySerial(QStringLiteral("S1"))
                     ->Groups.FindByNum(0)
                     ->Logs.FindByName(LogA)
                     ->Damage.IsSet());
}

// Runs statements on a database and gives it back its size and times, as a change that its
// summary cannot see.
void ChangeUnseen(const QString& path, const QStringList& statements) {
    // A fatal assertion needs a void function and leaves just that function, so a failure here is
    // recorded but does not stop the calling test.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    Fixture::Exec(path, statements);
    // If the statements made the file grow, its size would give the change away and the test would
    // prove nothing.
    ASSERT_EQ(QFileInfo(path).size(), before.st_size);
    // utimensat takes the access time first, then the modification time. Both are restored to the
    // nanosecond, since a rounded time could itself look like a change.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The opposite of ChangeUnseen: the content and size stay, and the modification time moves on by a
// second. ReadWrite opens the file without truncating it, and Qt needs it open to set the time.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(1),
                                 QFileDevice::FileModificationTime));
}

// A start reads what the summaries keep of the part databases, log.db and main_log.db for as
// long as those files keep their sizes and times, once they have been quiet for a few seconds;
// a changed file is read again, and a store that is no database is made anew.
TEST_F(TreeLoadTest, LogSummariesStandInForTheDatabasesUntilTheFilesChange) {
    // Each field comes from a different source: the count from the part databases, the channel
    // name from log.db and the creation time from the device database. A result therefore shows
    // which of them was read.
    struct TShown {
        qint64 count = -1;
        QString channel;
        QString created;
    };
    // Builds a new tree on each call, so nothing is carried over from an earlier one except what
    // the store holds.
    auto shownOfB = [&] {
        TDevices devices(Data);
        EXPECT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
        const TGroupLog* log =
            devices.FindBySerial(QStringLiteral("S1"))->Groups.FindByNum(0)->Logs.FindByName(LogB);
        return TShown{log->MeasCount(), log->Channels.FindByNum(1)->Name(),
                      TimeText(log->CreatedLogTime())};
    };
    const QString store = DataPaths::Join(Data, TLogSummaries::FileName());
    const QString folder = LogFolder(QStringLiteral("S1"), LogB);
    // Files written a moment ago are not summarised: a change within their time's resolution
    // would not show.
    const QString firstName = shownOfB().channel;
    EXPECT_FALSE(QFile::exists(store));
    // Size and times are unchanged, yet the new name must appear, because no summary exists that
    // could hide it.
    ChangeUnseen(DataPaths::LogDatabase(folder),
                 {QStringLiteral("update chan_conf set name='Changed' where num=1")});
    EXPECT_EQ(shownOfB().channel, QStringLiteral("Changed"));
    // Puts the original name back, so the first summary below is made from the same content as at
    // the start.
    ChangeUnseen(DataPaths::LogDatabase(folder),
                 {QStringLiteral("update chan_conf set name='%1' where num=1").arg(firstName)});

    // Makes the files old enough to count as quiet, so the next load is the one that writes the
    // store.
    Fixture::Backdate(Data);
    const TShown first = shownOfB();
    EXPECT_EQ(first.count, 15);
    EXPECT_EQ(first.channel, firstName);
    ASSERT_TRUE(QFile::exists(store));
    // Plants a false last sample number. A count of 99 can then come from the store alone, as the
    // files still say 15.
    Fixture::Exec(store, {QStringLiteral("update summaries set parts=replace(parts,' 15 ',' 99 ') "
                                         "where log_folder='%1'")
                              .arg(folder)});
    ChangeUnseen(DataPaths::LogDatabase(folder),
                 {QStringLiteral("update chan_conf set name='Renamed' where num=1")});
    const QString deviceDb = DataPaths::DeviceDatabase(Device(QStringLiteral("S1")));
    ChangeUnseen(deviceDb, {QStringLiteral("update logs set start_date='2012-01-04 09:00:00.000' "
                                           "where log_name='%1'")
                                .arg(LogB)});
    TShown shown = shownOfB();
    // All three sources now differ from the store, and the load shows the stored state for each,
    // so none of the databases was read.
    EXPECT_EQ(shown.count, 99);
    EXPECT_EQ(shown.channel, first.channel);
    EXPECT_EQ(shown.created, first.created);

    // One changed part file makes the whole log be read again, log.db included, so the name
    // changed earlier now appears. The creation time stays old because the device database has a
    // summary of its own.
    Touch(DataPaths::PartDatabase(folder, 2));
    shown = shownOfB();
    EXPECT_EQ(shown.count, 15);
    EXPECT_EQ(shown.channel, QStringLiteral("Renamed"));
    EXPECT_EQ(shown.created, first.created);
    // Now the device database counts as changed and its new start time comes through, while the
    // count stays right.
    Touch(deviceDb);
    EXPECT_EQ(shownOfB().created, QStringLiteral("2012-01-04 09:00:00.000"));
    EXPECT_EQ(shownOfB().count, 15);

    // A store that is no database is no summary: the files are read again.
    QFile broken(store);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Without a valid SQLite header the store is unusable; the load falls back to the files,
    // replaces the store and reports no error.
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    EXPECT_EQ(shownOfB().count, 15);
    EXPECT_TRUE(Sink.errors.isEmpty());
    auto db = OpenExisting(store);
    SQLite::Statement q(*db, "select count(*) from summaries;");
    ASSERT_TRUE(q.executeStep());
    // Logs A, B and C of S1 and log A of S2, plus one row for each device.
    EXPECT_EQ(q.getColumn(0).getInt(), 4 + 2); // the logs and the devices
}

// Logs and devices share one table, so the list holds the folders of both. Sorting makes its order
// repeatable.
QStringList SummarisedFolders(const QString& store) {
    QStringList folders;
    auto db = OpenExisting(store);
    SQLite::Statement q(*db, "select log_folder from summaries order by log_folder;");
    while (q.executeStep())
        folders << ColumnText(q.getColumn(0));
    return folders;
}

// The store is a shortcut: while another program holds it the load reads the files and leaves
// the store as it is; folders that are gone lose their summaries at the next save.
TEST_F(TreeLoadTest, AHeldSummariesStoreIsPassedByAndVanishedFoldersAreForgotten) {
    const QString store = DataPaths::Join(Data, TLogSummaries::FileName());
    auto countOfB = [&] {
        TDevices devices(Data);
        EXPECT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
        return devices.FindBySerial(QStringLiteral("S1"))
            ->Groups.FindByNum(0)
            ->Logs.FindByName(LogB)
            ->MeasCount();
    };
    // Without this the files would be too recent to be summarised and there would be no store to
    // hold.
    Fixture::Backdate(Data);
    EXPECT_EQ(countOfB(), 15);
    ASSERT_EQ(SummarisedFolders(store).size(), 4 + 2);

    // S2 stays registered in main.db; what becomes outdated are its two summaries, one for the
    // device and one for its log.
    ASSERT_TRUE(QDir(Device(QStringLiteral("S2"))).removeRecursively());
    {
        SQLite::Database holder(store.toStdString(), SQLite::OPEN_READWRITE);
        // An exclusive transaction on a second connection keeps others from writing the store
        // until the commit.
        holder.exec("begin exclusive;");
        EXPECT_EQ(countOfB(), 15);
        holder.exec("commit;");
    }
    ASSERT_TRUE(QFile::exists(store));
    // S2 is already gone, but its rows are still there, because the load could not save while the
    // store was held.
    EXPECT_EQ(SummarisedFolders(store).size(), 4 + 2);

    // With the store free again, this load saves and drops the two rows of S2. What remains are
    // the three logs of S1 and S1 itself.
    EXPECT_EQ(countOfB(), 15);
    const QStringList kept = SummarisedFolders(store);
    EXPECT_EQ(kept.size(), 3 + 1);
    EXPECT_TRUE(kept.filter(QStringLiteral("S2")).isEmpty())
        << kept.join(QLatin1Char(' ')).toStdString();
}

// A store that cannot be written (a full disk) leaves no file behind, and the load is whole.
TEST_F(TreeLoadTest, ASummariesStoreThatCannotBeWrittenLeavesNoFile) {
    const QString store = DataPaths::Join(Data, TLogSummaries::FileName());
    // The files have to be quiet, or the load would not try to write the store and the limit would
    // have no effect.
    Fixture::Backdate(Data);
    {
        // Stands in for the full disk. It is confined to this block, since the load at the end has
        // to be able to write the store.
        const TFileSizeLimit limit(16);
        TDevices devices(Data);
        EXPECT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
        EXPECT_EQ(devices.FindBySerial(QStringLiteral("S1"))->Groups.FindByNum(0)->Logs.Count(), 2);
    }
    // The trailing star also catches files that SQLite or the save may put beside the store, such
    // as a journal.
    EXPECT_EQ(QDir(Data).entryList({TLogSummaries::FileName() + u'*'}), QStringList());
    // A store that cannot be written costs time at the next start but no data, so the user is not
    // told.
    EXPECT_TRUE(Sink.errors.isEmpty());
    TDevices devices(Data);
    EXPECT_TRUE(devices.Load(TStoredSettings::Apply, &Sink));
    // The failed attempt leaves nothing in the way: the next load writes the complete set of rows.
    EXPECT_EQ(SummarisedFolders(store).size(), 4 + 2);
}

} // namespace
