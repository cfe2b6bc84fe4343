#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

// Desktop notifications through the freedesktop notification service on the user's session bus
// (org.freedesktop.Notifications). Sending never waits for the service.
class TDesktopNotifier {
public:
    explicit TDesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus());

    // The service's Notify call: the program's name and icon, summary and body, no actions, the
    // service's own display time.
    static QDBusMessage NotifyMessage(const QString& summary, const QString& body);
    // False when there is no session bus to send on.
    bool Notify(const QString& summary, const QString& body);

private:
    QDBusConnection FBus;
};
