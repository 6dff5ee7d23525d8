/*
 * Checks what the recording overlay's model reports: elapsed time, face, source badge, caption,
 * meter levels and progress. A staged transcriber is given to a RecordingViewModel, and the
 * overlay model follows that session once setRecorder has been called. Tests then change the
 * transcriber or start the session and read the result back from the model. The transcriber is
 * handed to the session and not deleted here. The time format is checked on its own, without a
 * session.
 */
#include "RecordingOverlayModel.h"

#include "AudioRoute.h"
#include "ModelDownloadModel.h"
#include "RecordingViewModel.h"
#include "StagedTranscriber.h"

#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <limits>

class RecordingOverlayModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elapsedText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");

        QTest::newRow("start") << 0.0 << QStringLiteral("00:00");
        QTest::newRow("rounded down to the second") << 59.4 << QStringLiteral("00:59");
        // 59.6 rounds to 60 seconds, which has to carry into the minutes; "00:60" would be wrong.
        QTest::newRow("rounded up to the next minute") << 59.6 << QStringLiteral("01:00");
        QTest::newRow("one minute") << 60.0 << QStringLiteral("01:00");
        QTest::newRow("minutes are not capped at an hour") << 3725.0 << QStringLiteral("62:05");
        QTest::newRow("three-digit minutes") << 6000.0 << QStringLiteral("100:00");
        QTest::newRow("negative") << -4.0 << QStringLiteral("00:00");
        // Converting NaN to an integer is undefined in C++, so it needs a result of its own; like
        // a negative time it reads 00:00.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("00:00");
    }

    void elapsedText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(RecordingOverlayModel::elapsedText(seconds), text);
    }

    void faces_data()
    {
        QTest::addColumn<bool>("isStarting");
        QTest::addColumn<bool>("isRecording");
        QTest::addColumn<RecordingOverlayModel::Face>("face");
        QTest::addColumn<bool>("recordingContent");

        QTest::newRow("idle") << false << false << RecordingOverlayModel::Face::StartButton << true;
        // Preparing is the one face here without the recording content. The idle state counts as
        // having it, though nothing is being recorded.
        QTest::newRow("start under way") << true << false << RecordingOverlayModel::Face::Preparing << false;
        QTest::newRow("recording") << false << true << RecordingOverlayModel::Face::Recording << true;
        // Both flags can be true for a moment, when the transcriber already records but the start
        // has not returned. Recording wins over Preparing.
        QTest::newRow("recording before the start returned")
            << true << true << RecordingOverlayModel::Face::Recording << true;
    }

    void faces()
    {
        QFETCH(bool, isStarting);
        QFETCH(bool, isRecording);
        QFETCH(RecordingOverlayModel::Face, face);
        QFETCH(bool, recordingContent);

        auto *transcriber = new StagedTranscriber;
        RecordingViewModel session(transcriber);
        RecordingOverlayModel model;
        model.setRecorder(&session);
        // Created after setRecorder, so signals from attaching the session are not counted.
        QSignalSpy changed(&model, &RecordingOverlayModel::changed);
        model.setStarting(isStarting);
        // Switches the transcriber directly instead of starting the session, so each combination
        // of flags can be set up by itself.
        transcriber->setRecording(isRecording);

        QCOMPARE(model.face(), face);
        QCOMPARE(model.showsRecordingContent(), recordingContent);
        QCOMPARE(model.isRecording(), isRecording);
        // Each flag that is turned on must announce itself at least once; more signals are
        // allowed, and the idle row demands none.
        QVERIFY(changed.size() >= int(isStarting) + int(isRecording));
    }

    void source_data()
    {
        QTest::addColumn<RecordingSource>("source");
        QTest::addColumn<QString>("statusWord");
        QTest::addColumn<bool>("isCall");

        QTest::newRow("microphone") << RecordingSource::microphone << QStringLiteral("LISTENING") << false;
        QTest::newRow("call") << RecordingSource::systemAudio << QStringLiteral("RECORDING CALL") << true;
    }

    void source()
    {
        QFETCH(RecordingSource, source);
        QFETCH(QString, statusWord);
        QFETCH(bool, isCall);

        auto *transcriber = new StagedTranscriber;
        RecordingViewModel session(transcriber);
        RecordingOverlayModel model;
        model.setRecorder(&session);
        // Runs the event loop until the start has finished, so the checks below see a session that
        // is recording.
        QCoro::waitFor(session.start(source));
        QVERIFY(transcriber->isRecording());

        QCOMPARE(model.face(), RecordingOverlayModel::Face::Recording);
        QCOMPARE(model.isCall(), isCall);
        QCOMPARE(model.statusWord(), statusWord);
        // The microphone's badge names the input device the sound server records from.
        const AudioSourceDescriptor badge = isCall
            ? AudioSourceDescriptor { QStringLiteral("phone.fill"), QStringLiteral("Call audio") }
            : AudioRoute::currentInputDescriptor();
        QCOMPARE(model.sourceSymbol(), badge.symbol);
        QCOMPARE(model.sourceHelp(), badge.label);
        // The comparison above would also pass if both labels were empty, so that is ruled out
        // separately.
        QVERIFY(!model.sourceHelp().isEmpty());
    }

    void followsTheSession()
    {
        auto *transcriber = new StagedTranscriber;
        RecordingViewModel session(transcriber);
        RecordingOverlayModel model;
        model.setRecorder(&session);

        // Nothing recognised yet: the caption area asks for patience.
        QCOMPARE(model.caption(), QStringLiteral("Listening for speech…"));
        // caption() already returns the placeholder, so hasCaption() is what tells real speech
        // from it.
        QVERIFY(!model.hasCaption());
        QCOMPARE(model.elapsedText(), QStringLiteral("00:00"));

        QCoro::waitFor(session.start(RecordingSource::microphone));
        // The elapsed time moves on only while events are processed, hence a check that keeps
        // polling for up to three seconds.
        QTRY_COMPARE_WITH_TIMEOUT(model.elapsedText(), QStringLiteral("00:01"), 3000);

        transcriber->publish("liveText", QStringLiteral("We decided to cut travel costs."));
        QCOMPARE(model.caption(), QStringLiteral("We decided to cut travel costs."));
        QVERIFY(model.hasCaption());
        // Blanks alone are not speech, so the caption counts as absent again.
        transcriber->publish("liveText", QStringLiteral("   "));
        QVERIFY(!model.hasCaption());

        const QList<float> levels { 0.1f, 0.3f };
        transcriber->publish("audioEnergy", QVariant::fromValue(levels));
        QCOMPARE(model.energy(), levels);

        transcriber->publish("transcriptionProgress", 0.427);
        QCOMPARE(model.transcriptionProgress(), 0.427);
        // 42.7 percent is cut down to 42 and not rounded up to 43.
        QCOMPARE(model.transcriptionProgressText(), QStringLiteral("42% transcribed"));

        // A session that goes away leaves an idle control, not a dangling one.
        model.setRecorder(nullptr);
        QCOMPARE(model.face(), RecordingOverlayModel::Face::StartButton);
        QVERIFY(model.energy().isEmpty());
    }

    void listenShortcutInThisPlatformsWords()
    {
        QCOMPARE(RecordingOverlayModel::listenShortcutText(), QStringLiteral("Ctrl+L"));
        QCOMPARE(RecordingOverlayModel().preparingText(), QStringLiteral("Preparing…"));
    }
};

// The models need an event loop but no windows, so a plain core application is enough.
QTEST_GUILESS_MAIN(RecordingOverlayModelTest)
#include "RecordingOverlayModelTest.moc"
