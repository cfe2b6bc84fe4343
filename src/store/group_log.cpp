/*
 * Loads one log from its log.db and answers questions about its periods, times and size from what
 * was loaded. Load takes the sample bounds of the end parts from the tree's summaries when they
 * still match, and otherwise has TDBManager read them, then reads channels and group settings. The
 * lists find or add by key, so a second load updates the objects that callers may already hold.
 * Load works from the log folder, which SetLogName or SetFolder must have derived first.
 */
#include "store/group_log.h"

#include "common/message_sink.h"
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/device.h"
#include "store/group.h"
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

// An added entry does not carry t yet: the caller must set its start date, as LoadGroupSettings
// does, or the next search for t finds nothing and adds another.
TGroupSettings* TGroupSettingsLst::FindOrAddByStartDate(TDateTime t) {
    if (TGroupSettings* s = FindByStartDate(t))
        return s;
    return Add(std::make_unique<TGroupSettings>());
}

TPartInfo* TParts::FindByPartNumber(int number) const {
    for (TPartInfo* p : *this)
        if (p->PartNumber() == number)
            return p;
    return nullptr;
}

// Unlike the settings list, this one gives the new entry its key before adding it, so the next
// search for the same number finds it.
TPartInfo* TParts::FindOrAddByPartNumber(int number) {
    if (TPartInfo* p = FindByPartNumber(number))
        return p;
    auto part = std::make_unique<TPartInfo>();
    part->SetPartNumber(number);
    return Add(std::move(part));
}

// Counts by the inclusive span of sample IDs, so loading the two end parts is enough: a first part
// starting at 101 and a last part ending at 350 give 350 - 101 + 1 = 250. This needs the list to
// be ordered, with the oldest part first.
qint64 TParts::MeasCount() const {
    if (IsEmpty())
        return 0;
    return Last()->LastSampleID() - First()->FirstSampleID() + 1;
}

// The log folder path stays empty until SetLogName or SetFolder derives it.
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

// The folder path is built from the name, so both change together; a log renamed past this method
// would go on reading its former folder.
void TGroupLog::SetLogName(const QString& name) {
    SetField(FLogName, name);
    FDevLogConfDir = DataPaths::LogFolder(FDeviceFolder, FLogName);
}

bool TGroupLog::CommonScale() const {
    if (!ParentGroup || ParentGroup->CommonScale() == csGrayed)
        return FCommonScale;
    return ParentGroup->CommonScale() == csChecked;
}

// Only the last settings count. A channel-driven log has a base period only when its base trigger
// is not negative; a database without that column leaves the trigger at 1000, so the stored period
// then applies.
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

// Takes the smallest positive period, which leaves out the -1 that marks an unknown one. With
// periods 10, -1 and 2 the result is 2; with no positive period it is infinity, which callers must
// expect.
double TGroupLog::GetLogMinPeriod() const {
    double result = std::numeric_limits<double>::infinity();
    for (double p : {LogPeriod(), LogPeriodAlt(), LogMinPeriodFromData()})
        if (p > 0 && p < result)
            result = p;
    return result;
}

// With no positive period the result is negative infinity, the opposite sign to GetLogMinPeriod.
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

// Walks the whole folder tree on each call, hidden files included, so the cost grows with the
// number of files.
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
    // Damage is cleared only once log.db is found, so a return of 2 leaves the earlier mark in
    // place.
    Damage = {};
    try {
        TDBManager manager(QString(), this);
        OnDatabaseFile(path, [&] {
            std::unique_ptr<SQLite::Database> db = OpenExisting(path);
            TLogSummaries* summaries = Summaries();
            // Restore must run before the parts are read, because a miss notes how the files look
            // at that moment. Remember then stores the parts under that note: if a file changes
            // during the reading, the note no longer matches and the next load reads again. When
            // the reading throws, Remember is not reached and no summary is made.
            if (!summaries || !summaries->Restore(*this)) {
                manager.LoadEndParts(true, *db);
                if (summaries)
                    summaries->Remember(*this);
            }
            LoadChannels(*db, mainDb);
            LoadGroupSettings(*db);
        });
        const TGroupSettings* last = GroupSettings.Last();
        // This test needs the settings loaded above; a last period of 0 gives no interval, so the
        // manager is asked to derive one from the samples.
        if (last && last->LogPeriod() == 0)
            manager.DerivePeriodFromSamples();
    } catch (const EFileError& e) {
        // What was loaded before the error stays in the log, and the result is still 0, so callers
        // have to look at Damage to tell the two cases apart.
        Damage = TFileDamage::Of(e);
        if (sink)
            sink->ShowError(e.Message());
    }
    return 0;
}

// Each link up to the device list may be null, and a log without the full chain loads without
// summaries.
TLogSummaries* TGroupLog::Summaries() const {
    if (!ParentGroup || !ParentGroup->ParentDevice || !ParentGroup->ParentDevice->Devices)
        return nullptr;
    return ParentGroup->ParentDevice->Devices->Summaries();
}

// Channels are matched by number; those that left chan_conf stay.
void TGroupLog::LoadChannels(SQLite::Database& db, TMainDBManager* mainDb) {
    SQLite::Statement q(db, "select * from chan_conf");
    // The precision column is optional; without it a channel keeps the precision it had.
    const bool hasPrecision = HasColumn(q, "prec");
    for (int row = 0; q.executeStep(); ++row) {
        TChannel* channel = Channels.FindOrAddByNum(q.getColumn("num").getInt());
        try {
            channel->ResetModified(false);
            // The ID is the row's position counted from 0, and a row that fails still uses up its
            // position.
            channel->SetID(row);
            channel->SetNum(q.getColumn("num").getInt());
            channel->SetName(ColumnText(q.getColumn("name")));
            channel->SetMode(q.getColumn("mode").getInt());
            channel->SetValueUnit(ColumnText(q.getColumn("unit")));
            channel->SetFormat(q.getColumn("format").getInt());
            if (hasPrecision)
                channel->SetPrecision(ColumnText(q.getColumn("prec")));
            channel->SetLabelON(ColumnText(q.getColumn("label_on")));
            channel->SetLabelOFF(ColumnText(q.getColumn("label_off")));
            channel->SetHiValue(q.getColumn("hi_value").getDouble());
            channel->SetLoValue(q.getColumn("low_value").getDouble());
            // The chart range starts as the value range, and the stored settings read below may
            // replace it.
            channel->SetChartMax(channel->HiValue());
            channel->SetChartMin(channel->LoValue());
            // Comes last so that stored settings win over those of log.db; the channel's number
            // must be set by now, since it is part of the key the main database searches by.
            if (mainDb)
                mainDb->LoadChannel(*channel);
        } catch (const std::exception&) {
            // A row that cannot be read costs only its own channel, even one kept from an earlier
            // load; the loop goes on with the next row.
            Channels.Remove(channel);
        }
    }
}

// Rows are matched by start date; a later row with the same start overrides an earlier one.
void TGroupLog::LoadGroupSettings(SQLite::Database& db) {
    SQLite::Statement q(db, "select * from group_settings;");
    // These four columns may be absent; the fields they would fill then keep their values, which
    // for new settings are the defaults of the class.
    const bool hasFinished = HasColumn(q, "log_finished");
    const bool hasAltPeriod = HasColumn(q, "alt_log_period");
    const bool hasBaseTrigger = HasColumn(q, "base_trigger");
    const bool hasAltTrigger = HasColumn(q, "alt_trigger");
    while (q.executeStep()) {
        const TDateTime start = ColumnTime(q.getColumn("start_date"));
        TGroupSettings* s = GroupSettings.FindOrAddByStartDate(start);
        try {
            s->SetName(ColumnText(q.getColumn("name")));
            s->SetStartDate(start);
            if (hasFinished && q.getColumn("log_finished").getInt() != 1)
                s->SetLogFinished(true);
            const QString end = ColumnText(q.getColumn("end_date"));
            // The end may be stored as the literal text NULL. Only a text that parses to a time
            // other than 0 sets the end date, and it also marks the settings as finished.
            if (end != QLatin1String("NULL") && ParseTimeText(end) != 0) {
                s->SetEndDate(ParseTimeText(end));
                s->SetLogFinished(true);
            }
            s->Desc = ColumnText(q.getColumn("description"));
            s->SetLogPeriod(q.getColumn("log_period").getDouble());
            const int logType = q.getColumn("log_type").getInt();
            // A type outside 0 to 2, say 5, has no enum value and leaves the mode as it was, which
            // is lmAlways for new settings.
            if (logType >= 0 && logType <= 2)
                s->SetLogMode(static_cast<TLogMode>(logType));
            if (hasAltPeriod)
                s->SetLogPeriodAlt(q.getColumn("alt_log_period").getDouble());
            if (hasBaseTrigger)
                s->ChanBaseTrigger = q.getColumn("base_trigger").getInt();
            if (hasAltTrigger)
                s->ChanAltTrigger = q.getColumn("alt_trigger").getInt();
            s->SetChanCount(q.getColumn("chan_cnt").getInt());
        } catch (const std::exception&) {
            GroupSettings.Remove(s);
        }
    }
}

// The match is exact, case included, whereas RemoveMissing ignores case.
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
    // Naming the log before it joins the list also derives its folder, so a log found in the list
    // can be loaded at once.
    log->SetLogName(name);
    return Add(std::move(log));
}

void TGroupLogs::RemoveMissing(const QStringList& names) {
    RemoveIf(
        [&](const TGroupLog& log) { return !names.contains(log.LogName(), Qt::CaseInsensitive); });
}

// Without recursive only logs added later use the new folder; those in the list keep their paths.
void TGroupLogs::SetFolder(const QString& folder, bool recursive) {
    Folder = folder;
    if (recursive)
        for (TGroupLog* log : *this)
            log->SetFolder(folder);
}
