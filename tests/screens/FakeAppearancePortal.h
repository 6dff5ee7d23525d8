/*
 * Serves one colour scheme value over D-Bus in two ways: callers fetch it through Read, and
 * setColorScheme stores a new value and broadcasts it. Read can be reached only after publish has
 * returned true, so a test calls that first; the destructor takes everything down again.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>

/**
 * The settings part of the desktop portal, registered on its own connection to the test's private session bus: it
 * answers Read for the appearance colour scheme (the value wrapped twice, as the real portal does) and announces
 * changes with SettingChanged.
 */
class FakeAppearancePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakeAppearancePortal(uint colorScheme)
        : m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal")))
        , m_colorScheme(colorScheme)
    {
    }
    ~FakeAppearancePortal() override
    {
        /* Unregistering needs the connection still open, so disconnecting comes last. It also
           frees the name "fake-portal"; otherwise the next instance's connectToBus would get this
           same connection back. */
        m_connection.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        m_connection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }

    [[nodiscard]] bool publish()
    {
        /* The object goes up before the service name, so whoever sees the name appear can already
           call Read. The first step that fails stops the rest. */
        return m_connection.isConnected()
            && m_connection.registerObject(
                QStringLiteral("/org/freedesktop/portal/desktop"), this, QDBusConnection::ExportScriptableSlots)
            && m_connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    void setColorScheme(uint value)
    {
        /* Stored before the signal goes out, so a Read prompted by the signal returns the new
           value. */
        m_colorScheme = value;
        auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        /* The signal wraps the value in one variant, while Read wraps it in two. */
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
        m_connection.send(signal);
    }

public Q_SLOTS:
    Q_SCRIPTABLE QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        if (nameSpace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) {
            /* The error reply replaces the normal one, so the empty value returned next is not
               sent. */
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(m_colorScheme))));
    }

private:
    QDBusConnection m_connection;
    uint m_colorScheme;
};
