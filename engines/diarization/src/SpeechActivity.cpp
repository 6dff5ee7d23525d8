#include "SpeechActivity.h"

#include "EnergyModes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace diarization {

namespace {

double percentile(std::vector<float> values, double p)
{
    if (values.empty())
        return 0;
    const auto k = std::size_t(std::clamp(p, 0.0, 1.0) * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + long(k), values.end());
    return values[k];
}

/** Quiet speech over a steady bed is still at least this far above the recording's floor. */
constexpr double minimumQuietSpeechDb = 3;

/** Below this share of voiced frames a stretch may be a whisper, which has no pitch to judge it by. */
constexpr double minimumVoicedShare = 0.3;

/**
 * A stretch that barely rises above the onset, over a bed of far voices, is taken for the bed when its voiced
 * frames are weakly periodic: one near voice has one clear pitch, a mixture of far ones has none.
 */
bool soundsLikeBed(
    const Features &features, const FrameSpan &span, double threshold, double onset, const Config &config)
{
    long above = 0, voiced = 0;
    double strength = 0, peak = threshold;
    for (long f = span.begin; f < span.end; ++f) {
        const double energy = features.energyDb[std::size_t(f)];
        if (energy <= threshold)
            continue;
        peak = std::max(peak, energy);
        ++above;
        if (const float p = features.periodicity[std::size_t(f)]; p > 0) {
            ++voiced;
            strength += p;
        }
    }
    if (peak > onset + config.bedMarginDb || above == 0 || double(voiced) < minimumVoicedShare * double(above))
        return false;
    return strength / double(voiced) < config.bedPeriodicity;
}

/**
 * How loud the bed gets on its own: the median, over the recording's quietest windows (those whose loudest frames
 * are quietest), of their loudest frames (99th percentile). When the recording seldom pauses, those windows hold
 * speech too and this lies higher, which only leaves the onset where the two-mode fit put it.
 */
double bedTop(const Features &features, const Config &config)
{
    const long window = std::max(1L, framesFor(config.bedWindowSeconds));
    const long hop = std::max(1L, window / 2);
    std::vector<float> tops, values;
    for (long begin = 0; begin + window <= features.frames; begin += hop) {
        values.assign(features.energyDb.begin() + begin, features.energyDb.begin() + begin + window);
        tops.push_back(float(percentile(values, 0.99)));
    }
    if (tops.empty())
        return std::numeric_limits<double>::infinity(); // shorter than a window: the onset stays as fitted
    std::sort(tops.begin(), tops.end());
    const auto quietest = std::max<std::size_t>(1, std::size_t(config.bedWindowShare * double(tops.size())));
    tops.resize(quietest);
    return percentile(tops, 0.5);
}

} // namespace

namespace {

/** The recording's floor and level: low and high percentiles of its frame energies. */
std::pair<double, double> floorAndLevel(const Features &features)
{
    return { percentile(features.energyDb, 0.05), percentile(features.energyDb, 0.95) };
}

} // namespace

EnergyModes energyModes(const Features &features)
{
    const auto [floor, level] = floorAndLevel(features);
    return EnergyModes::fit(features.energyDb, floor, level);
}

std::vector<FrameSpan> detectSpeech(const Features &features, const Config &config)
{
    const long n = features.frames;
    const auto [floor, level] = floorAndLevel(features);
    double threshold = floor + std::max(config.minimumSpeechThresholdDb, config.speechThresholdRatio * (level - floor));
    if (level - floor < config.minimumSpeechThresholdDb)
        return {}; // a flat recording: silence or steady noise
    double onset = threshold;
    bool wideBed = false;
    if (config.separateSpeechFromBed) {
        // Far voices (babble) pass the threshold now and then on their own, but seldom rise to the level of the
        // speakers, where a stretch of real speech always does at least once.
        const auto modes = EnergyModes::fit(features.energyDb, floor, level);
        wideBed = modes.bedOfFarVoices();
        onset = std::max(threshold, modes.crossing());
        if (config.bedTopMarginDb > 0)
            onset = std::max(threshold, std::min(onset, bedTop(features, config) + config.bedTopMarginDb));
        // Over a steady bed a quiet (whispering) voice can stay below the threshold yet stands out of the bed.
        if (config.quietSpeechDeviations > 0)
            threshold = std::min(threshold,
                std::max(
                    floor + minimumQuietSpeechDb, modes.bed.mean + config.quietSpeechDeviations * modes.bed.deviation));
    }

    std::vector<FrameSpan> runs;
    for (long f = 0; f < n;) {
        if (features.energyDb[f] <= threshold) {
            ++f;
            continue;
        }
        long e = f;
        while (e < n && features.energyDb[e] > threshold)
            ++e;
        runs.push_back({ f, e });
        f = e;
    }
    const long gap = framesFor(config.speechGapFillSeconds);
    std::vector<FrameSpan> joined;
    for (const auto &run : runs) {
        if (!joined.empty() && run.begin - joined.back().end <= gap)
            joined.back().end = run.end;
        else
            joined.push_back(run);
    }
    std::erase_if(joined, [&](const FrameSpan &span) {
        for (long f = span.begin; f < span.end; ++f)
            if (features.energyDb[std::size_t(f)] > onset)
                return false;
        return true;
    });
    if (config.separateSpeechFromBed && wideBed && config.bedPeriodicity > 0)
        std::erase_if(
            joined, [&](const FrameSpan &span) { return soundsLikeBed(features, span, threshold, onset, config); });
    const long minimum = framesFor(config.minimumSpeechSeconds);
    const long pad = framesFor(config.speechPaddingSeconds);
    std::vector<FrameSpan> speech;
    for (auto span : joined) {
        if (span.length() < minimum)
            continue;
        span.begin = std::max(0L, span.begin - pad);
        span.end = std::min(n, span.end + pad);
        if (!speech.empty() && span.begin <= speech.back().end)
            speech.back().end = span.end;
        else
            speech.push_back(span);
    }
    return speech;
}

void normaliseOverSpeech(Features &features, const std::vector<FrameSpan> &speech)
{
    constexpr int D = Features::dimension;
    std::array<double, D> sum {}, sq {};
    double count = 0;
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end; ++f) {
            const float *x = features.row(f);
            for (int d = 0; d < D; ++d) {
                sum[d] += x[d];
                sq[d] += double(x[d]) * x[d];
            }
            ++count;
        }
    if (count < 2)
        return;
    std::array<float, D> mean {}, inv {};
    for (int d = 0; d < D; ++d) {
        mean[d] = float(sum[d] / count);
        const double var = sq[d] / count - double(mean[d]) * mean[d];
        inv[d] = float(1.0 / std::sqrt(std::max(var, 1e-8)));
    }
    for (long f = 0; f < features.frames; ++f) {
        float *x = features.cepstra.data() + f * D;
        for (int d = 0; d < D; ++d)
            x[d] = (x[d] - mean[d]) * inv[d];
    }
}

} // namespace diarization
