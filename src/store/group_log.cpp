/*
 * Loads one log from its log database and answers questions about its periods, times and size.
 * Load gets the end parts and the configuration from the summaries or the database, then applies
 * the channel and settings rows to the objects already held, matching them by number or start
 * date. The list classes at both ends of the code supply the find-or-add lookups for this. The
 * last settings entry decides the log's periods, so it must be in place before they are asked for.
 */
#include "store/group_log.h"

#include "common/message_sink.h"
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/device.h"
#include "store/group.h"
#include "store/log_config.h"
#include "store/log_name_converter.h"
#include "store/log_summaries.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <limits>

TGroupSettings* TGroupSettingsLst::FindByStartDate(TDateTime t) const {
    for (TGroupSettings* s : *this)
        if (s->StartDate() == t)
            return s;
    return nullptr;
}

TGroupSettings* TGroupSettingsLst::FindOrAddByStartDate(TDateTime t) {
    if (TGroupSettings* s = FindByStartDate(t))
        return s;
    // Unlike a new part, the new entry does not carry its key yet; the caller must set the start
    // date before the next lookup.
    return Add(std::make_unique<TGroupSettings>());
}

TPartInfo* TParts::FindByPartNumber(int number) const {
    for (TPartInfo* p : *this)
        if (p->PartNumber() == number)
            return p;
    return nullptr;
}

TPartInfo* TParts::FindOrAddByPartNumber(int number) {
    if (TPartInfo* p = FindByPartNumber(number))
        return p;
    auto part = std::make_unique<TPartInfo>();
    part->SetPartNumber(number);
    return Add(std::move(part));
}

// Counts the span of ids, not rows, so the first and last part are enough. With parts holding ids
// 1 to 100 and 201 to 250 the result is 250 - 1 + 1 = 250.
qint64 TParts::MeasCount() const {
    if (IsEmpty())
        return 0;
    return Last()->LastSampleID() - First()->FirstSampleID() + 1;
}

TGroupLog::TGroupLog(const QString& deviceFolder, TGroup* parentGroup)
    : Channels(this), ParentGroup(parentGroup), FDeviceFolder(deviceFolder) {}

QString TGroupLog::StructPath() const {
    if (!ParentGroup)
        return FLogName;
    return QStringLiteral("%1>%2").arg(ParentGroup->StructPath(), FLogName);
}

void TGroupLog::SetFolder(const QString& deviceFolder) {
    FDeviceFolder = deviceFolder;
    FDevLogConfDir = DataPaths::LogFolder(deviceFolder, FLogName);
}

void TGroupLog::SetLogName(const QString& name) {
    SetField(FLogName, name);
    // The log's folder is derived from both device folder and name, so each of the two setters
    // must rebuild it.
    FDevLogConfDir = DataPaths::LogFolder(FDeviceFolder, FLogName);
}

// A grayed group leaves the choice to each log; a checked or unchecked group overrides them all.
bool TGroupLog::CommonScale() const {
    if (!ParentGroup || ParentGroup->CommonScale() == csGrayed)
        return FCommonScale;
    return ParentGroup->CommonScale() == csChecked;
}

// Returns -1 when no fixed period applies: no settings, another mode, or channel mode without a
// base trigger. Callers must treat it as absent, not as a length of time.
double TGroupLog::LogPeriod() const {
    const TGroupSettings* s = GroupSettings.Last();
    if (!s)
        return -1;
    if (s->LogMode() == lmAlways || (s->LogMode() == lmFromChannel && s->ChanBaseTrigger >= 0))
        return s->LogPeriod();
    return -1;
}

double TGroupLog::LogPeriodAlt() const {
    const TGroupSettings* s = GroupSettings.Last();
    if (s && s->LogMode() == lmFromChannel && s->ChanAltTrigger >= 0)
        return s->LogPeriodAlt();
    return -1;
}

// Periods of -1 or 0 are skipped: 10, -1 and 2 give 2. Without any usable period the result is
// infinity, so callers must be ready for it.
double TGroupLog::GetLogMinPeriod() const {
    double result = std::numeric_limits<double>::infinity();
    for (double p : {LogPeriod(), LogPeriodAlt(), LogMinPeriodFromData()})
        if (p > 0 && p < result)
            result = p;
    return result;
}

// The counterpart of GetLogMinPeriod: 10, -1 and 60 give 60, and negative infinity means that no
// period is known.
double TGroupLog::GetLogMaxPeriod() const {
    double result = -std::numeric_limits<double>::infinity();
    for (double p : {LogPeriod(), LogPeriodAlt(), LogMaxPeriodFromData()})
        if (p > 0 && p > result)
            result = p;
    return result;
}

TDateTime TGroupLog::StartLogTimeMeas() const {
    return Parts.IsEmpty() ? 0 : Parts.First()->StartTime();
}

TDateTime TGroupLog::EndLogTimeMeas() const {
    return Parts.IsEmpty() ? 0 : Parts.Last()->EndTime();
}

// Returns -1 for a missing folder, which keeps it apart from an empty one with size 0. Hidden
// files and subfolders count.
qint64 TGroupLog::LogDiskSize() const {
    if (!QFileInfo(FDevLogConfDir).isDir())
        return -1;
    qint64 size = 0;
    QDirIterator it(FDevLogConfDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += it.fileInfo().size();
    }
    return size;
}

QString TGroupLog::GetShortName() const {
    return TLogNameConverter(FLogName).GetShortName();
}

void TGroupLog::ResetChildrenModified(bool recursive) {
    Parts.ResetModified(recursive);
    Channels.ResetModified(recursive);
    GroupSettings.ResetModified(recursive);
}

bool TGroupLog::ChildrenModified(bool recursive) const {
    return Parts.IsModified(recursive) || Channels.IsModified(recursive) ||
           GroupSettings.IsModified(recursive);
}

int TGroupLog::Load(TMainDBManager* mainDb, TMessageSink* sink) {
    const QString path = DataPaths::LogDatabase(FDevLogConfDir);
    if (!QFileInfo(path).isFile())
        return 2;
    Damage = {};
    try {
        TDBManager manager(QString(), this);
        OnDatabaseFile(path, [&] {
            TLogSummaries* summaries = Summaries();
            TLogConfig config;
            // The database is opened only when nothing could be restored. Parts and configuration
            // then come from the same connection and are remembered together.
            if (!summaries || !summaries->Restore(*this, config)) {
                std::unique_ptr<SQLite::Database> db = OpenExisting(path);
                manager.LoadEndParts(true, *db);
                config = TLogConfig::Read(*db);
                if (summaries)
                    summaries->Remember(*this, config);
            }
            // Runs for restored and freshly read rows alike, so the stored settings in mainDb are
            // applied at every load and are not frozen into the summary.
            ApplyChannels(config.channels, mainDb);
            ApplyGroupSettings(config.settings);
        });
        const TGroupSettings* last = GroupSettings.Last();
        // Needs the settings applied above, since it writes into the last entry. The summary was
        // given the row with period 0, so the period is derived again at the next load.
        if (last && last->LogPeriod() == 0)
            manager.DerivePeriodFromSamples();
    } catch (const EFileError& e) {
        Damage = TFileDamage::Of(e);
        if (sink)
            sink->ShowError(e.Message());
    }
    // Damage does not change the result; callers must check Damage to tell a damaged log from a
    // good one.
    return 0;
}

TLogSummaries* TGroupLog::Summaries() const {
    // A log outside a full tree has no summaries, and Load then reads the database directly.
    if (!ParentGroup || !ParentGroup->ParentDevice || !ParentGroup->ParentDevice->Devices)
        return nullptr;
    return ParentGroup->ParentDevice->Devices->Summaries();
}

// Channels are matched by number; those that left chan_conf stay.
void TGroupLog::ApplyChannels(const QList<TLogConfig::TChannelRow>& rows, TMainDBManager* mainDb) {
    int id = 0;
    for (const TLogConfig::TChannelRow& row : rows) {
        TChannel* channel = Channels.FindOrAddByNum(row.num);
        if (!row.readable) {
            Channels.Remove(channel);
            // An unreadable row still uses up its id, so ids follow row positions: of three rows
            // with the second unreadable, the others get 0 and 2.
            ++id;
            continue;
        }
        // Cleared before the setters run, so that marks they set are not wiped.
        channel->ResetModified(false);
        channel->SetID(id++);
        channel->SetNum(row.num);
        channel->SetName(row.name);
        channel->SetMode(row.mode);
        channel->SetValueUnit(row.unit);
        channel->SetFormat(row.format);
        if (row.hasPrecision)
            channel->SetPrecision(row.precision);
        channel->SetLabelON(row.labelOn);
        channel->SetLabelOFF(row.labelOff);
        channel->SetHiValue(row.hiValue);
        channel->SetLoValue(row.loValue);
        // The chart limits start at the channel's own range and must be set before mainDb, which
        // may replace them.
        channel->SetChartMax(channel->HiValue());
        channel->SetChartMin(channel->LoValue());
        try {
            if (mainDb)
                mainDb->LoadChannel(*channel);
        } catch (const std::exception&) {
            // A failure in the stored settings costs only this channel; the rest of the log still
            // loads.
            Channels.Remove(channel);
        }
    }
}

// Rows are matched by start date; a later row with the same start overrides an earlier one.
void TGroupLog::ApplyGroupSettings(const QList<TLogConfig::TSettingsRow>& rows) {
    for (const TLogConfig::TSettingsRow& row : rows) {
        TGroupSettings* s = GroupSettings.FindOrAddByStartDate(row.startDate);
        if (!row.readable) {
            GroupSettings.Remove(s);
            continue;
        }
        s->SetName(row.name);
        s->SetStartDate(row.startDate);
        if (row.finishedFlag)
            s->SetLogFinished(true);
        // Either the flag or a readable end date marks the entry as finished, so a finished entry
        // may have no end date.
        if (row.endDate != QLatin1String("NULL") && ParseTimeText(row.endDate) != 0) {
            s->SetEndDate(ParseTimeText(row.endDate));
            s->SetLogFinished(true);
        }
        s->Desc = row.description;
        s->SetLogPeriod(row.logPeriod);
        // Other numbers match no mode and leave the current one unchanged.
        if (row.logType >= 0 && row.logType <= 2)
            s->SetLogMode(static_cast<TLogMode>(row.logType));
        // Values the row does not have are skipped, which keeps what the entry held before.
        if (row.hasAltPeriod)
            s->SetLogPeriodAlt(row.altPeriod);
        if (row.hasBaseTrigger)
            s->ChanBaseTrigger = row.baseTrigger;
        if (row.hasAltTrigger)
            s->ChanAltTrigger = row.altTrigger;
        s->SetChanCount(row.chanCount);
    }
}

TGroupLog* TGroupLogs::FindByName(const QString& name) const {
    for (TGroupLog* log : *this)
        if (log->LogName() == name)
            return log;
    return nullptr;
}

TGroupLog* TGroupLogs::FindOrAddByName(const QString& name) {
    if (TGroupLog* log = FindByName(name))
        return log;
    auto log = std::make_unique<TGroupLog>(Folder, Group);
    // Setting the name also builds the log's folder path, which Load needs to find the database.
    log->SetLogName(name);
    return Add(std::move(log));
}

// Case is ignored here, so a log stays when its listed name differs only in case; FindByName
// compares exactly.
void TGroupLogs::RemoveMissing(const QStringList& names) {
    RemoveIf(
        [&](const TGroupLog& log) { return !names.contains(log.LogName(), Qt::CaseInsensitive); });
}

void TGroupLogs::SetFolder(const QString& folder, bool recursive) {
    Folder = folder;
    // Without recursive the existing logs keep their folder, and only logs added later use the new
    // one.
    if (recursive)
        for (TGroupLog* log : *this)
            log->SetFolder(folder);
}
