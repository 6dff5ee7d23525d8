// Runs every tests/qml/tst_*.qml against the app's QML module, offscreen, with the app's symbol images and a
// TestLibrary singleton that decides which library a new window opens on, a RecordingFixture singleton holding a
// recording session over a staged transcriber for the recording screens, and an InsightsFixture singleton with AI
// keys in a keyring of the run's own and an analyst on loopback.
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QStandardPaths>
#include <QtQuickTest>

#include "AppServices.h"
#include "InsightsFixture.h"
#include "PrivateSecretService.h"
#include "RecordingFixture.h"
#include "SymbolIcons.h"
#include "SymbolImageProvider.h"
#include "TestLibrary.h"

Q_IMPORT_QML_PLUGIN(QuimblyPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Before anything talks to D-Bus: the process keeps the first session bus it connects to.
        if (!m_secretService.start())
            qFatal("the test keyring did not start");
        SymbolIcons::installTheme();
        AppServices::instance()->setStartsWindowServices(false);
        m_library = new TestLibrary(this);
        m_library->load(QStringLiteral("empty"));
        m_insights = new InsightsFixture(this);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        qmlRegisterSingletonInstance("QuimblyTest", 1, 0, "TestLibrary", m_library);
        qmlRegisterSingletonInstance("QuimblyTest", 1, 0, "InsightsFixture", m_insights);
        qmlRegisterSingletonType<RecordingFixture>("QuimblyTest", 1, 0, "RecordingFixture",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new RecordingFixture; });
    }

private:
    PrivateSecretService m_secretService;
    TestLibrary *m_library = nullptr;
    InsightsFixture *m_insights = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(quimbly_qml, Setup)
#include "QmlTestMain.moc"
