#pragma once

#include "Features.h"
#include "FrameSpan.h"

#include <vector>

namespace diarization {

/**
 * The speech without its clipped stretches: clipped frames closer than `Config::clippedGapSeconds` are one stretch,
 * and a stretch of at least `Config::clippedMinimumSeconds` (a sentence clipped throughout, not a peak here and
 * there) is set aside, widened by `Config::clippedPaddingSeconds` on each side. A voice that clips sounds like
 * another voice in its spectra, so the speakers are found and modelled on the rest. Pieces of speech left shorter
 * than a tenth of a second go too. Returns `speech` itself when nothing is set aside, or when everything would be.
 */
[[nodiscard]] std::vector<FrameSpan> withoutClipping(
    const Features &features, const std::vector<FrameSpan> &speech, const Config &config);

/**
 * Gives the frames of `speech` outside `modelled` (its clipped stretches) a speaker: each speaker's mixture is
 * trained on its frames of `modelled`, and a Viterbi pass over all the speech decides, the labels of `modelled`
 * staying as they are. Does nothing when nothing was set aside.
 */
void labelClippedSpeech(const Features &features, const std::vector<FrameSpan> &speech,
    const std::vector<FrameSpan> &modelled, const Config &config, FrameLabels &labels, int speakers);

} // namespace diarization
