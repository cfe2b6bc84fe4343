/*
 * Builds a Notify call and queues it on the D-Bus connection the object holds; building the
 * message needs no connection.
 */
#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

TDesktopNotifier::TDesktopNotifier()
    : FBus(std::make_unique<QDBusConnection>(QDBusConnection::sessionBus())) {}

TDesktopNotifier::TDesktopNotifier(const QDBusConnection& bus)
    : FBus(std::make_unique<QDBusConnection>(bus)) {}

// Defined here because unique_ptr needs the complete QDBusConnection to delete it, and the header
// only declares that class.
TDesktopNotifier::~TDesktopNotifier() = default;

QDBusMessage TDesktopNotifier::NotifyMessage(const QString& summary, const QString& body) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // D-Bus takes the argument types from the C++ types, so 0u must stay unsigned and -1 signed.
    // The 0 means that no earlier notification is replaced.
    message << QStringLiteral("Quorvel") << 0u << QStringLiteral("quorvel") << summary << body
            << QStringList() << QVariantMap() << -1;
    return message;
}

bool TDesktopNotifier::Notify(const QString& summary, const QString& body) {
    // True means the message was queued, not that it was shown.
    return FBus->isConnected() && FBus->send(NotifyMessage(summary, body));
}
