/*
 * Streams through the feed once, filling a current item between its start and end tags, and offers
 * the numeric version comparison used to pick an update from the result. Elements met while no
 * item is open, such as the channel's own title, are ignored. The parser delivers releases in feed
 * order; choosing the newest is left to a separate pass over the list.
 */
#include "AppcastParser.h"

#include <QXmlStreamReader>

namespace AppcastParser {

namespace {
// Matches the local name only, so a namespace prefix on the attribute makes no difference; a
// missing attribute gives an empty string.
QString attribute(const QXmlStreamAttributes &attributes, QLatin1String localName)
{
    for (const auto &attribute : attributes)
        if (attribute.name() == localName)
            return attribute.value().toString();
    return {};
}
}

std::optional<QList<AppcastItem>> parse(const QByteArray &xml, QString *error)
{
    QXmlStreamReader reader(xml);
    QList<AppcastItem> items;
    bool sawRss = false;
    std::optional<AppcastItem> current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("rss")) {
                sawRss = true;
            } else if (name == QLatin1String("item")) {
                current = AppcastItem {};
            } else if (current && name == QLatin1String("title") && reader.namespaceUri().isEmpty()) {
                // Titles from a namespace are skipped so that they cannot replace the item's own.
                // Reading the text also consumes the end tag, and a nested element makes the whole
                // parse fail.
                current->title = reader.readElementText().trimmed();
            } else if (current && name == QLatin1String("version")) {
                current->version = reader.readElementText().trimmed();
            } else if (current && name == QLatin1String("shortVersionString")) {
                current->displayVersion = reader.readElementText().trimmed();
            } else if (current && name == QLatin1String("releaseNotesLink")) {
                current->releaseNotesUrl = QUrl(reader.readElementText().trimmed());
            } else if (current && name == QLatin1String("enclosure")) {
                const auto attributes = reader.attributes();
                current->downloadUrl = QUrl(attribute(attributes, QLatin1String("url")));
                // An enclosure without this attribute keeps the version read from an earlier
                // element.
                if (const auto v = attribute(attributes, QLatin1String("version")); !v.isEmpty())
                    current->version = v;
                if (const auto v = attribute(attributes, QLatin1String("shortVersionString")); !v.isEmpty())
                    current->displayVersion = v;
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("item") && current) {
            if (current->displayVersion.isEmpty())
                current->displayVersion = current->version;
            // An item without a version cannot be compared, so it is dropped.
            if (!current->version.isEmpty())
                items.append(*current);
            current.reset();
        }
    }
    // An XML error discards the items already read, so a truncated feed never passes for a short
    // one.
    if (reader.hasError() || !sawRss) {
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("not an appcast feed");
        return std::nullopt;
    }
    return items;
}

int compareVersions(const QString &a, const QString &b)
{
    const auto left = a.split(QLatin1Char('.'));
    const auto right = b.split(QLatin1Char('.'));
    // Walks the longer of the two: "1.10" against "1.9" is decided by 10 > 9, while "2" and "2.0"
    // are equal. A part that is not a number reads as 0.
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const auto l = i < left.size() ? left[i].toLongLong() : 0;
        const auto r = i < right.size() ? right[i].toLongLong() : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

// Feed order does not matter: with 1.9 installed, the items 1.9.5, 1.10 and 1.8 give 1.10. Among
// equal versions the first one stays.
std::optional<AppcastItem> newestUpdate(const QList<AppcastItem> &items, const QString &currentVersion)
{
    std::optional<AppcastItem> best;
    for (const auto &item : items)
        if (compareVersions(item.version, currentVersion) > 0
            && (!best || compareVersions(item.version, best->version) > 0))
            best = item;
    return best;
}

} // namespace AppcastParser
