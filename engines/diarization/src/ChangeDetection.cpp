/*
 * Slides a candidate point through the region and scores how much better two Gaussians fit the
 * frames before and after it than one. The statistics of both sides are updated as the point moves
 * rather than rebuilt. Positive scores are then thinned, strongest first, and the surviving points
 * cut the region into pieces that cover it without gaps.
 */
#include "ChangeDetection.h"

#include "InformationCriterion.h"

#include <algorithm>
#include <cstdlib>

namespace diarization {

void splitAtSpeakerChanges(
    const Features &features, FrameSpan region, const Config &config, std::vector<FrameSpan> &out)
{
    const long minimum = std::max(1L, framesFor(config.minimumChangeSegmentSeconds));
    const long window = std::max(minimum, framesFor(config.changeWindowSeconds));
    // No cut could leave the minimum length on both sides.
    if (region.length() < 2 * minimum) {
        out.push_back(region);
        return;
    }
    constexpr long step = 5;
    struct Candidate {
        long frame;
        double score;
    };
    std::vector<Candidate> candidates;
    SegmentStats left, right;
    long leftBegin = region.begin;
    long t = region.begin + minimum;
    long rightEnd = std::min(region.end, t + window);
    leftBegin = std::max(region.begin, t - window);
    for (long f = leftBegin; f < t; ++f)
        left.add(features.row(f));
    for (long f = t; f < rightEnd; ++f)
        right.add(features.row(f));
    // At each test, left holds frames [leftBegin, t) and right holds [t, rightEnd), neither longer
    // than the window.
    while (t <= region.end - minimum) {
        const double score = mergeCost(left, right, config.changePenalty);
        if (score > 0)
            candidates.push_back({ t, score });
        const long next = t + step;
        if (next > region.end - minimum)
            break;
        // Frames the point passes change sides; after that the left side drops its oldest frames
        // and the right side takes in new ones.
        for (long f = t; f < next; ++f) {
            left.add(features.row(f));
            right.remove(features.row(f));
        }
        const long newLeftBegin = std::max(region.begin, next - window);
        for (long f = leftBegin; f < newLeftBegin; ++f)
            left.remove(features.row(f));
        leftBegin = newLeftBegin;
        const long newRightEnd = std::min(region.end, next + window);
        for (long f = rightEnd; f < newRightEnd; ++f)
            right.add(features.row(f));
        rightEnd = newRightEnd;
        t = next;
    }
    std::sort(candidates.begin(), candidates.end(), [](auto a, auto b) { return a.score > b.score; });
    std::vector<long> cuts;
    // With a minimum of 100, candidates at 300 (score 9), 350 (7) and 420 (4) leave cuts at 300
    // and 420, as 350 is too near the stronger 300.
    for (const auto &c : candidates) {
        const bool clear
            = std::none_of(cuts.begin(), cuts.end(), [&](long cut) { return std::abs(cut - c.frame) < minimum; });
        if (clear)
            cuts.push_back(c.frame);
    }
    std::sort(cuts.begin(), cuts.end());
    long begin = region.begin;
    for (long cut : cuts) {
        out.push_back({ begin, cut });
        begin = cut;
    }
    out.push_back({ begin, region.end });
}

} // namespace diarization
