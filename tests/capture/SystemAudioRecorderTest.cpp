#include "SystemAudioRecorder.h"

#include "AudioTestSupport.h"
#include "MicrophonePermission.h"
#include "PrivateSoundServer.h"
#include "PulseConnection.h"
#include "PulseRecordingStream.h"
#include "ScreenRecordingPermission.h"
#include "TonePlayer.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <numeric>

using namespace AudioTestSupport;

namespace {

/** Blocks on a task while the event loop runs. */
template <typename T> T wait(QCoro::Task<T> &&task)
{
    return QCoro::waitFor(std::move(task));
}

std::vector<float> ramp(qsizetype count, float start = 0)
{
    std::vector<float> out(static_cast<size_t>(count));
    std::iota(out.begin(), out.end(), start);
    return out;
}

} // namespace

class SystemAudioRecorderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void discardTrimsTheRollingBuffer_data();
    void discardTrimsTheRollingBuffer();
    void energyWindowKeepsTheLast64Levels();
    void fullSamplesStoredElsewhereAreDropped_data();
    void fullSamplesStoredElsewhereAreDropped();
    void levelIsFourTimesRmsCappedAtOne_data();
    void levelIsFourTimesRmsCappedAtOne();
    void stopWithoutStartDoesNothing();
    void noDisplayErrorUsesTheLinuxWording();
    void capturesOtherApplicationsButNotItsOwnPlayback();
    void logsWhenTheDeviceGoesAway();
    void aStalledServerStallsNeitherTheCallerNorTheStart_data();
    void aStalledServerStallsNeitherTheCallerNorTheStart();
};

void SystemAudioRecorderTest::discardTrimsTheRollingBuffer_data()
{
    QTest::addColumn<QList<qint64>>("discards");
    QTest::addColumn<qint64>("expectedDropped");
    QTest::addColumn<qsizetype>("expectedRemaining");
    QTest::addColumn<float>("expectedFirst");

    // 100 samples whose values are their absolute indexes.
    QTest::newRow("nothing") << QList<qint64> {} << qint64(0) << qsizetype(100) << 0.0f;
    QTest::newRow("zero index") << QList<qint64> { 0 } << qint64(0) << qsizetype(100) << 0.0f;
    QTest::newRow("negative index") << QList<qint64> { -5 } << qint64(0) << qsizetype(100) << 0.0f;
    QTest::newRow("part") << QList<qint64> { 30 } << qint64(30) << qsizetype(70) << 30.0f;
    QTest::newRow("at droppedSamples again") << QList<qint64> { 30, 30 } << qint64(30) << qsizetype(70) << 30.0f;
    QTest::newRow("below droppedSamples") << QList<qint64> { 30, 10 } << qint64(30) << qsizetype(70) << 30.0f;
    QTest::newRow("in steps") << QList<qint64> { 30, 45 } << qint64(45) << qsizetype(55) << 45.0f;
    QTest::newRow("exactly the end") << QList<qint64> { 100 } << qint64(100) << qsizetype(0) << -1.0f;
    QTest::newRow("beyond the end") << QList<qint64> { 250 } << qint64(100) << qsizetype(0) << -1.0f;
    QTest::newRow("beyond the end after a part") << QList<qint64> { 40, 1000 } << qint64(100) << qsizetype(0) << -1.0f;
}

void SystemAudioRecorderTest::discardTrimsTheRollingBuffer()
{
    QFETCH(QList<qint64>, discards);
    QFETCH(qint64, expectedDropped);
    QFETCH(qsizetype, expectedRemaining);
    QFETCH(float, expectedFirst);

    SystemAudioRecorder recorder;
    const auto first = ramp(60);
    const auto second = ramp(40, 60);
    recorder.appendChunk(first.data(), qsizetype(first.size()));
    recorder.appendChunk(second.data(), qsizetype(second.size()));
    for (qint64 index : discards)
        recorder.discard(index);

    const auto [dropped, samples, full] = recorder.withLock([](const SystemAudioRecorder::Buffers &buffers) {
        return std::tuple(buffers.droppedSamples, buffers.samples, buffers.fullSamples);
    });
    QCOMPARE(dropped, expectedDropped);
    QCOMPARE(qsizetype(samples.size()), expectedRemaining);
    if (!samples.empty()) {
        QCOMPARE(samples.front(), expectedFirst);
        // Absolute index = droppedSamples + position.
        QCOMPARE(samples.back(), 99.0f);
    }
    QCOMPARE(full, ramp(100)); // the final pass still has everything

    // Capture after trimming continues at the right absolute index.
    const float next = 100.0f;
    recorder.appendChunk(&next, 1);
    const auto after = recorder.samples();
    QCOMPARE(after.back(), 100.0f);
    QCOMPARE(recorder.droppedSamples() + qint64(after.size()), qint64(101));
}

void SystemAudioRecorderTest::energyWindowKeepsTheLast64Levels()
{
    SystemAudioRecorder recorder;
    // Chunk k (1-based) is a constant k/1000, so its level is 4k/1000.
    for (int k = 1; k <= 65; ++k) {
        const std::vector<float> chunk(160, float(k) / 1000.0f);
        recorder.appendChunk(chunk.data(), qsizetype(chunk.size()));
    }
    const QList<float> window = recorder.energyWindow();
    QCOMPARE(window.size(), 64);
    for (int i = 0; i < 64; ++i)
        QVERIFY2(qFuzzyCompare(window[i], 4.0f * float(i + 2) / 1000.0f), qPrintable(QString::number(i)));
}

void SystemAudioRecorderTest::fullSamplesStoredElsewhereAreDropped_data()
{
    QTest::addColumn<qint64>("storedLimit"); // the most the store ever holds (-1: it keeps up)
    QTest::addColumn<qint64>("longestKept"); // the most fullSamples may hold at the end

    constexpr qint64 second = 16000;
    const qint64 threshold = SystemAudioRecorder::storedDropThreshold;
    // A long call whose audio is on disk is held in memory for a bounded stretch only.
    QTest::newRow("the store keeps up") << qint64(-1) << 2 * threshold;
    // The store failed after 40 s: everything after that stays in memory, for the final pass to take.
    QTest::newRow("the store failed on the way") << 40 * second << 120 * second - 40 * second + threshold;
    QTest::newRow("nothing ever stored") << qint64(0) << 120 * second;
}

void SystemAudioRecorderTest::fullSamplesStoredElsewhereAreDropped()
{
    QFETCH(qint64, storedLimit);
    QFETCH(qint64, longestKept);

    SystemAudioRecorder recorder;
    qint64 appended = 0;
    recorder.setStoredElsewhere([&] { return storedLimit < 0 ? appended : std::min(appended, storedLimit); });
    // Two minutes of a ramp in 20 ms chunks: each sample's value is its index, so what is kept shows where it lies.
    for (qint64 chunk = 0; chunk < 6000; ++chunk) {
        const std::vector<float> samples = ramp(320, float(appended));
        recorder.appendChunk(samples.data(), 320);
        appended += 320;
    }
    const qint64 first = recorder.firstKeptSample();
    const std::vector<float> kept = recorder.takeFullSamples();
    QCOMPARE(first + qint64(kept.size()), appended);
    QVERIFY2(qint64(kept.size()) <= longestKept, qPrintable(QString::number(kept.size())));
    if (storedLimit >= 0)
        QVERIFY(first <= storedLimit); // nothing the store lacks is ever dropped
    if (!kept.empty()) {
        QCOMPARE(kept.front(), float(first));
        QCOMPARE(kept.back(), float(appended - 1));
    }
}

void SystemAudioRecorderTest::levelIsFourTimesRmsCappedAtOne_data()
{
    QTest::addColumn<QList<float>>("chunk");
    QTest::addColumn<float>("level");
    QTest::newRow("zeros") << QList<float>(320, 0.0f) << 0.0f;
    QTest::newRow("rms 0.1") << QList<float> { 0.1f, -0.1f, 0.1f, -0.1f } << 0.4f;
    QTest::newRow("rms 0.25 reaches 1") << QList<float> { 0.25f, -0.25f } << 1.0f;
    QTest::newRow("rms 0.3 is capped") << QList<float> { 0.3f, -0.3f, 0.3f } << 1.0f;
    QTest::newRow("full scale is capped") << QList<float> { 1.0f, -1.0f } << 1.0f;
}

void SystemAudioRecorderTest::levelIsFourTimesRmsCappedAtOne()
{
    QFETCH(QList<float>, chunk);
    QFETCH(float, level);
    SystemAudioRecorder recorder;
    recorder.appendChunk(chunk.constData(), chunk.size());
    QCOMPARE(recorder.energyWindow().size(), 1);
    QVERIFY2(std::abs(recorder.energyWindow().constFirst() - level) < 1e-6f,
        qPrintable(QString::number(recorder.energyWindow().constFirst())));
}

void SystemAudioRecorderTest::stopWithoutStartDoesNothing()
{
    SystemAudioRecorder recorder;
    const float sample = 0.5f;
    recorder.appendChunk(&sample, 1);
    recorder.stop();
    QVERIFY(!recorder.isCapturing());
    QCOMPARE(recorder.fullSamples(), std::vector<float> { 0.5f });
}

void SystemAudioRecorderTest::noDisplayErrorUsesTheLinuxWording()
{
    QCOMPARE(SystemAudioRecorder::CaptureError::noDisplay().localizedDescription(),
        QStringLiteral("No output device available to capture system audio."));
    QCOMPARE(SystemAudioRecorder::CaptureError::system(QStringLiteral("Connection refused")).localizedDescription(),
        QStringLiteral("Connection refused"));
}

void SystemAudioRecorderTest::capturesOtherApplicationsButNotItsOwnPlayback()
{
    QTemporaryDir dir;
    const QString speechFile
        = synthesiseSpeech(dir, QStringLiteral("The quarterly budget meeting moves to Thursday afternoon."));
    QVERIFY(!speechFile.isEmpty());
    const std::vector<float> speech = readWav(speechFile);
    QVERIFY(speech.size() > 16000);

    // A plain recording of the whole device shows that the app's tone really reaches it.
    PulseConnection probeConnection(QStringLiteral("probe"));
    PulseRecordingStream probe(&probeConnection);
    QMutex probeLock;
    std::vector<float> probed;
    probe.setDataHandler([&](const float *chunk, qsizetype count) {
        QMutexLocker locker(&probeLock);
        probed.insert(probed.end(), chunk, chunk + count);
    });
    QSignalSpy probeData(&probe, &PulseRecordingStream::firstData);
    QVERIFY(probe.start(QStringLiteral("vsink.monitor")));

    SystemAudioRecorder recorder;
    QSignalSpy firstData(&recorder, &SystemAudioRecorder::firstData);
    const auto error = wait(recorder.start());
    QVERIFY2(!error, error ? qPrintable(error->localizedDescription()) : "");
    QCOMPARE(recorder.capturedSink(), QStringLiteral("vsink"));
    // The null sink's monitor starts late; feed only once it runs.
    QVERIFY(firstData.count() || firstData.wait(5000));
    QVERIFY(probeData.count() || probeData.wait(5000));

    // The app's own sound: a loud 1 kHz tone from this process.
    PulseConnection own(QStringLiteral("own sounds"));
    TonePlayer tone(own, 1000.0f, 0.3f);
    QVERIFY(tone.start(QStringLiteral("vsink")));
    QTest::qWait(1000);
    probe.stop();
    {
        QMutexLocker locker(&probeLock);
        QVERIFY(probed.size() > 8000);
        QVERIFY2(rms(probed.data() + probed.size() - 8000, 8000) > 0.15f, "the tone did not reach the device");
    }

    QProcess player;
    startPlayback(player, QStringLiteral("vsink"), speechFile);
    QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, 20000);
    QCOMPARE(player.exitCode(), 0);
    QTest::qWait(1500);
    tone.stop();
    recorder.stop();
    QVERIFY(!recorder.isCapturing());

    const std::vector<float> captured = recorder.fullSamples();
    QVERIFY(captured.size() > speech.size());
    const Match match = locate(captured, speech);
    qInfo() << "speech NCC" << match.ncc << "at" << match.offset << "of" << captured.size();
    QVERIFY2(match.ncc > 0.9, qPrintable(QString::number(match.ncc)));
    // Before the speech only the app's own tone played (RMS 0.21 at the device): none of it may be captured.
    const qsizetype toneOnly = match.offset - 3200;
    QVERIFY(toneOnly > 8000);
    const float leaked = rms(captured.data() + 1600, size_t(toneOnly - 1600));
    qInfo() << "own tone RMS in capture" << leaked;
    QVERIFY2(leaked < 0.01f, qPrintable(QString::number(leaked)));
    // The level meter saw the speech.
    const float speechLevel = rms(captured.data() + match.offset, speech.size()) * 4.0f;
    QVERIFY(speechLevel > 0.1f);
}

void SystemAudioRecorderTest::logsWhenTheDeviceGoesAway()
{
    const QString module = run(QStringLiteral("pactl"), { "load-module", "module-null-sink", "sink_name=speakers" });
    QVERIFY(!module.isEmpty());
    QVERIFY(pactl({ "set-default-sink", "speakers" }));
    SystemAudioRecorder recorder;
    const auto error = wait(recorder.start());
    pactl({ "set-default-sink", "vsink" });
    QVERIFY(!error);
    QCOMPARE(recorder.capturedSink(), QStringLiteral("speakers"));

    QSignalSpy lost(&recorder, &SystemAudioRecorder::failed);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^SCStream parou: .+")));
    QVERIFY(pactl({ "unload-module", module }));
    QTest::qWait(500); // the log line arrives through the event loop; ignoreMessage fails the test if it did not
    QCOMPARE(lost.size(), 1); // and whoever records hears of it
    recorder.stop(); // stopping after the loss is quiet and keeps the buffers
    QVERIFY(!recorder.isCapturing());
}

using namespace std::chrono_literals;

void SystemAudioRecorderTest::aStalledServerStallsNeitherTheCallerNorTheStart_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("starting the recorder") << QStringLiteral("recorder");
    QTest::newRow("checking access to the call audio") << QStringLiteral("call audio access");
    QTest::newRow("checking access to the microphone") << QStringLiteral("microphone access");
}

void SystemAudioRecorderTest::aStalledServerStallsNeitherTheCallerNorTheStart()
{
    QFETCH(QString, request);

    // GIVEN a sound server that has stopped answering, and a timer on this (the main) thread
    PrivateSoundServer server;
    QVERIFY(server.isRunning());
    server.pause();
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(20);
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start();
    QElapsedTimer clock;
    clock.start();

    // WHEN the request is awaited
    SystemAudioRecorder recorder(server.address());
    recorder.setRequestTimeout(1s);
    if (request == QLatin1String("recorder")) {
        const auto error = wait(recorder.start());
        QVERIFY(error);
        QVERIFY2(error->localizedDescription().contains(QLatin1String("did not answer")),
            qPrintable(error->localizedDescription()));
        QVERIFY(!recorder.isCapturing());
    } else if (request == QLatin1String("call audio access")) {
        QVERIFY(!wait(ScreenRecordingPermission::request(server.address())));
    } else {
        QCOMPARE(wait(MicrophonePermission::request(server.address())), MicPermissionStatus::denied);
    }
    const qint64 waited = clock.elapsed();

    // THEN it failed within its limit, and the timer kept ticking meanwhile: nothing waited on this thread
    QVERIFY2(waited < 8000, qPrintable(QString::number(waited)));
    QVERIFY2(ticks >= waited / 20 / 3, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(waited)));

    // AND a server that answers again can be recorded
    server.resume();
    if (request == QLatin1String("recorder")) {
        QCOMPARE(wait(recorder.start()), std::nullopt);
        QVERIFY(recorder.isCapturing());
        recorder.stop();
    } else if (request == QLatin1String("call audio access")) {
        QVERIFY(wait(ScreenRecordingPermission::request(server.address())));
    } else {
        QCOMPARE(wait(MicrophonePermission::request(server.address())), MicPermissionStatus::granted);
    }
}

QTEST_GUILESS_MAIN(SystemAudioRecorderTest)
#include "SystemAudioRecorderTest.moc"
