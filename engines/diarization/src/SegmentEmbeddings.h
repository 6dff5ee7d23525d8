#pragma once

#include "DiagonalGmm.h"
#include "Features.h"
#include "FrameSpan.h"

#include <vector>

namespace diarization {

/** The background mixture embeddings are taken against, with each component's share of the speech (square root). */
struct EmbeddingBackground {
    DiagonalGmm mixture;
    std::vector<double> weights;
};

/** Trains the background mixture on the recording's own speech (evenly thinned to a bounded number of frames). */
[[nodiscard]] EmbeddingBackground trainEmbeddingBackground(
    const Features &features, const std::vector<FrameSpan> &speech, const Config &config);

/**
 * One unit-length embedding per segment: the shift of the background mixture's means towards the segment's
 * frames (maximum a posteriori adaptation), scaled by the component weights and deviations so that
 * distances approximate the divergence between the adapted models, then centred over all segments.
 */
[[nodiscard]] std::vector<std::vector<float>> segmentEmbeddings(const Features &features,
    const EmbeddingBackground &background, const std::vector<FrameSpan> &segments, const Config &config);

} // namespace diarization
