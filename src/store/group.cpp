/*
 * Reads a device database into groups and logs, reusing the objects in memory and removing those
 * it no longer names. Load collects the group numbers, LoadGroup walks the log rows of one group,
 * and LoadLogRow fills one log. Settings stored in main.db, when wanted, are applied after the
 * device's own values. Failures stay at their level: a failing log is removed alone, a failing
 * group likewise, and an unreadable device database empties the list.
 */
#include "store/group.h"

#include "common/message_sink.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QFileInfo>

TGroup::TGroup(const QString& deviceFolder, TDevice* parentDevice)
    : Logs(deviceFolder, this), ParentDevice(parentDevice) {}

// Group 3 of device "A1" gives "A1>3"; without a device it is just "3".
QString TGroup::StructPath() const {
    if (!ParentDevice)
        return QString::number(FNum);
    return QStringLiteral("%1>%2").arg(ParentDevice->StructPath()).arg(FNum);
}

const TGroupSettings* TGroup::LastLogSettings() const {
    const TGroupLog* last = Logs.Last();
    return last ? last->GroupSettings.Last() : nullptr;
}

// A name set on the group wins; otherwise the last settings of the last log supply it, and the
// error text appears when there are none.
QString TGroup::Name() const {
    if (!FName.isEmpty())
        return FName;
    const TGroupSettings* s = LastLogSettings();
    return s ? s->Name() : QCoreApplication::translate("Devices", "[Error name!]");
}

QString TGroup::Desc() const {
    if (!FDesc.isEmpty())
        return FDesc;
    const TGroupSettings* s = LastLogSettings();
    return s ? s->Desc : QCoreApplication::translate("Devices", "[Error description!]");
}

qint64 TGroup::GroupDiskSize() const {
    qint64 size = 0;
    for (TGroupLog* log : Logs)
        size += log->LogDiskSize();
    return size;
}

// Returns 1 without a database file, with an unreadable one or without group numbers; of these
// only the unreadable file clears the groups already loaded. A group that fails later does not
// change the result 0.
int TGroups::Load(TMainDBManager* mainDb, TMessageSink* sink) {
    const QString path = DataPaths::DeviceDatabase(Folder);
    if (Device)
        Device->Damage = {};
    if (!QFileInfo(path).isFile())
        return 1;
    // Declared outside the lambda because LoadGroup goes on using this connection for every group.
    std::unique_ptr<SQLite::Database> db;
    QList<int> groupNumbers;
    try {
        OnDatabaseFile(path, [&] {
            db = OpenExisting(path);
            // The distinct numbers in order: a foreign database with a wild range of numbers
            // must not make the load walk every number in between.
            SQLite::Statement q(*db, "select distinct group_num from logs where group_num is "
                                     "not null order by group_num;");
            while (q.executeStep())
                groupNumbers << q.getColumn(0).getInt();
        });
    } catch (const EFileError& e) {
        if (Device)
            Device->Damage = TFileDamage::Of(e);
        if (sink)
            sink->ShowError(e.Message());
        Clear();
        return 1;
    }
    if (groupNumbers.isEmpty())
        return 1;
    QStringList seen;
    for (int g : groupNumbers) {
        seen << QString::number(g);
        LoadGroup(g, *db, mainDb, sink);
    }
    RemoveMissing(seen);
    return 0;
}

void TGroups::LoadGroup(int groupNum, SQLite::Database& db, TMainDBManager* mainDb,
                        TMessageSink* sink) {
    TGroup* group = FindOrAddByNum(groupNum);
    try {
        group->SetNum(groupNum);
        QStringList seenLogs;
        // Each log row catches its own failures: what escapes is the device database's.
        OnDatabaseFile(DataPaths::DeviceDatabase(Folder), [&] {
            // Grouping by log_name yields one row per name, so a log listed twice is loaded once.
            SQLite::Statement q(db,
                                "select * from logs where group_num=:group_num group by log_name;");
            q.bind(":group_num", groupNum);
            while (q.executeStep()) {
                const QString name = ColumnText(q.getColumn("log_name"));
                // The name is not added to seenLogs, so a log already in memory under it is
                // removed below.
                if (!IsLogName(name)) {
                    if (sink)
                        sink->Warning(QCoreApplication::translate(
                                          "Devices", "Log \"%1\" of device %2 is left out: its "
                                                     "name is not a log name.")
                                          .arg(name, Device ? Device->SerialNo() : Folder));
                    continue;
                }
                // Noted before loading: LoadLogRow itself removes a log that fails, and
                // RemoveMissing is left with the logs that have no row any more.
                seenLogs << name;
                LoadLogRow(*group, q, mainDb, sink);
            }
        });
        group->Logs.RemoveMissing(seenLogs);
        // Runs after RemoveMissing, so that a vanished log cannot supply the name. The stored
        // settings follow and can override both texts.
        if (const TGroupLog* last = group->Logs.Last())
            if (const TGroupSettings* s = last->GroupSettings.Last()) {
                group->SetName(s->Name());
                group->SetDesc(s->Desc);
            }
        if (mainDb)
            mainDb->LoadGroup(*group);
    } catch (const EFileError& e) {
        if (Device)
            Device->Damage = TFileDamage::Of(e);
        if (sink)
            sink->ShowError(e.Message());
        // Destroys the group, so the pointer must not be used from here on.
        Remove(group);
    } catch (const std::exception&) {
        Remove(group);
    }
}

void TGroups::LoadLogRow(TGroup& group, const SQLite::Statement& row, TMainDBManager* mainDb,
                         TMessageSink* sink) {
    const QString name = ColumnText(row.getColumn("log_name"));
    TGroupLog* log = group.Logs.FindOrAddByName(name);
    try {
        log->SetNum(row.getColumn("id").getInt());
        log->SetLogName(name);
        log->SetCreatedLogTime(ColumnTime(row.getColumn("start_date")));
        const QString end = ColumnText(row.getColumn("end_date"));
        // A log counts as finished only with a readable end: a null column, the text "NULL" and
        // text that parses to 0 do not qualify.
        if (!row.getColumn("end_date").isNull() && end != QLatin1String("NULL") &&
            ParseTimeText(end) != 0) {
            log->SetFinishedLogTime(ParseTimeText(end));
            log->SetLogFinished(true);
        }
        if (log->Load(mainDb, sink) != 0) {
            group.Logs.Remove(log);
            return;
        }
        // A damaged log stays in the list with its stored settings. Returning here spares it the
        // test for parts below, which could remove it.
        if (log->Damage.IsSet()) {
            if (mainDb)
                mainDb->LoadLog(*log);
            return;
        }
        // One log period is the default break time; it is set before LoadLog so that it cannot
        // overwrite a stored value.
        log->SetLogBreakTime(log->LogPeriod());
        if (mainDb)
            mainDb->LoadLog(*log);
        // Only fills a description that is still empty after the stored settings.
        if (const TGroupSettings* s = log->GroupSettings.Last(); s && log->LogDesc().isEmpty())
            log->SetLogDesc(s->Desc);
        if (log->Parts.IsEmpty())
            group.Logs.Remove(log);
    } catch (const std::exception&) {
        group.Logs.Remove(log);
    }
}

TGroup* TGroups::FindByNum(int num) const {
    for (TGroup* g : *this)
        if (g->Num() == num)
            return g;
    return nullptr;
}

TGroup* TGroups::FindOrAddByNum(int num) {
    if (TGroup* g = FindByNum(num))
        return g;
    auto group = std::make_unique<TGroup>(Folder, Device);
    group->SetNum(num);
    return Add(std::move(group));
}

void TGroups::RemoveMissing(const QStringList& numberTexts) {
    RemoveIf([&](const TGroup& g) { return !numberTexts.contains(QString::number(g.Num())); });
}

// Existing groups pass the folder on to their logs; groups added later take it from Folder.
void TGroups::SetFolder(const QString& folder, bool recursive) {
    Folder = folder;
    for (TGroup* group : *this)
        group->Logs.SetFolder(folder, recursive);
}
