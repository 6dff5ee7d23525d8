/*
 * Turns a symbol name into an icon, a tinted image or an image URL. The table maps the name to a
 * theme icon or an SVG resource, icon() loads whichever is set, and render() paints it and
 * replaces its colours with the tint. imageUrl() packs the tint and name into the form that
 * SymbolImageProvider takes apart before it calls render(), so the two must keep the same layout.
 * Theme symbols resolve through QIcon's process-wide theme settings, which installTheme()
 * prepares; it has to run before the first icons are drawn.
 */
#include "SymbolIcons.h"
#include "ScreensLog.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QStandardPaths>

namespace {
// Leaves resource empty, which is what sends icon() on to the theme lookup.
SymbolIcons::Source theme(const char *name)
{
    return { QString::fromLatin1(name), {} };
}
SymbolIcons::Source own(const char *file)
{
    // The argument carries neither folder nor extension: "waveform" becomes
    // ":/qt/qml/Quimbly/icons/waveform.svg".
    return { {}, QStringLiteral(":/qt/qml/Quimbly/icons/") + QString::fromLatin1(file) + QStringLiteral(".svg") };
}

// The one table of symbols. Theme icons are Adwaita's symbolic ones (package adwaita-icon-theme); the app's own
// SVGs live in screens/icons/.
const QHash<QString, SymbolIcons::Source> &table()
{
    // Built on the first call and shared from then on. Several symbols may use one icon, as "mic"
    // and "mic.fill" do, but a symbol may have only one row: a repeated key would replace the
    // earlier entry without a warning.
    static const QHash<QString, SymbolIcons::Source> symbols {
        { QStringLiteral("QuimblyGlyph"), own("QuimblyGlyph") },
        { QStringLiteral("sidebar.left"), theme("sidebar-show-symbolic") },
        { QStringLiteral("magnifyingglass"), theme("edit-find-symbolic") },
        { QStringLiteral("xmark"), theme("window-close-symbolic") },
        { QStringLiteral("xmark.circle.fill"), own("xmark.circle.fill") },
        { QStringLiteral("gearshape"), theme("emblem-system-symbolic") },
        { QStringLiteral("mic"), theme("audio-input-microphone-symbolic") },
        { QStringLiteral("mic.fill"), theme("audio-input-microphone-symbolic") },
        { QStringLiteral("waveform"), own("waveform") },
        { QStringLiteral("waveform.and.mic"), own("waveform.and.mic") },
        { QStringLiteral("doc.text"), theme("text-x-generic-symbolic") },
        { QStringLiteral("tray.full"), own("tray.full") },
        { QStringLiteral("trash"), theme("user-trash-symbolic") },
        { QStringLiteral("checklist"), own("checklist") },
        { QStringLiteral("list.bullet"), theme("view-list-bullet-symbolic") },
        { QStringLiteral("arrow.uturn.backward"), theme("edit-undo-symbolic") },
        { QStringLiteral("sparkles"), own("sparkles") },
        { QStringLiteral("circle.lefthalf.filled"), own("circle.lefthalf.filled") },
        { QStringLiteral("sun.max"), theme("display-brightness-symbolic") },
        { QStringLiteral("moon"), theme("weather-clear-night-symbolic") },
        { QStringLiteral("stop.fill"), theme("media-playback-stop-symbolic") },
        { QStringLiteral("play.fill"), theme("media-playback-start-symbolic") },
        { QStringLiteral("record.circle"), theme("media-record-symbolic") },
        { QStringLiteral("phone.fill"), theme("call-start-symbolic") },
        { QStringLiteral("phone.badge.waveform.fill"), theme("call-incoming-symbolic") },
        { QStringLiteral("person"), theme("avatar-default-symbolic") },
        { QStringLiteral("paintpalette"), own("paintpalette") },
        { QStringLiteral("speaker.wave.2"), theme("audio-volume-medium-symbolic") },
        { QStringLiteral("internaldrive"), theme("drive-harddisk-symbolic") },
        { QStringLiteral("info.circle"), own("info.circle") },
        { QStringLiteral("checkmark"), theme("object-select-symbolic") },
        { QStringLiteral("largecircle.fill.circle"), theme("radio-checked-symbolic") },
        { QStringLiteral("circle"), theme("radio-symbolic") },
        { QStringLiteral("exclamationmark.triangle"), theme("dialog-warning-symbolic") },
        { QStringLiteral("headphones"), theme("audio-headphones-symbolic") },
        { QStringLiteral("airpods"), theme("audio-headphones-symbolic") },
        { QStringLiteral("airpodspro"), theme("audio-headphones-symbolic") },
        { QStringLiteral("airpodsmax"), theme("audio-headphones-symbolic") },
        { QStringLiteral("laptopcomputer"), theme("computer-symbolic") },
        { QStringLiteral("display"), theme("video-display-symbolic") },
        { QStringLiteral("doc.on.doc"), theme("edit-copy-symbolic") },
        { QStringLiteral("ellipsis"), theme("view-more-symbolic") },
        { QStringLiteral("calendar"), theme("x-office-calendar-symbolic") },
        { QStringLiteral("globe"), theme("web-browser-symbolic") },
        { QStringLiteral("checkmark.circle"), theme("emblem-ok-symbolic") },
        { QStringLiteral("checkmark.circle.fill"), theme("emblem-ok-symbolic") },
        { QStringLiteral("plus.circle"), theme("list-add-symbolic") },
        { QStringLiteral("chevron.right"), theme("go-next-symbolic") },
        { QStringLiteral("square.and.arrow.down"), theme("document-save-symbolic") },
        { QStringLiteral("doc.plaintext"), theme("text-x-generic-symbolic") },
        { QStringLiteral("doc.richtext"), theme("x-office-document-symbolic") },
        { QStringLiteral("arrow.up.forward.app"), theme("send-to-symbolic") },
        { QStringLiteral("text.bubble"), theme("mail-send-symbolic") },
        { QStringLiteral("clock.arrow.circlepath"), theme("view-refresh-symbolic") },
    };
    return symbols;
}
}

namespace SymbolIcons {

Source source(const QString &symbol)
{
    // An unknown name yields a default Source with both strings empty, and the lookup adds no
    // entry to the table.
    return table().value(symbol);
}

QStringList names()
{
    // The keys of a QHash come in no fixed order, so a caller that shows or compares the list has
    // to sort it.
    return table().keys();
}

QIcon icon(const QString &symbol)
{
    const auto found = source(symbol);
    // The app's own drawing is tried first. Its existence is checked here so that a missing file
    // gives a null icon, the case render() tests for, rather than an icon that paints nothing.
    if (!found.resource.isEmpty())
        return QFile::exists(found.resource) ? QIcon(found.resource) : QIcon();
    if (!found.themeIcon.isEmpty())
        return QIcon::fromTheme(found.themeIcon);
    // Reached when both strings are empty, which means the name is not in the table.
    return {};
}

QImage render(const QString &symbol, const QSize &size, const QColor &tint)
{
    // A default QSize() is -1 by -1 and therefore invalid, so it gives a 16 by 16 image.
    QImage image(size.isValid() ? size : QSize(16, 16), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory. Clearing it gives the early return below its
    // transparent result and leaves alpha 0 wherever the shape does not paint, which the tinting
    // step relies on.
    image.fill(Qt::transparent);
    const auto shape = icon(symbol);
    // Covers both an unknown name and a known one whose icon the theme or the resources lack. The
    // caller still gets an image of the expected size.
    if (shape.isNull()) {
        qCWarning(lcScreens) << "no icon for symbol" << symbol;
        return image;
    }
    QPainter painter(&image);
    // paint() centres the icon in the rectangle and keeps its proportions, so a size that is not
    // square leaves clear margins instead of stretching the shape.
    shape.paint(&painter, image.rect());
    // Symbols are one colour: keep the shape's coverage, take the colour from the tint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn multiplies the tint by the alpha already in the image, so the fill covers the whole
    // rectangle yet shows only inside the shape. A pixel the shape covers by half, filled with a
    // tint of alpha 0.5, ends with alpha 0.25.
    painter.fillRect(image.rect(), tint);
    return image;
}

QString imageUrl(const QString &symbol, const QColor &tint)
{
    return QStringLiteral("image://symbol/") + tint.name(QColor::HexArgb).mid(1) + QLatin1Char('/') + symbol;
}

void installTheme()
{
    // Platforms without a desktop theme (offscreen, minimal) search only the resources: add the XDG icon folders.
    auto paths = QIcon::themeSearchPaths();
    // The default applies only when the variable is unset. If it is set but empty, the list is
    // empty and just the user's own data folder is searched.
    auto dataDirs = qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                        .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Placed first so that icons in the user's data folder are found before those of the system
    // folders.
    dataDirs.prepend(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    for (const auto &dir : std::as_const(dataDirs)) {
        const auto icons = QDir(dir).filePath(QStringLiteral("icons"));
        // The growing list is tested each time, so a folder that is named twice or already
        // searched by Qt is added once. "/usr/share" contributes "/usr/share/icons" if that
        // exists.
        if (!paths.contains(icons) && QDir(icons).exists())
            paths.append(icons);
    }
    QIcon::setThemeSearchPaths(paths);
    // The search paths must be in place by now, because hasThemeIcon() looks through them.
    // "hicolor" is the common fallback theme and counts as no choice. The microphone icon serves
    // as a probe: a desktop theme that has it is kept, even if it lacks other symbols of the
    // table.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")
        || !QIcon::hasThemeIcon(QStringLiteral("audio-input-microphone-symbolic")))
        QIcon::setThemeName(QLatin1String(themeName));
}

} // namespace SymbolIcons
