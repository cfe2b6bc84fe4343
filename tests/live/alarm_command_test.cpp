/*
 * Checks the environment that an alarm command receives and the reports about commands that end
 * well, badly or not at all. BelowAlarm supplies the same fixed alarm to both tests. The second
 * test starts real processes one at a time, waits until none is running and then compares what
 * OnFailure collected.
 */
#include "live/alarm_command.h"

#include "core_application.h"
#include "wait_for.h"

#include <gtest/gtest.h>

namespace {

TLimitAlarm BelowAlarm() {
    return TLimitAlarm{TLimitAlarm::Below,
                       2,
                       QStringLiteral("Flow"),
                       -12.5,
                       -10,
                       QStringLiteral("0.0"),
                       EncodeDateTime(2024, 3, 1, 8, 30, 5)};
}

} // namespace

TEST(AlarmCommand, TheAlarmIsInTheEnvironment) {
    QProcessEnvironment base;
    base.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
    const QProcessEnvironment e = TAlarmCommand::AlarmEnvironment(
        base, QStringLiteral("A100"), QStringLiteral("Boiler room"), BelowAlarm());
    EXPECT_EQ(e.value(QStringLiteral("PATH")), QStringLiteral("/usr/bin"));
    EXPECT_EQ(e.value(QStringLiteral("QUORVEL_SERIAL")), QStringLiteral("A100"));
    EXPECT_EQ(e.value(QStringLiteral("QUORVEL_DEVICE")), QStringLiteral("Boiler room"));
    // The alarm holds channel index 2, while the environment counts channels from 1.
    EXPECT_EQ(e.value(QStringLiteral("QUORVEL_CHANNEL")), QStringLiteral("3"));
    EXPECT_EQ(e.value(QStringLiteral("QUORVEL_CHANNEL_NAME")), QStringLiteral("Flow"));
    EXPECT_EQ(e.value(QStringLiteral("QUORVEL_VALUE")), QStringLiteral("-12.5"));
    // The alarm's format "0.0" would make this "-10.0"; the environment carries the plain number
    // instead.
    EXPECT_EQ(e.value(QStringLiteral("QUORVEL_LIMIT")), QStringLiteral("-10"));
    EXPECT_EQ(e.value(QStringLiteral("QUORVEL_STATE")), QStringLiteral("below"));
    EXPECT_EQ(e.value(QStringLiteral("QUORVEL_TIME")), QStringLiteral("2024-03-01 08:30:05"));
}

// A command that cannot start, fails or hangs is told and a hanging one is killed after its
// time; Run never waits for it. A command that succeeds is not told, an empty one never runs.
TEST(AlarmCommand, FailuresAreToldAndHangingCommandsKilled) {
    EnsureCoreApplication();
    // In the sh case $$ is the shell's own process id, so the shell ends by a signal and has no
    // exit code to report.
    struct Case {
        QString command;
        QString told; // empty: nothing
    } cases[] = {
        {QStringLiteral("false"), QStringLiteral("\"false\" failed: it ended with exit code 1")},
        {QStringLiteral("sleep 30"),
         QStringLiteral("\"sleep 30\" failed: it did not end within 0.3 s and was killed")},
        {QStringLiteral("/nonexistent/page-me --now"),
         QStringLiteral("\"/nonexistent/page-me --now\" failed: ")},
        {QStringLiteral("/bin/sh -c \"kill -9 $$\""), QStringLiteral("it ended abnormally")},
        {QStringLiteral("true"), QString()},
        {QStringLiteral("   "), QString()},
    };
    for (const Case& c : cases) {
        // These 300 ms are the "0.3 s" of the expected text, far below the 30 s that the sleeping
        // command would take.
        TAlarmCommand command(300);
        QStringList told;
        command.OnFailure = [&told](const QString& text) { told << text; };
        command.Run(c.command, QStringLiteral("A100"), QStringLiteral("Boiler room"), BelowAlarm());
        // Run returns before the command has ended, so told may be judged only once nothing is
        // running.
        EXPECT_TRUE(WaitFor([&] { return command.Running() == 0; }, 10000))
            << c.command.toStdString();
        if (c.told.isEmpty()) {
            EXPECT_TRUE(told.isEmpty()) << c.command.toStdString();
            continue;
        }
        // A killed command also ends abnormally; it must still give one message, not a second one
        // for its end.
        ASSERT_EQ(told.size(), 1) << c.command.toStdString();
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("The alarm command \"")));
        // Only a part is compared, which leaves open the system's own reason for a command that
        // could not start.
        EXPECT_TRUE(told[0].contains(c.told)) << told[0].toStdString();
    }
}
