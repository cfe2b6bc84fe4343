/*
 * Builds and refreshes a device's groups and logs from the rows of its device database. Load takes
 * the rows from the summaries or, failing that, from the file, and passes each group to LoadGroup,
 * which passes each log to LoadLogRow. Objects from an earlier load are found by number or name
 * and reused, and those no longer listed are removed. Settings from mainDb are applied after the
 * device's own values, so they have the last word.
 */
#include "store/group.h"

#include "common/message_sink.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/log_summaries.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QFileInfo>

TGroup::TGroup(const QString& deviceFolder, TDevice* parentDevice)
    : Logs(deviceFolder, this), ParentDevice(parentDevice) {}

QString TGroup::StructPath() const {
    if (!ParentDevice)
        return QString::number(FNum);
    // Group 2 of the device with serial number 1234 gives "1234>2"; its logs append their own name
    // in the same way.
    return QStringLiteral("%1>%2").arg(ParentDevice->StructPath()).arg(FNum);
}

const TGroupSettings* TGroup::LastLogSettings() const {
    const TGroupLog* last = Logs.Last();
    return last ? last->GroupSettings.Last() : nullptr;
}

// The fallback uses the last settings entry of the last log, so the shown name can change when a
// newer log is loaded, until a text is stored here.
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

int TGroups::Load(TMainDBManager* mainDb, TMessageSink* sink) {
    const QString path = DataPaths::DeviceDatabase(Folder);
    // Cleared before the file check, so damage found by an earlier load does not outlast the file.
    if (Device)
        Device->Damage = {};
    if (!QFileInfo(path).isFile())
        return 1;
    TDeviceLogRows rows;
    try {
        OnDatabaseFile(path, [&] {
            TLogSummaries* summaries = Summaries();
            // A restored summary fills rows, and the database is not opened at all.
            if (summaries && summaries->RestoreDevice(Folder, rows))
                return;
            rows = TDeviceLogRows::Read(*OpenExisting(path));
            // Incomplete rows are not remembered; otherwise a passing read failure would come back
            // from the summary at later loads.
            if (summaries && rows.Complete())
                summaries->RememberDevice(Folder, rows);
        });
    } catch (const EFileError& e) {
        if (Device)
            Device->Damage = TFileDamage::Of(e);
        if (sink)
            sink->ShowError(e.Message());
        Clear();
        return 1;
    }
    if (rows.groups.isEmpty())
        return 1;
    QStringList seen;
    for (const TDeviceLogRows::TGroupRows& group : rows.groups) {
        seen << QString::number(group.num);
        LoadGroup(group, mainDb, sink);
    }
    RemoveMissing(seen);
    return 0;
}

TLogSummaries* TGroups::Summaries() const {
    return Device && Device->Devices ? Device->Devices->Summaries() : nullptr;
}

void TGroups::LoadGroup(const TDeviceLogRows::TGroupRows& rows, TMainDBManager* mainDb,
                        TMessageSink* sink) {
    TGroup* group = FindOrAddByNum(rows.num);
    try {
        group->SetNum(rows.num);
        // Thrown here so that a failure noted while reading, possibly in an earlier step, ends
        // like any file error: the device is marked, the sink is told and the group is dropped.
        if (!rows.failure.isEmpty())
            throw EFileError(DataPaths::DeviceDatabase(Folder), rows.failure);
        QStringList seenLogs;
        for (const TDeviceLogRows::TLogRow& row : rows.logs) {
            if (!IsLogName(row.name)) {
                if (sink)
                    sink->Warning(QCoreApplication::translate(
                                      "Devices", "Log \"%1\" of device %2 is left out: its "
                                                 "name is not a log name.")
                                      .arg(row.name, Device ? Device->SerialNo() : Folder));
                // The name stays out of seenLogs, so RemoveMissing below also drops a log already
                // held under it.
                continue;
            }
            seenLogs << row.name;
            // Each log row catches its own failures.
            LoadLogRow(*group, row, mainDb, sink);
        }
        group->Logs.RemoveMissing(seenLogs);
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
        Remove(group);
    } catch (const std::exception&) {
        // Other failures drop this group alone and leave Damage unset; Load goes on with the next
        // group.
        Remove(group);
    }
}

void TGroups::LoadLogRow(TGroup& group, const TDeviceLogRows::TLogRow& row, TMainDBManager* mainDb,
                         TMessageSink* sink) {
    TGroupLog* log = group.Logs.FindOrAddByName(row.name);
    try {
        // The log was looked up first, so one kept from an earlier load is removed as well.
        if (!row.readable) {
            group.Logs.Remove(log);
            return;
        }
        log->SetNum(row.id);
        log->SetLogName(row.name);
        log->SetCreatedLogTime(row.startDate);
        // A missing end can be an SQL NULL, the text "NULL" or a text that parses to 0; none of
        // these marks the log as finished.
        if (!row.endNull && row.endDate != QLatin1String("NULL") &&
            ParseTimeText(row.endDate) != 0) {
            log->SetFinishedLogTime(ParseTimeText(row.endDate));
            log->SetLogFinished(true);
        }
        // Nonzero means that the log database file is missing. A damaged file still returns 0 and
        // is handled next.
        if (log->Load(mainDb, sink) != 0) {
            group.Logs.Remove(log);
            return;
        }
        // A damaged log stays in the tree with its stored settings. It must leave before the parts
        // check below, which would remove it if its parts could not be read.
        if (log->Damage.IsSet()) {
            if (mainDb)
                mainDb->LoadLog(*log);
            return;
        }
        // Set before mainDb is asked, so a stored break time can replace it. The value is -1 when
        // the log has no fixed period.
        log->SetLogBreakTime(log->LogPeriod());
        if (mainDb)
            mainDb->LoadLog(*log);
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

// The folder for logs added later changes in either case; recursive decides only whether the
// existing logs move too.
void TGroups::SetFolder(const QString& folder, bool recursive) {
    Folder = folder;
    for (TGroup* group : *this)
        group->Logs.SetFolder(folder, recursive);
}
