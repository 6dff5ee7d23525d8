#pragma once

#include "diarization/Diarizer.h"

#include <complex>
#include <vector>

namespace diarization {

/** Fixed analysis settings and the tables derived from them. */
struct SpectralTables {
    static constexpr int sampleRate = 16000;
    static constexpr int frameLength = 400; // 25 ms
    static constexpr int frameShift = 160; // 10 ms
    static constexpr int fftSize = 512;
    static constexpr int melBands = 24;
    static constexpr int cepstra = 19; // c1..c19; c0 (loudness) says little about the voice
    static constexpr double frameSeconds = double(frameShift) / sampleRate;

    struct MelFilter {
        int firstBin = 0;
        std::vector<float> weights;
    };

    std::vector<float> window; // Hamming, frameLength
    std::vector<std::complex<float>> twiddles; // fftSize / 2
    std::vector<int> bitReversed; // fftSize
    std::vector<MelFilter> melFilters; // melBands
    std::vector<float> dct; // cepstra x melBands, orthonormal DCT-II rows 1..cepstra
};

/** Start time in seconds of the audio that frame index `frame` stands for. */
inline double frameTime(long frame)
{
    return frame * SpectralTables::frameSeconds
        + double(SpectralTables::frameLength - SpectralTables::frameShift) / 2 / SpectralTables::sampleRate;
}

} // namespace diarization
