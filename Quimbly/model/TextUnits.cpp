/*
 * Counts, cuts and trims text by user-perceived characters and Unicode classes instead of UTF-16
 * units. Counting and prefix cutting share one walk over grapheme cluster ends, which hands UTF-16
 * offsets to a callback that can stop it early. The trimming functions share one loop over whole
 * code points and differ in the predicate they pass.
 */
#include "TextUnits.h"

#include <QList>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace TextUnits {

namespace {
icu::UnicodeString toUnicode(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

// Calls visit(endOffset) for the end of each grapheme cluster until visit returns false.
template <typename Visit> void forEachCharacterEnd(const QString &text, Visit visit)
{
    UErrorCode status = U_ZERO_ERROR;
    thread_local std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without an iterator each UTF-16 unit counts as one character, so callers still get an
    // answer.
    if (!iterator || U_FAILURE(status)) {
        for (qsizetype i = 1; i <= text.size(); ++i)
            if (!visit(int(i)))
                return;
        return;
    }
    const auto unicode = toUnicode(text);
    // The iterator refers to this string without copying it, so the string must outlive the loop
    // below.
    iterator->setText(unicode);
    iterator->first();
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next())
        if (!visit(end))
            return;
}

bool isSpaceOrTab(char32_t c)
{
    // The tab is tested apart because Unicode classes it as a control character, not a space
    // separator.
    return c == U'\t' || u_charType(UChar32(c)) == U_SPACE_SEPARATOR;
}
bool isWhiteSpace(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE);
}
bool isPunctuation(char32_t c)
{
    return u_ispunct(UChar32(c));
}

template <typename Predicate> QString trimWhere(const QString &text, Predicate shouldTrim)
{
    const auto ucs4 = text.toUcs4();
    qsizetype begin = 0;
    qsizetype end = ucs4.size();
    while (begin < end && shouldTrim(ucs4[begin]))
        ++begin;
    while (end > begin && shouldTrim(ucs4[end - 1]))
        --end;
    if (begin == 0 && end == ucs4.size())
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(ucs4.constData()) + begin, end - begin);
}
}

int characterCount(const QString &text)
{
    int count = 0;
    forEachCharacterEnd(text, [&count](int) {
        ++count;
        return true;
    });
    return count;
}

QString characterPrefix(const QString &text, int n)
{
    if (n <= 0)
        return {};
    int seen = 0;
    // With fewer than n clusters the cut stays at the end. For "e", a combining accent and "x", n
    // = 1 cuts at offset 2 and keeps the accent.
    int cut = int(text.size());
    forEachCharacterEnd(text, [&](int end) {
        if (++seen == n) {
            cut = end;
            return false;
        }
        return true;
    });
    return text.left(cut);
}

QString trimWhiteSpace(const QString &text)
{
    return trimWhere(text, isWhiteSpace);
}

QString trimSpacesAndTabs(const QString &text)
{
    return trimWhere(text, isSpaceOrTab);
}

QString trimWhiteSpaceAndPunctuation(const QString &text)
{
    // One predicate for both classes lets mixed ends go in a single pass: " (hi) ! " becomes "hi".
    return trimWhere(text, [](char32_t c) { return isWhiteSpace(c) || isPunctuation(c); });
}

} // namespace TextUnits
