/*
 * Checks the desktop notification twice: as a message just built, and as a call that has crossed a
 * private D-Bus session bus. For the second, a fake service on one connection records what
 * TDesktopNotifier sends over another. Both ends live in this process, so the call arrives only
 * when the event loop runs.
 */
#include "platform/desktop_notifier.h"

#include "core_application.h"
#include "wait_for.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The freedesktop notification service as a test needs it: keeps each Notify call and answers
// it with an id.
class FakeNotifications : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        Calls << message;
        // The id is the number of calls so far, 1 for the first. The cast matters, as the service
        // answers with an unsigned 32-bit number.
        connection.send(message.createReply(QVariant::fromValue(uint(Calls.size()))));
        // True tells Qt that the call was handled; with false it would answer with an error of its
        // own.
        return true;
    }
    QList<QDBusMessage> Calls;
};

void ExpectNotify(const QDBusMessage& message) {
    EXPECT_EQ(message.interface(), QStringLiteral("org.freedesktop.Notifications"));
    EXPECT_EQ(message.path(), QStringLiteral("/org/freedesktop/Notifications"));
    EXPECT_EQ(message.member(), QStringLiteral("Notify"));
    const QList<QVariant> a = message.arguments();
    // A failed ASSERT leaves this helper before the indexing below, but the calling test goes on.
    ASSERT_EQ(a.size(), 8);
    EXPECT_EQ(a[0].toString(), QStringLiteral("Quorvel"));
    EXPECT_EQ(a[1].toUInt(), 0u); // a new notification, replacing none
    EXPECT_EQ(a[3].toString(), QStringLiteral("Quorvel"));
    EXPECT_EQ(a[4].toString(), QStringLiteral("[A100] Channel \"Flow\" (3): 12.5 above 10"));
    EXPECT_EQ(a[7].toInt(), -1); // the service's own display time
}

} // namespace

TEST(DesktopNotifier, TheNotifyCallOfTheService) {
    const QDBusMessage message = TDesktopNotifier::NotifyMessage(
        QStringLiteral("Quorvel"), QStringLiteral("[A100] Channel \"Flow\" (3): 12.5 above 10"));
    EXPECT_EQ(message.service(), QStringLiteral("org.freedesktop.Notifications"));
    ExpectNotify(message);
}

// On a private session bus a stand-in service receives the notification; without a bus nothing
// is sent and nothing waits.
TEST(DesktopNotifier, ANotificationReachesTheService) {
    EnsureCoreApplication();
    // No connection of this name was opened, so Notify() reports failure. This comes before the
    // skip and so runs without dbus-daemon too.
    EXPECT_FALSE(TDesktopNotifier(QDBusConnection(QStringLiteral("none")))
                     .Notify(QStringLiteral("Quorvel"), QStringLiteral("nobody listens")));
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    QProcess daemon;
    // Without forking the daemon stays the child that terminate() reaches; descriptor 1 sends its
    // address to the output read below.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        // The block drops the connection objects before disconnectFromBus(), since a connection
        // stays open while one still refers to it.
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("service"));
        ASSERT_TRUE(service.isConnected());
        FakeNotifications fake;
        // The name and the object must be in place before the client calls, or the call finds no
        // receiver.
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
        ASSERT_TRUE(
            service.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &fake));
        QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("client"));
        EXPECT_TRUE(TDesktopNotifier(client).Notify(
            QStringLiteral("Quorvel"),
            QStringLiteral("[A100] Channel \"Flow\" (3): 12.5 above 10")));
        // Notify() returns before the service has handled the call.
        EXPECT_TRUE(WaitFor([&fake] { return !fake.Calls.isEmpty(); }));
        ASSERT_EQ(fake.Calls.size(), 1);
        ExpectNotify(fake.Calls[0]);
        // The types the service's Notify takes, as they came over the bus.
        EXPECT_EQ(fake.Calls[0].signature(), QStringLiteral("susssasa{sv}i"));
        // The object is taken off the bus while the fake still exists.
        service.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    daemon.terminate();
    daemon.waitForFinished(5000);
}
