/*
 * Supplies the app's colours, fonts and symbol images to QML and C++ through one shared object.
 * Each colour is a role with a dark and a light value, and the getters resolve it when called. The
 * appearance mode comes from the settings; updateIsDark() combines it with the desktop's
 * preference and emits colorsChanged() only when the outcome flips. Mode changes, settings reloads
 * and desktop changes all pass through that one method.
 */
#include "StyleGuide.h"

#include "DesktopColorScheme.h"
#include "SymbolIcons.h"

#include <QFontDatabase>
#include <QSettings>

#include <array>

namespace {
QColor hex(const char *value)
{
    return QColor(QLatin1String(value));
}

// Multiplies the alpha the colour already has: an opaque colour ends at the given opacity, one at
// 0.5 taken with 0.5 ends at 0.25.
QColor withAlpha(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// Constants in this file are initialised from top to bottom, so white, black and accentRole must
// stay above the roles built from them.
const QColor white = Qt::white;
const QColor black = Qt::black;

// In each pair the dark value comes first and the light one second; swapping them would still
// compile.
const StyleGuide::Role appBackgroundRole { hex("#1A1A1C"), hex("#FBFBFC") };
const StyleGuide::Role sidebarBackgroundRole { hex("#161617"), hex("#F4F4F6") };
const StyleGuide::Role surfaceRole { hex("#202023"), hex("#FFFFFF") };
const StyleGuide::Role surfaceElevatedRole { hex("#27272B"), hex("#FFFFFF") };
const StyleGuide::Role textPrimaryRole { hex("#ECECEE"), hex("#101013") };
const StyleGuide::Role textSecondaryRole { hex("#9B9BA3"), hex("#57575F") };
const StyleGuide::Role textTertiaryRole { hex("#646469"), hex("#9A9AA6") };
const StyleGuide::Role accentRole { hex("#3D93FF"), hex("#0A74F0") };
const StyleGuide::Role accentSoftRole { hex("#122844"), hex("#E4EFFE") };
const StyleGuide::Role recordControlRole { hex("#000000"), hex("#1B1B1F") };
const StyleGuide::Role recordControlHoverRole { hex("#141417"), hex("#2A2A30") };
const StyleGuide::Role dangerRole { hex("#FF4B40"), hex("#FF3B30") };
const StyleGuide::Role dangerSoftRole { hex("#3A1F1E"), hex("#FFE2E0") };
const StyleGuide::Role separatorRole { withAlpha(white, 0.07), withAlpha(black, 0.07) };
const StyleGuide::Role borderRole { withAlpha(white, 0.08), withAlpha(black, 0.08) };
// Derived from the accent, as is the record glow, so a new accent colour carries over to both.
const StyleGuide::Role selectionRole { withAlpha(accentRole.dark, 0.16), withAlpha(accentRole.light, 0.16) };
const StyleGuide::Role rowHoverRole { withAlpha(white, 0.06), withAlpha(black, 0.06) };
// The scrim and the two shadows use the same translucent black in both schemes.
const StyleGuide::Role scrimRole { withAlpha(black, 0.22), withAlpha(black, 0.22) };
const StyleGuide::Role successRole { hex("#4ED88A"), hex("#1F9D55") };
const StyleGuide::Role softShadowRole { withAlpha(black, 0.05), withAlpha(black, 0.05) };
const StyleGuide::Role cardShadowRole { withAlpha(black, 0.07), withAlpha(black, 0.07) };
const StyleGuide::Role recordGlowRole { withAlpha(accentRole.dark, 0.40), withAlpha(accentRole.light, 0.40) };

// Speakers take these in order, and speakerColor() wraps by the array's size. The first and third
// pairs repeat the accent and success values as literals, so they don't follow a change made
// there.
const std::array<StyleGuide::Role, 6> speakerRoles { {
    { hex("#3D93FF"), hex("#0A74F0") },
    { hex("#F0925A"), hex("#B8460E") },
    { hex("#4ED88A"), hex("#1F9D55") },
    { hex("#B983F5"), hex("#8B2FD6") },
    { hex("#F06AA0"), hex("#C2185B") },
    { hex("#4FC9D4"), hex("#0E7C86") },
} };
}

// A scheme passed in stays its owner's and must outlive this object; with null, one is created as
// a child and deleted along with it.
StyleGuide::StyleGuide(DesktopColorScheme *colorScheme, QObject *parent)
    : QObject(parent)
    , m_colorScheme(colorScheme ? colorScheme : new DesktopColorScheme(this))
{
    connect(m_colorScheme, &DesktopColorScheme::prefersDarkChanged, this, &StyleGuide::updateIsDark);
    reloadSettings();
}

StyleGuide::~StyleGuide() = default;

StyleGuide *StyleGuide::instance()
{
    // Created at the first call and never deleted, so it stays valid for callers during shutdown.
    static auto *guide = new StyleGuide;
    return guide;
}

StyleGuide *StyleGuide::create(QQmlEngine *, QJSEngine *)
{
    auto *guide = instance();
    // Without this the QML engine would own the singleton and delete it when the engine goes,
    // leaving C++ callers of instance() with a dangling pointer.
    QQmlEngine::setObjectOwnership(guide, QQmlEngine::CppOwnership);
    return guide;
}

void StyleGuide::setAppearanceMode(AppearanceMode mode)
{
    // Written before the comparison, so picking the mode already in force still stores it, for
    // instance when the settings hold no value yet.
    QSettings().setValue(QLatin1String(AppearanceModes::settingsKey), AppearanceModes::rawValue(mode));
    if (m_mode == mode)
        return;
    m_mode = mode;
    // Handlers of this signal already see the new mode but still the old colours; colorsChanged()
    // follows if the scheme flips.
    Q_EMIT appearanceModeChanged();
    updateIsDark();
}

void StyleGuide::reloadSettings()
{
    const auto mode
        = AppearanceModes::fromRawValue(QSettings().value(QLatin1String(AppearanceModes::settingsKey)).toString());
    if (mode != m_mode) {
        m_mode = mode;
        Q_EMIT appearanceModeChanged();
    }
    // Runs even when the mode is unchanged: in the constructor the stored mode may equal the
    // initial one, and the dark flag must still be worked out.
    updateIsDark();
}

void StyleGuide::updateIsDark()
{
    // The starting value also serves the dark case, which only breaks.
    bool dark = true;
    switch (m_mode) {
    case AppearanceMode::system:
        dark = m_colorScheme->prefersDark();
        break;
    case AppearanceMode::light:
        dark = false;
        break;
    case AppearanceMode::dark:
        break;
    }
    // With a fixed light or dark mode a desktop change ends here, so nothing is repainted for it.
    if (dark == m_isDark)
        return;
    m_isDark = dark;
    Q_EMIT colorsChanged();
}

// Like the getters below, this resolves its role at the time of the call; C++ callers that keep
// the colour have to ask again after colorsChanged().
QColor StyleGuide::appBackground() const
{
    return color(appBackgroundRole);
}
QColor StyleGuide::sidebarBackground() const
{
    return color(sidebarBackgroundRole);
}
QColor StyleGuide::surface() const
{
    return color(surfaceRole);
}
QColor StyleGuide::surfaceElevated() const
{
    return color(surfaceElevatedRole);
}
QColor StyleGuide::textPrimary() const
{
    return color(textPrimaryRole);
}
QColor StyleGuide::textSecondary() const
{
    return color(textSecondaryRole);
}
QColor StyleGuide::textTertiary() const
{
    return color(textTertiaryRole);
}
QColor StyleGuide::accent() const
{
    return color(accentRole);
}
QColor StyleGuide::accentSoft() const
{
    return color(accentSoftRole);
}
QColor StyleGuide::recordControl() const
{
    return color(recordControlRole);
}
QColor StyleGuide::recordControlHover() const
{
    return color(recordControlHoverRole);
}
QColor StyleGuide::danger() const
{
    return color(dangerRole);
}
QColor StyleGuide::dangerSoft() const
{
    return color(dangerSoftRole);
}
QColor StyleGuide::separator() const
{
    return color(separatorRole);
}
QColor StyleGuide::border() const
{
    return color(borderRole);
}
QColor StyleGuide::selection() const
{
    return color(selectionRole);
}
QColor StyleGuide::rowHover() const
{
    return color(rowHoverRole);
}
QColor StyleGuide::scrim() const
{
    return color(scrimRole);
}
QColor StyleGuide::success() const
{
    return color(successRole);
}
QColor StyleGuide::softShadowColor() const
{
    return color(softShadowRole);
}
QColor StyleGuide::cardShadowColor() const
{
    return color(cardShadowRole);
}
QColor StyleGuide::recordGlowColor() const
{
    return color(recordGlowRole);
}

QColor StyleGuide::speakerColor(int index) const
{
    // Index 7 wraps to slot 1. Negative indexes go to slot 0, since % would keep their sign and
    // at() would throw.
    const int slot = index < 0 ? 0 : index % int(speakerRoles.size());
    return color(speakerRoles.at(slot));
}

// Scales the existing alpha, so the scrim at 0.22 taken with 0.5 gives 0.11.
QColor StyleGuide::alpha(const QColor &color, double opacity)
{
    return withAlpha(color, opacity);
}

QString StyleGuide::symbol(const QString &name, const QColor &tint)
{
    return SymbolIcons::imageUrl(name, tint);
}

QString StyleGuide::fontFamily()
{
    // Decided once per process: the first installed name in the list wins, otherwise the system's
    // general font is used. Fonts added later go unnoticed, and the font database needs a running
    // QGuiApplication.
    static const QString family = [] {
        const auto families = QFontDatabase::families();
        for (const auto *preferred : { "Inter", "Cantarell", "DejaVu Sans" })
            if (families.contains(QLatin1String(preferred)))
                return QString::fromLatin1(preferred);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont StyleGuide::font(int pixelSize, QFont::Weight weight)
{
    QFont font(fontFamily());
    // Sized in pixels, not points, so the text keeps its proportion to layouts measured in pixels;
    // Qt requires a size above 0.
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}
