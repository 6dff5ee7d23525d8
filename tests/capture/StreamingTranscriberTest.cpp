/*
 * Drives StreamingTranscriber with synthetic one-second chunks and a scripted engine, then checks
 * which text is confirmed, which samples each recognition pass reads and which are kept. Most
 * tests queue engine results first, start the stream, append audio and wait for the state
 * callback; the k-th queued result answers the k-th pass, so the order of script calls matters.
 * Segment times in a script count from the start of the audio that pass reads, not from the start
 * of the stream. Audio runs at 16000 samples per second, with ten energy values for each second.
 * The pause rule and the repetition check are tested as static functions, without engine or
 * stream.
 */
#include "StreamingTranscriber.h"
#include "ScriptedSpeechEngine.h"
#include "TestAudio.h"

#include "VoiceActivity.h"

#include <QTest>
#include <cmath>
#include <limits>

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name. No fixture is shared: a test that needs a stream builds its own
// Harness, so scripts and states cannot leak from one test into the next.
class StreamingTranscriberTest : public QObject {
    Q_OBJECT

private:
    // Owns one stream with its engine and records each state it reports. Members are destroyed in
    // reverse order, so stream must stay last: its callback uses mutex and states, which have to
    // outlive it.
    struct Harness {
        // Shared with the stream, so a test can queue results and read the recorded calls while
        // the stream is using the same engine.
        std::shared_ptr<ScriptedSpeechEngine> engine = std::make_shared<ScriptedSpeechEngine>();
        std::mutex mutex;
        QList<StreamingState> states;
        std::unique_ptr<StreamingTranscriber> stream;

        explicit Harness(const StreamingSettings &settings = {})
        {
            stream = std::make_unique<StreamingTranscriber>(engine, DecodingOptions::forLanguage(QStringLiteral("en")),
                settings, [this](const StreamingState &state) {
                    // States are appended here while the test thread polls the list, so both sides
                    // take the mutex.
                    std::lock_guard lock(mutex);
                    states.append(state);
                });
        }
        qsizetype stateCount()
        {
            std::lock_guard lock(mutex);
            return states.size();
        }
        // Returns a copy made under the lock, so later callbacks cannot change it. At least one
        // state must have arrived, because last() needs a non-empty list; the tests wait for a
        // successful feed first.
        StreamingState lastState()
        {
            std::lock_guard lock(mutex);
            return states.last();
        }
        /** Feeds one second of audio and waits for the pass it triggers. */
        bool feedSecond(bool voiced)
        {
            // The count is taken before the append. Taken afterwards, it could already include the
            // new state, and the wait would then run into its timeout.
            const qsizetype before = stateCount();
            std::vector<float> second;
            if (voiced)
                TestAudio::voice(second, 1.0);
            else
                TestAudio::silence(second, 1.0);
            stream->appendSamples(second);
            // Waits up to 5000 ms while events are processed, and gives false on timeout. A silent
            // second that causes no engine call still satisfies it, since a state is reported for
            // that too.
            return QTest::qWaitFor([&] { return stateCount() > before; }, 5000);
        }
    };

    static QStringList texts(const QList<SpeechSegment> &segments)
    {
        QStringList result;
        for (const auto &s : segments)
            result.append(s.text);
        return result;
    }

private Q_SLOTS:
    void confirmsAllButTheLastTwoSegments()
    {
        Harness h;
        h.engine->script(ScriptedSpeechEngine::segments(
            { { QStringLiteral("a"), 0.0f, 0.5f }, { QStringLiteral("b"), 0.5f, 1.0f } }));
        // The second pass hears both seconds from the start, so a and b come back unchanged with c
        // behind them. With three segments, a is no longer among the last two.
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("a"), 0.0f, 0.5f },
            { QStringLiteral("b"), 0.5f, 1.0f }, { QStringLiteral("c"), 1.0f, 1.8f } }));
        // Confirming a moves the start of the tail to 0.5 s, so these times are 0.5 s lower than
        // in the stream: b at 0.0 here is b at 0.5 there.
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("b"), 0.0f, 0.5f },
            { QStringLiteral("c"), 0.5f, 1.3f }, { QStringLiteral("d"), 1.3f, 2.4f } }));
        h.stream->start();

        QVERIFY(h.feedSecond(true));
        // Two segments are exactly the two that are held back, so nothing is confirmed yet.
        QCOMPARE(texts(h.lastState().confirmedSegments), QStringList {});
        QCOMPARE(texts(h.lastState().unconfirmedSegments), (QStringList { "a", "b" }));

        QVERIFY(h.feedSecond(true));
        QCOMPARE(texts(h.lastState().confirmedSegments), QStringList { "a" });
        QCOMPARE(texts(h.lastState().unconfirmedSegments), (QStringList { "b", "c" }));
        QCOMPARE(h.stream->confirmedEnd(), 0.5);

        // The next pass hears only what follows the confirmed text, and its times are moved back in place.
        QVERIFY(h.feedSecond(true));
        const auto calls = h.engine->calls();
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls[0].sampleCount, size_t(16000));
        QCOMPARE(calls[1].sampleCount, size_t(32000));
        // Three seconds are 48000 samples, and the confirmed 0.5 s accounts for 8000 of them,
        // which leaves 40000 for this pass.
        QCOMPARE(calls[2].sampleCount, size_t(48000 - 8000));
        QCOMPARE(calls[2].options.language, QStringLiteral("en"));
        const StreamingState state = h.lastState();
        QCOMPARE(texts(state.confirmedSegments), (QStringList { "a", "b" }));
        QCOMPARE(texts(state.unconfirmedSegments), (QStringList { "c", "d" }));
        QCOMPARE(state.confirmedSegments.last().start, 0.5f);
        // d ends at 2.4 s within the tail, and adding the tail start of 0.5 s gives 2.9 s in the
        // stream.
        QCOMPARE(state.unconfirmedSegments.last().end, 2.9f);
        // Energy covers the whole stream, three seconds of ten values, although the last pass read
        // just 2.5 s of audio.
        QCOMPARE(state.bufferEnergy.size(), 30);

        h.stream->stop();
        // Starting again after stop() must give a future that finishes, with no failure message in
        // it.
        QFuture<QString> finished = h.stream->start();
        finished.waitForFinished();
        QCOMPARE(finished.result(), QString());
    }

    void silenceOnlyMovesTheEnergy()
    {
        Harness h;
        h.stream->start();
        QVERIFY(h.feedSecond(false));
        // The silent second was reported as a state with ten energy values, yet the engine was not
        // called.
        QCOMPARE(h.engine->calls().size(), 0);
        QCOMPARE(h.lastState().bufferEnergy.size(), 10);
        QCOMPARE(h.lastState().bufferEnergy.first(), 0.0f);

        QVERIFY(h.feedSecond(true));
        QCOMPARE(h.engine->calls().size(), 1);
        QVERIFY(h.lastState().bufferEnergy.last() > 0.3f);
        // One more pass after the voice stops catches its last words; then silence is skipped again.
        QVERIFY(h.feedSecond(false));
        QCOMPARE(h.engine->calls().size(), 2);
        QVERIFY(h.feedSecond(false));
        QCOMPARE(h.engine->calls().size(), 2);
    }

    void keepsEverySample()
    {
        Harness h;
        std::vector<float> all;
        TestAudio::voice(all, 0.37);
        TestAudio::silence(all, 0.2);
        // Chunks of 333 samples do not line up with the 100 ms frames, so frames have to be
        // assembled across appends. The min() shortens the last chunk, as the total is not a
        // multiple of 333. The stream is never started here, so no pass runs in between.
        for (size_t at = 0; at < all.size(); at += 333)
            h.stream->appendSamples(std::span<const float>(all).subspan(at, std::min<size_t>(333, all.size() - at)));
        // Compared before takeSamples(), which leaves the buffer empty.
        QCOMPARE(h.stream->samples(), all);
        // The final pass takes them over: all of them, once.
        QCOMPARE(h.stream->takeSamples(), all);
        QVERIFY(h.stream->samples().empty());
    }

    // Samples stored elsewhere (a spool on disk) are dropped once no pass reads them again, never before they are
    // stored; the passes read the same tails as when everything is kept.
    void dropsWhatIsStoredElsewhere_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("firstKept");
        // The first kept sample is the smaller of the stored count and the confirmed end. The
        // third pass confirms b, which ends at 1.0 s, so 1000000 stored samples give 16000, while
        // 4000 stored give 4000.
        QTest::newRow("everything stored: up to the confirmed end") << 1000000 << 16000;
        QTest::newRow("0.25 s stored") << 4000 << 4000;
        QTest::newRow("nothing stored") << 0 << 0;
    }

    void dropsWhatIsStoredElsewhere()
    {
        QFETCH(int, stored);
        QFETCH(int, firstKept);
        Harness h;
        h.stream->setStoredElsewhere([stored] { return size_t(stored); });
        h.engine->script(ScriptedSpeechEngine::segments(
            { { QStringLiteral("a"), 0.0f, 0.5f }, { QStringLiteral("b"), 0.5f, 1.0f } }));
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("a"), 0.0f, 0.5f },
            { QStringLiteral("b"), 0.5f, 1.0f }, { QStringLiteral("c"), 1.0f, 1.8f } }));
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("b"), 0.0f, 0.5f },
            { QStringLiteral("c"), 0.5f, 1.3f }, { QStringLiteral("d"), 1.3f, 2.4f } }));
        h.stream->start();
        // Built as one vector instead of through feedSecond(), so that the kept samples can be
        // compared with exact positions in it.
        std::vector<float> all;
        TestAudio::voice(all, 3.0);
        TestAudio::silence(all, 1.0);
        for (size_t second = 0; second < 4; ++second) {
            const qsizetype before = h.stateCount();
            h.stream->appendSamples(std::span<const float>(all).subspan(second * 16000, 16000));
            QVERIFY(QTest::qWaitFor([&] { return h.stateCount() > before; }, 5000));
        }
        const auto calls = h.engine->calls();
        QVERIFY(calls.size() >= 3);
        QCOMPARE(calls[2].sampleCount, size_t(48000 - 8000));
        // Sample 8000 is the confirmed end after the second pass. Checking the value as well as
        // the count shows that dropping earlier samples did not shift where the pass reads.
        QCOMPARE(calls[2].firstSample, all[8000]);
        // The count includes dropped samples, so positions in the stream keep their meaning: 64000
        // in total, whatever firstKept is.
        QCOMPARE(h.stream->sampleCount(), all.size());
        QCOMPARE(h.stream->firstKeptSample(), size_t(firstKept));
        QVERIFY(h.stream->samples() == std::vector<float>(all.begin() + firstKept, all.end()));
        h.stream->stop();
    }

    // A long silence (a recording left running) is neither kept in memory nor read by the next pass: what was said
    // before it is settled, and the words after it are recognised in a window of their own.
    void aLongSilenceIsSettled()
    {
        Harness h;
        // Claims that everything is stored at any time, so storage never holds back the dropping
        // and the settling alone decides what stays.
        h.stream->setStoredElsewhere([] { return std::numeric_limits<size_t>::max(); });
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("so"), 0.0f, 0.4f } }));
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("so"), 0.0f, 0.4f } }));
        h.stream->start();
        QVERIFY(h.feedSecond(true));
        for (int second = 0; second < 45; ++second)
            QVERIFY(h.feedSecond(false));
        QCOMPARE(h.engine->calls().size(), 2); // the voiced second, and the one after it
        // A lone segment would stay unconfirmed under the rule of the last two; the silence after
        // it is what confirms it.
        QCOMPARE(texts(h.lastState().confirmedSegments), QStringList { "so" });
        QVERIFY(h.lastState().unconfirmedSegments.isEmpty());
        // Uses the default limit, as the Harness does. The checks below allow one fed second on
        // top of it.
        const auto longestTail = size_t(StreamingSettings().maxTailSeconds * 16000);
        QVERIFY2(
            h.stream->samples().size() <= longestTail + 16000, qPrintable(QString::number(h.stream->samples().size())));

        QVERIFY(h.feedSecond(true));
        QCOMPARE(h.engine->calls().size(), 3);
        QVERIFY2(h.engine->calls().last().sampleCount <= longestTail + 16000,
            qPrintable(QString::number(h.engine->calls().last().sampleCount)));
        h.stream->stop();
    }

    void failedRecognitionEndsTheStreamWithItsMessage()
    {
        Harness h;
        h.engine->script(RecognitionOutcome::failure(QStringLiteral("decoder exploded")));
        QFuture<QString> finished = h.stream->start();
        std::vector<float> second;
        TestAudio::voice(second, 1.0);
        h.stream->appendSamples(second);
        // Waits for the future instead of a new state, because the failure message arrives as the
        // result of the stream.
        QVERIFY(QTest::qWaitFor([&] { return finished.isFinished(); }, 5000));
        QCOMPARE(finished.result(), QStringLiteral("decoder exploded"));
    }

    void settlesAtPhrasePauses_data()
    {
        // Levels: one character per 100 ms frame of the stream, 'v' voiced, '.' silent. Segments in stream seconds.
        QTest::addColumn<QString>("levels");
        QTest::addColumn<double>("tailStart");
        QTest::addColumn<QList<SpeechSegment>>("segments");
        QTest::addColumn<double>("settledStart");
        QTest::addColumn<int>("settledSegments");

        const SpeechSegment a { QStringLiteral("a"), 0.0f, 1.0f };
        const SpeechSegment b { QStringLiteral("b"), 1.8f, 2.3f };
        // Without a usable pause the tail start comes back unchanged and no segment is settled,
        // even though a was recognised.
        QTest::newRow("no pause") << "vvvvvvvvvvvvvvv" << 0.0 << QList { a } << 0.0 << 0;
        // Five silent frames, 500 ms, are not enough; the rows below settle at pauses of seven and
        // eight frames.
        QTest::newRow("pause too short") << "vvvvvvvvvv.....vvvvv" << 0.0 << QList { a, b } << 0.0 << 0;
        // The next tail keeps 300 ms of the pause as a lead-in.
        QTest::newRow("phrase before a pause") << "vvvvvvvvvv........vvvvv" << 0.0 << QList { a, b } << 1.5 << 1;
        // The pause runs from 1.0 to 1.8 s, so the tail moves to 1.8 - 0.3 = 1.5 s even with no
        // segment to confirm.
        QTest::newRow("nothing recognised") << "vvvvvvvvvv........vvvvv" << 0.0 << QList<SpeechSegment> {} << 1.5 << 0;
        QTest::newRow("silence up to now settles all") << "vvvvvvvvvv........" << 0.0 << QList { a } << 1.5 << 1;
        // Cutting at 1.5 s would split this segment, which runs from 0.0 to 2.2 s, so the tail
        // stays where it was.
        QTest::newRow("a segment across the only pause")
            << "vvvvvvvvvv........vvvvv" << 0.0 << QList { SpeechSegment { QStringLiteral("ab"), 0.0f, 2.2f } } << 0.0
            << 0;
        // The pauses are 0.5 to 1.2 s and 1.7 to 2.4 s. The second segment crosses the later one,
        // so the earlier one is used: 1.2 - 0.3 = 0.9 s, with the first segment confirmed.
        QTest::newRow("across the last pause, clean at an earlier one")
            << "vvvvv.......vvvvv.......vvv" << 0.0
            << QList { SpeechSegment { QStringLiteral("a"), 0.0f, 0.5f },
                   SpeechSegment { QStringLiteral("b"), 1.2f, 2.6f } }
            << 0.9 << 1;
        // The first ten silent frames end at the tail start of 1.0 s and are ignored. The pause
        // from 1.5 to 2.2 s counts, giving 2.2 - 0.3 = 1.9 s.
        QTest::newRow("a pause before the tail does not count")
            << "..........vvvvv.......vvvv" << 1.0 << QList<SpeechSegment> {} << 1.9 << 0;
    }

    void settlesAtPhrasePauses()
    {
        QFETCH(QString, levels);
        QFETCH(double, tailStart);
        QFETCH(QList<SpeechSegment>, segments);
        QFETCH(double, settledStart);
        QFETCH(int, settledSegments);
        QList<float> frames;
        for (const QChar c : levels)
            frames.append(c == QLatin1Char('v') ? 0.8f : 0.0f);
        // Rounds instead of truncating, since a product such as 1.9 times the rate may land just
        // below the whole sample number.
        const auto sample = [](double seconds) { return size_t(std::lround(seconds * VoiceActivity::sampleRate)); };
        const StreamingTranscriber::Settled settled = StreamingTranscriber::settleAtPause(frames, sample(tailStart),
            size_t(levels.size()) * VoiceActivity::frameLength, segments, StreamingSettings {});
        QCOMPARE(settled.tailStart, sample(settledStart));
        QCOMPARE(settled.confirmedSegments, qsizetype(settledSegments));
    }

    void nextPassStartsAfterThePause()
    {
        // One second of speech, a second of silence, more speech: the speech before the pause is confirmed and
        // the next pass reads from the end of the pause on (with a 300 ms lead-in), not from the start.
        Harness h;
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("hello"), 0.1f, 0.9f } }));
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("hello"), 0.1f, 0.9f } }));
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("there"), 0.3f, 0.8f } }));
        h.stream->start();
        QVERIFY(h.feedSecond(true));
        QVERIFY(h.feedSecond(false));
        QCOMPARE(texts(h.lastState().confirmedSegments), QStringList { "hello" });
        QCOMPARE(texts(h.lastState().unconfirmedSegments), QStringList {});
        QVERIFY(h.feedSecond(true));
        const auto calls = h.engine->calls();
        QCOMPARE(calls.size(), 3);
        // The silence ends at 2.0 s, so the tail starts at 1.7 s, or sample 27200, and the third
        // pass reads 20800 samples.
        QCOMPARE(calls[2].sampleCount, size_t(48000 - 27200));
        QCOMPARE(texts(h.lastState().confirmedSegments), QStringList { "hello" });
        QCOMPARE(texts(h.lastState().unconfirmedSegments), QStringList { "there" });
        QCOMPARE(h.lastState().unconfirmedSegments.first().start, 1.7f + 0.3f);
    }

    void tailNeverOutgrowsItsLimit()
    {
        // Speech without pauses and segments that never confirm: once the tail passes the limit, what the pass
        // read is confirmed and the next pass starts at the limit.
        StreamingSettings settings;
        settings.maxTailSeconds = 2.0;
        Harness h(settings);
        // Each of the first three passes returns one segment, which the rule of the last two would
        // never confirm. Their tails are 1, 2 and 3 s long, so the third is the first to exceed
        // the limit of 2 s.
        for (int i = 0; i < 3; ++i)
            h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("on"), 0.0f, 0.8f } }));
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("and on"), 0.0f, 1.2f } }));
        h.stream->start();
        for (int i = 0; i < 4; ++i)
            QVERIFY(h.feedSecond(true));
        const auto calls = h.engine->calls();
        QCOMPARE(calls.size(), 4);
        QCOMPARE(calls[2].sampleCount, size_t(48000));
        // After the third pass the tail start has moved on by the limit, to 2.0 s or sample 32000,
        // so the fourth pass reads 2 s of audio.
        QCOMPARE(calls[3].sampleCount, size_t(64000 - 32000));
        QCOMPARE(texts(h.lastState().confirmedSegments), QStringList { "on" });
        QCOMPARE(texts(h.lastState().unconfirmedSegments), QStringList { "and on" });
    }

    void repetitionCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("repetitive");
        QTest::newRow("runaway loop") << QStringLiteral("thank you ").repeated(40) << true;
        QTest::newRow("ordinary sentence")
            << QStringLiteral("We agreed to ship the release on Friday after the last review of the store listing.")
            << false;
        // Eleven characters that do nothing but repeat are still not flagged, so a short genuine
        // answer is not taken for a runaway loop of 400 characters.
        QTest::newRow("too short to judge") << QStringLiteral("no no no no") << false;
    }

    void repetitionCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, repetitive);
        QCOMPARE(StreamingTranscriber::isRepetitive(text, 60, 2.4f), repetitive);
    }
};

// Runs the tests under a QCoreApplication, which needs no display. The moc output is included
// below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(StreamingTranscriberTest)
#include "StreamingTranscriberTest.moc"
