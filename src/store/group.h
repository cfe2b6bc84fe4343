#pragma once

#include "store/common_item.h"
#include "store/device_log_rows.h"
#include "store/group_log.h"

#include <QString>
#include <QStringList>

class TDevice;
class TLogSummaries;
class TMainDBManager;
class TMessageSink;

enum TCheckState { csUnchecked = 0, csChecked = 1, csGrayed = 2 };

// One logging group of a device.
class TGroup : public TCommonItem {
public:
    TGroup(const QString& deviceFolder, TDevice* parentDevice);

    TGroupLogs Logs;
    TDevice* ParentDevice;

    QString StructPath() const;
    // The stored texts, or those of the last log's group settings, or an error text.
    QString Name() const;
    QString Desc() const;
    void SetName(const QString& value) { SetField(FName, value); }
    void SetDesc(const QString& value) { SetField(FDesc, value); }
    qint64 GroupDiskSize() const;

    QV_PROPERTY(int, Num) = 0;
    QV_PROPERTY(int, CommonScale) = csGrayed;

protected:
    void ResetChildrenModified(bool recursive) override { Logs.ResetModified(recursive); }
    bool ChildrenModified(bool recursive) const override { return Logs.IsModified(recursive); }

private:
    const TGroupSettings* LastLogSettings() const;

    QString FName;
    QString FDesc;
};

class TGroups : public TCommonItemList<TGroup> {
public:
    TGroups(const QString& folder, TDevice* device) : Folder(folder), Device(device) {}

    QString Folder;
    TDevice* Device;

    // Reads the device database: 0 when it was read, 1 when it is missing, unreadable or has no
    // log; an unreadable one is named in the device's Damage (and told to the sink), and its
    // groups are dropped. Stored settings come from mainDb when it is given.
    int Load(TMainDBManager* mainDb, TMessageSink* sink);

    TGroup* FindByNum(int num) const;
    TGroup* FindOrAddByNum(int num);
    void RemoveMissing(const QStringList& numberTexts);
    void SetFolder(const QString& folder, bool recursive);

private:
    // The summaries of the tree the device belongs to; none for a device on its own.
    TLogSummaries* Summaries() const;
    void LoadGroup(const TDeviceLogRows::TGroupRows& rows, TMainDBManager* mainDb,
                   TMessageSink* sink);
    void LoadLogRow(TGroup& group, const TDeviceLogRows::TLogRow& row, TMainDBManager* mainDb,
                    TMessageSink* sink);
};
