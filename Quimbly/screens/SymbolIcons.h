#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

/**
 * The symbols the screens name, each drawn by an icon of the freedesktop icon theme the app installs (Adwaita's
 * symbolic set) or, where the theme has nothing that fits, by a small SVG of the app's own. Symbols are single-colour
 * shapes that the screens tint.
 */
namespace SymbolIcons {

/** Where a symbol's shape comes from. */
struct Source {
    QString themeIcon; ///< a freedesktop icon name; empty when the app draws its own
    QString resource; ///< the app's own SVG (a qrc path); empty when the theme draws it
};

/** The icon theme the symbols come from; set as the application's theme when none is set. */
inline constexpr auto themeName = "Adwaita";

/** The source of a symbol; nullopt-like empty Source when the name is not in the table. */
[[nodiscard]] Source source(const QString &symbol);
/** Every symbol name in the table. */
[[nodiscard]] QStringList names();
/** The symbol as an icon, untinted; a null icon when the name is unknown or its source is missing. */
[[nodiscard]] QIcon icon(const QString &symbol);
/** The symbol drawn at size in the colour; a transparent image when it cannot be drawn. */
[[nodiscard]] QImage render(const QString &symbol, const QSize &size, const QColor &tint);
/** The QML image URL of a symbol in a colour ("image://symbol/<AARRGGBB>/<name>"). */
[[nodiscard]] QString imageUrl(const QString &symbol, const QColor &tint);
/** Makes the icon theme the application's when the platform chose none that has the symbols. */
void installTheme();

} // namespace SymbolIcons
