#include "ChangeListener.h"

#include "Backend.h"
#include "PgConnection.h"
#include "ServerLog.h"

#include <QJsonDocument>
#include <QSocketNotifier>
#include <QThreadPool>
#include <libpq-fe.h>

ChangeListener::ChangeListener(Backend &backend, QThreadPool &pool, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_pool(pool)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(1000);
    connect(&m_retry, &QTimer::timeout, this, &ChangeListener::connectNow);
    m_prune.setInterval(60 * 1000);
    connect(&m_prune, &QTimer::timeout, this, [this] {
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
    delete m_notifier;
    if (m_conn)
        PQfinish(m_conn);
}

void ChangeListener::start()
{
    m_prune.start();
    connectNow();
}

void ChangeListener::connectNow()
{
    m_conn = PQconnectdb(m_backend.config().databaseUrl.constData());
    if (PQstatus(m_conn) != CONNECTION_OK) {
        qCWarning(lcServer) << "change feed: cannot connect:" << QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
        PQfinish(m_conn);
        m_conn = nullptr;
        m_retry.start();
        return;
    }
    PGresult *r = PQexec(m_conn, "LISTEN quimbly_changes");
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok || PQsetnonblocking(m_conn, 1) != 0) {
        qCWarning(lcServer) << "change feed: LISTEN failed";
        dropConnection();
        return;
    }
    m_notifier = new QSocketNotifier(PQsocket(m_conn), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ChangeListener::readNotifications);
    qCInfo(lcServer) << "change feed: listening";
    Q_EMIT listening();
}

void ChangeListener::dropConnection()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_conn)
        PQfinish(m_conn);
    m_conn = nullptr;
    Q_EMIT feedLost();
    m_retry.start();
}

void ChangeListener::readNotifications()
{
    if (!PQconsumeInput(m_conn) || PQstatus(m_conn) != CONNECTION_OK) {
        qCWarning(lcServer) << "change feed: connection lost";
        dropConnection();
        return;
    }
    while (PGnotify *n = PQnotifies(m_conn)) {
        handlePayload(QByteArray(n->extra));
        PQfreemem(n);
    }
}

void ChangeListener::handlePayload(const QByteArray &payload)
{
    const QJsonObject object = QJsonDocument::fromJson(payload).object();
    if (object.contains(u"ref")) {
        // Too large for a notification: fetched from the outbox on a worker, then reported here.
        const qint64 ref = object.value(u"ref").toInteger();
        m_pool.start([this, ref] {
            QJsonObject full;
            try {
                full = m_backend.fetchOutbox(ref);
            } catch (const PgException &e) {
                qCWarning(lcServer) << "change feed: reading a parked change failed:" << e.message;
                return;
            }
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
    if (const auto change = ChangeEvent::fromPayload(object))
        Q_EMIT changed(*change);
}
