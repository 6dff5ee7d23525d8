#pragma once

#include "ChangeEvent.h"
#include "Jwt.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWebSocketServer>
#include <memory>
#include <unordered_map>

class Backend;
class QTcpSocket;
class QWebSocket;

/** One postgres_changes listener of a channel, with the id echoed to the client. */
struct ChangeBinding {
    qint64 id = 0;
    QString event; // *, INSERT, UPDATE, DELETE
    QString table;
    QString filter; // as sent, e.g. user_id=eq.<uuid>
    QString filterColumn;
    QString filterOp; // eq, neq, in, lt, lte, gt, gte
    QStringList filterValues;

    /** Parses `column=op.value`; returns an error text or empty. */
    QString parseFilter(const QString &text);
    [[nodiscard]] bool matches(const ChangeEvent &change) const;
};

/** The change feed over WebSocket: channel joins, heartbeats, token refresh and expiry, per-user delivery. */
class RealtimeHub : public QObject {
    Q_OBJECT
public:
    RealtimeHub(const Backend &backend, QObject *parent = nullptr);
    ~RealtimeHub() override;

    /** Takes over a socket whose upgrade request is still unread; `key` holds the verified API key's claims. */
    void accept(QTcpSocket *socket, const JwtClaims &key);
    /** Sends a change to every channel whose token owns the row and whose bindings match it. */
    void deliver(const ChangeEvent &change);
    /** Closes every socket; clients reconnect and catch up with a pull. */
    void closeAll(const QString &reason);
    [[nodiscard]] int clientCount() const { return int(m_clients.size()); }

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
    };

    void addSocket(QWebSocket *socket);
    void onMessage(Client &client, const QString &text);
    void join(Client &client, const QJsonObject &frame);
    void reply(Client &client, const QString &topic, const QJsonValue &ref, const QJsonValue &joinRef,
        const QString &status, const QJsonObject &response);
    void send(Client &client, const QJsonObject &frame);
    void closeChannel(Client &client, const QString &topic, const QString &message);
    void reindex(Client &client);
    void sweep();
    void remove(QWebSocket *socket);

    const Backend &m_backend;
    QWebSocketServer m_server;
    std::unordered_map<QWebSocket *, std::unique_ptr<Client>> m_clients;
    QHash<QString, QSet<Client *>> m_byUser;
    QTimer m_sweep;
    qint64 m_nextBindingId = 1;
};
