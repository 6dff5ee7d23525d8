/*
 * Combines two sources into one light or dark answer: the portal's setting and, behind it, the
 * palette's lightness. The constructor watches both, then refresh asks the portal without
 * blocking. Replies and change signals go through setPortalPreference, palette events through
 * updateFallback. Both compare the combined answer before and after, so prefersDarkChanged marks a
 * change of the result, not of a source.
 */
#include "DesktopColorScheme.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPalette>

Q_LOGGING_CATEGORY(lcColorScheme, "com.zelkor.quimbly.appearance")

namespace {
/** The portal wraps the value once more than the signature says (a variant inside the variant). */
QVariant unwrap(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

DesktopColorScheme::PortalPreference preferenceOf(const QVariant &raw)
{
    bool ok = false;
    // A value that is not a number, or is above 2, counts as no preference: 2 becomes preferLight,
    // 3 becomes noPreference.
    const auto value = unwrap(raw).toUInt(&ok);
    if (!ok || value > 2)
        return DesktopColorScheme::PortalPreference::noPreference;
    return DesktopColorScheme::PortalPreference(int(value));
}
}

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : QObject(parent)
    , m_paletteDark(paletteLooksDark())
{
    // Installed before the bus is checked, so the palette is followed even where there is no
    // session bus.
    if (qApp)
        qApp->installEventFilter(this);
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The slot is looked up by its signature text, so the argument types must be known by name first.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the first read, so a change made while that read is under way still
    // arrives.
    if (!bus.connect(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
            QString::fromLatin1(settingsInterface), QStringLiteral("SettingChanged"), this,
            SLOT(onSettingChanged(QString, QString, QDBusVariant))))
        qCWarning(lcColorScheme) << "cannot follow the desktop's colour scheme:" << bus.lastError().message();
    refresh();
}

bool DesktopColorScheme::prefersDark() const
{
    switch (m_portal) {
    case PortalPreference::preferDark:
        return true;
    case PortalPreference::preferLight:
        return false;
    case PortalPreference::noPreference:
    case PortalPreference::unknown:
        break;
    }
    return m_paletteDark;
}

void DesktopColorScheme::refresh()
{
    auto bus = QDBusConnection::sessionBus();
    // On this path portalAnswered is emitted before refresh returns, so a listener has to be
    // connected before the call.
    if (!bus.isConnected()) {
        Q_EMIT portalAnswered();
        return;
    }
    auto message = QDBusMessage::createMethodCall(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
        QString::fromLatin1(settingsInterface), QStringLiteral("Read"));
    message << QString::fromLatin1(appearanceNamespace) << QString::fromLatin1(colorSchemeKey);
    // The call times out after 2000 ms, which arrives as an error reply. The watcher is a child of
    // this object, so it goes away with it and the handler cannot run afterwards.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError()) {
            // No portal, or one without the appearance setting: the platform theme decides.
            qCDebug(lcColorScheme) << "desktop portal gave no colour scheme:" << reply.error().message();
            setPortalPreference(PortalPreference::unknown);
        } else {
            setPortalPreference(preferenceOf(reply.value().variant()));
        }
        Q_EMIT portalAnswered();
    });
}

bool DesktopColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        updateFallback();
    return QObject::eventFilter(watched, event);
}

void DesktopColorScheme::onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (nameSpace == QLatin1String(appearanceNamespace) && key == QLatin1String(colorSchemeKey))
        setPortalPreference(preferenceOf(value.variant()));
}

void DesktopColorScheme::setPortalPreference(PortalPreference preference)
{
    if (m_portal == preference)
        return;
    // With a dark palette, going from unknown to noPreference leaves the answer true and sends
    // nothing; going on to preferLight turns it false and signals.
    const bool before = prefersDark();
    m_portal = preference;
    if (prefersDark() != before)
        Q_EMIT prefersDarkChanged();
}

void DesktopColorScheme::updateFallback()
{
    const bool dark = paletteLooksDark();
    if (dark == m_paletteDark)
        return;
    const bool before = prefersDark();
    // Stored even while the portal's preference overrides it, so the fallback is current if that
    // preference goes away.
    m_paletteDark = dark;
    if (prefersDark() != before)
        Q_EMIT prefersDarkChanged();
}

bool DesktopColorScheme::paletteLooksDark()
{
    if (!qGuiApp)
        return false;
    const auto palette = QGuiApplication::palette();
    // Text lighter than its window means dark: a window of 40 under text of 220 gives true. Equal
    // values count as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}
