// Runs the QML interaction tests of the recording screens (tests/qml/recording/tst_*.qml) offscreen.
#include "RecordingFixture.h"
#include "SymbolIcons.h"
#include "SymbolImageProvider.h"

#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(QuimblyPlugin)

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Qt 6.4 does not look for modules in the resources by itself.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        SymbolIcons::installTheme();
        engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        qmlRegisterSingletonType<RecordingFixture>("QuimblyTest", 1, 0, "RecordingFixture",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new RecordingFixture; });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(RecordingQmlTest, Setup)
#include "RecordingQmlTest.moc"
