/*
 * Checks the pass that turns a finished recording into text and dialogue. FinalPass::run gets a
 * speech engine, a diarization service, the audio, the live caption to fall back on and a progress
 * callback, and its outcome carries a transcription and an error text. One group of tests makes
 * recognition or diarization fail and checks what is kept and reported. Another runs the same
 * samples from memory and from a spool file and expects equal results. The rest cover a spool cut
 * short during use and a recording under the minimum length.
 */
#include "FinalPass.h"

#include "DiarizationEngine.h"
#include "DiarizationService.h"
#include "ScriptedSpeechEngine.h"
#include "SpoolSampleSource.h"
#include "WindowedRecognition.h"

#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>

Q_DECLARE_METATYPE(RecognitionOutcome)

namespace {

// Goes through the data table as an int and is cast back when the diarizer is built.
enum class Diarization { works, modelsFail, runFails };

/** Diarization whose models or run can be made to fail, as a missing model file or a failed run does. */
class FailingDiarization : public DiarizationEngine {
public:
    explicit FailingDiarization(Diarization behaviour)
        : m_behaviour(behaviour)
    {
    }
    std::shared_ptr<Models> prepareModels() override
    {
        // Thrown while loading, before any manager exists, so the pass reports a model problem and
        // not a failed run.
        if (m_behaviour == Diarization::modelsFail)
            throw std::runtime_error("the model file is damaged");
        return std::make_shared<Models>();
    }
    // Hands the behaviour on, because runFails must let the models load and throw only once the
    // manager runs.
    std::unique_ptr<Manager> createManager(std::shared_ptr<Models>) override
    {
        return std::make_unique<Runner>(m_behaviour);
    }

private:
    class Runner : public Manager {
    public:
        explicit Runner(Diarization behaviour)
            : m_behaviour(behaviour)
        {
        }
        QList<TimedSegment> performCompleteDiarization(std::span<const float>, int, double) override
        {
            if (m_behaviour == Diarization::runFails)
                throw std::runtime_error("out of memory");
            // Fixed turns that meet at 2 s, whatever the audio. In the table below "We should ship
            // it." (0 to 1.5) falls to S1 and "Agreed." (2.5 to 3.5) to S2.
            return { { QStringLiteral("S1"), 0.0f, 2.0f }, { QStringLiteral("S2"), 2.0f, 10.0f } };
        }

    private:
        Diarization m_behaviour;
    };
    Diarization m_behaviour;
};

/**
 * Reads a recording window by window, as the app's engine does, and hears each window as one segment that names its
 * length and the sum of its samples; keeps every window it was given.
 */
class WindowedEngine : public SpeechEngine {
public:
    // Times in the result count from the start of the window; transcribeRecording moves them to
    // the recording's own time.
    RecognitionOutcome transcribe(
        std::span<const float> window, const DecodingOptions &, const std::atomic_bool *) override
    {
        double sum = 0;
        for (const float sample : window)
            sum += sample;
        // The text serves as a fingerprint of the audio: windows cut at another place or holding
        // other samples show up as different text, so comparing strings compares what the engine
        // heard. Twelve digits keep small differences in the sum visible.
        const QString heard
            = QStringLiteral("window of %1 samples summing to %2.").arg(window.size()).arg(sum, 0, 'g', 12);
        // The windows may be read and written from different threads, so both sides take the lock.
        std::lock_guard lock(m_mutex);
        m_windows.append(heard);
        return ScriptedSpeechEngine::segments({ { heard, 0.0f, float(window.size()) / FinalPass::sampleRate } });
    }
    RecognitionOutcome transcribeRecording(const SampleSource &audio, const DecodingOptions &options,
        const std::atomic_bool *cancel, const ProgressHandler &progress) override
    {
        return WindowedRecognition::run(
            audio,
            [&](std::span<const float> window, double offset, const WindowedRecognition::WindowProgress &) {
                RecognitionOutcome outcome = transcribe(window, options, cancel);
                // Shifts the segments by the window's offset in seconds: one from 0 to 20 in a
                // window that begins at 25 becomes 25 to 45. Without this every window's lines
                // would pile up at the start and match the wrong turns. first() relies on
                // transcribe returning at least one result.
                for (auto &segment : outcome.results.first().segments) {
                    segment.start += float(offset);
                    segment.end += float(offset);
                }
                return outcome;
            },
            progress);
    }
    bool hasTokenizer() const override { return true; }
    int maxTokenContext() const override { return 448; }
    [[nodiscard]] QStringList windows() const
    {
        std::lock_guard lock(m_mutex);
        return m_windows;
    }

private:
    // Mutable so that the const windows() can lock it.
    mutable std::mutex m_mutex;
    QStringList m_windows;
};

/** Two voices taking turns: phrases of 2.5 s at alternating pitches, 0.6 s apart, up to `count` samples. */
std::vector<float> conversation(qsizetype count, bool pauses = true)
{
    // Starts as silence; the pauses are simply the samples that the loop skips.
    std::vector<float> samples(size_t(count), 0.0f);
    const double phrase = 2.5, pause = pauses ? 0.6 : 0.0;
    for (qsizetype i = 0; i < count; ++i) {
        const double t = double(i) / FinalPass::sampleRate;
        // Position within one phrase and its pause, a cycle of 3.1 s. At 5.8 s it is 2.7, past the
        // 2.5 s phrase, so the sample stays silent. Without pauses the cycle is 2.5 s and the
        // remainder never reaches it, so nothing is skipped.
        const double within = std::fmod(t, phrase + pause);
        if (within >= phrase)
            continue;
        // Odd cycles get the higher voice: with pauses, 4 s is in cycle 1 and sounds at 220, while
        // 1 s is in cycle 0 and sounds at 120.
        const double pitch = int(t / (phrase + pause)) % 2 ? 220 : 120;
        // A slow swell, so that a stretch without pauses still has quieter places to be cut at.
        const double level = 0.2 + 0.1 * std::sin(2 * M_PI * t / 7.3);
        // A tone plus a weaker one at twice the pitch. The level peaks at 0.3 and the two parts at
        // no more than 0.9 together, so samples stay within 0.27 of zero and never clip.
        samples[size_t(i)]
            = float(level * (0.6 * std::sin(2 * M_PI * pitch * t) + 0.3 * std::sin(4 * M_PI * pitch * t)));
    }
    return samples;
}

// Returns an empty string on success and the file's error text otherwise, so a caller can compare
// it with QString() and see the reason on failure. The samples go out as raw floats in the
// machine's own byte order, with the tail bytes straight after them.
QString writeSpoolAudio(const QString &path, const std::vector<float> &samples, const QByteArray &tail = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const auto bytes = qint64(samples.size() * sizeof(float));
    if (file.write(reinterpret_cast<const char *>(samples.data()), bytes) != bytes || file.write(tail) != tail.size())
        return file.errorString();
    return {};
}

} // namespace

class FinalPassTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failuresKeepWhatCameBeforeAndSayWhy_data()
    {
        QTest::addColumn<RecognitionOutcome>("recognised");
        QTest::addColumn<int>("diarization");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("speakers"); // of the dialogue lines (lines of nobody in particular merge)
        QTest::addColumn<QString>("error"); // empty: none

        const RecognitionOutcome twoSpeakers = ScriptedSpeechEngine::segments(
            { { QStringLiteral("We should ship it."), 0.0f, 1.5f }, { QStringLiteral("Agreed."), 2.5f, 3.5f } });
        QTest::newRow("all goes well") << twoSpeakers << int(Diarization::works)
                                       << QStringLiteral("We should ship it. Agreed.") << QStringList { "S1", "S2" }
                                       << QString();
        // Recognition failing also drops the dialogue, although the diarizer works. The engine's
        // message loses its final full stop when it is put inside the parentheses.
        QTest::newRow("recognition fails: the caption, no dialogue")
            << RecognitionOutcome::failure(QStringLiteral("Speech recognition failed (error 7)."))
            << int(Diarization::works) << QStringLiteral("the live caption.") << QStringList()
            << QStringLiteral("The recording could not be transcribed in full (Speech recognition failed (error 7)). "
                              "The note keeps the live caption.");
        // One empty id, not two: with nobody named, both lines have the same speaker, and the
        // pause of 1 s between them is short enough to merge.
        QTest::newRow("speaker models fail: the dialogue names nobody")
            << twoSpeakers << int(Diarization::modelsFail) << QStringLiteral("We should ship it. Agreed.")
            << QStringList { QString() }
            << QStringLiteral("The speaker models could not be loaded (the model file is damaged). The dialogue names "
                              "no speakers.");
        QTest::newRow("diarization fails: the dialogue names nobody")
            << twoSpeakers << int(Diarization::runFails) << QStringLiteral("We should ship it. Agreed.")
            << QStringList { QString() }
            << QStringLiteral("Telling the speakers apart failed (out of memory). The dialogue names no speakers.");
    }

    void failuresKeepWhatCameBeforeAndSayWhy()
    {
        QFETCH(RecognitionOutcome, recognised);
        QFETCH(int, diarization);
        QFETCH(QString, text);
        QFETCH(QStringList, speakers);
        QFETCH(QString, error);

        auto engine = std::make_shared<ScriptedSpeechEngine>();
        engine->script(recognised);
        DiarizationService diarizer(std::make_unique<FailingDiarization>(Diarization(diarization)));
        QList<double> progress;
        // Five seconds covers the scripted segments, which end at 3.5 s, and is above the 3 s
        // below which the service skips diarization. With shorter audio the failing rows would
        // have no failure to report.
        const FinalPass::Outcome outcome = QCoro::waitFor(
            FinalPass::run(engine, DecodingOptions(), &diarizer, QList<float>(5 * FinalPass::sampleRate, 0.1f),
                QStringLiteral("the live caption."), [&progress](double share) { progress.append(share); }));

        QCOMPARE(outcome.transcription.text, text);
        QStringList lineSpeakers;
        for (const auto &line : outcome.transcription.dialogue)
            lineSpeakers.append(line.speakerId);
        QCOMPARE(lineSpeakers, speakers);
        QCOMPARE(outcome.error, error);
        QCOMPARE(progress.last(), 1.0); // the pass ended, whatever its outcome
    }

    // A recording read from its spool, a window or a block at a time, makes the same note as the same samples held
    // in memory: the same windows reach the recogniser, and the same turns come out of the diarization.
    void spooledRecordingMatchesTheOneInMemory_data()
    {
        QTest::addColumn<qsizetype>("samples");
        QTest::addColumn<bool>("pauses");
        QTest::addColumn<QByteArray>("tail"); // bytes after the last whole sample (a write cut short)
        QTest::addColumn<qsizetype>("damaged"); // a sample that is not a number on disk (-1: none)

        // Over 30 s each, so there are several windows. Levels are read 10 s at a time and features 2000 frames
        // (20 s) at a time: recordings that end exactly where a read ends, and ones whose last frame is short.
        QTest::newRow("level reads end exactly at the end")
            << qsizetype(640000) << true << QByteArray() << qsizetype(-1);
        // With frames of 400 samples taken every 160, these 640240 samples hold exactly 4000
        // frames, two full blocks of 2000.
        QTest::newRow("feature blocks end exactly at the end")
            << qsizetype(400 + 3999 * 160) << true << QByteArray() << qsizetype(-1);
        // 560700 samples: 3502 whole frames end at sample 560560, which leaves 140 samples over.
        QTest::newRow("a short last frame") << qsizetype(35 * 16000 + 700) << true << QByteArray() << qsizetype(-1);
        QTest::newRow("no pause for over 30 s: windows cut where it is quietest")
            << qsizetype(75 * 16000) << false << QByteArray() << qsizetype(-1);
        // Two bytes are half a float, so the count must still come out as 544123 samples.
        QTest::newRow("a spool with a cut tail")
            << qsizetype(34 * 16000 + 123) << true << QByteArray("\x01\x02", 2) << qsizetype(-1);
        // Sample 5000 lies about 0.31 s in, inside the first phrase, so the damage hits sound and
        // not a pause.
        QTest::newRow("a damaged sample reads as silence")
            << qsizetype(34 * 16000) << true << QByteArray() << qsizetype(5000);
    }

    void spooledRecordingMatchesTheOneInMemory()
    {
        QFETCH(qsizetype, samples);
        QFETCH(bool, pauses);
        QFETCH(QByteArray, tail);
        QFETCH(qsizetype, damaged);

        std::vector<float> onDisk = conversation(samples, pauses);
        std::vector<float> inMemory = onDisk;
        if (damaged >= 0) {
            // Only the disk copy gets the bad value. The memory copy holds the zero that the spool
            // is expected to read in its place, so both passes should hear the same audio.
            onDisk[size_t(damaged)] = std::numeric_limits<float>::quiet_NaN();
            inMemory[size_t(damaged)] = 0.0f;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("recording.pcm"));
        QCOMPARE(writeSpoolAudio(path, onDisk, tail), QString());
        QString error;
        const std::shared_ptr<SpoolSampleSource> spooled = SpoolSampleSource::open(path, &error);
        QVERIFY2(spooled, qPrintable(error));
        QCOMPARE(spooled->sampleCount(), samples);
        // Makes sure that the file is really read during the pass; a source that loaded everything
        // up front would make the comparison pointless.
        QVERIFY(!spooled->inMemory());

        // The built-in engine, shared by both passes, since the turns have to come from the
        // samples themselves here.
        DiarizationService diarizer;
        DecodingOptions options;
        options.chunkingStrategy = DecodingOptions::ChunkingStrategy::voiceActivity;
        // Each pass gets its own engine, so that the recorded windows do not mix.
        auto memoryEngine = std::make_shared<WindowedEngine>();
        const FinalPass::Outcome fromMemory = QCoro::waitFor(FinalPass::run(memoryEngine, options, &diarizer,
            QList<float>(inMemory.begin(), inMemory.end()), QString(), [](double) {}));
        auto spoolEngine = std::make_shared<WindowedEngine>();
        QList<double> progress;
        const FinalPass::Outcome fromSpool = QCoro::waitFor(FinalPass::run(spoolEngine, options, &diarizer, spooled,
            QString(), [&progress](double share) { progress.append(share); }));

        QCOMPARE(fromSpool.error, QString());
        QCOMPARE(fromMemory.error, QString());
        // With a single window the test would say nothing about where windows are cut.
        QVERIFY(memoryEngine->windows().size() >= 2);
        // Compares number, order, length and sum of the windows, so a window shifted at a cut is
        // caught even if the final text hides it.
        QCOMPARE(spoolEngine->windows(), memoryEngine->windows());
        QCOMPARE(fromSpool.transcription.text, fromMemory.transcription.text);
        QCOMPARE(fromSpool.transcription.detectedLanguages, fromMemory.transcription.detectedLanguages);
        const auto &expected = fromMemory.transcription.dialogue;
        const auto &actual = fromSpool.transcription.dialogue;
        QCOMPARE(actual.size(), expected.size());
        QStringList speakers;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(actual[i].speakerId, expected[i].speakerId);
            QCOMPARE(actual[i].text, expected[i].text);
            // Exact equality is intended: equal samples have to give equal times, with no
            // tolerance for a different route through the file.
            QCOMPARE(actual[i].start, expected[i].start);
            QCOMPARE(actual[i].end, expected[i].end);
            if (!speakers.contains(expected[i].speakerId))
                speakers.append(expected[i].speakerId);
        }
        QVERIFY2(!speakers.contains(QString()), "the diarization found no turns: the comparison would say little");
        QCOMPARE(progress.last(), 1.0);
        // Neither a cut tail nor a damaged sample counts as a failed read.
        QVERIFY(!spooled->hasFailed());
    }

    // The spool is cut short while the pass reads it (the disk failed, the file was replaced): the pass says so,
    // keeps the caption, and the source tells its owner the audio was not all heard.
    void aSpoolThatCannotBeReadToItsEndIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("recording.pcm"));
        QCOMPARE(writeSpoolAudio(path, conversation(20 * 16000)), QString());
        const std::shared_ptr<SpoolSampleSource> spooled = SpoolSampleSource::open(path);
        QVERIFY(spooled);
        // Has to come after the open: the source has then already taken the recording as 20 s
        // long, and reading past 5 s fails. Cutting the file first would just give a shorter,
        // valid recording.
        QVERIFY(QFile::resize(path, 5 * 16000 * qint64(sizeof(float))));

        DiarizationService diarizer;
        DecodingOptions options;
        options.chunkingStrategy = DecodingOptions::ChunkingStrategy::voiceActivity;
        const FinalPass::Outcome outcome = QCoro::waitFor(FinalPass::run(std::make_shared<WindowedEngine>(), options,
            &diarizer, spooled, QStringLiteral("the live caption."), [](double) {}));
        QCOMPARE(outcome.transcription.text, QStringLiteral("the live caption."));
        QVERIFY(outcome.transcription.dialogue.isEmpty());
        // Two messages nested: the read error becomes the reason inside the recognition error,
        // again without its own full stop.
        QCOMPARE(outcome.error,
            QStringLiteral("The recording could not be transcribed in full (The recording could not be read back (the "
                           "file is shorter than it was)). The note keeps the live caption."));
        // The flag is separate from the outcome's error, so whoever holds the source can still
        // learn that the audio was not fully read.
        QVERIFY(spooled->hasFailed());
    }

    void withoutEnoughAudioTheCaptionIsTheText()
    {
        auto engine = std::make_shared<ScriptedSpeechEngine>();
        // Set to throw on a run, so diarizing this recording by mistake would leave an error in
        // the outcome.
        DiarizationService diarizer(std::make_unique<FailingDiarization>(Diarization::runFails));
        // One sample below the minimum, the longest recording that is still skipped.
        const FinalPass::Outcome outcome = QCoro::waitFor(
            FinalPass::run(engine, DecodingOptions(), &diarizer, QList<float>(FinalPass::minimumSamples - 1, 0.1f),
                QStringLiteral("so the [BLANK_AUDIO] plan"), [](double) {}));
        // The caption is cleaned even when it stands in for recognition: the noise mark becomes a
        // full stop on the word before it.
        QCOMPARE(outcome.transcription.text, QStringLiteral("so the. plan"));
        QVERIFY(outcome.transcription.dialogue.isEmpty());
        // Too little audio is a normal result, not a failure, and the engine must not have been
        // called at all.
        QCOMPARE(outcome.error, QString());
        QVERIFY(engine->calls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(FinalPassTest)
#include "FinalPassTest.moc"
