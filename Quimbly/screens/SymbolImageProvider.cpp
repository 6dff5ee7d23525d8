/*
 * Splits an image id into colour and symbol name and has SymbolIcons::render() draw it.
 */
#include "SymbolImageProvider.h"

#include "SymbolIcons.h"

SymbolImageProvider::SymbolImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage SymbolImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Without a slash the index is -1 and both parts are the whole id, so "mic" is still drawn, in
    // black.
    const auto slash = id.indexOf(QLatin1Char('/'));
    const auto tint = QColor::fromString(QLatin1Char('#') + id.left(slash));
    const auto name = id.mid(slash + 1);
    // Each side falls back separately: 24 by 0 becomes 24 by 16.
    const QSize drawn(requestedSize.width() > 0 ? requestedSize.width() : 16,
        requestedSize.height() > 0 ? requestedSize.height() : 16);
    if (size)
        *size = drawn;
    return SymbolIcons::render(name, drawn, tint.isValid() ? tint : QColor(Qt::black));
}
