// Latency of streamed AI answers: from the moment a piece of an answer leaves a local provider (on its own
// thread, real sockets) to the moment the consumer of AIClient::stream receives it. Prints p50/p99/max.
#include "AIClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// The steady clock is unaffected by changes to the system time, and both threads read the same
// one, so their values can be subtracted. Only differences mean anything.
qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/** Answers every request with `pieces` server-sent events, one every `intervalMs`, each carrying its send time. */
class PacedProvider : public QTcpServer {
public:
    PacedProvider(bool anthropic, int pieces, int intervalMs)
        : m_anthropic(anthropic)
        , m_pieces(pieces)
        , m_intervalMs(intervalMs)
    {
        // The provider is the context object, so connections are handled on the thread it has been
        // moved to, away from the consumer.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onRequest(socket); });
        });
    }

private:
    // A request can arrive in several pieces, so this returns and waits for more until the headers
    // and the whole body are there.
    void onRequest(QTcpSocket *socket)
    {
        m_request += socket->readAll();
        const qsizetype end = m_request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const qsizetype lengthAt = m_request.toLower().indexOf("content-length:");
        // 15 is the length of "content-length:". For "Content-Length: 42" the slice up to the
        // carriage return is " 42", which trims to 42; without the header the body counts as
        // empty.
        const qsizetype length = lengthAt < 0
            ? 0
            : m_request.mid(lengthAt + 15, m_request.indexOf('\r', lengthAt) - lengthAt - 15).trimmed().toLongLong();
        // The 4 covers the blank line after the headers: with end at 200 and a body of 42 bytes,
        // 246 are needed.
        if (m_request.size() < end + 4 + length)
            return;
        m_request.clear();
        // Later bytes on this socket must not start a second answer. Clearing the buffer readies
        // it for the next request.
        disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\n\r\n");
        socket->flush();
        // The socket owns the timer, so a closed connection takes its timer along. Precise timing
        // keeps short intervals from being rounded.
        auto *timer = new QTimer(socket);
        timer->setTimerType(Qt::PreciseTimer);
        // The count must outlive this call, so the timer's lambda shares ownership of it.
        auto sent = std::make_shared<int>(0);
        connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent] {
            // The end marker goes out one tick after the last piece, followed by the zero-length
            // chunk that closes the body. Disconnecting still lets pending bytes be written.
            if (*sent == m_pieces) {
                timer->stop();
                const QByteArray last = m_anthropic ? "data: {\"type\":\"message_stop\"}\n\n" : "data: [DONE]\n\n";
                socket->write(QByteArray::number(last.size(), 16) + "\r\n" + last + "\r\n0\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
            ++*sent;
            // Taken just before the write and sent as the answer's text, so the consumer can read
            // the send time back.
            const QByteArray stamp = QByteArray::number(nowNs());
            const QByteArray event = m_anthropic
                ? "event: content_block_delta\ndata: {\"type\":\"content_block_delta\",\"index\":0,\"delta\":{\"type\":"
                  "\"text_delta\",\"text\":\""
                    + stamp + "\"}}\n\n"
                : "data: {\"id\":\"c\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"index\":0,\"delta\":{"
                  "\"content\":\""
                    + stamp + "\"}}]}\n\n";
            // Each event is its own HTTP chunk, led by its size in hexadecimal: 160 bytes are
            // announced as "a0". Flushing avoids waiting for the event loop, which would count as
            // latency.
            socket->write(QByteArray::number(event.size(), 16) + "\r\n" + event + "\r\n");
            socket->flush();
        });
        timer->start(m_intervalMs);
    }

    bool m_anthropic;
    int m_pieces;
    int m_intervalMs;
    QByteArray m_request;
};

// The client is taken by value so that it lives in the coroutine across suspensions.
QCoro::Task<std::vector<double>> consume(AIClient client)
{
    std::vector<double> latenciesMs;
    auto stream = client.stream({ { AIChatMessage::Role::user, QStringLiteral("Go") } }, 0.5, 1024);
    for (auto it = co_await stream.begin(); it != stream.end(); co_await ++it) {
        const qint64 received = nowNs();
        // Each piece must hold exactly one stamp, as it is read as one number; a gap of 1,500,000
        // ns is stored as 1.5.
        latenciesMs.push_back(double(received - (*it).toLongLong()) / 1e6);
    }
    co_return latenciesMs;
}

// Sorts its own copy and takes the nearest rank: for 2000 values p50 is index 1000 and p99 is
// index 1979. No values give 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p / 100.0 * double(values.size() - 1) + 0.5));
    return values[index];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to the minimum, 10 pieces.
    const int pieces = argc > 1 ? std::max(10, atoi(argv[1])) : 2000;
    const int intervalMs = argc > 2 ? std::max(0, atoi(argv[2])) : 2;

    std::printf(
        "AI stream latency: %d pieces per run, one every %d ms, provider on its own thread\n", pieces, intervalMs);
    std::printf("%-10s %8s %10s %10s %10s %10s\n", "format", "pieces", "p50 ms", "p99 ms", "max ms", "target");
    bool allMet = true;
    for (const bool anthropic : { false, true }) {
        QThread serverThread;
        serverThread.start();
        auto *provider = new PacedProvider(anthropic, pieces, intervalMs);
        provider->moveToThread(&serverThread);
        quint16 port = 0;
        // Listening has to happen on the provider's own thread. The blocking call guarantees that
        // the port is filled in before it is read below; port 0 lets the system choose a free one.
        QMetaObject::invokeMethod(
            provider,
            [&] {
                provider->listen(QHostAddress::LocalHost, 0);
                port = provider->serverPort();
            },
            Qt::BlockingQueuedConnection);

        const AIProvider which = anthropic ? AIProvider::anthropic : AIProvider::openai;
        AIProviders::setApiHost(which, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        std::vector<double> latencies;
        bool done = false;
        QEventLoop loop;
        auto run = [&]() -> QCoro::Task<> {
            latencies = co_await consume(AIClient(which, QStringLiteral("bench-key"), QStringLiteral("bench-model")));
            done = true;
            loop.quit();
        };
        auto task = run();
        // If the coroutine finished before the loop started, its quit had no effect and exec would
        // never return.
        if (!done)
            loop.exec();

        const double p50 = percentile(latencies, 50);
        const double p99 = percentile(latencies, 99);
        const double max = latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
        // The count is part of the target, so a run that lost pieces fails however fast the others
        // were.
        const bool met = latencies.size() == size_t(pieces) && p50 <= 5.0 && p99 <= 50.0;
        allMet = allMet && met;
        std::printf("%-10s %8zu %10.3f %10.3f %10.3f %10s\n", anthropic ? "anthropic" : "openai", latencies.size(), p50,
            p99, max, met ? "met" : "MISSED");

        // The provider is deleted on the thread where its sockets and timers live, while that
        // event loop still runs. Only then is the thread stopped, and waited for, because
        // destroying a running QThread aborts the program.
        QMetaObject::invokeMethod(
            provider, [provider] { delete provider; }, Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
    }
    std::printf("targets: p50 <= 5 ms, p99 <= 50 ms\n");
    // The exit code lets a script see whether both formats met the targets.
    return allMet ? 0 : 1;
}
