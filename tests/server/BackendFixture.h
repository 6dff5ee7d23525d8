#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <functional>
#include <memory>
#include <optional>

/** A local SMTP relay that accepts every message and keeps it. */
class SmtpSink : public QObject {
    Q_OBJECT
public:
    SmtpSink();
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    QList<QByteArray> messages;
    /** The six-digit code of the newest message to `address`, or empty. */
    [[nodiscard]] QString lastCodeFor(const QString &address) const;

private:
    QTcpServer m_server;
};

struct HttpReply {
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    [[nodiscard]] QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    [[nodiscard]] QJsonObject object() const { return json().object(); }
};

/** A user signed in through the whole code flow. */
struct TestSession {
    QString userId;
    QString email;
    QByteArray accessToken;
    QString refreshToken;
};

/**
 * A WebSocket client that records every frame it receives. Frames are handled as objects whichever serializer
 * the socket speaks: with `arrays` set (vsn=2.0.0) they are sent as [join_ref, ref, topic, event, payload], and
 * array frames received are turned into objects (`wasArray` tells which were).
 */
class WsClient : public QObject {
    Q_OBJECT
public:
    bool open(const QString &url);
    void push(const QJsonObject &frame);
    /** Waits for a received frame satisfying `match` (from the first not yet taken); returns it. */
    std::optional<QJsonObject> waitFor(const std::function<bool(const QJsonObject &)> &match, int timeoutMs = 5000);
    /** True when no frame satisfying `match` arrives within `ms`. */
    bool staysQuiet(const std::function<bool(const QJsonObject &)> &match, int ms);
    bool waitClosed(int timeoutMs);
    QList<QJsonObject> frames;
    QList<bool> wasArray; // one per frame
    bool arrays = false;
    QWebSocket socket;
    bool closed = false;
};

/** A throwaway PostgreSQL cluster, a mail sink and server processes started against them. */
class BackendFixture {
public:
    static constexpr const char *kSecret = "test-secret-0123456789abcdef0123456789";

    ~BackendFixture();
    /** Creates the cluster; returns an error text or empty. */
    QString start();
    /** Starts a server process with extra QUIMBLY_* settings; returns its base URL or empty. */
    QString startServer(const QMap<QString, QString> &settings = {});
    /**
     * Asks the server at `base` to stop (SIGTERM) and waits for it; returns its exit code, or nothing when it
     * crashed or had to be killed.
     */
    std::optional<int> stopServer(const QString &base, int timeoutMs = 5000);
    /** Everything a started server wrote to stdout/stderr so far. */
    QByteArray serverOutput() const;

    HttpReply request(const QByteArray &method, const QString &url, const QByteArray &body = {},
        const QList<QPair<QByteArray, QByteArray>> &headers = {}, bool withApiKey = true);
    HttpReply post(const QString &url, const QJsonObject &body)
    {
        return request("POST", url, QJsonDocument(body).toJson());
    }
    /** Asks for a code, reads it from the mail, verifies it. */
    std::optional<TestSession> signIn(const QString &base, const QString &email);
    /** A user token signed with the test secret. */
    static QByteArray userToken(const QString &userId, qint64 exp);

    QByteArray anonKey;
    QString conninfo;
    std::unique_ptr<SmtpSink> smtp;

private:
    QTemporaryDir m_dir { QStringLiteral("/tmp/quimbly-server-test-XXXXXX") };
    std::vector<std::unique_ptr<QProcess>> m_servers;
    bool m_clusterStarted = false;
};

/** Percent-encodes a query value completely (so '+' survives). */
QString enc(const QString &value);
