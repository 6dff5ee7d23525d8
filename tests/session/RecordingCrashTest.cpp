// A recording process killed outright (SIGKILL) while speech plays into the test sound server's microphone: the
// next start makes a note of everything said up to at most two seconds before the kill.
//
// The test binary is its own child: with --child <folder> it records the microphone into that recordings folder
// until it is killed. QUIMBLY_KILL_TRIALS sets how many kills are tried (3 by default).
#include "AsyncTestSupport.h"
#include "AudioTestSupport.h"
#include "ModelContext.h"
#include "Note.h"
#include "RecordingViewModel.h"
#include "SpeechEngine.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "SpooledRecording.h"
#include "TranscriptFormatter.h"
#include "TranscriptionLanguage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

using namespace AudioTestSupport;

namespace {

/** Hears nothing: live passes in the recording child cost nothing, and its final pass takes long enough to be
 * killed in. */
class DeafEngine : public SpeechEngine {
public:
    RecognitionOutcome transcribe(
        std::span<const float>, const DecodingOptions &options, const std::atomic_bool *) override
    {
        if (options.chunkingStrategy == DecodingOptions::ChunkingStrategy::voiceActivity)
            std::this_thread::sleep_for(std::chrono::seconds(30));
        return {};
    }
    bool hasTokenizer() const override { return true; }
    int maxTokenContext() const override { return 448; }
};

/**
 * A recogniser that knows the script: the final pass finds how much of the spoken speech is in the recording
 * (the longest prefix found, in 100 ms steps) and answers with the script's words spoken within it.
 */
class ScriptEngine : public SpeechEngine {
public:
    ScriptEngine(QStringList words, std::vector<float> speech)
        : m_words(std::move(words))
        , m_speech(std::move(speech))
    {
    }

    RecognitionOutcome transcribe(
        std::span<const float> samples, const DecodingOptions &options, const std::atomic_bool *) override
    {
        if (options.chunkingStrategy != DecodingOptions::ChunkingStrategy::voiceActivity)
            return {};
        const std::vector<float> recording(samples.begin(), samples.end());
        // A prefix that is there has every shorter prefix there too: a binary search over 100 ms steps.
        const size_t step = 1600;
        auto found = [&](size_t steps) {
            const size_t length = std::min(steps * step, m_speech.size());
            const Match match = locate(recording, std::vector<float>(m_speech.begin(), m_speech.begin() + length));
            return match.offset >= 0 && match.ncc >= 0.9;
        };
        size_t low = 0; // steps known to be there
        size_t high = (m_speech.size() + step - 1) / step; // steps not yet known
        if (found(high)) {
            low = high;
        } else {
            while (high - low > 1) {
                const size_t middle = (low + high) / 2;
                (middle < 5 || found(middle) ? low : high) = middle;
            }
        }
        const size_t covered = std::min(low * step, m_speech.size());
        {
            std::lock_guard lock(m_mutex);
            m_covered = double(covered) / 16000.0;
        }
        const QStringList heard = wordsWithin(double(covered) / 16000.0);
        if (heard.isEmpty())
            return {};
        return { { RecognitionResult { QStringLiteral("en"),
                     { { heard.join(QLatin1Char(' ')), 0.0f, float(double(covered) / 16000.0) } } } },
            {} };
    }
    bool hasTokenizer() const override { return true; }
    int maxTokenContext() const override { return 448; }

    /** The script's words spoken by `seconds` into the speech (words are spread evenly over it). */
    [[nodiscard]] QStringList wordsWithin(double seconds) const
    {
        const double perWord = double(m_speech.size()) / 16000.0 / double(m_words.size());
        const auto count = qsizetype(std::clamp(seconds / perWord, 0.0, double(m_words.size())));
        return m_words.first(count);
    }
    [[nodiscard]] double covered() const
    {
        std::lock_guard lock(m_mutex);
        return m_covered;
    }

private:
    const QStringList m_words;
    const std::vector<float> m_speech;
    mutable std::mutex m_mutex;
    double m_covered = -1;
};

int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto *transcriber = new SpeechTranscriber;
    transcriber->setRecordingsDirectory(QString::fromLocal8Bit(argv[2]));
    transcriber->modelManager()->setCustomModelPath(QStringLiteral("deaf"));
    transcriber->modelManager()->setEngineFactory([](const QString &, const std::optional<KnownSpeechModel> &) {
        return SpeechEngineLoad { std::make_shared<DeafEngine>(), {} };
    });
    QCoro::waitFor(transcriber->startRecording(RecordingSource::microphone));
    if (!transcriber->isRecording())
        return 2;
    // Ready once the microphone delivers (the level trace has started). With a stop time the recording is then
    // stopped, and the final pass runs until the process is killed.
    const int stopAfterMs = argc > 3 ? QByteArray(argv[3]).toInt() : 0;
    QObject::connect(transcriber, &SpeechTranscriber::audioEnergyChanged, &app, [transcriber, stopAfterMs] {
        static bool told = false;
        if (told || transcriber->audioEnergy().isEmpty())
            return;
        told = true;
        QTextStream(stdout) << "recording" << Qt::endl;
        if (stopAfterMs > 0) {
            QTimer::singleShot(stopAfterMs, transcriber, [transcriber] {
                transcriber->finishRecording();
                QTextStream(stdout) << "stopped" << Qt::endl;
            });
        }
    });
    return app.exec();
}

} // namespace

class RecordingCrashTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_speechFile;
    std::vector<float> m_speech;
    QStringList m_words;

private Q_SLOTS:
    void initTestCase()
    {
        QSettings().setValue(QLatin1String(TranscriptionLanguages::settingsKey), QStringLiteral("automatic"));
        const QString text = QStringLiteral(
            "We went through the quarterly budget and decided to cut travel costs for the whole team this year, "
            "then agreed that the updated report goes to every colleague in the office on Friday morning.");
        m_words = text.split(QLatin1Char(' '));
        m_speechFile = synthesiseSpeech(m_dir, text, QStringLiteral("speech"), { "-s", "150" });
        QVERIFY2(!m_speechFile.isEmpty(), "espeak-ng or sox failed");
        m_speech = readWav(m_speechFile);
        QVERIFY(m_speech.size() > size_t(8 * 16000));
    }

    void killedRecordingIsRecovered_data()
    {
        QTest::addColumn<bool>("duringFinalPass");
        QTest::newRow("killed while recording") << false;
        QTest::newRow("killed during the final pass") << true;
    }

    void killedRecordingIsRecovered()
    {
        QFETCH(bool, duringFinalPass);
        const int trials = qEnvironmentVariableIsSet("QUIMBLY_KILL_TRIALS")
            ? qEnvironmentVariableIntValue("QUIMBLY_KILL_TRIALS")
            : 3;
        const double speechSeconds = double(m_speech.size()) / 16000.0;
        for (int trial = 0; trial < trials; ++trial) {
            QTemporaryDir dir;
            const QString recordings = dir.filePath(QStringLiteral("recordings"));

            // GIVEN a recording in another process, with speech playing into its microphone
            const int speechMs = int(speechSeconds * 1000);
            const int stopAfterMs = duringFinalPass ? QRandomGenerator::global()->bounded(2000, speechMs) : 0;
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--child"), recordings, QString::number(stopAfterMs) });
            QVERIFY(child.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 30000);
            QCOMPARE(child.readLine().trimmed(), QByteArray("recording"));
            QProcess player;
            startPlayback(player, QStringLiteral("micfeed"), m_speechFile);
            QVERIFY(player.waitForStarted());
            QElapsedTimer playing;
            playing.start();

            // WHEN it is killed at a random moment of the speech, or of the final pass after it was stopped
            double killedAt = 0;
            if (duringFinalPass) {
                QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 30000);
                QCOMPARE(child.readLine().trimmed(), QByteArray("stopped"));
                killedAt = playing.elapsed() / 1000.0; // what came later was not recorded
                QTest::qWait(QRandomGenerator::global()->bounded(100, 3000));
            } else {
                QTest::qWait(QRandomGenerator::global()->bounded(1500, speechMs + 1000));
                killedAt = playing.elapsed() / 1000.0;
            }
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            player.kill();
            player.waitForFinished();

            // THEN the next start saves a note of the speech up to at most two seconds before the kill
            auto context = ModelContext::open(dir.filePath(QStringLiteral("default.store")));
            QVERIFY(context);
            auto engine = std::make_shared<ScriptEngine>(m_words, m_speech);
            auto *transcriber = new SpeechTranscriber;
            transcriber->modelManager()->setCustomModelPath(QStringLiteral("script"));
            transcriber->modelManager()->setEngineFactory(
                [engine](const QString &, const std::optional<KnownSpeechModel> &) {
                    return SpeechEngineLoad { engine, {} };
                });
            RecordingViewModel model(transcriber);
            const auto recovered = runTask(model.recoverRecordings(*context), 120000);
            QVERIFY(recovered.value);

            const double required = std::min(killedAt, speechSeconds) - 2.0;
            qInfo("%s, trial %d: recorded until %.2f s into %.2f s of speech; %.2f s of it recovered (at least %.2f s "
                  "needed)",
                duringFinalPass ? "final pass" : "recording", trial + 1, killedAt, speechSeconds, engine->covered(),
                std::max(0.0, required));
            QVERIFY(engine->covered() >= required);
            const QStringList expected = engine->wordsWithin(engine->covered());
            if (expected.isEmpty()) {
                QCOMPARE(recovered.value->size(), 0);
            } else {
                QCOMPARE(recovered.value->size(), 1);
                QCOMPARE(recovered.value->first()->transcript(),
                    TranscriptFormatter::cleanTranscript(expected.join(QLatin1Char(' '))));
                QCOMPARE(context->fetchCount<Note>(), 1);
            }
            // Saved or empty, the spool is gone.
            QVERIFY(SpooledRecording::findIn(recordings).isEmpty());
        }
    }
};

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    RecordingCrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RecordingCrashTest.moc"
