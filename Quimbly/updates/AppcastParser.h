#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

/** One release announced by an appcast RSS feed. */
struct AppcastItem {
    QString title;
    QString version; ///< machine version (the enclosure's or item's version), compared numerically
    QString displayVersion; ///< shortVersionString when given, else version
    QUrl downloadUrl;
    QUrl releaseNotesUrl;
};

/** Reads appcast RSS feeds: `<rss><channel><item>` with an `<enclosure>` carrying the version. */
namespace AppcastParser {
/** Every release of the feed in document order; nullopt (and *error) when the XML is not a feed. */
[[nodiscard]] std::optional<QList<AppcastItem>> parse(const QByteArray &xml, QString *error = nullptr);
/** Compares dotted versions numerically ("1.10" > "1.9"); missing parts count as 0. */
[[nodiscard]] int compareVersions(const QString &a, const QString &b);
/** The newest release newer than currentVersion, if any. */
[[nodiscard]] std::optional<AppcastItem> newestUpdate(const QList<AppcastItem> &items, const QString &currentVersion);
} // namespace AppcastParser
