/*
 * Hands one line of text to the desktop's notification service over the D-Bus session bus; built
 * without TARNEX_HAVE_DBUS, it does nothing.
 */
#include "ui/desktop_notification.h"

#include <QCoreApplication>

#ifdef TARNEX_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#endif

namespace tarnex {

void NotifyDesktop(const QString& text) {
#ifdef TARNEX_HAVE_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Order and types must match the Notify signature, hence the unsigned 0u: zero replaces no
    // earlier notification, and -1 leaves the display time to the server.
    message << QCoreApplication::applicationName() << 0u << QStringLiteral("org.example.Tarnex")
            << QCoreApplication::applicationName() << text << QStringList() << QVariantMap() << -1;
    // Sent, not called: a missing server is no reason to wait or to fail.
    bus.send(message);
#else
    (void)text;
#endif
}

}  // namespace tarnex
