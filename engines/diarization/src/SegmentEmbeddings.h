#pragma once

#include "Features.h"
#include "FrameSpan.h"

#include <vector>

namespace diarization {

/**
 * One unit-length embedding per segment: the shift of a background mixture's means towards the segment's
 * frames (maximum a posteriori adaptation), scaled by the component weights and deviations so that
 * distances approximate the divergence between the adapted models, then centred over all segments. The
 * background mixture is trained on the recording's own speech.
 */
[[nodiscard]] std::vector<std::vector<float>> segmentEmbeddings(const Features &features,
    const std::vector<FrameSpan> &speech, const std::vector<FrameSpan> &segments, const Config &config);

} // namespace diarization
