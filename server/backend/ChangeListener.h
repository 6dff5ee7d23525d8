#pragma once

#include "ChangeEvent.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

class Backend;
class QSocketNotifier;
class QThreadPool;
struct pg_conn;

/** Listens for the database's row-change notifications on a connection of its own and reports each change. */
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
    /** Notifications may have been missed (the listening connection broke). */
    void feedLost();
    void listening();

private:
    void connectNow();
    void readNotifications();
    void dropConnection();
    void handlePayload(const QByteArray &payload);

    Backend &m_backend;
    QThreadPool &m_pool;
    pg_conn *m_conn = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_retry;
    QTimer m_prune;
};
