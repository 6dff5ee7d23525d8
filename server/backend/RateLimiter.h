#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

/** Fixed-window request counters per key (for example a client address), safe to use from worker threads. */
class RateLimiter {
public:
    /** Counts one request for `key`; false when more than `limit` arrived in the current window. */
    bool allow(const QString &key, int limit, int windowSeconds, qint64 nowSeconds);

private:
    struct Window {
        qint64 start = 0;
        int count = 0;
    };
    QMutex m_mutex;
    QHash<QString, Window> m_windows;
    qint64 m_lastPrune = 0;
};
