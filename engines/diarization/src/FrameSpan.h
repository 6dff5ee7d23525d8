#pragma once

#include "SpectralTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace diarization {

/** A stretch of consecutive analysis frames, end exclusive. */
struct FrameSpan {
    long begin = 0;
    long end = 0;
    [[nodiscard]] long length() const { return end - begin; }
};

/** Number of analysis frames closest to a duration. */
inline long framesFor(double seconds)
{
    return std::max(0L, std::lround(seconds / SpectralTables::frameSeconds));
}

/** A speaker index per frame (0, 1, ...), or `unlabelled` for frames no speaker has been given. */
using FrameLabels = std::vector<std::uint8_t>;
constexpr std::uint8_t unlabelled = 0xff;

/** A mixture is trained on at most this many frames, taken evenly from all it could use; bounds time. */
constexpr long maximumTrainingFrames = 20000;

} // namespace diarization
