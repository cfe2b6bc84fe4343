#pragma once

#include <QString>
#include <memory>

class QDBusConnection;
class QDBusMessage;

// Desktop notifications through the freedesktop notification service on the user's session bus
// (org.freedesktop.Notifications). Sending never waits for the service.
class TDesktopNotifier {
public:
    TDesktopNotifier();
    // On another bus than the session bus.
    explicit TDesktopNotifier(const QDBusConnection& bus);
    ~TDesktopNotifier();

    // The service's Notify call: the program's name and icon, summary and body, no actions, the
    // service's own display time.
    static QDBusMessage NotifyMessage(const QString& summary, const QString& body);
    // False when there is no bus to send on.
    bool Notify(const QString& summary, const QString& body);

private:
    std::unique_ptr<QDBusConnection> FBus;
};
