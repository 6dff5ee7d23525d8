#pragma once

#include "InsightDraft.h"
#include "NoteEnrichment.h"
#include "ScheduleSuggestion.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/**
 * Turns a model's reply into the app's values: finds the JSON object in it, decodes it tolerantly (every
 * key optional, a present key of the wrong type spoils the whole reply) and cleans the texts. Pure functions.
 */
namespace AIResponseParser {

/** The JSON reply to the enrichment instruction. */
struct EnrichmentDTO {
    std::optional<QString> title;
    std::optional<QString> summary;
    std::optional<QStringList> highlights;
    std::optional<QStringList> tasks;
    std::optional<QStringList> topics;
};

/** The JSON reply to the calendar-items instruction. */
struct ScheduleDTO {
    struct Item {
        std::optional<QString> title;
        std::optional<QString> datetime;
        std::optional<QString> detail;
    };
    std::optional<QList<Item>> items;
};

/** The JSON reply to the background-analyst instruction. */
struct InsightsDTO {
    struct Item {
        std::optional<QString> type;
        std::optional<QString> title;
        std::optional<QString> detail;
        std::optional<QList<qint64>> notes;
    };
    std::optional<QList<Item>> insights;
};

struct ParsedDate {
    std::optional<QDateTime> date;
    bool hasTime = false;
};

/** The reply from its first "{" or "[" through the last matching closer, code fences removed. */
[[nodiscard]] QString isolatedJSON(const QString &reply);

/**
 * Decoding of the isolated JSON; when that is not JSON at all, of the first fenced block's content, else of
 * the first balanced object that is JSON. Every failure throws AIError::invalidResponse.
 */
[[nodiscard]] EnrichmentDTO decodeEnrichment(const QString &reply);
[[nodiscard]] ScheduleDTO decodeSchedule(const QString &reply);
[[nodiscard]] InsightsDTO decodeInsights(const QString &reply);

/** Cleaned enrichment; throws AIError::invalidResponse when the reply cannot be decoded. */
[[nodiscard]] NoteEnrichment enrichment(const QString &reply);
/** Items with a title, in order; an undecodable reply gives none. */
[[nodiscard]] QList<ScheduleSuggestion> scheduleItems(const QString &reply);
/** Drafts with a title or a detail, in order; an undecodable reply gives none. */
[[nodiscard]] QList<InsightDraft> insights(const QString &reply);

/**
 * Internet date-times (with a zone, optionally fractional seconds) as given; "yyyy-MM-dd'T'HH:mm:ss",
 * "yyyy-MM-dd'T'HH:mm" and "yyyy-MM-dd HH:mm" in the local time zone with a time; "yyyy-MM-dd" as local
 * midnight without one. Anything else, "null" included, is no date.
 */
[[nodiscard]] ParsedDate parseDate(const std::optional<QString> &text);

} // namespace AIResponseParser
