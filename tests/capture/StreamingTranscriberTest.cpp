#include "StreamingTranscriber.h"
#include "ScriptedSpeechEngine.h"
#include "TestAudio.h"

#include <QTest>

class StreamingTranscriberTest : public QObject {
    Q_OBJECT

private:
    struct Harness {
        std::shared_ptr<ScriptedSpeechEngine> engine = std::make_shared<ScriptedSpeechEngine>();
        std::mutex mutex;
        QList<StreamingState> states;
        std::unique_ptr<StreamingTranscriber> stream;

        Harness()
        {
            stream = std::make_unique<StreamingTranscriber>(engine, DecodingOptions::forLanguage(QStringLiteral("en")),
                StreamingSettings {}, [this](const StreamingState &state) {
                    std::lock_guard lock(mutex);
                    states.append(state);
                });
        }
        qsizetype stateCount()
        {
            std::lock_guard lock(mutex);
            return states.size();
        }
        StreamingState lastState()
        {
            std::lock_guard lock(mutex);
            return states.last();
        }
        /** Feeds one second of audio and waits for the pass it triggers. */
        bool feedSecond(bool voiced)
        {
            const qsizetype before = stateCount();
            std::vector<float> second;
            if (voiced)
                TestAudio::voice(second, 1.0);
            else
                TestAudio::silence(second, 1.0);
            stream->appendSamples(second);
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
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("a"), 0.0f, 0.5f },
            { QStringLiteral("b"), 0.5f, 1.0f }, { QStringLiteral("c"), 1.0f, 1.8f } }));
        h.engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("b"), 0.0f, 0.5f },
            { QStringLiteral("c"), 0.5f, 1.3f }, { QStringLiteral("d"), 1.3f, 2.4f } }));
        h.stream->start();

        QVERIFY(h.feedSecond(true));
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
        QCOMPARE(calls[2].sampleCount, size_t(48000 - 8000));
        QCOMPARE(calls[2].options.language, QStringLiteral("en"));
        const StreamingState state = h.lastState();
        QCOMPARE(texts(state.confirmedSegments), (QStringList { "a", "b" }));
        QCOMPARE(texts(state.unconfirmedSegments), (QStringList { "c", "d" }));
        QCOMPARE(state.confirmedSegments.last().start, 0.5f);
        QCOMPARE(state.unconfirmedSegments.last().end, 2.9f);
        QCOMPARE(state.bufferEnergy.size(), 30);

        h.stream->stop();
        QFuture<QString> finished = h.stream->start();
        finished.waitForFinished();
        QCOMPARE(finished.result(), QString());
    }

    void silenceOnlyMovesTheEnergy()
    {
        Harness h;
        h.stream->start();
        QVERIFY(h.feedSecond(false));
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
        for (size_t at = 0; at < all.size(); at += 333)
            h.stream->appendSamples(std::span<const float>(all).subspan(at, std::min<size_t>(333, all.size() - at)));
        QCOMPARE(h.stream->samples(), all);
        // The final pass takes them over: all of them, once.
        QCOMPARE(h.stream->takeSamples(), all);
        QVERIFY(h.stream->samples().empty());
    }

    void failedRecognitionEndsTheStreamWithItsMessage()
    {
        Harness h;
        h.engine->script(RecognitionOutcome::failure(QStringLiteral("decoder exploded")));
        QFuture<QString> finished = h.stream->start();
        std::vector<float> second;
        TestAudio::voice(second, 1.0);
        h.stream->appendSamples(second);
        QVERIFY(QTest::qWaitFor([&] { return finished.isFinished(); }, 5000));
        QCOMPARE(finished.result(), QStringLiteral("decoder exploded"));
    }

    void repetitionCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("repetitive");
        QTest::newRow("runaway loop") << QStringLiteral("thank you ").repeated(40) << true;
        QTest::newRow("ordinary sentence")
            << QStringLiteral("We agreed to ship the release on Friday after the last review of the store listing.")
            << false;
        QTest::newRow("too short to judge") << QStringLiteral("no no no no") << false;
    }

    void repetitionCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, repetitive);
        QCOMPARE(StreamingTranscriber::isRepetitive(text, 60, 2.4f), repetitive);
    }
};

QTEST_GUILESS_MAIN(StreamingTranscriberTest)
#include "StreamingTranscriberTest.moc"
