#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QQmlApplicationEngine;
class ModelContext;
class UpdateController;
class ScenePhaseWatcher;

/**
 * Start-up of the app, all on the main thread: the update controller, the library store (rebuilt
 * once when it cannot be opened), the sync engine's store, then the main window.
 */
class QuimblyApp : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString storeDirectory; ///< where default.store lives; empty for the app data folder
        bool selfTest = false; ///< load the main window, check it, and exit
    };

    /** Reads --store-dir / QUIMBLY_STORE_DIR, --self-test and --update-host / QUIMBLY_UPDATE_HOST. */
    [[nodiscard]] static Options parseArguments(const QStringList &arguments);

    explicit QuimblyApp(Options options, QObject *parent = nullptr);
    ~QuimblyApp() override;

    /** Builds the services and shows the window; returns the process exit code when it must stop early. */
    [[nodiscard]] int start();

    [[nodiscard]] ModelContext *store() const { return m_store.get(); }

private:
    Options m_options;
    std::unique_ptr<UpdateController> m_updateController;
    std::unique_ptr<ModelContext> m_store;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    ScenePhaseWatcher *m_phaseWatcher = nullptr;
};
