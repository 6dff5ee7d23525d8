#pragma once

#include "ChangeBinding.h"
#include "ChangeEvent.h"
#include "Jwt.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <atomic>
#include <memory>
#include <unordered_map>

class Backend;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

/** A change as every shard sends it: the row change and its `data` object, encoded once. */
struct OutgoingChange {
    ChangeEvent change;
    QByteArray data;
};

/**
 * A share of the realtime sockets with its own thread and event loop: their handshakes, channel joins,
 * heartbeats, token refresh and expiry, and the delivery of changes to them. All of it runs on the shard's
 * thread; other threads talk to it only through queued calls.
 */
class RealtimeShard : public QObject {
    Q_OBJECT
public:
    explicit RealtimeShard(const Backend &backend);
    ~RealtimeShard() override;

    /** Starts the idle sweep; called on the shard's thread. */
    void start();
    /** Takes over a socket already moved to this thread whose upgrade request is still unread. */
    void accept(QTcpSocket *socket);
    /** Sends a change to every channel whose token owns the row and whose bindings match it. */
    void deliver(const OutgoingChange &change);
    /** Closes every socket; clients reconnect and catch up with a pull. */
    void closeAll(const QString &reason);
    /** Closes every channel joined with a token of the session `sessionId` (it was signed out). */
    void closeSession(const QString &sessionId);
    /** Sockets held now; read from any thread. */
    [[nodiscard]] int clientCount() const { return m_clientCount.load(std::memory_order_relaxed); }
    /** Sockets handed to this shard and not yet gone, handshakes included; read from any thread. */
    [[nodiscard]] int load() const { return m_load.load(std::memory_order_relaxed); }
    /** Counts a socket about to be handed over with accept(); called by the thread that hands it over. */
    void expectSocket() { m_load.fetch_add(1, std::memory_order_relaxed); }

    /** Most channels one socket may hold; the client's own needs one. */
    static constexpr qsizetype kMaxChannelsPerSocket = 100;
    /** Most postgres_changes bindings one channel may ask for; the client's own asks for three. */
    static constexpr qsizetype kMaxBindingsPerChannel = 100;

private:
    struct Channel {
        QString topic;
        QByteArray topicJson; // the topic as a JSON string, ready for change frames
        QString joinRef;
        JwtClaims claims;
        QList<ChangeBinding> bindings;
    };
    struct Client {
        QWebSocket *socket = nullptr;
        JwtClaims key;
        QHash<QString, Channel> channels;
        qint64 lastSeenMs = 0;
        QSet<QString> indexedUsers;
        bool arrays = false; // serializer 2.0.0: frames are [join_ref, ref, topic, event, payload]
        // Disconnected: no longer indexed, freed on the next turn of the event loop (a send may be what
        // disconnected it, and whoever sent still holds the client).
        bool gone = false;
    };

    void addSocket(QWebSocket *socket);
    void onMessage(Client &client, const QString &text);
    /** The frame as an object, whichever serializer the client speaks; an empty object when it is not one. */
    static QJsonObject readFrame(const QString &text);
    void join(Client &client, const QJsonObject &frame);
    void reply(Client &client, const QString &topic, const QJsonValue &ref, const QJsonValue &joinRef,
        const QString &status, const QJsonObject &response);
    void send(Client &client, const QJsonObject &frame);
    void closeChannel(Client &client, const QString &topic, const QString &message);
    void reindex(Client &client);
    void unindex(Client &client);
    void sweep();
    void remove(QWebSocket *socket);

    const Backend &m_backend;
    QWebSocketServer *m_server;
    QTimer *m_sweep;
    std::unordered_map<QWebSocket *, std::unique_ptr<Client>> m_clients;
    QHash<QString, QSet<Client *>> m_byUser;
    std::atomic<int> m_clientCount { 0 };
    std::atomic<int> m_load { 0 };
};
