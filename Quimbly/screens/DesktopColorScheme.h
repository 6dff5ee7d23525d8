#pragma once

#include <QObject>
#include <QString>

class QDBusVariant;

/**
 * The desktop's light or dark preference: the desktop portal's "color-scheme" setting, followed live, or, where no
 * portal answers (or it states no preference), the lightness of the application palette the platform theme gives.
 */
class DesktopColorScheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool prefersDark READ prefersDark NOTIFY prefersDarkChanged)
public:
    /** What the portal's setting means: 0 no preference, 1 prefer dark, 2 prefer light. */
    enum class PortalPreference { unknown = -1, noPreference = 0, preferDark = 1, preferLight = 2 };

    static constexpr auto portalService = "org.freedesktop.portal.Desktop";
    static constexpr auto portalPath = "/org/freedesktop/portal/desktop";
    static constexpr auto settingsInterface = "org.freedesktop.portal.Settings";
    static constexpr auto appearanceNamespace = "org.freedesktop.appearance";
    static constexpr auto colorSchemeKey = "color-scheme";

    /** Asks the portal on the session bus; the answer arrives later, the fallback holds until then. */
    explicit DesktopColorScheme(QObject *parent = nullptr);

    [[nodiscard]] bool prefersDark() const;
    [[nodiscard]] PortalPreference portalPreference() const { return m_portal; }
    /** Reads the portal again (the first answer is asynchronous); tests use it to wait for one. */
    void refresh();

Q_SIGNALS:
    void prefersDarkChanged();
    /** The portal answered a read (or its answer failed). */
    void portalAnswered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    void setPortalPreference(PortalPreference preference);
    void updateFallback();
    [[nodiscard]] static bool paletteLooksDark();

    PortalPreference m_portal = PortalPreference::unknown;
    bool m_paletteDark = false;
};
