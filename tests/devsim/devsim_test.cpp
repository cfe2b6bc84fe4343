/*
 * Tests the simulated device from several sides: its exports turned into databases, its answers
 * over HTTP, its configuration and fault options, and its hold on a port. Expected values mostly
 * come from the device object itself, so a test compares what arrived with what the device says it
 * holds. The SimTest cases call Serve first and then work with Device, Server, Port and Url; the
 * plain DevSim cases build what they need themselves. Several checks depend on elapsed time, so
 * their waits, rates and limits belong together.
 */
#include "binding/db_converter.h"
#include "protocol/http_client.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include "qt_print.h"
#include "raw_http_client.h"
#include "recording_sink.h"
#include "sim_fixture.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The stand-in's exports in the controller's formats convert into databases whose samples are
// exactly the stand-in's own.
TEST(DevSim, ExportsConvertIntoTheStandInsData) {
    TSimConfig config;
    // 1200 samples at 500 to a part make parts of 500, 500 and 200. The raster changes at sample
    // 700, inside the second part, which is the one read back below.
    config.samplesPerLog = 1200;
    config.partSamples = 500;
    config.rasterChangeAt = 700;
    config.rasterChangeTo = 0.5;
    // A running log would keep growing, and the exact counts checked below would not hold.
    config.running = false;
    const TSimDevice device(config);
    QTemporaryDir dir;
    const QString exported = dir.filePath("export");
    device.ExportTo(exported);

    const QString data = dir.filePath("data");
    const QString deviceFolder = DataPaths::DeviceFolder(data, config.serial);
    TDBConverter converter;
    // The device's main log is converted first, then for each log its log.db, then its parts,
    // numbered from 0.
    ASSERT_EQ(converter.Convert(exported, deviceFolder, true, "main_log.db"), 0)
        << converter.GetErrorText().toStdString();
    for (const TSimLog& log : device.Logs()) {
        const QString from = QDir(exported).filePath(log.name);
        const QString to = DataPaths::LogFolder(deviceFolder, log.name);
        ASSERT_EQ(converter.Convert(from, to, true, "log.db"), 0);
        for (int p = 0; p < device.PartCount(log); ++p)
            ASSERT_EQ(converter.Convert(from, to, true, QStringLiteral("part%1.db").arg(p)), 0);
    }
    // The conversions above were given the device's folder alone; the row in the main database is
    // added here, before the tree is loaded and searched by serial number.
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
    // Result columns follow this list and not the channel numbers: column 3 is ch2 and column 4 is
    // ch3. Ordering by id makes a failure easy to place in the log.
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
    // Without this count an empty view would pass, since the loop would compare nothing. It also
    // shows that the second part is a full one.
    EXPECT_EQ(rows, 500);
    // Past the raster change the samples come 0.5 s apart.
    EXPECT_NEAR((device.SampleTime(simLog, 702) - device.SampleTime(simLog, 701)) * 86400, 0.5,
                1e-5);
}

TEST_F(SimTest, RunningLogGrowsAndStartsNewParts) {
    // The log starts at 990 samples with 1000 to a part, so ten more fill the first part and the
    // next sample opens a second.
    TSimConfig config;
    config.speed = 500;
    config.samplesPerLog = 990;
    config.partSamples = 1000;
    Serve({}, config);
    const TSimLog& running = Device->Logs().last();
    ASSERT_TRUE(running.running);
    // The log is already growing when it is counted, so 990 is a lower bound and not an exact
    // value.
    const qint64 before = Device->SampleCount(running);
    EXPECT_GE(before, 990);
    QThread::msleep(100);
    EXPECT_GT(Device->SampleCount(running), before + 20);

    const THttpClient client(QStringLiteral("test"));
    const QString partsUrl = Url("?cmd=log&file=log_files&log_name=") + running.name;
    QThread::msleep(100);
    // More than 20 samples were added to at least 990, which takes the log past 1000 and gives two
    // parts or more. Trimming drops the final line break, which would otherwise leave an empty
    // last entry.
    const QList<QByteArray> parts = client.Get(partsUrl, {}).trimmed().split('\n');
    ASSERT_GE(parts.size(), 2);
    // A full part's line ends with the time of its last sample, number 1000; the part still being
    // filled has NULL there.
    EXPECT_TRUE(parts.first().endsWith(SimTime(Device->SampleTime(running, 1000))));
    EXPECT_TRUE(parts.last().endsWith("\tNULL"));

    // id_first limits the samples to those from that number on.
    const QByteArray samples = client.Get(
        Url("?cmd=part&part_nr=0&file=samples&id_first=998&log_name=") + running.name, {});
    // Sample numbers start at 1, so part 0 ends with 1000 and the answer holds 998, 999 and 1000.
    EXPECT_EQ(samples.count('\n'), 3);
    // Sample numbers are sent as eight hexadecimal digits: 3E6 is 3 * 256 + 14 * 16 + 6 = 998.
    EXPECT_TRUE(samples.startsWith("000003E6\t"));
    EXPECT_TRUE(Server->Requests().last().target.contains(QStringLiteral("id_first=998")));
}

TEST_F(SimTest, RequestLogFile) {
    QTemporaryDir dir;
    Serve();
    // Set after Serve and before the one request, so the file read below holds a single line.
    Server->SetRequestLogFile(dir.filePath("requests.log"));
    const THttpClient client(QStringLiteral("test"));
    client.Get(Url("?cmd=main_log&file=event_log&id_first=3"), {});
    QFile log(dir.filePath("requests.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray line = log.readAll();
    // The start and end of the line are compared, method and target first and status last; what
    // stands between them is left open.
    EXPECT_TRUE(line.startsWith("GET\t/cgi-bin/data.cgi?cmd=main_log&file=event_log&id_first=3\t"));
    EXPECT_TRUE(line.endsWith("\t200\n"));
    EXPECT_EQ(Server->Requests().last().bytes,
              Device->MainLogFile(QStringLiteral("event_log"), 3).size());
    EXPECT_EQ(Device->MainLogFile(QStringLiteral("event_log"), 3).count('\n'), 3);
}

TEST(DevSim, ConfigOptions) {
    TSimConfig config;
    // Set returns false for a value out of range as well as for an unknown name: 6 channels are
    // accepted and 7 are not.
    EXPECT_TRUE(config.Set(QStringLiteral("channels"), QStringLiteral("6")));
    EXPECT_FALSE(config.Set(QStringLiteral("channels"), QStringLiteral("7")));
    EXPECT_FALSE(config.Set(QStringLiteral("colour"), QStringLiteral("red")));
    QTemporaryDir dir;
    QFile file(dir.filePath("device.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# stand-in\nserial = ABC123\ngroups = 3\nperiod = 0.5\n");
    // The file is read again by name, so it has to be closed first for the buffered text to reach
    // the disk.
    file.close();
    QString error;
    TSimConfig fromFile;
    ASSERT_TRUE(fromFile.ReadFile(file.fileName(), error)) << error.toStdString();
    EXPECT_EQ(fromFile.serial, QStringLiteral("ABC123"));
    // Each group has two logs, so three groups give six.
    EXPECT_EQ(TSimDevice(fromFile).Logs().size(), 6);
}

// What the fault options read into, to compare in a table.
QString Summary(const TSimFaults& faults) {
    // The four plain settings are printed even when unset, so the expected text for no options is
    // a row of zeros; the flag shows as 0 or 1.
    QString text = QStringLiteral("refuse=%1 drop=%2 slow=%3 blackhole=%4")
                       .arg(faults.refuse)
                       .arg(faults.drop)
                       .arg(faults.bytesPerSecond)
                       .arg(faults.blackhole);
    // Rules are listed by kind in this fixed order, garbage last, whatever the order on the
    // command line; expected texts have to follow it. Pointers spare copying the rule lists.
    for (const auto& [name, rules] :
         {std::pair{"status", &faults.status}, std::pair{"pause", &faults.pause},
          std::pair{"trickle", &faults.trickle}})
        for (const TSimFaults::TRule& rule : *rules)
            text += QStringLiteral(" %1:%2=%3")
                        .arg(QLatin1String(name), rule.pattern.pattern())
                        .arg(rule.value);
    for (const QRegularExpression& pattern : faults.garbage)
        text += QStringLiteral(" garbage:") + pattern.pattern();
    return text;
}

TEST(DevSim, FaultOptions) {
    // A rule is a pattern, an equals sign and a number, and the pattern may hold equals signs
    // itself, so the last one divides them: cmd=info=503 is the pattern cmd=info with 503. In
    // cmd=current the part after the last sign is no number, hence the error.
    const struct {
        QStringList arguments;
        const char* expected; // the faults, or the error
    } cases[] = {
        {{}, "refuse=0 drop=0 slow=0 blackhole=0"},
        {{"--refuse", "2", "--drop", "3", "--slow", "500", "--blackhole"},
         "refuse=2 drop=3 slow=500 blackhole=1"},
        {{"--status", "cmd=info=503", "--status", "part_nr=1=500"},
         "refuse=0 drop=0 slow=0 blackhole=0 status:cmd=info=503 status:part_nr=1=500"},
        {{"--pause", "file=samples=2000"},
         "refuse=0 drop=0 slow=0 blackhole=0 pause:file=samples=2000"},
        {{"--trickle", "cmd=current=40", "--trickle", "cmd=log&file=log_files=1"},
         "refuse=0 drop=0 slow=0 blackhole=0 trickle:cmd=current=40 "
         "trickle:cmd=log&file=log_files=1"},
        {{"--garbage", "cmd=(log|part)", "--garbage", "cmd=info"},
         "refuse=0 drop=0 slow=0 blackhole=0 garbage:cmd=(log|part) garbage:cmd=info"},
        {{"--trickle", "cmd=current"}, "bad --trickle cmd=current"},
        {{"--trickle", "cmd=current=0"}, "bad --trickle cmd=current=0"},
        {{"--trickle", "=40"}, "bad --trickle =40"},
        {{"--garbage", "cmd=(info"}, "bad --garbage cmd=(info"},
        {{"--garbage", ""}, "bad --garbage "},
        {{"--status", "cmd=info=fast"}, "bad --status cmd=info=fast"},
        {{"--pause", "cmd=info=-5"}, "bad --pause cmd=info=-5"},
        {{"--refuse", "-1"}, "bad --refuse -1"},
        {{"--drop", "many"}, "bad --drop many"},
        {{"--slow", "1k"}, "bad --slow 1k"},
    };
    for (const auto& c : cases) {
        QCommandLineParser parser;
        parser.addOptions(TSimFaults::Options());
        // QCommandLineParser takes the first entry as the program's name, so one is put in front.
        // Unlike process(), parse() reports a bad command line by its result and does not end the
        // test program.
        ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("quorvel-devsim")} + c.arguments))
            << c.arguments.join(' ').toStdString();
        TSimFaults faults;
        QString error;
        // Read's result picks what is compared, the summary or the error text, so one table serves
        // good and bad options.
        EXPECT_EQ(faults.Read(parser, error) ? Summary(faults) : error,
                  QString::fromLatin1(c.expected))
            << c.arguments.join(' ').toStdString();
    }
}

// An endless answer: the device's answer over and over, a few bytes at a time, never ended by
// its last chunk; stopping the stand-in cuts it off at once, even while it waits for the next
// byte of a very slow trickle.
TEST_F(SimTest, TrickleSendsAnEndlessBodySlowlyUntilStopped) {
    TSimFaults faults;
    // The values are bytes per second: 50 is slow enough to watch the answer grow, 3000 quick
    // enough to repeat a whole answer soon, and 1 leaves the server waiting between bytes when it
    // is stopped.
    faults.trickle << Rule("cmd=info=50") << Rule("cmd=settings=3000") << Rule("cmd=current=1");
    Serve(faults);
    QElapsedTimer sinceConnect;
    // Started before the clients connect, so the elapsed time is no shorter than the time the
    // server had for sending, and the upper limits below hold on a slow machine.
    sinceConnect.start();
    TRawHttpClient slow(Port, "/cgi-bin/data.cgi?cmd=info");
    TRawHttpClient fast(Port, "/cgi-bin/data.cgi?cmd=settings");
    TRawHttpClient crawling(Port, "/cgi-bin/data.cgi?cmd=current");
    slow.ReadFor(300);
    bool ended = false;
    const QByteArray early = slow.Payload(ended);
    slow.ReadFor(300);
    const QByteArray later = slow.Payload(ended);
    const qint64 elapsedMs = sinceConnect.elapsed();
    EXPECT_TRUE(slow.Head().startsWith("HTTP/1.1 200")) << slow.Head().toStdString();
    EXPECT_TRUE(slow.Head().contains("Transfer-Encoding: chunked")) << slow.Head().toStdString();
    EXPECT_FALSE(ended);
    EXPECT_FALSE(early.isEmpty());
    EXPECT_GT(later.size(), early.size());
    // After 600 ms the limit is 50 * 600 / 1000 + 1 = 31 bytes.
    EXPECT_LE(later.size(), 50 * elapsedMs / 1000 + 1);
    // Holds while the bytes received are fewer than one whole answer, as the body then starts
    // again from the beginning.
    EXPECT_TRUE(Device->Info().startsWith(later)) << later.toStdString();
    // A short read is enough, because this connection has been filling since before the two 300 ms
    // reads: at 3000 bytes per second that is about 1800 bytes.
    fast.ReadFor(50);
    const QByteArray repeated = fast.Payload(ended);
    ASSERT_GT(repeated.size(), 2 * Device->Settings().size());
    EXPECT_TRUE(repeated.startsWith(Device->Settings() + Device->Settings()));
    for (const TSimRequest& request : Server->Requests()) {
        // The answers are still under way, and an unfinished one is recorded with -1 bytes
        // although its status is already known.
        EXPECT_EQ(request.bytes, -1);
        EXPECT_EQ(request.status, 200);
    }
    // The crawling answer's first byte came after a second; its next is a second away.
    crawling.ReadFor(static_cast<int>(std::max<qint64>(0, 1100 - sinceConnect.elapsed())));
    const qsizetype crawled = crawling.Payload(ended).size();
    EXPECT_GE(crawled, 1);
    // Integer division counts whole seconds, so 1100 ms allow one byte.
    EXPECT_LE(crawled, sinceConnect.elapsed() / 1000);

    QElapsedTimer stopping;
    stopping.start();
    Server->Stop();
    // The crawling answer's next byte is due about 0.9 s from here, so a stop that waited for it
    // would miss this limit.
    EXPECT_LT(stopping.elapsed(), 500);
    for (TRawHttpClient* client : {&slow, &fast, &crawling}) {
        client->ReadFor(1000);
        EXPECT_TRUE(client->Closed());
        client->Payload(ended);
        // The connection is closed but the last chunk did not come, so a client can tell the
        // answer was cut off.
        EXPECT_FALSE(ended);
    }
}

// Clients that give up on an endless answer free the stand-in's workers: after more such
// clients than it has workers, a plain request is still answered.
TEST_F(SimTest, TrickleEndsWhenTheClientGoesAway) {
    TSimFaults faults;
    faults.trickle << Rule("cmd=current=100");
    Serve(faults);
    // hardware_concurrency may return 0 when the number is not known, and 8 then applies. Four
    // cores give 10 clients, sixteen give 18; the count has to stay above the server's number of
    // workers.
    const int clients = static_cast<int>(std::max(8u, std::thread::hardware_concurrency())) + 2;
    for (int i = 0; i < clients; ++i) {
        TRawHttpClient client(Port, "/cgi-bin/data.cgi?cmd=current");
        // At 100 bytes per second this brings about 15 bytes, so a worker is known to be busy with
        // the answer before the client is destroyed at the end of the pass.
        client.ReadFor(150);
        bool ended = false;
        EXPECT_FALSE(client.Payload(ended).isEmpty()) << "client " << i;
    }
    THttpRequestOptions options;
    // With no worker free the request would hang; the timeout makes that a failure after two
    // seconds.
    options.readTimeoutMs = 2000;
    EXPECT_EQ(THttpClient(QStringLiteral("test")).Get(Url("?cmd=info"), options), Device->Info());
}

// Garbage: random bytes as long as the real answer (or a few hundred for a request the device
// does not know), the same for a seed, and other requests still answered.
TEST_F(SimTest, GarbageAnswersRandomBytesInsteadOfTheAnswer) {
    TSimFaults faults;
    faults.garbage << QRegularExpression(QStringLiteral("cmd=(info|nothing)"));
    Serve(faults);
    const THttpClient client(QStringLiteral("test"));
    const QByteArray garbage = client.Get(Url("?cmd=info"), {});
    EXPECT_EQ(garbage.size(), Device->Info().size());
    EXPECT_FALSE(garbage.contains("Serial number"));
    // Asking again gives the same bytes, so the garbage does not depend on how many requests came
    // before.
    EXPECT_EQ(client.Get(Url("?cmd=info"), {}), garbage);
    EXPECT_EQ(client.Get(Url("?cmd=settings"), {}), Device->Settings());
    const QByteArray unknown = client.Get(Url("?cmd=nothing"), {});
    EXPECT_GE(unknown.size(), 64);
    // Even a request the device does not know gets status 200 here, so a client cannot tell
    // garbage by the status.
    EXPECT_EQ(Server->Requests().last().status, 200);
    EXPECT_EQ(Server->Requests().last().bytes, unknown.size());

    TSimConfig otherSeed;
    otherSeed.seed = 2;
    TSimDevice other(otherSeed);
    TSimServer otherServer(other, faults);
    // Port 0 lets the system choose a free port, which is needed because the fixture's server is
    // still running on its own.
    const int otherPort = otherServer.Start(0);
    ASSERT_GT(otherPort, 0);
    EXPECT_NE(
        client.Get(QStringLiteral("http://127.0.0.1:%1/cgi-bin/data.cgi?cmd=info").arg(otherPort),
                   {}),
        garbage);
}

// A stand-in restarted on its old port listens at once, whatever faults it then serves, though
// the connections of the one before still linger on the port; a port in use stays refused.
TEST(DevSim, RestartsOnItsOldPortAtOnce) {
    TSimFaults refusing;
    refusing.refuse = 1;
    TSimFaults blackhole;
    blackhole.blackhole = true;
    const struct {
        const char* name;
        TSimFaults faults;
    } cases[] = {{"plain", {}}, {"refusing", refusing}, {"blackhole", blackhole}};
    TSimDevice device(TSimConfig{});
    const THttpClient client(QStringLiteral("test"));
    for (const auto& c : cases) {
        // Held by pointer so that it can be destroyed in the middle of the pass, while the port
        // number is kept for its successor.
        auto first = std::make_unique<TSimServer>(device);
        const int port = first->Start(0);
        ASSERT_GT(port, 0);
        {
            // The client waits for the stand-in to close first, so that the stand-in's side of
            // the connection lingers in TIME_WAIT on the port.
            TRawHttpClient request(port, "/cgi-bin/data.cgi?cmd=info");
            request.ReadFor(2000);
            ASSERT_TRUE(request.Closed()) << c.name;
            EXPECT_TRUE(request.Head().startsWith("HTTP/1.1 200")) << c.name;
        }
        // This has to come before the reset: the first server still listens, so a second one on
        // the same port gets -1.
        EXPECT_EQ(TSimServer(device).Start(port), -1) << c.name;
        first.reset();

        QElapsedTimer timer;
        timer.start();
        TSimServer second(device, c.faults);
        EXPECT_EQ(second.Start(port), port) << c.name;
        // TIME_WAIT usually lasts far longer than a second, so a start that waited for it to pass
        // would fail here.
        EXPECT_LT(timer.elapsed(), 1000) << c.name;
        // A server that refuses or swallows connections cannot give a plain answer, so for those
        // two cases listening on the port is the whole check.
        if (!c.faults.blackhole && c.faults.refuse == 0) {
            const QString url =
                QStringLiteral("http://127.0.0.1:%1/cgi-bin/data.cgi?cmd=info").arg(port);
            EXPECT_EQ(client.Get(url, {}), device.Info());
        }
    }
}

} // namespace
