#pragma once

#include <QQuickImageProvider>

/** Serves "image://symbol/<AARRGGBB>/<name>": a symbol of SymbolIcons drawn in that colour. */
class SymbolImageProvider : public QQuickImageProvider {
public:
    SymbolImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
