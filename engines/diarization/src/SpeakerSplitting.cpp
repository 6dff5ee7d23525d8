#include "SpeakerSplitting.h"

#include "Resegmentation.h"
#include "SegmentEmbeddings.h"
#include "SpectralClustering.h"

#include <algorithm>

namespace diarization {

namespace {

/** How often the refinement of a split cuts its units, each time followed by moves of whole units. */
constexpr int splitCutRounds = 1;

struct Split {
    double distance = 0;
    FrameLabels halves; ///< 0 or 1 on the frames of the speaker that was split, `unlabelled` elsewhere
};

/**
 * A unit in which the change from one voice to the other went unseen is cut once, where the two mixtures part it
 * best, when the cut gains more than `penalty` (log-likelihood) and leaves both pieces at least `shortest` frames;
 * each piece goes to the side that explains it. `fit` holds, per unit, how much better the first mixture explains
 * each frame than the second. Returns whether any unit was cut.
 */
bool cutUnits(const std::vector<std::vector<double>> &fit, long shortest, double penalty, std::vector<FrameSpan> &units,
    std::vector<int> &side)
{
    shortest = std::max(1L, shortest);
    std::vector<FrameSpan> pieces;
    std::vector<int> pieceSide;
    bool cut = false;
    for (std::size_t u = 0; u < units.size(); ++u) {
        const long length = units[u].length();
        long at = -1;
        double atFirst = 0;
        if (length >= 2 * shortest) {
            double whole = 0;
            for (double x : fit[u])
                whole += x;
            double first = 0, bestGain = penalty;
            for (long k = 0; k < length - shortest; ++k) {
                first += fit[u][std::size_t(k)];
                if (k + 1 < shortest)
                    continue;
                const double second = whole - first;
                if ((first >= 0) == (second >= 0))
                    continue;
                const double gain = std::abs(first) + std::abs(second) - std::abs(whole);
                if (gain > bestGain) {
                    bestGain = gain;
                    at = k + 1;
                    atFirst = first;
                }
            }
        }
        if (at < 0) {
            pieces.push_back(units[u]);
            pieceSide.push_back(side[u]);
            continue;
        }
        const int firstSide = atFirst >= 0 ? 0 : 1;
        pieces.push_back({ units[u].begin, units[u].begin + at });
        pieceSide.push_back(firstSide);
        pieces.push_back({ units[u].begin + at, units[u].end });
        pieceSide.push_back(1 - firstSide);
        cut = true;
    }
    units = std::move(pieces);
    side = std::move(pieceSide);
    return cut;
}

/**
 * Refines a split of `units` (stretches or blocks of one speaker; side 0, 1, or -1 for none yet): whole units move
 * to the half whose mixture explains them better, until none moves, since a voice cut frame by frame falls apart
 * into its sounds, which always look like two voices. When the configuration asks for it, the units are then cut
 * where the halves part them, and move again. Returns the halves' held-out distance, or none when a half keeps less
 * than the minimum speech.
 */
Split refineSplit(const Features &features, std::vector<FrameSpan> units, std::vector<int> side, const Config &config,
    std::size_t frames)
{
    Split result;
    FrameLabels halves(frames, unlabelled);
    auto markHalves = [&] {
        for (std::size_t u = 0; u < units.size(); ++u)
            std::fill(halves.begin() + units[u].begin, halves.begin() + units[u].end,
                side[u] < 0 ? unlabelled : std::uint8_t(side[u]));
    };
    // How much better the first half's mixture explains each frame of each unit than the second's.
    std::vector<std::vector<double>> fit;
    auto measure = [&] {
        markHalves();
        const auto models = trainSpeakers(features, units, halves, 2, config.mixtureComponents);
        if (models[0].isEmpty() || models[1].isEmpty())
            return false;
        fit.resize(units.size());
        for (std::size_t u = 0; u < units.size(); ++u) {
            fit[u].resize(std::size_t(units[u].length()));
            for (long f = units[u].begin; f < units[u].end; ++f) {
                const float *x = features.row(f);
                fit[u][std::size_t(f - units[u].begin)] = models[0].logLikelihood(x) - models[1].logLikelihood(x);
            }
        }
        return true;
    };
    for (int round = 0;; ++round) {
        bool settled = false;
        for (int pass = 0; pass < 4 && !settled; ++pass) {
            if (!measure())
                return result;
            settled = true;
            for (std::size_t u = 0; u < units.size(); ++u) {
                double total = 0;
                for (double x : fit[u])
                    total += x;
                const int better = total >= 0 ? 0 : 1;
                settled &= better == side[u];
                side[u] = better;
            }
        }
        if (!config.splitCutsUnits || round == splitCutRounds)
            break;
        // Once no unit moved, the fit is that of the halves as they stand; otherwise it is measured again.
        if (!settled && !measure())
            return result;
        if (!cutUnits(fit, framesFor(config.minimumClusteredSegmentSeconds), config.speakerSwitchPenalty, units, side))
            break;
    }
    markHalves();
    long counts[2] = { 0, 0 };
    for (const auto &unit : units)
        counts[halves[std::size_t(unit.begin)]] += unit.length();
    const long minimum = framesFor(config.minimumSplitSeconds);
    if (counts[0] < minimum || counts[1] < minimum)
        return result;
    result.distance = heldOutDistances(features, units, halves, 2, config.mixtureComponents)[1];
    result.halves = std::move(halves);
    return result;
}

/** The speaker's stretches cut in two by their embeddings, then refined. */
Split splitByStretches(const Features &features, const EmbeddingBackground &background,
    const std::vector<FrameSpan> &stretches, const Config &config, std::size_t frames)
{
    // At most the bounded number of stretches (spread evenly) are cut in two by their embeddings; the others
    // start on no side and join one with the first pass of the refinement.
    const std::size_t limit = std::max<std::size_t>(8, config.maximumSpectralItems);
    std::vector<FrameSpan> chosen;
    std::vector<std::size_t> chosenIndex;
    for (std::size_t i = 0; i < std::min(stretches.size(), limit); ++i) {
        chosenIndex.push_back(stretches.size() <= limit ? i : i * stretches.size() / limit);
        chosen.push_back(stretches[chosenIndex.back()]);
    }
    const auto groups = spectralClusters(segmentEmbeddings(features, background, chosen, config), 2, 0, 2);
    std::vector<int> side(stretches.size(), -1);
    for (std::size_t c = 0; c < chosen.size(); ++c)
        side[chosenIndex[c]] = groups[c];
    return refineSplit(features, stretches, std::move(side), config, frames);
}

/**
 * A voice that said little, only inside segments it shares with another, has no stretches of its own. The
 * speaker's speech in blocks of a second instead, those its mixture fits worst (against the background of all
 * speech) starting on the other side, then refined. Its distance is divided by `Config::blockSplitFactor`: blocks
 * are cut where no change of speaker was seen, so they can part one voice by what it said.
 */
Split splitByBlocks(const Features &features, const std::vector<FrameSpan> &speech,
    const EmbeddingBackground &background, const Config &config, const FrameLabels &labels, int speaker)
{
    std::vector<FrameSpan> blocks;
    constexpr long blockFrames = 100;
    for (const auto &run : runsOf(speech, labels, speaker, blockFrames / 2)) {
        const long count = std::max(1L, run.length() / blockFrames);
        for (long b = 0; b < count; ++b)
            blocks.push_back({ run.begin + run.length() * b / count, run.begin + run.length() * (b + 1) / count });
    }
    if (blocks.size() < std::max<std::size_t>(6, config.minimumSplitItems))
        return {};
    FrameLabels own(labels.size(), unlabelled);
    for (const auto &block : blocks)
        std::fill(own.begin() + block.begin, own.begin() + block.end, std::uint8_t(0));
    const auto model = trainSpeakers(features, blocks, own, 1, config.mixtureComponents)[0];
    std::vector<double> fit(blocks.size(), 0.0);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        for (long f = blocks[b].begin; f < blocks[b].end; ++f)
            fit[b] += model.logLikelihood(features.row(f)) - background.mixture.logLikelihood(features.row(f));
        fit[b] /= double(blocks[b].length());
    }
    auto sorted = fit;
    const auto k = std::min(blocks.size() - 1, std::size_t(double(blocks.size()) * config.blockSplitShare));
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(k), sorted.end());
    std::vector<int> side(blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b)
        side[b] = fit[b] < sorted[k] ? 1 : 0;
    auto split = refineSplit(features, blocks, std::move(side), config, labels.size());
    split.distance /= std::max(1.0, config.blockSplitFactor);
    return split;
}

/** The farther of the speaker's two candidate splits (by stretches, and by blocks when asked for). */
Split trySplit(const Features &features, const std::vector<FrameSpan> &speech, const EmbeddingBackground &background,
    const std::vector<FrameSpan> &segments, const Config &config, const FrameLabels &labels, int speaker)
{
    // The speaker's stretches: its frames within each change-detection segment, a second or more.
    const auto stretches = runsOf(segments, labels, speaker, framesFor(config.minimumClusteredSegmentSeconds));
    if (stretches.size() < std::max<std::size_t>(6, config.minimumSplitItems))
        return {};
    auto split = splitByStretches(features, background, stretches, config, labels.size());
    if (config.splitByBlocks) {
        auto byBlocks = splitByBlocks(features, speech, background, config, labels, speaker);
        if (byBlocks.distance > split.distance)
            split = std::move(byBlocks);
    }
    return split;
}

} // namespace

int splitMergedSpeakers(const Features &features, const std::vector<FrameSpan> &speech,
    const EmbeddingBackground &background, const std::vector<FrameSpan> &segments, const Config &config,
    FrameLabels &labels, int speakers)
{
    if (config.splitDistance <= 0 || speakers < 1)
        return speakers;
    while (speakers < std::min(config.maximumSpeakers, 249)) {
        Split best;
        int bestSpeaker = -1;
        for (int s = 0; s < speakers; ++s) {
            auto split = trySplit(features, speech, background, segments, config, labels, s);
            if (split.distance > best.distance) {
                best = std::move(split);
                bestSpeaker = s;
            }
        }
        if (bestSpeaker < 0 || best.distance < config.splitDistance)
            break;
        for (std::size_t f = 0; f < labels.size(); ++f)
            if (best.halves[f] == 1)
                labels[f] = std::uint8_t(speakers);
        ++speakers;
        relabel(features, speech, labels, speakers, config.mixtureComponents, config.speakerSwitchPenalty);
    }
    return speakers;
}

} // namespace diarization
