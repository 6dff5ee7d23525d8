#pragma once

#include "Features.h"
#include "FrameSpan.h"

#include <vector>

namespace diarization {

/**
 * A voice that reaches the recording with an echo (a room's, a line's, a synthesiser's) carries it in everything it
 * says: its samples correlate with themselves a fixed delay earlier, sharply at that one delay. Two voices whose
 * spectra the mixtures cannot tell apart can differ in this alone. Every speaker is checked: when its own speech
 * shows an echo, each of its stretches (its frames within a change-detection segment, a second or more) is scored
 * for that echo, and when the scores part into stretches that echo and stretches that do not, each side with at
 * least `Config::echoSplitSeconds` and the sides far apart (see the echo settings of `Config`), the speaker is
 * two. Its shorter pieces go with the nearest stretch. Returns the new count.
 */
[[nodiscard]] int splitByEcho(const SampleReader &samples, const Features &features,
    const std::vector<FrameSpan> &segments, const Config &config, FrameLabels &labels, int speakers);

} // namespace diarization
