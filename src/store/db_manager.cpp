/*
 * Moves data between the SQLite files of the data folder and the in-memory model: the parts of a
 * log, the log list of a device, copies merged from another folder, and the device list of
 * main.db. Part loading fills FLog->Parts from the log database and then takes the true bounds
 * from the part files, and the later range search relies on that list. Merging opens the target
 * and attaches the other file as "src", so one SQL statement can compare both. The device
 * functions open main.db for one operation at a time. Return codes report absent files or input,
 * while damage and refused names come as exceptions.
 */
#include "store/db_manager.h"

#include "common/errors.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/log_name_converter.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>

namespace {

// An SQL identifier in double quotes, inner quotes doubled.
std::string QuotedIdentifier(const QString& name) {
    // Inside a quoted SQL name a quote is written twice, so a"b becomes "a""b". Without the
    // doubling, the name would end at its first quote and the rest would be read as SQL.
    std::string quoted = "\"";
    for (char c : Utf8(name)) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// The attached source has the fixed name "src", which the merge statements have written into their
// text. Another file takes its name without the last suffix, so "x/a.b.db" becomes a.b. Attaching
// and detaching must pass the same pair of arguments to arrive at the same name.
QString AliasOf(const QString& file, bool source) {
    return source ? QStringLiteral("src") : QFileInfo(file).completeBaseName();
}

// Only rows the target already has are updated; a property found only in the source is not added.
void MergeDeviceProperties(SQLite::Database& db) {
    db.exec("update const_dev_info set property_value=(select srct.property_value from "
            "src.const_dev_info as srct where srct.property_name = const_dev_info.property_name);");
    db.exec("update dev_settings set property_value=(select srct.property_value from "
            "src.dev_settings as srct where srct.property_name = dev_settings.property_name);");
}

} // namespace

int TBoundStatement::Exec(SQLite::Database& db) const {
    SQLite::Statement q(db, sql);
    // SQLite numbers parameters from 1, so texts[0] goes to ?1. The result is the number of rows
    // changed.
    for (size_t i = 0; i < texts.size(); ++i)
        q.bind(static_cast<int>(i) + 1, texts[i]);
    return q.exec();
}

// The path is bound as a value, so quotes in a folder name need no care; the schema name is put
// into the text and therefore quoted.
TBoundStatement AttachStatement(const QString& file, bool source) {
    return {"ATTACH DATABASE ?1 AS " + QuotedIdentifier(AliasOf(file, source)) + ";", {Utf8(file)}};
}

TBoundStatement DetachStatement(const QString& file, bool source) {
    return {"DETACH DATABASE " + QuotedIdentifier(AliasOf(file, source)) + ";", {}};
}

// Without a list, the logs whose names the target lacks are taken over with the source's ids. With
// a list, the named logs are taken even if the target has them, and NULL in place of the id keeps
// the source's id out. An empty list is not the same as no list: it gives "in ()", which matches
// nothing in SQLite.
TBoundStatement LogListMergeStatement(const std::optional<QStringList>& names) {
    if (!names)
        return {"insert or ignore into logs select * from src.logs where src.logs.log_name not "
                "in (select log_name from logs);",
                {}};
    TBoundStatement statement{"replace into logs select NULL,group_num,log_name,start_date,"
                              "end_date from src.logs where src.logs.log_name in (",
                              {}};
    for (int i = 0; i < names->size(); ++i) {
        // Two names give "?1,?2", with texts in the same order, since Exec binds by position.
        statement.sql += (i ? ",?" : "?") + std::to_string(i + 1);
        statement.texts.push_back(Utf8(names->at(i)));
    }
    statement.sql += ");";
    return statement;
}

// The functions on a log's parts and the period derivation use FLog without a check, so they need
// a log here. Those that take a folder or a device work without one.
TDBManager::TDBManager(const QString& dataFolder, TGroupLog* log)
    : FDataFolder(dataFolder), FLog(log) {}

namespace {

// SQLite's first complaint about a database that reads but gives rows that cannot be.
QString DamageReason(SQLite::Database& db) {
    // The 1 stops the check at the first problem. The answer can carry heading lines such as "***
    // in database main ***", which say nothing to a user and are removed. An answer of "ok" means
    // the file structure holds, so the fault lies in the order of the rows and the general text is
    // used.
    SQLite::Statement check(db, "PRAGMA quick_check(1)");
    QStringList lines =
        check.executeStep() ? ColumnText(check.getColumn(0)).split(u'\n') : QStringList();
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("***")); });
    const QString found = lines.join(QLatin1Char(' '));
    return found.isEmpty() || found == QLatin1String("ok")
               ? QCoreApplication::translate("Errors", "the samples are out of order")
               : found;
}

// Sample numbers rise through a log (parts may overlap a little, which a selection settles): a
// first part whose numbers begin after the last part's end can only come from a damaged table,
// and would give the log a negative count. Times prove nothing, a controller's clock may go back.
void CheckLogRunsForward(const TParts& parts, const QString& logFolder) {
    // Parts 1 to 500 and 480 to 900 pass, since 1 is not above 900; a first part beginning at 1000
    // with a last part ending at 900 is refused. The sample numbers must have been read from the
    // part files before this call.
    if (parts.Count() < 2 || parts.First()->FirstSampleID() <= parts.Last()->LastSampleID())
        return;
    throw EFileError(
        DataPaths::PartDatabase(logFolder, parts.First()->PartNumber()),
        QCoreApplication::translate("Errors", "its sample numbers begin after those of part %1 end")
            .arg(parts.Last()->PartNumber()));
}

} // namespace

// Gives 0 with the bounds filled, or -1 with them untouched when the part has no file or no sample
// with a time. Callers take -1 as a reason to leave the part out; a damaged part throws instead.
int TDBManager::ReadPartBounds(int partNumber, TPartBounds& bounds) const {
    const QString path = DataPaths::PartDatabase(FLog->DevLogConfDir(), partNumber);
    if (!QFileInfo(path).isFile())
        return -1;
    return OnDatabaseFile(path, [&] {
        auto db = OpenExisting(path);
        // Lowest and highest sample number, each from a row that has a time. The two one-row
        // selects are joined, so if either finds nothing there is no row at all and the part
        // counts as empty.
        SQLite::Statement q(*db, "select * from (select id as first_id,sample_time as first_time "
                                 "from samples_view where first_time is not null order by id asc "
                                 "limit 1), (select id as last_id,sample_time as last_time from "
                                 "samples_view where last_time is not null order by id desc "
                                 "limit 1);");
        if (!q.executeStep())
            return -1;
        bounds.FirstID = q.getColumn("first_id").getInt64();
        bounds.FirstTime = ColumnTime(q.getColumn("first_time"));
        bounds.LastID = q.getColumn("last_id").getInt64();
        bounds.LastTime = ColumnTime(q.getColumn("last_time"));
        // Only a damaged table gives its highest number before its lowest (a controller's
        // clock may go back, so times prove nothing).
        if (bounds.LastID < bounds.FirstID)
            throw EFileError(path, DamageReason(*db));
        return 0;
    });
}

// For callers without an open log database; the overload does the work on a connection the caller
// already holds.
void TDBManager::LoadEndParts(bool readBounds) {
    const QString path = DataPaths::LogDatabase(FLog->DevLogConfDir());
    OnDatabaseFile(path, [&] {
        auto db = OpenExisting(path);
        LoadEndParts(readBounds, *db);
    });
}

void TDBManager::LoadEndParts(bool readBounds, SQLite::Database& logDatabase) {
    TParts& parts = FLog->Parts;
    // In a log with a single part both selects find the same row, and "union" drops the duplicate,
    // so the list gets one part and not two.
    SQLite::Statement q(logDatabase,
                        "select * from (select * from log_files order by part_number asc "
                        "limit 1) union select * from (select * from log_files order by "
                        "part_number desc limit 1);");
    parts.Clear();
    // Both flags are cleared before anything can throw, so a failed load is not taken for a
    // finished one. AllPartsLoaded stays false, as the parts between the ends are not read.
    parts.AllPartsLoaded = false;
    parts.EndPartsLoaded = false;
    while (q.executeStep()) {
        TPartInfo* part = parts.FindOrAddByPartNumber(q.getColumn("part_number").getInt());
        part->SetRecordID(q.getColumn("id").getInt());
        part->SetPartNumber(q.getColumn("part_number").getInt());
        part->SetStartTime(ColumnTime(q.getColumn("start_date")));
        // A part still being written has no end yet, stored as empty or as the text "NULL". Its
        // end time is then left unset, as that text is no time to parse.
        const QString end = ColumnText(q.getColumn("end_date"));
        if (!end.isEmpty() && end.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0)
            part->SetEndTime(ParseTimeText(end));
    }
    // The test also fills in the part: with readBounds the sample numbers and times from the part
    // file replace the times of log_files. A part without usable samples is removed and its
    // neighbour does not take its place, so two parts, one or none can remain.
    parts.RemoveIf([&](TPartInfo& part) {
        if (readBounds) {
            TPartBounds b;
            if (ReadPartBounds(part.PartNumber(), b) != 0 || (b.FirstTime == 0 && b.LastTime == 0))
                return true;
            part.SetFirstSampleID(b.FirstID);
            part.SetLastSampleID(b.LastID);
            part.SetStartTime(b.FirstTime);
            part.SetEndTime(b.LastTime);
        }
        // Without readBounds, the existence of the file is the only condition, and the times from
        // log_files stand.
        return !QFileInfo(DataPaths::PartDatabase(FLog->DevLogConfDir(), part.PartNumber()))
                    .isFile();
    });
    // Only bounds taken from the part files can be compared; without readBounds the sample numbers
    // were not set.
    if (readBounds)
        CheckLogRunsForward(parts, FLog->DevLogConfDir());
    // A log with no usable part stays marked as not loaded.
    parts.EndPartsLoaded = !parts.IsEmpty();
}

void TDBManager::LoadAllParts() {
    TParts& parts = FLog->Parts;
    const QString path = DataPaths::LogDatabase(FLog->DevLogConfDir());
    OnDatabaseFile(path, [&] {
        auto db = OpenExisting(path);
        // Ascending part numbers put the parts in log order, on which First(), Last() and
        // FindPartsForRange depend.
        SQLite::Statement q(*db, "select * from log_files order by part_number asc;");
        parts.Clear();
        while (q.executeStep()) {
            auto part = std::make_unique<TPartInfo>();
            part->SetRecordID(q.getColumn("id").getInt());
            part->SetPartNumber(q.getColumn("part_number").getInt());
            TPartBounds b;
            // The part enters the list only after its bounds were read, so a skipped one is simply
            // freed here.
            if (ReadPartBounds(part->PartNumber(), b) != 0 || (b.FirstTime == 0 && b.LastTime == 0))
                continue;
            part->SetFirstSampleID(b.FirstID);
            part->SetLastSampleID(b.LastID);
            part->SetStartTime(b.FirstTime);
            part->SetEndTime(b.LastTime);
            parts.Add(std::move(part));
        }
        CheckLogRunsForward(parts, FLog->DevLogConfDir());
    });
    // Reached only when nothing threw, and set for an empty list too: that no part is usable is
    // then a complete answer, unlike with EndPartsLoaded.
    parts.AllPartsLoaded = true;
}

// Searches the parts that are loaded and loads none itself, so for an exact answer the whole list
// must be there. A period entirely before or after the log gives the range in its initial state.
TDBManager::TPartRange TDBManager::FindPartsForRange(TDateTime start, TDateTime end) const {
    const TParts& parts = FLog->Parts;
    TPartRange range;
    if (parts.IsEmpty() || start > parts.Last()->EndTime() || end < parts.First()->StartTime())
        return range;
    // Covers a start before the log begins, where no part satisfies the first test of the loop.
    range.first = parts.First()->PartNumber();
    for (const TPartInfo* part : parts) {
        // The last part that began by the start is the first one needed. With parts 0, 1 and 2
        // beginning at 10:00, 11:00 and 12:00, the period 11:30 to 12:30 gives first 1 and last 2.
        // A start in a gap between parts picks the part before the gap.
        if (part->StartTime() <= start)
            range.first = part->PartNumber();
        if (part->StartTime() <= end)
            range.last = part->PartNumber();
    }
    return range;
}

// Works on any log folder, without FLog and without opening part files. Gives 1 when the log
// database is missing, with both numbers 0.
int TDBManager::GetPartRange(const QString& logFolder, int& firstPart, int& lastPart) const {
    firstPart = lastPart = 0;
    const QString path = DataPaths::LogDatabase(logFolder);
    if (!QFileInfo(path).isFile())
        return 1;
    auto db = OpenExisting(path);
    SQLite::Statement q(*db, "select (select part_number from log_files order by part_number asc "
                             "limit 1) as first_part,(select part_number from log_files order by "
                             "part_number desc limit 1) as last_part");
    // Two subselects give one row even from an empty table. Their NULL then reads as 0, so a log
    // without parts gives 0 and 0, just as a log with only part 0 does.
    if (q.executeStep()) {
        firstPart = q.getColumn("first_part").getInt();
        lastPart = q.getColumn("last_part").getInt();
    }
    return 0;
}

// Tells a missing file, -1, from a table without rows, 0.
qint64 TDBManager::GetHighestSampleID(const QString& file, const QString& table) const {
    if (!QFileInfo(file).isFile())
        return -1;
    auto db = OpenExisting(file);
    // A table name cannot be a bound parameter, so it is quoted into the text.
    SQLite::Statement q(*db,
                        "select id from " + QuotedIdentifier(table) + " order by id desc limit 1;");
    return q.executeStep() ? q.getColumn(0).getInt64() : 0;
}

// The filter bits add up: each one set contributes its logs to the same list. The list is emptied
// first, so it is also empty when 1 reports a missing device database.
int TDBManager::GetLogNames(const QString& deviceFolder, QStringList& names, int filter) const {
    names.clear();
    const QString path = DataPaths::DeviceDatabase(deviceFolder);
    if (!QFileInfo(path).isFile())
        return 1;
    // One log per group is the newest: the greatest name, whose time part sorts by start.
    static const std::pair<int, const char*> statements[] = {
        {lnOnePerGroup, "select max(log_name) from logs group by group_num;"},
        {lnNotPicked, "select log_name from logs where log_name not in (select max(log_name) "
                      "from logs group by group_num) group by log_name order by log_name asc;"},
        {lnRunning, "select log_name from logs where end_date = 'NULL' order by log_name asc;"},
        {lnFinished, "select log_name from logs where end_date <> 'NULL' order by log_name asc;"},
    };
    auto db = OpenExisting(path);
    auto collect = [&](const char* sql) {
        SQLite::Statement q(*db, sql);
        while (q.executeStep()) {
            const QString name = ColumnText(q.getColumn(0));
            // One log can satisfy several bits. The newest log of a group that is still running is
            // found by both lnOnePerGroup and lnRunning, but is listed once.
            if (!names.contains(name, Qt::CaseInsensitive))
                names << name;
        }
    };
    // lnAll outranks the single bits, which could only find the same names again.
    if (filter & lnAll)
        collect("select log_name from logs group by log_name order by log_name asc;");
    else
        for (const auto& [bit, sql] : statements)
            if (filter & bit)
                collect(sql);
    names.sort(Qt::CaseInsensitive);
    return 0;
}

// Removes the log from the device's list only; its folder and files stay. An unknown name also
// gives 0, as nothing is left to remove.
int TDBManager::DeleteLog(const QString& deviceFolder, const QString& logName) const {
    const QString path = DataPaths::DeviceDatabase(deviceFolder);
    if (!QFileInfo(path).isFile())
        return 1;
    auto db = OpenExisting(path, false);
    SQLite::Statement q(*db, "delete from logs where log_name=:log_name;");
    q.bind(":log_name", Utf8(logName));
    q.exec();
    return 0;
}

// Brings the source's log list into the device's, matching by log name, since the ids of two
// databases are unrelated.
int TDBManager::MergeLogList(const QString& sourceFolder, const QString& deviceFolder) const {
    const QString path = DataPaths::DeviceDatabase(deviceFolder);
    if (!QFileInfo(path).isFile())
        return 1;
    auto db = OpenExisting(path, false);
    AttachStatement(DataPaths::DeviceDatabase(sourceFolder), true).Exec(*db);
    // The names are read to the end and the select is closed before the first write, so no open
    // read runs over a changing database.
    QList<std::string> names;
    {
        SQLite::Statement q(*db, "select log_name from src.logs order by log_name asc;");
        while (q.executeStep())
            names << q.getColumn(0).getString();
    }
    // A log the target already has keeps its own id and its end_date; only the group and start
    // come from the source. The one bound name serves all three uses of ?1.
    SQLite::Statement update(*db, "update logs set group_num=(select group_num from src.logs "
                                  "where log_name=?1),start_date=(select start_date from src.logs "
                                  "where log_name=?1) where log_name=?1;");
    // New ids continue the target's own: after a highest id of 7 comes 8, and an empty table
    // starts at 0 because ifnull gives -1.
    SQLite::Statement insert(*db, "insert into logs select (select ifnull(max(id),-1) from "
                                  "main.logs)+1,group_num,log_name,start_date,end_date from "
                                  "src.logs where log_name=?1;");
    for (const std::string& name : names) {
        update.reset();
        update.bind(1, name);
        // The number of changed rows shows whether the target knew the log; only an unknown one
        // goes on to the insert.
        if (update.exec() > 0)
            continue;
        insert.reset();
        insert.bind(1, name);
        insert.exec();
    }
    return 0;
}

int TDBManager::MergeDeviceInfo(const QString& sourceFolder, const QString& deviceFolder,
                                bool properties) const {
    auto db = OpenExisting(DataPaths::DeviceDatabase(deviceFolder), false);
    AttachStatement(DataPaths::DeviceDatabase(sourceFolder), true).Exec(*db);
    // Left without commit, as when a statement throws, the transaction rolls back, so properties
    // and events arrive together or not at all.
    SQLite::Transaction transaction(*db);
    MergeDeviceRows(*db, properties);
    transaction.commit();
    return 0;
}

// Expects the other database attached as "src" and leaves the transaction to the caller. The
// events are added in either case; "or ignore" passes over those that clash with a row already
// there.
void MergeDeviceRows(SQLite::Database& db, bool properties) {
    if (properties)
        MergeDeviceProperties(db);
    db.exec("insert or ignore into event_log select * from src.event_log;");
}

namespace {

bool IsRunningEnd(const QString& end) {
    return end.isEmpty() || end.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0;
}

// The target opened with the source attached as "src".
std::unique_ptr<SQLite::Database> OpenPair(const QString& source, const QString& target,
                                           bool write) {
    // The second argument of OpenExisting asks for read-only, hence the negation. Comparisons open
    // the target this way, and only AddNewLogRows asks to write.
    auto db = OpenExisting(target, !write);
    AttachStatement(source, true).Exec(*db);
    return db;
}

// Rows of the source that the target lacks, as selects on the pair.
constexpr const char* NewPartRows =
    "from src.log_files as s where s.part_number not in (select part_number from "
    "main.log_files)";
// Settings are told apart by their start, not their id. The count and the insert share these
// texts, so CountNewLogRows announces exactly the rows AddNewLogRows selects.
constexpr const char* NewSettingsRows =
    "from src.group_settings as s where s.start_date not in (select start_date from "
    "main.group_settings)";
constexpr const char* NewEventRows =
    "from src.event_log as s where s.id not in (select id from main.event_log)";

} // namespace

// Whether the source has at least the parts of the target and reaches as far in the target's last
// part. It judges by log_files alone; samples, settings and events are not compared.
bool TDBManager::CoversLogRows(const QString& sourceLogDatabase,
                               const QString& targetLogDatabase) const {
    auto db = OpenPair(sourceLogDatabase, targetLogDatabase, false);
    // The four columns are the number of target parts the source lacks, the number of target
    // parts, the end of the target's last part, and the source's end of that same part. The source
    // may have later parts, and their ends do not matter here.
    SQLite::Statement q(*db, "select (select count(*) from main.log_files where part_number not "
                             "in (select part_number from src.log_files)),(select count(*) from "
                             "main.log_files),(select end_date from main.log_files order by "
                             "part_number desc limit 1),(select s.end_date from src.log_files as "
                             "s where s.part_number=(select max(part_number) from "
                             "main.log_files) limit 1);");
    q.executeStep();
    if (q.getColumn(0).getInt() > 0)
        return false;
    if (q.getColumn(1).getInt() == 0)
        return true;
    const QString targetEnd = ColumnText(q.getColumn(2));
    const QString sourceEnd = ColumnText(q.getColumn(3));
    // A target part without an end gives no time to fall short of.
    if (IsRunningEnd(targetEnd))
        return true;
    // With the target's last part ended at 12:00, a source ending it at 11:00 does not cover it
    // and one ending it at 12:00 does. A source part without an end does not count as covering
    // either.
    return !IsRunningEnd(sourceEnd) && ParseTimeText(sourceEnd) >= ParseTimeText(targetEnd);
}

// New parts, settings and events in one sum; 0 means AddNewLogRows would add nothing.
int TDBManager::CountNewLogRows(const QString& sourceLogDatabase,
                                const QString& targetLogDatabase) const {
    auto db = OpenPair(sourceLogDatabase, targetLogDatabase, false);
    SQLite::Statement q(*db, std::string("select (select count(*) ") + NewPartRows +
                                 ")+(select count(*) " + NewSettingsRows + ")+(select count(*) " +
                                 NewEventRows + ");");
    return q.executeStep() ? q.getColumn(0).getInt() : 0;
}

// Adds rows and changes none the target has. They are copied by column position, so the tables of
// both files need the same columns in the same order.
void TDBManager::AddNewLogRows(const QString& sourceLogDatabase,
                               const QString& targetLogDatabase) const {
    auto db = OpenPair(sourceLogDatabase, targetLogDatabase, true);
    // One transaction for the three tables, so a failure does not leave parts without their
    // settings or events.
    SQLite::Transaction transaction(*db);
    // A part keeps the source's row id unless the target uses it for another part.
    db->exec(std::string("insert into log_files select case when s.id in (select id from "
                         "main.log_files) then NULL else s.id end,s.part_number,s.start_date,"
                         "s.end_date ") +
             NewPartRows + ";");
    db->exec(std::string("insert into group_settings select s.* ") + NewSettingsRows + ";");
    db->exec(std::string("insert into event_log select s.* ") + NewEventRows + ";");
    transaction.commit();
}

// Enters logs known only by name. Gives -1 for no list and 1 for a missing device database; a name
// that is no log name throws.
int TDBManager::AddLogsByName(const QString& deviceFolder, const QStringList* names) const {
    if (!names)
        return -1;
    const QString path = DataPaths::DeviceDatabase(deviceFolder);
    if (!QFileInfo(path).isFile())
        return 1;
    auto db = OpenExisting(path, false);
    SQLite::Statement q(*db, "insert or ignore into logs (group_num,log_name,start_date,end_date) "
                             "values(:group_num,:log_name,:start_date,'NULL');");
    for (const QString& name : *names) {
        // The check comes before the converter, which takes group and start from the name:
        // "g2_2024_03_05_14_30_00" gives group 2 and 5 March 2024, 14:30:00.
        if (!IsLogName(name))
            throw EError(
                QCoreApplication::translate("Devices", "Invalid log name \"%1\".").arg(name));
        const TLogNameConverter converter(name);
        q.reset();
        q.bind(":group_num", converter.GetGroupNum());
        q.bind(":log_name", Utf8(name));
        // The end is stored as the text 'NULL', not as an SQL null, and this text is what the
        // lnRunning filter of GetLogNames looks for.
        q.bind(":start_date", Utf8(TimeText(converter.GetStartTime())));
        q.exec();
    }
    return 0;
}

// Takes the log period from the distance of the first two samples in part 0 and puts it into the
// newest group settings. Without settings, the part file or two sample times, the stored period
// stays.
void TDBManager::DerivePeriodFromSamples() {
    TGroupSettings* settings = FLog->GroupSettings.Last();
    const QString path = DataPaths::PartDatabase(FLog->DevLogConfDir(), 0);
    if (!settings || !QFileInfo(path).isFile())
        return;
    TDateTime t0 = 0;
    TDateTime t1 = 0;
    OnDatabaseFile(path, [&] {
        auto db = OpenExisting(path);
        SQLite::Statement q(*db, "select (select sample_time from samples_view order by id asc "
                                 "limit 1) as t0,(select sample_time from samples_view order by "
                                 "id asc limit 1 offset 1) as t1;");
        if (q.executeStep()) {
            t0 = ColumnTime(q.getColumn("t0"));
            t1 = ColumnTime(q.getColumn("t1"));
        }
    });
    if (t0 == 0 || t1 == 0)
        return;
    // Sample times are whole milliseconds: round on those so that 0.35 s is a true half.
    const qint64 ms = std::llround((t1 - t0) * SecondsPerDay * 1000);
    // Rounds to tenths of a second, with a half going to the even tenth: 350 ms gives 3.5, then 4,
    // so 0.4 s; 250 ms gives 2.5, then 2, so 0.2 s.
    settings->SetLogPeriod(std::nearbyint(ms / 100.0) / 10);
}

namespace {

// DevID and Active are not given, so the table supplies them.
void InsertDevice(SQLite::Database& db, const TCommonDevice& device) {
    SQLite::Statement q(db, "insert into Devices (SerialNo,Name,NetDomain,NetIP,NetPort)values(:"
                            "SerialNo,:Name,:NetDomain,:NetIP,:NetPort);");
    q.bind(":SerialNo", Utf8(device.SerialNo()));
    q.bind(":Name", Utf8(device.Name()));
    q.bind(":NetDomain", Utf8(device.NetDomain()));
    q.bind(":NetIP", Utf8(device.NetIP()));
    q.bind(":NetPort", device.NetPort());
    q.exec();
}

// The row is found by DevID, so the serial number can change along with the address. Name and
// NetDomain are left alone.
void UpdateAddress(SQLite::Database& db, const TCommonDevice& device) {
    SQLite::Statement q(db, "update Devices set SerialNo=:SerialNo,NetIP=:NetIP,NetPort=:NetPort "
                            "where DevId=:DevID;");
    q.bind(":SerialNo", Utf8(device.SerialNo()));
    q.bind(":NetIP", Utf8(device.NetIP()));
    q.bind(":NetPort", device.NetPort());
    q.bind(":DevID", device.DevID());
    q.exec();
}

// DevID of the active row of a serial number; 0 when there is none.
int ActiveDevID(SQLite::Database& db, const QString& serialNo) {
    // Rows that MarkDeviceDeleted switched off do not count, so a deleted device that is
    // registered again gets a new row.
    SQLite::Statement q(db, "select DevID,Name from Devices where SerialNo=:SerialNo and Active=1");
    q.bind(":SerialNo", Utf8(serialNo));
    return q.executeStep() ? q.getColumn("DevID").getInt() : 0;
}

} // namespace

// Enters the device whose database lies in the given folder into main.db, or refreshes its address
// if an active row has its serial number.
void TDBManager::RegisterDevice(const QString& deviceDatabaseFolder) {
    TDevice device(QString(), nullptr);
    device.ReadIdentity(deviceDatabaseFolder);
    // The serial number comes from a file others may have written and later names a folder, so it
    // is checked before main.db is opened.
    CheckSerialNumber(device.SerialNo());
    TMainDBManager mainDb(FDataFolder);
    const int devID = ActiveDevID(mainDb.Database(), device.SerialNo());
    if (devID == 0) {
        device.SetName(QCoreApplication::translate("Devices", "Device") + QLatin1Char(' ') +
                       device.SerialNo());
        device.SetNetDomain(device.EthDomain());
        device.SetNetIP(device.EthIP());
        device.SetNetPort(device.EthPort());
        InsertDevice(mainDb.Database(), device);
        return;
    }
    // A known device keeps the name and domain in its row, which the user may have changed;
    // UpdateAddress writes neither.
    device.SetDevID(devID);
    device.SetNetIP(device.EthIP());
    // A reported port of 0 is no usable address, so 80 is stored, the value TCPDefaultPort also
    // starts with.
    device.SetNetPort(device.EthPort() == 0 ? 80 : device.EthPort());
    UpdateAddress(mainDb.Database(), device);
}

void TDBManager::AddDevice(const TCommonDevice& device) {
    TMainDBManager mainDb(FDataFolder);
    InsertDevice(mainDb.Database(), device);
}

// The device must carry the DevID of its row; one that matches no row changes nothing.
void TDBManager::UpdateDeviceAddress(const TCommonDevice& device) {
    TMainDBManager mainDb(FDataFolder);
    UpdateAddress(mainDb.Database(), device);
}

// The row stays in the table with the time of deletion, and only Active takes it out of the
// searches and the count. The device's folder is not touched.
void TDBManager::MarkDeviceDeleted(const TCommonDevice& device) {
    TMainDBManager mainDb(FDataFolder);
    SQLite::Statement q(mainDb.Database(),
                        "update Devices set DelTime=:DelTime,Active=:Active where DevId=:DevID;");
    q.bind(":DelTime", Utf8(TimeText(NowDateTime())));
    q.bind(":Active", 0);
    q.bind(":DevID", device.DevID());
    q.exec();
}

// A missing main.db counts as no devices and is not an error.
int TDBManager::CountActiveDevices() const {
    const QString path = DataPaths::MainDatabase(FDataFolder);
    if (!QFileInfo(path).isFile())
        return 0;
    auto db = OpenExisting(path);
    SQLite::Statement q(*db, "select count(*) from Devices where Active=1;");
    return q.executeStep() ? q.getColumn(0).getInt() : 0;
}
