#include "QuimblyApp.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>

#include "AppServices.h"
#include "LibraryStore.h"
#include "ModelContext.h"
#include "ScenePhaseWatcher.h"
#include "SymbolIcons.h"
#include "SymbolImageProvider.h"
#include "SyncService.h"
#include "UpdateController.h"

namespace {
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
    parser.addOption(storeDir);
    parser.addOption(selfTest);
    parser.process(arguments);

    Options options;
    options.storeDirectory
        = parser.isSet(storeDir) ? parser.value(storeDir) : qEnvironmentVariable("QUIMBLY_STORE_DIR");
    options.selfTest = parser.isSet(selfTest);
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

    AppServices::instance()->setUpdateController(m_updateController.get());

    const auto storeDirectory
        = m_options.storeDirectory.isEmpty() ? LibraryStore::defaultDirectory() : m_options.storeDirectory;
    QString storeError;
    m_store = LibraryStore::openWithRecovery(storeDirectory, &storeError);
    if (!m_store) {
        // The app never runs without its library.
        const auto message = QStringLiteral("Couldn't initialize the notes store: ") + storeError;
        QTextStream(stderr) << message << '\n';
        const auto platform = QGuiApplication::platformName();
        if (!m_options.selfTest && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
            QMessageBox::critical(nullptr, QStringLiteral("Quimbly"), message);
        return 1;
    }
    SyncService::shared().configure(m_store.get(), true);
    AppServices::instance()->setStore(m_store.get());
    if (m_options.selfTest)
        AppServices::instance()->setStartsWindowServices(false);

    SymbolIcons::installTheme();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    QStringList warnings;
    if (m_options.selfTest) {
        connect(m_engine.get(), &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
            for (const auto &error : errors)
                warnings << error.toString();
        });
    }
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quimbly/Main.qml")));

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
        return warnings.isEmpty() ? 0 : 1;
    }
    if (m_engine->rootObjects().isEmpty())
        return 1;
    if (qEnvironmentVariableIsSet("QUIMBLY_REPORT_FIRST_FRAME")) {
        // The start-up benchmark waits for this line.
        if (auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first())) {
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = connect(window, &QQuickWindow::frameSwapped, this, [connection] {
                QObject::disconnect(*connection);
                QTextStream(stdout) << "first frame" << Qt::endl;
            });
        }
    }

    m_phaseWatcher = new ScenePhaseWatcher([] { SyncService::shared().syncIfPossible(); }, this);
    m_phaseWatcher->watchApplication();
    return -1;
}
