#include "app/cli_commands.h"
#include "platform/system_info.h"

#include "fixture_builder.h"
#include "qt_print.h"
#include "store/data_paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CliRun {
    int code;
    QString out;
    QString err;
};

CliRun RunCliCaptured(const QStringList& arguments) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = RunCli(arguments, o, e);
    o.flush();
    e.flush();
    return {code, out, err};
}

TEST(Cli, HelpAndVersion) {
    const CliRun help = RunCliCaptured({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--data DIR")));

    const CliRun version = RunCliCaptured({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, QStringLiteral("quorvel-cli %1\n").arg(ProgramVersionText(0)));
}

TEST(Cli, BadInvocationsFailWithUsage) {
    struct Case {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "usage:"},
        {{QStringLiteral("--data")}, "--data needs a folder"},
        {{QStringLiteral("--frobnicate")}, "unknown option --frobnicate"},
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
    Fixture::LogSpec log{QStringLiteral("g0_2012_01_03_13_36_23"),
                         QStringLiteral("2012-01-03 13:36:32.000")};
    Fixture::CreateDevice(DataPaths::DeviceFolder(dir.path(), QStringLiteral("S1")),
                          QStringLiteral("S1"), {log});
    Fixture::RegisterDevice(dir.path(), QStringLiteral("S1"), QStringLiteral("Boiler room"));
    Fixture::RegisterDevice(dir.path(), QStringLiteral("../x"), QStringLiteral("Bad"));

    const CliRun r = RunCliCaptured({QStringLiteral("--data"), dir.path(), QStringLiteral("tree")});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out,
              QStringLiteral("S1  Boiler room\n"
                             "  Group 1  Group\n"
                             "    Log 0120103/133623  g0_2012_01_03_13_36_23  "
                             "2012-01-03 13:36:23.000 .. 2012-01-03 13:36:32.000  10 samples\n"
                             "      ch1  Channel 1  Hardware input\n"
                             "      ch2  Channel 2  Hardware input\n"));
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("warning: Device \"Bad\" is left out")));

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
    EXPECT_TRUE(list.out.contains(QStringLiteral("\nMaxMeasShow\t40000\n")));
    EXPECT_TRUE(list.out.startsWith(QStringLiteral("DataFolder\t%1\n").arg(dir.path())));

    const CliRun set =
        RunCliCaptured(data + QStringList{QStringLiteral("settings"), QStringLiteral("set"),
                                          QStringLiteral("MaxMeasShow"), QStringLiteral("500")});
    EXPECT_EQ(set.code, 0);
    EXPECT_EQ(set.out, QStringLiteral("MaxMeasShow\t500\n"));
    EXPECT_TRUE(RunCliCaptured(data + QStringList{QStringLiteral("settings")})
                    .out.contains(QStringLiteral("\nMaxMeasShow\t500\n")));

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

} // namespace
