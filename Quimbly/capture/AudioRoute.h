#pragma once

#include "AudioSourceDescriptor.h"

#include <QHash>
#include <QString>

/** How an input device is attached to the computer, read from the sound server's device properties. */
enum class AudioTransport { unknown, bluetooth, builtIn, display, usb };

/** Describes the current default input source for the recording overlay. */
class AudioRoute {
public:
    /** The default input source's description and transport; server: a sound server address (empty: the user's). */
    static AudioSourceDescriptor currentInputDescriptor(const QString &server = {});

    /** Maps a device name (empty: absent) and transport to the symbol and label shown. */
    static AudioSourceDescriptor descriptor(const QString &name, AudioTransport transport);
    /** Reads the transport from a source's properties (`device.bus`, `device.form_factor`, ...). */
    static AudioTransport transport(const QHash<QString, QString> &properties);
};
