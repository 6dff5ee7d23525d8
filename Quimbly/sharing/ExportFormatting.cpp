/*
 * Builds the text pieces that exported notes are assembled from: day and clock labels, durations,
 * language names and dialogue paragraphs. The metadata line combines the labels, while the
 * dialogue text wraps the transcript formatter. The current time and time zone come in as
 * arguments, so nothing here reads the clock.
 */
#include "ExportFormatting.h"

#include <QLocale>

#include <cmath>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "DialogueLine.h"
#include "Note.h"
#include "TranscriptFormatter.h"

namespace {
const QLocale &usEnglish()
{
    // Fixed rather than the system locale, so month names stay English on any desktop.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString upperFirst(QString text)
{
    // Indexing an empty string would be out of range.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}
}

namespace ExportFormatting {

QString dayLabel(const QDateTime &date, const QDateTime &now, const QTimeZone &zone)
{
    // Both instants move into the same zone before their dates are compared: 23:30 UTC already
    // belongs to the next day at UTC+1.
    const auto day = date.toTimeZone(zone).date();
    const auto today = now.toTimeZone(zone).date();
    if (day == today)
        return QStringLiteral("Today");
    if (day == today.addDays(-1))
        return QStringLiteral("Yesterday");
    return upperFirst(usEnglish().toString(
        day, day.year() == today.year() ? QStringLiteral("MMMM d") : QStringLiteral("MMMM d, yyyy")));
}

QString clockTime(const QDateTime &date, const QTimeZone &zone)
{
    return usEnglish().toString(date.toTimeZone(zone).time(), QStringLiteral("HH:mm"));
}

QString timeStamp(double seconds)
{
    // Rounding precedes the split into minutes, so 59.6 gives 60 and "01:00", not "00:60".
    // Negative, infinite and NaN values give "00:00".
    const auto total = std::isfinite(seconds) ? std::llround(std::max(0.0, seconds)) : 0LL;
    return QString::asprintf("%02lld:%02lld", total / 60, total % 60);
}

QString languageName(const QString &code)
{
    const auto id = code.toStdString();
    const icu::Locale locale(id.c_str());
    icu::UnicodeString name;
    locale.getDisplayLanguage(icu::Locale("en", "US"), name);
    // The length is passed because ICU's buffer need not end in a null character.
    const auto text = QString(reinterpret_cast<const QChar *>(name.getBuffer()), name.length());
    // ICU answers with the canonicalised code (lower case) when it knows no name; keep the code as given then.
    if (text.isEmpty() || text.compare(code, Qt::CaseInsensitive) == 0)
        return upperFirst(code);
    return upperFirst(text);
}

QString dialogueText(const DialogueLine &line)
{
    // When no paragraphs come back, the cleaned line is used whole.
    const auto pieces = TranscriptFormatter::paragraphs(line.text, 42);
    if (pieces.isEmpty())
        return TranscriptFormatter::cleanTranscript(line.text);
    return pieces.join(QStringLiteral("\n\n"));
}

QString metadata(const Note &note, const QDateTime &now, const QTimeZone &zone)
{
    // Absent parts are left out together with their separator. 330 seconds in English gives "Today
    // · 14:05  ·  05:30  ·  English".
    QStringList parts;
    parts << dayLabel(note.createdAt(), now, zone) + QStringLiteral(" \u00B7 ") + clockTime(note.createdAt(), zone);
    if (note.durationSeconds() > 0)
        parts << timeStamp(note.durationSeconds());
    QStringList languages;
    for (const auto &code : note.displayLanguageCodes())
        if (!code.isEmpty())
            languages << languageName(code);
    if (!languages.isEmpty())
        parts << languages.join(QStringLiteral(", "));
    return parts.join(QStringLiteral("  \u00B7  "));
}

} // namespace ExportFormatting
