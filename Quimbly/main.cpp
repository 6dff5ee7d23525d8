#include <QApplication>
#include <QQmlEngineExtensionPlugin>

#include "QuimblyApp.h"

Q_IMPORT_QML_PLUGIN(QuimblyPlugin)

int main(int argc, char *argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Zelkor"));
    QApplication::setApplicationName(QStringLiteral("Quimbly"));
    QApplication::setApplicationVersion(QStringLiteral(QUIMBLY_VERSION));
    QApplication app(argc, argv);

    QuimblyApp quimbly(QuimblyApp::parseArguments(app.arguments()));
    if (const int code = quimbly.start(); code >= 0)
        return code;
    return app.exec();
}
