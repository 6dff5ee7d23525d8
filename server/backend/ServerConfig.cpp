/*
 * Builds the server settings in two steps: load merges the file and the environment into one map
 * of lower-case keys and copies known keys over the defaults, then finish checks what must be
 * present. load has to run first, because finish judges the merged values and may create the JWT
 * secret. Both report a problem as text, and after an error the struct can already hold some of
 * the new values.
 */
#include "ServerConfig.h"

#include <QFile>
#include <QHash>
#include <QProcessEnvironment>
#include <QRandomGenerator>

namespace {

bool parseBool(const QString &v)
{
    // Any other word, including an empty value or a typing mistake, counts as false.
    const QString l = v.trimmed().toLower();
    return l == u"1" || l == u"true" || l == u"yes" || l == u"on";
}

} // namespace

QString ServerConfig::load(const QString &path)
{
    QHash<QString, QString> values;
    if (!path.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read config file %1: %2").arg(path, file.errorString());
        int lineNo = 0;
        while (!file.atEnd()) {
            ++lineNo;
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const qsizetype eq = line.indexOf(u'=');
            // A line without "=" or with nothing before it is an error. Only the first "=" splits
            // the line, so a value such as a connection URI may contain more of them.
            if (eq <= 0)
                return QStringLiteral("%1:%2: expected key = value").arg(path).arg(lineNo);
            values.insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
        }
    }
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The prefix is 8 characters long, so QUIMBLY_SMTP_HOST becomes smtp_host. Running after the
    // file loop is what lets the environment replace file values.
    for (const QString &name : env.keys()) {
        if (name.startsWith(u"QUIMBLY_"))
            values.insert(name.mid(8).toLower(), env.value(name));
    }

    QString error;
    // An absent key keeps the default. A bad value leaves the target alone and sets the error, but
    // reading goes on, so with several bad numbers the last one is reported.
    auto intValue = [&](const char *key, int &target, int min, int max) {
        const auto it = values.constFind(QString::fromLatin1(key));
        if (it == values.constEnd())
            return;
        bool ok = false;
        const int v = it->toInt(&ok);
        if (!ok || v < min || v > max)
            error = QStringLiteral("%1 must be a whole number from %2 to %3")
                        .arg(QString::fromLatin1(key))
                        .arg(min)
                        .arg(max);
        else
            target = v;
    };
    auto text = [&](const char *key, QString &target) {
        const auto it = values.constFind(QString::fromLatin1(key));
        if (it != values.constEnd())
            target = *it;
    };

    if (values.contains(QStringLiteral("listen"))) {
        const QString listen = values.value(QStringLiteral("listen"));
        // The last colon splits off the port, which keeps IPv6 working: "[::1]:8080" gives port
        // 8080 and host "[::1]", whose brackets are then removed. With no colon, or with one in
        // front, as in "8080" or ":8080", the host is 127.0.0.1.
        const qsizetype colon = listen.lastIndexOf(u':');
        bool ok = false;
        const uint port = listen.mid(colon + 1).toUInt(&ok);
        QString host = colon > 0 ? listen.left(colon) : QStringLiteral("127.0.0.1");
        if (host.startsWith(u'[') && host.endsWith(u']'))
            host = host.mid(1, host.size() - 2);
        if (!ok || port > 65535 || !listenAddress.setAddress(host))
            return QStringLiteral("listen must be address:port, for example 127.0.0.1:8080");
        listenPort = quint16(port);
    }
    if (values.contains(QStringLiteral("database_url")))
        databaseUrl = values.value(QStringLiteral("database_url")).toUtf8();
    if (values.contains(QStringLiteral("jwt_secret")))
        jwtSecret = values.value(QStringLiteral("jwt_secret")).toUtf8();
    if (values.contains(QStringLiteral("dev_mode")))
        devMode = parseBool(values.value(QStringLiteral("dev_mode")));
    intValue("access_token_lifetime", accessTokenLifetimeSeconds, 60, 24 * 3600);
    text("smtp_host", smtpHost);
    // intValue writes to an int, so the 16-bit port takes a detour; the range up to 65535 makes
    // the cast back lossless.
    int smtpPortValue = smtpPort;
    intValue("smtp_port", smtpPortValue, 1, 65535);
    smtpPort = quint16(smtpPortValue);
    text("smtp_from", smtpFrom);
    text("smtp_username", smtpUsername);
    text("smtp_password", smtpPassword);
    text("smtp_security", smtpSecurity);
    text("mail_subject", mailSubject);
    intValue("otp_lifetime", otpLifetimeSeconds, 1, 24 * 3600);
    intValue("otp_resend_interval", otpResendIntervalSeconds, 0, 24 * 3600);
    intValue("otp_max_attempts", otpMaxAttempts, 1, 100);
    intValue("otp_guess_limit", otpGuessLimit, 1, 1000);
    intValue("otp_guess_window", otpGuessWindowSeconds, 1, 7 * 24 * 3600);
    intValue("otp_lock", otpLockSeconds, 1, 7 * 24 * 3600);
    intValue("otp_daily_send_limit", otpDailySendLimit, 1, 10000);
    intValue("ip_request_limit", ipRequestLimit, 1, 1000000);
    intValue("ip_window", ipWindowSeconds, 1, 24 * 3600);
    intValue("realtime_idle_timeout", realtimeIdleTimeoutSeconds, 1, 3600);
    intValue("realtime_threads", realtimeThreads, 0, 64);
    // The setting is in KiB and the field in bytes: the default of 8388608 bytes becomes 8192 and
    // back. The upper limit gives 1 GiB, which the 64-bit product holds.
    int maxBodyKb = int(maxBodyBytes / 1024);
    intValue("max_body_kb", maxBodyKb, 1, 1024 * 1024);
    maxBodyBytes = qint64(maxBodyKb) * 1024;
    intValue("db_pool_size", dbPoolSize, 1, 64);
    if (smtpSecurity != u"none" && smtpSecurity != u"starttls" && smtpSecurity != u"tls")
        error = QStringLiteral("smtp_security must be none, starttls or tls");
    return error;
}

QString ServerConfig::finish()
{
    if (databaseUrl.isEmpty())
        return QStringLiteral("QUIMBLY_DATABASE_URL (database_url) is required");
    if (jwtSecret.isEmpty()) {
        if (!devMode)
            return QStringLiteral("QUIMBLY_JWT_SECRET (jwt_secret) is required; set QUIMBLY_DEV_MODE=1 only for a "
                                  "throwaway development server");
        // The 32 random bytes are filled as eight 32-bit words and become 64 hex characters,
        // enough for the length check below. Tokens signed with this secret do not outlast the
        // process.
        QByteArray random(32, Qt::Uninitialized);
        QRandomGenerator::system()->generate(
            reinterpret_cast<quint32 *>(random.data()), reinterpret_cast<quint32 *>(random.data() + random.size()));
        jwtSecret = random.toHex();
        jwtSecretGenerated = true;
    }
    // A configured secret has to pass this in dev mode too; the length is counted in UTF-8 bytes.
    if (jwtSecret.size() < 32)
        return QStringLiteral("the JWT secret must be at least 32 characters long");
    return {};
}
