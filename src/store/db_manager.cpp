#include "store/db_manager.h"

#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>

TDBManager::TDBManager(const QString& dataFolder, TGroupLog* log)
    : FDataFolder(dataFolder), FLog(log) {}

int TDBManager::ReadPartBounds(int partNumber, TPartBounds& bounds) const {
    const QString path = DataPaths::PartDatabase(FLog->DevLogConfDir(), partNumber);
    if (!QFileInfo(path).isFile())
        return -1;
    auto db = OpenExisting(path);
    SQLite::Statement q(*db, "select * from (select id as first_id,sample_time as first_time "
                             "from samples_view where first_time is not null order by id asc "
                             "limit 1), (select id as last_id,sample_time as last_time from "
                             "samples_view where last_time is not null order by id desc limit 1);");
    if (!q.executeStep())
        return -1;
    bounds.FirstID = q.getColumn("first_id").getInt64();
    bounds.FirstTime = ColumnTime(q.getColumn("first_time"));
    bounds.LastID = q.getColumn("last_id").getInt64();
    bounds.LastTime = ColumnTime(q.getColumn("last_time"));
    return 0;
}

void TDBManager::LoadEndParts(bool readBounds) {
    TParts& parts = FLog->Parts;
    auto db = OpenExisting(DataPaths::LogDatabase(FLog->DevLogConfDir()));
    SQLite::Statement q(*db, "select * from (select * from log_files order by part_number asc "
                             "limit 1) union select * from (select * from log_files order by "
                             "part_number desc limit 1);");
    parts.Clear();
    parts.AllPartsLoaded = false;
    parts.EndPartsLoaded = false;
    while (q.executeStep()) {
        TPartInfo* part = parts.FindOrAddByPartNumber(q.getColumn("part_number").getInt());
        part->SetRecordID(q.getColumn("id").getInt());
        part->SetPartNumber(q.getColumn("part_number").getInt());
        part->SetStartTime(ColumnTime(q.getColumn("start_date")));
        const QString end = ColumnText(q.getColumn("end_date"));
        if (!end.isEmpty() && end.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0)
            part->SetEndTime(ParseTimeText(end));
    }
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
        return !QFileInfo(DataPaths::PartDatabase(FLog->DevLogConfDir(), part.PartNumber()))
                    .isFile();
    });
    parts.EndPartsLoaded = !parts.IsEmpty();
}

void TDBManager::DerivePeriodFromSamples() {
    TGroupSettings* settings = FLog->GroupSettings.Last();
    const QString path = DataPaths::PartDatabase(FLog->DevLogConfDir(), 0);
    if (!settings || !QFileInfo(path).isFile())
        return;
    auto db = OpenExisting(path);
    SQLite::Statement q(*db, "select (select sample_time from samples_view order by id asc limit "
                             "1) as t0,(select sample_time from samples_view order by id asc "
                             "limit 1 offset 1) as t1;");
    if (!q.executeStep())
        return;
    const TDateTime t0 = ColumnTime(q.getColumn("t0"));
    const TDateTime t1 = ColumnTime(q.getColumn("t1"));
    if (t0 == 0 || t1 == 0)
        return;
    settings->SetLogPeriod(std::nearbyint((t1 - t0) * SecondsPerDay * 10) / 10);
}

namespace {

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
    SQLite::Statement q(db, "select DevID,Name from Devices where SerialNo=:SerialNo and Active=1");
    q.bind(":SerialNo", Utf8(serialNo));
    return q.executeStep() ? q.getColumn("DevID").getInt() : 0;
}

} // namespace

void TDBManager::RegisterDevice(const QString& deviceDatabaseFolder) {
    TDevice device(QString(), nullptr);
    device.ReadIdentity(deviceDatabaseFolder);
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
    device.SetDevID(devID);
    device.SetNetIP(device.EthIP());
    device.SetNetPort(device.EthPort() == 0 ? 80 : device.EthPort());
    UpdateAddress(mainDb.Database(), device);
}

void TDBManager::AddDevice(const TCommonDevice& device) {
    TMainDBManager mainDb(FDataFolder);
    InsertDevice(mainDb.Database(), device);
}

void TDBManager::UpdateDeviceAddress(const TCommonDevice& device) {
    TMainDBManager mainDb(FDataFolder);
    UpdateAddress(mainDb.Database(), device);
}

void TDBManager::MarkDeviceDeleted(const TCommonDevice& device) {
    TMainDBManager mainDb(FDataFolder);
    SQLite::Statement q(mainDb.Database(),
                        "update Devices set DelTime=:DelTime,Active=:Active where DevId=:DevID;");
    q.bind(":DelTime", Utf8(TimeText(NowDateTime())));
    q.bind(":Active", 0);
    q.bind(":DevID", device.DevID());
    q.exec();
}

int TDBManager::CountActiveDevices() const {
    const QString path = DataPaths::MainDatabase(FDataFolder);
    if (!QFileInfo(path).isFile())
        return 0;
    auto db = OpenExisting(path);
    SQLite::Statement q(*db, "select count(*) from Devices where Active=1;");
    return q.executeStep() ? q.getColumn(0).getInt() : 0;
}
