#include "RealtimeHub.h"

#include "Backend.h"
#include "RealtimeShard.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <memory>

RealtimeHub::RealtimeHub(const Backend &backend, QObject *parent)
    : QObject(parent)
{
    const int configured = backend.config().realtimeThreads;
    const int count = configured > 0 ? configured : std::clamp(QThread::idealThreadCount(), 1, 4);
    for (int i = 0; i < count; ++i) {
        auto *thread = new QThread(this);
        thread->setObjectName(QStringLiteral("realtime-%1").arg(i));
        auto *shard = new RealtimeShard(backend);
        shard->moveToThread(thread);
        // The shard and its sockets are deleted on their own thread as it finishes.
        connect(thread, &QThread::finished, shard, &QObject::deleteLater);
        thread->start();
        QMetaObject::invokeMethod(shard, &RealtimeShard::start, Qt::QueuedConnection);
        m_threads.push_back(thread);
        m_shards.push_back(shard);
    }
}

RealtimeHub::~RealtimeHub()
{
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
    shard->expectSocket();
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
                          { u"errors"_qs, QJsonValue() } })
            .toJson(QJsonDocument::Compact) });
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

int RealtimeHub::clientCount() const
{
    int n = 0;
    for (const RealtimeShard *shard : m_shards)
        n += shard->clientCount();
    return n;
}
