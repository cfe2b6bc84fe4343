#pragma once

#include "common/errors.h"
#include "common/time_model.h"
#include "store/channel.h"
#include "store/common_item.h"
#include "store/log_config.h"

#include <QString>
#include <QStringList>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite
class TGroup;
class TLogSummaries;
class TMainDBManager;
class TMessageSink;

enum TLogMode { lmUnactive = 0, lmAlways = 1, lmFromChannel = 2 };

// One row of a log's group_settings: the group's settings over one period.
class TGroupSettings : public TCommonItem {
public:
    QString Desc;               // plain field
    int ChanBaseTrigger = 1000; // plain field
    int ChanAltTrigger = 1000;  // plain field

    QV_PROPERTY(QString, Name);
    QV_PROPERTY(TDateTime, StartDate) = 0;
    QV_PROPERTY(TDateTime, EndDate) = 0;
    QV_PROPERTY(double, LogPeriod) = 0;
    QV_PROPERTY(TLogMode, LogMode) = lmAlways;
    QV_PROPERTY(double, LogPeriodAlt) = 0;
    QV_PROPERTY(int, ChanCount) = 0;
    QV_PROPERTY(bool, LogFinished) = false;
};

class TGroupSettingsLst : public TCommonItemList<TGroupSettings> {
public:
    TGroupSettings* FindByStartDate(TDateTime t) const;
    TGroupSettings* FindOrAddByStartDate(TDateTime t);
};

// One part database of a log with its sample bounds.
class TPartInfo : public TCommonItem {
    QV_PROPERTY(int, RecordID) = 0;
    QV_PROPERTY(int, PartNumber) = 0;
    QV_PROPERTY(qint64, FirstSampleID) = 0;
    QV_PROPERTY(TDateTime, StartTime) = 0;
    QV_PROPERTY(qint64, LastSampleID) = 0;
    QV_PROPERTY(TDateTime, EndTime) = 0;
};

class TParts : public TCommonItemList<TPartInfo> {
public:
    bool AllPartsLoaded = false;
    bool EndPartsLoaded = false;

    TPartInfo* FindByPartNumber(int number) const;
    TPartInfo* FindOrAddByPartNumber(int number);
    qint64 MeasCount() const;
};

// One log of a group.
class TGroupLog : public TCommonItem {
public:
    TGroupLog(const QString& deviceFolder, TGroup* parentGroup);

    TParts Parts;
    TChannels Channels;
    TGroupSettingsLst GroupSettings;
    TGroup* ParentGroup;
    // Set when log.db or a part database cannot be read: the log stays, marked, and what reads
    // its samples names the file.
    TFileDamage Damage;

    QString StructPath() const;
    const QString& DevLogConfDir() const { return FDevLogConfDir; }
    const QString& DeviceFolder() const { return FDeviceFolder; }
    // Sets the device folder and with it the log folder.
    void SetFolder(const QString& deviceFolder);

    const QString& LogName() const { return FLogName; }
    void SetLogName(const QString& name);

    // The group's check state decides; a grayed group leaves it to the log's own flag.
    bool CommonScale() const;
    void SetCommonScale(bool value) { SetField(FCommonScale, value); }
    bool GetLogCommonScale() const { return FCommonScale; }

    // Effective periods from the last group settings; -1 when there is none.
    double LogPeriod() const;
    double LogPeriodAlt() const;
    double GetLogMinPeriod() const;
    double GetLogMaxPeriod() const;

    TDateTime StartLogTimeMeas() const;
    TDateTime EndLogTimeMeas() const;
    qint64 MeasCount() const { return Parts.MeasCount(); }
    // Bytes of every file under the log folder; -1 when it cannot be read.
    qint64 LogDiskSize() const;
    // "1120103/133623" for g1_2012_01_03_13_36_23.
    QString GetShortName() const;

    // Reads log.db and the end parts: 0 loaded (also when a file is damaged, which Damage then
    // names), 2 log.db missing. Channels get their stored settings from mainDb when it is given.
    int Load(TMainDBManager* mainDb, TMessageSink* sink);

    QV_PROPERTY(int, Num) = 0;
    QV_PROPERTY(QString, LogDesc);
    QV_PROPERTY(TDateTime, CreatedLogTime) = 0;
    QV_PROPERTY(TDateTime, FinishedLogTime) = 0;
    QV_PROPERTY(bool, LogFinished) = false;
    QV_PROPERTY(double, LogBreakTime) = 0;
    QV_PROPERTY(bool, Checked) = true;
    QV_PROPERTY(double, LogMinPeriodFromData) = -1;
    QV_PROPERTY(double, LogMaxPeriodFromData) = -1;

protected:
    void ResetChildrenModified(bool recursive) override;
    bool ChildrenModified(bool recursive) const override;

private:
    // The summaries of the tree the log belongs to; none for a log on its own.
    TLogSummaries* Summaries() const;
    void ApplyChannels(const QList<TLogConfig::TChannelRow>& rows, TMainDBManager* mainDb);
    void ApplyGroupSettings(const QList<TLogConfig::TSettingsRow>& rows);

    QString FDeviceFolder;
    QString FDevLogConfDir;
    QString FLogName;
    bool FCommonScale = false;
};

class TGroupLogs : public TCommonItemList<TGroupLog> {
public:
    TGroupLogs(const QString& folder, TGroup* group) : Folder(folder), Group(group) {}

    QString Folder;
    TGroup* Group;

    TGroupLog* FindByName(const QString& name) const;
    TGroupLog* FindOrAddByName(const QString& name);
    // Removes every log whose name is not among names (compared without regard to case).
    void RemoveMissing(const QStringList& names);
    void SetFolder(const QString& folder, bool recursive);
};
