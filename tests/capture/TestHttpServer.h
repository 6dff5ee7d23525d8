/*
 * Answers HTTP requests on a loopback port with the bytes in body, so that a download's resuming
 * and its handling of a lost connection can be tested. Each accepted socket gathers input until
 * the blank line that ends the headers; respond() then chooses 404, 416, 206 or 200, and a timer
 * owned by the socket sends the body piece by piece. Everything is driven by signals, so the event
 * loop of this object's thread has to run. Set the public fields before the first request: the
 * body is read again at every timer tick.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

/**
 * A small HTTP/1.1 server for download tests: serves one file, honours "Range: bytes=N-" when asked to,
 * sends the body in paced pieces and can cut the connection after a number of body bytes.
 */
class TestHttpServer : public QObject {
    Q_OBJECT
public:
    QByteArray body;
    QByteArray path = "/model.bin";
    bool honourRange = true;
    qint64 cutFirstResponseAfter = -1; // body bytes; -1 sends everything
    QList<QByteArray> rangeHeaders; // one per request, empty when none was sent

    // No port is given, so the system picks a free one; url() and baseUrl() are meaningful once
    // this has returned true.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    [[nodiscard]] QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QString::fromLatin1(path)));
    }
    [[nodiscard]] QUrl baseUrl() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }

    TestHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

private:
    void serve(QTcpSocket *socket)
    {
        // Headers may arrive in several reads, so both handlers share this buffer. It is freed
        // when the socket disconnects.
        auto *request = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, request] {
            delete request;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            respond(socket, *request);
            request->clear();
        });
    }

    void respond(QTcpSocket *socket, const QByteArray &request)
    {
        const QList<QByteArray> lines = request.split('\n');
        const QByteArray target = lines.first().split(' ').value(1);
        QByteArray range;
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("range:"))
                range = line.mid(6).trimmed();
        }
        // Recorded before the path is checked, so a request answered with 404 counts too and uses
        // up the cut meant for the first response.
        rangeHeaders.append(range);
        const bool first = rangeHeaders.size() == 1;

        if (target != path) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
            socket->disconnectFromHost();
            return;
        }
        qint64 from = 0;
        QByteArray head;
        if (honourRange && range.startsWith("bytes=")) {
            // For "bytes=100-" the dash is at index 9, so three characters from index 6 are read
            // and from becomes 100. An end given after the dash is ignored.
            from = range.mid(6, range.indexOf('-') - 6).toLongLong();
            if (from >= body.size()) {
                socket->write("HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
            head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from) + '-'
                + QByteArray::number(body.size() - 1) + '/' + QByteArray::number(body.size()) + "\r\n";
        } else {
            head = "HTTP/1.1 200 OK\r\n";
        }
        head += "Content-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(body.size() - from)
            + "\r\nConnection: close\r\n\r\n";
        socket->write(head);

        // The cut counts from the start of the range. With a cut after 50000 of 100000 bytes the
        // timer sends 32768, then 17232, and closes although 100000 were announced.
        const qint64 stopAt = first && cutFirstResponseAfter >= 0 ? from + cutFirstResponseAfter : body.size();
        auto *timer = new QTimer(socket);
        auto position = std::make_shared<qint64>(from);
        QPointer<QTcpSocket> guard(socket);
        connect(timer, &QTimer::timeout, socket, [this, guard, timer, position, stopAt] {
            if (!guard)
                return;
            const qint64 piece = std::min<qint64>(32 * 1024, stopAt - *position);
            if (piece > 0) {
                guard->write(body.mid(*position, piece));
                *position += piece;
            }
            if (*position >= stopAt) {
                timer->stop();
                // Closing before the announced length is the cut the client must survive.
                guard->disconnectFromHost();
            }
        });
        timer->start(5);
    }

    QTcpServer m_server;
};
