// Recordings an earlier run left unsaved (it crashed, was killed or lost power) become notes at the next start:
// a real transcriber with a scripted recogniser, spools and a library store on disk.
#include "AsyncTestSupport.h"
#include "ModelContext.h"
#include "Note.h"
#include "RecordingSpool.h"
#include "RecordingViewModel.h"
#include "ScriptedSpeechEngine.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "SpooledRecording.h"
#include "TestAudio.h"
#include "TranscriptFormatter.h"
#include "TranscriptionLanguage.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(RecordingSource)

namespace {

/** A scripted recogniser that also notes how many recovery attempts the spool's side file counted meanwhile. */
class RecoveryEngine : public ScriptedSpeechEngine {
public:
    QString watchedSpool;
    int attemptsSeen = -1;

    RecognitionOutcome transcribe(
        std::span<const float> samples, const DecodingOptions &options, const std::atomic_bool *cancel) override
    {
        if (!watchedSpool.isEmpty()) {
            if (const auto spool = SpooledRecording::open(watchedSpool))
                attemptsSeen = spool->recoveryAttempts;
        }
        return ScriptedSpeechEngine::transcribe(samples, options, cancel);
    }
};

/** What the library file holds, read through a store of its own. */
QList<std::tuple<QString, QDateTime, double>> readBack(const QString &path)
{
    QList<std::tuple<QString, QDateTime, double>> notes;
    const auto context = ModelContext::open(path);
    if (!context)
        return notes;
    for (const Note *note : context->fetch<Note>())
        notes.append({ note->transcript(), note->createdAt(), note->durationSeconds() });
    return notes;
}

} // namespace

class RecordingRecoveryTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_libraryPath;
    QString m_recordings;
    std::unique_ptr<ModelContext> m_context;
    std::shared_ptr<RecoveryEngine> m_engine;
    SpeechTranscriber *m_transcriber = nullptr;
    std::unique_ptr<RecordingViewModel> m_model;

    /** A spool as a run that ended abruptly leaves it: written, synced, owned by no one in this process. */
    SpooledRecording leaveSpool(
        RecordingSource source, const QDateTime &startedAt, const std::vector<float> &audio, int attempts = 0)
    {
        auto spool = RecordingSpool::create(m_recordings, source, startedAt);
        if (!spool)
            return {};
        spool->append(audio.data(), qsizetype(audio.size()));
        spool->close();
        SpooledRecording left = spool->recording();
        left.recoveryAttempts = attempts;
        left.saveInfo();
        SpooledRecording::releaseInUse(left.infoPath);
        return left;
    }

    static std::vector<float> speech(double seconds)
    {
        std::vector<float> samples;
        TestAudio::voice(samples, seconds - 0.5);
        TestAudio::silence(samples, 0.5);
        return samples;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().setValue(QLatin1String(TranscriptionLanguages::settingsKey), QStringLiteral("automatic"));
    }

    void init()
    {
        QVERIFY(m_dir.isValid());
        const QString folder = m_dir.filePath(QString::number(QDateTime::currentMSecsSinceEpoch()));
        QVERIFY(QDir().mkpath(folder));
        m_libraryPath = QDir(folder).filePath(QStringLiteral("default.store"));
        m_recordings = QDir(folder).filePath(QStringLiteral("recordings"));
        m_context = ModelContext::open(m_libraryPath);
        QVERIFY(m_context);
        QCOMPARE(RecordingViewModel::recordingsDirectory(*m_context), m_recordings);

        m_engine = std::make_shared<RecoveryEngine>();
        m_transcriber = new SpeechTranscriber;
        m_transcriber->modelManager()->setCustomModelPath(QStringLiteral("scripted"));
        m_transcriber->modelManager()->setEngineFactory(
            [engine = m_engine](const QString &, const std::optional<KnownSpeechModel> &) {
                return SpeechEngineLoad { engine, {} };
            });
        m_model = std::make_unique<RecordingViewModel>(m_transcriber);
    }

    void cleanup()
    {
        m_model.reset();
        m_context.reset();
    }

    // A recording's spool becomes a note with its own start and length; a recovery that brought the app down
    // once is tried again.
    void leftoverRecordingBecomesANote_data()
    {
        QTest::addColumn<RecordingSource>("source");
        QTest::addColumn<int>("attempts"); // recoveries tried before this start
        QTest::newRow("dictation, first recovery") << RecordingSource::microphone << 0;
        QTest::newRow("call, first recovery") << RecordingSource::systemAudio << 0;
        QTest::newRow("dictation, recovery crashed once") << RecordingSource::microphone << 1;
    }

    void leftoverRecordingBecomesANote()
    {
        QFETCH(RecordingSource, source);
        QFETCH(int, attempts);

        // GIVEN a 4-second recording left on disk by an earlier run
        const QDateTime startedAt
            = QDateTime::fromString(QStringLiteral("2026-03-04T09:15:30.250Z"), Qt::ISODateWithMs);
        const std::vector<float> audio = speech(4.0);
        const SpooledRecording left = leaveSpool(source, startedAt, audio, attempts);
        QVERIFY(QFile::exists(left.audioPath));
        m_engine->watchedSpool = left.infoPath;
        m_engine->script(ScriptedSpeechEngine::segments(
            { { QStringLiteral("we agreed to ship the release on friday."), 0.0f, 3.4f } }, QStringLiteral("en")));
        QSignalSpy recovered(m_model.get(), &RecordingViewModel::recordingRecovered);
        QSignalSpy errors(m_model.get(), &RecordingViewModel::errorOccurred);

        // WHEN the app starts
        const auto run = runTask(m_model->recoverRecordings(*m_context), 60000);
        QVERIFY(!run.failed());

        // THEN the same final pass made a note of all of it, with the recording's own time and length
        const QList<Note *> notes = *run.value;
        QCOMPARE(notes.size(), 1);
        const Note *note = notes.first();
        const QString transcript = TranscriptFormatter::cleanTranscript("we agreed to ship the release on friday.");
        QCOMPARE(note->transcript(), transcript);
        QCOMPARE(note->title(), TranscriptFormatter::title(transcript, 48));
        QCOMPARE(note->createdAt(), startedAt);
        QCOMPARE(note->durationSeconds(), 4.0);
        QCOMPARE(note->detectedLanguages(), QStringList { "en" });
        QCOMPARE(note->dialogue().size(), 1);
        const auto calls = m_engine->calls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().sampleCount, audio.size());
        QCOMPARE(calls.first().options.chunkingStrategy, DecodingOptions::ChunkingStrategy::voiceActivity);
        // The attempt was counted on disk before the pass, so a crash in it is known at the next start.
        QCOMPARE(m_engine->attemptsSeen, attempts + 1);

        // The note is on disk, and only then the spool is gone.
        const auto stored = readBack(m_libraryPath);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(std::get<0>(stored.first()), transcript);
        QCOMPARE(std::get<1>(stored.first()), startedAt);
        QVERIFY(!QFile::exists(left.audioPath));
        QVERIFY(!QFile::exists(left.infoPath));

        // The window is told.
        QCOMPARE(recovered.size(), 1);
        QCOMPARE(recovered.first().at(1).toDateTime(), startedAt);
        QCOMPARE(m_model->recoveryMessage(), RecordingViewModel::recoveredText(startedAt));
        QVERIFY(m_model->recoveryMessage().startsWith(QStringLiteral("Recovered a recording from March 4, ")));
        QCOMPARE(errors.size(), 0);
        QVERIFY(!m_model->isRecovering());

        // Recordings from now on are spooled next to the library.
        QCOMPARE(m_transcriber->recordingsDirectory(), m_recordings);
        // A second start finds nothing more.
        QCOMPARE(runTask(m_model->recoverRecordings(*m_context)).value->size(), 0);
    }

    void recordingWithoutSpeechIsDeleted_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("4 s, nothing recognised") << 4.0;
        QTest::newRow("ended before any audio reached the disk") << 0.0;
    }

    void recordingWithoutSpeechIsDeleted()
    {
        QFETCH(double, seconds);
        const SpooledRecording left = leaveSpool(RecordingSource::microphone, QDateTime::currentDateTimeUtc(),
            seconds > 0 ? speech(seconds) : std::vector<float>());
        m_engine->script(ScriptedSpeechEngine::segments({ { QStringLiteral("[BLANK_AUDIO]"), 0.0f, 3.0f } }));
        QSignalSpy recovered(m_model.get(), &RecordingViewModel::recordingRecovered);

        const auto run = runTask(m_model->recoverRecordings(*m_context), 60000);
        QVERIFY(run.value && run.value->isEmpty());
        QCOMPARE(m_context->fetchCount<Note>(), 0);
        QCOMPARE(readBack(m_libraryPath).size(), 0);
        QVERIFY(!QFile::exists(left.infoPath));
        QVERIFY(!QFile::exists(left.audioPath));
        QCOMPARE(recovered.size(), 0);
        QCOMPARE(m_model->recoveryMessage(), QString());
    }

    // A recording whose recovery brought the app down twice is not tried again: its audio stays and the user
    // learns where.
    void recoveryThatKeepsCrashingIsGivenUp()
    {
        const QDateTime startedAt = QDateTime::currentDateTimeUtc().addSecs(-3600);
        const SpooledRecording left = leaveSpool(RecordingSource::microphone, startedAt, speech(4.0), 2);
        QSignalSpy errors(m_model.get(), &RecordingViewModel::errorOccurred);

        const auto run = runTask(m_model->recoverRecordings(*m_context), 60000);
        QVERIFY(run.value && run.value->isEmpty());
        QCOMPARE(m_engine->calls().size(), 0);
        QCOMPARE(errors.size(), 1);
        const QString message = errors.first().first().toString();
        QVERIFY2(message.contains(QStringLiteral("couldn't be recovered")) && message.contains(left.audioPath),
            qPrintable(message));
        QCOMPARE(m_model->lastError(), message);
        QVERIFY(QFile::exists(left.audioPath));
        QCOMPARE(SpooledRecording::open(left.infoPath)->recoveryAttempts, 2);
        QCOMPARE(m_context->fetchCount<Note>(), 0);
    }

    // Without a speech model no pass can run: the spool waits for a start that has one, the attempt uncounted.
    void withoutAModelTheRecordingWaits()
    {
        m_transcriber->modelManager()->setEngineFactory([](const QString &, const std::optional<KnownSpeechModel> &) {
            return SpeechEngineLoad { nullptr, QStringLiteral("The speech model is damaged.") };
        });
        const SpooledRecording left
            = leaveSpool(RecordingSource::microphone, QDateTime::currentDateTimeUtc(), speech(4.0));

        const auto run = runTask(m_model->recoverRecordings(*m_context), 60000);
        QVERIFY(run.value && run.value->isEmpty());
        QVERIFY(QFile::exists(left.audioPath));
        QCOMPARE(SpooledRecording::open(left.infoPath)->recoveryAttempts, 0);
        QCOMPARE(m_context->fetchCount<Note>(), 0);
    }
};

QTEST_GUILESS_MAIN(RecordingRecoveryTest)
#include "RecordingRecoveryTest.moc"
