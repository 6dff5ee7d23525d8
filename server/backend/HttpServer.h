#pragma once

#include "HttpRequest.h"
#include "HttpResponse.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QThreadPool>
#include <QTimer>

class Backend;
class RealtimeHub;
class QTcpSocket;
class HttpServer;

/** One client connection: reads requests one at a time, hands them to the server, writes the answers. */
class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(QTcpSocket *socket, HttpServer *server, quint64 id);
    void respond(const HttpResponse &response);
    [[nodiscard]] quint64 id() const { return m_id; }

private:
    void readRequests();
    void fail(int status, const QString &message);

    enum class State { Head, Body, Busy, Discard, Closing };
    QTcpSocket *m_socket;
    HttpServer *m_server;
    quint64 m_id;
    State m_state = State::Head;
    HttpRequest m_request;
    qint64 m_bodyLength = 0;
    qint64 m_discardLeft = 0;
    QTimer m_idle;
};

/** Accepts HTTP/1.1 connections; runs requests on a pool of worker threads; passes WebSocket upgrades on. */
class HttpServer : public QObject {
    Q_OBJECT
public:
    HttpServer(Backend &backend, RealtimeHub &hub, QObject *parent = nullptr);
    ~HttpServer() override;
    bool listen(const QHostAddress &address, quint16 port);
    [[nodiscard]] quint16 port() const { return m_tcp.serverPort(); }
    [[nodiscard]] QString errorString() const { return m_tcp.errorString(); }
    [[nodiscard]] QThreadPool &pool() { return m_pool; }

    // For HttpConnection.
    void dispatch(HttpConnection *connection, const HttpRequest &request);
    /** Hands an upgrade request's socket over; answers 401 itself when the key is not valid. */
    bool upgrade(HttpConnection *connection, QTcpSocket *socket, const HttpRequest &request);
    void forget(quint64 id) { m_connections.remove(id); }
    [[nodiscard]] qint64 maxBodyBytes() const;

private:
    void acceptConnections();

    Backend &m_backend;
    RealtimeHub &m_hub;
    QTcpServer m_tcp;
    QThreadPool m_pool;
    QThreadPool m_slowPool; // work that waits on other services (the mail relay), kept off the request workers
    QHash<quint64, QPointer<HttpConnection>> m_connections;
    quint64 m_nextId = 1;
};
