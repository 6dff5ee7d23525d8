#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include "UpdateController.h"

/**
 * The app's long-lived services as QML sees them. main() builds the services and hands them here
 * before the QML is loaded; QML reads them as the `AppServices` singleton.
 */
class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(UpdateController *updateController READ updateController CONSTANT)
public:
    [[nodiscard]] static AppServices *instance();
    static AppServices *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] UpdateController *updateController() const { return m_updateController; }
    void setUpdateController(UpdateController *controller) { m_updateController = controller; }

private:
    explicit AppServices(QObject *parent = nullptr);

    QPointer<UpdateController> m_updateController;
};
