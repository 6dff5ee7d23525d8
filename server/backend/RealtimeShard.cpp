/*
 * Serves one share of the WebSocket clients on the thread it was moved to. accept() passes a TCP
 * socket to the handshake, addSocket() checks the API key and stores a Client, and onMessage()
 * handles joins, leaves and new tokens. deliver() finds its receivers through m_byUser alone, so a
 * change to a client's channels or their claims has to be followed by reindex(). Removal takes two
 * steps: remove() marks a client as gone, and a later turn of the event loop frees it, so callers
 * further up the stack can still use their reference.
 */
#include "RealtimeShard.h"

#include "Backend.h"
#include "ServerLog.h"
#include "TableSchema.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

// The server and the timer are children of this object, so moveToThread() takes them along. The
// timer is started only in start(), once the shard is on its final thread.
RealtimeShard::RealtimeShard(const Backend &backend)
    : m_backend(backend)
    , m_server(new QWebSocketServer(QStringLiteral("quimbly"), QWebSocketServer::NonSecureMode, this))
    , m_sweep(new QTimer(this))
{
    m_server->setHandshakeTimeout(10000);
    connect(m_server, &QWebSocketServer::newConnection, this, [this] {
        while (m_server->hasPendingConnections())
            addSocket(m_server->nextPendingConnection());
    });
    const int idleMs = backend.config().realtimeIdleTimeoutSeconds * 1000;
    // A quarter of the idle limit, kept between 100 ms and 1 s: a limit of 2 s gives 500 ms, one
    // of 60 s gives 1000 ms. The upper bound also keeps expired tokens from lingering, as the same
    // sweep closes their channels.
    m_sweep->setInterval(qBound(100, idleMs / 4, 1000));
    connect(m_sweep, &QTimer::timeout, this, &RealtimeShard::sweep);
}

RealtimeShard::~RealtimeShard()
{
    for (auto &[socket, client] : m_clients) {
        // Disconnected first, because abort() can emit disconnected(), and remove() would then
        // work on the map being walked and queue a call on an object that is going away.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

void RealtimeShard::start()
{
    m_sweep->start();
}

void RealtimeShard::accept(QTcpSocket *socket)
{
    // The socket may have dropped while this call waited in the queue. Its share of m_load is
    // given back exactly once, either here or when the socket is destroyed.
    if (socket->state() != QAbstractSocket::ConnectedState) {
        // Gone before its handshake: nobody else will delete it.
        m_load.fetch_sub(1, std::memory_order_relaxed);
        socket->deleteLater();
        return;
    }
    // The TCP socket lives as long as the connection, whether the handshake fails or the WebSocket takes it over.
    connect(socket, &QObject::destroyed, this, [this] { m_load.fetch_sub(1, std::memory_order_relaxed); });
    m_server->handleConnection(socket);
}

void RealtimeShard::addSocket(QWebSocket *socket)
{
    const QByteArray key
        = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("apikey"), QUrl::FullyDecoded).toUtf8();
    // The query parameter comes first and the header is the fallback; browsers cannot add headers
    // of their own to a WebSocket request.
    const auto claims = m_backend.verify(key.isEmpty() ? socket->request().rawHeader("apikey") : key);
    // A refused socket never enters m_clients, so remove() would not find it and its deletion has
    // to be arranged here.
    if (!claims) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("invalid API key"));
        socket->deleteLater();
        return;
    }
    const QString vsn = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("vsn"));
    // A missing vsn is treated like 1.0.0: frames go out as JSON objects. Only 2.0.0 switches the
    // client to arrays.
    if (!vsn.isEmpty() && vsn != u"1.0.0" && vsn != u"2.0.0") {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("unsupported vsn"));
        socket->deleteLater();
        return;
    }
    socket->setMaxAllowedIncomingMessageSize(1024 * 1024);
    auto client = std::make_unique<Client>();
    client->arrays = vsn == u"2.0.0";
    client->socket = socket;
    client->key = *claims;
    client->lastSeenMs = QDateTime::currentMSecsSinceEpoch();
    // The handlers below and m_byUser keep this plain pointer. It stays valid when the map grows,
    // because the map holds the owning pointer and not the Client itself.
    Client *raw = client.get();
    m_clients.emplace(socket, std::move(client));
    m_clientCount.fetch_add(1, std::memory_order_relaxed);
    connect(
        socket, &QWebSocket::textMessageReceived, this, [this, raw](const QString &text) { onMessage(*raw, text); });
    // The content of binary messages is ignored, but they still count as a sign of life for
    // sweep().
    connect(socket, &QWebSocket::binaryMessageReceived, this,
        [raw](const QByteArray &) { raw->lastSeenMs = QDateTime::currentMSecsSinceEpoch(); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { remove(socket); });
}

void RealtimeShard::remove(QWebSocket *socket)
{
    // Qt reports a reset inside the write or flush that met it, so this may run in the middle of deliver() or of
    // a reply: the client only leaves the index now and is freed once the event loop is back in charge.
    const auto it = m_clients.find(socket);
    // A repeated signal ends here, so the client count drops once and a single deletion is queued.
    if (it == m_clients.end() || it->second->gone)
        return;
    Client &client = *it->second;
    client.gone = true;
    unindex(client);
    m_clientCount.fetch_sub(1, std::memory_order_relaxed);
    QMetaObject::invokeMethod(
        this,
        [this, socket] {
            socket->disconnect(this); // its handlers hold the client about to be freed
            m_clients.erase(socket);
            socket->deleteLater();
        },
        Qt::QueuedConnection);
}

void RealtimeShard::send(Client &client, const QJsonObject &frame)
{
    if (client.gone)
        return;
    if (!client.arrays) {
        client.socket->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
        return;
    }
    // An array frame has fixed positions, so a missing reference becomes null instead of
    // shortening it, as in [null,"3","realtime:notes","phx_reply",{...}].
    auto orNull = [&frame](QStringView key) {
        const QJsonValue v = frame.value(key);
        return v.isUndefined() ? QJsonValue() : v;
    };
    const QJsonArray array { orNull(u"join_ref"), orNull(u"ref"), frame.value(u"topic"), frame.value(u"event"),
        frame.value(u"payload") };
    client.socket->sendTextMessage(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

// Accepts both layouts whatever vsn the client asked for; vsn decides only how frames are sent. An
// array must be [join_ref, ref, topic, event, payload] with text for topic and event. Anything
// unreadable gives an empty object, which onMessage() drops.
QJsonObject RealtimeShard::readFrame(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isObject())
        return doc.object();
    const QJsonArray array = doc.array();
    if (array.size() != 5 || !array.at(2).isString() || !array.at(3).isString())
        return {};
    QJsonObject frame { { u"topic"_qs, array.at(2) }, { u"event"_qs, array.at(3) }, { u"payload"_qs, array.at(4) },
        { u"ref"_qs, array.at(1) } };
    // A null join_ref is left out, so that later code sees it as undefined, just as in an object
    // frame without one.
    if (!array.at(0).isNull())
        frame.insert(u"join_ref", array.at(0));
    return frame;
}

void RealtimeShard::reply(Client &client, const QString &topic, const QJsonValue &ref, const QJsonValue &joinRef,
    const QString &status, const QJsonObject &response)
{
    // The client's ref goes back unchanged, as text or number, since that is how it pairs the
    // answer with its request.
    QJsonObject frame { { u"topic"_qs, topic }, { u"event"_qs, u"phx_reply"_qs },
        { u"payload"_qs, QJsonObject { { u"status"_qs, status }, { u"response"_qs, response } } }, { u"ref"_qs, ref } };
    if (!joinRef.isUndefined())
        frame.insert(u"join_ref", joinRef);
    send(client, frame);
}

void RealtimeShard::onMessage(Client &client, const QString &text)
{
    if (client.gone)
        return;
    // Set before parsing, so even an unreadable message keeps the connection from being closed as
    // idle.
    client.lastSeenMs = QDateTime::currentMSecsSinceEpoch();
    const QJsonObject frame = readFrame(text);
    if (frame.isEmpty())
        return;
    const QString topic = frame.value(u"topic").toString();
    const QString event = frame.value(u"event").toString();
    const QJsonValue ref = frame.value(u"ref");
    const QJsonValue joinRef = frame.value(u"join_ref");

    // Heartbeats and joins are handled ahead of the channel lookup, because neither needs a
    // channel that already exists.
    if (topic == u"phoenix" && event == u"heartbeat")
        return reply(client, topic, ref, QJsonValue::Undefined, QStringLiteral("ok"), {});
    if (event == u"phx_join")
        return join(client, frame);

    const auto channel = client.channels.find(topic);
    if (channel == client.channels.end()) {
        // Without a ref the client could not match an answer, so such a message is dropped
        // silently.
        if (!ref.isNull() && !ref.isUndefined())
            reply(client, topic, ref, joinRef, QStringLiteral("error"),
                QJsonObject { { u"reason"_qs, u"unmatched topic"_qs } });
        return;
    }
    if (event == u"phx_leave") {
        // Copied before erase() invalidates the iterator. The closing frame carries the reference
        // of the original join, whereas the reply before it carries that of the leave request.
        const QString channelJoinRef = channel->joinRef;
        client.channels.erase(channel);
        reindex(client);
        reply(client, topic, ref, joinRef, QStringLiteral("ok"), {});
        send(client,
            QJsonObject { { u"topic"_qs, topic }, { u"event"_qs, u"phx_close"_qs }, { u"payload"_qs, QJsonObject() },
                { u"ref"_qs, channelJoinRef }, { u"join_ref"_qs, channelJoinRef } });
        return;
    }
    if (event == u"access_token") {
        const QByteArray token = frame.value(u"payload").toObject().value(u"access_token").toString().toUtf8();
        QString why;
        const auto claims = m_backend.verify(token, &why);
        // A bad token closes the channel instead of leaving it on its earlier claims.
        // closeChannel() erases the entry, so `channel` must not be used after it.
        if (!claims) {
            closeChannel(client, topic, QStringLiteral("Invalid JWT Token: %1").arg(why));
            return;
        }
        channel->claims = *claims;
        // The new token may belong to another user or to none, which changes where deliver() has
        // to look for this client.
        reindex(client);
        if (!ref.isNull() && !ref.isUndefined())
            reply(client, topic, ref, joinRef, QStringLiteral("ok"), {});
        return;
    }
    // Broadcast and presence are not offered; their pushes are accepted and dropped.
}

// Everything is checked on a local Channel before the client is touched, so a refused join leaves
// an existing channel of the same topic as it was. A successful one replaces it.
void RealtimeShard::join(Client &client, const QJsonObject &frame)
{
    const QString topic = frame.value(u"topic").toString();
    const QJsonValue ref = frame.value(u"ref");
    QJsonValue joinRef = frame.value(u"join_ref");
    // A join without its own reference uses its ref, so ref "1" also becomes the join reference of
    // the channel.
    if (joinRef.isUndefined() || joinRef.isNull())
        joinRef = ref;
    const QJsonObject payload = frame.value(u"payload").toObject();
    auto fail = [&](const QString &reason) {
        reply(client, topic, ref, joinRef, QStringLiteral("error"), QJsonObject { { u"reason"_qs, reason } });
    };
    if (!topic.startsWith(u"realtime:"))
        return fail(QStringLiteral("topic must start with realtime:"));
    // Joining a topic again is allowed at the limit, since it replaces a channel and adds none.
    if (!client.channels.contains(topic) && client.channels.size() >= kMaxChannelsPerSocket)
        return fail(QStringLiteral("Too many channels on this connection (at most %1)").arg(kMaxChannelsPerSocket));

    Channel channel;
    channel.topic = topic;
    // Encodes the topic as a one-element array and cuts off the brackets: ["realtime:notes"]
    // becomes "realtime:notes", with quotes and escapes in place. deliver() pastes this into its
    // frames.
    channel.topicJson = QJsonDocument(QJsonArray { topic }).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    channel.joinRef = joinRef.isString() ? joinRef.toString() : ChangeBinding::textOf(joinRef);
    // Without an access_token the channel runs on the API key's claims. If those name no user, the
    // join still succeeds, but row changes arrive only after a later access_token message brings a
    // user's token.
    channel.claims = client.key;
    const QString token = payload.value(u"access_token").toString();
    if (!token.isEmpty()) {
        QString why;
        const auto claims = m_backend.verify(token.toUtf8(), &why);
        if (!claims)
            return fail(QStringLiteral("Invalid JWT Token: %1").arg(why));
        channel.claims = *claims;
    }
    const QJsonArray wanted = payload.value(u"config").toObject().value(u"postgres_changes").toArray();
    if (wanted.size() > kMaxBindingsPerChannel)
        return fail(QStringLiteral("Too many postgres_changes bindings (at most %1)").arg(kMaxBindingsPerChannel));
    QJsonArray echoed;
    QSet<qint64> ids;
    for (const QJsonValue &v : wanted) {
        const QJsonObject b = v.toObject();
        ChangeBinding binding;
        binding.event = b.value(u"event").toString(QStringLiteral("*")).toUpper();
        binding.table = b.value(u"table").toString(QStringLiteral("*"));
        const QString schema = b.value(u"schema").toString(QStringLiteral("public"));
        // Only schema public is offered, with either a table known to TableSchema or "*" for all
        // of them. One bad binding fails the whole join.
        if (schema != u"public" || (binding.table != u"*" && !TableSchema::find(binding.table)))
            return fail(QStringLiteral("Unable to subscribe to changes with given parameters: %1.%2")
                            .arg(schema, binding.table));
        if (binding.event != u"*" && binding.event != u"INSERT" && binding.event != u"UPDATE"
            && binding.event != u"DELETE")
            return fail(QStringLiteral("Unable to subscribe to changes: unknown event %1").arg(binding.event));
        const QString filterError = binding.parseFilter(b.value(u"filter").toString());
        if (!filterError.isEmpty())
            return fail(QStringLiteral("Unable to subscribe to changes: %1").arg(filterError));
        // Unique within the channel even in the unlikely case that two different bindings hash alike.
        binding.id = binding.stableId(schema);
        // Steps to the next number and wraps within 1 to 2147483647: 5 becomes 6, and 2147483647
        // becomes 1. The limit on bindings per channel means a free number is soon found.
        while (ids.contains(binding.id))
            binding.id = binding.id % 0x7fffffff + 1;
        ids.insert(binding.id);
        // The client gets its own spelling of the event back, while the binding keeps the
        // upper-case form. The id is what later change frames use to name the binding.
        QJsonObject echo { { u"id"_qs, binding.id }, { u"event"_qs, b.value(u"event").toString(QStringLiteral("*")) },
            { u"schema"_qs, schema }, { u"table"_qs, binding.table } };
        if (!binding.filter.isEmpty())
            echo.insert(u"filter", binding.filter);
        echoed.append(echo);
        channel.bindings.append(binding);
    }
    const bool hasBindings = !channel.bindings.isEmpty();
    client.channels.insert(topic, channel);
    // The channel is indexed before the reply goes out, yet no change can overtake the reply:
    // deliver() runs on the same thread as a later event.
    reindex(client);
    reply(client, topic, ref, joinRef, QStringLiteral("ok"), QJsonObject { { u"postgres_changes"_qs, echoed } });
    // The extra message tells the client that its subscription is live. mid(9) removes
    // "realtime:", so "realtime:notes" is reported as channel "notes".
    if (hasBindings)
        send(client,
            QJsonObject { { u"topic"_qs, topic }, { u"event"_qs, u"system"_qs },
                { u"payload"_qs,
                    QJsonObject { { u"channel"_qs, topic.mid(9) }, { u"extension"_qs, u"postgres_changes"_qs },
                        { u"status"_qs, u"ok"_qs }, { u"message"_qs, u"Subscribed to PostgreSQL"_qs } } },
                { u"ref"_qs, QJsonValue() } });
}

// Erases from client.channels, so a caller must not be walking that container; sweep() and
// closeSession() collect the topics first. An unknown topic is ignored.
void RealtimeShard::closeChannel(Client &client, const QString &topic, const QString &message)
{
    const auto it = client.channels.find(topic);
    if (it == client.channels.end())
        return;
    const QString joinRef = it->joinRef;
    client.channels.erase(it);
    reindex(client);
    // The reason goes first in a system message, then phx_close ends the channel under the
    // reference it was joined with.
    send(client,
        QJsonObject { { u"topic"_qs, topic }, { u"event"_qs, u"system"_qs },
            { u"payload"_qs,
                QJsonObject { { u"channel"_qs, topic.mid(9) }, { u"extension"_qs, u"system"_qs },
                    { u"status"_qs, u"error"_qs }, { u"message"_qs, message } } },
            { u"ref"_qs, QJsonValue() } });
    send(client,
        QJsonObject { { u"topic"_qs, topic }, { u"event"_qs, u"phx_close"_qs }, { u"payload"_qs, QJsonObject() },
            { u"ref"_qs, joinRef }, { u"join_ref"_qs, joinRef } });
}

// Rebuilds the client's entries from nothing instead of working out the difference. Two channels
// of the same user give one entry, as both containers are sets. A client that is gone is only
// taken out.
void RealtimeShard::reindex(Client &client)
{
    unindex(client);
    if (client.gone)
        return;
    for (const Channel &c : std::as_const(client.channels)) {
        if (c.claims.isUser() && !c.bindings.isEmpty()) {
            // Lower case matches the way PostgreSQL prints a uuid, and deliver() looks the
            // change's user id up exactly as it comes.
            const QString user = c.claims.sub.toLower();
            client.indexedUsers.insert(user);
            m_byUser[user].insert(&client);
        }
    }
}

void RealtimeShard::unindex(Client &client)
{
    // Goes by the users recorded at the last indexing and not by the channels, whose claims may
    // have changed since. Sets left empty are erased, so m_byUser holds only users with a
    // subscriber here.
    for (const QString &user : std::as_const(client.indexedUsers)) {
        auto it = m_byUser.find(user);
        if (it != m_byUser.end()) {
            it->remove(&client);
            if (it->isEmpty())
                m_byUser.erase(it);
        }
    }
    client.indexedUsers.clear();
}

void RealtimeShard::deliver(const OutgoingChange &outgoing)
{
    const ChangeEvent &change = outgoing.change;
    const auto it = m_byUser.constFind(change.userId);
    if (it == m_byUser.constEnd())
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const int skew = m_backend.config().jwtClockSkewSeconds;
    // Channels with the same topic, serializer and matching bindings get the same frame: it is built once.
    QHash<QByteArray, QString> frames;
    // A flush may meet a reset and disconnect the socket right here: the client then stays allocated but is
    // marked gone (see remove()), and its channels are not touched while this loop walks them.
    const QSet<Client *> clients = *it;
    // The set is walked as a copy: a flush that ends in remove() takes the client out of m_byUser,
    // which would otherwise alter the set under the loop.
    for (Client *client : clients) {
        for (const Channel &channel : std::as_const(client->channels)) {
            // Asked before each channel, because sending on the previous one may have closed this
            // very socket.
            if (client->gone)
                break;
            // The channel's own token decides: only its subject's rows, and only while it is valid.
            if (!channel.claims.isUser() || channel.claims.sub.compare(change.userId, Qt::CaseInsensitive) != 0
                || channel.claims.expiredAt(now, skew))
                continue;
            // Collects the matching bindings as a list such as 17,42, so a channel gets one frame
            // per change however many of its bindings match.
            QByteArray ids;
            for (const ChangeBinding &b : channel.bindings) {
                if (b.matches(change))
                    ids += (ids.isEmpty() ? "" : ",") + QByteArray::number(b.id);
            }
            if (ids.isEmpty())
                continue;
            // For an array client this reads 2|"realtime:notes"|17,42. Leaving out any of the
            // three parts would hand one channel a frame made for another.
            const QByteArray key = (client->arrays ? "2|" : "1|") + channel.topicJson + '|' + ids;
            auto frame = frames.find(key);
            if (frame == frames.end()) {
                QByteArray text;
                // The 80 covers the fixed text around the three parts, 77 bytes in the longer
                // object form, so the buffer need not grow.
                text.reserve(outgoing.data.size() + channel.topicJson.size() + ids.size() + 80);
                // Joined by hand because the topic and the data are already JSON; parsing and
                // encoding them again for every frame would undo the single encoding in the hub.
                if (client->arrays) {
                    text += "[null,null,";
                    text += channel.topicJson;
                    text += ",\"postgres_changes\",{\"ids\":[";
                    text += ids;
                    text += "],\"data\":";
                    text += outgoing.data;
                    text += "}]";
                } else {
                    text += "{\"topic\":";
                    text += channel.topicJson;
                    text += ",\"event\":\"postgres_changes\",\"payload\":{\"ids\":[";
                    text += ids;
                    text += "],\"data\":";
                    text += outgoing.data;
                    text += "},\"ref\":null}";
                }
                frame = frames.insert(key, QString::fromUtf8(text));
            }
            client->socket->sendTextMessage(*frame);
            // Written now: otherwise each socket's write waits for its own write notifier on the next turn.
            client->socket->flush();
        }
    }
}

// Closes connections that have been silent too long and, on the others, the channels whose token
// has run out. The socket itself stays open in the second case, so its remaining channels go on.
void RealtimeShard::sweep()
{
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 idleMs = qint64(m_backend.config().realtimeIdleTimeoutSeconds) * 1000;
    const qint64 now = nowMs / 1000;
    const int skew = m_backend.config().jwtClockSkewSeconds;
    // Collected first and closed after the walk, so that nothing close() sets off runs while
    // m_clients is being iterated.
    QList<QWebSocket *> silent;
    for (auto &[socket, client] : m_clients) {
        if (client->gone)
            continue;
        if (nowMs - client->lastSeenMs > idleMs) {
            silent.append(socket);
            continue;
        }
        QList<QPair<QString, quint64>> expired;
        for (const Channel &c : std::as_const(client->channels)) {
            // With exp 1000 and a skew of 30 the channel survives second 1030 and closes at 1031,
            // reporting 31 seconds. The difference is taken unsigned because exp may be any 64-bit
            // value, and a very negative one would overflow a signed subtraction.
            if (c.claims.expiredAt(now, skew))
                expired.append({ c.topic, quint64(now) - quint64(c.claims.exp) });
        }
        for (const auto &[topic, ago] : expired)
            closeChannel(*client, topic, QStringLiteral("Token has expired %1 seconds ago").arg(ago));
    }
    for (QWebSocket *socket : silent)
        socket->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("heartbeat timeout"));
}

void RealtimeShard::closeAll(const QString &reason)
{
    // Clients already marked as gone are left out; their removal is queued.
    QList<QWebSocket *> sockets;
    for (auto &[socket, client] : m_clients) {
        if (!client->gone)
            sockets.append(socket);
    }
    for (QWebSocket *socket : sockets)
        socket->close(QWebSocketProtocol::CloseCodeGoingAway, reason);
}

void RealtimeShard::closeSession(const QString &sessionId)
{
    // Tokens without a session have an empty sessionId, so an empty argument would match and close
    // all of their channels.
    if (sessionId.isEmpty())
        return;
    for (auto &[socket, client] : m_clients) {
        if (client->gone)
            continue;
        // Topics are copied out before closing, since closeChannel() changes the container being
        // read. Channels of the same socket that use another session's token stay open.
        QStringList topics;
        for (const Channel &c : std::as_const(client->channels)) {
            if (c.claims.sessionId == sessionId)
                topics.append(c.topic);
        }
        for (const QString &topic : std::as_const(topics))
            closeChannel(*client, topic, QStringLiteral("Session has been signed out"));
    }
}
