#pragma once

#include <QString>

/** Where a recording's audio comes from: the microphone only, or what other applications play (a call). */
enum class RecordingSource { microphone, systemAudio };

inline QString rawValue(RecordingSource source)
{
    switch (source) {
    case RecordingSource::microphone:
        return QStringLiteral("microphone");
    case RecordingSource::systemAudio:
        return QStringLiteral("systemAudio");
    }
    return QStringLiteral("microphone");
}
