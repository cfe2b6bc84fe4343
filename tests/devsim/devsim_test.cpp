#include "binding/db_converter.h"
#include "protocol/http_client.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include "qt_print.h"
#include "recording_sink.h"
#include "sim_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The stand-in's exports in the controller's formats convert into databases whose samples are
// exactly the stand-in's own.
TEST(DevSim, ExportsConvertIntoTheStandInsData) {
    TSimConfig config;
    config.samplesPerLog = 1200;
    config.partSamples = 500;
    config.rasterChangeAt = 700;
    config.rasterChangeTo = 0.5;
    config.running = false;
    const TSimDevice device(config);
    QTemporaryDir dir;
    const QString exported = dir.filePath("export");
    device.ExportTo(exported);

    const QString data = dir.filePath("data");
    const QString deviceFolder = DataPaths::DeviceFolder(data, config.serial);
    TDBConverter converter;
    ASSERT_EQ(converter.Convert(exported, deviceFolder, true, "main_log.db"), 0)
        << converter.GetErrorText().toStdString();
    for (const TSimLog& log : device.Logs()) {
        const QString from = QDir(exported).filePath(log.name);
        const QString to = DataPaths::LogFolder(deviceFolder, log.name);
        ASSERT_EQ(converter.Convert(from, to, true, "log.db"), 0);
        for (int p = 0; p < device.PartCount(log); ++p)
            ASSERT_EQ(converter.Convert(from, to, true, QStringLiteral("part%1.db").arg(p)), 0);
    }
    TMainDBManager(data).Database().exec("insert into Devices(SerialNo,Name) values('" +
                                         config.serial.toStdString() + "','sim')");

    TDevices tree(data);
    TRecordingSink sink;
    ASSERT_TRUE(tree.Load(TStoredSettings::Apply, &sink));
    const TDevice* loaded = tree.FindBySerial(config.serial);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Groups.Count(), 1);
    const TGroup* group = loaded->Groups.First();
    ASSERT_EQ(group->Logs.Count(), 2);
    const TSimLog& simLog = device.Logs().first();
    const TGroupLog* log = group->Logs.FindByName(simLog.name);
    EXPECT_EQ(log->MeasCount(), 1200);
    EXPECT_EQ(log->Channels.Count(), config.channels);
    EXPECT_EQ(log->Channels.Item(0)->Name(), QStringLiteral("Temperature 1"));
    EXPECT_EQ(log->LogPeriod(), config.period);

    auto db = OpenExisting(DataPaths::PartDatabase(log->DevLogConfDir(), 1));
    SQLite::Statement q(*db, "select id, sample_time, ch0, ch2, ch3 from samples_view order by id");
    int rows = 0;
    while (q.executeStep()) {
        const qint64 id = q.getColumn(0).getInt64();
        EXPECT_EQ(ColumnText(q.getColumn(1)), TimeText(device.SampleTime(simLog, id))) << id;
        EXPECT_DOUBLE_EQ(q.getColumn(2).getDouble(), device.Value(simLog, 0, id)) << id;
        EXPECT_DOUBLE_EQ(q.getColumn(3).getDouble(), device.Value(simLog, 2, id)) << id;
        EXPECT_DOUBLE_EQ(q.getColumn(4).getDouble(), device.Value(simLog, 3, id)) << id;
        ++rows;
    }
    EXPECT_EQ(rows, 500);
    // Past the raster change the samples come 0.5 s apart.
    EXPECT_NEAR((device.SampleTime(simLog, 702) - device.SampleTime(simLog, 701)) * 86400, 0.5,
                1e-5);
}

TEST_F(SimTest, RunningLogGrowsAndStartsNewParts) {
    TSimConfig config;
    config.speed = 500;
    config.samplesPerLog = 990;
    config.partSamples = 1000;
    Serve({}, config);
    const TSimLog& running = Device->Logs().last();
    ASSERT_TRUE(running.running);
    const qint64 before = Device->SampleCount(running);
    EXPECT_GE(before, 990);
    QThread::msleep(100);
    EXPECT_GT(Device->SampleCount(running), before + 20);

    const THttpClient client(QStringLiteral("test"));
    const QString partsUrl = Url("?cmd=log&file=log_files&log_name=") + running.name;
    QThread::msleep(100);
    const QList<QByteArray> parts = client.Get(partsUrl, {}).trimmed().split('\n');
    ASSERT_GE(parts.size(), 2);
    EXPECT_TRUE(parts.first().endsWith(SimTime(Device->SampleTime(running, 1000))));
    EXPECT_TRUE(parts.last().endsWith("\tNULL"));

    // id_first limits the samples to those from that number on.
    const QByteArray samples = client.Get(
        Url("?cmd=part&part_nr=0&file=samples&id_first=998&log_name=") + running.name, {});
    EXPECT_EQ(samples.count('\n'), 3);
    EXPECT_TRUE(samples.startsWith("000003E6\t"));
    EXPECT_TRUE(Server->Requests().last().target.contains(QStringLiteral("id_first=998")));
}

TEST_F(SimTest, RequestLogFile) {
    QTemporaryDir dir;
    Serve();
    Server->SetRequestLogFile(dir.filePath("requests.log"));
    const THttpClient client(QStringLiteral("test"));
    client.Get(Url("?cmd=main_log&file=event_log&id_first=3"), {});
    QFile log(dir.filePath("requests.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray line = log.readAll();
    EXPECT_TRUE(line.startsWith("GET\t/cgi-bin/data.cgi?cmd=main_log&file=event_log&id_first=3\t"));
    EXPECT_TRUE(line.endsWith("\t200\n"));
    EXPECT_EQ(Server->Requests().last().bytes,
              Device->MainLogFile(QStringLiteral("event_log"), 3).size());
    EXPECT_EQ(Device->MainLogFile(QStringLiteral("event_log"), 3).count('\n'), 3);
}

TEST(DevSim, ConfigOptions) {
    TSimConfig config;
    EXPECT_TRUE(config.Set(QStringLiteral("channels"), QStringLiteral("6")));
    EXPECT_FALSE(config.Set(QStringLiteral("channels"), QStringLiteral("7")));
    EXPECT_FALSE(config.Set(QStringLiteral("colour"), QStringLiteral("red")));
    QTemporaryDir dir;
    QFile file(dir.filePath("device.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# stand-in\nserial = ABC123\ngroups = 3\nperiod = 0.5\n");
    file.close();
    QString error;
    TSimConfig fromFile;
    ASSERT_TRUE(fromFile.ReadFile(file.fileName(), error)) << error.toStdString();
    EXPECT_EQ(fromFile.serial, QStringLiteral("ABC123"));
    EXPECT_EQ(TSimDevice(fromFile).Logs().size(), 6);
}

} // namespace
