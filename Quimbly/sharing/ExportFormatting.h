#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

class Note;
struct DialogueLine;

/** The formatting rules every export form shares; names and dates always in the "en_US" locale. */
namespace ExportFormatting {

/** "Today", "Yesterday", "MMMM d" within now's year, else "MMMM d, yyyy"; first character upper-case. */
[[nodiscard]] QString dayLabel(const QDateTime &date, const QDateTime &now, const QTimeZone &zone);
/** "HH:mm", 24-hour. */
[[nodiscard]] QString clockTime(const QDateTime &date, const QTimeZone &zone);
/** Rounded seconds as "%02d:%02d" of whole minutes and seconds, minutes not capped (4530 s → "75:30"). */
[[nodiscard]] QString timeStamp(double seconds);
/** English name of a language code, first character upper-case; the code itself when it names no language. */
[[nodiscard]] QString languageName(const QString &code);
/** A dialogue line's text as paragraphs of at most 42 words separated by an empty line. */
[[nodiscard]] QString dialogueText(const DialogueLine &line);
/** Day and time, the duration when there is one, the languages when there are any; joined by "  ·  ". */
[[nodiscard]] QString metadata(const Note &note, const QDateTime &now, const QTimeZone &zone);

} // namespace ExportFormatting
