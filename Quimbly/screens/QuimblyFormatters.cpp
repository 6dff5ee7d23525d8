/*
 * Turns instants and second counts into text with one fixed US English locale, so the system's
 * locale never changes the result. Both date functions convert to the given zone first and only
 * then take the time or the calendar day.
 */
#include "QuimblyFormatters.h"

#include <QLocale>

#include <cmath>

namespace {
const QLocale &usEnglish()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}
}

namespace QuimblyFormatters {

QString time(const QDateTime &date, const QTimeZone &zone)
{
    return usEnglish().toString(date.toTimeZone(zone).time(), QStringLiteral("HH:mm"));
}

QString sectionLabel(const QDateTime &date, const QDateTime &reference, const QTimeZone &zone)
{
    const auto day = date.toTimeZone(zone).date();
    const auto today = reference.toTimeZone(zone).date();
    if (day == today)
        return QStringLiteral("Today");
    if (day == today.addDays(-1))
        return QStringLiteral("Yesterday");
    auto label = usEnglish().toString(
        day, day.year() == today.year() ? QStringLiteral("MMMM d") : QStringLiteral("MMMM d, yyyy"));
    if (!label.isEmpty())
        label[0] = label.at(0).toUpper();
    return label;
}

QString duration(double seconds)
{
    // Negative input and NaN both end up as 0. Rounding comes before the split, so 59.6 s becomes
    // 60 and reads "01:00", never "00:60".
    const auto total = std::llround(std::max(0.0, seconds));
    return QString::asprintf("%02lld:%02lld", total / 60, total % 60);
}

} // namespace QuimblyFormatters
