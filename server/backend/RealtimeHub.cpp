#include "RealtimeHub.h"

#include "Backend.h"
#include "ServerLog.h"
#include "TableSchema.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>

namespace {

QString textOf(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    if (v.isNull() || v.isUndefined())
        return QStringLiteral("null");
    return QString::fromUtf8(QJsonDocument::fromVariant(v.toVariant()).toJson(QJsonDocument::Compact));
}

} // namespace

QString ChangeBinding::parseFilter(const QString &text)
{
    filter = text;
    if (text.isEmpty())
        return {};
    const qsizetype eq = text.indexOf(u'=');
    const qsizetype dot = text.indexOf(u'.', eq + 1);
    if (eq <= 0 || dot < 0)
        return QStringLiteral("invalid filter: %1").arg(text);
    filterColumn = text.left(eq);
    filterOp = text.mid(eq + 1, dot - eq - 1);
    const QString value = text.mid(dot + 1);
    static const QStringList ops = { QStringLiteral("eq"), QStringLiteral("neq"), QStringLiteral("lt"),
        QStringLiteral("lte"), QStringLiteral("gt"), QStringLiteral("gte"), QStringLiteral("in") };
    if (!ops.contains(filterOp))
        return QStringLiteral("invalid filter operator: %1").arg(filterOp);
    if (filterOp == u"in") {
        if (!value.startsWith(u'(') || !value.endsWith(u')'))
            return QStringLiteral("invalid filter: %1").arg(text);
        for (const QString &v : value.mid(1, value.size() - 2).split(u','))
            filterValues.append(v.trimmed());
    } else {
        filterValues = { value };
    }
    const TableSchema *schema = TableSchema::find(table);
    if (schema && !schema->column(filterColumn))
        return QStringLiteral("invalid filter column: %1").arg(filterColumn);
    return {};
}

bool ChangeBinding::matches(const ChangeEvent &change) const
{
    if (table != u"*" && table != change.table)
        return false;
    if (event != u"*" && event != change.type)
        return false;
    if (filterColumn.isEmpty())
        return true;
    QJsonObject row = change.type == u"DELETE" ? change.oldRecord : change.record;
    if (change.type == u"DELETE")
        row.insert(u"user_id", change.userId);
    if (!row.contains(filterColumn))
        return false;
    const QJsonValue value = row.value(filterColumn);
    const QString actual = textOf(value);
    if (filterOp == u"eq")
        return actual.compare(filterValues.first(), Qt::CaseInsensitive) == 0;
    if (filterOp == u"neq")
        return actual.compare(filterValues.first(), Qt::CaseInsensitive) != 0;
    if (filterOp == u"in") {
        for (const QString &v : filterValues) {
            if (actual.compare(v, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
    int cmp;
    bool okA = false;
    bool okB = false;
    const double a = actual.toDouble(&okA);
    const double b = filterValues.first().toDouble(&okB);
    if (value.isDouble() && okA && okB)
        cmp = a < b ? -1 : (a > b ? 1 : 0);
    else
        cmp = actual.compare(filterValues.first());
    if (filterOp == u"lt")
        return cmp < 0;
    if (filterOp == u"lte")
        return cmp <= 0;
    if (filterOp == u"gt")
        return cmp > 0;
    return cmp >= 0;
}

RealtimeHub::RealtimeHub(const Backend &backend, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_server(QStringLiteral("quimbly"), QWebSocketServer::NonSecureMode)
{
    m_server.setHandshakeTimeout(10000);
    connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
        while (m_server.hasPendingConnections())
            addSocket(m_server.nextPendingConnection());
    });
    const int idleMs = backend.config().realtimeIdleTimeoutSeconds * 1000;
    m_sweep.setInterval(qBound(100, idleMs / 4, 1000));
    connect(&m_sweep, &QTimer::timeout, this, &RealtimeHub::sweep);
    m_sweep.start();
}

RealtimeHub::~RealtimeHub()
{
    for (auto &[socket, client] : m_clients) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void RealtimeHub::accept(QTcpSocket *socket, const JwtClaims &key)
{
    Q_UNUSED(key); // read again from the socket's request URL once the handshake is done
    m_server.handleConnection(socket);
}

void RealtimeHub::addSocket(QWebSocket *socket)
{
    const QByteArray key
        = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("apikey"), QUrl::FullyDecoded).toUtf8();
    const auto claims = m_backend.verify(key.isEmpty() ? socket->request().rawHeader("apikey") : key);
    if (!claims) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("invalid API key"));
        socket->deleteLater();
        return;
    }
    socket->setMaxAllowedIncomingMessageSize(1024 * 1024);
    auto client = std::make_unique<Client>();
    client->socket = socket;
    client->key = *claims;
    client->lastSeenMs = QDateTime::currentMSecsSinceEpoch();
    Client *raw = client.get();
    m_clients.emplace(socket, std::move(client));
    connect(
        socket, &QWebSocket::textMessageReceived, this, [this, raw](const QString &text) { onMessage(*raw, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
        [raw](const QByteArray &) { raw->lastSeenMs = QDateTime::currentMSecsSinceEpoch(); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { remove(socket); });
}

void RealtimeHub::remove(QWebSocket *socket)
{
    const auto it = m_clients.find(socket);
    if (it == m_clients.end())
        return;
    Client &client = *it->second;
    client.channels.clear();
    reindex(client);
    m_clients.erase(it);
    socket->deleteLater();
}

void RealtimeHub::send(Client &client, const QJsonObject &frame)
{
    client.socket->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void RealtimeHub::reply(Client &client, const QString &topic, const QJsonValue &ref, const QJsonValue &joinRef,
    const QString &status, const QJsonObject &response)
{
    QJsonObject frame { { u"topic"_qs, topic }, { u"event"_qs, u"phx_reply"_qs },
        { u"payload"_qs, QJsonObject { { u"status"_qs, status }, { u"response"_qs, response } } }, { u"ref"_qs, ref } };
    if (!joinRef.isUndefined())
        frame.insert(u"join_ref", joinRef);
    send(client, frame);
}

void RealtimeHub::onMessage(Client &client, const QString &text)
{
    client.lastSeenMs = QDateTime::currentMSecsSinceEpoch();
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject frame = doc.object();
    const QString topic = frame.value(u"topic").toString();
    const QString event = frame.value(u"event").toString();
    const QJsonValue ref = frame.value(u"ref");
    const QJsonValue joinRef = frame.value(u"join_ref");

    if (topic == u"phoenix" && event == u"heartbeat")
        return reply(client, topic, ref, QJsonValue::Undefined, QStringLiteral("ok"), {});
    if (event == u"phx_join")
        return join(client, frame);

    const auto channel = client.channels.find(topic);
    if (channel == client.channels.end()) {
        if (!ref.isNull() && !ref.isUndefined())
            reply(client, topic, ref, joinRef, QStringLiteral("error"),
                QJsonObject { { u"reason"_qs, u"unmatched topic"_qs } });
        return;
    }
    if (event == u"phx_leave") {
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
        if (!claims) {
            closeChannel(client, topic, QStringLiteral("Invalid JWT Token: %1").arg(why));
            return;
        }
        channel->claims = *claims;
        reindex(client);
        if (!ref.isNull() && !ref.isUndefined())
            reply(client, topic, ref, joinRef, QStringLiteral("ok"), {});
        return;
    }
    // Broadcast and presence are not offered; their pushes are accepted and dropped.
}

void RealtimeHub::join(Client &client, const QJsonObject &frame)
{
    const QString topic = frame.value(u"topic").toString();
    const QJsonValue ref = frame.value(u"ref");
    QJsonValue joinRef = frame.value(u"join_ref");
    if (joinRef.isUndefined() || joinRef.isNull())
        joinRef = ref;
    const QJsonObject payload = frame.value(u"payload").toObject();
    auto fail = [&](const QString &reason) {
        reply(client, topic, ref, joinRef, QStringLiteral("error"), QJsonObject { { u"reason"_qs, reason } });
    };
    if (!topic.startsWith(u"realtime:"))
        return fail(QStringLiteral("topic must start with realtime:"));

    Channel channel;
    channel.topic = topic;
    channel.topicJson = QJsonDocument(QJsonArray { topic }).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    channel.joinRef = joinRef.isString() ? joinRef.toString() : textOf(joinRef);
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
    QJsonArray echoed;
    for (const QJsonValue &v : wanted) {
        const QJsonObject b = v.toObject();
        ChangeBinding binding;
        binding.event = b.value(u"event").toString(QStringLiteral("*")).toUpper();
        binding.table = b.value(u"table").toString(QStringLiteral("*"));
        const QString schema = b.value(u"schema").toString(QStringLiteral("public"));
        if (schema != u"public" || (binding.table != u"*" && !TableSchema::find(binding.table)))
            return fail(QStringLiteral("Unable to subscribe to changes with given parameters: %1.%2")
                            .arg(schema, binding.table));
        if (binding.event != u"*" && binding.event != u"INSERT" && binding.event != u"UPDATE"
            && binding.event != u"DELETE")
            return fail(QStringLiteral("Unable to subscribe to changes: unknown event %1").arg(binding.event));
        const QString filterError = binding.parseFilter(b.value(u"filter").toString());
        if (!filterError.isEmpty())
            return fail(QStringLiteral("Unable to subscribe to changes: %1").arg(filterError));
        binding.id = m_nextBindingId++;
        QJsonObject echo { { u"id"_qs, binding.id }, { u"event"_qs, b.value(u"event").toString(QStringLiteral("*")) },
            { u"schema"_qs, schema }, { u"table"_qs, binding.table } };
        if (!binding.filter.isEmpty())
            echo.insert(u"filter", binding.filter);
        echoed.append(echo);
        channel.bindings.append(binding);
    }
    const bool hasBindings = !channel.bindings.isEmpty();
    client.channels.insert(topic, channel);
    reindex(client);
    reply(client, topic, ref, joinRef, QStringLiteral("ok"), QJsonObject { { u"postgres_changes"_qs, echoed } });
    if (hasBindings)
        send(client,
            QJsonObject { { u"topic"_qs, topic }, { u"event"_qs, u"system"_qs },
                { u"payload"_qs,
                    QJsonObject { { u"channel"_qs, topic.mid(9) }, { u"extension"_qs, u"postgres_changes"_qs },
                        { u"status"_qs, u"ok"_qs }, { u"message"_qs, u"Subscribed to PostgreSQL"_qs } } },
                { u"ref"_qs, QJsonValue() } });
}

void RealtimeHub::closeChannel(Client &client, const QString &topic, const QString &message)
{
    const auto it = client.channels.find(topic);
    if (it == client.channels.end())
        return;
    const QString joinRef = it->joinRef;
    client.channels.erase(it);
    reindex(client);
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

void RealtimeHub::reindex(Client &client)
{
    for (const QString &user : std::as_const(client.indexedUsers)) {
        auto it = m_byUser.find(user);
        if (it != m_byUser.end()) {
            it->remove(&client);
            if (it->isEmpty())
                m_byUser.erase(it);
        }
    }
    client.indexedUsers.clear();
    for (const Channel &c : std::as_const(client.channels)) {
        if (c.claims.isUser() && !c.bindings.isEmpty()) {
            const QString user = c.claims.sub.toLower();
            client.indexedUsers.insert(user);
            m_byUser[user].insert(&client);
        }
    }
}

void RealtimeHub::deliver(const ChangeEvent &change)
{
    const auto it = m_byUser.constFind(change.userId);
    if (it == m_byUser.constEnd())
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const int skew = m_backend.config().jwtClockSkewSeconds;
    // The change is encoded once; each channel's frame only adds its topic and binding ids around it.
    const QByteArray data = QJsonDocument(
        QJsonObject { { u"schema"_qs, u"public"_qs }, { u"table"_qs, change.table },
            { u"commit_timestamp"_qs, change.commitTimestamp }, { u"type"_qs, change.type },
            { u"record"_qs, change.record }, { u"old_record"_qs, change.oldRecord }, { u"errors"_qs, QJsonValue() } })
                                .toJson(QJsonDocument::Compact);
    const QSet<Client *> clients = *it; // a send may close a socket
    QByteArray frame;
    for (Client *client : clients) {
        for (const Channel &channel : std::as_const(client->channels)) {
            // The channel's own token decides: only its subject's rows, and only while it is valid.
            if (!channel.claims.isUser() || channel.claims.sub.toLower() != change.userId
                || channel.claims.exp + skew < now)
                continue;
            QByteArray ids;
            for (const ChangeBinding &b : channel.bindings) {
                if (b.matches(change))
                    ids += (ids.isEmpty() ? "" : ",") + QByteArray::number(b.id);
            }
            if (ids.isEmpty())
                continue;
            frame.clear();
            frame.reserve(data.size() + channel.topicJson.size() + ids.size() + 80);
            frame += "{\"topic\":";
            frame += channel.topicJson;
            frame += ",\"event\":\"postgres_changes\",\"payload\":{\"ids\":[";
            frame += ids;
            frame += "],\"data\":";
            frame += data;
            frame += "},\"ref\":null}";
            client->socket->sendTextMessage(QString::fromUtf8(frame));
            // Written now: otherwise each socket's write waits for its own write notifier on the next turn.
            client->socket->flush();
        }
    }
}

void RealtimeHub::sweep()
{
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 idleMs = qint64(m_backend.config().realtimeIdleTimeoutSeconds) * 1000;
    const qint64 now = nowMs / 1000;
    const int skew = m_backend.config().jwtClockSkewSeconds;
    QList<QWebSocket *> silent;
    for (auto &[socket, client] : m_clients) {
        if (nowMs - client->lastSeenMs > idleMs) {
            silent.append(socket);
            continue;
        }
        QList<QPair<QString, qint64>> expired;
        for (const Channel &c : std::as_const(client->channels)) {
            if (c.claims.exp != 0 && c.claims.exp + skew < now)
                expired.append({ c.topic, now - c.claims.exp });
        }
        for (const auto &[topic, ago] : expired)
            closeChannel(*client, topic, QStringLiteral("Token has expired %1 seconds ago").arg(ago));
    }
    for (QWebSocket *socket : silent)
        socket->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("heartbeat timeout"));
}

void RealtimeHub::closeAll(const QString &reason)
{
    QList<QWebSocket *> sockets;
    for (auto &[socket, client] : m_clients)
        sockets.append(socket);
    for (QWebSocket *socket : sockets)
        socket->close(QWebSocketProtocol::CloseCodeGoingAway, reason);
}
