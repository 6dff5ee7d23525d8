#pragma once

#include <QHash>
#include <QString>
#include <shared_mutex>

/**
 * Sessions that were signed out, as the database announced them. Their access tokens stay valid by signature
 * and expiry for up to an hour, so every check of a token also asks here. Safe to use from any thread.
 */
class SessionRevocations {
public:
    /** Remembers each session for `keepSeconds`, long enough for every token of it to have expired. */
    explicit SessionRevocations(int keepSeconds);

    void add(const QString &sessionId, qint64 nowSeconds);
    [[nodiscard]] bool contains(const QString &sessionId) const;

private:
    mutable std::shared_mutex m_mutex;
    QHash<QString, qint64> m_revoked; // session id -> when it was learnt here
    qint64 m_lastPrune = 0;
    int m_keepSeconds;
};
