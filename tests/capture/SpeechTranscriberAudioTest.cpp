// The transcriber over the test sound server: speech played into the microphone feed or into the default output
// reaches live recognition and the final pass.
#include "AudioAccess.h"
#include "AudioTestSupport.h"
#include "PrivateSoundServer.h"
#include "ScriptedSpeechEngine.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "SystemAudioRecorder.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace AudioTestSupport;

Q_DECLARE_METATYPE(RecordingSource)

class SpeechTranscriberAudioTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuimblyTests"));
        QCoreApplication::setApplicationName(QStringLiteral("SpeechTranscriberAudioTest"));
    }

    void speechReachesTheFinalPass_data()
    {
        QTest::addColumn<RecordingSource>("source");
        QTest::addColumn<QString>("device"); // where the speech is played
        QTest::newRow("microphone") << RecordingSource::microphone << QStringLiteral("micfeed");
        QTest::newRow("system audio") << RecordingSource::systemAudio << QStringLiteral("vsink");
    }

    void speechReachesTheFinalPass()
    {
        QFETCH(RecordingSource, source);
        QFETCH(QString, device);

        QTemporaryDir dir;
        const QString speechFile = synthesiseSpeech(dir, QStringLiteral("Please book the room for Thursday morning."));
        QVERIFY(!speechFile.isEmpty());
        const std::vector<float> speech = readWav(speechFile);

        auto engine = std::make_shared<ScriptedSpeechEngine>();
        SpeechTranscriber transcriber;
        QCOMPARE(transcriber.micPermission(), MicPermissionStatus::granted);
        transcriber.modelManager()->setCustomModelPath(QStringLiteral("scripted"));
        transcriber.modelManager()->setEngineFactory(
            [engine](const QString &, const std::optional<KnownSpeechModel> &) {
                return SpeechEngineLoad { engine, {} };
            });

        // The meter is a rolling window: keep the loudest level it showed at any time, because the
        // sound server may hand the speech over late and the window can already be past it when checked.
        float loudest = 0;
        QObject::connect(&transcriber, &SpeechTranscriber::audioEnergyChanged, &transcriber, [&] {
            for (const float level : transcriber.audioEnergy())
                loudest = std::max(loudest, level);
        });
        QCoro::waitFor(transcriber.startRecording(source));
        QVERIFY2(transcriber.isRecording(), qPrintable(transcriber.modelState().message));
        QTest::qWait(500); // the device starts delivering
        QProcess player;
        startPlayback(player, device, speechFile);
        QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, 20000);
        QCOMPARE(player.exitCode(), 0);
        QTest::qWait(700);

        // Live recognition ran on the captured audio, and the meter moved with the speech.
        QTRY_VERIFY(!engine->calls().isEmpty());
        QTRY_VERIFY(!transcriber.audioEnergy().isEmpty());
        QTRY_VERIFY2_WITH_TIMEOUT(loudest > 0.1f, "no speech level in the meter", 5000);
        const QList<float> energy = transcriber.audioEnergy();
        for (const float level : energy)
            QVERIFY(level >= 0 && level <= 1);

        QCoro::waitFor(transcriber.finishRecording());
        QVERIFY(!transcriber.isRecording());
        // A live pass already under way when Stop came may still enter the engine after the final pass (engine
        // work runs on two threads; the engine serialises its own calls): the final pass is the chunked one.
        const QList<ScriptedSpeechEngine::Call> calls = engine->calls();
        const auto isFinal = [](const ScriptedSpeechEngine::Call &call) {
            return call.options.chunkingStrategy == DecodingOptions::ChunkingStrategy::voiceActivity;
        };
        QCOMPARE(std::count_if(calls.cbegin(), calls.cend(), isFinal), 1);
        const ScriptedSpeechEngine::Call &final = *std::find_if(calls.cbegin(), calls.cend(), isFinal);
        QVERIFY2(final.sampleCount >= speech.size(), qPrintable(QString::number(final.sampleCount)));
        QVERIFY(!transcriber.systemAudioRecorder());
    }

    void losingTheCallAudioIsReported_data()
    {
        QTest::addColumn<bool>("serverStops"); // else the recorded output device goes away
        QTest::newRow("the output device goes away") << false;
        QTest::newRow("the sound server stops") << true;
    }

    void losingTheCallAudioIsReported()
    {
        QFETCH(bool, serverStops);

        // GIVEN a call recording from an output device that can be taken away
        std::unique_ptr<PrivateSoundServer> server;
        QString module;
        auto access = std::make_unique<AudioAccess>();
        if (serverStops) {
            server = std::make_unique<PrivateSoundServer>();
            QVERIFY(server->isRunning());
            access = std::make_unique<AudioAccess>(server->address());
        } else {
            module = run(QStringLiteral("pactl"), { "load-module", "module-null-sink", "sink_name=callout" });
            QVERIFY(!module.isEmpty());
            QVERIFY(pactl({ "set-default-sink", "callout" }));
        }
        auto engine = std::make_shared<ScriptedSpeechEngine>();
        SpeechTranscriber transcriber;
        transcriber.setAudioAccess(access.release());
        transcriber.modelManager()->setCustomModelPath(QStringLiteral("scripted"));
        transcriber.modelManager()->setEngineFactory(
            [engine](const QString &, const std::optional<KnownSpeechModel> &) {
                return SpeechEngineLoad { engine, {} };
            });
        QSignalSpy errors(&transcriber, &SpeechTranscriber::errorOccurred);
        QCoro::waitFor(transcriber.startRecording(RecordingSource::systemAudio));
        if (!serverStops)
            pactl({ "set-default-sink", "vsink" });
        QVERIFY2(transcriber.isRecording(), qPrintable(transcriber.modelState().message));
        QTRY_VERIFY(!engine->calls().isEmpty()); // a second of the device's silence has been captured

        // WHEN the audio goes away in the middle of the call
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^SCStream parou: .+")));
        if (serverStops)
            server->stop();
        else
            QVERIFY(pactl({ "unload-module", module }));

        // THEN the user is told, once, and the recording can still be ended: the final pass reads what came before
        QTRY_COMPARE(errors.size(), 1);
        const QString message = errors.first().first().toString();
        QVERIFY2(message.startsWith(QLatin1String("The call audio stopped")), qPrintable(message));
        QVERIFY(transcriber.isRecording());
        QCoro::waitFor(transcriber.finishRecording());
        QVERIFY(!transcriber.isRecording());
        // (A live pass queued just before the stop may still be recorded after the final one.)
        const QList<ScriptedSpeechEngine::Call> calls = engine->calls();
        const auto final = std::find_if(calls.begin(), calls.end(), [](const ScriptedSpeechEngine::Call &call) {
            return call.options.chunkingStrategy == DecodingOptions::ChunkingStrategy::voiceActivity;
        });
        QVERIFY(final != calls.end());
        QVERIFY2(final->sampleCount >= 16000, qPrintable(QString::number(final->sampleCount)));
        QCOMPARE(errors.size(), 1);
    }
};

QTEST_GUILESS_MAIN(SpeechTranscriberAudioTest)
#include "SpeechTranscriberAudioTest.moc"
