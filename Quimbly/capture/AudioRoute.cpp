/*
 * Turns the default input source into the symbol and label shown for it. The sound server's answer
 * is reduced to a device name and a set of properties; the properties give a transport, and name
 * and transport together pick the symbol. The name is looked at first and the transport decides
 * only when no known word occurs in it.
 */
#include "AudioRoute.h"

#include "PulseConnection.h"

AudioSourceDescriptor AudioRoute::currentInputDescriptor(const QString &server)
{
    PulseConnection connection(QStringLiteral("Quimbly"), server);
    const auto info = connection.serverInfo();
    // Either lookup can come back empty, and both cases end in the generic microphone descriptor.
    const auto source = info ? connection.sourceInfo(info->defaultSourceName) : std::nullopt;
    if (!source)
        return descriptor({}, AudioTransport::unknown);
    return descriptor(source->description.trimmed(), transport(source->properties));
}

AudioSourceDescriptor AudioRoute::descriptor(const QString &name, AudioTransport transport)
{
    const QString n = name.toLower();
    // The label keeps the device's own name in its original case; the fallback is used only for an
    // empty name.
    const auto pick = [&name](const char *symbol, const char *fallback) {
        return AudioSourceDescriptor { QString::fromLatin1(symbol),
            name.isEmpty() ? QString::fromUtf8(fallback) : name };
    };
    // The longer names must be tested before plain "airpods", which they also contain and which
    // would otherwise win.
    if (n.contains(QLatin1String("airpods max")))
        return pick("airpodsmax", "AirPods Max");
    if (n.contains(QLatin1String("airpods pro")))
        return pick("airpodspro", "AirPods Pro");
    if (n.contains(QLatin1String("airpods")))
        return pick("airpods", "AirPods");
    // These words outrank the transport: "USB Headset" on a USB bus gets the headphones symbol,
    // not the microphone one.
    for (const char *word : { "earpods", "headphone", "headset", "beats" }) {
        if (n.contains(QLatin1String(word)))
            return pick("headphones", "Headphones");
    }
    switch (transport) {
    case AudioTransport::bluetooth:
        return pick("headphones", "Bluetooth");
    case AudioTransport::builtIn:
        return pick("laptopcomputer", "Built-in microphone");
    case AudioTransport::display:
        return pick("display", "Display");
    case AudioTransport::usb:
        return pick("mic.fill", "USB microphone");
    case AudioTransport::unknown:
        break;
    }
    return pick("mic.fill", "Microphone");
}

AudioTransport AudioRoute::transport(const QHash<QString, QString> &properties)
{
    // A missing property reads as an empty string, which matches none of the rules below.
    const QString bus = properties.value(QStringLiteral("device.bus")).toLower();
    const QString api = properties.value(QStringLiteral("device.api")).toLower();
    const QString formFactor = properties.value(QStringLiteral("device.form_factor")).toLower();
    const QString profile = properties.value(QStringLiteral("device.profile.name")).toLower();
    if (bus == QLatin1String("bluetooth") || api.startsWith(QLatin1String("bluez")))
        return AudioTransport::bluetooth;
    // Display audio sits on the graphics card's PCI bus, so it is told apart before the built-in rule.
    for (const QString &text : { bus, profile }) {
        if (text.contains(QLatin1String("hdmi")) || text.contains(QLatin1String("displayport")))
            return AudioTransport::display;
    }
    // Tested before the form factor, so a USB source marked "internal" still counts as USB.
    if (bus == QLatin1String("usb"))
        return AudioTransport::usb;
    if (formFactor == QLatin1String("internal") || bus == QLatin1String("pci"))
        return AudioTransport::builtIn;
    return AudioTransport::unknown;
}
