#include "CallWindowCommitter.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(SpeechSegment)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

/** Segments of the given texts, each `length` seconds long, back to back from the window's start. */
QList<SpeechSegment> segmentsOf(const QStringList &texts, float length = 1.0f)
{
    QList<SpeechSegment> segments;
    for (const auto &text : texts)
        segments.append({ text, float(segments.size()) * length, float(segments.size() + 1) * length });
    return segments;
}

constexpr qint64 second = CallWindowCommitter::sampleRate;

} // namespace

class CallWindowCommitterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void take_data()
    {
        QTest::addColumn<QList<SpeechSegment>>("segments");
        QTest::addColumn<qint64>("total"); // samples captured when the window was read; it starts at 0
        QTest::addColumn<QString>("caption");
        QTest::addColumn<std::optional<qint64>>("discardUpTo");
        QTest::addColumn<QString>("committedText");

        QTest::newRow("five segments commit three, the last two stay unconfirmed")
            << segmentsOf({ "one", "two", "three", "four", "five" }) << 6 * second << "one two three four five"
            << std::optional(3 * second) << " one two three";
        QTest::newRow("three segments commit the first")
            << segmentsOf({ "one", "two", "three" }, 1.5f) << 5 * second << "one two three"
            << std::optional(qint64(1.5 * second)) << " one";
        QTest::newRow("two segments under 30 s stay pending")
            << segmentsOf({ "first half", "second half" }, 10) << 29 * second << "first half second half"
            << std::optional<qint64>() << "";
        QTest::newRow("two segments over 30 s are committed whole")
            << segmentsOf({ "first half", "second half" }, 10) << 31 * second << "first half second half"
            << std::optional(31 * second) << " first half second half";
        QTest::newRow("no segments over 30 s: the audio is given up")
            << QList<SpeechSegment>() << 31 * second << "" << std::optional(31 * second) << " ";
        QTest::newRow("confirmed segments ending at 0 commit nothing")
            << QList<SpeechSegment> { { "a", 0, 0 }, { "b", 0, 0 }, { "c", 0, 2 }, { "d", 2, 3 } } << 6 * second
            << "c d" << std::optional<qint64>() << "";
        QTest::newRow("the caption is cleaned")
            << segmentsOf({ "so [BLANK_AUDIO]", "the plan", "is fine fine" }) << 4 * second
            << "so. the plan is fine fine" << std::optional(second) << " so [BLANK_AUDIO]";
    }

    void take()
    {
        QFETCH(QList<SpeechSegment>, segments);
        QFETCH(qint64, total);
        QFETCH(QString, caption);
        QFETCH(std::optional<qint64>, discardUpTo);
        QFETCH(QString, committedText);

        CallWindowCommitter committer;
        const CallWindowCommitter::Step step = committer.take(segments, total);
        QCOMPARE(step.caption, caption);
        QCOMPARE(step.discardUpTo, discardUpTo);
        QCOMPARE(committer.committed(), discardUpTo.value_or(0));
        QCOMPARE(committer.committedText(), committedText);
    }

    void windowsFollowTheCommits()
    {
        // GIVEN a first window that commits its first three seconds
        CallWindowCommitter committer;
        QCOMPARE(committer.windowStart(0, second - 1), std::nullopt); // under a second: wait
        QCOMPARE(committer.windowStart(0, 6 * second), std::optional<qint64>(0));
        QCOMPARE(committer.take(segmentsOf({ "one", "two", "three", "four", "five" }), 6 * second).discardUpTo,
            std::optional(3 * second));

        // WHEN the recorder has (or has not yet) discarded the committed audio
        // THEN the next window starts at the first uncommitted sample, wherever the buffer begins
        QCOMPARE(committer.windowStart(0, 6 * second), std::optional(3 * second));
        QCOMPARE(committer.windowStart(3 * second, 3 * second), std::optional<qint64>(0));
        QCOMPARE(committer.windowStart(2 * second, 4 * second), std::optional(second));
        // a buffer trimmed past the commit, or holding under a second after it, gives no window
        QCOMPARE(committer.windowStart(4 * second, 3 * second), std::nullopt);
        QCOMPARE(committer.windowStart(3 * second, second / 2), std::nullopt);

        // AND the next window's segments count from its own start, and its text follows the committed one
        const CallWindowCommitter::Step next = committer.take(segmentsOf({ "four", "five", "six" }, 0.5f), 6 * second);
        QCOMPARE(next.discardUpTo, std::optional(qint64(3.5 * second)));
        QCOMPARE(next.caption, QStringLiteral("one two three four five six"));
        QCOMPARE(committer.committedText(), QStringLiteral(" one two three four"));
    }
};

QTEST_GUILESS_MAIN(CallWindowCommitterTest)
#include "CallWindowCommitterTest.moc"
