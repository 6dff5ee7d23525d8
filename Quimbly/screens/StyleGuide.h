#pragma once

#include "AppearanceMode.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlEngine>

class DesktopColorScheme;

/**
 * The one source of colours, type, shadows and motion for every screen. Each colour role has a dark and a light
 * value; the roles follow the appearance the window shows, which the stored "appearanceMode" decides (system follows
 * the desktop's preference). QML reads it as the `StyleGuide` singleton.
 */
class StyleGuide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString appearanceMode READ appearanceModeRaw WRITE setAppearanceModeRaw NOTIFY appearanceModeChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY colorsChanged)

#define QUIMBLY_COLOR_ROLE(name) Q_PROPERTY(QColor name READ name NOTIFY colorsChanged)
    QUIMBLY_COLOR_ROLE(appBackground)
    QUIMBLY_COLOR_ROLE(sidebarBackground)
    QUIMBLY_COLOR_ROLE(surface)
    QUIMBLY_COLOR_ROLE(surfaceElevated)
    QUIMBLY_COLOR_ROLE(textPrimary)
    QUIMBLY_COLOR_ROLE(textSecondary)
    QUIMBLY_COLOR_ROLE(textTertiary)
    QUIMBLY_COLOR_ROLE(accent)
    QUIMBLY_COLOR_ROLE(accentSoft)
    QUIMBLY_COLOR_ROLE(record)
    QUIMBLY_COLOR_ROLE(recordControl)
    QUIMBLY_COLOR_ROLE(recordControlHover)
    QUIMBLY_COLOR_ROLE(danger)
    QUIMBLY_COLOR_ROLE(dangerSoft)
    QUIMBLY_COLOR_ROLE(separator)
    QUIMBLY_COLOR_ROLE(border)
    QUIMBLY_COLOR_ROLE(selection)
    QUIMBLY_COLOR_ROLE(rowHover)
    QUIMBLY_COLOR_ROLE(scrim)
    QUIMBLY_COLOR_ROLE(success)
    QUIMBLY_COLOR_ROLE(softShadowColor)
    QUIMBLY_COLOR_ROLE(cardShadowColor)
    QUIMBLY_COLOR_ROLE(recordGlowColor)
#undef QUIMBLY_COLOR_ROLE

#define QUIMBLY_FONT_ROLE(name) Q_PROPERTY(QFont name READ name CONSTANT)
    QUIMBLY_FONT_ROLE(displayLarge)
    QUIMBLY_FONT_ROLE(titleMedium)
    QUIMBLY_FONT_ROLE(headline)
    QUIMBLY_FONT_ROLE(body)
    QUIMBLY_FONT_ROLE(bodyEmphasized)
    QUIMBLY_FONT_ROLE(callout)
    QUIMBLY_FONT_ROLE(caption)
    QUIMBLY_FONT_ROLE(captionEmphasized)
#undef QUIMBLY_FONT_ROLE

    Q_PROPERTY(int softShadowBlur MEMBER softShadowBlur CONSTANT)
    Q_PROPERTY(int softShadowOffset MEMBER softShadowOffset CONSTANT)
    Q_PROPERTY(int cardShadowBlur MEMBER cardShadowBlur CONSTANT)
    Q_PROPERTY(int cardShadowOffset MEMBER cardShadowOffset CONSTANT)
    Q_PROPERTY(int recordGlowBlur MEMBER recordGlowBlur CONSTANT)

    Q_PROPERTY(int quickDuration MEMBER quickDuration CONSTANT)
    Q_PROPERTY(int smoothDuration MEMBER smoothDuration CONSTANT)
    Q_PROPERTY(int pulseDuration MEMBER pulseDuration CONSTANT)
    Q_PROPERTY(int speakerColorCount READ speakerColorCount CONSTANT)

public:
    /** One colour role: its value in each appearance. */
    struct Role {
        QColor dark;
        QColor light;
    };

    static constexpr int softShadowBlur = 8;
    static constexpr int softShadowOffset = 2;
    static constexpr int cardShadowBlur = 14;
    static constexpr int cardShadowOffset = 5;
    static constexpr int recordGlowBlur = 28;
    /** Hover and press feedback, ease-out. */
    static constexpr int quickDuration = 180;
    /** Panels, overlays, the sidebar: the settle time of a spring with response 0.42 s and damping 0.82. */
    static constexpr int smoothDuration = 420;
    /** The recording pulse, ease-in-out. */
    static constexpr int pulseDuration = 1100;

    /** Reads the appearance from the settings; colourScheme (not owned) answers for "system", or the desktop's. */
    explicit StyleGuide(DesktopColorScheme *colorScheme = nullptr, QObject *parent = nullptr);
    ~StyleGuide() override;

    /** The process-wide guide that QML sees. */
    [[nodiscard]] static StyleGuide *instance();
    static StyleGuide *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] AppearanceMode appearanceMode() const
    {
        return m_mode;
    }
    /** Stores the mode in "appearanceMode" and applies it at once. */
    void setAppearanceMode(AppearanceMode mode);
    [[nodiscard]] QString appearanceModeRaw() const
    {
        return AppearanceModes::rawValue(m_mode);
    }
    void setAppearanceModeRaw(const QString &raw)
    {
        setAppearanceMode(AppearanceModes::fromRawValue(raw));
    }
    /** Reads "appearanceMode" again (another screen may have written it). */
    Q_INVOKABLE void reloadSettings();

    [[nodiscard]] bool isDark() const
    {
        return m_isDark;
    }
    [[nodiscard]] QColor color(const Role &role) const
    {
        return m_isDark ? role.dark : role.light;
    }

    [[nodiscard]] QColor appBackground() const;
    [[nodiscard]] QColor sidebarBackground() const;
    [[nodiscard]] QColor surface() const;
    [[nodiscard]] QColor surfaceElevated() const;
    [[nodiscard]] QColor textPrimary() const;
    [[nodiscard]] QColor textSecondary() const;
    [[nodiscard]] QColor textTertiary() const;
    [[nodiscard]] QColor accent() const;
    [[nodiscard]] QColor accentSoft() const;
    [[nodiscard]] QColor record() const
    {
        return accent();
    }
    [[nodiscard]] QColor recordControl() const;
    [[nodiscard]] QColor recordControlHover() const;
    [[nodiscard]] QColor danger() const;
    [[nodiscard]] QColor dangerSoft() const;
    [[nodiscard]] QColor separator() const;
    [[nodiscard]] QColor border() const;
    [[nodiscard]] QColor selection() const;
    [[nodiscard]] QColor rowHover() const;
    [[nodiscard]] QColor scrim() const;
    [[nodiscard]] QColor success() const;
    [[nodiscard]] QColor softShadowColor() const;
    [[nodiscard]] QColor cardShadowColor() const;
    [[nodiscard]] QColor recordGlowColor() const;

    [[nodiscard]] QFont displayLarge() const
    {
        return font(32, QFont::Bold);
    }
    [[nodiscard]] QFont titleMedium() const
    {
        return font(17, QFont::DemiBold);
    }
    [[nodiscard]] QFont headline() const
    {
        return font(15, QFont::DemiBold);
    }
    [[nodiscard]] QFont body() const
    {
        return font(14, QFont::Normal);
    }
    [[nodiscard]] QFont bodyEmphasized() const
    {
        return font(14, QFont::Medium);
    }
    [[nodiscard]] QFont callout() const
    {
        return font(13, QFont::Normal);
    }
    [[nodiscard]] QFont caption() const
    {
        return font(12, QFont::Normal);
    }
    [[nodiscard]] QFont captionEmphasized() const
    {
        return font(12, QFont::DemiBold);
    }
    /** The interface font family: Inter where it is installed, else the platform's sans-serif. */
    [[nodiscard]] static QString fontFamily();

    [[nodiscard]] static int speakerColorCount()
    {
        return 6;
    }
    /** The speaker colour at the index, modulo six; a negative index gives the first. */
    Q_INVOKABLE QColor speakerColor(int index) const;
    /** The colour with its alpha multiplied by opacity (QML's Qt.alpha arrives only in later Qt versions). */
    Q_INVOKABLE static QColor alpha(const QColor &color, double opacity);
    /** The image URL of a symbol drawn in a colour (see SymbolIcons). */
    Q_INVOKABLE static QString symbol(const QString &name, const QColor &tint);

Q_SIGNALS:
    void appearanceModeChanged();
    /** Every colour role changed at once (the appearance switched). */
    void colorsChanged();

private:
    void updateIsDark();
    [[nodiscard]] static QFont font(int pixelSize, QFont::Weight weight);

    DesktopColorScheme *m_colorScheme;
    AppearanceMode m_mode = AppearanceMode::dark;
    bool m_isDark = true;
};
