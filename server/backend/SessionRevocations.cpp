/*
 * Keeps signed-out session ids in a hash under a lock that lookups share and additions hold alone.
 */
#include "SessionRevocations.h"

#include <mutex>

SessionRevocations::SessionRevocations(int keepSeconds)
    : m_keepSeconds(keepSeconds)
{
}

void SessionRevocations::add(const QString &sessionId, qint64 nowSeconds)
{
    if (sessionId.isEmpty())
        return;
    std::unique_lock lock(m_mutex);
    m_revoked.insert(sessionId, nowSeconds);
    // Old entries go only during an add, at most about once a minute, so most additions avoid the
    // full scan.
    if (nowSeconds - m_lastPrune > 60) {
        m_revoked.removeIf([&](const auto &it) { return nowSeconds - it.value() > m_keepSeconds; });
        m_lastPrune = nowSeconds;
    }
}

bool SessionRevocations::contains(const QString &sessionId) const
{
    if (sessionId.isEmpty())
        return false;
    std::shared_lock lock(m_mutex);
    return m_revoked.contains(sessionId);
}
