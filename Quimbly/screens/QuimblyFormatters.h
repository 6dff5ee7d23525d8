#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

/**
 * Times, day-section labels and durations as several screens show them, always in the "en_US" locale whatever the
 * interface language.
 */
namespace QuimblyFormatters {

/** "HH:mm", 24-hour, in the zone. */
[[nodiscard]] QString time(const QDateTime &date, const QTimeZone &zone = QTimeZone::systemTimeZone());
/**
 * "Today", "Yesterday", "MMMM d" within the reference's year, else "MMMM d, yyyy"; days and years as the zone
 * sees them.
 */
[[nodiscard]] QString sectionLabel(
    const QDateTime &date, const QDateTime &reference, const QTimeZone &zone = QTimeZone::systemTimeZone());
/** Whole minutes and seconds, "%02d:%02d", minutes not capped (4530 s → "75:30"); seconds rounded. */
[[nodiscard]] QString duration(double seconds);

} // namespace QuimblyFormatters
