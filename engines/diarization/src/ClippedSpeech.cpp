/*
 * Takes clipped stretches out of the speech before speakers are modelled, and gives them a speaker
 * afterwards. withoutClipping marks frames in a mask and cuts the speech spans around it.
 * labelClippedSpeech keeps no record of that mask: it finds what was set aside by comparing the
 * two span lists, so it needs the same speech and the spans cut from it.
 */
#include "ClippedSpeech.h"

#include "Resegmentation.h"

#include <algorithm>

namespace diarization {

std::vector<FrameSpan> withoutClipping(
    const Features &features, const std::vector<FrameSpan> &speech, const Config &config)
{
    // A negative gap turns this off; labelClippedSpeech then finds nothing set aside and returns
    // early.
    if (config.clippedGapSeconds < 0)
        return speech;
    const long frames = features.frames;
    const long gap = framesFor(config.clippedGapSeconds);
    const long pad = framesFor(config.clippedPaddingSeconds);
    // Frames set aside: the clipped ones, their gaps bridged, widened by the padding.
    const long shortest = framesFor(config.clippedMinimumSeconds);
    std::vector<std::uint8_t> aside(std::size_t(frames), 0);
    bool any = false;
    for (long f = 0; f < frames;) {
        if (!features.clipped[std::size_t(f)]) {
            ++f;
            continue;
        }
        // A clipped stretch: from this clipped frame to the last one that follows within the gap.
        long last = f;
        // The gap counts from the latest clipped frame, so a stretch can grow: with a gap of 3,
        // clipped frames 10, 13 and 16 make one stretch of 7.
        for (long g = f + 1; g < frames && g - last <= gap; ++g)
            if (features.clipped[std::size_t(g)])
                last = g;
        // Bridged frames count towards the length, the padding does not.
        if (last + 1 - f >= shortest) {
            any = true;
            std::fill(aside.begin() + std::max(0L, f - pad), aside.begin() + std::min(frames, last + 1 + pad),
                std::uint8_t(1));
        }
        f = last + 1;
    }
    if (!any)
        return speech;
    const long minimum = framesFor(0.1);
    std::vector<FrameSpan> kept;
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end;) {
            if (aside[std::size_t(f)]) {
                ++f;
                continue;
            }
            long e = f;
            while (e < span.end && !aside[std::size_t(e)])
                ++e;
            // A piece dropped here is later labelled by labelClippedSpeech, like the clipped
            // frames.
            if (e - f >= minimum)
                kept.push_back({ f, e });
            f = e;
        }
    return kept.empty() ? speech : kept;
}

void labelClippedSpeech(const Features &features, const std::vector<FrameSpan> &speech,
    const std::vector<FrameSpan> &modelled, const Config &config, FrameLabels &labels, int speakers)
{
    FrameLabels inModelled(labels.size(), 0);
    long setAside = 0;
    for (const auto &span : modelled)
        std::fill(inModelled.begin() + span.begin, inModelled.begin() + span.end, std::uint8_t(1));
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end; ++f)
            setAside += !inModelled[std::size_t(f)];
    if (speakers < 1 || setAside == 0)
        return;
    // The pass covers the modelled speech too, so it works on a copy and only the frames set aside
    // are taken from it.
    FrameLabels decided = labels;
    viterbi(features, speech, trainSpeakers(features, modelled, labels, speakers, config.mixtureComponents),
        config.speakerSwitchPenalty, decided);
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end; ++f)
            if (!inModelled[std::size_t(f)])
                labels[std::size_t(f)] = decided[std::size_t(f)];
}

} // namespace diarization
