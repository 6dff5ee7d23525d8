#pragma once

#include "SpectralTables.h"

#include <cstdint>
#include <span>
#include <vector>

namespace diarization {

/**
 * Per-frame analysis of a whole recording, frames every 10 ms: log energy between 300 Hz and 3.4 kHz (where
 * speech is strong and a rumbling noise bed weak), and a feature vector of the cepstra followed by the log
 * pitch (interpolated through unvoiced frames, since a speaker's pitch range is one of the clearest marks of
 * the voice).
 */
struct Features {
    static constexpr int dimension = SpectralTables::cepstra + 1;
    long frames = 0;
    std::vector<float> energyDb; // frames
    std::vector<float> cepstra; // frames x dimension, row-major
    /// Strength of the frame's pitch (the normalised autocorrelation at its period), 0 when unvoiced. One near
    /// voice is strongly periodic where a bed of several far voices, their pitches mixed, seldom is.
    std::vector<float> periodicity; // frames
    /// 1 where the frame's window holds two samples in a row at (or within a few per cent of) full scale: the
    /// recording clipped there, and the spectrum is the clipping's as much as the voice's.
    std::vector<std::uint8_t> clipped; // frames

    [[nodiscard]] const float *row(long frame) const { return cepstra.data() + frame * dimension; }
};

/**
 * How much of the spectrum the cepstra describe. `Envelope` smooths each frame's log spectrum to its envelope (the
 * resonances of the voice) before the mel bands: a strongly voiced, steady voice puts its harmonics into the bands
 * in a pattern that shifts with its pitch, so sentences a few per cent apart in pitch look like two voices in full
 * detail but alike in their envelopes.
 */
enum class SpectralDetail { Full, Envelope };

/**
 * Computes features of 16 kHz samples a block of frames at a time, reading only the samples each block needs, so
 * memory grows with the frame count alone. Throws Error when a read fails or a sample is not a finite number.
 */
[[nodiscard]] Features computeFeatures(
    const SpectralTables &tables, const SampleReader &samples, SpectralDetail detail = SpectralDetail::Full);

} // namespace diarization
