#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include "ModelContext.h"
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
    Q_PROPERTY(bool startsWindowServices READ startsWindowServices CONSTANT)
public:
    [[nodiscard]] static AppServices *instance();
    static AppServices *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] UpdateController *updateController() const { return m_updateController; }
    void setUpdateController(UpdateController *controller) { m_updateController = controller; }
    /** The library store every window reads and changes. */
    [[nodiscard]] ModelContext *store() const { return m_store; }
    void setStore(ModelContext *store) { m_store = store; }
    /**
     * Whether a window, once shown, watches the microphone for calls, asks for it and loads the speech model. A
     * self-test or a screen test turns it off to look at the window alone.
     */
    [[nodiscard]] bool startsWindowServices() const { return m_startsWindowServices; }
    void setStartsWindowServices(bool starts) { m_startsWindowServices = starts; }

private:
    explicit AppServices(QObject *parent = nullptr);

    QPointer<UpdateController> m_updateController;
    QPointer<ModelContext> m_store;
    bool m_startsWindowServices = true;
};
