/*
 * Runs DesktopSoundSettings::open() against a made-up desktop in a temporary folder. Each data row
 * decides which program name is on PATH and which desktop file lies in the applications folder;
 * both lead to the same shell script, which writes its arguments to a marker file. What the script
 * received therefore shows which route was taken. The environment is changed only around the call
 * to open(), and the marker is polled afterwards because the script may still be running when that
 * call returns.
 */
#include "DesktopSoundSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class DesktopSoundSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensTheInstalledSettings_data();
    void opensTheInstalledSettings();
};

void DesktopSoundSettingsTest::opensTheInstalledSettings_data()
{
    QTest::addColumn<QString>("program"); // a program put on PATH, empty for none
    QTest::addColumn<QString>("desktopFile"); // a desktop file id put in the applications folder
    QTest::addColumn<QString>("expectedArgs"); // what the started program received; empty: nothing started
    QTest::newRow("volume control on PATH") << "pavucontrol"
                                            << ""
                                            << "started";
    QTest::newRow("desktop control center") << "gnome-control-center"
                                            << ""
                                            << "started sound";
    // The Exec line of the entry ends in %U, a placeholder for URLs. With none to pass it has to
    // vanish, so the script sees --tab=3 alone.
    QTest::newRow("desktop file only") << ""
                                       << "org.pulseaudio.pavucontrol"
                                       << "started --tab=3";
    QTest::newRow("nothing installed") << ""
                                       << ""
                                       << "";
}

void DesktopSoundSettingsTest::opensTheInstalledSettings()
{
    QFETCH(QString, program);
    QFETCH(QString, desktopFile);
    QFETCH(QString, expectedArgs);

    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    const QString apps = dir.filePath("data/applications");
    QVERIFY(QDir().mkpath(bin) && QDir().mkpath(apps));
    const QString marker = dir.filePath("marker");
    const QString fake = dir.filePath("fake-settings");
    {
        QFile script(fake);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // With the single argument sound the marker holds "started sound", with none just
        // "started". The interpreter is given by its full path and echo is built into the shell,
        // so the script runs although PATH holds nothing but the test's bin folder.
        script.write("#!/bin/sh\necho started \"$@\" > '" + marker.toUtf8() + "'\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    if (!program.isEmpty())
        QVERIFY(QFile::link(fake, bin + "/" + program));
    if (!desktopFile.isEmpty()) {
        QFile entry(apps + "/" + desktopFile + ".desktop");
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Volume Control\nExec=" + fake.toUtf8() + " --tab=3 %U\n");
    }
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    const QByteArray oldDataDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("PATH", bin.toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    // This folder is never created. Leaving the variable unset would bring in the system's default
    // data folders, and with them the desktop files installed on the machine.
    qputenv("XDG_DATA_DIRS", dir.filePath("nowhere").toUtf8());
    const bool opened = DesktopSoundSettings::open();
    // Restored before the first check, because a failing QCOMPARE returns from the function at
    // once and the rows after it would run with the changed environment.
    qputenv("PATH", oldPath);
    qputenv("XDG_DATA_HOME", oldDataHome);
    qputenv("XDG_DATA_DIRS", oldDataDirs);

    QCOMPARE(opened, !expectedArgs.isEmpty());
    if (expectedArgs.isEmpty())
        return;
    // A marker that does not exist yet reads as an empty string, which cannot equal expectedArgs
    // at this point, so the polling goes on.
    const auto received = [&marker] {
        QFile result(marker);
        return result.open(QIODevice::ReadOnly) ? QString::fromUtf8(result.readAll()).trimmed() : QString();
    };
    QTRY_COMPARE(received(), expectedArgs);
}

QTEST_GUILESS_MAIN(DesktopSoundSettingsTest)
#include "DesktopSoundSettingsTest.moc"
