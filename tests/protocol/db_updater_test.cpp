/*
 * Runs the database updater on pairs of SQLite files, a downloaded source and a local target, and
 * reads the target back with short queries. The kind selects how a part, a log or a main log
 * database is treated, and the merge flag selects between adding to the target and replacing it. A
 * run reads its settings from the public fields, so they are set before each call and may be
 * changed between calls on the same object. Failures are reported by exceptions, after which the
 * target must still hold its old rows.
 */
#include "common/errors.h"
#include "protocol/db_updater.h"
#include "schema/device_schema.h"
#include "store/sqlite_util.h"

#include "fixture_builder.h"
#include "qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Scalar(const QString& db, const char* sql) {
    auto connection = OpenExisting(db);
    SQLite::Statement q(*connection, sql);
    return q.executeStep() ? ColumnText(q.getColumn(0)) : QStringLiteral("<none>");
}

class UpdaterTest : public ::testing::Test {
protected:
    // Source parts live in "new o'clock" (a quote in the path), targets in "device".
    QString New(const char* name) const {
        return Dir.filePath(QStringLiteral("new o'clock/") + name);
    }
    QString Local(const char* name) const { return Dir.filePath(QStringLiteral("device/") + name); }
    QTemporaryDir Dir;
};

TEST_F(UpdaterTest, LastPartMergeAddsOnlyNewRows) {
    // The local part holds ids 1 to 10 and the source ids 5 to 14, so ids 5 to 10 overlap. The
    // merge must end with 14 rows, not 20.
    Fixture::CreatePart(Local("part1.db"), 2, 1, 10, 1.0, EncodeDateTime(2012, 1, 3));
    // Marks one of the overlapping rows, so that the check below can tell whether the merge kept
    // the local row or overwrote it with the source's.
    Fixture::Exec(Local("part1.db"), {QStringLiteral("update samples set ch0=-1 where id=5")});
    Fixture::CreatePart(New("part1.db"), 2, 5, 10, 1.0, EncodeDateTime(2012, 1, 3, 0, 0, 4));
    TDBUpdater updater;
    updater.Source = New("part1.db");
    updater.Target = Local("part1.db");
    updater.Kind = TDBUpdater::Part;
    updater.Merge = true;
    updater.Run();
    EXPECT_EQ(Scalar(Local("part1.db"), "select count(*)||'|'||max(id) from samples"),
              QStringLiteral("14|14"));
    EXPECT_EQ(Scalar(Local("part1.db"), "select ch0 from samples where id=5"),
              QStringLiteral("-1.0"));
    EXPECT_EQ(Scalar(Local("part1.db"), "select count(*) from timestamp"), QStringLiteral("2"));
}

TEST_F(UpdaterTest, OtherPartIsReplacedAndAFailedMergeChangesNothing) {
    Fixture::CreatePart(Local("part0.db"), 2, 1, 3, 1.0, EncodeDateTime(2012, 1, 3));
    Fixture::CreatePart(New("part0.db"), 2, 1, 7, 1.0, EncodeDateTime(2012, 1, 3));
    TDBUpdater updater;
    updater.Source = New("part0.db");
    updater.Target = Local("part0.db");
    updater.Kind = TDBUpdater::Part;
    // Merge has not been set here, so the target's 3 rows give way to the source's 7, and the
    // working copy beside the target is gone afterwards.
    updater.Run();
    EXPECT_EQ(Scalar(Local("part0.db"), "select count(*) from samples"), QStringLiteral("7"));
    EXPECT_FALSE(QFile::exists(Local("part0.db.new~")));

    QFile broken(New("part0.db"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // These bytes are no SQLite header, so the file cannot be read as a database.
    broken.write(QByteArray(2048, 'x'));
    broken.close();
    updater.Merge = true;
    EXPECT_ANY_THROW(updater.Run());
    EXPECT_EQ(Scalar(Local("part0.db"), "select count(*) from samples"), QStringLiteral("7"));

    // A missing or empty source fails the update, which is then never reported as done; the
    // target keeps what it had.
    for (const char* name : {"nothing.db", "empty.db"}) {
        SCOPED_TRACE(name);
        // The temporary QFile closes at the end of the statement and leaves a file of zero bytes.
        // SQLite accepts such a file as an empty database, so the updater has to reject it itself.
        if (QByteArrayView(name) == "empty.db") {
            ASSERT_TRUE(QFile(New(name)).open(QIODevice::WriteOnly));
        }
        updater.Source = New(name);
        for (bool merge : {false, true}) {
            updater.Merge = merge;
            EXPECT_THROW(updater.Run(), EError);
            EXPECT_EQ(Scalar(Local("part0.db"), "select count(*) from samples"),
                      QStringLiteral("7"));
        }
    }
}

TEST_F(UpdaterTest, LogMergeUpgradesTenColumnGroupSettings) {
    // Builds a local log database whose group_settings table has ten columns. The source made
    // below has the eleven-column form, so the merge must first widen the table to take its row.
    Fixture::Exec(
        Local("log.db"),
        {QString::fromLatin1(DeviceSchema::ChanConf), QString::fromLatin1(DeviceSchema::LogFiles),
         QString::fromLatin1(DeviceSchema::LogEventLog),
         QStringLiteral(
             "CREATE TABLE group_settings(name TEXT, start_date DATETIME, end_date "
             "DATETIME, description TEXT, log_period FLOAT, alt_log_period FLOAT, "
             "log_type INTEGER, chan_cnt INTEGER, log_xml_conf blob, base_trigger INTEGER)"),
         QStringLiteral("insert into group_settings values('old','2012-01-01 "
                        "00:00:00.000',NULL,'',1,0,1,2,'',-1)"),
         QStringLiteral(
             "insert into chan_conf "
             "values(1,'Old',1,'V',0,'a','b',1,0,'0.0'),(9,'Gone',1,'V',0,'a','b',1,0,'0.0')"),
         QStringLiteral("insert into log_files(part_number,start_date,end_date) "
                        "values(0,'2012-01-01 00:00:00.000','NULL')")});
    Fixture::LogSpec layout{QStringLiteral("g0_2012_01_01_00_00_00")};
    layout.parts = 2;
    Fixture::CreateLog(Dir.filePath("new o'clock"), layout);
    TDBUpdater updater;
    updater.Source = New("log.db");
    updater.Target = Local("log.db");
    updater.Kind = TDBUpdater::Log;
    updater.Merge = true;
    updater.Run();
    // The old group row is replaced, not kept beside the new one. Channel 1 takes its new name,
    // while the row of channel 9 stays with a null name.
    EXPECT_EQ(Scalar(Local("log.db"), "select count(*) from pragma_table_info('group_settings')"),
              QStringLiteral("11"));
    EXPECT_EQ(Scalar(Local("log.db"), "select group_concat(name) from group_settings"),
              QStringLiteral("Group"));
    EXPECT_EQ(Scalar(Local("log.db"), "select group_concat(num||ifnull(name,'-')) from chan_conf"),
              QStringLiteral("1Channel 1,9-"));
    // An open end date is stored as the text NULL. With an SQL null the concatenation would be
    // null too, and group_concat would skip part 1. Part 0, open before, has received its end
    // time.
    EXPECT_EQ(Scalar(Local("log.db"), "select group_concat(part_number||end_date) from log_files"),
              QStringLiteral("02012-01-01 00:00:09.000,1NULL"));
}

TEST_F(UpdaterTest, FirstMainLogKeepsOnlyTheDownloadedLogs) {
    Fixture::CreateDevice(Dir.filePath("new o'clock"), QStringLiteral("S1"),
                          {Fixture::LogSpec{QStringLiteral("g0_2012_01_01_00_00_00")},
                           Fixture::LogSpec{QStringLiteral("g0_2012_01_02_00_00_00")}});
    // Only the source folder has been filled so far; the target's folder must exist before a
    // database can be created in it.
    QDir().mkpath(Dir.filePath("device"));
    const QStringList updated{QStringLiteral("g0_2012_01_02_00_00_00")};
    TDBUpdater updater;
    updater.Source = New("main_log.db");
    updater.Target = Local("main_log.db");
    updater.Kind = TDBUpdater::MainLog;
    updater.Merge = true;
    // The updater gets a pointer to the list, so the list must live until Run returns. The source
    // names two logs, but only the one listed here may appear in the new target.
    updater.UpdatedLogs = &updated;
    updater.Run();
    EXPECT_EQ(Scalar(Local("main_log.db"), "select group_concat(id||log_name) from logs"),
              QStringLiteral("0g0_2012_01_02_00_00_00"));
    EXPECT_EQ(Scalar(Local("main_log.db"), "select property_value from const_dev_info"),
              QStringLiteral("S1"));

    // Removing a log that has no row is accepted without an exception; the second call then
    // removes the last row.
    TDBUpdater::RemoveLogRow(Local("main_log.db"), QStringLiteral("g9_2012_01_02_00_00_00"));
    TDBUpdater::RemoveLogRow(Local("main_log.db"), QStringLiteral("g0_2012_01_02_00_00_00"));
    EXPECT_EQ(Scalar(Local("main_log.db"), "select count(*) from logs"), QStringLiteral("0"));
}

} // namespace
