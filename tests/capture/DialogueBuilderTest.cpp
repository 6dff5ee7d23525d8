/*
 * Checks how recognised segments and speaker turns become dialogue lines. A data table feeds
 * segments and turns to DialogueBuilder::build and compares the result with expected lines field
 * by field; the random ids are left out of the table and only checked to be set and distinct. The
 * rows cover choosing a speaker by overlap or nearness, dropping noise, and merging neighbouring
 * lines of one speaker within limits on pause, words and span. A separate test calls mergeAdjacent
 * directly to see which id and times survive a merge.
 */
#include <QTest>

#include "DialogueBuilder.h"

using Segment = DialogueBuilder::Segment;
using Segments = QList<Segment>;
using Turns = QList<SpeakerTurn>;

/** Expected line without its random id. */
struct Line {
    QString speakerId;
    QString text;
    double start = 0;
    double end = 0;
};
using Lines = QList<Line>;

Q_DECLARE_METATYPE(Segment)
Q_DECLARE_METATYPE(Line)

namespace {

// Numbers the words from 0, so words("a", 3) gives "a0 a1 a2". This lets a row land exactly on the
// word limit.
QString words(const QString &prefix, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("%1%2").arg(prefix).arg(i);
    return list.join(QLatin1Char(' '));
}

} // namespace

class DialogueBuilderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void build_data()
    {
        QTest::addColumn<Segments>("segments");
        QTest::addColumn<Turns>("turns");
        QTest::addColumn<Lines>("expected");

        // The turns meet at 3 s, so a segment from 2 to 4.5 overlaps A by 1 s and B by 1.5 s.
        const Turns ab { { "A", 0, 3 }, { "B", 3, 10 } };
        QTest::newRow("inside one turn") << Segments { { "Hello there.", 4, 6 } } << ab
                                         << Lines { { "B", "Hello there.", 4, 6 } };
        QTest::newRow("1.0 s against 1.5 s overlap")
            << Segments { { "Hello.", 2, 4.5 } } << ab << Lines { { "B", "Hello.", 2, 4.5 } };
        QTest::newRow("equal overlaps: first in list")
            << Segments { { "Hello.", 2, 4 } } << ab << Lines { { "A", "Hello.", 2, 4 } };
        // Same turns as in the row above but listed in reverse. Both overlaps are 1 s and the
        // winner flips to B, so sorting the turns by time before choosing would break this row.
        QTest::newRow("equal overlaps: list order, not time order")
            << Segments { { "Hello.", 2, 4 } } << Turns { { "B", 3, 10 }, { "A", 0, 3 } }
            << Lines { { "B", "Hello.", 2, 4 } };

        // Nothing overlaps a segment inside the gap from 2 to 6, so nearness to its midpoint
        // decides. For 3 to 4 the midpoint 3.5 lies 1.5 s after A and 2.5 s before B.
        const Turns apart { { "A", 0, 2 }, { "B", 6, 8 } };
        QTest::newRow("gap: nearer the earlier turn")
            << Segments { { "Hi.", 3, 4 } } << apart << Lines { { "A", "Hi.", 3, 4 } };
        QTest::newRow("gap: nearer the later turn")
            << Segments { { "Hi.", 4.5, 5.5 } } << apart << Lines { { "B", "Hi.", 4.5, 5.5 } };
        // Midpoint 4 is 2 s from both turns; the tie goes to the earlier one.
        QTest::newRow("gap: midpoint halfway")
            << Segments { { "Hi.", 3.5, 4.5 } } << apart << Lines { { "A", "Hi.", 3.5, 4.5 } };
        // Sharing only an edge is an overlap of zero and does not win a segment. Midpoint 3 is
        // then 1 s from each turn.
        QTest::newRow("touching both neighbours: proximity, earlier wins")
            << Segments { { "Hi.", 2, 4 } } << Turns { { "A", 0, 2 }, { "B", 4, 10 } }
            << Lines { { "A", "Hi.", 2, 4 } };
        // C has no length, so its overlap is zero although it lies inside the segment. It wins by
        // distance from midpoint 3: 0.05 s, against 1 s for A and 1.1 s for B.
        QTest::newRow("touching one turn, another nearer")
            << Segments { { "Hi.", 2, 4 } } << Turns { { "A", 0, 2 }, { "B", 4.1, 10 }, { "C", 3.05, 3.05 } }
            << Lines { { "C", "Hi.", 2, 4 } };

        QTest::newRow("noise-only segments give no line")
            << Segments { { "[BLANK_AUDIO]", 0, 1 }, { "Real words.", 1, 2 }, { " (music) ", 2, 3 } } << ab
            << Lines { { "A", "Real words.", 1, 2 } };
        QTest::newRow("nothing left") << Segments { { "[BLANK_AUDIO]", 0, 1 } } << ab << Lines {};
        QTest::newRow("no segments") << Segments {} << ab << Lines {};

        QTest::newRow("no turns: empty ids, still merged under the limits")
            << Segments { { "One.", 0, 1 }, { "Two.", 3.5, 4 }, { "Three.", 6.6, 7 } } << Turns {}
            << Lines { { "", "One. Two.", 0, 4 }, { "", "Three.", 6.6, 7 } };

        const Turns a { { "A", 0, 100 } };
        QTest::newRow("2.5 s pause merges, 2.6 s does not") << Segments { { "One.", 0, 1 }, { "Two.", 3.5, 4 },
            { "Three.", 6.6, 7 } } << a << Lines { { "A", "One. Two.", 0, 4 }, { "A", "Three.", 6.6, 7 } };
        QTest::newRow("overlapping lines merge")
            << Segments { { "One.", 0, 2 }, { "Two.", 1.5, 3 } } << a << Lines { { "A", "One. Two.", 0, 3 } };
        QTest::newRow("85 words merge") << Segments { { words("a", 40), 0, 1 }, { words("b", 45), 1, 2 } } << a
                                        << Lines { { "A", words("a", 40) + " " + words("b", 45), 0, 2 } };
        QTest::newRow("86 words do not") << Segments { { words("a", 40), 0, 1 }, { words("b", 46), 1, 2 } } << a
                                         << Lines { { "A", words("a", 40), 0, 1 }, { "A", words("b", 46), 1, 2 } };
        // The span runs from the first start to the last end. The pause is 1 s and the words are
        // few, so this limit alone decides here and in the next row.
        QTest::newRow("55 s span merges")
            << Segments { { "One.", 0, 30 }, { "Two.", 31, 55 } } << a << Lines { { "A", "One. Two.", 0, 55 } };
        QTest::newRow("55.1 s span does not") << Segments { { "One.", 0, 30 }, { "Two.", 31, 55.1 } } << a
                                              << Lines { { "A", "One.", 0, 30 }, { "A", "Two.", 31, 55.1 } };
        // The first two segments already form a line from 0 to 40, and adding the third would make
        // 56 s. Measured from "Two." alone the span would be 35 s and would wrongly merge.
        QTest::newRow("limits count from the merged line") << Segments { { "One.", 0, 20 }, { "Two.", 21, 40 },
            { "Three.", 41, 56 } } << a << Lines { { "A", "One. Two.", 0, 40 }, { "A", "Three.", 41, 56 } };
        // The pause before "Two." is 2.5 s, which would still merge, so only the change of speaker
        // splits the lines.
        QTest::newRow("another speaker breaks the line") << Segments { { "One.", 0, 1 }, { "Two.", 3.5, 4.5 },
            { "Three.", 5, 6 } } << ab << Lines { { "A", "One.", 0, 1 }, { "B", "Two. Three.", 3.5, 6 } };
    }

    void build()
    {
        QFETCH(Segments, segments);
        QFETCH(Turns, turns);
        QFETCH(Lines, expected);

        const auto lines = DialogueBuilder::build(segments, turns);
        // A failed QCOMPARE leaves the test, so the loop below cannot index past the end of the
        // expected lines.
        QCOMPARE(lines.size(), expected.size());
        QSet<QUuid> ids;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].speakerId, expected[i].speakerId);
            QCOMPARE(lines[i].text, expected[i].text);
            QCOMPARE(lines[i].start, expected[i].start);
            QCOMPARE(lines[i].end, expected[i].end);
            QVERIFY(!lines[i].id.isNull());
            ids.insert(lines[i].id);
        }
        // A set drops duplicates, so equal sizes mean that no two lines share an id.
        QCOMPARE(ids.size(), lines.size());
    }

    void mergeKeepsTheFirstLinesIdAndStart()
    {
        const QUuid first = QUuid::createUuid();
        // The middle line is empty: it must add no second space to the joined text. The outer
        // lines check that surrounding whitespace is trimmed.
        const QList<DialogueLine> lines { { first, "A", "  One. \n", 1, 2 }, { QUuid::createUuid(), "A", "", 2, 3 },
            { QUuid::createUuid(), "A", "\tTwo.", 3, 4 } };
        const auto merged = DialogueBuilder::mergeAdjacent(lines);
        QCOMPARE(merged.size(), 1);
        QCOMPARE(merged[0].id, first);
        QCOMPARE(merged[0].start, 1.0);
        QCOMPARE(merged[0].end, 4.0);
        QCOMPARE(merged[0].text, QStringLiteral("One. Two."));
    }
};

QTEST_GUILESS_MAIN(DialogueBuilderTest)
#include "DialogueBuilderTest.moc"
