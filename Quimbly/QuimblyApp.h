#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <memory>

class QQmlApplicationEngine;
class ModelContext;
class UpdateController;
class ScenePhaseWatcher;
class TrayMenu;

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
        QString speechModelPath; ///< a speech model file used in place of the downloaded one; empty for none
    };

    /** Reads --store-dir / QUIMBLY_STORE_DIR, --speech-model / QUIMBLY_SPEECH_MODEL and --self-test. */
    [[nodiscard]] static Options parseArguments(const QStringList &arguments);

    explicit QuimblyApp(Options options, QObject *parent = nullptr);
    ~QuimblyApp() override;

    /** Builds the services and shows the window; returns the process exit code when it must stop early. */
    [[nodiscard]] int start();

    [[nodiscard]] ModelContext *store() const { return m_store.get(); }
    /** The main window while it exists (a closed one is gone until openApp() makes a new one). */
    [[nodiscard]] QQuickWindow *mainWindow() const { return m_window; }

    /** Brings the main window to the front, or opens a new one when it was closed. */
    void openApp();

private:
    /** Loads a main window; null when the QML failed to load. */
    QQuickWindow *loadMainWindow();

    Options m_options;
    std::unique_ptr<UpdateController> m_updateController;
    std::unique_ptr<ModelContext> m_store;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    ScenePhaseWatcher *m_phaseWatcher = nullptr;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<TrayMenu> m_tray;
};
