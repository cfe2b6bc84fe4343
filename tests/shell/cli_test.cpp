/*
 * Runs the command line's entry function inside the test process with text streams in place of the
 * console, and checks the exit code and both outputs. Help and version answer on the output stream
 * with code 0; invocations that cannot be carried out explain themselves on the error stream with
 * code 2.
 */
#include "app/cli_commands.h"
#include "common/system_info.h"

#include "qt_print.h"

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
    // Both streams are flushed before their strings are copied into the result.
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
    // The empty argument list is a case too: it gets the usage text and code 2, unlike --help,
    // which gives 0.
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

} // namespace
