#include "DesktopSoundSettings.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

struct Program {
    const char *name;
    QStringList arguments;
};

bool launch(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

/** The command of a desktop file's Exec line, without field codes such as %U. */
QStringList execCommand(const QString &desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec="))) {
            QStringList parts = QProcess::splitCommand(line.mid(5));
            parts.removeIf([](const QString &part) { return part.size() == 2 && part.startsWith(QLatin1Char('%')); });
            return parts;
        }
    }
    return {};
}

} // namespace

bool DesktopSoundSettings::open()
{
    const Program programs[] = {
        { "pavucontrol", {} },
        { "pavucontrol-qt", {} },
        { "gnome-control-center", { QStringLiteral("sound") } },
        { "systemsettings", { QStringLiteral("kcm_pulseaudio") } },
    };
    for (const Program &program : programs) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program.name));
        if (!path.isEmpty() && launch(path, program.arguments))
            return true;
    }
    const char *desktopIds[]
        = { "org.pulseaudio.pavucontrol", "pavucontrol", "pavucontrol-qt", "gnome-sound-panel", "kcm_pulseaudio" };
    for (const char *id : desktopIds) {
        const QString file = QStandardPaths::locate(
            QStandardPaths::ApplicationsLocation, QString::fromLatin1(id) + QLatin1String(".desktop"));
        if (file.isEmpty())
            continue;
        QStringList command = execCommand(file);
        if (command.isEmpty())
            continue;
        const QString program = command.takeFirst();
        if (launch(program, command))
            return true;
    }
    return false;
}
