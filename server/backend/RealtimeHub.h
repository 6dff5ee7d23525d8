#pragma once

#include "ChangeEvent.h"
#include "Jwt.h"

#include <QObject>
#include <vector>

class Backend;
class QTcpSocket;
class QThread;
class RealtimeShard;

/**
 * The change feed over WebSocket. Sockets are spread over a few shards, each with a thread and an event loop of
 * its own, so that a change that reaches many subscribers is written out by several cores at once and one busy
 * loop does not hold up the others. This object lives on the thread that accepts connections.
 */
class RealtimeHub : public QObject {
    Q_OBJECT
public:
    RealtimeHub(const Backend &backend, QObject *parent = nullptr);
    /** Drops every socket and stops the shards' threads. */
    ~RealtimeHub() override;

    /** Takes over a socket (without a parent) whose upgrade request is still unread; `key` is the verified API key. */
    void accept(QTcpSocket *socket, const JwtClaims &key);
    /** Hands a change to every shard; each sends it to its channels whose token owns the row. */
    void deliver(const ChangeEvent &change);
    /** Closes every socket; clients reconnect and catch up with a pull. */
    void closeAll(const QString &reason);
    /** Closes every channel joined with a token of a session that was signed out. */
    void closeSession(const QString &sessionId);
    [[nodiscard]] int clientCount() const;
    [[nodiscard]] int shardCount() const { return int(m_shards.size()); }

private:
    std::vector<QThread *> m_threads;
    std::vector<RealtimeShard *> m_shards;
};
