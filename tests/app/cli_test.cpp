/*
 * Runs the console program's subcommands inside the test process and compares exit code, output
 * and error stream with the expected texts. RunCliCaptured takes the whole argument list, while
 * the fixture's Run works on the fixture's own data folder. Code 0 stands for success, 1 for a
 * well-formed request that fails, and 2 for a wrong invocation. Tests with a controller call Serve
 * first, then register the device under the Port it listens on, then run the command. Settings,
 * devices and logs stay in the data folder between runs, so the order of the runs within a test
 * matters.
 */
#include "cli_data_test.h"
#include "platform/system_info.h"
#include "store/data_paths.h"
#include "store/main_db_manager.h"

#include "qt_print.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Subcommands that wait for threads run an event loop; the report and the graph draw.
class CliEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // have to outlast SetUp(); hence the statics. The name is a writable array because argv
        // holds char*, not const char*.
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QApplication>(argc, argv);
    }
    // Destroys the application while main is still running rather than along with the static
    // objects at exit.
    void TearDown() override { App.reset(); }
    std::unique_ptr<QApplication> App;
};
// The initialiser registers the environment before main calls RUN_ALL_TESTS, which is when SetUp()
// has to be known. googletest takes ownership of the pointer, so it must not be deleted here.
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new CliEnvironment);

TEST(Cli, HelpAndVersion) {
    const CliRun help = RunCliCaptured({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--data DIR")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--connect-timeout MS")));

    const CliRun version = RunCliCaptured({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    // The expected text comes from ProgramVersionText too, so a new version number does not break
    // the test.
    EXPECT_EQ(version.out, QStringLiteral("quorvel-cli %1\n").arg(ProgramVersionText(0)));
}

TEST(Cli, BadInvocationsFailWithUsage) {
    // An option that lacks its value, has an unusable value or is unknown is told apart by its
    // message. For --connect-timeout, 0 is a whole number but lies below 1 and gets the range
    // text, while "soon" is no number at all. Both are reported although a complete info command
    // follows.
    struct Case {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "usage:"},
        {{QStringLiteral("--data")}, "--data needs a folder"},
        {{QStringLiteral("--frobnicate")}, "unknown option --frobnicate"},
        {{QStringLiteral("--connect-timeout")}, "--connect-timeout needs milliseconds"},
        {{QStringLiteral("--connect-timeout"), QStringLiteral("0"), QStringLiteral("info"),
          QStringLiteral("h")},
         "--connect-timeout 0 is outside 1..600000"},
        {{QStringLiteral("--connect-timeout"), QStringLiteral("soon"), QStringLiteral("info"),
          QStringLiteral("h")},
         "--connect-timeout \"soon\" is not a whole number"},
        {{QStringLiteral("--data"), QStringLiteral("/tmp"), QStringLiteral("nosuchcommand")},
         "unknown command nosuchcommand"},
    };
    for (const Case& c : cases) {
        const CliRun r = RunCliCaptured(c.arguments);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << r.err.toStdString();
    }
}

TEST(Cli, TreePrintsTheDataFolder) {
    QTemporaryDir dir;
    // The name carries the start, 13:36:23, and the second field the end, 13:36:32. With one
    // sample a second and both ends counted that makes the 10 samples expected below.
    Fixture::LogSpec log{QStringLiteral("g0_2012_01_03_13_36_23"),
                         QStringLiteral("2012-01-03 13:36:32.000")};
    Fixture::CreateDevice(DataPaths::DeviceFolder(dir.path(), QStringLiteral("S1")),
                          QStringLiteral("S1"), {log});
    Fixture::RegisterDevice(dir.path(), QStringLiteral("S1"), QStringLiteral("Boiler room"));
    // A serial number like this would lead out of the data folder if it were used as a folder
    // name. The tree leaves the device out with a warning and still succeeds.
    Fixture::RegisterDevice(dir.path(), QStringLiteral("../x"), QStringLiteral("Bad"));

    const CliRun r = RunCliCaptured({QStringLiteral("--data"), dir.path(), QStringLiteral("tree")});
    EXPECT_EQ(r.code, 0);
    // The log number is made from the log's name: g0_2012_01_03 gives 0120103 and 13_36_23 gives
    // 133623. The group number counts from 0 in the name but from 1 on the screen, so g0 appears
    // as Group 1.
    EXPECT_EQ(r.out,
              QStringLiteral("S1  Boiler room\n"
                             "  Group 1  Group\n"
                             "    Log 0120103/133623  g0_2012_01_03_13_36_23  "
                             "2012-01-03 13:36:23.000 .. 2012-01-03 13:36:32.000  10 samples\n"
                             "      ch2  Channel 1  Hardware input\n"
                             "      ch3  Channel 2  Hardware input\n"));
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("warning: Device \"Bad\" is left out")));

    // tree takes no arguments of its own, so an extra word is a wrong invocation, not a filter.
    EXPECT_EQ(RunCliCaptured({QStringLiteral("--data"), dir.path(), QStringLiteral("tree"),
                              QStringLiteral("extra")})
                  .code,
              2);
}

TEST(Cli, SettingsListAndChange) {
    QTemporaryDir dir;
    const QStringList data{QStringLiteral("--data"), dir.path()};
    const CliRun list = RunCliCaptured(data + QStringList{QStringLiteral("settings")});
    EXPECT_EQ(list.code, 0);
    // The leading newline ties the match to the start of a line, so a longer key that ends in the
    // same letters cannot satisfy it.
    EXPECT_TRUE(list.out.contains(QStringLiteral("\nMaxMeasShow\t40000\n")));
    // DataFolder is the first line of the list, hence startsWith and no leading newline.
    EXPECT_TRUE(list.out.startsWith(QStringLiteral("DataFolder\t%1\n").arg(dir.path())));

    const CliRun set =
        RunCliCaptured(data + QStringList{QStringLiteral("settings"), QStringLiteral("set"),
                                          QStringLiteral("MaxMeasShow"), QStringLiteral("500")});
    EXPECT_EQ(set.code, 0);
    EXPECT_EQ(set.out, QStringLiteral("MaxMeasShow\t500\n"));
    // A separate run reads the value back, which shows that set stored it and did not merely echo
    // it.
    EXPECT_TRUE(RunCliCaptured(data + QStringList{QStringLiteral("settings")})
                    .out.contains(QStringLiteral("\nMaxMeasShow\t500\n")));

    // 5 is a whole number but below the minimum of 10. A refused value ends with code 1, whereas
    // the missing key and value further down are a wrong invocation and end with 2.
    const CliRun bad =
        RunCliCaptured(data + QStringList{QStringLiteral("settings"), QStringLiteral("set"),
                                          QStringLiteral("MaxMeasShow"), QStringLiteral("5")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(
        bad.err.contains(QStringLiteral("MaxMeasShow must be a whole number from 10 to 100000")));
    EXPECT_EQ(
        RunCliCaptured(data + QStringList{QStringLiteral("settings"), QStringLiteral("set")}).code,
        2);
}

// Every mistake gets one line naming the input and what is wrong with it, and a non-zero exit.
TEST_F(CliDataTest, BadInputIsNamed) {
    // An empty file with an ordinary name, passed as --data after the loop to stand where a folder
    // is expected.
    QFile plainFile(Dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const QString log = Log.name;
    // The code separates the two kinds of mistake: 2 when the arguments are wrong in themselves, 1
    // when they are well formed but the folder, log, device, setting or connection fails. So
    // "--omit 9" gives 2, while a range whose start lies after its end gives 1. The refused
    // connection relies on nothing listening on port 1 of this machine.
    struct Case {
        QStringList arguments;
        int code;
        QString message;
    } cases[] = {
        {{"add-device", "", "80"}, 2, "the host \"\" is empty"},
        {{"add-device", "127.0.0.1", "99999"}, 2, "port 99999 is outside 1..65535"},
        {{"add-device", "127.0.0.1", "eighty"}, 2, "port \"eighty\" is not a whole number"},
        {{"add-device", "127.0.0.1"}, 2, "1 arguments given, 2 expected"},
        {{"info", "127.0.0.1:1"}, 1, "127.0.0.1:1: Connection refused"},
        {{"info", ":80"}, 2, "the address \":80\" names no host"},
        {{"convert", "/nonexistent", Dir.path(), "main_log.db"},
         1,
         "The folder \"/nonexistent\" does not exist."},
        {{"last-sample-id", "/nonexistent/part0.db"},
         1,
         "/nonexistent/part0.db: the samples export /nonexistent/part0.db_samples is missing"},
        {{"select", "S1", log, "--max", "0"}, 2, "--max 0 is outside 1..9999999"},
        {{"select", "S1", log, "--omit", "9"}, 2, "--omit 9 is outside 0..5"},
        {{"select", "S1", log, "--omit"}, 2, "--omit needs a value"},
        {{"select", "S1", log, "--from", "yesterday"}, 2, "--from \"yesterday\" is no time"},
        {{"select", "S1", log, "--frob"}, 2, "unknown option --frob"},
        {{"select", "S1", log, "--csv", "/no/such/folder/x.csv"},
         1,
         "/no/such/folder/x.csv: the folder /no/such/folder does not exist"},
        {{"select", "S1", log, "--from", "2012-01-03 13:36:30", "--to", "2012-01-03 13:36:25"},
         1,
         "The start 2012-01-03 13:36:30.000 lies after the end 2012-01-03 13:36:25.000."},
        {{"select", "S1", "g0_2000_01_01_00_00_00"},
         1,
         "no log g0_2000_01_01_00_00_00 of device S1"},
        {{"tree", "extra"}, 2, "1 arguments given, 0 expected"},
        {{"download", "NOPE"}, 1, "no registered device NOPE"},
        {{"download", "S1", "--planned", "--log", log}, 2, "--planned takes no --log"},
        {{"watch", "S1", "--interval", "often"}, 2, "--interval \"often\" is not a whole number"},
        {{"settings", "set", "MaxMeasShow", "5"},
         1,
         "MaxMeasShow must be a whole number from 10 to 100000"},
    };
    for (const Case& c : cases) {
        const CliRun r = Run(c.arguments);
        EXPECT_EQ(r.code, c.code) << c.arguments.join(u' ').toStdString() << ": "
                                  << r.err.toStdString();
        // The message is only searched for, because the program and command names stand before it
        // and further text may follow.
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        // Exactly one line break proves that no usage page or second message comes along with the
        // error.
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    }
    // Goes through RunCliCaptured because this case needs a data folder other than the one Run
    // uses.
    const CliRun file =
        RunCliCaptured({QStringLiteral("--data"), plainFile.fileName(), QStringLiteral("tree")});
    EXPECT_EQ(file.code, 1);
    EXPECT_EQ(file.err,
              QStringLiteral("quorvel-cli tree: The data folder \"%1\" is not a folder.\n")
                  .arg(plainFile.fileName()));
}

// A file that cannot be used is named, whichever command meets it.
TEST_F(CliDataTest, ADamagedMainDatabaseIsNamed) {
    const QString mainDb = DataPaths::MainDatabase(Data());
    QFile file(mainDb);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // WriteOnly has truncated the file, so nothing of the old database is left. SQLite looks for
    // its signature at the start of a file and answers these bytes with "file is not a database".
    file.write(QByteArray(4096, 'x'));
    file.close();
    for (const char* command : {"tree", "settings"}) {
        // Both commands have to fail with the same sentence; only the command's name before it
        // differs.
        const CliRun r = Run({command});
        EXPECT_EQ(r.code, 1) << command;
        EXPECT_EQ(r.err, QStringLiteral("quorvel-cli %1: The file \"%2\" cannot be used: file is "
                                        "not a database\n")
                             .arg(QLatin1String(command), mainDb));
    }
}

// A damaged part keeps its log in the tree, marked; what reads the log's samples names the file.
TEST_F(CliDataTest, ADamagedPartIsMarkedAndNamed) {
    const QString part = DataPaths::PartDatabase(
        DataPaths::LogFolder(DataPaths::DeviceFolder(Data(), QStringLiteral("S1")), Log.name), 0);
    QFile file(part);
    // ReadWrite keeps the content, unlike WriteOnly, so size() below still gives the old length.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Writing starts at position 0 and covers the whole old length, so the part keeps its size but
    // has no valid database header.
    file.write(QByteArray(static_cast<int>(file.size()), 'x'));
    file.close();
    const QString named =
        QStringLiteral("The file \"%1\" cannot be used: file is not a database").arg(part);
    const CliRun tree = Run({"tree"});
    // One unreadable part is no failure of the listing: the tree marks the log and still ends with
    // 0.
    EXPECT_EQ(tree.code, 0);
    EXPECT_TRUE(tree.out.contains(QStringLiteral("%1  [damaged]  %2\n").arg(Log.name, named)))
        << tree.out.toStdString();
    const QString pdf = Dir.filePath(QStringLiteral("r.pdf"));
    const QString png = Dir.filePath(QStringLiteral("g.png"));
    // Each of these commands needs the samples themselves, so the damage that tree only marks is
    // an error here.
    for (const QStringList& command : {QStringList{"select", "S1", Log.name},
                                       QStringList{"report", "S1", Log.name, "--pdf", pdf},
                                       QStringList{"graph", "S1", Log.name, "--image", png}}) {
        const CliRun r = Run(command);
        EXPECT_EQ(r.code, 1) << command[0].toStdString();
        // endsWith leaves room for other lines on the error stream before the final message.
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("quorvel-cli %1: %2\n").arg(command[0], named)))
            << r.err.toStdString();
    }
    // A failed report or graph must not leave a file behind that could pass for a result.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(png));
}

// The console speaks the language the settings give, in its results and its mistakes alike.
TEST_F(CliDataTest, SpeaksTheSettingsLanguage) {
    // The language is stored in the data folder, so it holds for every later Run of this test
    // until it is changed again.
    ASSERT_EQ(Run({"settings", "set", "Lang", "de"}).code, 0);
    const CliRun tree = Run({"tree"});
    // Only the numbered label is translated; the text "Group" behind it stays as it is.
    EXPECT_TRUE(tree.out.contains(QStringLiteral("  Gruppe 1  Group\n"))) << tree.out.toStdString();
    EXPECT_TRUE(tree.out.contains(QStringLiteral("  10 Messwerte\n"))) << tree.out.toStdString();
    const CliRun missing = Run({"download", "NOPE"});
    EXPECT_EQ(missing.err, QStringLiteral("quorvel-cli download: kein registriertes Gerät NOPE\n"));

    // Switching back shows that the language is read afresh by each run and does not stick to the
    // process after the first one.
    ASSERT_EQ(Run({"settings", "set", "Lang", "en"}).code, 0);
    EXPECT_EQ(Run({"download", "NOPE"}).err,
              QStringLiteral("quorvel-cli download: no registered device NOPE\n"));
}

TEST_F(CliDataTest, SelectPrintsTheTableTextsOrRawNumbers) {
    const QStringList select{QStringLiteral("select"), QStringLiteral("S1"), Log.name};
    const CliRun texts = Run(select);
    ASSERT_EQ(texts.code, 0) << texts.err.toStdString();
    // Section 0 is the title row, so sections 1 to 2 are the first two samples. section() drops
    // the line break after the last one, which is therefore added back before comparing.
    EXPECT_EQ(texts.out.section(u'\n', 1, 2) + u'\n',
              QStringLiteral("1\t2012-01-03 13:36:23.0\t0.10\t0.20\n"
                             "2\t2012-01-03 13:36:24.0\t0.20\t0.40\n"));
    // The same samples with --raw: the table text 0.10 becomes the bare number 0.1, without
    // padding to a fixed count of decimals.
    const CliRun raw = Run(select + QStringList{QStringLiteral("--raw")});
    EXPECT_EQ(raw.out.section(u'\n', 1, 2) + u'\n',
              QStringLiteral("1\t2012-01-03 13:36:23.0\t0.1\t0.2\n"
                             "2\t2012-01-03 13:36:24.0\t0.2\t0.4\n"));
}

// --to ends the range with the end's own second; --channels keeps the channels of these numbers
// (as the legend shows them: the fixture's channels are 2 and 3), in the order given, in the
// printed rows and in the CSV file.
TEST_F(CliDataTest, SelectKeepsTheRangeAndTheChannelsAsked) {
    // The log starts at 13:36:23 with one sample a second, so 13:36:25 is sample 3 and 13:36:27 is
    // sample 5. The rows keep these numbers and do not restart at 1.
    const QStringList range{QStringLiteral("select"),
                            QStringLiteral("S1"),
                            Log.name,
                            QStringLiteral("--from"),
                            QStringLiteral("2012-01-03 13:36:25"),
                            QStringLiteral("--to"),
                            QStringLiteral("2012-01-03 13:36:27")};
    const CliRun printed =
        Run(range + QStringList{QStringLiteral("--raw"), QStringLiteral("--channels"),
                                QStringLiteral("3,2")});
    ASSERT_EQ(printed.code, 0) << printed.err.toStdString();
    // section(1) without an end takes everything after the title row, so a sample past 13:36:27
    // would show up here. The order "3,2" puts channel 3 first: sample 3 reads 0.6 and then 0.3.
    EXPECT_EQ(printed.out.section(u'\n', 1), QStringLiteral("3\t2012-01-03 13:36:25.0\t0.6\t0.3\n"
                                                            "4\t2012-01-03 13:36:26.0\t0.8\t0.4\n"
                                                            "5\t2012-01-03 13:36:27.0\t1\t0.5\n"));

    const QString csv = Dir.filePath(QStringLiteral("part.csv"));
    const CliRun written =
        Run(range + QStringList{QStringLiteral("--channels"), QStringLiteral("3"),
                                QStringLiteral("--csv"), csv});
    ASSERT_EQ(written.code, 0) << written.err.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is compared, title row and CRLF line ends included. Values are written
    // without padding, so the last one is 1 and not 1.0, and the channel's number follows its unit
    // in the title.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("No.,Date and time,Channel 2 [V] (3)\r\n"
                             "3,2012-01-03 13:36:25.0,0.6\r\n"
                             "4,2012-01-03 13:36:26.0,0.8\r\n"
                             "5,2012-01-03 13:36:27.0,1\r\n"));

    // A number the log does not have fails with 1, as the request is well formed. An entry that is
    // no number fails with 2, and the valid 2 in front of it does not save the list.
    struct Case {
        const char* channels;
        int code;
        const char* said;
    } cases[] = {
        {"1", 1, "the log has no channel 1"},
        {"2,x", 2, "--channels \"x\" is not a whole number"},
    };
    for (const Case& c : cases) {
        const CliRun r =
            Run(range + QStringList{QStringLiteral("--channels"), QString::fromLatin1(c.channels)});
        EXPECT_EQ(r.code, c.code) << c.channels;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.said))) << r.err.toStdString();
    }
}

// With a short connect limit, info, logs and download of a controller that never takes the
// connection give up at once, naming the address and why.
TEST_F(CliDataTest, ASilentControllerIsGivenUpWithinTheConnectLimit) {
    TSimFaults faults;
    faults.blackhole = true;
    Serve(faults);
    // download looks a device up by its serial number, so it has to be registered first; info and
    // logs below go by the address alone.
    RegisterServedStandIn();
    const QString address = QStringLiteral("127.0.0.1:%1").arg(Port);
    // The limit is an option of the program, not of a subcommand, so it is put in front of the
    // command's name.
    const QStringList quick{QStringLiteral("--connect-timeout"), QStringLiteral("300")};
    struct Case {
        QStringList arguments;
        QString said; // on the error stream
    } cases[] = {
        {{"info", address}, "quorvel-cli info: " + address + ": Connect timed out.\n"},
        {{"logs", address},
         "quorvel-cli logs: " + address + ": no log list (Connect timed out.)\n"},
    };
    for (const Case& c : cases) {
        QElapsedTimer clock;
        clock.start();
        const CliRun r = Run(quick + c.arguments);
        // 10 s is a loose bound for a 300 ms limit: it allows for a slow machine but still catches
        // a command that ignores the option.
        EXPECT_LT(clock.elapsed(), 10000) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.code, 1) << r.err.toStdString();
        // The full text is compared, so nothing else may appear on the error stream.
        EXPECT_EQ(r.err, c.said);
    }
    QElapsedTimer clock;
    clock.start();
    const CliRun download =
        Run(quick + QStringList{QStringLiteral("download"), QStringLiteral("SIM0001")});
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(download.code, 1);
    // Unlike info and logs, download reports the failure as an event on its output, followed by
    // the closing line, and says that the databases were left alone.
    EXPECT_TRUE(download.out.contains(
        QStringLiteral("\tCritical Error\t[SIM0001] Connect timed out. Databases have not been "
                       "modified. (%1)\nDownload Failed!\n")
            .arg(address)))
        << download.out.toStdString() << download.err.toStdString();
}

// The answer time follows the connect limit: a controller that trickles an endless identity is
// given up after one and a half times it.
TEST_F(CliDataTest, ATricklingControllerIsGivenUpWithinTheAnswerTime) {
    TSimFaults faults;
    // The rule matches the info request, so the connection itself succeeds and the connect limit
    // alone would never end the command. At 300 ms the answer time is 1.5 * 300 = 450 ms.
    faults.trickle << Rule("cmd=info=16");
    Serve(faults);
    const QString address = QStringLiteral("127.0.0.1:%1").arg(Port);
    QElapsedTimer clock;
    clock.start();
    const CliRun r = Run({QStringLiteral("--connect-timeout"), QStringLiteral("300"),
                          QStringLiteral("info"), address});
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "quorvel-cli info: " + address + ": The controller's answer took too long.\n");
    // The part of the identity that did arrive must not be printed.
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
}

TEST_F(CliDataTest, AddDeviceThenDownloadFromTheStandIn) {
    // The device offers two running logs, and the count further down expects both of them.
    Serve({}, TwoRunningLogs());
    const CliRun added =
        Run({QStringLiteral("add-device"), QStringLiteral("127.0.0.1"), QString::number(Port),
             QStringLiteral("--name"), QStringLiteral("Hall")});
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    // The first column is the serial number under which the device is registered. Until a download
    // has told the real one, it is a placeholder beginning with Net.
    const QString placeholder = added.out.section(u'\t', 0, 0);
    EXPECT_TRUE(placeholder.startsWith(QStringLiteral("Net")));

    // The placeholder is enough to name the device. The events and the tree afterwards use the
    // serial number SIM0001 that the controller gave, while the name Hall is kept.
    const CliRun download = Run({QStringLiteral("download"), placeholder});
    ASSERT_EQ(download.code, 0) << download.err.toStdString() << download.out.toStdString();
    EXPECT_TRUE(download.out.contains(QStringLiteral("progress 100%\n")));
    // The job's last event reaches the output before its end.
    EXPECT_TRUE(download.out.endsWith(QStringLiteral(
        "\tOperation\t[SIM0001] Data downloading has been completed.\nDownload Completed!\n")))
        << download.out.toStdString();
    // Both running logs of the group: every log the controller lists.
    const CliRun tree = Run({QStringLiteral("tree")});
    // Keeps only what follows the line of this device, so that the logs of the fixture's device S1
    // listed before it are not counted.
    const QString standIn = tree.out.section(QStringLiteral("SIM0001  Hall\n"), 1);
    EXPECT_EQ(standIn.count(QStringLiteral("    Log ")), 2) << tree.out.toStdString();
    // The controller numbers its channels from 0.
    EXPECT_TRUE(standIn.contains(QStringLiteral("      ch1  ")));
}

TEST_F(CliDataTest, WatchPrintsTheTableAfterEachRequest) {
    Serve();
    RegisterServedStandIn();
    // With --interval 0 there is no pause between the requests, and --count ends the command after
    // the second.
    const CliRun r =
        Run({QStringLiteral("watch"), QStringLiteral("SIM0001"), QStringLiteral("--interval"),
             QStringLiteral("0"), QStringLiteral("--count"), QStringLiteral("2")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Each request prints four channel lines and one "Last update" line, so two requests make 2 *
    // 5 = 10 lines.
    ASSERT_EQ(lines.size(), 10) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1\tTemperature 1\tHardware input\tV\t")));
    // A channel without a unit keeps its empty column, hence the two tabs in a row.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("4\tValve 1\tHardware input\t\t")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Last update: ")));
    // Counted at the server as well, since the printed table alone would not show whether a second
    // request was really sent. contains() adds 1 or 0.
    int requests = 0;
    for (const TSimRequest& request : Server->Requests())
        requests += request.target.contains(QStringLiteral("cmd=current"));
    EXPECT_EQ(requests, 2);
}

// A reading above its channel's high value is told once, however often it is read.
TEST_F(CliDataTest, WatchTellsAReadingOutOfRangeOnce) {
    TSimConfig config;
    // All three requests get 150 for the first channel, whose high value is 100, so the alarm
    // condition holds at each reading.
    config.currentTexts = {{0, QStringLiteral("150")}};
    Serve({}, config);
    RegisterServedStandIn();
    const CliRun r =
        Run({QStringLiteral("watch"), QStringLiteral("SIM0001"), QStringLiteral("--interval"),
             QStringLiteral("0"), QStringLiteral("--count"), QStringLiteral("3")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count(QStringLiteral("Warning\t[SIM0001] Channel \"Temperature 1\" (1): "
                                         "150.000 above the high value 100.000\n")),
              1)
        << r.out.toStdString();
    // Counts every warning, whatever its text, so a second one in other words would fail here too.
    EXPECT_EQ(r.out.count(QStringLiteral("Warning\t")), 1);
}

// The printed report as a PDF: pages with their numbers, the title row on each, row numbers
// running on across pages, the heading and the footer.
TEST_F(CliDataTest, ReportPrintsPagesIntoAPdfFile) {
    Fixture::LogSpec longLog{QStringLiteral("g1_2012_02_01_00_00_00"),
                             QStringLiteral("2012-02-01 00:05:00.000")};
    // 300 rows are enough to fill several pages, which the page numbers and the running row
    // numbers need to be tested at all.
    longLog.samplesPerPart = 300;
    longLog.description = QStringLiteral("Night shift");
    Fixture::CreateDevice(DataPaths::DeviceFolder(Data(), QStringLiteral("S2")),
                          QStringLiteral("S2"), {longLog});
    Fixture::RegisterDevice(Data(), QStringLiteral("S2"), QStringLiteral("Pumps"));
    const QString pdf = Dir.filePath(QStringLiteral("report.pdf"));
    const CliRun r = Run({QStringLiteral("report"), QStringLiteral("S2"), longLog.name,
                          QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Takes the word after " rows on ", so "300 rows on 7 pages" would give 7. If the text is
    // missing, toInt() gives 0 and the check for at least three pages stops the test.
    const int pages = r.out.section(QStringLiteral(" rows on "), 1).section(u' ', 0, 0).toInt();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("written %1: 300 rows on ").arg(pdf)));
    ASSERT_GE(pages, 3);

    QProcess text;
    // -layout keeps the columns of a table row on one line, which the row patterns below depend
    // on, and "-" sends the text to standard output. Without pdftotext the wait fails, and the
    // test with it.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QStringList pageTexts = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, so splitting can leave an empty entry after the
    // last page; the list may therefore be longer than the page count.
    ASSERT_GE(pageTexts.size(), pages);
    // The number comes from the log's name as in the tree: g1_2012_02_01 gives 1120201 and
    // 00_00_00 gives 000000, and g1 is shown as Group 2.
    EXPECT_TRUE(pageTexts[0].contains(
        QStringLiteral("Report of log number 1120201/000000 (S2 - Group 2)")));
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("Description: Night shift")));
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("Time range: 2012-02-01 00:00:00.0 ... ")));
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("Page 1")));
    // The highest row number seen so far, carried from page to page; 0 makes the first page start
    // at row 1.
    int lastRow = 0;
    for (int page = 0; page < pages; ++page) {
        const QString& t = pageTexts[page];
        EXPECT_TRUE(t.contains(QStringLiteral("Page %1").arg(page + 1))) << page;
        EXPECT_TRUE(t.contains(QStringLiteral("Date and time"))) << page; // the title row
        // Row numbers go on from the page before.
        const QRegularExpression firstRow(QStringLiteral("\n\\s*(\\d+)\\s+(\\d+)\\s+2012-02-01"));
        // Finds the first table row of the page. If the page before ended with row 40, this one
        // has to be 41. A page without a row, such as one holding only the footer, is skipped and
        // leaves lastRow alone.
        const QRegularExpressionMatch m = firstRow.match(t);
        if (m.hasMatch()) {
            EXPECT_EQ(m.captured(1).toInt(), lastRow + 1) << page;
            lastRow = m.captured(1).toInt();
            const QRegularExpression rows(QStringLiteral("\n\\s*(\\d+)\\s+\\d+\\s+2012-02-01"));
            // Walks over all rows of the page, so lastRow ends at the last one, ready for the next
            // page's check.
            for (auto it = rows.globalMatch(t); it.hasNext();)
                lastRow = it.next().captured(1).toInt();
        }
    }
    // Row 300 has to be the last one found, which shows that the table is not cut short at the
    // end.
    EXPECT_EQ(lastRow, 300);
    EXPECT_TRUE(pageTexts[pages - 1].contains(QStringLiteral("End of report")));

    // With the banner of the settings page 1 carries the picture instead of its number.
    const QString bannerFile = Dir.filePath(QStringLiteral("banner.png"));
    QImage banner(400, 60, QImage::Format_RGB32);
    banner.fill(Qt::darkBlue);
    ASSERT_TRUE(banner.save(bannerFile));
    // The path is stored in the settings, so the same report command as before now picks up the
    // banner with no option for it.
    ASSERT_EQ(Run({QStringLiteral("settings"), QStringLiteral("set"),
                   QStringLiteral("PrintBannerPath"), bannerFile})
                  .code,
              0);
    // Writes to the same PDF path again, so the file read below is the second report.
    const CliRun withBanner = Run({QStringLiteral("report"), QStringLiteral("S2"), longLog.name,
                                   QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(withBanner.code, 0) << withBanner.err.toStdString();
    QProcess again;
    again.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(again.waitForFinished(30000));
    const QStringList bannerPages = QString::fromUtf8(again.readAllStandardOutput()).split(u'\f');
    EXPECT_FALSE(bannerPages[0].contains(QStringLiteral("Page 1")));
    // Only the first page gives up its number; the second still carries its own, and counting does
    // not start anew after the banner.
    EXPECT_TRUE(bannerPages[1].contains(QStringLiteral("Page 2")));
}

// "plan validate" prints 0 or where the plan breaks; "plan next" prints the times, "none" once a
// plan never fires again, and refuses a plan that breaks.
TEST(Cli, PlanValidateAndNext) {
    // A plan has seven fields: second, minute, hour, day, month, weekday and year. The position
    // printed for a wrong plan counts characters from 1: in "0 0 25 * * * *" the 25 occupies
    // characters 5 and 6, and 6 is reported. The weekday example starts on Friday 2024-03-01 at
    // 13:00, so 14:00 is the last time that day and Monday 2024-03-04 at 06:00 comes next. The
    // 30th of month 2 never exists, hence "none" even for a count of 3.
    struct Case {
        QStringList arguments;
        int code;
        const char* out;
        const char* err;
    } cases[] = {
        {{"validate", "0 0 6-14/2 * * 1-5 *"}, 0, "0\n", ""},
        {{"validate", "0 0 25 * * * *"}, 1, "6\n", ""},
        {{"validate", "0 */0 * * * * *"}, 1, "5\n", ""},
        {{"validate", "0 30-20 * * * * *"}, 1, "7\n", ""},
        {{"next", "0 0 6-14/2 * * 1-5 *", "--after", "2024-03-01 13:00:00", "--count", "3"},
         0,
         "2024-03-01 14:00:00\n2024-03-04 06:00:00\n2024-03-04 08:00:00\n",
         ""},
        {{"next", "0 0 12 * * * 2020"}, 0, "none\n", ""},
        {{"next", "0 0 0 30 2 * *", "--count", "3"}, 0, "none\n", ""},
        {{"next", "59 59 23 31 12 * 3000", "--after", "2024-01-01 00:00:00", "--count", "2"},
         0,
         "3000-12-31 23:59:59\nnone\n",
         ""},
        {{"next", "0 */0 * * * * *"},
         1,
         "",
         "the plan \"0 */0 * * * * *\" is wrong at character 5"},
    };
    for (const Case& c : cases) {
        const CliRun r = RunCliCaptured(QStringList{QStringLiteral("plan")} + c.arguments);
        const std::string what = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.code, c.code) << what << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromLatin1(c.out)) << what;
        // An empty expectation demands an empty error stream; otherwise the text has to occur in
        // it.
        EXPECT_TRUE(*c.err ? r.err.contains(QString::fromLatin1(c.err)) : r.err.isEmpty())
            << what << ": " << r.err.toStdString();
    }
}

// A device registered with an every-two-seconds plan downloads by itself under "schedule", and
// only once at a time; a wrong plan is refused when the device is added.
TEST_F(CliDataTest, ScheduleRunsPlannedDownloads) {
    Serve({}, TwoRunningLogs());
    // Hour 25 is refused at the same character 6 that plan validate reports, but with code 2,
    // because here the plan is an option's value.
    const CliRun refused =
        Run({QStringLiteral("add-device"), QStringLiteral("127.0.0.1"), QString::number(Port),
             QStringLiteral("--plan"), QStringLiteral("0 0 25 * * * *")});
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("wrong at character 6")));
    const CliRun added =
        Run({QStringLiteral("add-device"), QStringLiteral("127.0.0.1"), QString::number(Port),
             QStringLiteral("--plan"), QStringLiteral("*/2 * * * * * *")});
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    const QString placeholder = added.out.section(u'\t', 0, 0);

    // The plan is due every two seconds, so a 10 s run offers several start times and leaves a
    // download time to finish.
    const CliRun schedule =
        Run({QStringLiteral("schedule"), QStringLiteral("--for"), QStringLiteral("10")});
    ASSERT_EQ(schedule.code, 0) << schedule.err.toStdString();
    // The output opens with the planned device, still under its placeholder; the real serial
    // number appears only in the events of the download.
    EXPECT_TRUE(schedule.out.startsWith(placeholder + QStringLiteral("\t*/2 * * * * * *\t")))
        << schedule.out.toStdString();
    EXPECT_TRUE(
        schedule.out.contains(QStringLiteral("[SIM0001] Data downloading has been completed.")))
        << schedule.out.toStdString();
    // As a plan downloads: the newest running log of the group.
    const CliRun tree = Run({QStringLiteral("tree")});
    // The controller offers two running logs, but the planned download takes one, while a plain
    // download command takes both.
    EXPECT_EQ(tree.out.section(QStringLiteral("SIM0001"), 1).count(QStringLiteral("    Log ")), 1)
        << tree.out.toStdString();
}

// The graph as a picture of the asked size and type, with the gaps found; wrong options fail
// with a usage line and write nothing.
TEST_F(CliDataTest, GraphWritesAPicture) {
    Fixture::LogSpec log{QStringLiteral("g1_2012_02_01_00_00_00")};
    // 50 samples in each of 2 parts make the 100 points that the command reports, so both parts
    // have to be read.
    log.samplesPerPart = 50;
    log.parts = 2;
    Fixture::CreateDevice(DataPaths::DeviceFolder(Data(), QStringLiteral("S2")),
                          QStringLiteral("S2"), {log});
    Fixture::RegisterDevice(Data(), QStringLiteral("S2"), QStringLiteral("Pumps"));
    // The type of the picture follows from the file name's ending; size and point count must be
    // the same for both.
    for (const QString& name : {QStringLiteral("g.png"), QStringLiteral("g.jpg")}) {
        const QString picture = Dir.filePath(name);
        const CliRun r =
            Run({QStringLiteral("graph"), QStringLiteral("S2"), log.name, QStringLiteral("--image"),
                 picture, QStringLiteral("--size"), QStringLiteral("640x400")});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(
            r.out.startsWith(QStringLiteral("written %1: 100 points of 2 channels").arg(picture)))
            << r.out.toStdString();
        const QImage image(picture);
        EXPECT_EQ(image.size(), QSize(640, 400));
        if (name.endsWith(QLatin1String(".jpg")))
            continue; // a one-pixel line loses its pure colour in JPEG
        // Not blank: the first series' colour is drawn.
        bool red = false;
        // Looks for a single clearly red pixel and stops both loops at the first one. The
        // thresholds are loose so that a line blended with its background at the edges can still
        // match.
        for (int x = 0; x < image.width() && !red; ++x)
            for (int y = 0; y < image.height() && !red; ++y) {
                const QColor c = image.pixelColor(x, y);
                red = c.red() > 200 && c.green() < 90 && c.blue() < 90;
            }
        EXPECT_TRUE(red);
    }
    // All of these are wrong invocations and give 2: an ending that is not supported, a size that
    // is not in the form 640x400, and a missing --image.
    struct Case {
        QStringList extra;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--image"), Dir.filePath(QStringLiteral("g.gif"))}, ".png, .bmp or .jpg"},
        {{QStringLiteral("--image"), Dir.filePath(QStringLiteral("g.png")),
          QStringLiteral("--size"), QStringLiteral("big")},
         "--size takes"},
        {{}, "--image FILE is needed"},
    };
    for (const Case& c : cases) {
        const CliRun r =
            Run(QStringList{QStringLiteral("graph"), QStringLiteral("S2"), log.name} + c.extra);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << r.err.toStdString();
    }
    // Only g.gif can show that nothing was written, since g.png exists already from the loop
    // above.
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("g.gif"))));
}

// A folder that the stand-in exported: every copied file and the import's events are printed; a
// second import finds nothing new and fails, as does a folder without data.
TEST_F(CliDataTest, ImportPrintsWhatItCopied) {
    TSimConfig config;
    // The logs are finished ones. At 250 samples with 100 to a part, each needs three parts, the
    // last one only half full.
    config.running = false;
    config.samplesPerLog = 250;
    config.partSamples = 100;
    const TSimDevice device(config);
    const QString exported = Dir.filePath(QStringLiteral("export"));
    device.ExportTo(exported);

    const CliRun first = Run({QStringLiteral("import"), exported});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    // Starts at 1 for the device's own main_log.db. Each log then adds one file besides its parts,
    // so a log with three parts counts 1 + 3 = 4.
    qsizetype files = 1;
    for (const TSimLog& log : device.Logs())
        files += 1 + device.PartCount(log);
    const QStringList updated =
        first.out.split(u'\n').filter(QRegularExpression(QStringLiteral("^Updated\t")));
    EXPECT_EQ(updated.size(), files) << first.out.toStdString();
    // Checks the shape of one such line: path, size with its unit, and a time down to the minute.
    // The size and time themselves vary, so patterns stand for them. indexOf gives -1 when no line
    // matches.
    EXPECT_GE(updated.indexOf(QRegularExpression(
                  QStringLiteral("^Updated\tSIM0001/main_log.db\t[0-9.,]+ [kMG]?B\t"
                                 "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"))),
              0)
        << first.out.toStdString();
    EXPECT_TRUE(
        first.out.contains(QStringLiteral("\tOperation\tData importing has been started\n")));
    EXPECT_TRUE(
        first.out.endsWith(QStringLiteral("\tOperation\tData importing has been completed\n")));
    EXPECT_TRUE(first.err.isEmpty()) << first.err.toStdString();
    const QString tree = Run({QStringLiteral("tree")}).out;
    for (const TSimLog& log : device.Logs())
        EXPECT_TRUE(tree.contains(log.name)) << tree.toStdString();
    // The import must not leave any file or folder of this name pattern behind, hidden ones
    // included.
    EXPECT_TRUE(QDir(Dir.filePath(QStringLiteral("quorvel")))
                    .entryList({QStringLiteral("~quorvel_data*")}, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());

    // Nothing has changed in the export since the first import, so there is nothing to copy; this
    // counts as a failure with code 1 and prints no events.
    const CliRun second = Run({QStringLiteral("import"), exported});
    EXPECT_EQ(second.code, 1);
    EXPECT_EQ(second.out, QString());
    EXPECT_EQ(second.err, QStringLiteral("There is no new data to import\n"));

    // The first two messages come without the program's name in front. The argument error has it
    // and goes on after the opening bracket, so only the beginning of the text is compared.
    struct Case {
        QStringList arguments;
        int code;
        QString err;
    } cases[] = {
        {{"import", Dir.filePath(QStringLiteral("data"))},
         1,
         "Selected directory does not contain data!\n"},
        {{"import", Dir.filePath(QStringLiteral("nowhere"))},
         1,
         "Selected directory does not exists!\n"},
        {{"import"}, 2, "quorvel-cli import: 0 arguments given, 1 expected ("},
    };
    for (const Case& c : cases) {
        const CliRun r = Run(c.arguments);
        EXPECT_EQ(r.code, c.code) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.toStdString();
    }
}

// --log takes the named logs only; a log folder that the export's list lacks is asked about and
// imported only with --yes.
TEST_F(CliDataTest, ImportTakesTheNamedLogsAndAnswersTheQuestion) {
    TSimConfig config;
    config.running = false;
    config.samplesPerLog = 150;
    config.partSamples = 100;
    const TSimDevice device(config);
    const QString exported = Dir.filePath(QStringLiteral("export"));
    device.ExportTo(exported);
    // The first and last logs serve as two different ones, so the device has to hold at least two.
    const QString first = device.Logs().first().name;
    const QString second = device.Logs().last().name;
    const QString unlisted = QStringLiteral("g2_2014_05_06_07_08_09");
    // The new folder gets the files of a real log, so its content is usable; what it lacks is an
    // entry in the export's own list.
    const QDir from(QDir(exported).filePath(first));
    QDir().mkpath(QDir(exported).filePath(unlisted));
    for (const QString& name : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(name),
                                QDir(QDir(exported).filePath(unlisted)).filePath(name)));
    const QString question = QStringLiteral("Do you also want import these logs?\n\n") + unlisted;

    // Naming a log narrows the import to it, so the unlisted folder is not even asked about.
    const CliRun named = Run({QStringLiteral("import"), exported, QStringLiteral("--log"), second});
    ASSERT_EQ(named.code, 0) << named.err.toStdString();
    EXPECT_FALSE(named.out.contains(question));
    QString tree = Run({QStringLiteral("tree")}).out;
    EXPECT_TRUE(tree.contains(second));
    EXPECT_FALSE(tree.contains(first));

    // Without --yes the question is answered with No and the run goes on: the other listed log is
    // still new and gets imported, so the code is 0.
    const CliRun no = Run({QStringLiteral("import"), exported});
    ASSERT_EQ(no.code, 0) << no.err.toStdString();
    EXPECT_TRUE(no.out.contains(question + QStringLiteral("\nNo\n"))) << no.out.toStdString();
    tree = Run({QStringLiteral("tree")}).out;
    EXPECT_TRUE(tree.contains(first));
    EXPECT_FALSE(tree.contains(unlisted));

    // By now the listed logs are all in the data folder, so the unlisted one is the only new data;
    // accepting it is what keeps this run from ending like a second import.
    const CliRun yes = Run({QStringLiteral("import"), exported, QStringLiteral("--yes")});
    ASSERT_EQ(yes.code, 0) << yes.err.toStdString();
    EXPECT_TRUE(yes.out.contains(question + QStringLiteral("\nYes\n"))) << yes.out.toStdString();
    EXPECT_TRUE(Run({QStringLiteral("tree")}).out.contains(unlisted));
}

} // namespace
