// A whole recording session over the real pieces: speech synthesised in two voices is played into the test
// sound server's microphone feed while a RecordingViewModel drives a SpeechTranscriber (real microphone capture,
// real diarization) into a library store on disk.
#include "AIPreferences.h"
#include "AsyncTestSupport.h"
#include "AudioTestSupport.h"
#include "ModelContext.h"
#include "Note.h"
#include "RecordingViewModel.h"
#include "SpeechEngine.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "TranscriptFormatter.h"
#include "TranscriptionLanguage.h"
#include "VoiceActivity.h"
#include "WhisperEngine.h"
#include "WhisperTestModel.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>
#include <utility>

using namespace AudioTestSupport;

namespace {

/** One turn of the conversation: who speaks, what, and in which language the recogniser is to report it. */
struct Turn {
    QStringList voice; // espeak-ng arguments
    QString text;
    QString language;
    std::vector<float> samples;
};

/**
 * A recogniser that knows the conversation's script. Live passes hear nothing; the final pass finds each turn's
 * audio in the recording and answers with that turn's text and language at the time the turn was captured, so
 * the segments line up with the speaker turns however late the sound server handed the audio over.
 */
class ConversationEngine : public SpeechEngine {
public:
    explicit ConversationEngine(QList<Turn> turns)
        : m_turns(std::move(turns))
    {
    }

    RecognitionOutcome transcribe(
        std::span<const float> samples, const DecodingOptions &options, const std::atomic_bool *) override
    {
        if (options.chunkingStrategy != DecodingOptions::ChunkingStrategy::voiceActivity)
            return {};
        const std::vector<float> recording(samples.begin(), samples.end());
        RecognitionOutcome outcome;
        QStringList missing;
        for (const Turn &turn : m_turns) {
            const Match match = locate(recording, turn.samples);
            // The capture carries the played samples unchanged but for 16-bit rounding; anything much below a
            // perfect match is not this turn.
            if (match.offset < 0 || match.ncc < 0.9) {
                missing.append(QStringLiteral("%1 (ncc %2)").arg(turn.text.left(20)).arg(match.ncc));
                continue;
            }
            const float start = float(match.offset) / VoiceActivity::sampleRate;
            const float end = start + float(turn.samples.size()) / VoiceActivity::sampleRate;
            outcome.results.append({ turn.language, { { turn.text, start, end } } });
        }
        std::lock_guard lock(m_mutex);
        m_missing = missing;
        return outcome;
    }
    bool hasTokenizer() const override { return true; }
    int maxTokenContext() const override { return 448; }

    /** Turns the last final pass could not find in the recording. */
    [[nodiscard]] QStringList missing() const
    {
        std::lock_guard lock(m_mutex);
        return m_missing;
    }

private:
    const QList<Turn> m_turns;
    mutable std::mutex m_mutex;
    QStringList m_missing;
};

/** Passes every call on to another engine and counts the live passes and final passes it saw. */
class ObservedEngine : public SpeechEngine {
public:
    struct Seen {
        int livePasses = 0;
        int finalPasses = 0;
        size_t finalSamples = 0; ///< samples the last final pass was given
        qsizetype finalResults = 0; ///< windows (stretches of voice) the last final pass answered for
        QString finalError;
    };

    explicit ObservedEngine(std::shared_ptr<SpeechEngine> inner)
        : m_inner(std::move(inner))
    {
    }

    RecognitionOutcome transcribe(
        std::span<const float> samples, const DecodingOptions &options, const std::atomic_bool *cancel) override
    {
        RecognitionOutcome outcome = m_inner->transcribe(samples, options, cancel);
        std::lock_guard lock(m_mutex);
        if (options.chunkingStrategy == DecodingOptions::ChunkingStrategy::voiceActivity) {
            ++m_seen.finalPasses;
            m_seen.finalSamples = samples.size();
            m_seen.finalResults = outcome.results.size();
            m_seen.finalError = outcome.error;
        } else {
            ++m_seen.livePasses;
        }
        return outcome;
    }
    bool hasTokenizer() const override { return m_inner->hasTokenizer(); }
    int maxTokenContext() const override { return m_inner->maxTokenContext(); }

    [[nodiscard]] Seen seen() const
    {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }

private:
    const std::shared_ptr<SpeechEngine> m_inner;
    mutable std::mutex m_mutex;
    Seen m_seen;
};

enum class Engine { scripted, whisper };

/** What was written to the library file, read back through a store of its own. */
struct Stored {
    qsizetype notes = -1;
    QString transcript;
    QList<DialogueLine> dialogue;
    std::optional<QString> language;
    QStringList languages;
    double duration = -1;
};

Stored readBack(const QString &path)
{
    Stored stored;
    QString error;
    const auto context = ModelContext::open(path, &error);
    if (!context) {
        qWarning() << "the library file cannot be opened again:" << error;
        return stored;
    }
    const QList<Note *> notes = context->fetch<Note>();
    stored.notes = notes.size();
    if (!notes.isEmpty()) {
        stored.transcript = notes.first()->transcript();
        stored.dialogue = notes.first()->dialogue();
        stored.language = notes.first()->detectedLanguage();
        stored.languages = notes.first()->detectedLanguages();
        stored.duration = notes.first()->durationSeconds();
    }
    return stored;
}

/**
 * Warnings the application logged about itself. whisper.cpp's own log is left out: it reports a cancelled
 * live pass (a recording being stopped) as an error, and its real failures come back as recognition errors,
 * which the test checks where they arrive.
 */
struct WarningLog {
    static inline std::mutex mutex;
    static inline QStringList warnings;
    static inline QtMessageHandler previous = nullptr;

    static void install() { previous = qInstallMessageHandler(&WarningLog::handle); }
    static QStringList take()
    {
        std::lock_guard lock(mutex);
        return std::exchange(warnings, {});
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const QLatin1String category(context.category ? context.category : "");
        if ((type == QtWarningMsg || type == QtCriticalMsg) && category.startsWith(QLatin1String("com.zelkor.quimbly."))
            && category != QLatin1String("com.zelkor.quimbly.transcription")) {
            std::lock_guard lock(mutex);
            warnings.append(category + QLatin1String(": ") + message);
        }
        if (previous)
            previous(type, context, message);
    }
};

/** Meter level (as the transcriber publishes it) above which a 100 ms frame holds voice. */
float voicedMeterLevel()
{
    return VoiceActivity::meterLevel(VoiceActivity::silenceThreshold);
}

} // namespace

Q_DECLARE_METATYPE(Engine)

class RecordingSessionEndToEndTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_modelPath;
    QList<Turn> m_turns;
    QString m_conversationFile;
    std::vector<float> m_conversation;

    /** A session over the real transcriber, with the engine of the row. */
    struct Session {
        SpeechTranscriber *transcriber = new SpeechTranscriber;
        RecordingViewModel model { transcriber }; // owns the transcriber
        std::shared_ptr<ConversationEngine> scripted; // null with whisper.cpp
        std::shared_ptr<ObservedEngine> engine; // set once the model is loaded
    };

    void configure(Session &session, Engine engine)
    {
        if (engine == Engine::scripted)
            session.scripted = std::make_shared<ConversationEngine>(m_turns);
        SpeechModelManager *models = session.transcriber->modelManager();
        models->setCustomModelPath(engine == Engine::whisper ? m_modelPath : QStringLiteral("scripted"));
        models->setEngineFactory([&session](const QString &path, const std::optional<KnownSpeechModel> &known) {
            std::shared_ptr<SpeechEngine> inner = session.scripted;
            if (!inner) {
                auto loaded = WhisperEngine::load(path, known);
                if (!loaded.engine)
                    return SpeechEngineLoad { nullptr, loaded.error };
                inner = std::move(loaded.engine);
            }
            session.engine = std::make_shared<ObservedEngine>(inner);
            return SpeechEngineLoad { session.engine, {} };
        });
    }

    /** Every session test runs with both recognisers. */
    static void addEngineRows()
    {
        QTest::addColumn<Engine>("engine");
        QTest::newRow("scripted recogniser") << Engine::scripted;
        QTest::newRow("whisper.cpp, random weights") << Engine::whisper;
    }

    /** Starts recording and waits until the microphone delivers (the first published level trace). */
    bool startRecording(Session &session)
    {
        const auto started = runTask(session.model.start(RecordingSource::microphone), 120000);
        if (started.failed() || !session.transcriber->isRecording()) {
            qWarning() << "recording did not start:" << session.transcriber->modelState().message;
            return false;
        }
        if (!QTest::qWaitFor([&] { return !session.transcriber->audioEnergy().isEmpty(); }, 20000)) {
            qWarning() << "the microphone delivered nothing";
            return false;
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuimblyTests"));
        QCoreApplication::setApplicationName(QStringLiteral("RecordingSessionEndToEndTest"));
        QSettings().setValue(QLatin1String(TranscriptionLanguages::settingsKey), QStringLiteral("automatic"));
        // Enrichment would replace the provisional title; the test keyring holds no key, so none runs.
        QVERIFY(!runTask(AIPreferences::ensureLoaded()).failed());
        QCOMPARE(AIPreferences::storeFailure(), std::nullopt);
        QVERIFY2(!AIPreferences::active(), "an AI provider key is configured in the test keyring");

        WarningLog::install();

        QVERIFY(m_dir.isValid());
        m_modelPath = m_dir.filePath(QStringLiteral("tiny.bin"));
        QCOMPARE(WhisperTestModel::write(m_modelPath, WhisperTestModel::tiny()), QString());

        // Two clearly different voices: a low male English one and a high female German one.
        m_turns = {
            { { "-v", "en+m3", "-p", "30", "-s", "160" },
                QStringLiteral("We went through the quarterly budget and decided to cut travel costs for the whole "
                               "team this year."),
                QStringLiteral("en"), {} },
            { { "-v", "de+f2", "-p", "75", "-s", "165" },
                QStringLiteral("Ich schicke den aktualisierten Bericht am Freitag an alle Kollegen im Büro."),
                QStringLiteral("de"), {} },
        };
        const std::vector<float> pause(size_t(0.6 * VoiceActivity::sampleRate), 0.0f);
        for (qsizetype i = 0; i < m_turns.size(); ++i) {
            Turn &turn = m_turns[i];
            const QString file = synthesiseSpeech(m_dir, turn.text, QStringLiteral("turn%1").arg(i), turn.voice);
            QVERIFY2(!file.isEmpty(), "espeak-ng or sox failed");
            turn.samples = readWav(file);
            QVERIFY(turn.samples.size() > size_t(2 * VoiceActivity::sampleRate));
            if (i > 0)
                m_conversation.insert(m_conversation.end(), pause.begin(), pause.end());
            m_conversation.insert(m_conversation.end(), turn.samples.begin(), turn.samples.end());
        }
        // Well over the 3 seconds below which diarization does not run.
        QVERIFY(m_conversation.size() > size_t(6 * VoiceActivity::sampleRate));
        m_conversationFile = m_dir.filePath(QStringLiteral("conversation.wav"));
        QVERIFY(writeWav(m_conversationFile, m_conversation));
    }

    // Every failure along the way (recognition, capture, diarization, saving) is logged as a warning; none may
    // occur.
    void init() { WarningLog::take(); }
    void cleanup()
    {
        const QStringList warnings = WarningLog::take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void conversationBecomesANote_data() { addEngineRows(); }

    void conversationBecomesANote()
    {
        QFETCH(Engine, engine);

        QTemporaryDir dir;
        const QString libraryPath = dir.filePath(QStringLiteral("library.sqlite"));
        auto context = ModelContext::open(libraryPath);
        QVERIFY(context);
        Session session;
        configure(session, engine);
        QSignalSpy saving(&session.model, &RecordingViewModel::isSavingChanged);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(startRecording(session));
        const qsizetype framesBefore = session.transcriber->audioEnergy().size();

        QProcess player;
        startPlayback(player, QStringLiteral("micfeed"), m_conversationFile);
        QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, 60000);
        QCOMPARE(player.exitStatus(), QProcess::NormalExit);
        QCOMPARE(player.exitCode(), 0);

        // The sound server may hand the audio over late: wait until the published level trace holds about as
        // many voiced frames as the conversation and has gone quiet for longer than the pause between turns.
        qsizetype conversationVoiced = 0;
        for (const float level : VoiceActivity::levels(m_conversation))
            conversationVoiced += level > VoiceActivity::silenceThreshold;
        const qsizetype quietFrames = 12; // 1.2 s
        auto heardItAll = [&] {
            const QList<float> energy = session.transcriber->audioEnergy();
            if (energy.size() < framesBefore + quietFrames)
                return false;
            qsizetype voiced = 0;
            for (qsizetype i = framesBefore; i < energy.size(); ++i)
                voiced += energy[i] > voicedMeterLevel();
            const bool quietNow = std::all_of(
                energy.end() - quietFrames, energy.end(), [](float level) { return level <= voicedMeterLevel(); });
            return voiced >= conversationVoiced * 9 / 10 && quietNow;
        };
        QTRY_VERIFY_WITH_TIMEOUT(heardItAll(), 60000);
        QVERIFY(session.transcriber->isRecording());

        const double trueLength = clock.elapsed() / 1000.0;
        const auto finished = runTask(session.model.finish(*context), 240000);
        QVERIFY2(!finished.failed(), qPrintable(finished.errorText()));
        Note *note = *finished.value;

        // Whatever the engine made of it, the session ended cleanly.
        QVERIFY(!session.model.isSaving());
        QCOMPARE(saving.size(), 2);
        QVERIFY(!session.model.isTimerRunning());
        QVERIFY(!session.transcriber->isRecording());
        QVERIFY2(!session.transcriber->modelState().isFailed(), qPrintable(session.transcriber->modelState().message));
        QVERIFY(!context->hasChanges());

        // The speech reached live recognition, and the final pass had all of it.
        QVERIFY(session.engine);
        const ObservedEngine::Seen seen = session.engine->seen();
        QVERIFY(seen.livePasses >= 1);
        QCOMPARE(seen.finalPasses, 1);
        QVERIFY2(seen.finalSamples >= m_conversation.size(), qPrintable(QString::number(seen.finalSamples)));
        QVERIFY(seen.finalResults >= 1);
        QCOMPARE(seen.finalError, QString());

        // The store on disk holds exactly what finish() returned.
        const Stored stored = readBack(libraryPath);
        QCOMPARE(stored.notes, note ? 1 : 0);
        QCOMPARE(context->fetchCount<Note>(), note ? 1 : 0);

        if (engine == Engine::whisper) {
            // Random weights decode to anything (or nothing); a note, when made, is a complete one.
            if (note) {
                QVERIFY(!note->transcript().isEmpty());
                QCOMPARE(stored.transcript, note->transcript());
                QCOMPARE(stored.dialogue, note->dialogue());
                QCOMPARE(stored.languages, note->detectedLanguages());
                QVERIFY(note->detectedLanguage().has_value());
            }
            return;
        }

        QVERIFY2(note, qPrintable(session.scripted->missing().join(QStringLiteral(", "))));
        QVERIFY2(session.scripted->missing().isEmpty(), qPrintable(session.scripted->missing().join(", ")));

        // The text and languages of the recogniser, in the order the turns were spoken.
        QStringList texts;
        for (const Turn &turn : std::as_const(m_turns))
            texts.append(turn.text);
        const QString transcript = TranscriptFormatter::cleanTranscript(texts.join(QLatin1Char(' ')));
        QCOMPARE(note->transcript(), transcript);
        QCOMPARE(note->title(), TranscriptFormatter::title(transcript, 48));
        QCOMPARE(note->detectedLanguage(), std::optional<QString>(QStringLiteral("en")));
        QCOMPARE(note->detectedLanguages(), (QStringList { "en", "de" }));

        // One line per turn, each with the speaker the diarization found for it, and the two voices told apart.
        const QList<DialogueLine> dialogue = note->dialogue();
        QCOMPARE(dialogue.size(), m_turns.size());
        QSet<QString> speakers;
        for (qsizetype i = 0; i < dialogue.size(); ++i) {
            QCOMPARE(dialogue[i].text, TranscriptFormatter::cleanTranscript(m_turns[i].text));
            QVERIFY(!dialogue[i].speakerId.isEmpty());
            QVERIFY(dialogue[i].start < dialogue[i].end);
            if (i > 0)
                QVERIFY(dialogue[i - 1].end <= dialogue[i].start);
            speakers.insert(dialogue[i].speakerId);
        }
        QCOMPARE(speakers.size(), 2);

        // The duration is the timer's last value: never longer than the recording, at most one tick shorter.
        const double duration = note->durationSeconds();
        QVERIFY2(duration <= trueLength && trueLength - duration < 0.2,
            qPrintable(QStringLiteral("duration %1 s, recorded %2 s").arg(duration).arg(trueLength)));

        QCOMPARE(stored.transcript, transcript);
        QCOMPARE(stored.dialogue, dialogue);
        QCOMPARE(stored.language, note->detectedLanguage());
        QCOMPARE(stored.languages, note->detectedLanguages());
        QCOMPARE(stored.duration, duration);
    }

    void silenceMakesNoNote_data() { addEngineRows(); }

    void silenceMakesNoNote()
    {
        QFETCH(Engine, engine);

        QTemporaryDir dir;
        const QString libraryPath = dir.filePath(QStringLiteral("library.sqlite"));
        auto context = ModelContext::open(libraryPath);
        QVERIFY(context);
        Session session;
        configure(session, engine);
        QSignalSpy saving(&session.model, &RecordingViewModel::isSavingChanged);

        QVERIFY(startRecording(session));
        // A few seconds of the idle microphone feed: over the diarization minimum, and no voice in the trace.
        QTRY_VERIFY_WITH_TIMEOUT(session.transcriber->audioEnergy().size() >= 35, 30000);
        for (const float level : session.transcriber->audioEnergy())
            QVERIFY(level <= voicedMeterLevel());

        const auto finished = runTask(session.model.finish(*context), 120000);
        QVERIFY2(!finished.failed(), qPrintable(finished.errorText()));
        QCOMPARE(*finished.value, nullptr);
        QVERIFY(!session.model.isSaving());
        QCOMPARE(saving.size(), 2);
        QVERIFY(!session.transcriber->isRecording());
        QVERIFY2(!session.transcriber->modelState().isFailed(), qPrintable(session.transcriber->modelState().message));
        QCOMPARE(context->fetchCount<Note>(), 0);
        QVERIFY(!context->hasChanges());
        QCOMPARE(readBack(libraryPath).notes, 0);
        // Without voice live recognition never ran; the final pass looked at the audio and found nothing.
        QVERIFY(session.engine);
        const ObservedEngine::Seen seen = session.engine->seen();
        QCOMPARE(seen.livePasses, 0);
        QCOMPARE(seen.finalPasses, 1);
        QCOMPARE(seen.finalResults, 0);
        QCOMPARE(seen.finalError, QString());
    }
};

QTEST_GUILESS_MAIN(RecordingSessionEndToEndTest)
#include "RecordingSessionEndToEndTest.moc"
