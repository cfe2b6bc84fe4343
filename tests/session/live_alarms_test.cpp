#include "session/live_readings.h"
#include "session_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// The alarm command runs once for each crossing of a channel's range and once when the reading
// comes back, with the alarm in its environment; readings that stay out start nothing more.
TEST_F(SessionTest, TheAlarmCommandRunsOncePerCrossing) {
    TSimConfig config;
    config.currentTexts = {
        {0, QStringLiteral("150")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0")}};
    Serve({}, config);
    const std::unique_ptr<TSession> session = Open();
    RegisterStandIn(*session);
    ASSERT_TRUE(session->LoadDevices());
    // Commands may overlap: each run writes a file of its own, named by its start in
    // nanoseconds, and renames it into place once whole.
    const QString record = Dir.filePath(QStringLiteral("alarms"));
    ASSERT_TRUE(QDir().mkpath(record));
    session->Settings().SetAlarmCommand(
        QStringLiteral("/bin/sh -c \"f='%1/'$(date +%s%N); env | grep ^QUORVEL_ | sort > $f.tmp; "
                       "mv $f.tmp $f.run\"")
            .arg(record));
    QStringList raised;
    QObject::connect(session.get(), &TSession::AlarmRaised,
                     [&raised](const QString& text) { raised << text; });

    // Each reading is asked for twice: the first request of a device may be its probe.
    const QStringList readings{"150", "150", "150", "50", "50", "-150", "-150", "50", "50"};
    int read = 0;
    TCMAskDevicesThr& poller = session->Live().Poller();
    QObject::connect(session.get(), &TSession::CurrentReadingsUpdated, [&] {
        if (++read < readings.size()) {
            Device->SetCurrentText(0, readings[read]);
            poller.MeasureNow();
        }
    });
    ASSERT_TRUE(session->Live().Watch(QStringLiteral("SIM0001")));
    poller.SetInterval(0);
    poller.MeasureNow();
    ASSERT_TRUE(WaitFor(
        [&] { return read >= readings.size() && session->Live().AlarmCommand().Running() == 0; },
        20000))
        << read;

    QStringList runs;
    for (const QString& name :
         QDir(record).entryList({QStringLiteral("*.run")}, QDir::Files, QDir::Name)) {
        QFile file(QDir(record).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        runs << QString::fromUtf8(file.readAll());
    }
    ASSERT_EQ(runs.size(), 4) << runs.join(u'|').toStdString();
    ASSERT_EQ(raised.size(), 4);
    const char* states[] = {"above", "back", "below", "back"};
    const char* values[] = {"150", "50", "-150", "50"};
    const char* limits[] = {"100", "100", "-100", "-100"};
    for (int i = 0; i < 4; ++i) {
        const QString& run = runs[i];
        EXPECT_TRUE(run.contains(QStringLiteral("QUORVEL_STATE=%1\n").arg(states[i]))) << i;
        EXPECT_TRUE(run.contains(QStringLiteral("QUORVEL_VALUE=%1\n").arg(values[i]))) << i;
        EXPECT_TRUE(run.contains(QStringLiteral("QUORVEL_LIMIT=%1\n").arg(limits[i]))) << i;
        EXPECT_TRUE(run.contains(QStringLiteral("QUORVEL_SERIAL=SIM0001\n"))) << i;
        EXPECT_TRUE(run.contains(QStringLiteral("QUORVEL_CHANNEL=1\n"))) << i;
        EXPECT_TRUE(run.contains(QStringLiteral("QUORVEL_CHANNEL_NAME=Temperature 1\n"))) << i;
        EXPECT_TRUE(run.contains(QStringLiteral("QUORVEL_DEVICE="))) << i;
        EXPECT_TRUE(run.contains(QRegularExpression(
            QStringLiteral("QUORVEL_TIME=\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n"))))
            << i;
    }
    EXPECT_EQ(session->Settings().GetSetting(QStringLiteral("AlarmCommand")), QString());
}
