#include <QApplication>
#include <QIcon>
#include <QQmlEngineExtensionPlugin>

#include "QuimblyApp.h"

Q_IMPORT_QML_PLUGIN(QuimblyPlugin)

int main(int argc, char *argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Zelkor"));
    QApplication::setApplicationName(QStringLiteral("Quimbly"));
    QApplication::setApplicationVersion(QStringLiteral(QUIMBLY_VERSION));
    QApplication app(argc, argv);
    // Matches the installed launcher entry, so the desktop shows the app's own name and icon for its windows.
    QApplication::setDesktopFileName(QStringLiteral("com.zelkor.Quimbly"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Quimbly/desktop/com.zelkor.Quimbly.svg")));

    QuimblyApp quimbly(QuimblyApp::parseArguments(app.arguments()));
    if (const int code = quimbly.start(); code >= 0)
        return code;
    return app.exec();
}
