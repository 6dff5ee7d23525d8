#pragma once

#include <QMetaType>
#include <QString>

/** One stretch of time during which the diarization engine attributes the audio to one voice. */
struct SpeakerTurn {
    QString speakerId; ///< the engine's label for one voice
    double start = 0; ///< seconds
    double end = 0; ///< seconds

    friend bool operator==(const SpeakerTurn &, const SpeakerTurn &) = default;
};

Q_DECLARE_METATYPE(SpeakerTurn)
