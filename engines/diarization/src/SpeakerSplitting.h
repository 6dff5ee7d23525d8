#pragma once

#include "Features.h"
#include "FrameSpan.h"
#include "SegmentEmbeddings.h"

#include <vector>

namespace diarization {

/**
 * Re-checks every speaker for two voices the clustering took for one. The speaker's stretches (its frames within
 * each change-detection segment) are split in two by their embeddings, the halves refined by a Viterbi pass
 * between their own mixtures, and the split kept when the halves are as far apart, held out, as two voices
 * (`Config::splitDistance`) and take turns the way people do rather than alternating within words. The speaker
 * whose halves are farthest apart goes first, then every speaker is checked again; returns the new count.
 */
[[nodiscard]] int splitMergedSpeakers(const Features &features, const std::vector<FrameSpan> &speech,
    const EmbeddingBackground &background, const std::vector<FrameSpan> &segments, const Config &config,
    FrameLabels &labels, int speakers);

} // namespace diarization
