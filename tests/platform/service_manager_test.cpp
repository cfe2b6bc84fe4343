#include "platform/service_manager.h"

#include <QByteArray>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Lines go to the journal only when systemd says that standard output is its stream: the
// JOURNAL_STREAM it sets names that file's device and inode.
TEST(ServiceManager, OutputIsTheJournalOnlyWhenJournalStreamNamesIt) {
    struct stat out {};
    ASSERT_EQ(fstat(STDOUT_FILENO, &out), 0);
    const QByteArray own =
        QByteArray::number(quint64(out.st_dev)) + ':' + QByteArray::number(quint64(out.st_ino));
    struct Case {
        QByteArray stream; // empty: unset
        bool journal;
    } cases[] = {
        {own, true},
        {QByteArray::number(quint64(out.st_dev)) + ':' +
             QByteArray::number(quint64(out.st_ino) + 1),
         false},
        {"garbage", false},
        {{}, false},
    };
    for (const Case& c : cases) {
        if (c.stream.isEmpty())
            qunsetenv("JOURNAL_STREAM");
        else
            qputenv("JOURNAL_STREAM", c.stream);
        EXPECT_EQ(ServiceManager::OutputIsJournal(), c.journal) << c.stream.constData();
    }
    qunsetenv("JOURNAL_STREAM");
    // Outside a service the notifications go nowhere and do no harm.
    qunsetenv("NOTIFY_SOCKET");
    ServiceManager::NotifyReady(QStringLiteral("test"));
    ServiceManager::NotifyStopping();
    EXPECT_EQ(ServiceManager::WatchdogPingIntervalMs(), 0);
    qputenv("WATCHDOG_USEC", "60000000");
    qputenv("WATCHDOG_PID", QByteArray::number(qint64(getpid())));
    EXPECT_EQ(ServiceManager::WatchdogPingIntervalMs(), 30000);
    qunsetenv("WATCHDOG_USEC");
    qunsetenv("WATCHDOG_PID");
}
