#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>

/** A calendar-worthy item found in a note, offered to the user as an event or a reminder; not stored. */
struct ScheduleSuggestion {
    QUuid id; ///< new for every parsed item
    QString title; ///< trimmed, never empty
    std::optional<QDateTime> date;
    bool hasTime = false; ///< false for an all-day date or no date
    QString detail; ///< trimmed, possibly empty
};
