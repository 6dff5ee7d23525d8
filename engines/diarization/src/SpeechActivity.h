#pragma once

#include "EnergyModes.h"
#include "Features.h"
#include "FrameSpan.h"

#include <vector>

namespace diarization {

/**
 * Stretches of speech by an adaptive energy threshold between the recording's floor and level, short
 * gaps filled, short bursts dropped and the rest padded. A recording without enough dynamic range
 * (silence, steady noise) has none.
 */
[[nodiscard]] std::vector<FrameSpan> detectSpeech(const Features &features, const Config &config);

/** The recording's frame energies fitted as a bed and the speakers above it, as the speech is detected. */
[[nodiscard]] EnergyModes energyModes(const Features &features);

/** Normalises every feature dimension to zero mean and unit variance over the speech frames. */
void normaliseOverSpeech(Features &features, const std::vector<FrameSpan> &speech);

} // namespace diarization
