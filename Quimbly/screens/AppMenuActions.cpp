/*
 * Holds one process-wide counter whose change signal passes recording requests to QML.
 */
#include "AppMenuActions.h"

AppMenuActions::AppMenuActions(QObject *parent)
    : QObject(parent)
{
}

AppMenuActions *AppMenuActions::shared()
{
    static auto *actions = new AppMenuActions;
    return actions;
}

AppMenuActions *AppMenuActions::create(QQmlEngine *, QJSEngine *)
{
    auto *actions = shared();
    // Keeps the QML engine from deleting the object that C++ code shares.
    QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
    return actions;
}

void AppMenuActions::requestStartListening()
{
    ++m_startListeningToken;
    Q_EMIT startListeningTokenChanged();
}
