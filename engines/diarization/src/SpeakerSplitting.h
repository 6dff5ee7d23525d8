#pragma once

#include "Features.h"
#include "FrameSpan.h"
#include "SegmentEmbeddings.h"

#include <vector>

namespace diarization {

/**
 * Re-checks every speaker for two voices the clustering took for one. The speaker's stretches (its frames within
 * each change-detection segment) are split in two by their embeddings; with `Config::splitByBlocks` its speech is
 * also cut into blocks of a second and split starting from the blocks its mixture fits worst (a voice that said
 * little). Whole stretches or blocks then move to the half whose mixture fits them better until none moves, and
 * a split is kept when its halves are as far apart, held out, as two voices (`Config::splitDistance`; a split of
 * blocks must go further, by `Config::blockSplitFactor`). The speaker whose halves are farthest apart goes
 * first, then every speaker is checked again; returns the new count.
 */
[[nodiscard]] int splitMergedSpeakers(const Features &features, const std::vector<FrameSpan> &speech,
    const EmbeddingBackground &background, const std::vector<FrameSpan> &segments, const Config &config,
    FrameLabels &labels, int speakers);

} // namespace diarization
