#pragma once

// A PulseAudio server of the test's own, on a socket in a temporary folder, with one null sink as the default
// output (whose monitor is the default input). Unlike the shared test server it may be stopped, paused and resumed
// without disturbing other tests.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

class PrivateSoundServer {
public:
    PrivateSoundServer()
    {
        if (!m_dir.isValid())
            return;
        QFile config(m_dir.filePath(QStringLiteral("server.pa")));
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write(QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                                    "load-module module-null-sink sink_name=speakers rate=48000\n"
                                    "set-default-sink speakers\n"
                                    "set-default-source speakers.monitor\n")
                         .arg(socketPath())
                         .toUtf8());
        config.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A runtime and state folder of its own, so it does not take the shared server's place.
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        // Off the session bus: the shared server holds the server's bus name there, and a second one gives up.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("pulseaudio"),
            { QStringLiteral("-n"), QStringLiteral("-F"), config.fileName(), QStringLiteral("--daemonize=no"),
                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                QStringLiteral("--use-pid-file=no"),
                QStringLiteral("--log-target=file:") + m_dir.filePath(QStringLiteral("server.log")) });
        if (!m_process.waitForStarted(5000))
            return;
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socketPath()) && waited.elapsed() < 10000)
            QThread::msleep(50);
    }

    ~PrivateSoundServer()
    {
        resume();
        stop();
    }

    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    [[nodiscard]] bool isRunning() const
    {
        return m_process.state() == QProcess::Running && QFile::exists(socketPath());
    }
    /** The address to hand to a connection. */
    [[nodiscard]] QString address() const { return QStringLiteral("unix:") + socketPath(); }

    /** The server stops answering, its socket still open: as a hung server looks to its clients. */
    void pause()
    {
        if (m_process.state() == QProcess::Running)
            ::kill(pid_t(m_process.processId()), SIGSTOP);
    }
    void resume()
    {
        if (m_process.state() == QProcess::Running)
            ::kill(pid_t(m_process.processId()), SIGCONT);
    }
    /** Ends the server; its clients lose their connection. */
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    [[nodiscard]] QString socketPath() const { return m_dir.filePath(QStringLiteral("native")); }

    QTemporaryDir m_dir;
    QProcess m_process;
};
