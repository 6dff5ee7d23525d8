#pragma once

#include <QObject>
#include <QPointer>

#include "SyncBumpObserver.h"

#include "ModelContext.h"

/**
 * The sync engine's shared instance. It is handed the store at start-up and asked to sync whenever
 * the app becomes active; without a signed-in session a sync request does nothing.
 */
class SyncService : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static SyncService &shared();

    /** Gives the engine the store it keeps in step with the backend. */
    void configure(ModelContext *context, bool syncsInsights);
    [[nodiscard]] ModelContext *context() const { return m_context; }
    [[nodiscard]] bool syncsInsights() const { return m_syncsInsights; }

    /** Starts a pass when signed in and configured; otherwise returns at once. */
    void syncIfPossible();

    [[nodiscard]] bool isSignedIn() const { return m_signedIn; }

Q_SIGNALS:
    /** A pass was asked for (whether or not one could start). */
    void syncRequested();

private:
    explicit SyncService(QObject *parent = nullptr);

    QPointer<ModelContext> m_context;
    SyncBumpObserver m_bumpObserver;
    bool m_syncsInsights = false;
    bool m_signedIn = false;
};
