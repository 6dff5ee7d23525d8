/*
 * Extracts a JSON object from a model's free-form reply and turns it into enrichments, calendar
 * suggestions or insight drafts. The decode functions share decodeReply(), which tries several
 * cut-outs of the reply and gives the first one that parses to a decoder that fills a DTO. The
 * public functions above them clean the DTO's texts and drop unusable items. Enrichment passes a
 * decoding failure on to the caller, while calendar items and insights turn it into an empty list.
 */
#include "AIResponseParser.h"

#include "AIError.h"
#include "StrictJson.h"
#include "TextUnits.h"
#include "TranscriptFormatter.h"

#include <QRegularExpression>

namespace AIResponseParser {
namespace {

constexpr qsizetype maxHighlights = 5;

// Bounds the work on replies full of braces, since each attempt may scan to the end of the text.
// Attempts that find no closing brace count as well.
constexpr int maxBalancedCandidates = 16;

/** The content of the first fenced code block: after the opening fence's line, up to the closing fence. */
std::optional<QString> firstFencedBlock(const QString &reply)
{
    const QLatin1String fence("```");
    const qsizetype open = reply.indexOf(fence);
    if (open < 0)
        return std::nullopt;
    // Skipping to the end of the line drops a language tag such as "json" after the fence.
    const qsizetype lineEnd = reply.indexOf(QLatin1Char('\n'), open);
    if (lineEnd < 0)
        return std::nullopt;
    const qsizetype close = reply.indexOf(fence, lineEnd);
    // With "```json\n{}\n```" the line ends at 7 and the closing fence is at 11, so 3 characters
    // from position 8 are taken. A reply cut off before its closing fence gives everything after
    // the first line.
    return reply.mid(lineEnd + 1, close < 0 ? -1 : close - lineEnd - 1);
}

/** From the "{" at `open`, the end of the object it starts (braces inside strings do not count); -1 if none. */
qsizetype balancedEnd(const QString &text, qsizetype open)
{
    // The brace at `open` raises the depth to 1, so for {"a":{}} the inner closer only brings it
    // back from 2 to 1 and the last one ends the object.
    int depth = 0;
    bool inString = false;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and expose the
            // braces after it.
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                inString = false;
        } else if (c == QLatin1Char('"')) {
            inString = true;
        } else if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}') && --depth == 0) {
            return i;
        }
    }
    return -1;
}

/**
 * Texts that may hold the reply's JSON object, in the order they are tried: the isolation every reply goes
 * through first, then for replies where it does not give JSON (prose after a fenced block that mentions a
 * brace, a brace in the sentence before the object) the first fenced block and the balanced objects in order.
 */
QStringList candidates(const QString &reply)
{
    // For: Use {x} here: {"a":1} the isolated text runs from the first brace to the last and is
    // not JSON. The balanced pass then offers {x}, which fails too, and {"a":1}, which decodes.
    QStringList texts { isolatedJSON(reply) };
    if (const auto fenced = firstFencedBlock(reply))
        texts.append(TextUnits::trimWhiteSpace(*fenced));
    int balanced = 0;
    for (qsizetype open = reply.indexOf(QLatin1Char('{')); open >= 0 && balanced < maxBalancedCandidates; ++balanced) {
        const qsizetype end = balancedEnd(reply, open);
        if (end < 0) {
            // An opener that is never closed may be a stray brace in prose, so the search goes on
            // just behind it and can still find a complete object further in.
            open = reply.indexOf(QLatin1Char('{'), open + 1);
            continue;
        }
        texts.append(reply.mid(open, end - open + 1));
        // Continues behind the whole object, so objects nested in a balanced one are not offered
        // on their own, where they could pass for the reply's root.
        open = reply.indexOf(QLatin1Char('{'), end + 1);
    }
    return texts;
}

/**
 * Decodes the first candidate that is JSON at all. A candidate that is JSON but not the expected record is
 * the model's answer in the wrong shape, so it fails the reply rather than passing on to the next.
 */
template <typename Decode> auto decodeReply(const QString &reply, Decode decode) -> decltype(decode(QJsonObject()))
{
    for (const QString &candidate : candidates(reply)) {
        const auto value = StrictJson::parse(candidate.toUtf8());
        if (!value)
            continue;
        // A top-level array or other non-object value ends the search and fails the reply, even
        // when a later candidate would be an object.
        if (!value->isObject())
            break;
        try {
            return decode(value->toObject());
        } catch (const AIDecodingError &) {
            // Leaves the loop for the throw below, so callers see the same AIError for a wrong
            // shape as for a reply without JSON.
            break;
        }
    }
    throw AIError::invalidResponse();
}

// Treats a missing list like an empty one and drops items of which cleaning leaves nothing. Order
// and duplicates are kept.
QStringList cleanedItems(const std::optional<QStringList> &items)
{
    QStringList cleaned;
    for (const QString &item : items.value_or(QStringList())) {
        QString text = TranscriptFormatter::cleanListItem(item);
        if (!text.isEmpty())
            cleaned.append(std::move(text));
    }
    return cleaned;
}

// Used by insights() for a draft that has a detail but no title.
QString defaultTitle(InsightKind kind)
{
    switch (kind) {
    case InsightKind::digest:
        return QStringLiteral("Digest");
    case InsightKind::followUp:
        return QStringLiteral("Follow-up");
    case InsightKind::stalledTask:
        return QStringLiteral("Stalled task");
    case InsightKind::relatedNotes:
        return QStringLiteral("Related notes");
    }
    return QStringLiteral("Digest");
}

std::optional<QDateTime> localDateTime(const QString &text, const QString &format)
{
    // Read in the local time zone, like a fixed-format date formatter in the POSIX locale.
    const QDateTime parsed = QDateTime::fromString(text, format);
    // The whole text has to fit the format and name a real date and time, so a month of 13 or
    // trailing text gives none.
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

} // namespace

QString isolatedJSON(const QString &reply)
{
    QString text = TextUnits::trimWhiteSpace(reply);
    // Fences are removed only when the reply starts with one. The tagged form goes first, because
    // removing the bare fence first would leave the word "json" in front of the object.
    if (text.startsWith(QLatin1String("```"))) {
        text.replace(QLatin1String("```json"), QString());
        text.replace(QLatin1String("```"), QString());
        text = TextUnits::trimWhiteSpace(text);
    }
    qsizetype open = -1;
    // Whichever opener comes first decides the closer. A bracket in the sentence before the object
    // therefore wins over the object's brace, a case left to the later candidates in candidates().
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{') || text[i] == QLatin1Char('[')) {
            open = i;
            break;
        }
    }
    if (open < 0)
        return text;
    const QChar closer = text[open] == QLatin1Char('{') ? QLatin1Char('}') : QLatin1Char(']');
    // Takes the last closer, so nested ones stay inside: Sure: {"a":{"b":1}} done gives
    // {"a":{"b":1}}.
    const qsizetype close = text.lastIndexOf(closer);
    if (close > open)
        return text.mid(open, close - open + 1);
    // With no closer behind the opener, as in a reply that was cut off, the rest of the text is
    // returned as it is.
    return text.mid(open);
}

EnrichmentDTO decodeEnrichment(const QString &reply)
{
    return decodeReply(reply, [](const QJsonObject &root) {
        EnrichmentDTO dto;
        dto.title = StrictJson::optionalString(root, QStringLiteral("title"), {});
        dto.summary = StrictJson::optionalString(root, QStringLiteral("summary"), {});
        dto.highlights = StrictJson::optionalStringArray(root, QStringLiteral("highlights"), {});
        dto.tasks = StrictJson::optionalStringArray(root, QStringLiteral("tasks"), {});
        dto.topics = StrictJson::optionalStringArray(root, QStringLiteral("topics"), {});
        return dto;
    });
}

ScheduleDTO decodeSchedule(const QString &reply)
{
    return decodeReply(reply, [](const QJsonObject &root) {
        ScheduleDTO dto;
        if (const auto items = StrictJson::optionalArray(root, QStringLiteral("items"), {})) {
            // The list has to exist before items are appended through the optional. It also keeps
            // an empty "items" array distinct from a missing key.
            dto.items.emplace();
            for (qsizetype i = 0; i < items->size(); ++i) {
                // Identifies the element in the lookups below, e.g. "items[2]" for the third one.
                const QString path = QStringLiteral("items[%1]").arg(i);
                const QJsonObject object = StrictJson::objectAt(*items, i, QStringLiteral("items"));
                dto.items->append({ StrictJson::optionalString(object, QStringLiteral("title"), path),
                    StrictJson::optionalString(object, QStringLiteral("datetime"), path),
                    StrictJson::optionalString(object, QStringLiteral("detail"), path) });
            }
        }
        return dto;
    });
}

InsightsDTO decodeInsights(const QString &reply)
{
    return decodeReply(reply, [](const QJsonObject &root) {
        InsightsDTO dto;
        if (const auto items = StrictJson::optionalArray(root, QStringLiteral("insights"), {})) {
            dto.insights.emplace();
            // One element that does not decode fails the whole reply, and insights() then returns
            // no drafts at all rather than the ones read so far.
            for (qsizetype i = 0; i < items->size(); ++i) {
                const QString path = QStringLiteral("insights[%1]").arg(i);
                const QJsonObject object = StrictJson::objectAt(*items, i, QStringLiteral("insights"));
                dto.insights->append({ StrictJson::optionalString(object, QStringLiteral("type"), path),
                    StrictJson::optionalString(object, QStringLiteral("title"), path),
                    StrictJson::optionalString(object, QStringLiteral("detail"), path),
                    StrictJson::optionalIntegerArray(object, QStringLiteral("notes"), path) });
            }
        }
        return dto;
    });
}

NoteEnrichment enrichment(const QString &reply)
{
    const EnrichmentDTO dto = decodeEnrichment(reply);
    NoteEnrichment result;
    if (dto.title) {
        // A title that cleaning empties stays unset, which applyEnrichment() takes as no new
        // title.
        QString title = TranscriptFormatter::cleanListItem(*dto.title);
        if (!title.isEmpty())
            result.title = std::move(title);
    }
    result.summary = TranscriptFormatter::cleanTranscript(dto.summary.value_or(QString()));
    // The limit applies after cleaning, so blank items take no place: of seven items with two
    // blank, all five others are kept.
    result.highlights = cleanedItems(dto.highlights).mid(0, maxHighlights);
    result.tasks = cleanedItems(dto.tasks);
    result.topics = cleanedItems(dto.topics);
    return result;
}

QList<ScheduleSuggestion> scheduleItems(const QString &reply)
{
    ScheduleDTO dto;
    try {
        dto = decodeSchedule(reply);
    } catch (const AIError &) {
        // Unlike enrichment(), an unreadable reply is not an error for the caller, who cannot tell
        // it from a reply without items.
        return {};
    }
    QList<ScheduleSuggestion> suggestions;
    for (const ScheduleDTO::Item &item : dto.items.value_or(QList<ScheduleDTO::Item>())) {
        const QString title = TextUnits::trimWhiteSpace(item.title.value_or(QString()));
        if (title.isEmpty())
            continue;
        // An item whose date is missing or unreadable is kept without a date. Only a missing title
        // drops it.
        const ParsedDate parsed = parseDate(item.datetime);
        suggestions.append({ QUuid::createUuid(), title, parsed.date, parsed.hasTime,
            TextUnits::trimWhiteSpace(item.detail.value_or(QString())) });
    }
    return suggestions;
}

QList<InsightDraft> insights(const QString &reply)
{
    InsightsDTO dto;
    try {
        dto = decodeInsights(reply);
    } catch (const AIError &) {
        return {};
    }
    QList<InsightDraft> drafts;
    for (const InsightsDTO::Item &item : dto.insights.value_or(QList<InsightsDTO::Item>())) {
        // An unknown or missing type becomes a digest, so the draft's text is not lost.
        const InsightKind kind
            = InsightKinds::fromRawValue(item.type.value_or(QString())).value_or(InsightKind::digest);
        QString title = TextUnits::trimWhiteSpace(item.title.value_or(QString()));
        const QString detail = TextUnits::trimWhiteSpace(item.detail.value_or(QString()));
        // Has to come before the default title is filled in. Afterwards no title would be blank
        // and empty drafts would get through.
        if (title.isEmpty() && detail.isEmpty())
            continue;
        if (title.isEmpty())
            title = defaultTitle(kind);
        drafts.append({ kind, title, detail, item.notes.value_or(QList<qint64>()) });
    }
    return drafts;
}

ParsedDate parseDate(const std::optional<QString> &text)
{
    if (!text)
        return {};
    const QString trimmed = TextUnits::trimWhiteSpace(*text);
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return {};
    // Either sign means that a time was intended. If that time then fails to parse, the result is
    // no date at all instead of the day alone: "2024-05-01 25:00" gives nothing.
    const bool timeFlag = trimmed.contains(QLatin1Char('T')) || trimmed.contains(QLatin1Char(':'));

    // Internet date-time: full date, "T", full time, a zone; then the same with fractional seconds.
    static const QRegularExpression internet(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(Z|[+-]\\d{2}:\\d{2})$"));
    static const QRegularExpression internetFraction(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d+(Z|[+-]\\d{2}:\\d{2})$"));
    // The patterns demand seconds and a zone before the ISO parser sees the text.
    // "2024-05-01T09:30:00Z" is read here as UTC, while the same text without the "Z" falls
    // through and is read as local time.
    if (internet.match(trimmed).hasMatch() || internetFraction.match(trimmed).hasMatch()) {
        const QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
        if (parsed.isValid())
            return { parsed, true };
    }

    static const QStringList timedFormats { QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"),
        QStringLiteral("yyyy-MM-dd'T'HH:mm"), QStringLiteral("yyyy-MM-dd HH:mm") };
    // Turns away words and leftover zone letters before the fixed formats are tried.
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9T :-]+$"));
    if (!digitsOnly.match(trimmed).hasMatch())
        return {};
    if (timeFlag) {
        for (const QString &format : timedFormats)
            if (const auto parsed = localDateTime(trimmed, format))
                return { parsed, true };
        return {};
    }
    const QDate date = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return {};
    // Gives the first moment of the local day, which is later than 00:00 where a clock change
    // skips midnight.
    return { date.startOfDay(), false };
}

} // namespace AIResponseParser
