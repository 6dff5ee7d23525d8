#pragma once

#include <QString>
#include <QStringList>

/**
 * The one text normaliser for recognised speech: cleaning, sentences, paragraphs, highlight bullets
 * and provisional titles. Every function is pure and thread-safe.
 *
 * A "character" is a user-perceived character (grapheme cluster); white space is Unicode White_Space.
 */
namespace TranscriptFormatter {

/** Removes noise tags, stray line breaks, doubled punctuation and repeated fillers. */
[[nodiscard]] QString cleanTranscript(const QString &text);
/** Trimmed, non-empty sentences of the text; the input itself when none are found. */
[[nodiscard]] QStringList sentences(const QString &text);
/** The first sentence, trimmed; the input itself when none is found. */
[[nodiscard]] QString firstSentence(const QString &text);
/** Readable paragraphs of at most maxWords words, each starting upper-case. */
[[nodiscard]] QStringList paragraphs(const QString &text, int maxWords);
/** Breaks one over-long sentence at commas, or into runs of maxWords words. */
[[nodiscard]] QStringList splitLong(const QString &text, int maxWords);
/** Tidies one list entry: cleaned, trailing sentence marks removed, first character upper-case. */
[[nodiscard]] QString cleanListItem(const QString &text);
/** Whether a piece of text says enough to be a highlight bullet. */
[[nodiscard]] bool isUsefulHighlight(const QString &text);
/** Up to six highlight bullets. */
[[nodiscard]] QStringList bullets(const QString &text);
/** Provisional title of at most maxCharacters characters (plus an ellipsis when cut). */
[[nodiscard]] QString title(const QString &text, int maxCharacters);

} // namespace TranscriptFormatter
