/*
 * Passes the configured context on to the bump observer, and announces each sync request before
 * testing whether it can proceed.
 */
#include "SyncService.h"

SyncService::SyncService(QObject *parent)
    : QObject(parent)
{
}

SyncService &SyncService::shared()
{
    static SyncService instance;
    return instance;
}

void SyncService::configure(ModelContext *context, bool syncsInsights)
{
    m_context = context;
    m_syncsInsights = syncsInsights;
    m_bumpObserver.attach(context);
}

void SyncService::syncIfPossible()
{
    // Emitted ahead of the checks so listeners hear refused requests too.
    Q_EMIT syncRequested();
    if (!m_context || !m_signedIn)
        return;
}
