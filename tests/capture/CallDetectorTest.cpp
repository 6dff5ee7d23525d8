/*
 * Checks that the detector reports the default microphone as busy while a client records it. Tests
 * change the state of a real sound server, through parecord processes, MicrophoneCapture and
 * pactl, and then wait for the detector to follow. They share one server, so init and cleanup set
 * the default source back to vmic and cleanup unloads modules a test has noted in m_modules. The
 * last test starts a private server, because it removes the only source and then stops the server.
 */
#include "CallDetector.h"

#include "AudioTestSupport.h"
#include "MicrophoneCapture.h"

#include <QSignalSpy>
#include <QTest>

using namespace AudioTestSupport;

namespace {

/** Another application recording a source until it is destroyed. */
class Recorder {
public:
    explicit Recorder(const QString &device, const QString &server = {})
    {
        QStringList arguments { "--raw", "--device=" + device };
        if (!server.isEmpty())
            arguments << "--server=" + server;
        // The raw samples go to the null device; otherwise QProcess would collect them in memory
        // for as long as the recording runs.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("parecord"), arguments);
        // This waits for the process, not for its stream to reach the server, so tests have to
        // poll for the effect.
        m_process.waitForStarted();
    }
    ~Recorder() { stop(); }
    void stop()
    {
        // Tests may stop a recorder early and the destructor calls this again, so a second call
        // has to do nothing.
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

// Milliseconds a QTRY check may keep polling; it goes on as soon as the condition holds.
constexpr int eventTimeout = 5000;

} // namespace

class CallDetectorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void anotherRecordingTurnsTheMicrophoneBusy();
    void ownRecordingCountsToo();
    void moduleStreamsDoNotCount();
    void followsTheDefaultSource();
    void keepsTheLastValueWithoutAnInputDevice();

private:
    // Indexes printed by pactl load-module. Noting them at once lets cleanup() unload the modules
    // even when a later check ends the test early.
    QList<QString> m_modules;
};

void CallDetectorTest::init()
{
    QVERIFY(pactl({ "set-default-source", "vmic" }));
}

void CallDetectorTest::cleanup()
{
    // The default moves back before the modules go, since it may still be the monitor of a sink
    // that is about to be unloaded.
    pactl({ "set-default-source", "vmic" });
    for (const QString &module : std::as_const(m_modules))
        pactl({ "unload-module", module });
    m_modules.clear();
}

void CallDetectorTest::anotherRecordingTurnsTheMicrophoneBusy()
{
    CallDetector detector;
    detector.attachToCurrentDefaultInput();
    detector.observeDefaultInputChanges();
    QVERIFY(detector.deviceID() != CallDetector::noDevice);
    QVERIFY(!detector.isMicInUse());

    QSignalSpy changes(&detector, &CallDetector::isMicInUseChanged);
    {
        Recorder other(QStringLiteral("vmic"));
        QTRY_VERIFY_WITH_TIMEOUT(detector.isMicInUse(), eventTimeout);
        // A recording of another source leaves the answer alone.
        Recorder elsewhere(QStringLiteral("vsink.monitor"));
        // The recorder on vsink.monitor is still running here, so turning idle shows that it is
        // not counted.
        other.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!detector.isMicInUse(), eventTimeout);
    }
    // Late signals get time to arrive, which makes the exact count below meaningful: one change to
    // busy, one to idle and no repeats.
    QTest::qWait(200);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

void CallDetectorTest::ownRecordingCountsToo()
{
    CallDetector detector;
    detector.attachToCurrentDefaultInput();
    MicrophoneCapture capture;
    QVERIFY(capture.start());
    QTRY_VERIFY_WITH_TIMEOUT(detector.isMicInUse(), eventTimeout);
    capture.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!detector.isMicInUse(), eventTimeout);
}

void CallDetectorTest::moduleStreamsDoNotCount()
{
    // A loopback records the microphone on behalf of the server, not of a client.
    const QString module
        = run(QStringLiteral("pactl"), { "load-module", "module-loopback", "source=vmic", "sink=vsink" });
    QVERIFY(!module.isEmpty());
    m_modules << module;
    CallDetector detector;
    detector.attachToCurrentDefaultInput();
    // A value that must not change cannot be polled for, so the test waits a fixed time before
    // looking.
    QTest::qWait(500);
    QVERIFY(!detector.isMicInUse());
    // With the loopback still loaded, a real client has to be noticed; this rules out a detector
    // that simply sees nothing.
    Recorder other(QStringLiteral("vmic"));
    QTRY_VERIFY_WITH_TIMEOUT(detector.isMicInUse(), eventTimeout);
}

void CallDetectorTest::followsTheDefaultSource()
{
    const QString module
        = run(QStringLiteral("pactl"), { "load-module", "module-null-sink", "sink_name=headset", "rate=16000" });
    QVERIFY(!module.isEmpty());
    m_modules << module;

    CallDetector detector;
    detector.attachToCurrentDefaultInput();
    detector.observeDefaultInputChanges();
    // Remembered to tell the two devices apart, and to recognise this one after switching back.
    const uint32_t vmic = detector.deviceID();

    Recorder onHeadset(QStringLiteral("headset.monitor"));
    QTest::qWait(300);
    QVERIFY(!detector.isMicInUse()); // the busy source is not the default one

    // The recording began before the switch, so the detector has to read the new source's present
    // state and not just wait for the next change.
    QVERIFY(pactl({ "set-default-source", "headset.monitor" }));
    QTRY_VERIFY_WITH_TIMEOUT(detector.isMicInUse(), eventTimeout);
    QVERIFY(detector.deviceID() != vmic);

    // The server moves streams that follow the default source along with it, so the old device is left idle
    // before switching back.
    onHeadset.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!detector.isMicInUse(), eventTimeout);
    QVERIFY(pactl({ "set-default-source", "vmic" }));
    QTRY_COMPARE_WITH_TIMEOUT(detector.deviceID(), vmic, eventTimeout);
    QVERIFY(!detector.isMicInUse());

    // Only the current source is watched: activity on the old one no longer matters.
    Recorder again(QStringLiteral("headset.monitor"));
    QTest::qWait(300);
    QVERIFY(!detector.isMicInUse());
    // The same detector still reacts to vmic, so the silence above was not a lost subscription.
    Recorder onMic(QStringLiteral("vmic"));
    QTRY_VERIFY_WITH_TIMEOUT(detector.isMicInUse(), eventTimeout);
}

void CallDetectorTest::keepsTheLastValueWithoutAnInputDevice()
{
    // A private server whose only source can be removed.
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("native"));
    QFile script(dir.filePath(QStringLiteral("private.pa")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The monitor of the null sink is the source that the test takes away later. The .fail line
    // makes the server give up on a script error instead of running half set up.
    script.write(".fail\nload-module module-native-protocol-unix auth-anonymous=1 socket=" + socket.toUtf8()
        + "\nload-module module-null-sink sink_name=only rate=16000\nset-default-source only.monitor\n");
    // Closing writes out the buffered script before the server reads it.
    script.close();
    QProcess server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); // its own D-Bus name is taken by the test server
    server.setProcessEnvironment(env);
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(dir.filePath(QStringLiteral("server.log")));
    // The server stays in the foreground so that QProcess can end it, and does not leave by itself
    // when idle. Without the default script, it loads just the modules written above.
    server.start(QStringLiteral("pulseaudio"),
        { "-n", "-F", script.fileName(), "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
            "--use-pid-file=no", "--system=no" });
    const QString address = QStringLiteral("unix:") + socket;
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 5000);
    const auto privatePactl = [&](const QStringList &arguments) {
        return run(QStringLiteral("pactl"), QStringList { "--server=" + address } + arguments);
    };
    // The socket file can exist before the server answers, so a real request has to succeed as
    // well.
    QTRY_VERIFY_WITH_TIMEOUT(!privatePactl({ "info" }).isEmpty(), 5000);

    CallDetector detector(address);
    detector.attachToCurrentDefaultInput();
    detector.observeDefaultInputChanges();
    {
        Recorder other(QStringLiteral("only.monitor"), address);
        QTRY_VERIFY_WITH_TIMEOUT(detector.isMicInUse(), eventTimeout);
        // The device disappears with its recording: nothing new is published.
        const QString module = privatePactl({ "list", "short", "modules" });
        // The short listing separates its columns with tabs, so a line such as "1, tab,
        // module-null-sink, tab, arguments" yields "1". Without a match value(0) is empty, and the
        // check below ends the test.
        const QString nullSink
            = module.split('\n').filter(QStringLiteral("module-null-sink")).value(0).section('\t', 0, 0);
        QVERIFY(!nullSink.isEmpty());
        privatePactl({ "unload-module", nullSink });
        QTRY_COMPARE_WITH_TIMEOUT(detector.deviceID(), CallDetector::noDevice, eventTimeout);
    }
    QTest::qWait(300);
    // The recorder has ended too by now, yet the value stays true: losing the device is not
    // reported as the microphone becoming idle.
    QVERIFY(detector.isMicInUse());

    // With the server gone nothing can be read: the value stays as well.
    server.terminate();
    // The server must be gone before attaching again, or the detector could still reach it.
    QVERIFY(server.waitForFinished(5000));
    detector.attachToCurrentDefaultInput();
    QTest::qWait(200);
    QVERIFY(detector.isMicInUse());
}

QTEST_GUILESS_MAIN(CallDetectorTest)
#include "CallDetectorTest.moc"
