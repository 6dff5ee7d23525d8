#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

/** Settings of one server process, read from a key = value file and QUIMBLY_* environment variables. */
struct ServerConfig {
    QHostAddress listenAddress = QHostAddress::LocalHost;
    quint16 listenPort = 8080;
    QByteArray databaseUrl; // libpq connection string or URI
    QByteArray jwtSecret;
    bool devMode = false; // a random secret may be generated; never for production
    bool jwtSecretGenerated = false;
    int accessTokenLifetimeSeconds = 3600;
    int jwtClockSkewSeconds = 30;

    QString smtpHost = QStringLiteral("localhost");
    quint16 smtpPort = 25;
    QString smtpFrom = QStringLiteral("Quimbly <no-reply@localhost>");
    QString smtpUsername;
    QString smtpPassword;
    QString smtpSecurity = QStringLiteral("none"); // none | starttls | tls
    QString mailSubject = QStringLiteral("Your Quimbly sign-in code");

    int otpLifetimeSeconds = 600;
    int otpResendIntervalSeconds = 60;
    int otpMaxAttempts = 5; // wrong tries per code
    int otpGuessLimit = 10; // wrong tries per address within otpGuessWindowSeconds, whatever the code
    int otpGuessWindowSeconds = 3600;
    int otpLockSeconds = 3600; // how long an address stays locked after that
    int otpDailySendLimit = 20; // codes mailed per address per day
    int ipRequestLimit = 60; // auth requests per address per window
    int ipWindowSeconds = 300;

    int realtimeIdleTimeoutSeconds = 60;
    int realtimeThreads = 0; // threads that hold the realtime sockets; 0 = one per core, at most four
    qint64 maxBodyBytes = 8 * 1024 * 1024;
    int dbPoolSize = 16; // workers, each with its own connection; most of a request is waiting for the commit

    /** Reads `path` (when not empty) and then the environment, which wins. Returns an error text or empty. */
    QString load(const QString &path);

    /** Checks required values; fills a random JWT secret in dev mode. Returns an error text or empty. */
    QString finish();
};
