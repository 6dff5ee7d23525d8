/*
 * Spreads the WebSocket change feed over several RealtimeShard objects, each living on its own
 * thread, and passes them their work. Operations on a shard's sockets are posted as queued calls,
 * which its event loop runs in posting order; only counters are touched directly from this side.
 * accept() gives a socket to one shard, while deliver(), closeAll() and closeSession() go to all
 * of them.
 */
#include "RealtimeHub.h"

#include "Backend.h"
#include "RealtimeShard.h"
#include "TableSchema.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <memory>

namespace {

/** `[{"name", "type"}, ...]` of a table, the same for every change of it: built once. */
const QJsonArray &columnsOf(const QString &table)
{
    // Built on first use and never changed afterwards, so the returned reference stays valid. An
    // unknown table gets the empty array.
    static const QHash<QString, QJsonArray> all = [] {
        QHash<QString, QJsonArray> h;
        for (const TableSchema &t : TableSchema::all()) {
            QJsonArray columns;
            for (const ColumnSchema &c : t.columns)
                columns.append(QJsonObject { { u"name"_qs, c.name }, { u"type"_qs, TableSchema::typeName(c.type) } });
            h.insert(t.name, columns);
        }
        return h;
    }();
    static const QJsonArray none;
    const auto it = all.constFind(table);
    return it == all.constEnd() ? none : *it;
}

} // namespace

RealtimeHub::RealtimeHub(const Backend &backend, QObject *parent)
    : QObject(parent)
{
    const int configured = backend.config().realtimeThreads;
    // A positive setting wins; otherwise a 16-core machine gets 4 shards and a single core 1.
    // There is at least one in either case, which accept() relies on when it dereferences the
    // minimum.
    const int count = configured > 0 ? configured : std::clamp(QThread::idealThreadCount(), 1, 4);
    for (int i = 0; i < count; ++i) {
        auto *thread = new QThread(this);
        thread->setObjectName(QStringLiteral("realtime-%1").arg(i));
        // Created without a parent, because Qt refuses to move an object that has one to another
        // thread.
        auto *shard = new RealtimeShard(backend);
        shard->moveToThread(thread);
        // The shard and its sockets are deleted on their own thread as it finishes.
        connect(thread, &QThread::finished, shard, &QObject::deleteLater);
        thread->start();
        // Queued so that it runs on the shard's thread: a QTimer can only be started from the
        // thread it lives on.
        QMetaObject::invokeMethod(shard, &RealtimeShard::start, Qt::QueuedConnection);
        m_threads.push_back(thread);
        m_shards.push_back(shard);
    }
}

RealtimeHub::~RealtimeHub()
{
    // All threads are told to quit before any is waited for, so they wind down side by side.
    for (QThread *thread : m_threads)
        thread->quit();
    for (QThread *thread : m_threads)
        thread->wait();
}

void RealtimeHub::accept(QTcpSocket *socket, const JwtClaims &key)
{
    Q_UNUSED(key); // read again from the socket's request URL once the handshake is done
    // The shard with the fewest sockets takes it, counting handshakes still under way.
    RealtimeShard *shard = *std::min_element(m_shards.begin(), m_shards.end(),
        [](const RealtimeShard *a, const RealtimeShard *b) { return a->load() < b->load(); });
    // Counted before the queued call runs; otherwise a burst of connections would see the same low
    // load and all land on one shard.
    shard->expectSocket();
    // Only the thread that owns the socket may push it to another one, so this cannot be left to
    // the shard.
    socket->moveToThread(shard->thread());
    QMetaObject::invokeMethod(
        shard, [shard, socket] { shard->accept(socket); }, Qt::QueuedConnection);
}

void RealtimeHub::deliver(const ChangeEvent &change)
{
    // The change's data is encoded once here; shards only wrap it in each channel's frame.
    auto outgoing = std::make_shared<const OutgoingChange>(OutgoingChange { change,
        QJsonDocument(QJsonObject { { u"schema"_qs, u"public"_qs }, { u"table"_qs, change.table },
                          { u"commit_timestamp"_qs, change.commitTimestamp }, { u"type"_qs, change.type },
                          { u"record"_qs, change.record }, { u"old_record"_qs, change.oldRecord },
                          { u"errors"_qs, QJsonValue() }, { u"columns"_qs, columnsOf(change.table) } })
            .toJson(QJsonDocument::Compact) });
    // Each queued call holds a share of the encoded change, which therefore lives until the
    // slowest shard is done with it. It is const, so the threads read it without a lock.
    for (RealtimeShard *shard : m_shards)
        QMetaObject::invokeMethod(
            shard, [shard, outgoing] { shard->deliver(*outgoing); }, Qt::QueuedConnection);
}

void RealtimeHub::closeAll(const QString &reason)
{
    for (RealtimeShard *shard : m_shards)
        QMetaObject::invokeMethod(
            shard, [shard, reason] { shard->closeAll(reason); }, Qt::QueuedConnection);
}

void RealtimeHub::closeSession(const QString &sessionId)
{
    for (RealtimeShard *shard : m_shards)
        QMetaObject::invokeMethod(
            shard, [shard, sessionId] { shard->closeSession(sessionId); }, Qt::QueuedConnection);
}

int RealtimeHub::clientCount() const
{
    int n = 0;
    for (const RealtimeShard *shard : m_shards)
        n += shard->clientCount();
    return n;
}
