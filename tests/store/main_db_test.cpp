/*
 * Checks how the main database of a data folder is created, upgraded, written and read, using real
 * SQLite files in a temporary directory. A test prepares the file with raw SQL or leaves it
 * absent, lets a manager act on it, and then reads the outcome through a separate connection
 * opened by the two helpers, so it sees what was stored and not what a manager remembers. Creation
 * and upgrade happen while TMainDBManager is constructed, so SQL that plays an old file has to run
 * before that. Registration goes through TDBManager and takes its input from an exported device
 * folder kept in a second directory.
 */
#include "common/errors.h"
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/device.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include "fixture_builder.h"
#include "qt_print.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList Columns(const QString& dbPath, const char* table) {
    auto db = OpenExisting(dbPath);
    SQLite::Statement q(*db, std::string("PRAGMA table_info('") + table + "')");
    QStringList names;
    while (q.executeStep())
        names << ColumnText(q.getColumn("name"));
    return names;
}

QString Scalar(const QString& dbPath, const char* sql) {
    auto db = OpenExisting(dbPath);
    SQLite::Statement q(*db, sql);
    return q.executeStep() ? ColumnText(q.getColumn(0)) : QStringLiteral("<none>");
}

// GoogleTest builds a new fixture object for each test, so each one starts with an empty folder
// that goes away with the object.
class MainDbTest : public ::testing::Test {
protected:
    // Works out the path without creating the file, so it can be used to show that the file is
    // absent.
    QString MainDb() const { return DataPaths::MainDatabase(Dir.path()); }
    QTemporaryDir Dir;
};

// Constructing the manager on an empty folder is enough; no save is needed before the tables
// exist.
TEST_F(MainDbTest, NewFileGetsEveryTableAndVersion9) {
    TMainDBManager mainDb(Dir.path());
    for (const char* t :
         {"Devices", "Groups", "Logs", "Channels", "Applets", "Settings", "NoteAppearances"})
        EXPECT_FALSE(Columns(MainDb(), t).isEmpty()) << t;
    // The version is read back as text, the form in which the Settings table keeps its values.
    EXPECT_EQ(mainDb.ReadSetting(QStringLiteral("MainDBVer")), QStringLiteral("9"));
    EXPECT_EQ(Scalar(MainDb(), "select count(*) from sqlite_master where "
                               "name='Settings_SettingName_idx'"),
              QStringLiteral("1"));
}

// The old Logs table has no Checked column, and its two rows differ in each field that is read
// back later.
TEST_F(MainDbTest, UpgradeFrom8AddsLogsCheckedAndKeepsRows) {
    Fixture::Exec(
        MainDb(),
        {QStringLiteral("CREATE TABLE \"Logs\" (\"LogID\" INTEGER PRIMARY KEY NOT "
                        "NULL,\"GroupID\" INTEGER NOT NULL,\"Num\" INTEGER,\"LogName\" "
                        "TEXT,\"LogDesc\" TEXT,\"BreakTime\" REAL,\"CommonScale\" "
                        "INTEGER)"),
         QStringLiteral("insert into Logs values(1,1,0,'g0_2012_01_03_13_36_23','a',1.5,0)"),
         QStringLiteral("insert into Logs values(2,1,1,'g0_2012_01_04_13_36_23','b',2,1)"),
         QStringLiteral("CREATE TABLE Settings(SettingName TEXT UNIQUE NOT NULL, "
                        "SettingValue TEXT)"),
         QStringLiteral("insert into Settings values('MainDBVer','8')"),
         QStringLiteral("insert into Settings values('Other','x')")});
    TMainDBManager mainDb(Dir.path());
    EXPECT_TRUE(Columns(MainDb(), "Logs").contains(QStringLiteral("Checked")));
    // A NULL would not match Checked=1, so a count of 2 means the new column was filled for the
    // old rows too.
    EXPECT_EQ(Scalar(MainDb(), "select count(*) from Logs where Checked=1"), QStringLiteral("2"));
    // The row was inserted with the integer 2. A REAL column turns it into 2.0, so "b2.0" shows
    // both that the row survived and that the column kept its type.
    EXPECT_EQ(Scalar(MainDb(), "select LogDesc||BreakTime from Logs where LogID=2"),
              QStringLiteral("b2.0"));
    EXPECT_EQ(mainDb.ReadSetting(QStringLiteral("MainDBVer")), QStringLiteral("9"));
    EXPECT_EQ(mainDb.ReadSetting(QStringLiteral("Other")), QStringLiteral("x"));
    // In LIKE the underscore stands for any one character, so this finds names of four or more
    // characters ending in "old". None may remain after the upgrade.
    EXPECT_EQ(Scalar(MainDb(), "select count(*) from sqlite_master where name like '%_old'"),
              QStringLiteral("0"));
}

// This older file holds just Devices and Settings, so the upgrade has to widen one table and
// create the others.
TEST_F(MainDbTest, UpgradeFrom6CreatesAppletsAndNoteStylesAnew) {
    Fixture::Exec(MainDb(),
                  {QStringLiteral("CREATE TABLE Devices(DevID INTEGER PRIMARY KEY NOT NULL, "
                                  "SerialNo TEXT, Name TEXT, NetIP TEXT, NetPort INTEGER, Active "
                                  "INTEGER DEFAULT (1))"),
                   QStringLiteral("insert into Devices(SerialNo,Name,NetIP,NetPort) "
                                  "values('S1','Old','10.0.0.2',80)"),
                   QStringLiteral("CREATE TABLE Settings(SettingName TEXT UNIQUE NOT NULL, "
                                  "SettingValue TEXT)"),
                   QStringLiteral("insert into Settings values('MainDBVer','6')")});
    TMainDBManager mainDb(Dir.path());
    const QStringList columns = Columns(MainDb(), "Devices");
    EXPECT_TRUE(columns.contains(QStringLiteral("NetCMAct")));
    // The old table had six columns.
    EXPECT_EQ(columns.size(), 18);
    // Joining with || gives NULL as soon as one operand is NULL, so "Old111" proves that all three
    // flags hold 1. Active got its 1 from the column default when the row was inserted.
    EXPECT_EQ(Scalar(MainDb(), "select Name||NetCMAct||Checked||Active from Devices"),
              QStringLiteral("Old111"));
    EXPECT_EQ(Columns(MainDb(), "Applets").size(), 3);
    EXPECT_EQ(Columns(MainDb(), "NoteAppearances").size(), 9);
    EXPECT_EQ(mainDb.ReadSetting(QStringLiteral("MainDBVer")), QStringLiteral("9"));
}

// The stored version decides, not the shape of the tables: this Logs table has two columns, and
// with version 9 recorded it must keep just those.
TEST_F(MainDbTest, Version9IsNotRebuilt) {
    Fixture::Exec(MainDb(),
                  {QStringLiteral("CREATE TABLE \"Logs\" (\"LogID\" INTEGER PRIMARY KEY NOT "
                                  "NULL,\"GroupID\" INTEGER NOT NULL)"),
                   QStringLiteral("CREATE TABLE Settings(SettingName TEXT UNIQUE NOT NULL, "
                                  "SettingValue TEXT)"),
                   QStringLiteral("insert into Settings values('MainDBVer','9')")});
    TMainDBManager mainDb(Dir.path());
    EXPECT_EQ(Columns(MainDb(), "Logs").size(), 2);
}

// Neither the device nor the group is saved explicitly; saving the log alone has to create both
// rows, with keys that the joins below can follow.
TEST_F(MainDbTest, SavesInsertMissingAncestorsAndReplaceTheirOwnRow) {
    TDevices devices(Dir.path());
    TDevice* device = devices.FindOrAddBySerial(QStringLiteral("S1"));
    // The letter outside ASCII shows that text survives the trip through the database.
    device->SetName(QStringLiteral("Kocioł"));
    TGroup* group = device->Groups.FindOrAddByNum(2);
    TGroupLog* log = group->Logs.FindOrAddByName(QStringLiteral("g2_2012_01_03_13_36_23"));
    log->SetLogBreakTime(2.5);
    TMainDBManager mainDb(Dir.path());
    mainDb.SaveLog(*log, false);
    EXPECT_EQ(Scalar(MainDb(), "select Name from Devices"), QStringLiteral("Kocioł"));
    EXPECT_EQ(Scalar(MainDb(), "select count(*) from Groups g join Devices d on g.DevID=d.DevID "
                               "where g.Num=2"),
              QStringLiteral("1"));
    EXPECT_EQ(Scalar(MainDb(), "select LogName||'|'||BreakTime from Logs l join Groups g on "
                               "l.GroupID=g.GroupID"),
              QStringLiteral("g2_2012_01_03_13_36_23|2.5"));

    // A second save of the same log must find its row again: one row, now with 4.0, and no second
    // group either.
    log->SetLogBreakTime(4);
    mainDb.SaveLog(*log, false);
    EXPECT_EQ(Scalar(MainDb(), "select count(*)||'|'||max(BreakTime) from Logs"),
              QStringLiteral("1|4.0"));
    EXPECT_EQ(Scalar(MainDb(), "select count(*) from Groups"), QStringLiteral("1"));

    // A free-standing log or group has no keys: nothing is saved.
    TGroupLog orphan(QStringLiteral("/x"), nullptr);
    mainDb.SaveLog(orphan, true);
    EXPECT_EQ(Scalar(MainDb(), "select count(*) from Logs"), QStringLiteral("1"));
}

// One manager loads the rows of many channels in turn (as a tree load does): each gets its own
// row, and between loads the file is free for another connection to write.
TEST_F(MainDbTest, LoadsEachChannelsOwnRowAndLeavesTheFileFreeBetweenLoads) {
    // Both logs belong to one group and will hold channels with the same numbers, so a channel
    // number alone does not identify a row.
    const QStringList logNames = {QStringLiteral("g1_2012_01_03_13_36_23"),
                                  QStringLiteral("g1_2012_01_04_13_36_23")};
    {
        // The inner block destroys the writing tree and manager, so the loads below start with new
        // objects and must get the names from the file.
        TDevices devices(Dir.path());
        TGroup* group = devices.FindOrAddBySerial(QStringLiteral("S1"))->Groups.FindOrAddByNum(1);
        TMainDBManager mainDb(Dir.path());
        for (int l = 0; l < 2; ++l) {
            TGroupLog* log = group->Logs.FindOrAddByName(logNames[l]);
            for (int num = 1; num <= 2; ++num)
                log->Channels.FindOrAddByNum(num)->SetName(
                    QStringLiteral("L%1C%2").arg(l).arg(num));
            // The names carry their own position: log 1, channel 2 becomes "L1C2", so a wrongly
            // matched row shows at once. Passing true is what gets the channels stored here.
            mainDb.SaveLog(*log, true);
        }
    }
    TDevices devices(Dir.path());
    TGroup* group = devices.FindOrAddBySerial(QStringLiteral("S1"))->Groups.FindOrAddByNum(1);
    TMainDBManager mainDb(Dir.path());
    // Each step changes the log, and the channel number varies as well, so a key left over from
    // the previous load would return a wrong name.
    const std::pair<int, int> order[] = {{1, 2}, {0, 1}, {1, 1}, {0, 2}};
    for (const auto& [l, num] : order) {
        TChannel* channel = group->Logs.FindOrAddByName(logNames[l])->Channels.FindOrAddByNum(num);
        mainDb.LoadChannel(*channel);
        EXPECT_EQ(channel->Name(), QStringLiteral("L%1C%2").arg(l).arg(num));
    }
    // Writes while mainDb is still alive; a read left unfinished by the last load could lock the
    // file against this. The update hits channel 2 of both logs.
    OpenExisting(MainDb(), false)->exec("update Channels set Name='renamed' where Num=2");
    TChannel* channel = group->Logs.FindOrAddByName(logNames[0])->Channels.FindOrAddByNum(2);
    // This channel was already loaded as "L0C2", so the new name proves that loading again reads
    // the file anew.
    mainDb.LoadChannel(*channel);
    EXPECT_EQ(channel->Name(), QStringLiteral("renamed"));
}

// Rows are found by serial number. Given the old serial, a save renames the existing row; without
// it, an unknown serial adds another row.
TEST_F(MainDbTest, SaveDeviceUnderANewSerial) {
    TDevices devices(Dir.path());
    TDevice* device = devices.FindOrAddBySerial(QStringLiteral("Net120103133623123"));
    device->SetChecked(true);
    TMainDBManager mainDb(Dir.path());
    mainDb.SaveDevice(*device, false);
    // Has to be copied before SetSerialNo replaces the value, since it is the key of the stored
    // row.
    const QString old = device->SerialNo();
    device->SetSerialNo(QStringLiteral("12345"));
    mainDb.SaveDevice(*device, false, &old);
    // One row followed by its serial: "1" and "12345" joined give "112345".
    EXPECT_EQ(Scalar(MainDb(), "select count(*)||SerialNo from Devices"), QStringLiteral("112345"));
    device->SetSerialNo(QStringLiteral("67890"));
    mainDb.SaveDevice(*device, false);
    EXPECT_EQ(Scalar(MainDb(), "select count(*) from Devices"), QStringLiteral("2"));

    // A device without a parent that knows nothing but its serial, so the other values must come
    // from the row.
    TDevice loaded(QString(), nullptr);
    loaded.SetSerialNo(QStringLiteral("12345"));
    mainDb.LoadDevice(loaded);
    EXPECT_EQ(loaded.DevID(), 1);
    EXPECT_TRUE(loaded.Checked());
    // The test never sets this time, so a positive value was supplied by the save.
    EXPECT_GT(loaded.AddTime(), 0);
}

// Keeps the exported folders in a directory of their own, apart from the data folder that
// registration writes to.
class RegistrationTest : public MainDbTest {
protected:
    // The folder name is the serial in hex plus the port, so 777 with port 81 gives "373737-81".
    // One serial can thus be exported several times, and a serial such as ".." still makes a
    // usable folder name while the database inside holds it unchanged.
    QString ExportFolder(const char* serial, const char* port) {
        const QString folder = Export.filePath(QStringLiteral("%1-%2").arg(
            QString::fromLatin1(serial).toUtf8().toHex(), QString::fromLatin1(port)));
        Fixture::CreateDevice(folder, QString::fromLatin1(serial), {});
        // The port is stored inside a phrase such as "port 8080 tcp", so registration has to
        // extract the number.
        Fixture::Exec(DataPaths::DeviceDatabase(folder),
                      {QStringLiteral("insert into dev_settings(property_name,property_value) "
                                      "values('eth_ip','192.0.2.7'),('eth_domain','logger'),"
                                      "('eth_port','port %1 tcp')")
                           .arg(QString::fromLatin1(port))});
        return folder;
    }
    QTemporaryDir Export;
};

TEST_F(RegistrationTest, NewSerialDeletedRowAndPortZero) {
    TDBManager manager(Dir.path());
    EXPECT_EQ(manager.CountActiveDevices(), 0);
    manager.RegisterDevice(ExportFolder("777", "8080"));
    // The export supplies no name here, so a new row gets one made from its serial.
    EXPECT_EQ(
        Scalar(MainDb(), "select Name||'|'||NetIP||'|'||NetPort||'|'||NetDomain from Devices"),
        QStringLiteral("Device 777|192.0.2.7|8080|logger"));
    EXPECT_EQ(manager.CountActiveDevices(), 1);

    // Known serial: the address follows the controller, port 0 stands for 80, the name stays.
    Fixture::Exec(MainDb(), {QStringLiteral("update Devices set Name='Mine'")});
    manager.RegisterDevice(ExportFolder("777", "0"));
    EXPECT_EQ(Scalar(MainDb(), "select count(*)||'|'||Name||'|'||NetPort from Devices"),
              QStringLiteral("1|Mine|80"));

    // After deletion the same serial gets a new row.
    TDevice deleted(QString(), nullptr);
    deleted.SetSerialNo(QStringLiteral("777"));
    deleted.SetDevID(1);
    // Deletion keeps the row and fills DelTime; the device merely stops counting as active.
    manager.MarkDeviceDeleted(deleted);
    EXPECT_EQ(manager.CountActiveDevices(), 0);
    EXPECT_NE(Scalar(MainDb(), "select DelTime from Devices"), QString());
    manager.RegisterDevice(ExportFolder("777", "81"));
    // The deleted row stays as DevID 1 beside the new DevID 2. The new one has the default name
    // again, not the "Mine" given to the old row.
    EXPECT_EQ(Scalar(MainDb(), "select count(*)||'|'||max(DevID) from Devices"),
              QStringLiteral("2|2"));
    EXPECT_EQ(Scalar(MainDb(), "select Name from Devices where Active=1"),
              QStringLiteral("Device 777"));
}

// Taken as a folder name, this serial would lead out of the data folder. The missing main.db shows
// that the refusal comes before the database is even created.
TEST_F(RegistrationTest, UnsafeSerialIsRefusedBeforeAnythingIsWritten) {
    const QString folder = ExportFolder("..", "80");
    TDBManager manager(Dir.path());
    EXPECT_THROW(manager.RegisterDevice(folder), EError);
    EXPECT_FALSE(QFileInfo::exists(MainDb()));
}

// The list begins with a built-in entry, ID -1, that exists without being saved. Stored applets
// follow it, and ID 2 comes before ID 3 although it was saved later.
TEST_F(MainDbTest, Applets) {
    TMainDBManager mainDb(Dir.path());
    QList<TAppletItem> applets = mainDb.LoadApplets();
    ASSERT_EQ(applets.size(), 1);
    EXPECT_EQ(applets[0].ID, -1);
    EXPECT_EQ(applets[0].Name, QStringLiteral("[Demo Site for Device 1]"));
    EXPECT_TRUE(applets[0].URL.contains(QStringLiteral("dip={DEV1_IP}&dname={DEV1_NAME}")));
    mainDb.SaveApplet({3, QStringLiteral("Plant"), QStringLiteral("http://x/?ip={DEV1_IP}")});
    mainDb.SaveApplet({2, QStringLiteral("Ąb"), QStringLiteral("about:blank")});
    applets = mainDb.LoadApplets();
    ASSERT_EQ(applets.size(), 3);
    EXPECT_EQ(applets[1].Name, QStringLiteral("Ąb"));
    EXPECT_EQ(applets[2].ID, 3);
    mainDb.DeleteApplet(2);
    EXPECT_EQ(mainDb.LoadApplets().size(), 2);
    // This is still the list loaded before the deletion, so index 1 is the applet with ID 2.
    // Retranslating restores the built-in name in place and leaves the user's names alone.
    applets[0].Name = QStringLiteral("stale");
    TMainDBManager::RetranslateApplets(applets);
    EXPECT_EQ(applets[0].Name, QStringLiteral("[Demo Site for Device 1]"));
    EXPECT_EQ(applets[1].Name, QStringLiteral("Ąb"));
}

} // namespace
