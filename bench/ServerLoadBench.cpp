// Load tool for the sync backend: upserts per second with N clients, change delivery latency to M
// subscribers, and many concurrent realtime sockets held open. By default it starts a throwaway
// PostgreSQL cluster (scripts/pg-cluster) and one server; --url and --secret point it at a running one.

#include "Backend.h"
#include "Jwt.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWebSocket>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <unistd.h>

namespace {

/** CPU seconds (user + system) of one process, read from /proc; 0 when it is gone. */
double processCpuSeconds(qint64 pid)
{
    // The kernel builds this file on each read, so an open that fails means the process has ended
    // or never existed.
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    // Fields after the parenthesised command name: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // The split begins at field 3, so field n sits at index n - 3: utime at 11 and stime at 12,
    // which needs at least 13 entries.
    if (fields.size() < 13)
        return 0;
    // Both counters are in clock ticks; with 100 ticks per second, 150 user and 100 system ticks
    // give 2.5 s.
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Reads field 4 of the same stat line, index 1 after the command name. An unreadable process gives
// -1, which can't equal the positive postmaster id it is compared with.
qint64 parentOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : -1;
}

/** Where the CPU time of a run went: the server, the database (postmaster and its children), this tool. */
struct CpuProbe {
    // Zero means unknown for both ids: sample() then leaves that share at 0, and the printed
    // figure is 0.000.
    qint64 serverPid = 0;
    qint64 postmasterPid = 0;

    // Totals since each process started, so one sample says little by itself; printCpu works on
    // the difference between two.
    struct Sample {
        double server = 0;
        double database = 0;
        double tool = 0;
    };
    [[nodiscard]] Sample sample() const
    {
        Sample s;
        if (serverPid > 0)
            s.server = processCpuSeconds(serverPid);
        if (postmasterPid > 0) {
            s.database = processCpuSeconds(postmasterPid);
            const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QString &e : entries) {
                bool ok = false;
                const qint64 pid = e.toLongLong(&ok);
                // PostgreSQL runs its sessions and background workers as direct children of the
                // postmaster, so one level of parentage is enough.
                if (ok && parentOf(pid) == postmasterPid)
                    s.database += processCpuSeconds(pid);
            }
        }
        rusage self {};
        // RUSAGE_SELF covers all threads of this process, so the time of the subscriber threads
        // counts towards the tool.
        getrusage(RUSAGE_SELF, &self);
        s.tool = double(self.ru_utime.tv_sec + self.ru_stime.tv_sec)
            + double(self.ru_utime.tv_usec + self.ru_stime.tv_usec) / 1e6;
        return s;
    }
};

// Filled in by main before the first run; upsertRate and deliveryLatency sample it at both ends of
// their measured span.
CpuProbe g_cpu;

QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    return f.readAll().split(' ').mid(0, 3).join(' ');
}

/** "server 1.23 s, database 2.34 s, tool 0.5 s CPU per 1,000 row changes (load average ...)" */
void printCpu(const CpuProbe::Sample &before, const CpuProbe::Sample &after, qint64 units, const char *unitName)
{
    if (units <= 0)
        return;
    // For 20,000 units k is 0.05, so 4 s of server time prints as 0.200 s per 1,000. The check
    // above keeps zero units from dividing here.
    const double k = 1000.0 / double(units);
    std::printf("  CPU per 1,000 %s: server %.3f s, database %.3f s, tool %.3f s; load average %s\n", unitName,
        (after.server - before.server) * k, (after.database - before.database) * k, (after.tool - before.tool) * k,
        loadAverage().constData());
    std::fflush(stdout);
}

// The tool sleeps in the event loop between events: on a machine of two cores a polling loop would take one of
// them away from the server and the database it measures.
void wait(int ms)
{
    // The nested loop keeps serving this thread's sockets and timers, so HTTP answers arrive and
    // their callbacks run while the caller appears to be blocked.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds or the time is up. The condition is tested once more at
// the end, so the result tells whether it holds, not whether the timeout passed.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    QTimer tick; // bounds each sleep so the timeout is noticed
    // Counters changed by the subscriber threads don't wake this thread's loop; the tick also
    // makes sure that they are looked at again every few milliseconds.
    tick.start(2);
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// Takes the vector by value, so sorting leaves the caller's order alone. An empty set gives 0.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank, rounded: with 200 values and p = 0.99 the index is int(197.01 + 0.5) = 197,
    // and p = 1.0 gives 199, the maximum. The min keeps rounding from stepping past the end.
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

QString uuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/** A keep-alive HTTP/1.1 client that runs one request at a time. */
class HttpClient : public QObject {
public:
    HttpClient(const QUrl &base)
    {
        m_socket.connectToHost(base.host(), quint16(base.port(80)));
        // Blocks for up to 5 s so that connection setup stays out of the first request's time.
        m_socket.waitForConnected(5000);
        m_host = (base.host() + u':' + QString::number(base.port(80))).toUtf8();
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] { read(); });
    }
    // The caller must wait for `done` before posting again: there is a single callback slot, and a
    // second post would replace the callback of the first. The write is only queued here; the
    // event loop sends it and later delivers the answer to read().
    void post(const QByteArray &path, const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body,
        std::function<void(int)> done)
    {
        m_done = std::move(done);
        QByteArray req = "POST " + path + " HTTP/1.1\r\nHost: " + m_host + "\r\nContent-Type: application/json\r\n";
        for (const auto &h : headers)
            req += h.first + ": " + h.second + "\r\n";
        req += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        m_socket.write(req);
    }

private:
    // Runs for each piece that arrives and returns early until a whole response is in m_buffer, so
    // a response split over several reads is put together here.
    void read()
    {
        m_buffer += m_socket.readAll();
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = m_buffer.left(end);
        static const QRegularExpression length(QStringLiteral("(?i)content-length:\\s*(\\d+)"));
        const auto m = length.match(QString::fromLatin1(head));
        // A response without the header counts as having no body.
        const qsizetype bodyLength = m.hasMatch() ? m.captured(1).toLongLong() : 0;
        // The 4 is the blank line that ends the head: a 120-byte head with a 30-byte body is
        // complete at 154 bytes.
        if (m_buffer.size() < end + 4 + bodyLength)
            return;
        // In "HTTP/1.1 201 Created" the three status digits start at index 9.
        const int status = head.mid(9, 3).toInt();
        // Only this response is cut off, and before the callback runs, so that the next one starts
        // at the front of the buffer.
        m_buffer.remove(0, end + 4 + bodyLength);
        // The callback is moved out before the call because it may post the next request at once,
        // which stores a new function in m_done.
        if (auto done = std::move(m_done))
            done(status);
    }
    QTcpSocket m_socket;
    QByteArray m_host;
    QByteArray m_buffer;
    std::function<void(int)> m_done;
};

// Each call makes a new id, so the upserts of this tool insert rows rather than update them, and
// deliveryLatency can trace a change frame back to its write.
QJsonObject actionRow(const QString &userId, const QString &text)
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    return { { u"id"_qs, uuid() }, { u"user_id"_qs, userId }, { u"text"_qs, text }, { u"is_done"_qs, false },
        { u"status_raw"_qs, u"todo"_qs }, { u"created_at"_qs, now }, { u"updated_at"_qs, now } };
}

// Where the server is and what is needed to speak to it. The secret has to be the server's own,
// since the user tokens are signed with it here; main derives anonKey from it as well.
struct Target {
    QUrl base;
    QByteArray secret;
    QByteArray anonKey;
    QByteArray token(const QString &userId) const
    {
        // The token lasts an hour from now and is not renewed, so a run that uses one token has to
        // end within that time.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        return Jwt::sign(QJsonObject { { u"sub"_qs, userId }, { u"role"_qs, u"authenticated"_qs },
                             { u"aud"_qs, u"authenticated"_qs }, { u"iat"_qs, now }, { u"exp"_qs, now + 3600 } },
            secret);
    }
    QString wsUrl() const
    {
        return QStringLiteral("ws://%1:%2/realtime/v1/websocket?apikey=%3&vsn=1.0.0")
            .arg(base.host())
            .arg(base.port(80))
            .arg(QString::fromLatin1(anonKey));
    }
};

// Closed-loop load: each client posts its next request when the previous one is answered, so
// `clients` is also the number of requests in flight. The clients share this thread's event loop,
// so the counters need no lock.
void upsertRate(const Target &target, int clients, int batch, int seconds)
{
    std::vector<std::unique_ptr<HttpClient>> pool;
    qint64 rows = 0;
    qint64 requests = 0;
    qint64 failures = 0;
    bool running = true;
    std::vector<double> latencies;
    for (int i = 0; i < clients; ++i) {
        // Each client acts as a user of its own, and its token's subject matches the user_id in
        // its rows.
        const QString user = uuid();
        const QList<QPair<QByteArray, QByteArray>> headers { { "apikey", target.anonKey },
            { "Authorization", "Bearer " + target.token(user) },
            { "Prefer", "resolution=merge-duplicates, return=representation" } };
        auto *client = new HttpClient(target.base);
        pool.emplace_back(client);
        // The function has to start itself again from the response callback, after this loop pass
        // has ended, so it lives on the heap and is held through the captured pointer.
        auto next = std::make_shared<std::function<void()>>();
        *next = [&, client, headers, user, next] {
            // This is how a run ends: after `running` turns false, an answer is still recorded but
            // no request follows it.
            if (!running)
                return;
            QJsonArray rowsJson;
            for (int r = 0; r < batch; ++r)
                rowsJson.append(actionRow(user, QStringLiteral("bench row")));
            // On the heap because it must outlive this call; the response callback reads it and
            // deletes it.
            QElapsedTimer *t = new QElapsedTimer;
            t->start();
            client->post("/rest/v1/action_items?on_conflict=id", headers,
                QJsonDocument(rowsJson).toJson(QJsonDocument::Compact), [&, t, next](int status) {
                    latencies.push_back(double(t->nsecsElapsed()) / 1e6);
                    delete t;
                    if (status == 201 || status == 200) {
                        rows += batch;
                        ++requests;
                    } else {
                        ++failures;
                    }
                    (*next)();
                });
        };
        (*next)();
    }
    QElapsedTimer t;
    t.start();
    // The first requests have been handed to the sockets by now, but their answers are handled
    // only once wait() runs the event loop.
    const CpuProbe::Sample cpuBefore = g_cpu.sample();
    const qint64 rowsBefore = rows;
    wait(seconds * 1000);
    running = false;
    const double elapsed = double(t.elapsed()) / 1000.0;
    const CpuProbe::Sample cpuAfter = g_cpu.sample();
    // Fixed right after the second CPU sample, so the CPU time is divided by the rows acknowledged
    // in that same span and not by those that arrive during the pause below.
    const qint64 rowsDuring = rows - rowsBefore;
    // Gives requests still in flight half a second to be answered before the counters are printed
    // and the sockets close.
    wait(500);
    std::printf("upserts: %d clients, %d row(s) per request: %.0f requests/s, %.0f row changes/s, request p50 %.1f ms, "
                "p99 %.1f ms, %lld failed\n",
        clients, batch, double(requests) / elapsed, double(rows) / elapsed, percentile(latencies, 0.5),
        percentile(latencies, 0.99), failures);
    printCpu(cpuBefore, cpuAfter, rowsDuring, "row changes");
    std::fflush(stdout);
}

/**
 * Realtime client sockets, spread over a few threads of this tool. A thousand subscribers are a thousand
 * separate clients that read their frames at the same time; read one after the other on one thread, the frames
 * would wait for the tool, and the figure would measure the tool instead of the server's fan-out.
 */
class SubscriberPool {
public:
    // At least one worker must exist, as open() takes a remainder by their number. The clock
    // starts before any thread does and is only read afterwards, so the threads can share it
    // without a lock.
    explicit SubscriberPool(int threads)
    {
        m_clock.start();
        for (int i = 0; i < std::max(1, threads); ++i) {
            auto worker = std::make_unique<Worker>();
            // Once the context lives on the worker's thread, calls invoked on it run there, and so
            // do the sockets created under it.
            worker->context.moveToThread(&worker->thread);
            worker->thread.start();
            m_workers.push_back(std::move(worker));
        }
    }
    ~SubscriberPool()
    {
        for (auto &w : m_workers) {
            // Sockets have to be deleted on the thread they live on. The blocking call makes sure
            // that is done before the thread is told to quit, and wait() before the Worker is
            // freed. The pool must therefore be destroyed from outside its workers, or this call
            // would wait for itself.
            QMetaObject::invokeMethod(
                &w->context, [ctx = &w->context] { qDeleteAll(ctx->children()); }, Qt::BlockingQueuedConnection);
            w->thread.quit();
            w->thread.wait();
        }
    }
    /** Nanoseconds on the clock that receipts are stamped with. */
    [[nodiscard]] qint64 now() const { return m_clock.nsecsElapsed(); }

    /** Opens `count` sockets joined to one user's channel; returns how many joined. */
    int open(const Target &target, const QString &userId, int count)
    {
        const QByteArray token = target.token(userId);
        const QUrl url(target.wsUrl());
        for (int i = 0; i < count; ++i) {
            // Sockets are dealt out in turn: 5 sockets on 2 threads make 3 and 2.
            Worker *w = m_workers[size_t(i) % m_workers.size()].get();
            QMetaObject::invokeMethod(
                &w->context, [this, w, url, userId, token] { openOne(*w, url, userId, token); }, Qt::QueuedConnection);
            // The pause comes after every 50th socket, so 1,000 sockets take 20 pauses, at least
            // 0.4 s in all.
            if (i % 50 == 49)
                wait(20); // let the handshakes through in waves
        }
        // Well under the server's 60 s idle cut, which the sockets already opened would otherwise reach.
        waitUntil([&] { return m_joined.load() >= count; }, 30000);
        // m_joined is a running total that is never reset, so this equals the joins of one call
        // only if open() is called once per pool, as both users do. It may be below `count` after
        // a timeout.
        return m_joined.load();
    }
    [[nodiscard]] int openSockets() const { return m_open.load(); }

    /** Sends `text` on every socket, each from its own thread. */
    void sendToAll(const QString &text)
    {
        for (auto &w : m_workers) {
            QMetaObject::invokeMethod(
                &w->context,
                [ctx = &w->context, text] {
                    // The cast relies on openOne parenting nothing but QWebSocket objects to the
                    // context; another kind of child would break it.
                    for (QObject *o : ctx->children())
                        static_cast<QWebSocket *>(o)->sendTextMessage(text);
                },
                Qt::QueuedConnection);
        }
    }

    /** Every change frame received so far: the row id and when it arrived. */
    std::vector<std::pair<QString, qint64>> received()
    {
        // A copy, taken under each worker's lock, because frames may still be arriving on the
        // other threads.
        std::vector<std::pair<QString, qint64>> all;
        for (auto &w : m_workers) {
            const std::lock_guard lock(w->mutex);
            all.insert(all.end(), w->received.begin(), w->received.end());
        }
        return all;
    }
    // Counts without copying, since deliveryLatency polls it every few milliseconds while waiting
    // for the last frames.
    [[nodiscard]] size_t receivedCount()
    {
        size_t n = 0;
        for (auto &w : m_workers) {
            const std::lock_guard lock(w->mutex);
            n += w->received.size();
        }
        return n;
    }

private:
    // `received` is written by the worker's thread and read by the main one, both under `mutex`.
    // Workers are held by pointer because the socket callbacks keep a reference to them, which
    // must stay valid while the vector grows.
    struct Worker {
        QThread thread;
        QObject context; // parent of this thread's sockets
        std::mutex mutex;
        std::vector<std::pair<QString, qint64>> received;
    };

    // Runs on the worker's own thread, queued there by open(). Handlers are connected before the
    // socket is opened, and the join is sent once the connection is up.
    void openOne(Worker &w, const QUrl &url, const QString &userId, const QByteArray &token)
    {
        auto *ws = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &w.context);
        QObject::connect(ws, &QWebSocket::textMessageReceived, ws, [this, &w](const QString &text) {
            // Stamped before the text is searched, so the tool's own work on the frame, or a wait
            // for the lock, is not counted as latency.
            const qint64 at = now();
            // Change frames are only searched for the row id; a full parse of each would cost more than the
            // server's work for it.
            if (text.contains(u"\"event\":\"postgres_changes\"")) {
                // The search starts at the record so that an id earlier in the frame is not taken.
                // The opening quote in the pattern keeps it from matching inside user_id.
                const qsizetype record = text.indexOf(u"\"record\":");
                const qsizetype id = record < 0 ? -1 : text.indexOf(u"\"id\":\"", record);
                const qsizetype end = id < 0 ? -1 : text.indexOf(u'"', id + 6);
                // The pattern is 6 characters long: found at 200 with the closing quote at 209, it
                // yields the 3 characters from 206. If any part is missing, `end` is -1 and the
                // frame is not counted.
                if (end > 0) {
                    const std::lock_guard lock(w.mutex);
                    w.received.emplace_back(QStringView(text).mid(id + 6, end - id - 6).toString(), at);
                }
                return;
            }
            const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
            // Only the reply to the join carries ref 1. Heartbeats are numbered from 101, so their
            // replies don't raise the count.
            if (o.value(u"event") == u"phx_reply"_qs && o.value(u"ref") == u"1"_qs
                && o.value(u"payload").toObject().value(u"status") == u"ok"_qs)
                ++m_joined;
        });
        QObject::connect(ws, &QWebSocket::connected, ws, [this, ws, userId, token] {
            ++m_open;
            // The filter limits the changes to rows of this user, the same one whose id the writer
            // in deliveryLatency puts in its rows.
            const QJsonObject binding { { u"event"_qs, u"*"_qs }, { u"schema"_qs, u"public"_qs },
                { u"table"_qs, u"action_items"_qs }, { u"filter"_qs, u"user_id=eq."_qs + userId } };
            const QJsonObject join { { u"topic"_qs, u"realtime:sync-"_qs + userId }, { u"event"_qs, u"phx_join"_qs },
                { u"ref"_qs, u"1"_qs }, { u"join_ref"_qs, u"1"_qs },
                { u"payload"_qs,
                    QJsonObject { { u"config"_qs, QJsonObject { { u"postgres_changes"_qs, QJsonArray { binding } } } },
                        { u"access_token"_qs, QString::fromLatin1(token) } } } };
            ws->sendTextMessage(QString::fromUtf8(QJsonDocument(join).toJson(QJsonDocument::Compact)));
        });
        QObject::connect(ws, &QWebSocket::disconnected, ws, [this] { --m_open; });
        ws->open(url);
    }

    QElapsedTimer m_clock;
    std::vector<std::unique_ptr<Worker>> m_workers;
    // Raised on the worker threads and polled from the main thread, hence atomic, like m_open.
    std::atomic<int> m_joined { 0 };
    std::atomic<int> m_open { 0 };
};

// Set by main from --receiver-threads before any run, and at least 1 there.
int g_receiverThreads = 2;

// Joins the subscribers first, then writes single rows one after another, and matches each
// received frame to its write by row id. Every subscriber's copy of a change is a latency value of
// its own.
void deliveryLatency(const Target &target, int subscribers, int changes, int intervalMs, const char *label)
{
    const QString user = uuid();
    QHash<QString, qint64> sentAt; // row id -> ns on the pool's clock
    SubscriberPool subs(g_receiverThreads);
    const int joined = subs.open(target, user, subscribers);
    HttpClient writer(target.base);
    const QList<QPair<QByteArray, QByteArray>> headers { { "apikey", target.anonKey },
        { "Authorization", "Bearer " + target.token(user) }, { "Prefer", "resolution=merge-duplicates" } };
    const CpuProbe::Sample cpuBefore = g_cpu.sample();
    for (int i = 0; i < changes; ++i) {
        const QJsonObject row = actionRow(user, QStringLiteral("latency"));
        // Taken before the request is written, so the latency covers the request, the database
        // write and the fan-out. It must also be in place early because the frame can arrive
        // before the HTTP answer.
        sentAt.insert(row.value(u"id").toString(), subs.now());
        bool answered = false;
        writer.post("/rest/v1/action_items?on_conflict=id", headers,
            QJsonDocument(QJsonArray { row }).toJson(QJsonDocument::Compact), [&](int) { answered = true; });
        // One write at a time, as HttpClient demands. The pause after it spaces the changes out,
        // so that the figure shows delivery rather than a queue of writes.
        waitUntil([&] { return answered; }, 10000);
        wait(intervalMs);
    }
    // Waits for the last deliveries: 50 subscribers and 200 changes should give 10,000 frames.
    // After 10 s it goes on with what has arrived, and the printed count shows the gap.
    waitUntil([&] { return subs.receivedCount() >= size_t(joined) * size_t(changes); }, 10000);
    const CpuProbe::Sample cpuAfter = g_cpu.sample();
    std::vector<double> latencies;
    for (const auto &[id, at] : subs.received()) {
        const auto it = sentAt.constFind(id);
        if (it != sentAt.constEnd())
            latencies.push_back(double(at - *it) / 1e6);
    }
    std::printf("%s: %d/%d subscribers joined (read by %d tool threads), %d still open, %d changes, %zu of %lld "
                "deliveries: p50 %.1f ms, p99 %.1f ms, max %.1f ms\n",
        label, joined, subscribers, g_receiverThreads, subs.openSockets(), changes, latencies.size(),
        qint64(joined) * changes, percentile(latencies, 0.5), percentile(latencies, 0.99), percentile(latencies, 1.0));
    printCpu(cpuBefore, cpuAfter, qint64(latencies.size()), "deliveries");
    std::fflush(stdout);
}

void holdSockets(const Target &target, int count, int holdSeconds)
{
    QElapsedTimer t;
    t.start();
    SubscriberPool subs(g_receiverThreads);
    const int joined = subs.open(target, uuid(), count);
    const double openSeconds = double(t.elapsed()) / 1000.0;
    // Heartbeats every 25 s as a client would; the hold is shorter than the idle cut only if holdSeconds < 60.
    QTimer heartbeat;
    // Starts well above the join's ref of 1, so a heartbeat reply can't be taken for a join.
    int ref = 100;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        subs.sendToAll(QStringLiteral(R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":"%1"})").arg(++ref));
    });
    heartbeat.start(25000);
    // The heartbeat timer fires inside this wait; with the 30 s that main passes, that is once, at
    // 25 s.
    wait(holdSeconds * 1000);
    std::printf("sockets: %d opened and joined in %.1f s, %d still open after %d s\n", joined, openSeconds,
        subs.openSockets(), holdSeconds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // Like the server: the GLib dispatcher's cost grows with the number of sockets on each write.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    // Qt picks the event dispatcher when the application object is built, so the variable above
    // has to be set before this line.
    QCoreApplication app(argc, argv);
    rlimit limit {};
    // Each held socket takes a file descriptor, and the usual soft limit of 1,024 leaves little
    // room beside 1,000 sockets. Raising the soft limit to the hard one needs no privileges, and a
    // server started below inherits it.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption urlOpt(
        QStringLiteral("url"), QStringLiteral("Running server (else one is started)."), QStringLiteral("url"));
    const QCommandLineOption secretOpt(
        QStringLiteral("secret"), QStringLiteral("Its JWT secret."), QStringLiteral("secret"));
    const QCommandLineOption clientsOpt(
        QStringLiteral("clients"), QStringLiteral("Upsert clients N."), QStringLiteral("n"), QStringLiteral("8"));
    const QCommandLineOption subsOpt(
        QStringLiteral("subscribers"), QStringLiteral("Subscribers M."), QStringLiteral("m"), QStringLiteral("50"));
    const QCommandLineOption socketsOpt(
        QStringLiteral("sockets"), QStringLiteral("Sockets to hold."), QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption secondsOpt(QStringLiteral("seconds"), QStringLiteral("Length of each upsert run."),
        QStringLiteral("s"), QStringLiteral("10"));
    const QCommandLineOption onlyOpt(QStringLiteral("only"),
        QStringLiteral("Run only these parts, comma-separated: upsert, upsert-batch, delivery, delivery-all, hold."),
        QStringLiteral("parts"));
    const QCommandLineOption pidOpt(QStringLiteral("server-pid"),
        QStringLiteral("With --url: the server's process id, for CPU figures."), QStringLiteral("pid"));
    const QCommandLineOption receiversOpt(QStringLiteral("receiver-threads"),
        QStringLiteral("Threads of this tool that read the subscribers' sockets."), QStringLiteral("n"),
        QStringLiteral("2"));
    parser.addOptions(
        { urlOpt, secretOpt, clientsOpt, subsOpt, socketsOpt, secondsOpt, onlyOpt, pidOpt, receiversOpt });
    parser.process(app);
    // Text that is not a number converts to 0 and so becomes 1.
    g_receiverThreads = std::max(1, parser.value(receiversOpt).toInt());

    Target target;
    // Holds the cluster's data and is removed when main returns, so the cluster has to be stopped
    // before that.
    QTemporaryDir dir(QStringLiteral("/tmp/quimbly-bench-XXXXXX"));
    QProcess server;
    bool ownCluster = false;
    if (parser.isSet(urlOpt)) {
        target.base = QUrl(parser.value(urlOpt));
        target.secret = parser.value(secretOpt).toUtf8();
        // Without --server-pid this is 0, and the postmaster's id stays 0 on this path, so only
        // the tool's CPU figure means anything.
        g_cpu.serverPid = parser.value(pidOpt).toLongLong();
    } else {
        QProcess pg;
        pg.start(QStringLiteral(QUIMBLY_SOURCE_DIR "/scripts/pg-cluster"),
            { QStringLiteral("start"), dir.path() + QStringLiteral("/pg") });
        if (!pg.waitForFinished(120000) || pg.exitCode() != 0) {
            std::fprintf(stderr, "bench: cannot start PostgreSQL: %s\n", pg.readAllStandardError().constData());
            return 1;
        }
        ownCluster = true;
        QFile pidFile(dir.path() + QStringLiteral("/pg/data/postmaster.pid"));
        // PostgreSQL writes the postmaster's process id on the first line of this file. If it
        // can't be opened, the database share stays 0.
        if (pidFile.open(QIODevice::ReadOnly))
            g_cpu.postmasterPid = pidFile.readLine().trimmed().toLongLong();
        target.secret = "bench-secret-0123456789abcdef0123456789";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The start script prints the connection URL on its standard output, which is passed on to
        // the server here.
        env.insert(QStringLiteral("QUIMBLY_DATABASE_URL"), QString::fromUtf8(pg.readAllStandardOutput()).trimmed());
        env.insert(QStringLiteral("QUIMBLY_JWT_SECRET"), QString::fromLatin1(target.secret));
        // Port 0 lets the system choose a free port, so the real one has to be read from the
        // server's output below.
        env.insert(QStringLiteral("QUIMBLY_LISTEN"), QStringLiteral("127.0.0.1:0"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("com.zelkor.quimbly.server.info=false"));
        server.setProcessEnvironment(env);
        server.start(QStringLiteral(QUIMBLY_SERVER_BINARY), {});
        QByteArray out;
        static const QRegularExpression listening(QStringLiteral(R"(listening on [\d.]+:(\d+))"));
        QRegularExpressionMatch m;
        while (server.waitForReadyRead(10000)) {
            // Output is gathered across reads because the line may come in pieces. The loop gives
            // up when the server exits or stays silent for 10 s.
            out += server.readAllStandardOutput();
            m = listening.match(QString::fromUtf8(out));
            if (m.hasMatch())
                break;
        }
        if (!m.hasMatch()) {
            std::fprintf(stderr, "bench: the server did not start: %s\n", server.readAllStandardError().constData());
            return 1;
        }
        target.base = QUrl(QStringLiteral("http://127.0.0.1:") + m.captured(1));
        g_cpu.serverPid = server.processId();
    }
    // Derived after both branches because each sets the secret; with --url it is only right if
    // --secret matches the server.
    target.anonKey = Backend::makeAnonKey(target.secret);
    std::printf("server %s, %d CPU cores shared by the server, PostgreSQL and this tool\n",
        qPrintable(target.base.toString()), QThread::idealThreadCount());

    const int seconds = parser.value(secondsOpt).toInt();
    const QStringList only = parser.value(onlyOpt).split(u',', Qt::SkipEmptyParts);
    // Without --only the list is empty and every part runs.
    auto runs = [&only](const char *part) { return only.isEmpty() || only.contains(QLatin1String(part)); };
    if (runs("upsert"))
        upsertRate(target, parser.value(clientsOpt).toInt(), 1, seconds);
    // The same load with 20 rows per request; set against the single-row run, it shows how much of
    // the cost belongs to the request and how much to the row.
    if (runs("upsert-batch"))
        upsertRate(target, parser.value(clientsOpt).toInt(), 20, seconds);
    if (runs("delivery"))
        deliveryLatency(target, parser.value(subsOpt).toInt(), 200, 20, "delivery");
    // Fewer changes at a slower pace, because each one goes to all the sockets: 20 changes to
    // 1,000 subscribers are already 20,000 deliveries.
    if (runs("delivery-all"))
        deliveryLatency(target, parser.value(socketsOpt).toInt(), 20, 200, "delivery to every held socket");
    if (runs("hold"))
        holdSockets(target, parser.value(socketsOpt).toInt(), 30);

    // With --url this process was never started, so a server that was already running is left
    // alone. The server goes down before the cluster it is connected to.
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(5000);
    }
    if (ownCluster)
        QProcess::execute(QStringLiteral(QUIMBLY_SOURCE_DIR "/scripts/pg-cluster"),
            { QStringLiteral("stop"), dir.path() + QStringLiteral("/pg") });
    return 0;
}
