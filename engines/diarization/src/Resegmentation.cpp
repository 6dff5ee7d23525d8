#include "Resegmentation.h"

#include "DiagonalGmm.h"

#include <algorithm>
#include <limits>

namespace diarization {

namespace {

constexpr int D = Features::dimension;

/** Trains one mixture per speaker on its labelled frames (evenly thinned to a bounded number). */
std::vector<DiagonalGmm> trainSpeakers(const Features &features, const std::vector<FrameSpan> &speech,
    const FrameLabels &labels, int speakers, int components)
{
    std::vector<long> counts(static_cast<std::size_t>(speakers), 0);
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end; ++f)
            if (labels[std::size_t(f)] != unlabelled)
                ++counts[labels[std::size_t(f)]];
    auto models = std::vector<DiagonalGmm>(static_cast<std::size_t>(speakers));
    for (int s = 0; s < speakers; ++s) {
        std::vector<const float *> frames;
        const long stride = std::max(1L, (counts[std::size_t(s)] + maximumTrainingFrames - 1) / maximumTrainingFrames);
        long seen = 0;
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f)
                if (labels[std::size_t(f)] == s && (seen++ % stride) == 0)
                    frames.push_back(features.row(f));
        models[std::size_t(s)] = DiagonalGmm::train(frames, D, components);
    }
    return models;
}

/** Relabels every speech frame by a Viterbi pass over the speakers with a fixed cost per change. */
void viterbi(const Features &features, const std::vector<FrameSpan> &speech, const std::vector<DiagonalGmm> &models,
    double switchPenalty, FrameLabels &labels)
{
    const int S = int(models.size());
    const auto states = static_cast<std::size_t>(S);
    std::vector<double> score(states), next(states), ll(states);
    std::vector<std::uint8_t> back;
    for (const auto &span : speech) {
        const long len = span.length();
        back.assign(std::size_t(len * S), 0);
        for (long t = 0; t < len; ++t) {
            const float *x = features.row(span.begin + t);
            for (int s = 0; s < S; ++s)
                ll[std::size_t(s)] = models[std::size_t(s)].isEmpty() ? -1e30 : models[std::size_t(s)].logLikelihood(x);
            if (t == 0) {
                score = ll;
                continue;
            }
            int bestPrevious = 0;
            for (int s = 1; s < S; ++s)
                if (score[std::size_t(s)] > score[std::size_t(bestPrevious)])
                    bestPrevious = s;
            for (int s = 0; s < S; ++s) {
                const double stay = score[std::size_t(s)];
                const double change = score[std::size_t(bestPrevious)] - switchPenalty;
                if (stay >= change) {
                    next[std::size_t(s)] = stay + ll[std::size_t(s)];
                    back[std::size_t(t * S + s)] = std::uint8_t(s);
                } else {
                    next[std::size_t(s)] = change + ll[std::size_t(s)];
                    back[std::size_t(t * S + s)] = std::uint8_t(bestPrevious);
                }
            }
            std::swap(score, next);
        }
        int state = int(std::max_element(score.begin(), score.end()) - score.begin());
        for (long t = len - 1; t >= 0; --t) {
            labels[std::size_t(span.begin + t)] = std::uint8_t(state);
            state = back[std::size_t(t * S + state)];
        }
    }
}

/**
 * Per-frame cross-likelihood distance between two speakers: how much worse each one's frames fit the
 * other's model than their own. Independent of how much each speaker said.
 */
double crossDistance(const std::vector<std::vector<const float *>> &frames, const std::vector<DiagonalGmm> &models,
    std::size_t a, std::size_t b)
{
    auto side = [&](std::size_t own, std::size_t other) {
        double sum = 0;
        for (const float *x : frames[own])
            sum += models[own].logLikelihood(x) - models[other].logLikelihood(x);
        return frames[own].empty() ? 0.0 : sum / double(frames[own].size());
    };
    return side(a, b) + side(b, a);
}

/** Merges speakers whose models are closer than `threshold`, closest pair first; returns the new count. */
int mergeSimilarSpeakers(const Features &features, const std::vector<FrameSpan> &speech, FrameLabels &labels,
    int speakers, int components, double threshold)
{
    constexpr long sampleFrames = 3000;
    while (speakers > 1) {
        auto models = trainSpeakers(features, speech, labels, speakers, components);
        std::vector<std::vector<const float *>> frames(static_cast<std::size_t>(speakers));
        std::vector<long> counts(static_cast<std::size_t>(speakers), 0);
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f)
                if (labels[std::size_t(f)] != unlabelled)
                    ++counts[labels[std::size_t(f)]];
        std::vector<long> seen(static_cast<std::size_t>(speakers), 0);
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f) {
                const auto s = labels[std::size_t(f)];
                if (s == unlabelled)
                    continue;
                const long stride = std::max(1L, counts[s] / sampleFrames);
                if (seen[s]++ % stride == 0)
                    frames[s].push_back(features.row(f));
            }
        double best = std::numeric_limits<double>::max();
        std::size_t bi = 0, bj = 0;
        for (std::size_t i = 0; i < std::size_t(speakers); ++i)
            for (std::size_t j = i + 1; j < std::size_t(speakers); ++j) {
                const double d = crossDistance(frames, models, i, j);
                if (d < best) {
                    best = d;
                    bi = i;
                    bj = j;
                }
            }
        if (best >= threshold)
            break;
        for (auto &l : labels) {
            if (l == bj)
                l = std::uint8_t(bi);
            else if (l != unlabelled && l > bj)
                --l;
        }
        --speakers;
    }
    return speakers;
}

} // namespace

int resegment(const Features &features, const std::vector<FrameSpan> &speech, const Config &config, FrameLabels &labels,
    int speakers)
{
    if (speakers > 1 && config.speakerMergeDistance > 0) {
        viterbi(features, speech, trainSpeakers(features, speech, labels, speakers, config.mixtureComponents),
            config.speakerSwitchPenalty, labels);
        speakers = mergeSimilarSpeakers(
            features, speech, labels, speakers, config.mixtureComponents, config.speakerMergeDistance);
    }

    const long minimumSpeaker = framesFor(config.minimumSpeakerSeconds);
    for (int pass = 0; pass < std::max(1, config.resegmentationPasses); ++pass) {
        auto models = trainSpeakers(features, speech, labels, speakers, config.mixtureComponents);
        viterbi(features, speech, models, config.speakerSwitchPenalty, labels);
        // Drop speakers left with too little speech and renumber the rest.
        std::vector<long> counts(static_cast<std::size_t>(speakers), 0);
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f)
                ++counts[labels[std::size_t(f)]];
        std::vector<int> remap(static_cast<std::size_t>(speakers), -1);
        int kept = 0;
        for (int s = 0; s < speakers; ++s)
            if (counts[std::size_t(s)] >= minimumSpeaker)
                remap[std::size_t(s)] = kept++;
        if (kept == 0) {
            const int largest = int(std::max_element(counts.begin(), counts.end()) - counts.begin());
            remap[std::size_t(largest)] = kept++;
        }
        const bool dropped = kept < speakers;
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f) {
                const int r = remap[labels[std::size_t(f)]];
                labels[std::size_t(f)] = r < 0 ? unlabelled : std::uint8_t(r);
            }
        speakers = kept;
        if (dropped) {
            std::vector<DiagonalGmm> keptModels;
            for (int s = 0, i = 0; s < int(models.size()); ++s)
                if (remap[std::size_t(s)] >= 0 && i++ >= 0)
                    keptModels.push_back(models[std::size_t(s)]);
            viterbi(features, speech, keptModels, config.speakerSwitchPenalty, labels);
        }
    }

    return speakers;
}

} // namespace diarization
