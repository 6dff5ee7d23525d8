/*
 * Plays synthesised speech into a microphone source and checks that the capture keeps it, hands it
 * on in chunks and measures its level. The consumer and the signal spy are in place before the
 * capture starts, playback begins only once data flows, and the samples are read after the stop. A
 * second test starts a capture with no sound server to reach.
 */
#include "MicrophoneCapture.h"

#include "AudioTestSupport.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTest>

using namespace AudioTestSupport;

class MicrophoneCaptureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void capturesSpeechFromTheDefaultSource();
    void startWithoutServerFails();
};

void MicrophoneCaptureTest::capturesSpeechFromTheDefaultSource()
{
    QTemporaryDir dir;
    const QString speechFile = synthesiseSpeech(dir, QStringLiteral("Remember to send the invoice before Friday."));
    QVERIFY(!speechFile.isEmpty());
    const std::vector<float> speech = readWav(speechFile);

    MicrophoneCapture capture;
    // Guards consumed and loudest, which the consumer updates on each chunk and the test reads
    // later.
    QMutex lock;
    qsizetype consumed = 0;
    float loudest = 0;
    capture.setChunkConsumer([&](const float *, qsizetype count, float level) {
        QMutexLocker locker(&lock);
        consumed += count;
        loudest = std::max(loudest, level);
    });
    // The spy has to exist before start, or a signal sent early would be missed.
    QSignalSpy firstData(&capture, &MicrophoneCapture::firstData);
    QVERIFY2(capture.start(), qPrintable(capture.errorString()));
    QCOMPARE(capture.sourceName(), QStringLiteral("vmic"));
    QVERIFY(firstData.wait(5000));

    QProcess player;
    startPlayback(player, QStringLiteral("micfeed"), speechFile);
    QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, 20000);
    QCOMPARE(player.exitCode(), 0);
    // The player can exit before the last of the sound has come through the source; stopping at
    // once could cut the end of the speech.
    QTest::qWait(700);
    capture.stop();
    QVERIFY(!capture.isRecording());

    const std::vector<float> captured = capture.samples();
    {
        QMutexLocker locker(&lock);
        QCOMPARE(consumed, qsizetype(captured.size())); // the recogniser saw every sample that was kept
        QVERIFY2(loudest > 0.2f, qPrintable(QString::number(loudest)));
    }
    const Match match = locate(captured, speech);
    qInfo() << "speech NCC" << match.ncc;
    QVERIFY2(match.ncc > 0.95, qPrintable(QString::number(match.ncc)));
    QVERIFY(capture.energyWindow().size() <= MicrophoneCapture::energyWindowLimit);
    // A reader that keeps its place gets the rest.
    QCOMPARE(capture.samples(match.offset).size(), captured.size() - size_t(match.offset));

    // Samples stay after stopping, and a new recording starts empty.
    QCOMPARE(capture.sampleCount(), qsizetype(captured.size()));
    // The count is compared with the finished recording and not with zero, because new samples may
    // arrive between these two lines.
    QVERIFY(capture.start());
    QVERIFY(capture.sampleCount() < qsizetype(captured.size()));
    capture.stop();
}

void MicrophoneCaptureTest::startWithoutServerFails()
{
    QTemporaryDir dir;
    // The directory is new, so no socket exists at this path and there is nothing to connect to.
    MicrophoneCapture capture(QStringLiteral("unix:") + dir.filePath(QStringLiteral("no-server")));
    QVERIFY(!capture.start());
    QVERIFY(!capture.isRecording());
    QVERIFY(!capture.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(MicrophoneCaptureTest)
#include "MicrophoneCaptureTest.moc"
