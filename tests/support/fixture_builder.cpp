/*
 * Builds SQLite databases on disk in the layout of a device folder, from the top down.
 * CreateDevice writes the device database and calls CreateLog for each log, which writes the log
 * database and calls CreatePart for each part. Start times come from the log's name, and later
 * times are computed from the sample number and raster, so the levels agree with each other.
 * RegisterDevice adds its row to the main database separately, and Backdate belongs after the
 * writing, since a later write renews a file's time.
 */
#include "fixture_builder.h"

#include "schema/device_schema.h"
#include "store/data_paths.h"
#include "store/log_name_converter.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace Fixture {

void Exec(const QString& path, const QStringList& statements) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto db = OpenOrCreate(path);
    // The statements take effect together: if one throws, the transaction is rolled back on
    // leaving and none of them remains.
    SQLite::Transaction transaction(*db);
    for (const QString& s : statements)
        db->exec(Utf8(s));
    transaction.commit();
}

void CreateDevice(const QString& deviceFolder, const QString& serialNo,
                  const QList<LogSpec>& logs) {
    QDir().mkpath(deviceFolder);
    auto db = OpenOrCreate(DataPaths::DeviceDatabase(deviceFolder));
    db->exec(DeviceSchema::ConstDevInfo);
    db->exec(DeviceSchema::DevSettings);
    db->exec(DeviceSchema::DeviceEventLog);
    db->exec(DeviceSchema::Logs);
    SQLite::Statement prop(*db, "insert into const_dev_info(property_name,property_value) "
                                "values('serial_no',:serial)");
    prop.bind(":serial", Utf8(serialNo));
    prop.exec();
    for (const LogSpec& log : logs) {
        const TLogNameConverter name(log.name);
        SQLite::Statement row(*db, "insert into logs values(:id,:group,:name,:start,:end)");
        row.bind(":id", log.id);
        row.bind(":group", name.GetGroupNum());
        row.bind(":name", Utf8(log.name));
        row.bind(":start", Utf8(TimeText(name.GetStartTime())));
        // The default end date is stored as the four-letter text NULL, not as an SQL NULL, so a
        // query with "is null" does not find it.
        row.bind(":end", Utf8(log.endDate));
        row.exec();
        CreateLog(DataPaths::LogFolder(deviceFolder, log.name), log);
    }
}

void CreateLog(const QString& logFolder, const LogSpec& log) {
    QDir().mkpath(logFolder);
    const TDateTime start = TLogNameConverter(log.name).GetStartTime();
    auto db = OpenOrCreate(DataPaths::LogDatabase(logFolder));
    // This covers the log database only. Each part is a database of its own with its own commit,
    // so a failure in a later part leaves the earlier part files on disk.
    SQLite::Transaction transaction(*db);
    db->exec(DeviceSchema::ChanConf);
    db->exec(DeviceSchema::GroupSettings);
    db->exec(DeviceSchema::LogFiles);
    db->exec(DeviceSchema::LogEventLog);
    for (int k = 0; k < log.channels; ++k) {
        SQLite::Statement c(*db, "insert into chan_conf values(:num,:name,1,'V',0,'@1;Closed',"
                                 "'Open',100.0,-100.0,'0.00')");
        c.bind(":num", k + 1);
        c.bind(":name", "Channel " + std::to_string(k + 1));
        c.exec();
    }
    SQLite::Statement g(*db, "insert into group_settings values(:name,:start,NULL,:desc,:period,"
                             "0.5,:type,:count,'<xml/>',:base,:alt)");
    g.bind(":name", Utf8(log.groupName));
    g.bind(":start", Utf8(TimeText(start)));
    g.bind(":desc", Utf8(log.description));
    g.bind(":period", log.logPeriod);
    g.bind(":type", log.logType);
    g.bind(":count", log.channels);
    g.bind(":base", log.baseTrigger);
    g.bind(":alt", log.altTrigger);
    g.exec();
    for (int p = 0; p < log.parts; ++p) {
        // Sample numbers start at 1 and run on across parts. With 10 samples per part and a raster
        // of 1 second, part 2 begins at sample 21, 20 seconds after the log's start, and ends at
        // 29 seconds, the time of its last sample. Times count in days, hence the division. The
        // cast keeps the product from overflowing int in long logs.
        const qint64 firstId = 1 + static_cast<qint64>(p) * log.samplesPerPart;
        const TDateTime partStart = start + (firstId - 1) * log.raster / SecondsPerDay;
        const TDateTime partEnd = partStart + (log.samplesPerPart - 1) * log.raster / SecondsPerDay;
        SQLite::Statement f(*db, "insert into log_files(part_number,start_date,end_date) "
                                 "values(:n,:s,:e)");
        f.bind(":n", p);
        f.bind(":s", Utf8(TimeText(partStart)));
        // Only the last part of a log without an end date stays open. In a log with one, the last
        // part still gets its computed end, not the date given in the spec.
        f.bind(":e", p == log.parts - 1 && log.endDate == QLatin1String("NULL")
                         ? std::string("NULL")
                         : Utf8(TimeText(partEnd)));
        f.exec();
        CreatePart(DataPaths::PartDatabase(logFolder, p), log.channels, firstId, log.samplesPerPart,
                   log.raster, partStart);
    }
    transaction.commit();
}

void CreatePart(const QString& path, int channels, qint64 firstId, int count, double raster,
                TDateTime firstTime) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto db = OpenOrCreate(path);
    SQLite::Transaction transaction(*db);
    db->exec(DeviceSchema::SamplesRaster);
    db->exec(DeviceSchema::Timestamp);
    db->exec(DeviceSchema::SamplesStatement(channels));
    db->exec(DeviceSchema::SamplesView);
    // Sample rows carry no time, only their number and values. The raster and the start time are
    // therefore stored once each, under the part's first sample number.
    SQLite::Statement r(*db, "insert into samples_raster values(?,?)");
    r.bind(1, static_cast<int64_t>(firstId));
    r.bind(2, raster);
    r.exec();
    SQLite::Statement t(*db, "insert into timestamp values(?,?)");
    t.bind(1, static_cast<int64_t>(firstId));
    t.bind(2, Utf8(TimeText(firstTime)));
    t.exec();
    // One placeholder for the sample number and one for each channel: two channels give
    // values(?,?,?). SQLite counts parameters from 1, so channel k is bound at k + 2.
    std::string insert = "insert into samples values(?";
    for (int k = 0; k < channels; ++k)
        insert += ",?";
    SQLite::Statement s(*db, insert + ")");
    for (qint64 id = firstId; id < firstId + count; ++id) {
        // A statement that has run must be reset before it takes new values; on the first pass
        // this changes nothing.
        s.reset();
        s.bind(1, static_cast<int64_t>(id));
        for (int k = 0; k < channels; ++k)
            s.bind(k + 2, static_cast<double>(id) * (k + 1) / 10.0);
        s.exec();
    }
    transaction.commit();
}

void RegisterDevice(const QString& dataFolder, const QString& serialNo, const QString& name) {
    TMainDBManager mainDb(dataFolder);
    SQLite::Statement q(
        mainDb.Database(),
        "insert into Devices(SerialNo,Name,NetIP,NetPort) values(?,?,'127.0.0.1',80)");
    q.bind(1, Utf8(serialNo));
    q.bind(2, Utf8(name));
    q.exec();
}

void Backdate(const QString& folder, int seconds) {
    const QDateTime past = QDateTime::currentDateTime().addSecs(-seconds);
    // Hidden files are included, and all files get the same time. Opening for reading and writing
    // keeps the content, and a file that does not open keeps its old time.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(past, QFileDevice::FileModificationTime);
    }
}

} // namespace Fixture
