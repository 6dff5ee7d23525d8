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

/** Makes `speaker`'s frames no one's and renumbers the speakers after it. */
inline void removeSpeaker(FrameLabels &labels, std::size_t speaker)
{
    for (auto &l : labels) {
        if (l == speaker)
            l = unlabelled;
        else if (l != unlabelled && l > speaker)
            --l;
    }
}

/** Runs of frames labelled `speaker` inside `spans`, at least `minimum` frames long. */
inline std::vector<FrameSpan> runsOf(
    const std::vector<FrameSpan> &spans, const FrameLabels &labels, int speaker, long minimum)
{
    std::vector<FrameSpan> runs;
    for (const auto &span : spans)
        for (long f = span.begin; f < span.end;) {
            if (labels[std::size_t(f)] != speaker) {
                ++f;
                continue;
            }
            long e = f;
            while (e < span.end && labels[std::size_t(e)] == speaker)
                ++e;
            if (e - f >= minimum)
                runs.push_back({ f, e });
            f = e;
        }
    return runs;
}

/** A mixture is trained on at most this many frames, taken evenly from all it could use; bounds time. */
constexpr long maximumTrainingFrames = 20000;

} // namespace diarization
