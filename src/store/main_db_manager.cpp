/*
 * Keeps devices, groups, logs and channels, along with settings and applets, in the main SQLite
 * database. Opening it creates the tables and brings older ones to the current columns. Rows of
 * the tree are found by serial number, group number, log name and channel number through nested
 * sub-queries, not by IDs held in the objects. Saving therefore writes the parents first, while
 * recursive saving also goes down to the children. Loading leaves an object as it is when no row
 * matches, and the group, log and channel queries are prepared once and reused.
 */
#include "store/main_db_manager.h"

#include "store/data_paths.h"
#include "store/device.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// One table's name with the SQL that makes it. The name must equal the one inside create, since
// RebuildTable renames and refills the table by it.
struct TableStatement {
    const char* name;
    const char* create;
    const char* extra; // further statement run with the table's creation, or null
};

// Column order counts: SaveGroup, SaveLog and SaveChannel insert by position without naming
// columns, so a column added here needs a value at the same place there. The statements run at
// every opening, which is why each says IF NOT EXISTS.
const TableStatement Tables[] = {
    {"Devices",
     "CREATE TABLE IF NOT EXISTS \"Devices\"(\"DevID\" INTEGER PRIMARY KEY NOT "
     "NULL,\"SerialNo\" TEXT DEFAULT ('[Unknown]'),\"Name\" TEXT DEFAULT "
     "('[Unknown]'),\"NetSrvAct\" INTEGER DEFAULT (0),\"NetAutoLDL\" INTEGER DEFAULT "
     "(0),\"NetDLPlan\" TEXT,\"LastDLTime\" TEXT,\"NetCMAct\" INTEGER DEFAULT "
     "(1),\"NetAskDomain\" INTEGER DEFAULT (0),\"NetDomain\" TEXT,\"NetIP\" TEXT,\"NetPort\" "
     "INTEGER,\"MBID\" TEXT,\"MBAddr\" INTEGER,\"AddTime\" TEXT DEFAULT (strftime('%Y-%m-%d "
     "%H:%M:%f','now','localtime')),\"DelTime\" TEXT,\"Checked\" INTEGER DEFAULT (1),\"Active\" "
     "INTEGER DEFAULT (1) );",
     nullptr},
    {"Groups",
     "CREATE TABLE if not exists \"Groups\" (\"GroupID\" INTEGER PRIMARY KEY NOT NULL,\"DevID\" "
     "INTEGER NOT NULL,\"Num\" INTEGER,\"Name\" TEXT,\"Desc\" TEXT,\"CommonScale\" INTEGER "
     "DEFAULT (2) );",
     nullptr},
    {"Logs",
     "CREATE TABLE if not exists \"Logs\" (\"LogID\" INTEGER PRIMARY KEY NOT NULL,\"GroupID\" "
     "INTEGER NOT NULL,\"Num\" INTEGER,\"LogName\" TEXT,\"LogDesc\" TEXT,\"BreakTime\" "
     "REAL,\"CommonScale\" INTEGER,\"Checked\" INTEGER DEFAULT (1) );",
     nullptr},
    {"Channels",
     "CREATE TABLE if not exists \"Channels\" (\"ChID\" INTEGER PRIMARY KEY NOT NULL,\"LogID\" "
     "INTEGER NOT NULL,\"Num\" INTEGER,\"Name\" TEXT,\"Mode\" INTEGER,\"Unit\" TEXT,\"Format\" "
     "INTEGER,\"LabelON\" TEXT,\"LabelOFF\" TEXT,\"Expression\" TEXT,\"Precision\" "
     "TEXT,\"HiValue\" REAL,\"LoValue\" REAL,\"ChartManRng\" INTEGER DEFAULT (0),\"ChartMax\" "
     "REAL,\"ChartMin\" REAL,\"ChartColor\" INTEGER );",
     nullptr},
    {"Applets",
     "CREATE TABLE IF NOT EXISTS \"Applets\" (\"ID\" INTEGER UNIQUE,\"Name\" TEXT,\"URL\" TEXT "
     "DEFAULT ('about:blank') );",
     nullptr},
    {"Settings",
     "CREATE TABLE IF NOT EXISTS \"Settings\"(\r\n\"SettingName\" TEXT UNIQUE NOT "
     "NULL,\r\n\"SettingValue\" TEXT );",
     "CREATE INDEX IF NOT EXISTS \"Settings_SettingName_idx\" on Settings (SettingName ASC);"},
    {"NoteAppearances",
     "CREATE TABLE IF NOT EXISTS \"NoteAppearances\"(\r\n\"ID\" INTEGER UNIQUE NOT "
     "NULL,\r\n\"Name\" TEXT,\r\n\"Shape\" INTEGER,\r\n\"BorderW\" INTEGER,\r\n\"BorderRnd\" "
     "INTEGER,\r\n\"LineColor\" INTEGER,\r\n\"BkColor\" INTEGER,\r\n\"FontColor\" "
     "INTEGER,\r\n\"Offset\" TEXT );",
     nullptr},
};

// Keys are sub-queries on bound parameters: serial numbers and log names never enter the text.
const char DeviceKey[] =
    "(select max(DevID) from Devices where Active=1 and SerialNo=:KeySerialNo)";
// max() over no rows gives null. As the primary key in a "replace into", null lets SQLite assign a
// new ID, while a found ID replaces that row; in a select, comparing with null matches nothing.
const char GroupKey[] = "(select max(GroupID) from Groups where DevID=(select max(DevID) from "
                        "Devices where Active=1 and SerialNo=:KeySerialNo) and Num=:KeyGroupNum)";

// Nests GroupKey, so it needs :KeySerialNo and :KeyGroupNum as well as :KeyLogName. A parameter
// name used several times in one statement is a single parameter, so one bind serves every place.
std::string LogKey() {
    return std::string("(select max(LogID) from Logs where GroupID=") + GroupKey +
           " and LogName=:KeyLogName)";
}

// Needs the three parameters of LogKey and :KeyChNum, which BindLogKey does not bind; callers bind
// it themselves.
std::string ChannelKey() {
    return "(select max(ChID) from Channels where LogID=" + LogKey() + " and Num=:KeyChNum)";
}

// getIndex gives 0 for a name the statement does not contain, where a plain bind would throw. This
// lets the key binders below serve statements that use only some of the keys.
void BindIfPresent(SQLite::Statement& q, const char* name, const std::string& value) {
    if (q.getIndex(name) > 0)
        q.bind(name, value);
}

void BindIfPresent(SQLite::Statement& q, const char* name, int value) {
    if (q.getIndex(name) > 0)
        q.bind(name, value);
}

void BindDeviceKey(SQLite::Statement& q, const TDevice& device) {
    BindIfPresent(q, ":KeySerialNo", Utf8(device.SerialNo()));
}

// Dereferences ParentDevice, so callers check it first.
void BindGroupKey(SQLite::Statement& q, const TGroup& group) {
    BindDeviceKey(q, *group.ParentDevice);
    BindIfPresent(q, ":KeyGroupNum", group.Num());
}

// Binds the whole path from device to log. Group and device must both be there, which LogHasDevice
// checks.
void BindLogKey(SQLite::Statement& q, const TGroupLog& log) {
    BindGroupKey(q, *log.ParentGroup);
    BindIfPresent(q, ":KeyLogName", Utf8(log.LogName()));
}

// A kept statement is reset after each use, so that it holds no read lock between uses; every
// use binds all its parameters anew.
class TStatementReset {
public:
    explicit TStatementReset(SQLite::Statement& q) : FQ(q) {}
    // tryReset reports an error by its return value instead of throwing, as a destructor needs.
    ~TStatementReset() { FQ.tryReset(); }
    TStatementReset(const TStatementReset&) = delete;
    TStatementReset& operator=(const TStatementReset&) = delete;

private:
    SQLite::Statement& FQ;
};

// True when the log's path up to its device is complete; without it the key sub-queries have no
// values to bind, and saves and loads of logs and channels do nothing.
bool LogHasDevice(const TGroupLog& log) {
    return log.ParentGroup && log.ParentGroup->ParentDevice;
}

// The log is reached through the list that owns the channel. Null for a channel in no list, or in
// a list that belongs to no log.
TGroupLog* ChannelLog(const TChannel& channel) {
    return channel.Owner() ? channel.Owner()->Log : nullptr;
}

// Translated at each call, so the result follows the language in use at that moment; untranslated
// it reads "[Demo Site for Device 1]".
QString DemoAppletName() {
    return QStringLiteral("[%1]").arg(
        QCoreApplication::translate("Applets", "Demo Site for Device %1").arg(1));
}

} // namespace

// Creates the named tables in any given database, in the order of Tables and not of the argument.
// A name that is not in Tables is passed over without an error.
void TMainDBManager::EnsureTables(SQLite::Database& db, std::initializer_list<const char*> tables) {
    for (const TableStatement& t : Tables)
        for (const char* name : tables)
            if (std::string(name) == t.name) {
                db.exec(t.create);
                if (t.extra)
                    db.exec(t.extra);
            }
}

TMainDBManager::TMainDBManager(const QString& dataFolder) {
    // SQLite creates a missing file but not a missing folder, so the folder comes first.
    QDir().mkpath(dataFolder);
    const QString path = DataPaths::MainDatabase(dataFolder);
    OnDatabaseFile(path, [&] {
        FDb = OpenOrCreate(path);
        // Needs FDb open, and has to run before other members use the tables.
        UpgradeSchema();
    });
}

TMainDBManager::~TMainDBManager() = default;

// Gives a null string when the setting has no row, and throws when the Settings table does not
// exist, which UpgradeSchema relies on for a new database.
QString TMainDBManager::ReadSetting(const QString& name) {
    SQLite::Statement q(*FDb, "select SettingValue from Settings where SettingName=:SettingName;");
    q.bind(":SettingName", Utf8(name));
    return q.executeStep() ? ColumnText(q.getColumn(0)) : QString();
}

// SettingName is unique, so "replace" overwrites the earlier value instead of adding a second row.
void TMainDBManager::WriteSetting(const QString& name, const QString& value) {
    SQLite::Statement q(*FDb,
                        "replace into Settings(SettingName,SettingValue) values(:Name,:Value);");
    q.bind(":Name", Utf8(name));
    q.bind(":Value", Utf8(value));
    q.exec();
}

// Runs at each opening. Missing tables are created whatever the version; tables are also rebuilt
// when the stored version is 8 or lower, or is missing or not a number, which counts as -1.
void TMainDBManager::UpgradeSchema() {
    int version = -1;
    try {
        bool ok = false;
        version = ReadSetting(QStringLiteral("MainDBVer")).toInt(&ok);
        if (!ok)
            version = -1;
    } catch (const SQLite::Exception&) {
        version = -1; // no Settings table yet
    }
    {
        // One transaction spans all tables: an exception before the commit rolls everything back,
        // so no table is left renamed or half copied.
        SQLite::Transaction transaction(*FDb);
        for (const TableStatement& t : Tables) {
            // Must precede RebuildTable, whose rename needs an existing table.
            FDb->exec(t.create);
            if (t.extra)
                FDb->exec(t.extra);
            if (version > 8)
                continue;
            const std::string name = t.name;
            // Below these versions the table is only created, not rebuilt. With version 7, for
            // example, Applets is rebuilt and NoteAppearances is not; with version 8 both are.
            if ((version < 7 && name == "Applets") || (version < 8 && name == "NoteAppearances"))
                continue;
            RebuildTable(t.name, t.create);
            // The index made above moved with the renamed table and went when that was dropped, so
            // it is made again on the new one.
            if (t.extra)
                FDb->exec(t.extra);
        }
        transaction.commit();
    }
    // Written only after the commit, so the mark never runs ahead of the tables. A mark higher
    // than CurrentVersion is left as it is.
    if (version < CurrentVersion) {
        try {
            WriteSetting(QStringLiteral("MainDBVer"), QString::number(CurrentVersion));
        } catch (const SQLite::Exception&) {
            // Not marked: the next manager upgrades again, which keeps every row.
        }
    }
}

// Gives an older table the columns of the current statement, filled with their defaults.
void TMainDBManager::RebuildTable(const char* table, const char* createStatement) {
    // table_info lists the columns in table order, the same order in which "select *" returns them
    // below, so names and values pair up. The block ends the query before the table is altered.
    std::string columns;
    {
        SQLite::Statement info(*FDb, std::string("PRAGMA table_info('") + table + "')");
        while (info.executeStep()) {
            if (!columns.empty())
                columns += ',';
            columns += '"' + info.getColumn("name").getString() + '"';
        }
    }
    const std::string old = std::string(table) + "_old";
    // Renaming frees the name; otherwise IF NOT EXISTS in the create statement would find the old
    // table and do nothing.
    FDb->exec("alter table '" + std::string(table) + "' rename to '" + old + "';");
    FDb->exec(createStatement);
    // Only the old columns are named, so new ones take their defaults: a Groups table without
    // CommonScale gets 2 in each row. An old column that the current statement lacks makes the
    // insert throw, and the caller's transaction undoes the rebuild.
    FDb->exec("INSERT INTO " + std::string(table) + " (" + columns + ") SELECT * FROM " + old +
              ";");
    FDb->exec("drop table '" + old + "'");
}

// Updates the active row of this serial number or, when there is none, inserts one. Returns 0
// after an update and the new row ID after an insert. oldSerialNo finds the row under its former
// number when the serial number itself has changed.
int TMainDBManager::SaveDevice(const TDevice& device, bool recursive, const QString* oldSerialNo) {
    if (recursive)
        for (TGroup* group : device.Groups)
            SaveGroup(*group, true);
    const char* fields[] = {":SerialNo",  ":Name",       ":NetSrvAct", ":NetAutoLDL",
                            ":NetDLPlan", ":LastDLTime", ":NetCMAct",  ":NetAskDomain",
                            ":NetDomain", ":NetIP",      ":NetPort",   ":MBID",
                            ":MBAddr"};
    // Shared by both statements, which must therefore contain each of these names; the two
    // parameters that only the update has are bound apart.
    auto bindFields = [&](SQLite::Statement& q) {
        q.bind(fields[0], Utf8(device.SerialNo()));
        q.bind(fields[1], Utf8(device.Name()));
        q.bind(fields[2], device.NetSrvAct() ? 1 : 0);
        q.bind(fields[3], device.NetAutoLDL() ? 1 : 0);
        q.bind(fields[4], Utf8(device.NetDLPlan()));
        q.bind(fields[5], Utf8(TimeText(device.LastDLTime())));
        q.bind(fields[6], device.NetCMAct() ? 1 : 0);
        q.bind(fields[7], device.NetAskDomain() ? 1 : 0);
        q.bind(fields[8], Utf8(device.NetDomain()));
        q.bind(fields[9], Utf8(device.NetIP()));
        q.bind(fields[10], device.NetPort());
        q.bind(fields[11], "$00");
        q.bind(fields[12], 0);
    };
    // An update and not a "replace", because replacing would delete the row and with it the
    // columns not listed here, such as AddTime and DelTime.
    SQLite::Statement update(
        *FDb, "update Devices set "
              "SerialNo=:SerialNo,Name=:Name,NetSrvAct=:NetSrvAct,NetAutoLDL=:NetAutoLDL,"
              "NetDLPlan=:NetDLPlan,LastDLTime=:LastDLTime,NetCMAct=:NetCMAct,NetAskDomain=:"
              "NetAskDomain,NetDomain=:NetDomain,NetIP=:NetIP,NetPort=:NetPort,MBID=:MBID,MBAddr=:"
              "MBAddr,Checked=:Checked where Active=1 and SerialNo=:OldSerialNo;");
    bindFields(update);
    update.bind(":Checked", device.Checked() ? 1 : 0);
    update.bind(":OldSerialNo", Utf8(oldSerialNo ? *oldSerialNo : device.SerialNo()));
    // SQLite counts matched rows even if their values stay the same, so saving an unchanged device
    // does not reach the insert.
    if (update.exec() > 0)
        return 0;
    // Active and AddTime are left to their defaults: Active=1 is what lets DeviceKey find the new
    // row, and AddTime becomes the local time of the insert.
    SQLite::Statement insert(
        *FDb, "insert into Devices "
              "(SerialNo,Name,NetSrvAct,NetAutoLDL,NetDLPlan,LastDLTime,NetCMAct,NetAskDomain,"
              "NetDomain,NetIP,NetPort,MBID,MBAddr) "
              "values(:SerialNo,:Name,:NetSrvAct,:NetAutoLDL,:NetDLPlan,:LastDLTime,:NetCMAct,:"
              "NetAskDomain,:NetDomain,:NetIP,:NetPort,:MBID,:MBAddr);");
    bindFields(insert);
    insert.exec();
    return static_cast<int>(FDb->getLastInsertRowid());
}

// Does nothing for a group without a device.
void TMainDBManager::SaveGroup(const TGroup& group, bool recursive) {
    if (!group.ParentDevice)
        return;
    // The device row has to exist first: DevID may not be null, and DeviceKey is null as long as
    // no active device has this serial number.
    SaveDevice(*group.ParentDevice, false);
    if (recursive)
        for (TGroupLog* log : group.Logs)
            SaveLog(*log, true);
    // If the group already has a row, also one just written by a SaveLog above, GroupKey yields
    // its ID and the replacement keeps it, so the logs that refer to it stay attached.
    SQLite::Statement q(*FDb, std::string("replace into Groups values(") + GroupKey + "," +
                                  DeviceKey + ",:Num,:Name,:Desc,:CommonScale);");
    BindGroupKey(q, group);
    q.bind(":Num", group.Num());
    q.bind(":Name", Utf8(group.Name()));
    q.bind(":Desc", Utf8(group.Desc()));
    q.bind(":CommonScale", group.CommonScale());
    q.exec();
}

// Does nothing unless the log has a group and a device. Each channel saved recursively writes this
// log's row too, so LogKey already finds it when the last statement runs.
void TMainDBManager::SaveLog(const TGroupLog& log, bool recursive) {
    if (!LogHasDevice(log))
        return;
    // Not recursive, since SaveGroup would otherwise come back to this log.
    SaveGroup(*log.ParentGroup, false);
    if (recursive)
        for (TChannel* channel : log.Channels)
            SaveChannel(*channel);
    SQLite::Statement q(*FDb, "replace into Logs values(" + LogKey() + "," + GroupKey +
                                  ",:Num,:LogName,:LogDesc,:BreakTime,:CommonScale,:Checked);");
    // :KeyLogName finds the row and :LogName is the value stored; they are separate parameters and
    // both need binding.
    BindLogKey(q, log);
    q.bind(":Num", log.Num());
    q.bind(":LogName", Utf8(log.LogName()));
    q.bind(":LogDesc", Utf8(log.LogDesc()));
    q.bind(":BreakTime", log.LogBreakTime());
    q.bind(":CommonScale", log.CommonScale() ? 1 : 0);
    q.bind(":Checked", log.Checked() ? 1 : 0);
    q.exec();
}

// Copies the current row of a query into the channel. Columns are found by name, so their order in
// the query is free, but a query that lacks one of them throws. The caller must have stepped onto
// a row.
void ReadChannelSettings(SQLite::Statement& row, TChannel& channel) {
    SQLite::Statement& q = row;
    channel.SetNum(q.getColumn("Num").getInt());
    channel.SetName(ColumnText(q.getColumn("Name")));
    channel.SetMode(q.getColumn("Mode").getInt());
    channel.SetValueUnit(ColumnText(q.getColumn("Unit")));
    channel.SetFormat(q.getColumn("Format").getInt());
    channel.SetLabelON(ColumnText(q.getColumn("LabelON")));
    channel.SetLabelOFF(ColumnText(q.getColumn("LabelOFF")));
    channel.SetExpression(ColumnText(q.getColumn("Expression")));
    channel.SetPrecision(ColumnText(q.getColumn("Precision")));
    channel.SetHiValue(q.getColumn("HiValue").getDouble());
    channel.SetLoValue(q.getColumn("LoValue").getDouble());
    channel.SetChartManualRange(q.getColumn("ChartManRng").getInt() != 0);
    channel.SetChartMax(q.getColumn("ChartMax").getDouble());
    channel.SetChartMin(q.getColumn("ChartMin").getDouble());
    // Read as 64 bits, so a stored value above 2147483647 is not cut down to an int.
    channel.SetChartColor(ColorFromStored(q.getColumn("ChartColor").getInt64()));
}

// The counterpart of ReadChannelSettings, over the same fifteen columns; a setting added to one
// belongs in the other. The statement must contain every name bound here, as bind throws for an
// unknown one.
void BindChannelSettings(SQLite::Statement& statement, const TChannel& channel) {
    SQLite::Statement& q = statement;
    q.bind(":Num", channel.Num());
    q.bind(":Name", Utf8(channel.Name()));
    q.bind(":Mode", channel.Mode());
    q.bind(":Unit", Utf8(channel.ValueUnit()));
    q.bind(":Format", channel.Format());
    q.bind(":LabelON", Utf8(channel.LabelON()));
    q.bind(":LabelOFF", Utf8(channel.LabelOFF()));
    q.bind(":Expression", Utf8(channel.Expression()));
    q.bind(":Precision", Utf8(channel.Precision()));
    q.bind(":HiValue", channel.HiValue());
    q.bind(":LoValue", channel.LoValue());
    q.bind(":ChartManRng", channel.ChartManualRange() ? 1 : 0);
    q.bind(":ChartMax", channel.ChartMax());
    q.bind(":ChartMin", channel.ChartMin());
    q.bind(":ChartColor", ColorToStored(channel.ChartColor()));
}

// Writes up to four rows: SaveLog saves the log after its group, and that after its device, before
// the channel follows. Does nothing when the channel is not tied to a log with a device.
void TMainDBManager::SaveChannel(const TChannel& channel) {
    TGroupLog* log = ChannelLog(channel);
    if (!log || !LogHasDevice(*log))
        return;
    SaveLog(*log, false);
    SQLite::Statement q(*FDb, "replace into Channels values(" + ChannelKey() + "," + LogKey() +
                                  ",:Num,:Name,:Mode,:Unit,:Format,:LabelON,:LabelOFF,:"
                                  "Expression,:Precision,:HiValue,:LoValue,:ChartManRng,:"
                                  "ChartMax,:ChartMin,:ChartColor);");
    BindLogKey(q, *log);
    // The same number twice: here it finds an existing row, and as :Num in BindChannelSettings it
    // is stored.
    q.bind(":KeyChNum", channel.Num());
    BindChannelSettings(q, channel);
    q.exec();
}

// Looks the device up by the serial number it already holds, so that must be set first. Among
// several active rows with that number, the one with the highest DevID counts.
void TMainDBManager::LoadDevice(TDevice& device) {
    SQLite::Statement q(*FDb, std::string("select * from Devices where DevID=") + DeviceKey + ";");
    BindDeviceKey(q, device);
    if (!q.executeStep())
        return;
    device.SetDevID(q.getColumn("DevID").getInt());
    device.SetSerialNo(ColumnText(q.getColumn("SerialNo")));
    device.SetName(ColumnText(q.getColumn("Name")));
    device.SetNetDomain(ColumnText(q.getColumn("NetDomain")));
    device.SetNetIP(ColumnText(q.getColumn("NetIP")));
    device.SetNetPort(q.getColumn("NetPort").getInt());
    device.SetMBID(ParseMBID(ColumnText(q.getColumn("MBID"))));
    device.SetMBAddr(q.getColumn("MBAddr").getInt());
    device.SetAddTime(ColumnTime(q.getColumn("AddTime")));
    device.SetChecked(q.getColumn("Checked").getInt() != 0);
}

// Finds the row by the device's serial number and the group's number, both of which must be set
// before the call.
void TMainDBManager::LoadGroup(TGroup& group) {
    if (!group.ParentDevice)
        return;
    // Prepared at the first call and kept. The text holds no values, only parameters, so it fits
    // every group.
    if (!FGroupRow)
        FGroupRow = std::make_unique<SQLite::Statement>(
            *FDb, std::string("select * from Groups where GroupID=") + GroupKey + ";");
    SQLite::Statement& q = *FGroupRow;
    // Made before the first step, so the early return below resets the statement as well.
    const TStatementReset reset(q);
    BindGroupKey(q, group);
    if (!q.executeStep())
        return;
    group.SetNum(q.getColumn("Num").getInt());
    group.SetName(ColumnText(q.getColumn("Name")));
    group.SetDesc(ColumnText(q.getColumn("Desc")));
    // A missing column or a null leaves the group's own value in place, where getInt would turn a
    // null into 0.
    if (HasColumn(q, "CommonScale") && !q.getColumn("CommonScale").isNull())
        group.SetCommonScale(q.getColumn("CommonScale").getInt());
}

// Needs the log's name and its path to a device. Without a stored row the log keeps its present
// values.
void TMainDBManager::LoadLog(TGroupLog& log) {
    if (!LogHasDevice(log))
        return;
    if (!FLogRow)
        FLogRow = std::make_unique<SQLite::Statement>(
            *FDb, "select * from Logs where LogID=" + LogKey() + ";");
    SQLite::Statement& q = *FLogRow;
    const TStatementReset reset(q);
    BindLogKey(q, log);
    if (!q.executeStep())
        return;
    log.SetNum(q.getColumn("Num").getInt());
    log.SetLogName(ColumnText(q.getColumn("LogName")));
    // LogDesc and Checked are read only when the table has them; otherwise the log keeps what it
    // has.
    if (HasColumn(q, "LogDesc"))
        log.SetLogDesc(ColumnText(q.getColumn("LogDesc")));
    log.SetLogBreakTime(q.getColumn("BreakTime").getDouble());
    log.SetCommonScale(q.getColumn("CommonScale").getInt() != 0);
    if (HasColumn(q, "Checked"))
        log.SetChecked(q.getColumn("Checked").getInt() != 0);
}

// Finds the row by channel number within the log, so the channel must have its number and be in
// its log's list before the call. Without a row its settings stay as they are.
void TMainDBManager::LoadChannel(TChannel& channel) {
    TGroupLog* log = ChannelLog(channel);
    if (!log || !LogHasDevice(*log))
        return;
    if (!FChannelRow)
        FChannelRow = std::make_unique<SQLite::Statement>(
            *FDb, "select * from Channels where ChID=" + ChannelKey() + ";");
    SQLite::Statement& q = *FChannelRow;
    const TStatementReset reset(q);
    BindLogKey(q, *log);
    q.bind(":KeyChNum", channel.Num());
    if (!q.executeStep())
        return;
    ReadChannelSettings(q, channel);
}

// The built-in applet, which comes from code and not from the table. ID -1 marks it for
// RetranslateApplets. The names in braces stay in the URL as plain text here.
TAppletItem TMainDBManager::DemoApplet() {
    return TAppletItem{-1, DemoAppletName(),
                       QStringLiteral("AppletSites\\Embedded\\index.html?l={LANG}&dip={DEV1_"
                                      "IP}&dname={DEV1_NAME}&dhport={DEV1_PORT}&dmbport=502"),
                       true};
}

// The built-in applet comes first, followed by the stored ones in ascending ID; an empty table
// still gives a list of one.
QList<TAppletItem> TMainDBManager::LoadApplets() {
    QList<TAppletItem> applets{DemoApplet()};
    SQLite::Statement q(*FDb, "select * from Applets order by id;");
    while (q.executeStep())
        applets << TAppletItem{q.getColumn("ID").getInt(), ColumnText(q.getColumn("Name")),
                               ColumnText(q.getColumn("URL")), false};
    return applets;
}

// ID is unique in the table, so an applet with a known ID overwrites its row and one with a new ID
// adds a row.
void TMainDBManager::SaveApplet(const TAppletItem& applet) {
    SQLite::Statement q(*FDb, "replace into Applets(ID,Name,URL) values(:ID,:Name,:URL);");
    q.bind(":ID", applet.ID);
    q.bind(":Name", Utf8(applet.Name));
    q.bind(":URL", Utf8(applet.URL));
    q.exec();
}

// An ID without a row deletes nothing and raises no error.
void TMainDBManager::DeleteApplet(int id) {
    SQLite::Statement q(*FDb, "delete from  Applets where ID=:ID;");
    q.bind(":ID", id);
    q.exec();
}

// Renames the entries with ID -1 in place, without reading the database; the names of the others
// are stored data and stay as they are.
void TMainDBManager::RetranslateApplets(QList<TAppletItem>& applets) {
    for (TAppletItem& applet : applets)
        if (applet.ID == -1)
            applet.Name = DemoAppletName();
}
