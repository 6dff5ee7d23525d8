#pragma once

#include "Features.h"
#include "FrameSpan.h"

#include <vector>

namespace diarization {

/**
 * Over a bed of far voices (babble), the bed itself can pass for speech and become a speaker of its own. That
 * "speaker" is the quietest one, at the level of the bed, and less often and less clearly voiced than every real
 * voice, since several far voices have no single pitch. When the quietest speaker is all of these (see the bed
 * settings of `Config`), its frames are no one's: they become `unlabelled`, and the other speakers are renumbered.
 * Returns the new count.
 */
[[nodiscard]] int dropBedSpeaker(const Features &features, const std::vector<FrameSpan> &speech, const Config &config,
    FrameLabels &labels, int speakers);

} // namespace diarization
