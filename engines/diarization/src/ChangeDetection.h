#pragma once

#include "Features.h"
#include "FrameSpan.h"

#include <vector>

namespace diarization {

/**
 * Splits one stretch of speech where the voice on the two sides of a sliding point differs (the
 * information criterion prefers two Gaussians over one), strongest changes first, cuts at least the
 * minimum segment length apart. Appends the pieces to `out` in time order.
 */
void splitAtSpeakerChanges(
    const Features &features, FrameSpan region, const Config &config, std::vector<FrameSpan> &out);

} // namespace diarization
