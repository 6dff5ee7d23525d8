#include "PulseConnection.h"
#include "PulseRecordingStream.h"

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
};

void PulseConnectionTest::readsDefaultDevicesAndProperties()
{
    PulseConnection connection;
    QVERIFY2(connection.connectToServer(), qPrintable(connection.errorString()));
    const auto server = connection.serverInfo();
    QVERIFY(server);
    QCOMPARE(server->defaultSinkName, QStringLiteral("vsink"));
    QCOMPARE(server->defaultSourceName, QStringLiteral("vmic"));

    const auto sink = connection.sinkInfo(server->defaultSinkName);
    QVERIFY(sink);
    QCOMPARE(sink->monitorSourceName, QStringLiteral("vsink.monitor"));
    const auto monitor = connection.sourceInfo(sink->monitorSourceName);
    QVERIFY(monitor);
    QCOMPARE(monitor->monitorOfSink, sink->index);
    QCOMPARE(monitor->properties.value("device.class"), QStringLiteral("monitor"));
    const auto mic = connection.sourceInfo(server->defaultSourceName);
    QVERIFY(mic);
    QCOMPARE(mic->monitorOfSink, UINT32_MAX);
    QCOMPARE(connection.sourceInfo(mic->index)->name, QStringLiteral("vmic"));
    QVERIFY(!mic->description.isEmpty());
    QVERIFY(!connection.sourceInfo(QStringLiteral("no-such-source")));
    QVERIFY(connection.sourceOutputs().has_value());
}

void PulseConnectionTest::reportsChangesOnItsThread()
{
    PulseConnection connection;
    QVERIFY(connection.subscribe({ PulseConnection::Facility::sourceOutput }));
    QSignalSpy changes(&connection, &PulseConnection::changed);
    QProcess recorder;
    recorder.setStandardOutputFile(QProcess::nullDevice());
    recorder.start(QStringLiteral("parecord"), { "--raw", "--device=vmic" });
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
    QTRY_VERIFY_WITH_TIMEOUT(
        changes.last().at(1).value<PulseConnection::Change>() == PulseConnection::Change::removed, 5000);
}

void PulseConnectionTest::recordsSixteenKilohertzMono()
{
    PulseConnection connection;
    PulseRecordingStream stream(&connection);
    std::atomic<qint64> samples { 0 };
    stream.setDataHandler([&](const float *, qsizetype count) { samples += count; });
    QSignalSpy firstData(&stream, &PulseRecordingStream::firstData);
    QVERIFY2(stream.start(QStringLiteral("vmic")), qPrintable(stream.errorString()));
    QVERIFY(stream.index() != UINT32_MAX);
    QVERIFY(firstData.wait(5000));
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
    PulseConnection connection(QStringLiteral("test"), "unix:" + dir.filePath("none"));
    QVERIFY(!connection.connectToServer());
    QVERIFY(!connection.errorString().isEmpty());
    QVERIFY(!connection.serverInfo());
    QVERIFY(!connection.sourceOutputs());
}

QTEST_GUILESS_MAIN(PulseConnectionTest)
#include "PulseConnectionTest.moc"
