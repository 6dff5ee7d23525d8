#include "SpeechTranscriber.h"
#include "AudioAccess.h"
#include "DiarizationEngine.h"
#include "MemorySampleSource.h"
#include "RecordingSpool.h"
#include "ScriptedSpeechEngine.h"
#include "SpeechModelManager.h"
#include "SpooledRecording.h"
#include "SystemAudioRecorder.h"
#include "TestAudio.h"
#include "TranscriptionLanguage.h"
#include "WhisperTestModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

// QFETCH and addColumn carry values in a QVariant, which needs these types registered. Without
// this the data tables below would not compile.
Q_DECLARE_METATYPE(SpeechSegment)
Q_DECLARE_METATYPE(RecognitionOutcome)
Q_DECLARE_METATYPE(RecordingSource)
Q_DECLARE_METATYPE(MicPermissionStatus)

using Kinds = QList<ModelLoadState::Kind>;

namespace {

/** Audio services answered by the test: permissions as scripted, microphone chunks pushed by hand. */
class TestAudioAccess : public AudioAccess {
public:
    // `status` is what the transcriber reads without asking, `answer` what a request will yield.
    // Keeping them apart lets a row tell "asked and refused" from "refused without asking".
    MicPermissionStatus status = MicPermissionStatus::granted;
    MicPermissionStatus answer = MicPermissionStatus::granted;
    // Counts the requests, so a test can show that an already denied permission is not asked for
    // again.
    int microphoneRequests = 0;
    // Empty means the microphone starts; any other text is returned as the reason it did not.
    QString microphoneError;
    bool systemAudioAllowed = true;
    // Unset means that starting the system audio capture succeeds.
    std::optional<SystemAudioRecorder::CaptureError> systemAudioError;

    MicPermissionStatus microphoneStatus() override { return status; }
    QCoro::Task<MicPermissionStatus> requestMicrophone() override
    {
        // The answer also becomes the current status, so a later `microphoneStatus` agrees with
        // what the request returned.
        ++microphoneRequests;
        status = answer;
        co_return answer;
    }
    QString startMicrophone(MicrophoneCapture::ChunkConsumer consumer) override
    {
        // The consumer is kept only on success, so after a scripted error `speak` finds no
        // recording to feed.
        if (microphoneError.isEmpty())
            m_consumer = std::move(consumer);
        return microphoneError;
    }
    // Dropping the consumer is what ends delivery: from here on `speak` returns false.
    void stopMicrophone() override { m_consumer = {}; }
    /** Hands samples to the running microphone recording, as the capture thread would. */
    bool speak(const std::vector<float> &samples)
    {
        // False means that no microphone recording is running. Most tests check this result, so
        // samples that went nowhere fail the test at once and not later as a missing caption.
        if (!m_consumer)
            return false;
        // The consumer runs synchronously on the test's thread; the samples only have to live
        // until it returns.
        m_consumer(samples.data(), qsizetype(samples.size()), 0);
        return true;
    }

    QCoro::Task<bool> requestSystemAudio() override { co_return systemAudioAllowed; }
    QCoro::Task<std::optional<SystemAudioRecorder::CaptureError>> startSystemAudio(SystemAudioRecorder &) override
    {
        // The recorder is never started: the test appends the call's audio to it directly.
        co_return systemAudioError;
    }

private:
    // Empty while the microphone is stopped; set between a successful start and the next stop.
    MicrophoneCapture::ChunkConsumer m_consumer;
};

/** Lowers the largest file this process may write, as a full disk would stop it; restored when it goes. */
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead of killing the process
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // Starting from the current limits leaves the hard limit as it was. Only the soft one is
        // lowered, and a process may raise that again up to the hard limit, which the destructor
        // relies on.
        rlimit limit = m_previous;
        limit.rlim_cur = rlim_t(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Runs on an early return from a failed check too, so the low limit does not reach the tests
    // that follow.
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous {};
};

/** Diarization that reports fixed turns and counts its runs; its runs fail while `failing` is set. */
class TestDiarization : public DiarizationEngine {
public:
    // The counter and the flag are shared because the engine itself is moved into the transcriber:
    // the test keeps its own pointers to read one and set the other. Without a `failing` flag the
    // runs succeed.
    explicit TestDiarization(std::shared_ptr<std::atomic_int> runs, std::shared_ptr<std::atomic_bool> failing = {})
        : m_runs(std::move(runs))
        , m_failing(std::move(failing))
    {
    }
    std::shared_ptr<Models> prepareModels() override { return std::make_shared<Models>(); }
    // Each manager gets the same shared counter and flag, so the count adds up over however many
    // managers are created.
    std::unique_ptr<Manager> createManager(std::shared_ptr<Models>) override
    {
        return std::make_unique<TestManager>(m_runs, m_failing);
    }

private:
    class TestManager : public Manager {
    public:
        TestManager(std::shared_ptr<std::atomic_int> runs, std::shared_ptr<std::atomic_bool> failing)
            : m_runs(std::move(runs))
            , m_failing(std::move(failing))
        {
        }
        // Ignores the audio and returns the same two turns: S1 from 0 to 2 s and S2 from 2 to 10
        // s. A segment at 0–1.5 s therefore belongs to S1 and one at 2.5–3.5 s to S2.
        QList<TimedSegment> performCompleteDiarization(std::span<const float>, int, double) override
        {
            // Counted before the failure check, so a run that throws is counted as well.
            ++*m_runs;
            // The flag is read at each run, so a test may set it after the transcriber has been
            // built.
            if (m_failing && *m_failing)
                throw std::runtime_error("out of memory");
            return { { QStringLiteral("S1"), 0.0f, 2.0f }, { QStringLiteral("S2"), 2.0f, 10.0f } };
        }

    private:
        std::shared_ptr<std::atomic_int> m_runs;
        std::shared_ptr<std::atomic_bool> m_failing;
    };
    std::shared_ptr<std::atomic_int> m_runs;
    std::shared_ptr<std::atomic_bool> m_failing;
};

/** A transcriber over a scripted engine and the test's audio services. */
struct Harness {
    // The order of these members matters: they are initialised as declared, and the transcriber's
    // initialiser uses the counter and the flag above it.
    std::shared_ptr<ScriptedSpeechEngine> engine = std::make_shared<ScriptedSpeechEngine>();
    std::shared_ptr<std::atomic_int> diarizations = std::make_shared<std::atomic_int>(0);
    std::shared_ptr<std::atomic_bool> diarizationFails = std::make_shared<std::atomic_bool>(false);
    SpeechTranscriber *transcriber
        = new SpeechTranscriber(std::make_unique<TestDiarization>(diarizations, diarizationFails));
    // Handed to the transcriber in the constructor. The pointer is kept so that tests can script
    // permissions and push samples; the harness itself deletes only the transcriber.
    TestAudioAccess *audio = new TestAudioAccess;

    /** modelPath: a real model for whisper.cpp; empty for the scripted engine. */
    explicit Harness(const QString &modelPath = {})
    {
        transcriber->setAudioAccess(audio);
        // "scripted" is a name and not a file: the factory below ignores the path it is given. The
        // model tests later compare against it to see that the first model is still in use.
        transcriber->modelManager()->setCustomModelPath(modelPath.isEmpty() ? QStringLiteral("scripted") : modelPath);
        if (modelPath.isEmpty()) {
            // With a real model path the manager keeps its own way of loading, so that test runs
            // whisper.cpp. Otherwise the lambda holds its own share of the engine, the same object
            // on which the test queues outcomes and reads calls.
            transcriber->modelManager()->setEngineFactory(
                [engine = engine](const QString &, const std::optional<KnownSpeechModel> &) {
                    // An engine with an empty message is a successful load; a failed one has no
                    // engine and a message, as in `choosingAModelFile`.
                    return SpeechEngineLoad { engine, {} };
                });
        }
        StreamingSettings settings;
        // A short interval between live passes keeps the waits short. `callLoopCommits` counts on
        // several idle rounds passing within its 400 ms wait.
        settings.passInterval = 0.25;
        transcriber->setStreamingSettings(settings);
    }
    // Deleting the transcriber while it still records is allowed here, and
    // `aDiscardedTranscriberStopsPublishing` does just that.
    ~Harness() { delete transcriber; }

    // Runs the event loop until the start has been decided. There is no result to return: a
    // refused start shows only in `isRecording` and the states, so tests check those next.
    void start(RecordingSource source) { QCoro::waitFor(transcriber->startRecording(source)); }
    /** Appends call audio whose sample at absolute index i is i / 1 000 000, so a window shows where it starts. */
    void playCall(double seconds)
    {
        // Needs a running system audio recording, since there is no recorder otherwise. At 16,000
        // samples a second, 3 s give 48,000 samples, and the ramp starts at 0 again on every call.
        std::vector<float> samples(size_t(seconds * TestAudio::rate));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(i) / 1e6f;
        // The last chunk is cut to what is left, so lengths that are no multiple of 1,600 samples
        // do not read past the end.
        for (size_t at = 0; at < samples.size(); at += 1600) // 100 ms chunks, as the capture delivers them
            transcriber->systemAudioRecorder()->appendChunk(
                samples.data() + at, qsizetype(std::min<size_t>(1600, samples.size() - at)));
    }
};

// Lays the texts end to end, each `length` seconds long: two texts at 0.3 become 0–0.3 s and
// 0.3–0.6 s. The language is the one the result claims, whatever the texts are written in.
RecognitionOutcome segmentsAt(const QStringList &texts, float length = 1.0f, const QString &language = "en")
{
    QList<SpeechSegment> segments;
    // The list's size before the append is the index of the new segment, which gives its start;
    // one more gives its end.
    for (const auto &text : texts)
        segments.append({ text, float(segments.size()) * length, float(segments.size() + 1) * length });
    return ScriptedSpeechEngine::segments(segments, language);
}

void setLanguage(const QString &raw)
{
    // A default QSettings finds its store by the organisation and application names, so
    // `initTestCase` has to set those before the first call.
    QSettings().setValue(QLatin1String(TranscriptionLanguages::settingsKey), raw);
}

} // namespace

// One QtTest class for the transcriber's whole life: loading a model, live passes, the final pass,
// spooling to disk, refused starts and changing the model file. Slots ending in `_data` fill the
// table for the slot of the same name, which then runs once for each row. The generated model file
// is written once and shared; each test builds its own transcriber.
class SpeechTranscriberTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_modelPath;

private Q_SLOTS:
    void initTestCase()
    {
        // Names of the tests' own keep the language and model path they store apart from the
        // settings of the real application.
        QCoreApplication::setOrganizationName(QStringLiteral("QuimblyTests"));
        QCoreApplication::setApplicationName(QStringLiteral("SpeechTranscriberTest"));
        QVERIFY(m_dir.isValid());
        m_modelPath = m_dir.filePath(QStringLiteral("tiny.bin"));
        // `write` returns an error text, so comparing with an empty string shows the reason when
        // the model could not be written.
        QCOMPARE(WhisperTestModel::write(m_modelPath, WhisperTestModel::tiny()), QString());
    }

    // Runs before every data row. Without it the German set by
    // `languageSettingIsReadForEveryRecognition` could stay behind for later tests.
    void init() { setLanguage(QStringLiteral("automatic")); }

    void preparation_data()
    {
        QTest::addColumn<QByteArray>("contents"); // "-" for no file at all
        QTest::addColumn<bool>("loads");

        QFile model(m_modelPath);
        QVERIFY(model.open(QIODevice::ReadOnly));
        const QByteArray bytes = model.readAll();
        // Only the first byte changes; the length and the rest stay valid, so this row fails on
        // the header alone.
        QByteArray wrongHeader = bytes;
        wrongHeader[0] = 'X';

        QTest::newRow("generated model") << bytes << true;
        // "-" leaves the path without a file, while the empty array in the next row writes a file
        // of zero bytes. Both have to fail, but they are different cases for the loader.
        QTest::newRow("missing") << QByteArray("-") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("truncated") << bytes.left(bytes.size() / 2) << false;
        QTest::newRow("wrong header") << wrongHeader << false;
    }

    void preparation()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, loads);

        const QString path = m_dir.filePath(QStringLiteral("candidate.bin"));
        // All rows use the same path. Without the removal, the "missing" row would find the file
        // the row before it wrote and load it.
        QFile::remove(path);
        if (contents != "-") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        // Built without the harness, so the manager's own loader reads the candidate file.
        SpeechTranscriber transcriber;
        transcriber.setAudioAccess(new TestAudioAccess);
        transcriber.modelManager()->setCustomModelPath(path);
        // Setting a path loads nothing; the state leaves idle only when preparation is asked for.
        QCOMPARE(transcriber.modelState(), ModelLoadState::idle());
        // The kind is read inside the signal handler, so the list holds the states in the order
        // they were published and a skipped or repeated one would show.
        Kinds kinds;
        connect(&transcriber, &SpeechTranscriber::modelStateChanged, this,
            [&] { kinds.append(transcriber.modelState().kind); });

        QCoro::waitFor(transcriber.prepareModelIfNeeded());

        if (loads) {
            QCOMPARE(kinds, (Kinds { ModelLoadState::Kind::loading, ModelLoadState::Kind::ready }));
        } else {
            QCOMPARE(kinds, (Kinds { ModelLoadState::Kind::loading, ModelLoadState::Kind::failed }));
            // A failure has to come with something to tell the user.
            QVERIFY(!transcriber.modelState().message.isEmpty());
            // A failed model keeps recording from starting.
            QCoro::waitFor(transcriber.startRecording(RecordingSource::systemAudio));
            QVERIFY(!transcriber.isRecording());
        }
    }

    void concurrentPreparationsShareOneLoad()
    {
        // The factory set below replaces the harness's own before anything has been loaded, so
        // each load passes through the counter.
        Harness h;
        std::atomic_int loads = 0;
        h.transcriber->modelManager()->setEngineFactory(
            [&, engine = h.engine](const QString &, const std::optional<KnownSpeechModel> &) {
                ++loads;
                // Keeps the first load going while the second request arrives. A load that ended
                // at once could let the second request find a ready model, and nothing would be
                // shared.
                QThread::msleep(100);
                return SpeechEngineLoad { engine, {} };
            });
        auto first = h.transcriber->prepareModelIfNeeded();
        auto second = h.transcriber->prepareModelIfNeeded();
        // Waiting for the second request first shows that it completes only once the shared load
        // is done, and not early because another request was already busy.
        QCoro::waitFor(std::move(second));
        QCOMPARE(h.transcriber->modelState(), ModelLoadState::ready());
        QCoro::waitFor(std::move(first));
        // A request made when the model is ready must not load again either, so the count stays at
        // 1 after three requests.
        QCoro::waitFor(h.transcriber->prepareModelIfNeeded());
        QCOMPARE(loads.load(), 1);
    }

    void recognisesWithTheGeneratedModel()
    {
        // GIVEN the generated model and two seconds of voiced audio from the microphone
        Harness h(m_modelPath);
        // No preparation comes first: starting a recording loads the model itself, as the ready
        // state checked below shows.
        h.start(RecordingSource::microphone);
        QVERIFY(h.transcriber->isRecording());
        QCOMPARE(h.transcriber->modelState(), ModelLoadState::ready());
        std::vector<float> speech;
        TestAudio::voice(speech, 2.0);
        QVERIFY(h.audio->speak(speech));

        // WHEN the recording finishes, whisper.cpp recognises all of it once more
        const FinalTranscription final = QCoro::waitFor(h.transcriber->finishRecording());

        // THEN the window was recognised with language detection (random weights: the words are nonsense)
        QVERIFY(!h.transcriber->isRecording());
        // The words of random weights cannot be predicted, so only the language result is checked:
        // one was detected, it is listed once, and the single value agrees with the list.
        QVERIFY(final.detectedLanguage.has_value());
        QCOMPARE(final.detectedLanguages.size(), 1);
        QCOMPARE(final.detectedLanguages.first(), *final.detectedLanguage);
        QVERIFY(h.transcriber->modelState().isReady());
    }

    // The rows follow one rule: the last two segments of a window stay open, the earlier ones are
    // confirmed, and audio is dropped up to the end of the last confirmed one. A window over 30 s
    // with nothing to confirm is committed whole, so that it cannot grow without end.
    void callLoopCommits_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<RecognitionOutcome>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qint64>("dropped"); // rolling samples discarded after the window
        QTest::addColumn<qint64>("nextWindowStart"); // -1: nothing pending, no further recognition

        // Segments of 1 s each: "one" to "three" are confirmed and end at 3 s, so 3 × 16,000 =
        // 48,000 samples go and the next window starts there.
        QTest::newRow("five segments commit three") << 6.0 << segmentsAt({ "one", "two", "three", "four", "five" })
                                                    << "one two three four five" << qint64(48000) << qint64(48000);
        // Two segments confirm nothing, but 31 s is over the limit, so all 31 × 16,000 = 496,000
        // samples are committed, including the audio after the last segment's end at 20 s.
        QTest::newRow("two segments over 30 s are committed whole")
            << 31.0 << segmentsAt({ "first half", "second half" }, 10) << "first half second half" << qint64(496000)
            << qint64(-1);
        // The same segments one second below the limit: nothing is dropped, and the next pass
        // reads the window again from its start.
        QTest::newRow("two segments under 30 s stay pending") << 29.0 << segmentsAt({ "first half", "second half" }, 10)
                                                              << "first half second half" << qint64(0) << qint64(0);
        // "a" and "b" are the confirmed ones of four, but they end at 0 s, so there is no audio to
        // drop. The caption shows only the two that are still open.
        QTest::newRow("confirmed segments ending at 0 commit nothing")
            << 6.0 << ScriptedSpeechEngine::segments({ { "a", 0, 0 }, { "b", 0, 0 }, { "c", 0, 2 }, { "d", 2, 3 } })
            << "c d" << qint64(0) << qint64(0);
        // A failed pass publishes no caption and drops nothing, so the same audio is tried again
        // in the next round.
        QTest::newRow("failed recognition is no segments")
            << 2.0 << RecognitionOutcome::failure("decoder failed") << "" << qint64(0) << qint64(0);
    }

    void callLoopCommits()
    {
        QFETCH(double, seconds);
        QFETCH(RecognitionOutcome, window);
        QFETCH(QString, caption);
        QFETCH(qint64, dropped);
        QFETCH(qint64, nextWindowStart);

        Harness h;
        h.engine->script(window);
        h.start(RecordingSource::systemAudio);
        QVERIFY(h.transcriber->isRecording());
        QCOMPARE(h.transcriber->source(), RecordingSource::systemAudio);
        // Valid only while the recording runs: after the stop at the end of this test the
        // transcriber has no recorder, so this pointer must not be used beyond that.
        SystemAudioRecorder *recorder = h.transcriber->systemAudioRecorder();
        QVERIFY(recorder);
        QStringList captions;
        connect(h.transcriber, &SpeechTranscriber::liveTextChanged, this,
            [&] { captions.append(h.transcriber->liveText()); });
        // The whole call is appended without returning to the event loop, and the check further
        // down expects the first pass to cover all of it.
        h.playCall(seconds);

        // While audio is pending, the loop recognises again even though nothing new arrives, so a
        // second call shows where the next window begins.
        if (nextWindowStart >= 0) {
            QTRY_VERIFY(h.engine->calls().size() >= 2);
            const QList<ScriptedSpeechEngine::Call> calls = h.engine->calls();
            const ScriptedSpeechEngine::Call &second = calls.at(1);
            // For the first row, 6 s are 96,000 samples; less the 48,000 dropped, 48,000 remain
            // for the second window.
            QCOMPARE(qint64(second.sampleCount), qint64(seconds * TestAudio::rate) - nextWindowStart);
            // The ramp tells the position: a window starting at sample 48,000 begins with 0.048.
            // Both sides use the same float division, so exact equality holds.
            QCOMPARE(second.firstSample, float(nextWindowStart) / 1e6f);
        } else {
            // Here no second call will come, so the drop itself is the sign that the first window
            // has been handled.
            QTRY_COMPARE(recorder->droppedSamples(), dropped);
            QTest::qWait(400); // idle rounds: nothing pending, nothing recognised
            QCOMPARE(h.engine->calls().size(), 1);
        }
        const QList<ScriptedSpeechEngine::Call> calls = h.engine->calls();
        const ScriptedSpeechEngine::Call &first = calls.at(0);
        QCOMPARE(qint64(first.sampleCount), qint64(seconds * TestAudio::rate));
        // The loop chooses its windows itself, so the engine is told not to cut them up; the final
        // pass uses voice activity instead.
        QCOMPARE(first.options.chunkingStrategy, DecodingOptions::ChunkingStrategy::none);
        QVERIFY(first.options.fitEncoderToWindow); // a live pass
        QVERIFY(first.options.tokenBudgetPerSecond > 0);
        QVERIFY(first.options.reuseLanguageDetection);
        // A window over 30 s may be committed whole, so the loop's passes read all of it.
        QVERIFY(!first.options.singleEncoderPass);
        QCOMPARE(recorder->droppedSamples(), dropped);
        if (caption.isEmpty()) {
            // Not even an empty caption may be announced when a pass gave no segments.
            QVERIFY(captions.isEmpty());
        } else {
            QVERIFY(!captions.isEmpty());
            // Only the first caption is compared, since the second pass runs on a shorter window
            // or an unscripted answer and may change the text.
            QCOMPARE(captions.first(), caption);
        }
        // The meter shows the recorder's level window, as the recorder keeps it.
        QCOMPARE(h.transcriber->audioEnergy(), recorder->energyWindow());
        QVERIFY(!h.transcriber->audioEnergy().isEmpty());

        QCOMPARE(QCoro::waitFor(h.transcriber->stopRecording()), h.transcriber->liveText());
        QVERIFY(!h.transcriber->isRecording());
        // A cancelled call releases its recorder, not just the recording flag.
        QVERIFY(!h.transcriber->systemAudioRecorder());
    }

    void finalPass_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<RecognitionOutcome>("live");
        QTest::addColumn<RecognitionOutcome>("final");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("speakers"); // of the dialogue lines, in order

        // At 0.3 s each, both segments end by 0.6 s and so fit the shortest recording of 0.8 s.
        // Cleaning turns the marker into a full stop, which gives "so the. plan is fine fine".
        const RecognitionOutcome live = segmentsAt({ "so the [BLANK_AUDIO] plan", "is fine fine" }, 0.3f);
        // Three results in the order en, pt, en. The repeated language must be listed once, and
        // the last result holds only a marker, which cleans to nothing and adds neither text nor a
        // dialogue line.
        RecognitionOutcome threeLanguages = segmentsAt({ "We should ship it." }, 1.5f);
        threeLanguages.results.append({ QStringLiteral("pt"), { { "Concordo.", 2.5f, 3.5f } } });
        threeLanguages.results.append({ QStringLiteral("en"), { { "[MUSIC]", 4.0f, 5.0f } } });

        // Below one second no final pass runs, so the outcome queued for it is left unused and no
        // language is reported.
        QTest::newRow("0.8 s: the cleaned live caption, no pass, no diarization")
            << 0.8 << live << RecognitionOutcome() << "so the. plan is fine fine" << QStringList() << QStringList();
        // The English segment at 0–1.5 s lies in S1's turn and the Portuguese one at 2.5–3.5 s in
        // S2's, hence one dialogue line for each speaker.
        QTest::newRow("languages in order of first appearance")
            << 6.0 << live << threeLanguages << "We should ship it. Concordo." << QStringList { "en", "pt" }
            << QStringList { "S1", "S2" };
        // The pass itself succeeded, so its language is still reported although its text was not
        // usable. In the next row the recognition failed and there is no language either.
        QTest::newRow("text that cleans to empty falls back to the caption")
            << 2.0 << live << segmentsAt({ "[NOISE]", "(inaudible)" }) << "so the. plan is fine fine"
            << QStringList { "en" } << QStringList();
        QTest::newRow("failed recognition falls back to the caption")
            << 2.0 << live << RecognitionOutcome::failure("out of memory") << "so the. plan is fine fine"
            << QStringList() << QStringList();
    }

    void finalPass()
    {
        QFETCH(double, seconds);
        QFETCH(RecognitionOutcome, live);
        QFETCH(RecognitionOutcome, final);
        QFETCH(QString, text);
        QFETCH(QStringList, languages);
        QFETCH(QStringList, speakers);

        Harness h;
        // Queued in the order the passes run: the first outcome feeds the live caption and the
        // second the final pass.
        h.engine->script(live);
        h.engine->script(final);
        h.start(RecordingSource::microphone);
        QVERIFY(h.transcriber->isRecording());
        std::vector<float> speech;
        TestAudio::voice(speech, seconds);
        QVERIFY(h.audio->speak(speech));
        // This wait makes sure that the live pass has taken its outcome. Finishing earlier could
        // let the final pass take the live one, and the texts and call counts below would no
        // longer fit.
        QTRY_COMPARE(h.transcriber->liveText(), QStringLiteral("so the. plan is fine fine"));
        QVERIFY(!h.transcriber->audioEnergy().isEmpty());
        // The microphone's levels are expected between 0 and 1, both included.
        for (const float level : h.transcriber->audioEnergy())
            QVERIFY(level >= 0 && level <= 1);

        QCOMPARE(h.transcriber->transcriptionProgress(), 0.0);
        QSignalSpy progress(h.transcriber, &SpeechTranscriber::transcriptionProgressChanged);
        const FinalTranscription result = QCoro::waitFor(h.transcriber->finishRecording());

        QCOMPARE(result.text, text);
        // A scripted engine reports nothing on the way; the pass still ends at 1 when it ran.
        QCOMPARE(h.transcriber->transcriptionProgress(), seconds >= 1.0 ? 1.0 : 0.0);
        // The progress signal fires once when a final pass runs, for the step from 0 to 1, and not
        // at all when the recording was too short.
        QCOMPARE(progress.size(), seconds >= 1.0 ? 1 : 0);
        QCOMPARE(result.detectedLanguages, languages);
        // The single language is the first of the list, or unset when the list is empty.
        QCOMPARE(result.detectedLanguage, languages.isEmpty() ? std::nullopt : std::optional(languages.first()));
        QStringList dialogueSpeakers;
        for (const auto &line : result.dialogue)
            dialogueSpeakers.append(line.speakerId);
        QCOMPARE(dialogueSpeakers, speakers);
        const auto calls = h.engine->calls();
        const bool finalPassRan = seconds >= 1.0;
        QCOMPARE(calls.size(), finalPassRan ? 2 : 1);
        // The live caption's pass: fitted, on a token budget, one encoder pass, the tail's language reused.
        const DecodingOptions &livePass = calls.first().options;
        QVERIFY(livePass.fitEncoderToWindow && livePass.tokenBudgetPerSecond > 0 && livePass.singleEncoderPass
            && livePass.reuseLanguageDetection);
        if (finalPassRan) {
            // The note is made from full windows with every option as for any recognition.
            const DecodingOptions &final = calls.last().options;
            QCOMPARE(final.chunkingStrategy, DecodingOptions::ChunkingStrategy::voiceActivity);
            QVERIFY(!final.fitEncoderToWindow && final.tokenBudgetPerSecond == 0 && !final.singleEncoderPass
                && !final.reuseLanguageDetection);
            // The final pass hears the whole recording again, not just the part the live passes
            // had left open.
            QCOMPARE(qint64(calls.last().sampleCount), qint64(speech.size()));
        }
        QCOMPARE(h.diarizations->load(), speakers.isEmpty() ? 0 : 1);
        // The caption stays after the recording; the capture is released.
        QCOMPARE(h.transcriber->liveText(), QStringLiteral("so the. plan is fine fine"));
        QVERIFY(!h.transcriber->isRecording());
        // The next recording's processing does not start from this one's finished count.
        h.start(RecordingSource::microphone);
        // Both values are read into locals while recording, and checked only after the stop. A
        // failed check returns from the test, which would otherwise leave this second recording
        // running.
        const bool recordingAgain = h.transcriber->isRecording();
        const double progressAtStart = h.transcriber->transcriptionProgress();
        QCoro::waitFor(h.transcriber->stopRecording());
        QVERIFY(recordingAgain);
        QCOMPARE(progressAtStart, 0.0);
    }

    void finalPassFailuresReachTheSession_data()
    {
        QTest::addColumn<RecognitionOutcome>("final");
        QTest::addColumn<bool>("diarizationFails");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // its start; empty: no error

        // The text falls back to the live caption, and the engine's reason appears in brackets in
        // the message.
        QTest::newRow("recognition fails")
            << RecognitionOutcome::failure("out of memory") << false << "so the. plan is fine fine"
            << "The recording could not be transcribed in full (out of memory).";
        // The recognised text is kept without speakers. The reason in brackets is what the
        // exception thrown by the test's diarization says.
        QTest::newRow("diarization fails") << segmentsAt({ "We should ship it." }, 1.5f) << true << "We should ship it."
                                           << "Telling the speakers apart failed (out of memory).";
        QTest::newRow("nothing fails") << segmentsAt({ "We should ship it." }, 1.5f) << false << "We should ship it."
                                       << QString();
    }

    void finalPassFailuresReachTheSession()
    {
        QFETCH(RecognitionOutcome, final);
        QFETCH(bool, diarizationFails);
        QFETCH(QString, text);
        QFETCH(QString, error);

        // GIVEN a recording long enough to be diarized, whose final pass fails at one step
        Harness h;
        *h.diarizationFails = diarizationFails;
        // The live pass succeeds in every row, so there is a caption to fall back on and the error
        // can only come from the final pass.
        h.engine->script(segmentsAt({ "so the [BLANK_AUDIO] plan", "is fine fine" }, 0.3f));
        h.engine->script(final);
        h.start(RecordingSource::microphone);
        std::vector<float> speech;
        TestAudio::voice(speech, 4.0);
        QVERIFY(h.audio->speak(speech));
        QTRY_COMPARE(h.transcriber->liveText(), QStringLiteral("so the. plan is fine fine"));
        // Watching starts after the live caption, so the count covers what finishing reports.
        QSignalSpy errors(h.transcriber, &SpeechTranscriber::errorOccurred);

        // WHEN it finishes
        const FinalTranscription result = QCoro::waitFor(h.transcriber->finishRecording());

        // THEN what the steps before gave is kept, and the session is told why the rest is missing
        QCOMPARE(result.text, text);
        if (error.isEmpty()) {
            QCOMPARE(errors.size(), 0);
        } else {
            // One failed step gives exactly one message.
            QCOMPARE(errors.size(), 1);
            const QString message = errors.first().first().toString();
            QVERIFY2(message.startsWith(error), qPrintable(message));
        }
        QVERIFY(h.transcriber->modelState().isReady()); // the model itself is fine
    }

    // A recording reaches the disk as it runs, from either source; a finished one stays there for the session
    // to remove once its note is saved, a cancelled one is gone.
    void recordingIsSpooled_data()
    {
        QTest::addColumn<RecordingSource>("source");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("microphone, finished") << RecordingSource::microphone << false;
        QTest::newRow("call audio, finished") << RecordingSource::systemAudio << false;
        QTest::newRow("microphone, cancelled") << RecordingSource::microphone << true;
        QTest::newRow("call audio, cancelled") << RecordingSource::systemAudio << true;
    }

    void recordingIsSpooled()
    {
        QFETCH(RecordingSource, source);
        QFETCH(bool, cancel);
        QTemporaryDir dir;
        // This folder does not exist yet; the recording has to create it.
        const QString folder = dir.filePath(QStringLiteral("recordings"));
        Harness h;
        h.transcriber->setRecordingsDirectory(folder);
        QSignalSpy errors(h.transcriber, &SpeechTranscriber::errorOccurred);
        h.engine->script(segmentsAt({ "We should ship it." }, 1.5f)); // the final pass of a call
        h.start(source);
        QVERIFY(h.transcriber->isRecording());
        QVERIFY(h.transcriber->spool());
        QCOMPARE(h.transcriber->spool()->recording().source, source);

        std::vector<float> captured;
        if (source == RecordingSource::microphone) {
            TestAudio::voice(captured, 3.0);
            QVERIFY(h.audio->speak(captured));
        } else {
            h.playCall(3.0);
            captured = h.transcriber->systemAudioRecorder()->fullSamples();
        }
        // On disk while the recording still runs.
        QTRY_COMPARE_WITH_TIMEOUT(h.transcriber->spool()->syncedSamples(), qint64(captured.size()), 2500);
        // A copy, because the transcriber's spool is gone once the recording has finished or been
        // cancelled, and the paths are needed after that.
        const SpooledRecording spooled = h.transcriber->spool()->recording();

        // Cancelling removes both files, the description and the audio, and is no error to report.
        if (cancel) {
            QCoro::waitFor(h.transcriber->stopRecording());
            QVERIFY(!QFile::exists(spooled.infoPath));
            QVERIFY(!QFile::exists(spooled.audioPath));
            QCOMPARE(errors.size(), 0);
            return;
        }
        // Mark the audio on disk: the final pass is to read it from there, not from a copy kept in memory.
        QFile onDiskAudio(spooled.audioPath);
        // Opening for reading and writing keeps the contents. WriteOnly alone would truncate the
        // file and lose the recording.
        QVERIFY(onDiskAudio.open(QIODevice::ReadWrite));
        const float marker = 0.125f;
        // The file starts directly with raw floats, so these four bytes replace the first sample.
        // 0.125 is exact in binary, which allows the plain comparison below.
        QCOMPARE(onDiskAudio.write(reinterpret_cast<const char *>(&marker), sizeof marker), qint64(sizeof marker));
        onDiskAudio.close();
        // The expected samples get the same change, so that the comparison with the file at the
        // end still covers every sample.
        captured.front() = marker;

        const FinalTranscription result = QCoro::waitFor(h.transcriber->finishRecording());
        const auto finalPass = h.engine->calls().last();
        QCOMPARE(finalPass.options.chunkingStrategy, DecodingOptions::ChunkingStrategy::voiceActivity);
        QCOMPARE(qint64(finalPass.sampleCount), qint64(captured.size()));
        // The captured audio in memory has no such value at its start, so finding the marker shows
        // that the pass read the file.
        QCOMPARE(finalPass.firstSample, marker);
        QCOMPARE(result.spoolPath, spooled.infoPath);
        // The transcriber lets go of the spool; from here the path in the result is the only
        // handle, and whoever holds it has to remove the files.
        QVERIFY(!h.transcriber->spool());
        const auto onDisk = SpooledRecording::open(result.spoolPath);
        QVERIFY(onDisk);
        QVERIFY(*onDisk->readSamples() == captured);
        // Still this process's until the note is saved: recovery keeps off it.
        QVERIFY(SpooledRecording::findIn(folder).isEmpty());
        QVERIFY(SpooledRecording::remove(result.spoolPath));
        QCOMPARE(errors.size(), 0);
    }

    // The disk fills up during a long dictation whose start is by then only on disk: the final pass still hears
    // all of it, the start read back from the spool and the rest from memory.
    void diskFullAfterTheStartLeftMemory()
    {
        QTemporaryDir dir;
        Harness h;
        h.transcriber->setRecordingsDirectory(dir.path());
        QSignalSpy errors(h.transcriber, &SpeechTranscriber::errorOccurred);
        h.start(RecordingSource::microphone);
        QVERIFY(h.transcriber->spool());
        // Used only while the recording runs; finishing releases the spool.
        RecordingSpool *spool = h.transcriber->spool();
        std::vector<float> all;
        auto speakSeconds = [&](int seconds) {
            // Spoken one second at a time with a short turn of the event loop after each, so that
            // writing to disk and live passes can keep up with the audio.
            for (int i = 0; i < seconds; ++i) {
                std::vector<float> second;
                // The third argument grows by 0.002 for each second already spoken, so 0.2 at the
                // start and 0.266 after 33 s, which keeps the pieces from being alike.
                TestAudio::voice(second, 1.0, 0.2f + 0.002f * float(all.size() / 16000));
                all.insert(all.end(), second.begin(), second.end());
                h.audio->speak(second);
                QTest::qWait(30);
            }
        };
        // Over the longest tail a pass reads: the first 30 s are settled, and dropped once they are on disk.
        speakSeconds(33);
        // Audio may leave memory only when it is on disk, so the test waits for all 33 s to be
        // synced before it goes on.
        QTRY_COMPARE_WITH_TIMEOUT(spool->syncedSamples(), qint64(all.size()), 3000);
        speakSeconds(2);
        QTRY_COMPARE_WITH_TIMEOUT(spool->syncedSamples(), qint64(all.size()), 3000);
        {
            // The limit is the file's present size, so not a single byte can be added. It is taken
            // right after a full sync, when the file holds all 35 s spoken so far.
            const FileSizeLimit full(QFileInfo(spool->recording().audioPath).size());
            // These 3 s can exist only in memory. The final pass then has to join 35 s from disk
            // and 3 s from memory, 38 × 16,000 = 608,000 samples.
            speakSeconds(3);
            QTRY_VERIFY_WITH_TIMEOUT(spool->hasFailed(), 3000);
        }
        QTRY_COMPARE(errors.size(), 1);
        const FinalTranscription result = QCoro::waitFor(h.transcriber->finishRecording());
        const auto finalPass = h.engine->calls().last();
        QCOMPARE(finalPass.options.chunkingStrategy, DecodingOptions::ChunkingStrategy::voiceActivity);
        QCOMPARE(qint64(finalPass.sampleCount), qint64(all.size()));
        // The first sample left memory long ago, so it can only come from the file.
        QCOMPARE(finalPass.firstSample, all.front());
        // Still the one message from the moment the disk filled: finishing must not report the
        // same failure again.
        QCOMPARE(errors.size(), 1);
        // The result names the spool even though it failed part of the way, and its files still
        // have to be removed.
        QVERIFY(SpooledRecording::remove(result.spoolPath));
    }

    // A folder that cannot be written: the user is told once, and the recording goes on in memory to its note.
    void unwritableRecordingsFolder()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        // A plain file stands where a folder is needed, so the folder cannot be created even by
        // root, whom permission bits would not stop.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Harness h;
        h.transcriber->setRecordingsDirectory(blocker.fileName() + QStringLiteral("/recordings"));
        QSignalSpy errors(h.transcriber, &SpeechTranscriber::errorOccurred);
        h.engine->script(segmentsAt({ "so the plan" }, 0.3f));
        h.engine->script(segmentsAt({ "We should ship it." }, 1.5f));
        h.start(RecordingSource::microphone);
        QVERIFY(h.transcriber->isRecording());
        // The message is already there when the start returns, before any audio has arrived.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().first().toString().contains(QStringLiteral("goes on in memory")),
            qPrintable(errors.first().first().toString()));
        std::vector<float> speech;
        TestAudio::voice(speech, 2.0);
        QVERIFY(h.audio->speak(speech));
        QTRY_COMPARE(h.transcriber->liveText(), QStringLiteral("so the plan"));
        const FinalTranscription result = QCoro::waitFor(h.transcriber->finishRecording());
        QCOMPARE(result.text, QStringLiteral("We should ship it."));
        // An empty path tells the session that there is nothing on disk to remove.
        QCOMPARE(result.spoolPath, QString());
        // All samples reach the final pass from memory alone.
        QCOMPARE(qint64(h.engine->calls().last().sampleCount), qint64(speech.size()));
        QCOMPARE(errors.size(), 1);
    }

    void languageSettingIsReadForEveryRecognition()
    {
        Harness h;
        setLanguage(QStringLiteral("german"));
        h.engine->script(segmentsAt({ "Guten Tag" }));
        h.start(RecordingSource::microphone);
        std::vector<float> speech;
        TestAudio::voice(speech, 1.5);
        QVERIFY(h.audio->speak(speech));
        // The live pass has to have read the setting as German before it changes, or both passes
        // would see "automatic".
        QTRY_COMPARE(h.transcriber->liveText(), QStringLiteral("Guten Tag"));
        setLanguage(QStringLiteral("automatic"));
        QCoro::waitFor(h.transcriber->finishRecording());

        const auto calls = h.engine->calls();
        QCOMPARE(calls.size(), 2);
        // A named language is passed as its code with detection off; "automatic" becomes an empty
        // language with detection on. The two passes of one recording may therefore differ.
        QCOMPARE(calls.first().options.language, QStringLiteral("de"));
        QVERIFY(!calls.first().options.detectLanguage);
        QCOMPARE(calls.last().options.language, QString());
        QVERIFY(calls.last().options.detectLanguage);
    }

    void startsThatDoNotRecord_data()
    {
        QTest::addColumn<RecordingSource>("source");
        QTest::addColumn<MicPermissionStatus>("status");
        QTest::addColumn<MicPermissionStatus>("answer");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("systemAudioAllowed");
        QTest::addColumn<bool>("recorderFails");
        QTest::addColumn<QString>("failure"); // fragment of the failed model state; empty: the model stays ready

        // The permission is undecided, so it is asked for exactly once, and the refusal then
        // becomes the status.
        QTest::newRow("microphone not yet decided, then refused")
            << RecordingSource::microphone << MicPermissionStatus::notDetermined << MicPermissionStatus::denied << 1
            << true << false << QString();
        // The scripted answer would grant access, so a request made by mistake would start the
        // recording and show up in both checks.
        QTest::newRow("microphone denied is not asked again")
            << RecordingSource::microphone << MicPermissionStatus::denied << MicPermissionStatus::granted << 0 << true
            << false << QString();
        // Refused call audio puts the model state into failed with a message for the user, whereas
        // a refused microphone leaves it ready and shows in `micPermission`.
        QTest::newRow("system audio refused")
            << RecordingSource::systemAudio << MicPermissionStatus::granted << MicPermissionStatus::granted << 0
            << false << false << QStringLiteral("required to capture the call audio");
        QTest::newRow("system audio recorder fails")
            << RecordingSource::systemAudio << MicPermissionStatus::granted << MicPermissionStatus::granted << 0 << true
            << true << QStringLiteral("No output device available");
    }

    void startsThatDoNotRecord()
    {
        QFETCH(RecordingSource, source);
        QFETCH(MicPermissionStatus, status);
        QFETCH(MicPermissionStatus, answer);
        QFETCH(int, requests);
        QFETCH(bool, systemAudioAllowed);
        QFETCH(bool, recorderFails);
        QFETCH(QString, failure);

        Harness h;
        // Loaded beforehand, so that a failed state afterwards comes from the start and not from
        // loading.
        QCoro::waitFor(h.transcriber->prepareModelIfNeeded());
        h.audio->status = status;
        h.audio->answer = answer;
        h.audio->systemAudioAllowed = systemAudioAllowed;
        if (recorderFails)
            h.audio->systemAudioError = SystemAudioRecorder::CaptureError::noDisplay();
        QSignalSpy recording(h.transcriber, &SpeechTranscriber::isRecordingChanged);

        h.start(source);

        QVERIFY(!h.transcriber->isRecording());
        // The flag must not switch on and off again in between: no change may be announced at all.
        QCOMPARE(recording.size(), 0);
        QCOMPARE(h.audio->microphoneRequests, requests);
        if (source == RecordingSource::microphone)
            QCOMPARE(h.transcriber->micPermission(), MicPermissionStatus::denied);
        if (failure.isEmpty()) {
            QCOMPARE(h.transcriber->modelState(), ModelLoadState::ready());
        } else {
            QVERIFY(h.transcriber->modelState().isFailed());
            QVERIFY2(
                h.transcriber->modelState().message.contains(failure), qPrintable(h.transcriber->modelState().message));
        }
        QVERIFY(h.engine->calls().isEmpty());
    }

    void startingWhileRecordingChangesNothing()
    {
        Harness h;
        // The second start asks for the other source, so a wrong restart would show in the source
        // or in a recorder being created.
        h.start(RecordingSource::microphone);
        QVERIFY(h.transcriber->isRecording());
        h.start(RecordingSource::systemAudio);
        QCOMPARE(h.transcriber->source(), RecordingSource::microphone);
        QVERIFY(!h.transcriber->systemAudioRecorder());
        QVERIFY(h.transcriber->isRecording());
    }

    void aFailedStreamFailsTheModelState()
    {
        Harness h;
        // For the microphone a failed live pass is published as a failed model state, unlike the
        // call loop, which treats it as a pass without segments.
        h.engine->script(RecognitionOutcome::failure(QStringLiteral("the decoder ran out of memory")));
        h.start(RecordingSource::microphone);
        std::vector<float> speech;
        TestAudio::voice(speech, 1.0);
        QVERIFY(h.audio->speak(speech));
        QTRY_COMPARE(
            h.transcriber->modelState(), ModelLoadState::failed(QStringLiteral("the decoder ran out of memory")));
        QVERIFY(h.transcriber->isRecording()); // until the session stops it
        QCoro::waitFor(h.transcriber->stopRecording());
        QVERIFY(!h.transcriber->isRecording());
    }

    // A model file the user picks is checked before it replaces anything: a file that cannot be used leaves the
    // loaded model recognising, and a good one takes over and is remembered.
    void choosingAModelFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("switches");
        QTest::addColumn<QString>("reason");

        // The reasons are fragments of the user's message. An empty one belongs to the row that
        // switches.
        QTest::newRow("generated model") << "valid" << true << "";
        QTest::newRow("truncated") << "truncated" << false << "damaged or incomplete";
        QTest::newRow("not a model") << "text" << false << "not a speech model";
        QTest::newRow("missing") << "missing" << false << "was not found";
        QTest::newRow("a folder") << "folder" << false << "could not be read";
        QTest::newRow("unreadable") << "unreadable" << false << "could not be read";
        // The file passes the check, but the factory refuses to load it; this is the only failing
        // row that gets as far as the loader.
        QTest::newRow("a valid file the engine cannot load") << "refused" << false << "out of memory";
    }
    void choosingAModelFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, switches);
        QFETCH(QString, reason);
        // The stored path outlives a transcriber, so one left by an earlier row would spoil the
        // checks on what is remembered.
        SpeechModelManager::storeModelPath({});

        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("chosen.bin"));
        QFile model(m_modelPath);
        QVERIFY(model.open(QIODevice::ReadOnly));
        const QByteArray bytes = model.readAll();
        auto write = [&](const QByteArray &contents) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        };
        if (kind == QLatin1String("valid") || kind == QLatin1String("refused")) {
            write(bytes);
        } else if (kind == QLatin1String("truncated")) {
            // Two thirds of the file keep the header intact, so it has to be recognised as a model
            // that is cut short, not as some other kind of file.
            write(bytes.left(bytes.size() * 2 / 3));
        } else if (kind == QLatin1String("text")) {
            write("These are my meeting notes, not a speech model.\n");
        } else if (kind == QLatin1String("folder")) {
            path = dir.path();
        } else if (kind == QLatin1String("unreadable")) {
            // Permission bits do not stop root from reading, so this row would see a valid file
            // and fail.
            if (::geteuid() == 0)
                QSKIP("Every file is readable to root");
            write(bytes);
            QFile::setPermissions(path, QFileDevice::WriteOwner);
        }

        // GIVEN a transcriber whose model is loaded and recognises
        Harness h;
        auto chosen = std::make_shared<ScriptedSpeechEngine>();
        // The path decides the engine: "scripted" gives the one loaded first, and any other file
        // is either refused or gives `chosen`. Which engine gets calls later shows which model is
        // in use.
        h.transcriber->modelManager()->setEngineFactory(
            [previous = h.engine, chosen, kind](const QString &file, const std::optional<KnownSpeechModel> &) {
                if (file == QLatin1String("scripted"))
                    return SpeechEngineLoad { previous, {} };
                if (kind == QLatin1String("refused"))
                    return SpeechEngineLoad { nullptr, QStringLiteral("The engine ran out of memory.") };
                return SpeechEngineLoad { chosen, {} };
            });
        // The first model is loaded before the choice, so there is a working one to lose.
        QCoro::waitFor(h.transcriber->prepareModelIfNeeded());
        QVERIFY(h.transcriber->modelState().isReady());
        QSignalSpy switched(h.transcriber, &SpeechTranscriber::modelFileSwitched);

        // WHEN the file is chosen
        const QString error = QCoro::waitFor(h.transcriber->useModelFile(path));

        // THEN either it is the model in use and remembered, or nothing changed and the reason is the user's to read
        QVERIFY(h.transcriber->modelState().isReady());
        QVERIFY(!h.transcriber->pendingModelFile());
        if (switches) {
            QCOMPARE(error, QString());
            QCOMPARE(h.transcriber->modelManager()->customModelPath(), path);
            QCOMPARE(SpeechModelManager::storedModelPath(), path);
            QCOMPARE(switched.size(), 1);
            // The signal's second argument is the error, empty when the switch worked.
            QCOMPARE(switched.first().at(1).toString(), QString());
        } else {
            QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
            QCOMPARE(h.transcriber->modelManager()->customModelPath(), QStringLiteral("scripted"));
            // The manager itself is asked too: after a refused load it has to be ready with the
            // old model, not just reported as ready.
            QVERIFY(h.transcriber->modelManager()->state().isReady());
            QCOMPARE(SpeechModelManager::storedModelPath(), QString());
            // Refused by its check, the file never reached the loader; refused by the loader, the switch says so.
            QCOMPARE(switched.size(), kind == QLatin1String("refused") ? 1 : 0);
        }
        // The next recognition runs on the model now in use.
        std::vector<float> audio;
        TestAudio::voice(audio, 1.5);
        QVERIFY(
            QCoro::waitFor(h.transcriber->transcribeRecording(std::make_shared<MemorySampleSource>(std::move(audio))))
                .has_value());
        // Exactly one of the two engines has been called, and it has to be the one the row
        // expects.
        QCOMPARE(chosen->calls().isEmpty(), !switches);
        QCOMPARE(h.engine->calls().isEmpty(), switches);
    }

    // A recording keeps the model it started with, through its final pass; the chosen file takes over after it.
    void aModelChosenWhileRecordingWaitsForItsEnd_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("finished") << false;
        QTest::newRow("cancelled") << true;
    }
    void aModelChosenWhileRecordingWaitsForItsEnd()
    {
        QFETCH(bool, cancelled);
        SpeechModelManager::storeModelPath({});
        Harness h;
        auto chosen = std::make_shared<ScriptedSpeechEngine>();
        h.transcriber->modelManager()->setEngineFactory(
            [previous = h.engine, chosen](const QString &file, const std::optional<KnownSpeechModel> &) {
                // The real path of the generated model is chosen below because the file is checked
                // before it is accepted; the loading itself is scripted here.
                return SpeechEngineLoad { file == QLatin1String("scripted") ? previous : chosen, {} };
            });
        h.start(RecordingSource::microphone);
        QVERIFY(h.transcriber->isRecording());
        std::vector<float> speech;
        TestAudio::voice(speech, 1.5);
        QVERIFY(h.audio->speak(speech));
        QSignalSpy switched(h.transcriber, &SpeechTranscriber::modelFileSwitched);
        QSignalSpy pending(h.transcriber, &SpeechTranscriber::pendingModelFileChanged);

        // An empty result means that the file was accepted, not that it is in use: it waits as
        // pending while the old path stays set.
        QCOMPARE(QCoro::waitFor(h.transcriber->useModelFile(m_modelPath)), QString());
        QCOMPARE(h.transcriber->pendingModelFile(), std::optional(m_modelPath));
        QCOMPARE(h.transcriber->modelManager()->customModelPath(), QStringLiteral("scripted"));
        QCOMPARE(pending.size(), 1);
        QVERIFY(switched.isEmpty());

        if (cancelled) {
            QCoro::waitFor(h.transcriber->stopRecording());
        } else {
            QCoro::waitFor(h.transcriber->finishRecording());
            QVERIFY(chosen->calls().isEmpty()); // the final pass ran on the recording's own model
        }
        // The switch may complete after the stop or finish has returned, so the test waits for it.
        QTRY_COMPARE(switched.size(), 1);
        QCOMPARE(switched.first().at(0).toString(), m_modelPath);
        QCOMPARE(switched.first().at(1).toString(), QString());
        // Once the switch is done nothing is pending, and the new path is both in use and
        // remembered for the next start.
        QVERIFY(!h.transcriber->pendingModelFile());
        QCOMPARE(h.transcriber->modelManager()->customModelPath(), m_modelPath);
        QCOMPARE(SpeechModelManager::storedModelPath(), m_modelPath);
        QVERIFY(h.transcriber->modelState().isReady());
    }

    // At start the remembered file is used unless the command line names one; a file gone or spoilt since is
    // forgotten, the default model is used, and the user is told once.
    void theRememberedModelFileAtStart_data()
    {
        // The model's path is known only at run time, so the table uses the short names "tiny" and
        // "notes", which `resolve` replaces. Other names pass through unchanged.
        QTest::addColumn<QString>("stored"); // "tiny": the generated model
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("expectedPath"); // "tiny" as above
        QTest::addColumn<QString>("problem");

        QTest::newRow("nothing remembered") << ""
                                            << ""
                                            << ""
                                            << "";
        QTest::newRow("a good file") << "tiny"
                                     << ""
                                     << "tiny"
                                     << "";
        QTest::newRow("a file gone since") << "/nowhere/gone.bin"
                                           << ""
                                           << ""
                                           << "was not found";
        QTest::newRow("a file that is no model") << "notes"
                                                 << ""
                                                 << ""
                                                 << "not a speech model";
        // The named file does not exist and yet nothing is reported: a path from the command line
        // is taken as it stands here, and the remembered one is neither used nor forgotten.
        QTest::newRow("the command line wins") << "tiny"
                                               << "/models/cli.bin"
                                               << "/models/cli.bin"
                                               << "";
    }
    void theRememberedModelFileAtStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, override);
        QFETCH(QString, expectedPath);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("notes.bin"));
        {
            QFile file(notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Shopping list: milk, eggs.");
        }
        auto resolve = [&](const QString &name) {
            return name == QLatin1String("tiny") ? m_modelPath : name == QLatin1String("notes") ? notes : name;
        };
        SpeechModelManager::storeModelPath(resolve(stored));
        SpeechModelManager::setDefaultCustomModelPath(override);
        // The default path is static and would reach every transcriber made later. The guard
        // resets it even when a check below returns early.
        auto restore = qScopeGuard([] { SpeechModelManager::setDefaultCustomModelPath({}); });

        SpeechTranscriber transcriber;
        transcriber.setAudioAccess(new TestAudioAccess);
        const QString told = QCoro::waitFor(transcriber.useStoredModelFile());

        // An empty path stands for the default model.
        QCOMPARE(transcriber.modelManager()->customModelPath(), resolve(expectedPath));
        QCOMPARE(transcriber.modelState(), ModelLoadState::idle()); // loading is the window's preparation
        if (problem.isEmpty()) {
            QCOMPARE(told, QString());
            QCOMPARE(SpeechModelManager::storedModelPath(), resolve(stored));
        } else {
            QVERIFY2(told.contains(problem) && told.contains(QLatin1String("default model")), qPrintable(told));
            // The bad path is erased from the settings, which is what keeps the next start silent.
            QCOMPARE(SpeechModelManager::storedModelPath(), QString());
            // Told once: the next start has nothing to report.
            SpeechTranscriber next;
            next.setAudioAccess(new TestAudioAccess);
            QCOMPARE(QCoro::waitFor(next.useStoredModelFile()), QString());
        }
    }

    void aDiscardedTranscriberStopsPublishing()
    {
        // On the heap, so that it can be deleted in the middle of the test while the loop is
        // running.
        auto *h = new Harness;
        h->engine->script(segmentsAt({ "one", "two", "three" }));
        h->start(RecordingSource::systemAudio);
        h->playCall(3.0);
        QPointer<SpeechTranscriber> transcriber(h->transcriber);
        // Waits for the first pass, so that the loop is known to be running when it is discarded.
        QTRY_VERIFY(!h->engine->calls().isEmpty());
        // This share keeps the engine alive after the harness is gone; its list of calls is read
        // below.
        const auto engine = h->engine;
        delete h; // while the call loop runs
        QVERIFY(!transcriber);
        const qsizetype callsWhenDiscarded = engine->calls().size();
        // Longer than the harness's pass interval, so a loop that had survived would have time to
        // call the engine again.
        QTest::qWait(500);
        QVERIFY(engine->calls().size() <= callsWhenDiscarded + 1); // at most the one already running
    }
};

// Supplies a main with a QCoreApplication, whose event loop the waits above need, and no GUI, so
// the tests run without a display.
QTEST_GUILESS_MAIN(SpeechTranscriberTest)
#include "SpeechTranscriberTest.moc"
