#pragma once

#include <QString>

/** Text measured the way a reader sees it: user-perceived characters and Unicode spacing. */
namespace TextUnits {
/** Number of grapheme clusters. */
[[nodiscard]] int characterCount(const QString &text);
/** The first n grapheme clusters. */
[[nodiscard]] QString characterPrefix(const QString &text, int n);
/** Removes Unicode White_Space (spaces, tabs, newlines) from both ends. */
[[nodiscard]] QString trimWhiteSpace(const QString &text);
/** Removes Unicode space separators and tabs (not newlines) from both ends. */
[[nodiscard]] QString trimSpacesAndTabs(const QString &text);
/** Removes white space, newlines and punctuation from both ends. */
[[nodiscard]] QString trimWhiteSpaceAndPunctuation(const QString &text);
} // namespace TextUnits
