#pragma once

#include "Features.h"
#include "FrameSpan.h"

#include <vector>

namespace diarization {

/**
 * When the configuration asks for it, first merges speakers whose models are closer than the merge
 * distance. Then, in passes, trains one Gaussian mixture per speaker on its frames and relabels every
 * speech frame by a Viterbi pass with a fixed cost per change of speaker; speakers left with less than
 * the minimum speech are dropped and their frames go to the others. Returns the number of speakers left,
 * labelled 0..n-1 in `labels`.
 */
[[nodiscard]] int resegment(const Features &features, const std::vector<FrameSpan> &speech, const Config &config,
    FrameLabels &labels, int speakers);

} // namespace diarization
