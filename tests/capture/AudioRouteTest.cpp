/*
 * Checks how an audio input is described and how permissions are answered. Two table tests cover
 * the plain mappings, from source properties to a transport and from a name and transport to a
 * symbol and label. The other two need the running test sound server with vmic as its default
 * source, and they repeat their checks with the address of a server that does not exist.
 */
#include "AudioRoute.h"

#include "AudioTestSupport.h"
#include "MicPermissionStatus.h"
#include "MicrophonePermission.h"
#include "ScreenRecordingPermission.h"

#include <QCoroTask>
#include <QTest>

using Properties = QHash<QString, QString>;

class AudioRouteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void descriptorFromNameAndTransport_data();
    void descriptorFromNameAndTransport();
    void transportFromSourceProperties_data();
    void transportFromSourceProperties();
    void describesTheDefaultSource();
    void permissionsFollowTheSoundServer_data();
    void permissionsFollowTheSoundServer();
};

void AudioRouteTest::descriptorFromNameAndTransport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<AudioTransport>("transport");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("label");

    const auto bt = AudioTransport::bluetooth;
    // The generic "airpods" is part of this name too, so the more specific models have to win over
    // it.
    QTest::newRow("airpods max") << "Ana's AirPods Max" << bt << "airpodsmax"
                                 << "Ana's AirPods Max";
    // Matching ignores case, yet the label keeps the name exactly as it was given.
    QTest::newRow("airpods pro any case") << "AIRPODS PRO de Ana" << bt << "airpodspro"
                                          << "AIRPODS PRO de Ana";
    // With an unknown transport the name alone has to lead to the symbol.
    QTest::newRow("airpods") << "airpods" << AudioTransport::unknown << "airpods"
                             << "airpods";
    // A telling word in the name goes before the transport: USB alone would give mic.fill, as it
    // does for the Blue Yeti row.
    QTest::newRow("headset over usb") << "USB Headset Mic" << AudioTransport::usb << "headphones"
                                      << "USB Headset Mic";
    // Here the name overrides the built-in transport, which would otherwise give laptopcomputer.
    QTest::newRow("headphone word") << "Headphone Mic" << AudioTransport::builtIn << "headphones"
                                    << "Headphone Mic";
    QTest::newRow("beats") << "Beats Flex" << bt << "headphones"
                           << "Beats Flex";
    QTest::newRow("earpods") << "EarPods" << AudioTransport::usb << "headphones"
                             << "EarPods";
    // Nothing in this name hints at headphones, so the Bluetooth transport decides.
    QTest::newRow("bluetooth") << "WH-1000XM4" << bt << "headphones"
                               << "WH-1000XM4";
    // An empty name is replaced by a label made from the transport; the symbol does not depend on
    // having a name.
    QTest::newRow("bluetooth no name") << "" << bt << "headphones"
                                       << "Bluetooth";
    QTest::newRow("built-in") << "Built-in Audio Analog Stereo" << AudioTransport::builtIn << "laptopcomputer"
                              << "Built-in Audio Analog Stereo";
    QTest::newRow("built-in no name") << "" << AudioTransport::builtIn << "laptopcomputer"
                                      << "Built-in microphone";
    QTest::newRow("display no name") << "" << AudioTransport::display << "display"
                                     << "Display";
    QTest::newRow("usb") << "Blue Yeti" << AudioTransport::usb << "mic.fill"
                         << "Blue Yeti";
    QTest::newRow("usb no name") << "" << AudioTransport::usb << "mic.fill"
                                 << "USB microphone";
    QTest::newRow("unknown") << "Remapped source" << AudioTransport::unknown << "mic.fill"
                             << "Remapped source";
    QTest::newRow("nothing known") << "" << AudioTransport::unknown << "mic.fill"
                                   << "Microphone";
}

void AudioRouteTest::descriptorFromNameAndTransport()
{
    QFETCH(QString, name);
    QFETCH(AudioTransport, transport);
    QFETCH(QString, symbol);
    QFETCH(QString, label);
    // The outer parentheses keep the comma inside the braces from splitting the macro's argument.
    QCOMPARE(AudioRoute::descriptor(name, transport), (AudioSourceDescriptor { symbol, label }));
}

void AudioRouteTest::transportFromSourceProperties_data()
{
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<AudioTransport>("transport");

    QTest::newRow("bluetooth bus") << Properties { { "device.bus", "bluetooth" }, { "device.form_factor", "headset" } }
                                   << AudioTransport::bluetooth;
    // The API property is enough on its own, without a bus.
    QTest::newRow("bluez api") << Properties { { "device.api", "bluez5" } } << AudioTransport::bluetooth;
    QTest::newRow("internal form factor")
        << Properties { { "device.form_factor", "internal" } } << AudioTransport::builtIn;
    QTest::newRow("pci bus") << Properties { { "device.bus", "pci" }, { "device.profile.name", "analog-stereo" } }
                             << AudioTransport::builtIn;
    // The PCI bus alone would mean built-in, as in the row above, but the profile name shows that
    // the sound goes through a display. The ending "-extra1" means that a comparison with the
    // whole name "hdmi-stereo" would not do.
    QTest::newRow("hdmi on the pci bus") << Properties { { "device.bus", "pci" },
        { "device.profile.name", "hdmi-stereo-extra1" } }
                                         << AudioTransport::display;
    QTest::newRow("displayport bus") << Properties { { "device.bus", "displayport" } } << AudioTransport::display;
    QTest::newRow("usb") << Properties { { "device.bus", "usb" }, { "device.form_factor", "microphone" } }
                         << AudioTransport::usb;
    QTest::newRow("virtual source") << Properties { { "device.class", "filter" } } << AudioTransport::unknown;
    QTest::newRow("no properties") << Properties {} << AudioTransport::unknown;
}

void AudioRouteTest::transportFromSourceProperties()
{
    // The alias is needed here: the comma in QHash<QString, QString> would split the macro's
    // arguments.
    QFETCH(Properties, properties);
    QFETCH(AudioTransport, transport);
    QCOMPARE(AudioRoute::transport(properties), transport);
}

void AudioRouteTest::describesTheDefaultSource()
{
    const QString sources = AudioTestSupport::run(QStringLiteral("pactl"), { "list", "sources" });
    const qsizetype at = sources.indexOf(QStringLiteral("Name: vmic"));
    // The position is used to cut the text below, so a missing vmic has to end the test first.
    QVERIFY(at >= 0);
    const QString description
        = sources.mid(at).section(QStringLiteral("Description: "), 1, 1).section(QLatin1Char('\n'), 0, 0).trimmed();
    QVERIFY(!description.isEmpty());
    // The expected label is cut from pactl's own listing: from vmic onwards, the text after the
    // first "Description: " up to the end of that line. The test therefore holds whatever
    // description the server was given.
    QCOMPARE(AudioRoute::currentInputDescriptor(), (AudioSourceDescriptor { "mic.fill", description }));

    // Without a sound server there is no device at all.
    QTemporaryDir dir;
    // The address names a socket in a new, empty directory, so nothing can be listening there. The
    // result is the same fallback as in the "nothing known" row.
    QCOMPARE(AudioRoute::currentInputDescriptor("unix:" + dir.filePath("none")),
        (AudioSourceDescriptor { "mic.fill", "Microphone" }));
}

void AudioRouteTest::permissionsFollowTheSoundServer_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("server running") << true;
    QTest::newRow("no server") << false;
}

void AudioRouteTest::permissionsFollowTheSoundServer()
{
    QFETCH(bool, reachable);
    QTemporaryDir dir;
    const QString server = reachable ? QString() : "unix:" + dir.filePath("none");
    // Reachability stands in for a permission prompt: a server that answers means granted, none
    // means denied.
    const auto expected = reachable ? MicPermissionStatus::granted : MicPermissionStatus::denied;
    QCOMPARE(MicrophonePermission::status(server), expected);
    // The requests are coroutines, so waitFor runs the event loop until they finish. The
    // microphone request has to agree with the immediate status, while screen recording answers
    // with a plain bool.
    QCOMPARE(QCoro::waitFor(MicrophonePermission::request(server)), expected);
    QCOMPARE(QCoro::waitFor(ScreenRecordingPermission::request(server)), reachable);
}

QTEST_GUILESS_MAIN(AudioRouteTest)
#include "AudioRouteTest.moc"
