#pragma once

#include "common/time_model.h"
#include "store/common_item.h"
#include "store/group.h"

#include <QString>
#include <QStringList>
#include <memory>

class TDevices;
class TLogSummaries;
class TMainDBManager;
class TMessageSink;

// The address of a device added after one at lastAddress: its last part plus one (carrying into
// the third part when it wraps), or firstAddress when lastAddress is empty, "127.0.0.1" or not an
// IPv4 address.
QString NextDeviceAddress(const QString& lastAddress, const QString& firstAddress);

// "$1F" is hexadecimal, anything else decimal; 0 when it does not read.
int ParseMBID(const QString& text);

// A device's registration and network settings.
class TCommonDevice : public TCommonItem {
public:
    virtual ~TCommonDevice() = default;

    const QString& SerialNo() const { return FSerialNo; }
    virtual void SetSerialNo(const QString& serialNo) { SetField(FSerialNo, serialNo); }

    QString GetHost() const { return FNetAskDomain ? FNetDomain : FNetIP; }
    // Icon index: 0 nothing, 1 network service only, 2 data only, 3 both.
    int GetStateIndex() const { return (FHasData ? 2 : 0) + (FNetSrvAct ? 1 : 0); }
    void Assign(const TCommonDevice& source);

    QV_PROPERTY(int, DevID) = 0;
    QV_PROPERTY(QString, Name);
    QV_PROPERTY(bool, NetSrvAct) = false;
    QV_PROPERTY(bool, NetAutoLDL) = false;
    QV_PROPERTY(QString, NetDLPlan) = QStringLiteral("0 0 12 * * 5 *");
    QV_PROPERTY(TDateTime, LastDLTime) = 0;
    QV_PROPERTY(bool, NetCMAct) = true;
    QV_PROPERTY(bool, NetAskDomain) = false;
    QV_PROPERTY(QString, NetDomain);
    QV_PROPERTY(QString, NetIP);
    QV_PROPERTY(int, NetPort) = 0;
    QV_PROPERTY(int, MBID) = 0;
    QV_PROPERTY(int, MBAddr) = 0;
    QV_PROPERTY(TDateTime, AddTime) = 0;
    QV_PROPERTY(TDateTime, DelTime) = 0;
    QV_PROPERTY(bool, Checked) = false;
    QV_PROPERTY(QString, EthDomain);
    QV_PROPERTY(QString, EthIP);
    QV_PROPERTY(int, EthPort) = 0;
    QV_PROPERTY(bool, HasData) = false;
    QV_PROPERTY(bool, Downloading) = false;
    QV_PROPERTY(bool, PlanArmed) = false;

private:
    QString FSerialNo;
};

// A device in the tree.
class TDevice : public TCommonDevice {
public:
    TDevice(const QString& deviceFolder, TDevices* devices);

    TDevices* Devices;
    TGroups Groups;
    // Set when the device database cannot be read: the device stays, marked, without data.
    TFileDamage Damage;

    QString StructPath() const { return SerialNo(); }
    const QString& Folder() const { return Groups.Folder; }

    // Stores the serial number and points the device at that serial number's folder. A serial
    // number that cannot name a folder inside the data folder throws EError, changing nothing.
    void SetSerialNo(const QString& serialNo) override;
    void SetFolder(const QString& deviceFolder, bool recursive);
    qint64 GetDiskSize() const;

    // One property of the folder's device database; empty when missing.
    static QString ReadProperty(const QString& name, const QString& deviceFolder);
    // Serial number and reported address from the folder's device database.
    void ReadIdentity(const QString& deviceFolder);

protected:
    void ResetChildrenModified(bool recursive) override { Groups.ResetModified(recursive); }
    bool ChildrenModified(bool recursive) const override { return Groups.IsModified(recursive); }
};

// Whether a load applies the user's stored settings (names, units, ...) over the devices' own.
enum class TStoredSettings { Apply, Skip };

// The root of the tree: every registered device of a data folder.
class TDevices : public TCommonItemList<TDevice> {
public:
    explicit TDevices(const QString& dataFolder);
    ~TDevices();

    QString Folder;

    // Full load from main.db and the device folders; false when the data folder could not be
    // created (reported to the sink).
    [[nodiscard]] bool Load(TStoredSettings stored, TMessageSink* sink);
    // Reloads one device's groups and its HasData.
    void ReloadDevice(const QString& serialNo, TMessageSink* sink);

    TDevice* FindBySerial(const QString& serialNo) const;
    TDevice* FindOrAddBySerial(const QString& serialNo);
    void RemoveMissing(const QStringList& serials);
    void ArmAllPlans();
    bool AnyDownloading() const;
    // The part summaries of the data folder's logs, read at the first load.
    TLogSummaries* Summaries() const { return FSummaries.get(); }

private:
    std::unique_ptr<TLogSummaries> FSummaries;
    void LoadDeviceRow(const SQLite::Statement& row, TMainDBManager* mainDb, TMessageSink* sink,
                       QStringList& seen);
};
