/*
 * Turns raw recogniser text into tidy paragraphs, bullet points and a title. The text is first
 * cleaned by a fixed chain of regular expressions, then cut into sentences by ICU, and these are
 * grouped, split or filtered by length before each piece gets its final trim and capital letter.
 * The cleaner and the two break iterators are kept per thread and reused, so a function points
 * them at its text, finishes its walk and points them back at an empty string before returning.
 * Offsets pass directly between ICU and Qt because both count UTF-16 units.
 */
#include "TranscriptFormatter.h"

#include <QSet>
#include <QStringView>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>

namespace {

using icu::BreakIterator;
using icu::RegexMatcher;
using icu::RegexPattern;
using icu::UnicodeString;

// Read-only view of a QString's UTF-16 buffer; valid while the QString lives and is not changed.
UnicodeString aliasOf(const QString &text)
{
    return UnicodeString(false, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

// What iterators and matchers are pointed at between calls, so they never keep a caller's text.
const UnicodeString &noText()
{
    static const UnicodeString empty;
    return empty;
}

QString toQString(const UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// Surrogates are never white space, so testing UTF-16 units one by one is exact.
bool isWhiteSpace(QChar c)
{
    return u_isUWhiteSpace(c.unicode());
}
bool isSpaceOrTab(QChar c)
{
    return c == u'\t' || u_charType(c.unicode()) == U_SPACE_SEPARATOR;
}

template <typename Predicate> QStringView trimmedView(QStringView text, Predicate strip)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && strip(text[begin]))
        ++begin;
    while (end > begin && strip(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QString trimmed(QStringView text)
{
    return trimmedView(text, isWhiteSpace).toString();
}

// Calls visit with each run of characters between white space, as a view into text. Punctuation
// stays part of its word, and a mark standing alone counts as a word too. A start of -1 means that
// no word is open.
template <typename Visit> void forEachWord(QStringView text, Visit visit)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isWhiteSpace(text[i])) {
            if (start >= 0)
                visit(text.sliced(start, i - start));
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    // The last word has no white space after it to close it, so it is reported here.
    if (start >= 0)
        visit(text.sliced(start));
}

int wordCount(QStringView text)
{
    int count = 0;
    forEachWord(text, [&count](QStringView) { ++count; });
    return count;
}

// The cleaning patterns, applied in order, each as replace-all on the previous result.
struct CleaningPass {
    const char16_t *pattern;
    // Here $1 is the first capture group; when that group repeats within a match, it holds the
    // last repetition, so "?!" is reduced to "!".
    const char16_t *replacement;
};

// The order matters, since later passes tidy what earlier ones leave. "Stop. [noise] Go" first
// becomes "Stop.. Go", and the pass for repeated marks then makes it "Stop. Go". Likewise "world ,
// ok ok." loses the space before its comma, and the filler pass then turns "ok ok." into "ok.".
constexpr std::array cleaningPasses {
    // Noise tags of the recogniser, with the white space around them, become a sentence break.
    CleaningPass { u"(?i)\\s*(\\[(blank_audio|silence|pause|noise|music|inaudible)\\]"
                   u"|\\((indistinct|inaudible|pause|noise|music)\\)|\\b(inaudible|indistinct)\\b)\\s*",
        u". " },
    CleaningPass { u"\\s+", u" " },
    CleaningPass { u"\\s+([,.;:!?])", u"$1" },
    CleaningPass { u"([,.;:!?]){2,}", u"$1" },
    CleaningPass { u"([.?!])\\s+([.?!])", u"$1" },
    // A filler repeated in a row collapses to one. The boundary after each repetition keeps the match
    // from ending inside a longer word ("yeah yeahs", "ok okay" stay as they are).
    CleaningPass { u"(?i)\\b(yeah|okay|ok|right|nice|thank you|thanks)([.!?])?(,?\\s+\\1\\b([.!?])?){1,}", u"$1." },
};

using CompiledPasses = std::array<const RegexPattern *, cleaningPasses.size()>;

// Compiled once for the whole process; a compiled pattern may be shared by any number of matchers.
const CompiledPasses &compiledPasses()
{
    // The patterns are never freed, so the matchers of every thread can go on pointing to them. A
    // pattern that does not compile ends the program, which is why no user of this array checks
    // for null.
    static const CompiledPasses patterns = [] {
        CompiledPasses compiled {};
        for (size_t i = 0; i < cleaningPasses.size(); ++i) {
            UErrorCode status = U_ZERO_ERROR;
            UParseError parseError;
            compiled[i] = RegexPattern::compile(UnicodeString(cleaningPasses[i].pattern), 0, parseError, status);
            if (U_FAILURE(status))
                qFatal("Transcript cleaning pattern %zu does not compile: %s", i, u_errorName(status));
        }
        return compiled;
    }();
    return patterns;
}

// Matchers are stateful, so every thread keeps its own set and reuses it across calls.
class Cleaner {
public:
    Cleaner()
    {
        const auto &patterns = compiledPasses();
        for (size_t i = 0; i < patterns.size(); ++i) {
            UErrorCode status = U_ZERO_ERROR;
            m_matchers[i].reset(patterns[i]->matcher(status));
            if (U_FAILURE(status))
                qFatal("Transcript cleaning matcher %zu cannot be created: %s", i, u_errorName(status));
            m_replacements[i] = UnicodeString(cleaningPasses[i].replacement);
        }
    }

    // Runs every pass over the text and then strips what may not start a transcript. The result
    // can be empty, for example when the text holds nothing but noise tags.
    QString clean(const QString &text)
    {
        // A plain replacement of line feeds comes first; a copy is made only when there is one.
        QString withoutNewlines;
        const QString *source = &text;
        if (text.contains(u'\n')) {
            withoutNewlines = text;
            withoutNewlines.replace(u'\n', u' ');
            source = &withoutNewlines;
        }

        UnicodeString current = aliasOf(*source);
        for (size_t i = 0; i < m_matchers.size(); ++i) {
            UErrorCode status = U_ZERO_ERROR;
            // The matcher refers to current and does not copy it, so the result goes into a
            // separate string and replaces current only once the pass is done.
            m_matchers[i]->reset(current);
            UnicodeString next = m_matchers[i]->replaceAll(m_replacements[i], status);
            // A pass that gives up (say on an absurdly long run of fillers) leaves the text as it was
            // rather than losing it.
            if (U_SUCCESS(status))
                current = std::move(next);
        }
        // The matchers outlive this call but current does not, so they must let go of it before
        // the return.
        for (auto &matcher : m_matchers)
            matcher->reset(noText());

        QStringView result(reinterpret_cast<const QChar *>(current.getBuffer()), current.length());
        result = trimmedView(result, isWhiteSpace);
        // A noise tag at the very start has become a sentence break: "[music] Hi" is ". Hi" by now
        // and leaves here as "Hi". A leading question or exclamation mark is kept.
        while (!result.isEmpty() && QStringView(u".,;:").contains(result.front()))
            result = trimmedView(result.sliced(1), isWhiteSpace);
        return result.toString();
    }

private:
    std::array<std::unique_ptr<RegexMatcher>, cleaningPasses.size()> m_matchers;
    std::array<UnicodeString, cleaningPasses.size()> m_replacements;
};

Cleaner &cleaner()
{
    thread_local Cleaner instance;
    return instance;
}

// There is one iterator per thread, so two walks cannot overlap: a nested setText would make the
// outer walk lose its place. The root locale keeps the results independent of the user's language
// settings.
BreakIterator &sentenceIterator()
{
    thread_local const std::unique_ptr<BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<BreakIterator> created(BreakIterator::createSentenceInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            qFatal("Sentence break iterator cannot be created: %s", u_errorName(status));
        return created;
    }();
    return *iterator;
}

BreakIterator &characterIterator()
{
    thread_local const std::unique_ptr<BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<BreakIterator> created(BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            qFatal("Character break iterator cannot be created: %s", u_errorName(status));
        return created;
    }();
    return *iterator;
}

// Upper-cases the first user-perceived character with full case mapping ("ß" becomes "SS").
QString upperFirst(const QString &text)
{
    if (text.isEmpty())
        return text;
    const UnicodeString unicode = aliasOf(text);
    BreakIterator &characters = characterIterator();
    characters.setText(unicode);
    characters.first();
    // The text is not empty, so there is a first boundary and next() cannot return DONE here.
    const int32_t firstEnd = characters.next();
    characters.setText(noText());
    UnicodeString first(unicode, 0, firstEnd);
    first.toUpper(icu::Locale::getRoot());
    QString result = toQString(first);
    result.append(QStringView(text).sliced(firstEnd));
    return result;
}

QString lowerCased(const QString &text)
{
    UnicodeString unicode(aliasOf(text));
    // ICU copies a read-only alias before changing it, so the caller's text stays as it was.
    unicode.toLower(icu::Locale::getRoot());
    return toQString(unicode);
}

// Entries must be lower case, because they are compared with lower-cased text. The array size must
// equal the number of entries, as a spare slot would hold a null pointer.
constexpr std::array<const char16_t *, 16> lowSignalPhrases { u"yeah", u"yes", u"no", u"okay", u"ok", u"right", u"nice",
    u"nice nice", u"thank you", u"thanks", u"sorry", u"i mean", u"you know", u"perfect", u"that's no problem",
    u"no problem" };

// These are looked for as substrings of lower-cased text, so "called" counts through "call". The
// size must match the entries here too: a null slot would act as an empty word, which is found in
// any text.
constexpr std::array<const char16_t *, 21> actionWords { u"need", u"should", u"must", u"follow", u"call", u"email",
    u"send", u"book", u"schedule", u"decide", u"confirm", u"update", u"change", u"add", u"remove", u"fix", u"review",
    u"ask", u"deliver", u"start", u"stop" };

const QSet<QString> &lowSignalSet()
{
    static const QSet<QString> set = [] {
        QSet<QString> phrases;
        phrases.reserve(qsizetype(lowSignalPhrases.size()));
        for (const auto *phrase : lowSignalPhrases)
            phrases.insert(QString::fromUtf16(phrase));
        return phrases;
    }();
    return set;
}

} // namespace

namespace TranscriptFormatter {

QString cleanTranscript(const QString &text)
{
    return cleaner().clean(text);
}

// Returns the trimmed sentences in order, leaving out blank ones. The list is never empty: when no
// sentence is found it holds the text itself, even if that is empty.
QStringList sentences(const QString &text)
{
    QStringList result;
    const UnicodeString unicode = aliasOf(text);
    BreakIterator &iterator = sentenceIterator();
    iterator.setText(unicode);
    for (int32_t start = iterator.first(), end = iterator.next(); end != BreakIterator::DONE;
         start = end, end = iterator.next()) {
        const QStringView sentence = trimmedView(QStringView(text).sliced(start, end - start), isWhiteSpace);
        if (!sentence.isEmpty())
            result.append(sentence.toString());
    }
    iterator.setText(noText());
    if (result.isEmpty())
        result.append(text);
    return result;
}

QString firstSentence(const QString &text)
{
    const UnicodeString unicode = aliasOf(text);
    BreakIterator &iterator = sentenceIterator();
    iterator.setText(unicode);
    QString first = text;
    for (int32_t start = iterator.first(), end = iterator.next(); end != BreakIterator::DONE;
         start = end, end = iterator.next()) {
        const QStringView sentence = trimmedView(QStringView(text).sliced(start, end - start), isWhiteSpace);
        if (!sentence.isEmpty()) {
            first = sentence.toString();
            // Leaving the loop instead of returning lets the iterator be released from the text
            // below.
            break;
        }
    }
    iterator.setText(noText());
    return first;
}

// Text within the limit comes back whole. Longer text is cut at its commas if that gives at least
// two clauses that all fit; otherwise it is cut into runs of maxWords words. With a limit of 3,
// "one two, three four" gives "one two" and "three four", while "one two three four, five" gives
// "one two three" and "four, five". Commas are lost in the first case and kept in the second.
QStringList splitLong(const QString &text, int maxWords)
{
    if (wordCount(text) <= maxWords)
        return { text };

    QStringList clauses;
    bool clausesFit = true;
    for (const QStringView piece : QStringView(text).split(u',')) {
        const QStringView clause = trimmedView(piece, isSpaceOrTab);
        if (clause.isEmpty())
            continue;
        clausesFit = clausesFit && wordCount(clause) <= maxWords;
        clauses.append(clause.toString());
    }
    if (clauses.size() >= 2 && clausesFit)
        return clauses;

    // A limit below one word would never make progress.
    const int runLength = std::max(maxWords, 1);
    QStringList runs;
    QString run;
    int inRun = 0;
    // A full run is closed only when another word arrives, so no empty run is added when the words
    // divide evenly.
    forEachWord(text, [&](QStringView word) {
        if (inRun == runLength) {
            runs.append(run);
            run.clear();
            inRun = 0;
        }
        if (inRun > 0)
            run.append(u' ');
        run.append(word);
        ++inRun;
    });
    if (inRun > 0)
        runs.append(run);
    return runs;
}

QStringList paragraphs(const QString &text, int maxWords)
{
    const QString cleaned = cleanTranscript(text);
    if (cleaned.isEmpty())
        return {};

    QStringList grouped;
    QStringList group;
    int groupWords = 0;
    for (const QString &sentence : sentences(cleaned)) {
        const int words = wordCount(sentence);
        // With a limit of 10, sentences of 4, 5 and 3 words give groups of 9 and 3. The test for
        // an empty group lets a sentence that is over the limit by itself form its own group, so
        // only such groups are cut by splitLong later.
        if (!group.isEmpty() && groupWords + words > maxWords) {
            grouped.append(group.join(u' '));
            group.clear();
            groupWords = 0;
        }
        group.append(sentence);
        groupWords += words;
    }
    if (!group.isEmpty())
        grouped.append(group.join(u' '));

    QStringList result;
    for (const QString &paragraph : std::as_const(grouped)) {
        for (const QString &piece : splitLong(paragraph, maxWords)) {
            // Cutting creates new beginnings, so each piece is cleaned again and capitalised. A
            // piece made up only of marks such as a full stop comes out empty and is dropped.
            QString tidy = upperFirst(cleanTranscript(piece));
            if (!tidy.isEmpty())
                result.append(std::move(tidy));
        }
    }
    return result;
}

QString cleanListItem(const QString &text)
{
    const QString cleaned = cleanTranscript(text);
    QStringView item(cleaned);
    // Closing marks go one at a time until another character is last; a colon is not among them.
    while (!item.isEmpty() && QStringView(u".!?,;").contains(item.back()))
        item.chop(1);
    return upperFirst(trimmed(item));
}

// Decides by length: more than 8 words pass, 5 to 8 pass unless they open with a low-signal
// phrase, and fewer need a question mark or an action word. Text that is nothing but a low-signal
// phrase fails first.
bool isUsefulHighlight(const QString &text)
{
    const QString lowered = trimmed(lowerCased(text));
    const auto &lowSignal = lowSignalSet();
    if (lowered.isEmpty() || lowSignal.contains(lowered))
        return false;

    const int words = wordCount(lowered);
    if (words > 8)
        return true;
    if (words >= 5) {
        // The space after the phrase keeps longer words from matching: "yes we will meet there" is
        // refused, but "yesterday we met the team" passes. The size test comes first so that the
        // index stays in range.
        for (const QString &phrase : lowSignal)
            if (lowered.size() > phrase.size() && lowered.startsWith(phrase) && lowered[phrase.size()] == u' ')
                return false;
        return true;
    }
    if (lowered.contains(u'?'))
        return true;
    for (const auto *word : actionWords)
        if (lowered.contains(QStringView(word)))
            return true;
    return false;
}

QStringList bullets(const QString &text)
{
    constexpr int maxBullets = 6;
    const QString cleaned = cleanTranscript(text);
    if (cleaned.isEmpty())
        return {};

    QStringList result;
    for (const QString &sentence : sentences(cleaned)) {
        for (const QString &piece : splitLong(sentence, 16)) {
            QString item = cleanListItem(piece);
            if (!isUsefulHighlight(item))
                continue;
            // Only accepted items count towards the limit, so the result is the first six useful
            // pieces in the order of the text. Repeated items are not merged.
            result.append(std::move(item));
            if (result.size() == maxBullets)
                return result;
        }
    }
    return result;
}

QString title(const QString &text, int maxCharacters)
{
    const QString cleaned = cleanTranscript(text);
    if (cleaned.isEmpty())
        return {};
    // This must finish before the walk below starts, because cleanListItem capitalises with the
    // same per-thread character iterator.
    const QString item = cleanListItem(firstSentence(cleaned));

    // Walk the first maxCharacters user-perceived characters.
    const UnicodeString unicode = aliasOf(item);
    BreakIterator &characters = characterIterator();
    characters.setText(unicode);
    int32_t prefixEnd = characters.first();
    int32_t firstEnd = 0;
    for (int i = 0; i < maxCharacters; ++i) {
        const int32_t next = characters.next();
        if (next == BreakIterator::DONE)
            break;
        prefixEnd = next;
        if (i == 0)
            firstEnd = next;
    }
    characters.setText(noText());
    // The walk reached the end, so the item fits and needs no ellipsis. An item that lost all its
    // characters in cleaning also returns here, as an empty title.
    if (prefixEnd >= item.size())
        return item;

    QStringView prefix = QStringView(item).first(prefixEnd);
    const qsizetype lastSpace = prefix.lastIndexOf(u' ');
    // Goes back to the last space so that no word is cut: "Ship the release today" with a limit of
    // 12 gives "Ship the rel", then "Ship the…". A first word longer than the limit has no space
    // to go back to and is cut inside.
    if (lastSpace >= firstEnd && lastSpace > 0)
        prefix = prefix.first(lastSpace);
    // The ellipsis is not counted in the limit: "Internationalisation" with a limit of 5 gives
    // "Inter…", six characters. A limit of zero or less gives the ellipsis alone.
    return trimmed(prefix) + QChar(0x2026);
}

} // namespace TranscriptFormatter
