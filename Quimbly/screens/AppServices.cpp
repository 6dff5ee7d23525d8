/*
 * Gives C++ and QML the same process-wide services object, which QML must not delete because it is
 * static.
 */
#include "AppServices.h"

AppServices::AppServices(QObject *parent)
    : QObject(parent)
{
}

AppServices *AppServices::instance()
{
    static AppServices services;
    return &services;
}

AppServices *AppServices::create(QQmlEngine *, QJSEngine *)
{
    auto *services = instance();
    QQmlEngine::setObjectOwnership(services, QQmlEngine::CppOwnership);
    return services;
}
