#include "AppMenuActions.h"

AppMenuActions::AppMenuActions(QObject *parent)
    : QObject(parent)
{
}

AppMenuActions *AppMenuActions::shared()
{
    static AppMenuActions actions;
    return &actions;
}

AppMenuActions *AppMenuActions::create(QQmlEngine *, QJSEngine *)
{
    auto *actions = shared();
    QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
    return actions;
}

void AppMenuActions::requestStartListening()
{
    ++m_startListeningToken;
    Q_EMIT startListeningTokenChanged();
}
