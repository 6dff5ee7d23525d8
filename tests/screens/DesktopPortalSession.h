#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

/**
 * The desktop's real appearance settings on the test's session bus: a virtual X display, the settings store (dconf)
 * with its own HOME, the GTK portal backend and the desktop portal in front of it, as a GNOME session runs them. The
 * test changes the colour scheme the way the desktop's settings do (gsettings). Everything is started here and
 * stopped by its process when the session ends.
 */
class DesktopPortalSession {
public:
    DesktopPortalSession()
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        // The portal reads the scheme from dconf: the tests' in-memory settings backend would hide it.
        m_environment.remove(QStringLiteral("GSETTINGS_BACKEND"));
        m_environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        m_environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("x11"));
        m_environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        const QString root = m_dir.path();
        for (const auto *name : { "home", "config", "data", "cache", "runtime" })
            QDir(root).mkpath(QString::fromLatin1(name));
        QFile::setPermissions(root + QStringLiteral("/runtime"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    }
    ~DesktopPortalSession()
    {
        // The portal first, the display last: each goes while what it talks to is still there.
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            auto &process = **it;
            if (process.state() == QProcess::NotRunning)
                continue;
            process.terminate();
            if (!process.waitForFinished(3000))
                process.kill();
            process.waitForFinished(1000);
        }
    }
    DesktopPortalSession(const DesktopPortalSession &) = delete;
    DesktopPortalSession &operator=(const DesktopPortalSession &) = delete;

    /** Starts everything; on failure returns why, with what the failing program printed. */
    [[nodiscard]] QString start()
    {
        const QString portal = QStringLiteral("/usr/libexec/xdg-desktop-portal");
        const QString backend = QStringLiteral("/usr/libexec/xdg-desktop-portal-gtk");
        const QString settingsStore = QStringLiteral("/usr/libexec/dconf-service");
        for (const auto &program : { portal, backend, settingsStore })
            if (!QFile::exists(program))
                return program + QStringLiteral(" is not installed (scripts/setup installs it)");

        // -displayfd 1: the server picks a free display and prints its number once it accepts clients.
        auto &display = launch(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("640x480x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") },
            QProcess::SeparateChannels);
        if (!display.waitForStarted(5000))
            return QStringLiteral("Xvfb did not start: ") + display.errorString();
        QDeadlineTimer deadline(10000);
        while (!display.canReadLine() && !deadline.hasExpired() && display.state() == QProcess::Running)
            display.waitForReadyRead(200);
        const auto number = QString::fromUtf8(display.readLine()).trimmed();
        if (number.isEmpty())
            return QStringLiteral("Xvfb gave no display: ") + QString::fromUtf8(display.readAllStandardError());
        m_environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);

        if (auto failure = startService(settingsStore, QStringLiteral("ca.desrt.dconf")); !failure.isEmpty())
            return failure;
        if (auto failure = startService(backend, QStringLiteral("org.freedesktop.impl.portal.desktop.gtk"));
            !failure.isEmpty())
            return failure;
        return startService(portal, QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    /** Sets the desktop's colour scheme as its settings panel does: "prefer-dark", "prefer-light" or "default". */
    [[nodiscard]] bool setColorScheme(const QString &scheme)
    {
        QProcess gsettings;
        gsettings.setProcessEnvironment(m_environment);
        gsettings.start(QStringLiteral("gsettings"),
            { QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"),
                scheme });
        if (!gsettings.waitForFinished(10000) || gsettings.exitStatus() != QProcess::NormalExit
            || gsettings.exitCode() != 0) {
            qWarning().noquote() << "gsettings failed:" << gsettings.readAllStandardError();
            return false;
        }
        return true;
    }

private:
    QProcess &launch(const QString &program, const QStringList &arguments, QProcess::ProcessChannelMode mode)
    {
        auto &process = *m_processes.emplace_back(std::make_unique<QProcess>());
        process.setProcessEnvironment(m_environment);
        process.setProcessChannelMode(mode);
        process.start(program, arguments);
        return process;
    }

    /** Starts a program and waits until it owns its name on the session bus. */
    QString startService(const QString &program, const QString &busName)
    {
        auto &process = launch(program, {}, QProcess::MergedChannels);
        auto bus = QDBusConnection::sessionBus();
        QDeadlineTimer deadline(15000);
        while (!bus.interface()->isServiceRegistered(busName).value()) {
            if (process.state() == QProcess::NotRunning || deadline.hasExpired())
                return QStringLiteral("%1 did not come up on the bus as %2: %3")
                    .arg(program, busName, QString::fromUtf8(process.readAll()).trimmed());
            QTest::qWait(50);
        }
        return {};
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
