/*
 * Runs a dbus-daemon and a gnome-keyring-daemon as child processes, with their folders below one
 * temporary root. start() writes the bus configuration, reads the address the bus prints, puts it
 * into this process's environment and passes on to startKeyring(), which needs that address.
 * Starting and stopping the keyring both end by polling the bus until the Secret Service name has
 * appeared or gone. Questions to the bus go through dbus-send, so this code opens no D-Bus
 * connection inside the test process.
 */
#include "PrivateSecretService.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace {

constexpr int startMs = 10000;
const QByteArray password = "quimbly-private-test";

// Asks the process to end and kills it only if it is still running after startMs. The second wait
// collects the killed child, so that its QProcess is not destroyed while it runs. A process that
// never started or has already ended is left alone.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(startMs)) {
        process.kill();
        process.waitForFinished(startMs);
    }
}

} // namespace

PrivateSecretService::~PrivateSecretService()
{
    // The keyring is a client of the bus, so it goes first, while the bus is still there for it to
    // leave.
    stop(m_keyring);
    stop(m_bus);
}

bool PrivateSecretService::start()
{
    if (!m_root.isValid())
        return false;
    // The bus puts its socket into "bus"; the other folders become the keyring's home and XDG
    // folders. mkpath() also succeeds for a folder that already exists.
    for (const char *folder : { "home", "data", "config", "cache", "runtime", "bus" })
        if (!QDir(m_root.path()).mkpath(QLatin1String(folder)))
            return false;
    // The XDG base directory rules want the runtime folder to be open to its owner only.
    QFile::setPermissions(m_root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // No <servicedir>: a Secret Service that is not running is not started on demand either.
    QFile config(m_root.filePath("bus.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    // With unix:dir= the daemon picks the socket's name itself, so the address is known only once
    // it has printed it.
    config.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                     .arg(m_root.filePath("bus"))
                     .toUtf8());
    config.close();

    // Without forking, the daemon stays the child that m_bus tracks, so stop() reaches the right
    // process. The address goes to standard output, from where it is read below.
    m_bus.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1") });
    if (!m_bus.waitForStarted(startMs))
        return false;
    // A single wait may end with only part of the line there, so the loop goes on until a whole
    // line can be read or the time is up. Without a line the address stays empty and start()
    // fails.
    QDeadlineTimer deadline(startMs);
    while (!m_bus.canReadLine() && !deadline.hasExpired())
        m_bus.waitForReadyRead(int(deadline.remainingTime()));
    m_address = m_bus.readLine().trimmed();
    if (m_address.isEmpty())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
    return startKeyring();
}

bool PrivateSecretService::startKeyring()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Otherwise the daemon hands over to the keyring of the surrounding session instead of starting.
    environment.remove(QStringLiteral("GNOME_KEYRING_CONTROL"));
    environment.remove(QStringLiteral("SSH_AUTH_SOCK"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(m_address));
    // These folders are the same on each start, so a keyring started again finds the files it
    // wrote before and opens them with the same password.
    environment.insert(QStringLiteral("HOME"), m_root.filePath("home"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath("data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath("config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath("cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath("runtime"));
    m_keyring.setProcessEnvironment(environment);
    m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
        { QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets") });
    if (!m_keyring.waitForStarted(startMs))
        return false;
    // The daemon reads the password until the end of its input; nothing here runs an event loop to send it.
    m_keyring.write(password);
    m_keyring.waitForBytesWritten(startMs);
    m_keyring.closeWriteChannel();
    return waitForSecretService(true);
}

bool PrivateSecretService::stopKeyring()
{
    // The end of the process alone is not enough: the bus may give up the name a moment later, and
    // a test going on too early could still see an owner.
    stop(m_keyring);
    return waitForSecretService(false);
}

bool PrivateSecretService::lockKeyring()
{
    QProcess lock;
    lock.start(QStringLiteral("dbus-send"),
        { QStringLiteral("--bus=") + QString::fromUtf8(m_address), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.Secret.Service.Lock"),
            QStringLiteral("array:objpath:/org/freedesktop/secrets/collection/login") });
    // The reply lists the objects that were locked. dbus-send also exits with 0 when that list is
    // empty, so the collection's path has to be in the output as well.
    return lock.waitForFinished(startMs) && lock.exitCode() == 0
        && lock.readAllStandardOutput().contains("collection/login");
}

bool PrivateSecretService::secretServiceOnBus() const
{
    QProcess ask;
    ask.start(QStringLiteral("dbus-send"),
        { QStringLiteral("--bus=") + QString::fromUtf8(m_address), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:org.freedesktop.secrets") });
    ask.waitForFinished(startMs);
    // Without a reply there is no "boolean true" in the output, and the service counts as absent.
    return ask.readAllStandardOutput().contains("boolean true");
}

// The bus is asked before the deadline is looked at, so a state that is already right returns true
// without a pause.
bool PrivateSecretService::waitForSecretService(bool present) const
{
    QDeadlineTimer deadline(startMs);
    while (secretServiceOnBus() != present) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}
