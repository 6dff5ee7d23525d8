#pragma once

#include "ChangeEvent.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>

class Backend;
class QSocketNotifier;
class QThreadPool;
struct pg_conn;

/**
 * Listens for the database's row-change and sign-out notifications on a connection of its own; reports each
 * change and records each signed-out session with the backend.
 */
class ChangeListener : public QObject {
    Q_OBJECT
public:
    ChangeListener(Backend &backend, QThreadPool &pool, QObject *parent = nullptr);
    ~ChangeListener() override;

    /** Connects and starts listening; on failure retries every second and reports feedLost(). */
    void start();
    [[nodiscard]] bool isListening() const { return m_conn != nullptr; }

Q_SIGNALS:
    void changed(const ChangeEvent &change);
    /** A session was signed out; its tokens are refused from now on. */
    void sessionRevoked(const QString &sessionId);
    /** Notifications may have been missed (the listening connection broke). */
    void feedLost();
    void listening();

private:
    struct ConnectionCloser {
        void operator()(pg_conn *conn) const;
    };

    void connectNow();
    void readNotifications();
    void dropConnection();
    void handlePayload(const QByteArray &payload);
    /** Sessions signed out recently, in case their announcement came while nobody listened. */
    bool loadRevocations();

    Backend &m_backend;
    QThreadPool &m_pool;
    std::unique_ptr<pg_conn, ConnectionCloser> m_conn;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_retry;
    QTimer m_prune;
};
