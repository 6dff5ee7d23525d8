#include "HttpServer.h"

#include "Backend.h"
#include "RealtimeHub.h"
#include "ServerLog.h"

#include <QTcpSocket>

namespace {
constexpr qsizetype kMaxHeadBytes = 16 * 1024;
constexpr int kIdleMs = 60 * 1000;
constexpr int kSlowWorkers = 4;
} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, HttpServer *server, quint64 id)
    : QObject(server)
    , m_socket(socket)
    , m_server(server)
    , m_id(id)
{
    m_socket->setParent(this);
    m_idle.setSingleShot(true);
    m_idle.setInterval(kIdleMs);
    connect(&m_idle, &QTimer::timeout, this, [this] { m_socket->abort(); });
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readRequests);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        m_server->forget(m_id);
        deleteLater();
    });
    m_idle.start();
}

void HttpConnection::fail(int status, const QString &message)
{
    m_state = State::Closing;
    m_socket->write(HttpResponse::error(status, QStringLiteral("bad_request"), message).serialize(false));
    m_socket->disconnectFromHost();
}

void HttpConnection::readRequests()
{
    if (m_state == State::Discard) {
        m_idle.start();
        m_discardLeft -= m_socket->read(m_discardLeft).size();
        if (m_discardLeft <= 0) {
            m_state = State::Closing;
            m_socket->disconnectFromHost();
        }
        return;
    }
    while (true) {
        if (m_state == State::Head) {
            const QByteArray peeked = m_socket->peek(kMaxHeadBytes + 4);
            const qsizetype end = peeked.indexOf("\r\n\r\n");
            if (end < 0) {
                if (peeked.size() > kMaxHeadBytes)
                    fail(431, QStringLiteral("request headers too large"));
                return;
            }
            m_idle.start();
            m_request = HttpRequest();
            const QString error = m_request.parseHead(peeked.left(end + 2));
            if (!error.isEmpty())
                return fail(400, error);
            m_request.peer = m_socket->peerAddress();
            if (m_request.header("upgrade").toLower() == "websocket") {
                // The WebSocket handshake reads the request itself, so it is left unread on the socket.
                m_state = State::Closing;
                m_idle.stop();
                if (m_server->upgrade(this, m_socket, m_request)) {
                    m_socket = nullptr;
                    m_server->forget(m_id);
                    deleteLater();
                }
                return;
            }
            m_socket->read(end + 4);
            if (!m_request.header("transfer-encoding").isEmpty())
                return fail(411, QStringLiteral("chunked bodies are not accepted; send Content-Length"));
            m_bodyLength = m_request.contentLength();
            if (m_bodyLength > m_server->maxBodyBytes()) {
                m_socket->write(HttpResponse::error(413, QStringLiteral("PGRST413"),
                    QStringLiteral("Request body is larger than %1 bytes").arg(m_server->maxBodyBytes()))
                                    .serialize(false));
                // Reading the rest lets the client see the answer instead of a reset; a huge body is cut off.
                if (m_bodyLength > 16 * m_server->maxBodyBytes()) {
                    m_state = State::Closing;
                    m_socket->disconnectFromHost();
                    return;
                }
                m_state = State::Discard;
                m_discardLeft = m_bodyLength;
            }
            if (m_state == State::Discard)
                return readRequests();
            m_state = State::Body;
        }
        if (m_state == State::Body) {
            if (m_socket->bytesAvailable() < m_bodyLength)
                return;
            m_request.body = m_socket->read(m_bodyLength);
            m_state = State::Busy;
            m_idle.stop();
            m_server->dispatch(this, m_request);
            return;
        }
        return;
    }
}

void HttpConnection::respond(const HttpResponse &response)
{
    if (m_state != State::Busy || !m_socket)
        return;
    const bool keepAlive = m_request.keepAlive;
    m_socket->write(response.serialize(keepAlive));
    if (!keepAlive) {
        m_state = State::Closing;
        m_socket->disconnectFromHost();
        return;
    }
    m_state = State::Head;
    m_idle.start();
    if (m_socket->bytesAvailable() > 0)
        readRequests();
}

HttpServer::HttpServer(Backend &backend, RealtimeHub &hub, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_hub(hub)
{
    m_pool.setMaxThreadCount(backend.config().dbPoolSize);
    m_pool.setExpiryTimeout(-1); // threads keep their database connections
    m_slowPool.setMaxThreadCount(kSlowWorkers);
    connect(&m_tcp, &QTcpServer::newConnection, this, &HttpServer::acceptConnections);
}

HttpServer::~HttpServer()
{
    m_tcp.close();
    m_pool.waitForDone();
    m_slowPool.waitForDone();
}

bool HttpServer::listen(const QHostAddress &address, quint16 port)
{
    m_tcp.setMaxPendingConnections(1024);
    // After a restart every realtime client reconnects at once; with the default backlog of 50 the kernel drops
    // the excess connection attempts and those clients only come back on their retransmits, seconds later.
    m_tcp.setListenBacklogSize(1024);
    return m_tcp.listen(address, port);
}

qint64 HttpServer::maxBodyBytes() const
{
    return m_backend.config().maxBodyBytes;
}

void HttpServer::acceptConnections()
{
    while (QTcpSocket *socket = m_tcp.nextPendingConnection()) {
        const quint64 id = m_nextId++;
        m_connections.insert(id, new HttpConnection(socket, this, id));
    }
}

void HttpServer::dispatch(HttpConnection *connection, const HttpRequest &request)
{
    const quint64 id = connection->id();
    auto answer = [this, id](const HttpResponse &response) {
        QMetaObject::invokeMethod(
            this,
            [this, id, response] {
                if (const QPointer<HttpConnection> c = m_connections.value(id))
                    c->respond(response);
            },
            Qt::QueuedConnection);
    };
    m_pool.start([this, request, answer] {
        HttpResponse response = m_backend.handle(request);
        if (!response.finishOffWorker)
            return answer(response);
        // A slow relay then holds one of these threads, never a request worker that other users wait for.
        m_slowPool.start([this, response = std::move(response), answer] { answer(m_backend.finish(response)); });
    });
}

bool HttpServer::upgrade(HttpConnection *connection, QTcpSocket *socket, const HttpRequest &request)
{
    Q_UNUSED(connection);
    auto refuse = [socket](const HttpResponse &response) {
        socket->read(socket->bytesAvailable());
        socket->write(response.serialize(false));
        socket->disconnectFromHost();
        return false;
    };
    if (request.method != "GET" || request.path != u"/realtime/v1/websocket")
        return refuse(HttpResponse::error(404, QStringLiteral("not_found"), QStringLiteral("Not found")));
    QByteArray key = request.queryValue(QStringLiteral("apikey")).toUtf8();
    if (key.isEmpty())
        key = request.header("apikey");
    QString why;
    const auto claims = m_backend.verify(key, &why);
    if (!claims)
        return refuse(HttpResponse::error(401, QStringLiteral("bad_jwt"), QStringLiteral("Invalid API key"), why));
    disconnect(socket, nullptr, connection, nullptr);
    socket->setParent(nullptr);
    // We are inside the socket's own readyRead; the hub moves it to another thread, which must not happen while
    // the socket's code still runs here (it re-arms its read notifier once this returns, and a notifier armed
    // from the wrong thread stays off: the socket would never read the client's first message).
    QMetaObject::invokeMethod(
        this, [this, socket, key = *claims] { m_hub.accept(socket, key); }, Qt::QueuedConnection);
    return true;
}
