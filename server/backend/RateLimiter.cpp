/*
 * Counts requests per key under one mutex, in windows that begin with a request of that key, and
 * drops elapsed windows so idle keys do not pile up.
 */
#include "RateLimiter.h"

bool RateLimiter::allow(const QString &key, int limit, int windowSeconds, qint64 nowSeconds)
{
    QMutexLocker lock(&m_mutex);
    if (nowSeconds - m_lastPrune > windowSeconds) {
        m_windows.removeIf([&](const auto &it) { return nowSeconds - it.value().start >= windowSeconds; });
        m_lastPrune = nowSeconds;
    }
    Window &w = m_windows[key];
    if (nowSeconds - w.start >= windowSeconds) {
        w.start = nowSeconds;
        w.count = 0;
    }
    ++w.count;
    return w.count <= limit;
}
