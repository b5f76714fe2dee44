#include "app/desktop_notification.h"

#include <QCoreApplication>

#ifdef TARNEX_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#endif

namespace tarnex {

#ifdef TARNEX_HAVE_DBUS
namespace {

QDBusMessage NotifyMessage(const QString& text) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    message << QCoreApplication::applicationName() << 0u << QStringLiteral("org.example.Tarnex")
            << QCoreApplication::applicationName() << text << QStringList() << QVariantMap() << -1;
    return message;
}

}  // namespace
#endif

void NotifyDesktop(const QString& text) {
#ifdef TARNEX_HAVE_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // Sent, not called: a missing server is no reason to wait or to fail.
    bus.send(NotifyMessage(text));
#else
    (void)text;
#endif
}

void NotifyDesktopAndWait(const QString& text) {
#ifdef TARNEX_HAVE_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // The answer, or an error for a missing server, only ends the wait.
    bus.call(NotifyMessage(text), QDBus::Block, 5000);
#else
    (void)text;
#endif
}

}  // namespace tarnex
