/*
 * Pins how raw speech-to-text output becomes readable text: noise and repeated fillers are cleaned
 * away, then the text is cut into sentences, paragraphs, list items, bullets or a title. Most
 * tests are tables of input and exact output, so each row fixes one rule or one edge of a rule.
 * The later stages take raw text and show the effects of cleaning in their own results. Many rows
 * guard Unicode handling, where one visible character spans several UTF-16 units.
 */
#include <QTest>

#include "TranscriptFormatter.h"

namespace {

// "w1 w2 ... wN" with distinct words, optionally ending with a full stop.
QString numberedWords(int count, const QString &stem = QStringLiteral("w"), bool fullStop = false)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words.append(stem + QString::number(i));
    // The full stop sticks to the last word, so it does not change the word count: three words
    // with stem S give "S1 S2 S3."
    return words.join(u' ') + (fullStop ? QStringLiteral(".") : QString());
}

QList<int> wordCounts(const QStringList &pieces)
{
    // Counts by plain spaces only, which suits pieces whose words are joined by single spaces.
    QList<int> counts;
    for (const auto &piece : pieces)
        counts.append(int(piece.split(u' ', Qt::SkipEmptyParts).size()));
    return counts;
}

} // namespace

class TranscriptFormatterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanTranscript_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank audio then a word") << "[BLANK_AUDIO] hello"
                                                 << "hello";
        // A removed tag leaves a sentence break, since the words on either side were not spoken
        // together. At the start of the text that break is dropped again, as in the row above.
        QTest::newRow("music between words") << "hello [MUSIC] world"
                                             << "hello. world";
        QTest::newRow("parenthesised tag") << "we went (Inaudible) home"
                                           << "we went. home";
        // Tags match in any of these letter cases, in square or round brackets; the spaces and
        // line break between them vanish too.
        QTest::newRow("only noise tags") << "[BLANK_AUDIO]  [silence]\n(noise) [Music]"
                                         << "";
        QTest::newRow("bare inaudible") << "she said inaudible then left"
                                        << "she said. then left";
        QTest::newRow("bare indistinct first") << "Indistinct chatter"
                                               << "chatter";
        // Bare tag words count only as whole words.
        QTest::newRow("tag word inside a longer word") << "inaudibles"
                                                       << "inaudibles";
        // Brackets alone do not make a tag; the word inside has to be a known one.
        QTest::newRow("unknown tag kept") << "[laughs] fine"
                                          << "[laughs] fine";
        QTest::newRow("newlines and runs of white space") << "one\ntwo\n\n three\t\tfour"
                                                          << "one two three four";
        QTest::newRow("space before comma and question mark") << "so , what ?"
                                                              << "so, what?";
        // Of several end marks in a row the last one stays, so "?!" becomes "!".
        QTest::newRow("question then exclamation") << "really?!"
                                                   << "really!";
        QTest::newRow("full stop, space, full stop") << "the end. . next"
                                                     << "the end. next";
        QTest::newRow("leading marks dropped") << ", ; okay then"
                                               << "okay then";
        // The run shrinks to one filler with a full stop, and the stop already there is not
        // doubled.
        QTest::newRow("filler three times then a sentence") << "yeah, yeah, yeah. We go."
                                                            << "yeah. We go.";
        // The first spelling is kept, and a full stop is added even at the very end.
        QTest::newRow("filler twice, nothing after") << "Okay okay"
                                                     << "Okay.";
        QTest::newRow("filler repeated in mixed case") << "Yeah YEAH yeah"
                                                       << "Yeah.";
        QTest::newRow("repeated phrase") << "thank you, thank you so much"
                                         << "thank you. so much";
        // Marks between the repeats belong to the run and go with it.
        QTest::newRow("filler with marks between") << "nice! nice! done"
                                                   << "nice. done";
        // Only repeats of the same filler collapse; two different ones may both carry meaning.
        QTest::newRow("two different fillers") << "yeah okay"
                                               << "yeah okay";
        QTest::newRow("repetition inside a longer word") << "yeah yeahs"
                                                         << "yeah yeahs";
        // The second word merely begins with the first, so a repeat must end at a word boundary.
        QTest::newRow("shorter filler inside a longer one") << "ok okay"
                                                            << "ok okay";
        QTest::newRow("filler then a word starting with it") << "right righteous"
                                                             << "right righteous";
        // Non-breaking spaces behave like ordinary ones: trimmed at the ends, merged, and removed
        // before a comma. A trailing comma stays, unlike a leading one.
        QTest::newRow("non-breaking spaces")
            << QStringLiteral("\u00A0hello\u00A0\u00A0world ,\u00A0") << "hello world,";
        QTest::newRow("ideographic space") << QStringLiteral("one\u3000two") << "one two";
    }

    void cleanTranscript()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(TranscriptFormatter::cleanTranscript(text), cleaned);
    }

    void cleanTranscriptSurvivesLongFillerRuns()
    {
        // Nothing may be lost even when a pass cannot cope with the input.
        const QString text = QStringLiteral("yeah ").repeated(200000) + QStringLiteral("end");
        const QString cleaned = TranscriptFormatter::cleanTranscript(text);
        // Only the two ends are checked, because the million characters of filler may either
        // collapse to one "yeah" or come through unchanged. What must not happen is an empty or
        // truncated result.
        QVERIFY(cleaned.endsWith(QStringLiteral("end")));
        QVERIFY(cleaned.startsWith(QStringLiteral("yeah")));
    }

    void sentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sentences");
        QTest::newRow("three sentences") << "Hello there. How are you?  Fine!"
                                         << QStringList { "Hello there.", "How are you?", "Fine!" };
        QTest::newRow("no end mark") << "just words" << QStringList { "just words" };
        // A line break ends a sentence even without an end mark.
        QTest::newRow("line breaks") << "First line\n\nSecond line" << QStringList { "First line", "Second line" };
        // Input without any sentence comes back as the single entry, untrimmed, so a caller can
        // take the first entry without checking.
        QTest::newRow("empty gives the input") << "" << QStringList { "" };
        QTest::newRow("white space gives the input") << " \n " << QStringList { " \n " };
    }

    void sentences()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, sentences);
        QCOMPARE(TranscriptFormatter::sentences(text), sentences);
        QCOMPARE(TranscriptFormatter::firstSentence(text), sentences.first());
    }

    void splitLong_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxWords");
        QTest::addColumn<QStringList>("pieces");
        // Fifteen words fit the limit of 16 alone, but the two clauses together, at 30, do not.
        const QString clauseA = numberedWords(15, "a"), clauseB = numberedWords(15, "b");
        // Text within the limit is returned as it is, including its outer spaces.
        QTest::newRow("short text unchanged") << " a b " << 16 << QStringList { " a b " };
        QTest::newRow("two clauses") << clauseA + ", " + clauseB << 16 << QStringList { clauseA, clauseB };
        // The blank clause between the last two commas is dropped, and the line break after "d"
        // survives the trimming.
        QTest::newRow("clauses trimmed of spaces and tabs only")
            << "a b,\tc d\n, ,e f" << 3 << QStringList { "a b", "c d\n", "e f" };
        // The trailing comma yields just one clause, so the original text is cut every two words
        // and the comma stays on "w5,".
        QTest::newRow("one clause falls back to runs")
            << numberedWords(5) + "," << 2 << QStringList { "w1 w2", "w3 w4", "w5," };
        // The first clause has three words against a limit of two. One clause that is too long
        // rules out clause splitting for the whole text, so the second run crosses the comma.
        QTest::newRow("clause too long falls back to runs") << "a b c, d" << 2 << QStringList { "a b", "c, d" };
        // Words are joined again with ordinary spaces, whatever separated them before.
        QTest::newRow("non-breaking space separates words")
            << QStringLiteral("a\u00A0b\u00A0c") << 2 << QStringList { "a b", "c" };
    }

    void splitLong()
    {
        QFETCH(QString, text);
        QFETCH(int, maxWords);
        QFETCH(QStringList, pieces);
        QCOMPARE(TranscriptFormatter::splitLong(text, maxWords), pieces);
    }

    void splitLongIntoRuns()
    {
        const auto pieces = TranscriptFormatter::splitLong(numberedWords(35), 16);
        // 35 words at 16 a piece leave 3 for the last one; its exact words show that nothing is
        // lost or repeated at the cuts.
        QCOMPARE(wordCounts(pieces), (QList<int> { 16, 16, 3 }));
        QCOMPARE(pieces.last(), QStringLiteral("w33 w34 w35"));
    }

    void paragraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxWords");
        QTest::addColumn<QList<int>>("wordCounts");
        const QString sentence20 = numberedWords(20, "S", true);
        // Two sentences make 40 words; a third would make 60 and pass the limit of 42, so it
        // starts a new paragraph.
        QTest::newRow("three sentences of twenty")
            << sentence20 + " " + sentence20 + " " + sentence20 << 42 << QList<int> { 40, 20 };
        // Without a sentence end to break at, the words are cut in runs: 42 + 42 + 16.
        QTest::newRow("one sentence of a hundred") << numberedWords(100) << 42 << QList<int> { 42, 42, 16 };
        // The long sentence does not fill up the short paragraph before it. It is split by itself,
        // 50 into 42 and 8.
        QTest::newRow("long sentence after a short one")
            << "short one. " + numberedWords(50, "X", true) << 42 << QList<int> { 2, 42, 8 };
        QTest::newRow("empty") << "" << 42 << QList<int> {};
        QTest::newRow("noise only") << "[BLANK_AUDIO]" << 42 << QList<int> {};
    }

    void paragraphs()
    {
        QFETCH(QString, text);
        QFETCH(int, maxWords);
        QFETCH(QList<int>, wordCounts);
        const auto paragraphs = TranscriptFormatter::paragraphs(text, maxWords);
        // The leading :: is needed because the fetched variable hides the helper of the same name.
        QCOMPARE(::wordCounts(paragraphs), wordCounts);
        // The row of a hundred words starts in lower case, so this also covers pieces cut from the
        // middle of a sentence.
        for (const auto &paragraph : paragraphs)
            QVERIFY2(paragraph.front().isUpper(), qPrintable(paragraph));
    }

    void paragraphsAreCleanedAndCapitalised()
    {
        // The break left by the tag merges with the full stop already there. Only the paragraph's
        // first letter is raised, so "and" stays small.
        QCOMPARE(TranscriptFormatter::paragraphs(QStringLiteral("hello there . [music] and you"), 42),
            QStringList { QStringLiteral("Hello there. and you") });
    }

    void cleanListItem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("item");
        QTest::newRow("empty") << ""
                               << "";
        // Marks and the spaces between them are stripped together from the end, not just the last
        // mark.
        QTest::newRow("trailing marks") << "buy milk?! ."
                                        << "Buy milk";
        QTest::newRow("trailing comma and semicolon") << "first item , ;"
                                                      << "First item";
        // A colon is not an end mark here, as it may introduce what follows.
        QTest::newRow("colon kept") << "agenda:"
                                    << "Agenda:";
        // The remaining letters keep their case, and marks inside the item stay.
        QTest::newRow("only the first character") << "mIXED case. ok"
                                                  << "MIXED case. ok";
        QTest::newRow("only marks") << "!?"
                                    << "";
        QTest::newRow("non-breaking spaces trimmed") << QStringLiteral("\u00A0hi.\u00A0") << "Hi";
        // The capital of one letter can be two letters long, so the mapping has to work on
        // strings, not on single characters.
        QTest::newRow("full case mapping") << QStringLiteral("\u00DFa") << "SSa";
        // Turkish rules would give a dotted capital I; the result must not depend on the user's
        // locale.
        QTest::newRow("no locale tailoring") << "istanbul"
                                             << "Istanbul";
        QTest::newRow("digraph upper-cased, not title-cased")
            << QStringLiteral("\u01C6ungla") << QStringLiteral("\u01C4ungla");
        QTest::newRow("greek") << QStringLiteral("\u03C9\u03BC\u03AD\u03B3\u03B1")
                               << QStringLiteral("\u03A9\u03BC\u03AD\u03B3\u03B1");
        QTest::newRow("combining accent stays with its letter")
            << QStringLiteral("e\u0301clair") << QStringLiteral("E\u0301clair");
        // The first character takes four UTF-16 units, and raising the case must not tear it
        // apart.
        QTest::newRow("emoji first") << QStringLiteral("\U0001F44D\U0001F3FD great")
                                     << QStringLiteral("\U0001F44D\U0001F3FD great");
    }

    void cleanListItem()
    {
        QFETCH(QString, text);
        QFETCH(QString, item);
        QCOMPARE(TranscriptFormatter::cleanListItem(text), item);
    }

    // Short texts need a reason to be kept, and a low-signal opening counts against them. The rows
    // at five and nine words show that this opening no longer matters in longer text.
    void isUsefulHighlight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("useful");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("white space") << " \t" << false;
        QTest::newRow("thank you") << "thank you" << false;
        QTest::newRow("Thank You") << "Thank You" << false;
        QTest::newRow("THANK YOU padded") << "  THANK YOU\n" << false;
        QTest::newRow("nice nice") << "Nice nice" << false;
        QTest::newRow("three-word question") << "is it ready?" << true;
        // Two words suffice if one of them calls for action; "blue sky" in the next row has the
        // same length and fails.
        QTest::newRow("two words with call") << "Call Maria" << true;
        QTest::newRow("two words, nothing to do") << "blue sky" << false;
        // Action words are found anywhere, even inside another word. Low-signal openings must end
        // at a word boundary, which is why "you knowingly" passes further down.
        QTest::newRow("action word inside a word") << "new address" << true;
        QTest::newRow("five words after you know") << "you know it was fine" << false;
        QTest::newRow("five words after okay") << "Okay then we go home" << false;
        QTest::newRow("five words, low-signal prefix of a word") << "you knowingly did this thing" << true;
        QTest::newRow("five plain words") << "the meeting went well today" << true;
        // Length alone decides here; the repeated filler is judged as nine words.
        QTest::newRow("nine words of filler") << "yeah yeah yeah yeah yeah yeah yeah yeah yeah" << true;
        QTest::newRow("nine words after you know") << "you know the meeting went well today with everyone" << true;
    }

    void isUsefulHighlight()
    {
        QFETCH(QString, text);
        QFETCH(bool, useful);
        QCOMPARE(TranscriptFormatter::isUsefulHighlight(text), useful);
    }

    void bullets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("bullets");
        QTest::newRow("empty") << "" << QStringList {};
        QTest::newRow("noise only") << "[BLANK_AUDIO] (music)" << QStringList {};
        // Each sentence is judged separately, and the kept ones lose their end mark.
        QTest::newRow("low-signal sentences dropped")
            << "Yeah. We need to call Maria. Thanks! The budget should be fixed by Friday."
            << QStringList { "We need to call Maria", "The budget should be fixed by Friday" };
        // The sentence has 20 words and is split at the comma. Each half then gets its capital:
        // mid(3) skips "a1 ", which is put back as "A1 ".
        QTest::newRow("long sentence split at its clauses") << numberedWords(10, "a") + ", " + numberedWords(10, "b")
                + "." << QStringList { "A1 " + numberedWords(10, "a").mid(3), "B1 " + numberedWords(10, "b").mid(3) };
        // Nine sentences that would all qualify, so only the cap can shorten the list; the first
        // six are kept in order.
        QString many;
        for (int i = 1; i <= 9; ++i)
            many += QStringLiteral("We need to send report %1. ").arg(i);
        QStringList firstSix;
        for (int i = 1; i <= 6; ++i)
            firstSix.append(QStringLiteral("We need to send report %1").arg(i));
        QTest::newRow("at most six") << many << firstSix;
    }

    void bullets()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, bullets);
        QCOMPARE(TranscriptFormatter::bullets(text), bullets);
    }

    void title_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxCharacters");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << "" << 10 << "";
        QTest::newRow("noise only") << "[BLANK_AUDIO]" << 10 << "";
        // The first ten characters are "meetings t", and the cut moves back to the space so that
        // no word is broken. The ellipsis is added afterwards.
        QTest::newRow("cut after the first word") << "meetings tomorrow afternoon. Later" << 10 << "Meetings…";
        QTest::newRow("short first sentence") << "short one. Then much more text." << 10 << "Short one";
        // Text of exactly the limit is complete and gets no ellipsis.
        QTest::newRow("exactly the limit") << "abcdefghij" << 10 << "Abcdefghij";
        // With no space to fall back to, the word is cut at the limit, and the ellipsis makes the
        // result one character longer than that.
        QTest::newRow("no space after the first character") << "abcdefghijklmn op" << 10 << "Abcdefghij…";
        // The first five characters are "a bcd"; the only space follows the first letter, so a
        // single letter remains.
        QTest::newRow("space right after the first character") << "a bcdefghijkl" << 5 << "A…";
        // The tag and the repeated filler go first, and the first sentence of what is left becomes
        // the title without its full stop.
        QTest::newRow("cleaned first") << "[MUSIC] yeah yeah. Plans for today" << 48 << "Yeah";
        // The limit of five covers six UTF-16 units here, since the accent counts together with
        // its letter.
        QTest::newRow("combining accent counts once")
            << QStringLiteral("cafe\u0301s open late") << 5 << QStringLiteral("Cafe\u0301s…");
        QTest::newRow("combining accent at the limit")
            << QStringLiteral("cafe\u0301") << 4 << QStringLiteral("Cafe\u0301");
        // Each thumb with its skin tone is one character of four UTF-16 units, so a limit of two
        // keeps eight units.
        QTest::newRow("emoji with skin tone") << QStringLiteral("\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D ok")
                                              << 2 << QStringLiteral("\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD…");
        // A flag is a pair of code points; the cut must fall between flags, not inside one.
        QTest::newRow("flags") << QStringLiteral("\U0001F1F5\U0001F1F9\U0001F1E9\U0001F1EA flags") << 1
                               << QStringLiteral("\U0001F1F5\U0001F1F9…");
    }

    void title()
    {
        QFETCH(QString, text);
        QFETCH(int, maxCharacters);
        QFETCH(QString, title);
        QCOMPARE(TranscriptFormatter::title(text, maxCharacters), title);
    }
};

QTEST_GUILESS_MAIN(TranscriptFormatterTest)
#include "TranscriptFormatterTest.moc"
