// Runs every tests/qml/tst_*.qml against the app's QML module, offscreen, with the app's symbol images and a
// TestLibrary singleton that decides which library a new window opens on, and a RecordingFixture singleton holding a
// recording session over a staged transcriber for the recording screens.
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QStandardPaths>
#include <QtQuickTest>

#include "AppServices.h"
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
        SymbolIcons::installTheme();
        AppServices::instance()->setStartsWindowServices(false);
        m_library = new TestLibrary(this);
        m_library->load(QStringLiteral("empty"));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        qmlRegisterSingletonInstance("QuimblyTest", 1, 0, "TestLibrary", m_library);
        qmlRegisterSingletonType<RecordingFixture>("QuimblyTest", 1, 0, "RecordingFixture",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new RecordingFixture; });
    }

private:
    TestLibrary *m_library = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(quimbly_qml, Setup)
#include "QmlTestMain.moc"
