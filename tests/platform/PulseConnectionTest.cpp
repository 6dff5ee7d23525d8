/*
 * Tests PulseConnection and PulseRecordingStream against running sound servers. The first three
 * tests use the server a connection finds by default, which must offer vsink as default output and
 * vmic as default input. The fourth points at a socket that does not exist, and the last starts a
 * PrivateSoundServer that it can freeze and wake. Failure is expected as false or an empty
 * optional, with the reason in errorString(). Streams work through a connection given by pointer,
 * so each test declares the connection first and it outlives them.
 */
#include "PulseConnection.h"
#include "PrivateSoundServer.h"
#include "PulseRecordingStream.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class PulseConnectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsDefaultDevicesAndProperties();
    void reportsChangesOnItsThread();
    void recordsSixteenKilohertzMono();
    void unreachableServerFailsCleanly();
    void aServerThatStopsAnsweringFailsInTime_data();
    void aServerThatStopsAnsweringFailsInTime();
};

void PulseConnectionTest::readsDefaultDevicesAndProperties()
{
    PulseConnection connection;
    QVERIFY2(connection.connectToServer(), qPrintable(connection.errorString()));
    const auto server = connection.serverInfo();
    QVERIFY(server);
    QCOMPARE(server->defaultSinkName, QStringLiteral("vsink"));
    QCOMPARE(server->defaultSourceName, QStringLiteral("vmic"));

    // Follows the names from the server to its sink and on to that sink's monitor source, whose
    // monitorOfSink has to lead back to the index of the same sink.
    const auto sink = connection.sinkInfo(server->defaultSinkName);
    QVERIFY(sink);
    QCOMPARE(sink->monitorSourceName, QStringLiteral("vsink.monitor"));
    const auto monitor = connection.sourceInfo(sink->monitorSourceName);
    QVERIFY(monitor);
    QCOMPARE(monitor->monitorOfSink, sink->index);
    QCOMPARE(monitor->properties.value("device.class"), QStringLiteral("monitor"));
    const auto mic = connection.sourceInfo(server->defaultSourceName);
    QVERIFY(mic);
    // UINT32_MAX is PulseAudio's invalid index: a microphone is not the monitor of a sink.
    QCOMPARE(mic->monitorOfSink, UINT32_MAX);
    QCOMPARE(connection.sourceInfo(mic->index)->name, QStringLiteral("vmic"));
    QVERIFY(!mic->description.isEmpty());
    QVERIFY(!connection.sourceInfo(QStringLiteral("no-such-source")));
    // The list itself may be empty; what counts is that the request was answered.
    QVERIFY(connection.sourceOutputs().has_value());
}

void PulseConnectionTest::reportsChangesOnItsThread()
{
    PulseConnection connection;
    QVERIFY(connection.subscribe({ PulseConnection::Facility::sourceOutput }));
    // The spy is in place before the recorder starts, so the event for its new stream cannot be
    // missed.
    QSignalSpy changes(&connection, &PulseConnection::changed);
    QProcess recorder;
    recorder.setStandardOutputFile(QProcess::nullDevice());
    recorder.start(QStringLiteral("parecord"), { "--raw", "--device=vmic" });
    // Looks through all events so far, as the one for the new stream need not be the latest: it
    // may already be followed by others about the same stream.
    const auto added = [&] {
        for (const auto &args : changes) {
            if (args.at(0).value<PulseConnection::Facility>() == PulseConnection::Facility::sourceOutput
                && args.at(1).value<PulseConnection::Change>() == PulseConnection::Change::added)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(added(), 5000);
    recorder.terminate();
    recorder.waitForFinished();
    // last() has something to return here, because added() has already found an event.
    QTRY_VERIFY_WITH_TIMEOUT(
        changes.last().at(1).value<PulseConnection::Change>() == PulseConnection::Change::removed, 5000);
}

void PulseConnectionTest::recordsSixteenKilohertzMono()
{
    PulseConnection connection;
    PulseRecordingStream stream(&connection);
    // Atomic, so the count holds whichever thread the handler is called on.
    std::atomic<qint64> samples { 0 };
    stream.setDataHandler([&](const float *, qsizetype count) { samples += count; });
    QSignalSpy firstData(&stream, &PulseRecordingStream::firstData);
    QVERIFY2(stream.start(QStringLiteral("vmic")), qPrintable(stream.errorString()));
    QVERIFY(stream.index() != UINT32_MAX);
    QVERIFY(firstData.wait(5000));
    // Counting starts after the first data, which keeps the time the stream needs to open out of
    // the rate. A rise from 1600 to 33600 over the two seconds gives 16000; the margin of 2000
    // either way allows for data arriving in blocks.
    const qint64 before = samples;
    QTest::qWait(2000);
    const qint64 rate = (samples - before) / 2;
    QVERIFY2(rate > 14000 && rate < 18000, qPrintable(QString::number(rate)));
    stream.stop();
    const qint64 stopped = samples;
    QTest::qWait(200);
    QCOMPARE(samples.load(), stopped); // no data after stop()

    PulseRecordingStream missing(&connection);
    QVERIFY(!missing.start(QStringLiteral("no-such-source")));
    QVERIFY(!missing.errorString().isEmpty());
}

void PulseConnectionTest::unreachableServerFailsCleanly()
{
    QTemporaryDir dir;
    // The folder exists but nothing creates a socket called "none" in it, so there is nothing to
    // connect to.
    PulseConnection connection(QStringLiteral("test"), "unix:" + dir.filePath("none"));
    QVERIFY(!connection.connectToServer());
    QVERIFY(!connection.errorString().isEmpty());
    QVERIFY(!connection.serverInfo());
    QVERIFY(!connection.sourceOutputs());
}

using namespace std::chrono_literals;

void PulseConnectionTest::aServerThatStopsAnsweringFailsInTime_data()
{
    QTest::addColumn<bool>("connectFirst"); // the server stops answering an established connection
    QTest::addColumn<QString>("request");
    // Here the connection is not opened beforehand, so serverInfo() meets the frozen server while
    // still connecting. The socket of a stopped process keeps listening, so the attempt hangs
    // instead of being refused.
    QTest::newRow("connecting") << false << QStringLiteral("server");
    QTest::newRow("asking about the server") << true << QStringLiteral("server");
    QTest::newRow("listing playback streams") << true << QStringLiteral("sink inputs");
    QTest::newRow("subscribing") << true << QStringLiteral("subscribe");
    QTest::newRow("opening a recording") << true << QStringLiteral("record");
}

void PulseConnectionTest::aServerThatStopsAnsweringFailsInTime()
{
    QFETCH(bool, connectFirst);
    QFETCH(QString, request);

    // GIVEN a sound server of the test's own, which then stops answering
    PrivateSoundServer server;
    QVERIFY(server.isRunning());
    PulseConnection connection(QStringLiteral("test"), server.address());
    connection.setRequestTimeout(1s);
    PulseRecordingStream stream(&connection);
    // Makes the row's request and reduces it to whether it succeeded. It is called once while the
    // server is frozen and again after it wakes, so both halves of the test make the same request.
    const auto ask = [&] {
        if (request == QLatin1String("server"))
            return connection.serverInfo().has_value();
        if (request == QLatin1String("sink inputs"))
            return connection.sinkInputs().has_value();
        if (request == QLatin1String("subscribe"))
            return connection.subscribe({ PulseConnection::Facility::sinkInput });
        return stream.start(QStringLiteral("speakers.monitor"));
    };
    // Has to come before pause(), or these rows would also test connecting instead of a request on
    // an open connection.
    if (connectFirst)
        QVERIFY(connection.connectToServer());
    server.pause();

    // WHEN the request is made
    QElapsedTimer clock;
    clock.start();
    const bool answered = ask();
    const qint64 waited = clock.elapsed();

    // THEN it fails once its time is up, saying why, instead of waiting for ever
    QVERIFY(!answered);
    // With a limit of one second, a wait of about 1000 ms passes. A failure after 5 ms would mean
    // the request was turned down at once and not timed out; the upper bound leaves room for a
    // slow machine.
    QVERIFY2(waited >= 900 && waited < 5000, qPrintable(QString::number(waited)));
    // The reason is read from the connection in the recording row too, so a stream's timeout has
    // to show up there as well.
    QVERIFY2(connection.errorString().contains(QLatin1String("did not answer")), qPrintable(connection.errorString()));

    // AND once the server answers again, so does the connection
    server.resume();
    // In the recording row this ends the failed attempt before ask() calls start() again.
    stream.stop();
    // ask() is repeated until it succeeds, since the first attempts after waking may still fail.
    QTRY_VERIFY_WITH_TIMEOUT(ask(), 10000);
}

QTEST_GUILESS_MAIN(PulseConnectionTest)
#include "PulseConnectionTest.moc"
