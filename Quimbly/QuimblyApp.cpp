/*
 * Turns command-line options and environment variables into start-up choices, builds the services
 * in the order they depend on each other, and keeps track of the main window. parseArguments()
 * supplies the Options; start() then returns either an exit code or -1, which means the app should
 * go on running. After that the tray calls back into openApp(), which reuses the window held in
 * m_window or loads another from the same QML engine.
 */
#include "QuimblyApp.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTextStream>

#include "AppLanguage.h"
#include "AppServices.h"
#include "InterfaceTranslator.h"
#include "LibraryStore.h"
#include "ModelContext.h"
#include "ScenePhaseWatcher.h"
#include "SpeechModelManager.h"
#include "SymbolIcons.h"
#include "SymbolImageProvider.h"
#include "SyncService.h"
#include "TrayMenu.h"
#include "UpdateController.h"

#include <QFileInfo>

namespace {
// The environment variable wins over the address built in by the macro; one that is set but empty
// counts as unset.
QUrl updateHost()
{
    const auto fromEnvironment = qEnvironmentVariable("QUIMBLY_UPDATE_HOST");
    return QUrl(fromEnvironment.isEmpty() ? QStringLiteral(QUIMBLY_UPDATE_HOST) : fromEnvironment);
}
}

QuimblyApp::Options QuimblyApp::parseArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption storeDir(
        QStringLiteral("store-dir"), QStringLiteral("Folder of the library store."), QStringLiteral("folder"));
    QCommandLineOption selfTest(
        QStringLiteral("self-test"), QStringLiteral("Load the main window, check it and exit."));
    QCommandLineOption speechModel(QStringLiteral("speech-model"),
        QStringLiteral("A Whisper model file (ggml) to use instead of downloading the default one."),
        QStringLiteral("file"));
    parser.addOption(storeDir);
    parser.addOption(selfTest);
    parser.addOption(speechModel);
    // process() ends the program itself for --help, --version or an unknown option, so the lines
    // below see only arguments that parsed.
    parser.process(arguments);

    Options options;
    // An option that is given beats the environment even when its value is empty: "--store-dir="
    // ignores QUIMBLY_STORE_DIR, and start() then uses the default folder.
    options.storeDirectory
        = parser.isSet(storeDir) ? parser.value(storeDir) : qEnvironmentVariable("QUIMBLY_STORE_DIR");
    options.selfTest = parser.isSet(selfTest);
    const QString model
        = parser.isSet(speechModel) ? parser.value(speechModel) : qEnvironmentVariable("QUIMBLY_SPEECH_MODEL");
    // Relative to where the app was started, not to wherever the model manager happens to look.
    options.speechModelPath = model.isEmpty() ? QString() : QFileInfo(model).absoluteFilePath();
    return options;
}

QuimblyApp::QuimblyApp(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
}

QuimblyApp::~QuimblyApp() = default;

int QuimblyApp::start()
{
    m_updateController = std::make_unique<UpdateController>(updateHost(), QCoreApplication::applicationVersion());
    if (m_options.selfTest)
        m_updateController->setAutomaticallyChecksForUpdates(false);

    // AppServices gets a plain pointer; m_updateController keeps the ownership. For a self-test
    // the automatic checks are already off by now.
    AppServices::instance()->setUpdateController(m_updateController.get());

    const auto storeDirectory
        = m_options.storeDirectory.isEmpty() ? LibraryStore::defaultDirectory() : m_options.storeDirectory;
    // The chosen interface language from the first text on, the store's failure included.
    InterfaceTranslator::apply(
        AppLanguages::fromRawValue(QSettings().value(QLatin1String(AppLanguages::settingsKey)).toString()));
    QString storeError;
    m_store = LibraryStore::openWithRecovery(storeDirectory, &storeError);
    if (!m_store) {
        // The app never runs without its library.
        const auto message
            = QCoreApplication::translate("QuimblyApp", "Couldn't initialize the notes store: %1").arg(storeError);
        QTextStream(stderr) << message << '\n';
        // A message box waits for someone to dismiss it. The offscreen and minimal platforms show
        // nothing to dismiss, so there, and in a self-test, stderr alone carries the message.
        const auto platform = QGuiApplication::platformName();
        if (!m_options.selfTest && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
            QMessageBox::critical(nullptr, QStringLiteral("Quimbly"), message);
        return 1;
    }
    // The store is handed out before loadMainWindow(), so that whatever runs while the QML loads
    // finds it in place.
    SyncService::shared().configure(m_store.get(), true);
    SpeechModelManager::setDefaultCustomModelPath(m_options.speechModelPath);
    AppServices::instance()->setStore(m_store.get());
    if (m_options.selfTest)
        AppServices::instance()->setStartsWindowServices(false);

    SymbolIcons::installTheme();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The engine takes ownership of the image provider, so nothing here deletes it.
    m_engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    QStringList warnings;
    if (m_options.selfTest) {
        // Connected before the load so that warnings raised during it are collected too; a single
        // one is enough to fail the self-test.
        connect(m_engine.get(), &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
            for (const auto &error : errors)
                warnings << error.toString();
        });
    }
    loadMainWindow();

    if (m_options.selfTest) {
        QTextStream err(stderr);
        const auto roots = m_engine->rootObjects();
        auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
        if (!window)
            warnings << QStringLiteral("the main window did not load");
        else if (window->objectName() != QLatin1String("main") || window->minimumWidth() != 880
            || window->minimumHeight() != 560)
            warnings << QStringLiteral("the main window is not \"main\" with a minimum size of 880 × 560");
        for (const auto &warning : warnings)
            err << "self-test: " << warning << '\n';
        err << (warnings.isEmpty() ? "self-test: passed\n" : "self-test: FAILED\n");
        // A window with a minimum width of 800, for example, adds one warning, so the run prints
        // FAILED and returns 1.
        return warnings.isEmpty() ? 0 : 1;
    }
    if (!m_window)
        return 1;
    if (qEnvironmentVariableIsSet("QUIMBLY_REPORT_FIRST_FRAME")) {
        // The start-up benchmark waits for this line.
        if (QQuickWindow *window = m_window) {
            // The lambda has to disconnect a connection that does not exist yet when it is
            // created. The shared pointer lets it see the handle assigned afterwards, and
            // disconnecting on the first frame keeps later frames from reporting again.
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = connect(window, &QQuickWindow::frameSwapped, this, [connection] {
                QObject::disconnect(*connection);
                QTextStream(stdout) << "first frame" << Qt::endl;
            });
        }
    }

    m_tray = std::make_unique<TrayMenu>(m_store.get(), [this] { openApp(); });
    // Closing the window keeps the app in the tray; without a tray to come back through, it quits as usual.
    if (m_tray->show())
        QGuiApplication::setQuitOnLastWindowClosed(false);

    // Owned by this object as its parent. Watching starts after the window is loaded and records
    // the current state, so a sync follows only a later return to the active state.
    m_phaseWatcher = new ScenePhaseWatcher([] { SyncService::shared().syncIfPossible(); }, this);
    m_phaseWatcher->watchApplication();
    // Not an exit code: start-up is complete and the event loop should run. The early returns
    // above use 0 and 1.
    return -1;
}

QQuickWindow *QuimblyApp::loadMainWindow()
{
    // The count tells whether this load added a root object. With one older root in the list, a
    // failed load leaves the size at 1 and gives null instead of that older window; a successful
    // one makes it 2, and last() is the new window.
    const int before = int(m_engine->rootObjects().size());
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quimbly/Main.qml")));
    const auto roots = m_engine->rootObjects();
    auto *window = roots.size() > before ? qobject_cast<QQuickWindow *>(roots.last()) : nullptr;
    // Also stores null after a failed load. As a QPointer it clears itself when the window is
    // deleted, which is how openApp() knows that a new one is needed.
    m_window = window;
    if (!window)
        return nullptr;
    // A closed window is gone with its state, as a fresh one opens next time; one still recording or saving
    // stays hidden instead, so that nothing the user said is lost, and comes back as it was.
    connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
        if (!visible && !window->property("recordingInProgress").toBool())
            window->deleteLater();
    });
    return window;
}

void QuimblyApp::openApp()
{
    if (!m_window && !loadMainWindow())
        return;
    // The window may be hidden, either newly loaded or kept through a recording, so it is shown
    // before it is raised and asks for focus.
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}
