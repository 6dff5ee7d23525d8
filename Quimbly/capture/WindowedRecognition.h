#pragma once

#include "RecognitionResult.h"

#include <QString>

#include <functional>
#include <span>

class SampleSource;

/**
 * Recognition of a whole recording in windows cut at its pauses (VoiceActivity::chunks): the cuts are found from
 * the recording's levels, then each window is read from the source when its turn comes, so no more than one window
 * of audio is held at a time.
 */
namespace WindowedRecognition {

/** Receives a window's own progress (0 to 1). */
using WindowProgress = std::function<void(double)>;
/** Recognises one window whose first sample lies offsetSeconds into the recording; segment times are the recording's.
 */
using WindowRecogniser
    = std::function<RecognitionOutcome(std::span<const float> window, double offsetSeconds, const WindowProgress &)>;

/**
 * Every window of the recording through `recognise`, the results in order; the first failure (of a read or of a
 * window) ends it. `progress` (optional) receives the share of the recording done.
 */
[[nodiscard]] RecognitionOutcome run(
    const SampleSource &audio, const WindowRecogniser &recognise, const std::function<void(double)> &progress);

/** The failure of a recognition whose audio could not be read, for the user. */
[[nodiscard]] QString readFailure(const QString &reason);

} // namespace WindowedRecognition
