#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

/** One HTTP request as the fake provider received it. */
struct RecordedRequest {
    QByteArray method;
    QUrl url; ///< path and query as sent
    QHash<QByteArray, QByteArray> headers; ///< names in lower case
    QByteArray body;

    [[nodiscard]] QJsonObject json() const;
};

/** What the fake provider answers to the next request. */
struct ScriptedResponse {
    int status = 200;
    QByteArray contentType = "application/json";
    /** Pieces written one after the other; with `chunked`, each is one HTTP chunk sent after `pieceDelayMs`. */
    QList<QByteArray> pieces;
    bool chunked = false;
    int pieceDelayMs = 0;
    /** Leave the connection open after the last piece (the client has to hang up). */
    bool holdOpen = false;
    /** Close the connection after the last piece although the body is not complete (a cut connection). */
    bool cutOff = false;
    /** Send nothing at all, not even the status line. */
    bool silent = false;

    [[nodiscard]] static ScriptedResponse json(int status, const QByteArray &body);
    [[nodiscard]] static ScriptedResponse text(int status, const QByteArray &body);
    [[nodiscard]] static ScriptedResponse fixture(int status, const QString &name);
    [[nodiscard]] static ScriptedResponse events(const QList<QByteArray> &pieces, int pieceDelayMs = 5);
};

/**
 * A provider on loopback for tests: real sockets, HTTP/1.1, each provider's wire format scripted by the
 * test, every request recorded. Answers 599 when nothing is scripted.
 */
class FakeProviderServer : public QObject {
    Q_OBJECT

public:
    explicit FakeProviderServer(QObject *parent = nullptr);
    ~FakeProviderServer() override;

    /** Starts listening on 127.0.0.1 at a free port. */
    bool listen();
    [[nodiscard]] QUrl baseUrl() const;
    void enqueue(const ScriptedResponse &response);

    QList<RecordedRequest> requests;
    /** Connections the client closed before the server finished answering. */
    int clientHangUps = 0;

    [[nodiscard]] static QByteArray readFixture(const QString &name);

signals:
    void clientHungUp();

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        bool answering = false;
        bool finished = false;
    };

    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const ScriptedResponse &response);
    void writePiece(QTcpSocket *socket, const ScriptedResponse &response, qsizetype index);

    QTcpServer m_server;
    QQueue<ScriptedResponse> m_script;
    QHash<QTcpSocket *, Connection> m_connections;
};
