/*
 * Plays a scripted HTTP server over loopback sockets. A connection's bytes are buffered until the
 * headers and the announced body are there; the request is then recorded, and the next scripted
 * response is taken from the queue and written, whole or chunk by chunk on a timer. A connection
 * serves one request. Its answering and finished flags let the disconnect handler tell a client
 * that hung up from a close the server made itself.
 */
#include "FakeProviderServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QTimer>

QJsonObject RecordedRequest::json() const
{
    return QJsonDocument::fromJson(body).object();
}

ScriptedResponse ScriptedResponse::json(int status, const QByteArray &body)
{
    ScriptedResponse response;
    response.status = status;
    response.pieces = { body };
    return response;
}

ScriptedResponse ScriptedResponse::text(int status, const QByteArray &body)
{
    ScriptedResponse response = json(status, body);
    response.contentType = "text/plain; charset=utf-8";
    return response;
}

ScriptedResponse ScriptedResponse::fixture(int status, const QString &name)
{
    return json(status, FakeProviderServer::readFixture(name));
}

ScriptedResponse ScriptedResponse::events(const QList<QByteArray> &pieces, int pieceDelayMs)
{
    ScriptedResponse response;
    response.contentType = "text/event-stream";
    response.pieces = pieces;
    response.chunked = true;
    response.pieceDelayMs = pieceDelayMs;
    return response;
}

FakeProviderServer::FakeProviderServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            m_connections.insert(socket, Connection { socket, {}, false, false });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                const Connection connection = m_connections.take(socket);
                // Silent and held-open responses leave finished unset, so a client closing them
                // counts as a hang-up; one that leaves before its request is complete does not.
                if (connection.answering && !connection.finished) {
                    ++clientHangUps;
                    emit clientHungUp();
                }
                socket->deleteLater();
            });
        }
    });
}

FakeProviderServer::~FakeProviderServer()
{
    const auto connections = m_connections;
    m_connections.clear();
    for (const Connection &connection : connections) {
        if (connection.socket) {
            // Deleting a connected socket emits disconnected, which would otherwise run the
            // handler and could report a hang-up in the middle of destruction.
            connection.socket->disconnect(this);
            delete connection.socket.data();
        }
    }
}

bool FakeProviderServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl FakeProviderServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void FakeProviderServer::enqueue(const ScriptedResponse &response)
{
    m_script.enqueue(response);
}

QByteArray FakeProviderServer::readFixture(const QString &name)
{
    QFile file(QStringLiteral(QUIMBLY_TEST_DATA "/ai/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

void FakeProviderServer::onReadyRead(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end() || it->answering)
        return;
    it->buffer += socket->readAll();
    const qsizetype headerEnd = it->buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    RecordedRequest request;
    const QList<QByteArray> headerLines = it->buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = headerLines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.url = QUrl::fromEncoded(requestLine.value(1), QUrl::StrictMode);
    for (qsizetype i = 1; i < headerLines.size(); ++i) {
        const QByteArray line = headerLines[i].trimmed();
        // The first colon splits name from value, so "Host: localhost:8080" keeps its port. When a
        // header is repeated, the last value stays.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // With headerEnd at 100 and a length of 20 the request is complete at 124 bytes; until then
    // the next readyRead parses again from the kept buffer. Without a Content-Length the body
    // counts as empty.
    if (it->buffer.size() < headerEnd + 4 + length)
        return;
    request.body = it->buffer.mid(headerEnd + 4, length);
    it->answering = true;
    requests.append(request);
    answer(socket, m_script.isEmpty() ? ScriptedResponse::text(599, "nothing scripted") : m_script.dequeue());
}

void FakeProviderServer::answer(QTcpSocket *socket, const ScriptedResponse &response)
{
    if (response.silent)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Scripted\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Connection: close\r\n";
    if (response.chunked) {
        head += "Transfer-Encoding: chunked\r\n\r\n";
        socket->write(head);
        socket->flush();
        writePiece(socket, response, 0);
        return;
    }
    const QByteArray body = response.pieces.join();
    // A cut body announces more than it sends.
    head += "Content-Length: " + QByteArray::number(body.size() + (response.cutOff ? 100 : 0)) + "\r\n\r\n";
    socket->write(head + body);
    // Set before closing, because disconnectFromHost() can emit disconnected at once and the
    // handler reads this flag.
    m_connections[socket].finished = true;
    socket->disconnectFromHost();
}

void FakeProviderServer::writePiece(QTcpSocket *socket, const ScriptedResponse &response, qsizetype index)
{
    QPointer<QTcpSocket> guard(socket);
    // A delayed call may find the socket deleted, which makes guard null, or disconnected and
    // awaiting deletion, which has already taken it out of m_connections.
    if (!guard || !m_connections.contains(socket))
        return;
    if (index >= response.pieces.size()) {
        if (response.holdOpen)
            return;
        if (!response.cutOff)
            socket->write("0\r\n\r\n");
        m_connections[socket].finished = true;
        socket->disconnectFromHost();
        return;
    }
    const QByteArray &piece = response.pieces[index];
    // An empty piece just adds a pause: written as a chunk, its size of 0 would end the body.
    // Sizes are hexadecimal, so 26 bytes are announced as 1a.
    if (!piece.isEmpty()) {
        socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        socket->flush();
    }
    // The lambda holds its own copy of the response, since the caller's object may be gone when
    // the timer fires.
    QTimer::singleShot(
        response.pieceDelayMs, this, [this, guard, response, index] { writePiece(guard.data(), response, index + 1); });
}
