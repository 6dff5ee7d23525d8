#pragma once

#include <QObject>
#include <functional>

/**
 * Calls back each time the application becomes active again. The state present when watching
 * starts does not count, and other states do nothing.
 */
class ScenePhaseWatcher : public QObject {
    Q_OBJECT
public:
    explicit ScenePhaseWatcher(std::function<void()> onBecameActive, QObject *parent = nullptr);

    /** Follows the application's own state changes from now on. */
    void watchApplication();

public Q_SLOTS:
    void applicationStateChanged(Qt::ApplicationState state);

private:
    std::function<void()> m_onBecameActive;
    bool m_hasPhase = false;
    Qt::ApplicationState m_phase = Qt::ApplicationInactive;
};
