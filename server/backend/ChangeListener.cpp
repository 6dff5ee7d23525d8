/*
 * Keeps one dedicated connection listening for database notifications and turns them into Qt
 * signals. connectNow() subscribes, loads recent sign-outs and installs a socket notifier, which
 * calls readNotifications() whenever data arrives. Sign-outs go into the backend's shared set, and
 * row changes go through handlePayload(). A lost connection passes through dropConnection(), which
 * arms the retry timer that leads back to connectNow(). Queries for parked changes and pruning run
 * on the thread pool, over the backend's per-thread connections.
 */
#include "ChangeListener.h"

#include "Backend.h"
#include "PgConnection.h"
#include "ServerLog.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QThreadPool>
#include <libpq-fe.h>

namespace {

struct ResultClearer {
    void operator()(PGresult *r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultClearer>;

// libpq allocates notifications itself, so they must be released with PQfreemem.
struct NotifyFreer {
    void operator()(PGnotify *n) const { PQfreemem(n); }
};
using NotifyPtr = std::unique_ptr<PGnotify, NotifyFreer>;

} // namespace

void ChangeListener::ConnectionCloser::operator()(pg_conn *conn) const
{
    PQfinish(conn);
}

ChangeListener::ChangeListener(Backend &backend, QThreadPool &pool, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_pool(pool)
{
    // Single shot: each failed attempt arms exactly one further attempt.
    m_retry.setSingleShot(true);
    m_retry.setInterval(1000);
    connect(&m_retry, &QTimer::timeout, this, &ChangeListener::connectNow);
    m_prune.setInterval(60 * 1000);
    connect(&m_prune, &QTimer::timeout, this, [this] {
        // Pruning waits for the database, so it is moved off the thread that serves the timer and
        // the socket. An exception must not leave the pool task, hence the catch inside it.
        m_pool.start([this] {
            try {
                m_backend.pruneOutbox();
            } catch (const PgException &e) {
                qCWarning(lcServer) << "pruning the change outbox failed:" << e.message;
            }
        });
    });
}

ChangeListener::~ChangeListener()
{
    // The notifier watches the connection's socket: it goes first.
    m_notifier.reset();
    m_conn.reset();
}

void ChangeListener::start()
{
    // Pruning does not depend on the feed, so it runs even while the listening connection cannot
    // be made.
    m_prune.start();
    connectNow();
}

void ChangeListener::connectNow()
{
    m_conn.reset(PQconnectdb(m_backend.config().databaseUrl.constData()));
    // libpq returns a connection object even for a failed attempt. It holds the error text, so the
    // message is logged before the object is released, and isListening() is false afterwards.
    if (PQstatus(m_conn.get()) != CONNECTION_OK) {
        qCWarning(lcServer) << "change feed: cannot connect:"
                            << QString::fromUtf8(PQerrorMessage(m_conn.get())).trimmed();
        m_conn.reset();
        m_retry.start();
        return;
    }
    // Listening starts before the sign-outs are read, so that none falls between the two.
    const ResultPtr r(PQexec(m_conn.get(), "LISTEN quimbly_changes; LISTEN quimbly_sessions"));
    // The sign-outs are read only if LISTEN succeeded. If they cannot be read, the connection is
    // given up, since without them tokens of signed-out sessions might still be accepted.
    const bool ok = PQresultStatus(r.get()) == PGRES_COMMAND_OK && loadRevocations();
    if (!ok || PQsetnonblocking(m_conn.get(), 1) != 0) {
        qCWarning(lcServer) << "change feed: LISTEN failed";
        dropConnection();
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(PQsocket(m_conn.get()), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ChangeListener::readNotifications);
    qCInfo(lcServer) << "change feed: listening";
    Q_EMIT listening();
}

bool ChangeListener::loadRevocations()
{
    // The same span that the backend gives its set of signed-out sessions: a token from an older
    // sign-out has expired by now, even allowing for clock skew.
    const QByteArray keep = QByteArray::number(
        m_backend.config().accessTokenLifetimeSeconds + m_backend.config().jwtClockSkewSeconds + 60);
    // The array only points into `keep`, which must therefore live until the query returns.
    const char *params[] = { keep.constData() };
    const ResultPtr r(PQexecParams(m_conn.get(),
        "SELECT id FROM quimbly.sessions WHERE revoked_at > now() - $1::int * interval '1 second'", 1, nullptr, params,
        nullptr, nullptr, 0));
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        return false;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < PQntuples(r.get()); ++i)
        m_backend.revocations().add(QString::fromLatin1(PQgetvalue(r.get(), i, 0)), now);
    return true;
}

void ChangeListener::dropConnection()
{
    // The notifier must go before the connection, because closing that also closes the socket
    // being watched.
    m_notifier.reset();
    m_conn.reset();
    Q_EMIT feedLost();
    m_retry.start();
}

void ChangeListener::readNotifications()
{
    // This takes in whatever the socket holds without waiting for more; failure here is how a
    // broken connection is noticed.
    if (!PQconsumeInput(m_conn.get()) || PQstatus(m_conn.get()) != CONNECTION_OK) {
        qCWarning(lcServer) << "change feed: connection lost";
        dropConnection();
        return;
    }
    // One wake-up can bring several notifications, so the queue is emptied until PQnotifies
    // returns null.
    while (m_conn) {
        const NotifyPtr n(PQnotifies(m_conn.get()));
        if (!n)
            break;
        if (qstrcmp(n->relname, "quimbly_sessions") == 0) {
            const QString sessionId = QString::fromLatin1(n->extra);
            // Recorded before the signal goes out, so that slots acting on it already find the
            // session in the set.
            m_backend.revocations().add(sessionId, QDateTime::currentSecsSinceEpoch());
            Q_EMIT sessionRevoked(sessionId);
        } else {
            handlePayload(QByteArray(n->extra));
        }
    }
}

void ChangeListener::handlePayload(const QByteArray &payload)
{
    const QJsonObject object = QJsonDocument::fromJson(payload).object();
    if (object.contains(u"ref")) {
        // Too large for a notification: fetched from the outbox on a worker, then reported here.
        const qint64 ref = object.value(u"ref").toInteger();
        // A row that has been pruned meanwhile comes back as an empty object, which fromPayload()
        // rejects, so nothing is emitted for it.
        m_pool.start([this, ref] {
            QJsonObject full;
            try {
                full = m_backend.fetchOutbox(ref);
            } catch (const PgException &e) {
                qCWarning(lcServer) << "change feed: reading a parked change failed:" << e.message;
                return;
            }
            // Queued to the listener's own thread, so `changed` is emitted there for parked
            // changes as well as for small ones.
            QMetaObject::invokeMethod(
                this,
                [this, full] {
                    if (const auto change = ChangeEvent::fromPayload(full))
                        Q_EMIT changed(*change);
                },
                Qt::QueuedConnection);
        });
        return;
    }
    // Malformed JSON parses to an empty object and is dropped here without a signal.
    if (const auto change = ChangeEvent::fromPayload(object))
        Q_EMIT changed(*change);
}
