#pragma once

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>

/**
 * A session bus of the test's own, started before anything touches D-Bus and made the process's session bus. It has no
 * service activation: nothing appears on it unless the test starts it, so a desktop portal installed on the machine
 * cannot be activated behind the test's back, and the shared test bus stays untouched.
 */
class PrivateSessionBus {
public:
    PrivateSessionBus()
    {
        if (!m_dir.isValid())
            return;
        const auto config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                  "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                  "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                  "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({ QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
            QStringLiteral("--config-file=") + config });
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start();
        if (!m_daemon.waitForStarted(5000))
            return;
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) { }
        const auto address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (address.isEmpty()) {
            stop();
            return;
        }
        m_address = address;
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }
    ~PrivateSessionBus() { stop(); }
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    /** Empty when no bus could be started (no dbus-daemon): the inherited session bus stays in use. */
    [[nodiscard]] QString address() const { return m_address; }

private:
    void stop()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
        m_daemon.waitForFinished(1000);
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};
