#pragma once

#include "Features.h"
#include "FrameSpan.h"
#include "SegmentEmbeddings.h"

#include <vector>

namespace diarization {

/**
 * Groups the segments into voices. Segments long enough to describe a voice are clustered (spectrally on
 * their embeddings when there are enough of them, else by the information criterion); their frames get
 * the cluster's label in `labels` (sized to the frame count, `unlabelled` elsewhere), the short ones are
 * left for resegmentation to place. Returns the number of clusters.
 */
[[nodiscard]] int clusterSegments(const Features &features, const EmbeddingBackground &background,
    const std::vector<FrameSpan> &segments, const Config &config, FrameLabels &labels);

} // namespace diarization
