/*
 * Runs TDBManager and the SQL statement builders on real SQLite files in a temporary folder. The
 * parts tests delete or edit part files of one log and check what the manager loads into the log's
 * part list or settings. The merge tests work on two device folders, pass them to the manager by
 * path, and read the changed device database back with SQL. The fixtures are built anew for each
 * test, so removed files and changed rows do not carry over.
 */
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/device.h"
#include "store/sqlite_util.h"

#include "fixture_builder.h"
#include "qt_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Scalar(const QString& dbPath, const char* sql) {
    auto db = OpenExisting(dbPath);
    SQLite::Statement q(*db, sql);
    return q.executeStep() ? ColumnText(q.getColumn(0)) : QStringLiteral("<none>");
}

const QString LogName = QStringLiteral("g0_2012_01_03_10_00_00");

// A log of parts 0..2 of an hour each (3600 samples, 1 s apart, from 10:00:00).
class PartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sample numbers run on across the parts: part 0 holds 1 to 3600, part 1 holds 3601 to
        // 7200 and part 2 holds 7201 to 10800. The tests below rely on these limits.
        Fixture::LogSpec layout{LogName};
        layout.parts = 3;
        layout.samplesPerPart = 3600;
        layout.channels = 1;
        Fixture::CreateDevice(DataPaths::DeviceFolder(Dir.path(), QStringLiteral("S1")),
                              QStringLiteral("S1"), {layout});
        Log = std::make_unique<TGroupLog>(DataPaths::DeviceFolder(Dir.path(), QStringLiteral("S1")),
                                          nullptr);
        // The name must be set before Part() is used, because the part paths are built from the
        // log's own folder.
        Log->SetLogName(LogName);
    }
    QString Part(int n) const { return DataPaths::PartDatabase(Log->DevLogConfDir(), n); }
    // Walks the list in its stored order, so the comparisons check the order of the parts as well
    // as which ones are loaded.
    QList<int> PartNumbers() const {
        QList<int> numbers;
        for (TPartInfo* p : Log->Parts)
            numbers << p->PartNumber();
        return numbers;
    }

    // Declared before Log so that it is destroyed after it: the folder is removed once the log
    // object is gone.
    QTemporaryDir Dir;
    std::unique_ptr<TGroupLog> Log;
};

TEST_F(PartsTest, EndPartsAndAllParts) {
    TDBManager manager(Dir.path(), Log.get());
    // Loads just the first and last part, so part 1 stays out until LoadAllParts.
    manager.LoadEndParts(true);
    EXPECT_EQ(PartNumbers(), (QList<int>{0, 2}));
    manager.LoadAllParts();
    EXPECT_EQ(PartNumbers(), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(Log->Parts.AllPartsLoaded);
    EXPECT_EQ(Log->Parts.Item(1)->FirstSampleID(), 3601);
    EXPECT_EQ(Log->Parts.Item(1)->LastSampleID(), 7200);
    EXPECT_EQ(TimeText(Log->Parts.Item(1)->StartTime()), QStringLiteral("2012-01-03 11:00:00.000"));

    // The list follows the disk: a part whose file is gone drops out on the next load.
    QFile::remove(Part(1));
    manager.LoadAllParts();
    EXPECT_EQ(PartNumbers(), (QList<int>{0, 2}));
    // Item() takes a position, not a part number. With part 1 gone, position 1 holds part 2, which
    // starts at sample 2 * 3600 + 1 = 7201.
    EXPECT_EQ(Log->Parts.Item(1)->FirstSampleID(), 7201);

    // With one part left, first and last are the same file, and it is listed once. AllPartsLoaded
    // still goes back to false, because an end-parts load does not claim completeness.
    QFile::remove(Part(2));
    manager.LoadEndParts(true);
    EXPECT_EQ(PartNumbers(), QList<int>{0});
    EXPECT_FALSE(Log->Parts.AllPartsLoaded);
}

TEST_F(PartsTest, FindPartsForRange) {
    TDBManager manager(Dir.path(), Log.get());
    // Leaves parts 0 and 1, so the log covers 10:00 to 12:00 and a range from 12:30 lies past its
    // end.
    QFile::remove(Part(2));
    manager.LoadAllParts();
    const TDateTime day = EncodeDateTime(2012, 1, 3);
    // TDateTime counts in days, so minutes are divided by 1440: 10:30 is 630 / 1440 of a day.
    auto at = [day](int h, int m) { return day + (h * 60 + m) / 1440.0; };
    struct Case {
        TDateTime start, end;
        int first, last;
    } cases[] = {
        {at(10, 30), at(11, 30), 0, 1},  {at(9, 0), at(10, 15), 0, 0},
        {at(12, 30), at(13, 0), -1, -1}, {at(8, 0), at(9, 0), -1, -1},
        {at(11, 0), at(11, 10), 1, 1},
    };
    // A range that begins before the log is cut to the parts it touches: 9:00 to 10:15 gives 0..0.
    // One wholly outside gives -1 for both ends. A start at exactly 11:00 belongs to part 1 alone,
    // as the last sample of part 0 is at 10:59:59.
    for (const Case& c : cases) {
        const TDBManager::TPartRange r = manager.FindPartsForRange(c.start, c.end);
        EXPECT_EQ(r.first, c.first) << TimeText(c.start).toStdString();
        EXPECT_EQ(r.last, c.last) << TimeText(c.start).toStdString();
    }
}

TEST_F(PartsTest, PartRangeAndHighestSample) {
    // No log is passed here: these calls work from the folder or file they are given.
    TDBManager manager(Dir.path());
    int first = -1, last = -1;
    EXPECT_EQ(manager.GetPartRange(Log->DevLogConfDir(), first, last), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
    // A missing folder returns 1 and resets both numbers to 0. The same numbers would describe a
    // log with just part 0, so callers must look at the return code.
    EXPECT_EQ(manager.GetPartRange(Dir.filePath(QStringLiteral("nowhere")), first, last), 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(manager.GetHighestSampleID(Part(2)), 10800);
    // A missing file gives -1, while an existing part without samples gives 0, as checked below.
    EXPECT_EQ(manager.GetHighestSampleID(Dir.filePath(QStringLiteral("none.db"))), -1);
    Fixture::Exec(Part(2), {QStringLiteral("delete from samples")});
    EXPECT_EQ(manager.GetHighestSampleID(Part(2)), 0);
}

TEST_F(PartsTest, DerivedPeriodRoundsToATenth) {
    TGroupSettings* s = Log->GroupSettings.FindOrAddByStartDate(0);
    TDBManager manager(Dir.path(), Log.get());
    struct Case {
        const char* second;
        double period;
    } cases[] = {{"2012-01-03 10:00:01.240", 1.2},
                 {"2012-01-03 10:00:00.020", 0.0},
                 {"2012-01-03 10:00:00.250", 0.2},
                 {"2012-01-03 10:00:00.350", 0.4}};
    for (const Case& c : cases) {
        Fixture::Exec(Part(0), {QStringLiteral("replace into timestamp values(2,'%1')")
                                    .arg(QString::fromLatin1(c.second))});
        // No case expects -5, so a call that leaves the period alone fails instead of passing on
        // the previous case's result.
        s->SetLogPeriod(-5);
        manager.DerivePeriodFromSamples();
        EXPECT_DOUBLE_EQ(s->LogPeriod(), c.period) << c.second;
    }
}

// Two device folders: the device's own and an exported source.
class MergeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device = Dir.filePath(QStringLiteral("data/S1"));
        // The quote in the folder name would break any SQL text that had the path pasted in
        // unescaped.
        Source = Dir.filePath(QStringLiteral("O'Brien export/S1"));
        Fixture::CreateDevice(Device, QStringLiteral("S1"), {});
        Fixture::CreateDevice(Source, QStringLiteral("S1"), {});
        // A log still running has the text 'NULL' as its end date, not an SQL NULL. Queries for
        // running logs must compare with that text.
        Fixture::Exec(
            DevDb(),
            {QStringLiteral("insert into logs values(5,0,'g0_2012_01_01_00_00_00','2012-01-01 "
                            "00:00:00.000','NULL'),(7,1,'g1_2012_01_02_00_00_00','2012-01-02 "
                            "00:00:00.000','2012-01-02 10:00:00.000')")});
        // The first log is also in the device's list, but with another id, start and end. The
        // other two are new to the device, which lets the merge tests tell an update from an
        // insert.
        Fixture::Exec(
            SrcDb(),
            {QStringLiteral("insert into logs values(1,0,'g0_2012_01_01_00_00_00','2012-01-01 "
                            "00:00:01.000','2012-01-01 05:00:00.000'),(2,2,'g2_2012_01_03_00_"
                            "00_00','2012-01-03 00:00:00.000','NULL'),(3,0,'g0_2012_01_04_00_"
                            "00_00','2012-01-04 00:00:00.000','2012-01-04 01:00:00.000')")});
    }
    QString DevDb() const { return DataPaths::DeviceDatabase(Device); }
    QString SrcDb() const { return DataPaths::DeviceDatabase(Source); }

    QTemporaryDir Dir;
    QString Device;
    QString Source;
};

TEST_F(MergeTest, LogNamesByFilter) {
    TDBManager manager(Dir.path());
    QStringList names;
    // A log counts as running when its end date is 'NULL', here just the one of group 2. lnAll
    // wins over any narrower flag joined to it. Group 0 has two logs: lnOnePerGroup takes the one
    // of 4 January and lnNotPicked the one of 1 January, so both flags together give the full
    // list.
    struct Case {
        int filter;
        QStringList expected;
    } cases[] = {
        {lnAll, {"g0_2012_01_01_00_00_00", "g0_2012_01_04_00_00_00", "g2_2012_01_03_00_00_00"}},
        {lnAll | lnRunning,
         {"g0_2012_01_01_00_00_00", "g0_2012_01_04_00_00_00", "g2_2012_01_03_00_00_00"}},
        {lnRunning, {"g2_2012_01_03_00_00_00"}},
        {lnFinished, {"g0_2012_01_01_00_00_00", "g0_2012_01_04_00_00_00"}},
        // The newest log of each group, and the rest.
        {lnOnePerGroup, {"g0_2012_01_04_00_00_00", "g2_2012_01_03_00_00_00"}},
        {lnNotPicked, {"g0_2012_01_01_00_00_00"}},
        {lnOnePerGroup | lnNotPicked,
         {"g0_2012_01_01_00_00_00", "g0_2012_01_04_00_00_00", "g2_2012_01_03_00_00_00"}},
    };
    for (const Case& c : cases) {
        // The same list is passed for every case without clearing, so the call must replace its
        // contents rather than append.
        EXPECT_EQ(manager.GetLogNames(Source, names, c.filter), 0);
        EXPECT_EQ(names, c.expected) << c.filter;
    }
    EXPECT_EQ(manager.GetLogNames(Dir.filePath(QStringLiteral("none")), names, lnAll), 1);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(MergeTest, MergeLogListKeepsLocalEndAndAddsNewLogs) {
    TDBManager manager(Dir.path());
    ASSERT_EQ(manager.MergeLogList(Source, Device), 0);
    // The shared log keeps its id 5 and its local end 'NULL' but takes the source's start, one
    // second later. New logs are numbered on from the highest local id, 7, in name order: g0 gets
    // 8 and g2 gets 9, whatever their ids in the source. The log known just to the device is
    // untouched.
    EXPECT_EQ(
        Scalar(
            DevDb(),
            "select "
            "group_concat(id||'|'||group_num||'|'||log_name||'|'||start_date||'|'||end_date, ';') "
            "from (select * from logs order by log_name)"),
        QStringLiteral("5|0|g0_2012_01_01_00_00_00|2012-01-01 00:00:01.000|NULL;"
                       "8|0|g0_2012_01_04_00_00_00|2012-01-04 00:00:00.000|2012-01-04 01:00:00.000;"
                       "7|1|g1_2012_01_02_00_00_00|2012-01-02 00:00:00.000|2012-01-02 10:00:00.000;"
                       "9|2|g2_2012_01_03_00_00_00|2012-01-03 00:00:00.000|NULL"));
    EXPECT_EQ(manager.MergeLogList(Source, Dir.filePath(QStringLiteral("none"))), 1);
}

// Each table merges by its own rule. In const_dev_info a local value that the source lacks is
// blanked, dev_settings updates properties the device already has but adds none, and event_log
// keeps the local row on an equal id and adds the rest.
TEST_F(MergeTest, MergeDeviceInfo) {
    Fixture::Exec(
        DevDb(),
        {QStringLiteral("insert into const_dev_info(property_name,property_value) "
                        "values('eth_ip','10.0.0.1')"),
         QStringLiteral(
             "insert into dev_settings(property_name,property_value) values('name','old')"),
         QStringLiteral("insert into event_log values(1,'2012-01-01 00:00:00.000',3,'kept')")});
    Fixture::Exec(
        SrcDb(),
        {QStringLiteral("insert into dev_settings(property_name,property_value) "
                        "values('name','new'),('only_src','x')"),
         QStringLiteral("insert into event_log values(1,'2012-01-01 "
                        "00:00:00.000',3,'other'),(2,'2012-01-02 00:00:00.000',4,'added')")});
    TDBManager manager(Dir.path());
    EXPECT_EQ(manager.MergeDeviceInfo(Source, Device), 0);
    EXPECT_EQ(Scalar(DevDb(), "select ifnull(property_value,'NULL') from const_dev_info where "
                              "property_name='eth_ip'"),
              QStringLiteral("NULL"));
    EXPECT_EQ(Scalar(DevDb(),
                     "select property_value from const_dev_info where property_name='serial_no'"),
              QStringLiteral("S1"));
    EXPECT_EQ(Scalar(DevDb(), "select property_value from dev_settings where property_name='name'"),
              QStringLiteral("new"));
    EXPECT_EQ(Scalar(DevDb(), "select count(*) from dev_settings where property_name='only_src'"),
              QStringLiteral("0"));
    EXPECT_EQ(Scalar(DevDb(), "select group_concat(ev_message) from event_log"),
              QStringLiteral("kept,added"));
}

TEST_F(MergeTest, AddLogsByNameAndDeleteLog) {
    TDBManager manager(Dir.path());
    const QStringList names{QStringLiteral("g2_2012_03_04_05_06_07"),
                            QStringLiteral("g0_2012_01_01_00_00_00")};
    // A null list is reported as -1, apart from the 1 that other calls give for a missing folder.
    EXPECT_EQ(manager.AddLogsByName(Device, nullptr), -1);
    EXPECT_EQ(manager.AddLogsByName(Device, &names), 0);
    // With nothing but a name to go on, group and start are read from it, the log counts as
    // running, and the id is 0.
    EXPECT_EQ(Scalar(DevDb(), "select id||'|'||group_num||'|'||start_date||'|'||end_date from logs "
                              "where log_name='g2_2012_03_04_05_06_07'"),
              QStringLiteral("0|2|2012-03-04 05:06:07.000|NULL"));
    // A name already in the list keeps its row, id 5 included.
    EXPECT_EQ(
        Scalar(DevDb(),
               "select id||'|'||start_date from logs where log_name='g0_2012_01_01_00_00_00'"),
        QStringLiteral("5|2012-01-01 00:00:00.000"));
    EXPECT_EQ(manager.DeleteLog(Device, QStringLiteral("g2_2012_03_04_05_06_07")), 0);
    EXPECT_EQ(Scalar(DevDb(), "select count(*) from logs"), QStringLiteral("2"));
    EXPECT_EQ(manager.DeleteLog(Dir.filePath(QStringLiteral("none")), QStringLiteral("x")), 1);
}

TEST_F(MergeTest, LogListMergeStatements) {
    auto db = OpenExisting(DevDb(), false);
    // The source lies in a folder with a quote in its name: the path is bound, not pasted.
    AttachStatement(SrcDb(), true).Exec(*db);
    // Without a name list, the logs the device lacks are added under their source ids, 2 and 3.
    // The shared log is left alone, hence two changes and not three.
    EXPECT_EQ(LogListMergeStatement(std::nullopt).Exec(*db), 2);
    // A listed log is overwritten even if the device has it: the row ends up with id 0 and the
    // source's end, 05:00. The second name matches no log, quote and all, so one row changes.
    EXPECT_EQ(LogListMergeStatement(QStringList{QStringLiteral("g0_2012_01_01_00_00_00"),
                                                QStringLiteral("it's'); drop table logs; --")})
                  .Exec(*db),
              1);
    // An empty list means no logs, whereas nullopt means no restriction. Mixing them up would
    // merge everything.
    EXPECT_EQ(LogListMergeStatement(QStringList{}).Exec(*db), 0);
    DetachStatement(SrcDb(), true).Exec(*db);
    // Closes the writing connection first, so that Scalar reads what has reached the file.
    db.reset();
    EXPECT_EQ(Scalar(DevDb(), "select group_concat(id||'|'||log_name||'|'||end_date, ';') from "
                              "(select * from logs order by log_name)"),
              QStringLiteral("0|g0_2012_01_01_00_00_00|2012-01-01 05:00:00.000;"
                             "3|g0_2012_01_04_00_00_00|2012-01-04 01:00:00.000;"
                             "7|g1_2012_01_02_00_00_00|2012-01-02 10:00:00.000;"
                             "2|g2_2012_01_03_00_00_00|NULL"));
}

// The alias is the file name without folder and extension, or "src" when the flag is true. Attach
// and detach must get the same path and flag to agree on it.
TEST(StatementBuilders, AliasesAndQuoting) {
    EXPECT_EQ(AttachStatement(QStringLiteral("/a/b/part3.db"), false).sql,
              "ATTACH DATABASE ?1 AS \"part3\";");
    // The path travels as the bound value for ?1, so its quote is not doubled. The alias stands in
    // the SQL text itself, where a double quote must be.
    EXPECT_EQ(AttachStatement(QStringLiteral("/a/it's/part3.db"), false).texts,
              std::vector<std::string>{"/a/it's/part3.db"});
    EXPECT_EQ(DetachStatement(QStringLiteral("/x/main_log.db"), true).sql,
              "DETACH DATABASE \"src\";");
    EXPECT_EQ(DetachStatement(QStringLiteral("/x/we\"ird.db"), false).sql,
              "DETACH DATABASE \"we\"\"ird\";");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("it's part7.db"));
    Fixture::Exec(
        file, {QStringLiteral("create table t(x)"), QStringLiteral("insert into t values(42)")});
    // Runs the statement for real with a space and a single quote in the alias. Inside double
    // quotes neither needs escaping.
    SQLite::Database memory(":memory:", SQLite::OPEN_READWRITE);
    AttachStatement(file, false).Exec(memory);
    SQLite::Statement q(memory, "select x from \"it's part7\".t");
    ASSERT_TRUE(q.executeStep());
    EXPECT_EQ(q.getColumn(0).getInt(), 42);
}

} // namespace
