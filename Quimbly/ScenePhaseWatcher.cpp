#include "ScenePhaseWatcher.h"

#include <QGuiApplication>

ScenePhaseWatcher::ScenePhaseWatcher(std::function<void()> onBecameActive, QObject *parent)
    : QObject(parent)
    , m_onBecameActive(std::move(onBecameActive))
{
}

void ScenePhaseWatcher::watchApplication()
{
    m_phase = QGuiApplication::applicationState();
    m_hasPhase = true;
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ScenePhaseWatcher::applicationStateChanged);
}

void ScenePhaseWatcher::applicationStateChanged(Qt::ApplicationState state)
{
    // The first phase seen is the one present when the window appears: it does not count as a change.
    if (!m_hasPhase) {
        m_hasPhase = true;
        m_phase = state;
        return;
    }
    if (state == m_phase)
        return;
    m_phase = state;
    if (state == Qt::ApplicationActive && m_onBecameActive)
        m_onBecameActive();
}
