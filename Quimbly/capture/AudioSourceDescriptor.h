#pragma once

#include <QString>

/** How the recording overlay shows the current microphone: a symbol name and a label. */
struct AudioSourceDescriptor {
    QString symbol;
    QString label;

    friend bool operator==(const AudioSourceDescriptor &, const AudioSourceDescriptor &) = default;
};
