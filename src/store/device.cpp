/*
 * Keeps the in-memory list of devices in step with main.db and the device folders. A load walks
 * the active Devices rows, finds or creates the device of each serial number, copies the row's
 * columns onto it and lets its groups read the device's own database. Objects whose serial number
 * still occurs survive a reload; the rest are dropped once the rows are through. The serial number
 * also decides the folder, so it is checked before it is stored and has to be set before the
 * groups are loaded.
 */
#include "store/device.h"

#include "common/errors.h"
#include "common/message_sink.h"
#include "store/data_paths.h"
#include "store/log_summaries.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString NextDeviceAddress(const QString& lastAddress, const QString& firstAddress) {
    const QStringList parts = lastAddress.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4 || lastAddress.trimmed() == QLatin1String("127.0.0.1"))
        return firstAddress;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok || numbers[i] < 0 || numbers[i] > 255)
            return firstAddress;
    }
    numbers[3] = (numbers[3] + 1) % 256;
    if (numbers[3] == 0)
        numbers[2] = (numbers[2] + 1) % 256;
    return QStringLiteral("%1.%2.%3.%4")
        .arg(numbers[0])
        .arg(numbers[1])
        .arg(numbers[2])
        .arg(numbers[3]);
}

int ParseMBID(const QString& text) {
    bool ok = false;
    // "$1F" is cut to "1F" and read in base 16 as 31; plain "31" gives the same value.
    const int value =
        text.startsWith(QLatin1Char('$')) ? text.mid(1).toInt(&ok, 16) : text.toInt(&ok);
    return ok ? value : 0;
}

// Goes through the setters, and SetSerialNo is virtual: on a TDevice it also moves the folder and
// can throw, at which point only DevID has been copied. LastDLTime and PlanArmed are not copied
// and keep the target's values.
void TCommonDevice::Assign(const TCommonDevice& s) {
    SetDevID(s.DevID());
    SetSerialNo(s.SerialNo());
    SetName(s.Name());
    SetNetSrvAct(s.NetSrvAct());
    SetNetAskDomain(s.NetAskDomain());
    SetNetDomain(s.NetDomain());
    SetNetIP(s.NetIP());
    SetNetPort(s.NetPort());
    SetNetAutoLDL(s.NetAutoLDL());
    SetNetDLPlan(s.NetDLPlan());
    SetNetCMAct(s.NetCMAct());
    SetMBID(s.MBID());
    SetMBAddr(s.MBAddr());
    SetAddTime(s.AddTime());
    SetDelTime(s.DelTime());
    SetChecked(s.Checked());
    SetEthDomain(s.EthDomain());
    SetEthIP(s.EthIP());
    SetEthPort(s.EthPort());
    SetHasData(s.HasData());
    SetDownloading(s.Downloading());
}

TDevice::TDevice(const QString& deviceFolder, TDevices* devices)
    : Devices(devices), Groups(deviceFolder, this) {}

void TDevice::SetSerialNo(const QString& serialNo) {
    // Throws before anything is stored, which keeps serial number and folder in agreement.
    CheckSerialNumber(serialNo);
    TCommonDevice::SetSerialNo(serialNo);
    // A device outside a list takes the parent of its present folder as data folder: from
    // "/data/A1" that is "/data". With no folder yet it stays empty.
    const QString dataFolder =
        Devices ? Devices->Folder : (Folder().isEmpty() ? QString() : QFileInfo(Folder()).path());
    SetFolder(DataPaths::DeviceFolder(dataFolder, serialNo), true);
}

void TDevice::SetFolder(const QString& deviceFolder, bool recursive) {
    Groups.SetFolder(deviceFolder, recursive);
}

qint64 TDevice::GetDiskSize() const {
    qint64 size = 0;
    for (TGroup* group : Groups)
        size += group->GroupDiskSize();
    return size;
}

QString TDevice::ReadProperty(const QString& name, const QString& deviceFolder) {
    if (deviceFolder.isEmpty())
        return {};
    auto db = OpenExisting(DataPaths::DeviceDatabase(deviceFolder));
    // A property can occur in both tables. The descending id order is there so that limit 1 takes
    // the row with the highest id.
    SQLite::Statement q(*db, "select property_value from (select * from const_dev_info union "
                             "select * from dev_settings order by id desc) where "
                             "property_name=:PropertyName limit 1;");
    q.bind(":PropertyName", Utf8(name));
    return q.executeStep() ? ColumnText(q.getColumn(0)) : QString();
}

// The rows come from deviceFolder, but SetSerialNo points the device at the folder belonging to
// the serial number found, so Folder() can differ from deviceFolder afterwards. An unusable serial
// number throws out of the loop, and properties not reached by then keep their old values.
void TDevice::ReadIdentity(const QString& deviceFolder) {
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    auto db = OpenExisting(DataPaths::DeviceDatabase(deviceFolder));
    SQLite::Statement q(*db, "select property_name,property_value from (select * from "
                             "const_dev_info union select * from dev_settings order by id asc) "
                             "group by property_name;");
    while (q.executeStep()) {
        const QString name = ColumnText(q.getColumn(0));
        const QString value = ColumnText(q.getColumn(1));
        if (name == QLatin1String("serial_no"))
            SetSerialNo(value);
        else if (name == QLatin1String("eth_domain"))
            SetEthDomain(value);
        else if (name == QLatin1String("eth_ip"))
            SetEthIP(value);
        else if (name == QLatin1String("eth_port")) {
            // Takes the first run of digits, so "port 502" gives 502. Text without digits leaves
            // the port as it was.
            const QRegularExpressionMatch m = digits.match(value);
            if (m.hasMatch())
                SetEthPort(m.captured().toInt());
        }
    }
}

TDevices::TDevices(const QString& dataFolder) : Folder(dataFolder) {}

TDevices::~TDevices() = default;

bool TDevices::Load(TStoredSettings stored, TMessageSink* sink) {
    // mkdir creates just the last folder of the path, so a missing parent also ends in false.
    if (!QFileInfo(Folder).isDir() && !QDir().mkdir(Folder)) {
        if (sink)
            sink->ShowError(
                QCoreApplication::translate("Devices", "Could not create \"%1\" directory!")
                    .arg(Folder));
        return false;
    }
    TMainDBManager mainDb(Folder);
    // The rows of Devices are read from mainDb in both modes. The null pointer only tells the
    // group and log loads to leave the stored settings out.
    TMainDBManager* storedSettings = stored == TStoredSettings::Skip ? nullptr : &mainDb;
    // The summaries survive repeated loads and are rebuilt only when Folder has changed.
    if (!FSummaries || FSummaries->DataFolder() != Folder)
        FSummaries = std::make_unique<TLogSummaries>(Folder);
    QStringList seen;
    OnDatabaseFile(DataPaths::MainDatabase(Folder), [&] {
        SQLite::Statement q(mainDb.Database(), "select * from Devices where Active=1;");
        while (q.executeStep())
            LoadDeviceRow(q, storedSettings, sink, seen);
    });
    // Must follow the complete walk over the rows: an exception on the way skips it, so a
    // half-read table does not cost the list its devices. Devices that are no longer active or
    // were left out for their serial number go here, and without active rows the list ends empty.
    RemoveMissing(seen);
    FSummaries->Save();
    return true;
}

void TDevices::LoadDeviceRow(const SQLite::Statement& row, TMainDBManager* mainDb,
                             TMessageSink* sink, QStringList& seen) {
    const QString serial = ColumnText(row.getColumn("SerialNo"));
    // Tested here although FindOrAddBySerial checks too, because that check throws and would end
    // the load for the remaining rows. The skipped serial number does not enter seen.
    if (!IsSafeSerialNumber(serial)) {
        if (sink)
            sink->Warning(QCoreApplication::translate(
                              "Devices", "Device \"%1\" is left out: its serial number cannot "
                                         "name a device folder.")
                              .arg(ColumnText(row.getColumn("Name"))));
        return;
    }
    seen << serial;
    TDevice* device = FindOrAddBySerial(serial);
    device->SetDevID(row.getColumn("DevID").getInt());
    device->SetSerialNo(serial);
    device->SetName(ColumnText(row.getColumn("Name")));
    // Asking a row for a column it lacks throws, hence the HasColumn tests on columns that a
    // main.db may not have. A missing column leaves the current value, which for a new device is
    // the default in the header.
    if (HasColumn(row, "NetSrvAct"))
        device->SetNetSrvAct(row.getColumn("NetSrvAct").getInt() != 0);
    if (HasColumn(row, "NetAutoLDL"))
        device->SetNetAutoLDL(row.getColumn("NetAutoLDL").getInt() != 0);
    // An empty plan counts as not given, so the device keeps the plan it has.
    if (HasColumn(row, "NetDLPlan") && !ColumnText(row.getColumn("NetDLPlan")).isEmpty())
        device->SetNetDLPlan(ColumnText(row.getColumn("NetDLPlan")));
    if (HasColumn(row, "LastDLTime") && !row.getColumn("LastDLTime").isNull())
        device->SetLastDLTime(ColumnTime(row.getColumn("LastDLTime")));
    if (HasColumn(row, "NetCMAct"))
        device->SetNetCMAct(row.getColumn("NetCMAct").getInt() != 0);
    if (HasColumn(row, "NetAskDomain"))
        device->SetNetAskDomain(row.getColumn("NetAskDomain").getInt() != 0);
    device->SetNetDomain(ColumnText(row.getColumn("NetDomain")));
    device->SetNetIP(ColumnText(row.getColumn("NetIP")));
    device->SetNetPort(row.getColumn("NetPort").getInt());
    device->SetMBID(ParseMBID(ColumnText(row.getColumn("MBID"))));
    device->SetMBAddr(row.getColumn("MBAddr").getInt());
    device->SetAddTime(ColumnTime(row.getColumn("AddTime")));
    device->SetDelTime(ColumnTime(row.getColumn("DelTime")));
    device->SetChecked(row.getColumn("Checked").getInt() != 0);
    // Comes last because the groups read from the folder that SetSerialNo has set. Load returns 0
    // only when the device database was read and lists at least one group number.
    device->SetHasData(device->Groups.Load(mainDb, sink) == 0);
}

// Does nothing for an unknown serial number. The device's own row in main.db is not read again,
// but the stored group and log settings are applied.
void TDevices::ReloadDevice(const QString& serialNo, TMessageSink* sink) {
    TDevice* device = FindBySerial(serialNo);
    if (!device)
        return;
    TMainDBManager mainDb(Folder);
    device->SetHasData(device->Groups.Load(&mainDb, sink) == 0);
    if (FSummaries)
        FSummaries->Save();
}

TDevice* TDevices::FindBySerial(const QString& serialNo) const {
    for (TDevice* d : *this)
        if (d->SerialNo() == serialNo)
            return d;
    return nullptr;
}

// The new device joins the list only after its serial number has been accepted, so a throw leaves
// the list unchanged.
TDevice* TDevices::FindOrAddBySerial(const QString& serialNo) {
    if (TDevice* d = FindBySerial(serialNo))
        return d;
    CheckSerialNumber(serialNo);
    auto device = std::make_unique<TDevice>(DataPaths::DeviceFolder(Folder, serialNo), this);
    device->SetSerialNo(serialNo);
    return Add(std::move(device));
}

// Case is ignored: a device "ab1" stays when the load has seen "AB1".
void TDevices::RemoveMissing(const QStringList& serials) {
    RemoveIf(
        [&](const TDevice& d) { return !serials.contains(d.SerialNo(), Qt::CaseInsensitive); });
}

void TDevices::ArmAllPlans() {
    for (TDevice* d : *this)
        d->SetPlanArmed(true);
}

bool TDevices::AnyDownloading() const {
    for (TDevice* d : *this)
        if (d->Downloading())
            return true;
    return false;
}
