/*
 * Works out who speaks when in a recording and returns named, timed segments. Audio is turned into
 * per-frame features, an energy threshold finds the speech, and the features are normalised over
 * it. Speech is then cut where the voice seems to change, and the longer pieces are clustered into
 * speakers, by spectral clustering of embeddings or by merging under an information criterion.
 * Mixture models and Viterbi passes then refine one label per frame, the state the later stages
 * share and rewrite. Models must be set through initialize before a recording is processed.
 */
#include "diarization/Diarizer.h"

#include "DiagonalGmm.h"
#include "Features.h"
#include "GaussianStats.h"
#include "Models.h"
#include "SpectralClustering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace diarization {

namespace {

constexpr int D = Features::dimension;
using Stats = GaussianStats<D>;
// Sets the scale for the log-determinants below. It is small next to a variance of 1, so
// statistics must come from features that have already passed through normalise.
constexpr double covarianceFloor = 0.02; // features are normalised to unit variance
// Training sets larger than this are thinned by a stride rather than cut short, so the whole
// recording stays represented.
constexpr long maximumTrainingFrames = 20000;

// A half-open range of frame indices. The lists of these built below are in time order and do not
// overlap, which the joining steps and the final run building rely on.
struct Span {
    long begin = 0;
    long end = 0; // exclusive
    [[nodiscard]] long length() const { return end - begin; }
};

// Rounds to the nearest frame and turns negative durations into 0. With 10 ms frames, 0.256 s
// becomes 26 frames. A very short setting can therefore become 0, which is why some callers raise
// the result to at least 1.
long framesFor(double seconds)
{
    return std::max(0L, std::lround(seconds / Models::frameSeconds));
}

// Takes its values by copy because nth_element reorders them, while the caller's energies must
// stay in frame order. The index is truncated and nothing is interpolated: for four values and p =
// 0.5, 0.5 * 3 = 1.5 gives index 1, the second smallest.
double percentile(std::vector<float> values, double p)
{
    if (values.empty())
        return 0;
    const auto k = std::size_t(std::clamp(p, 0.0, 1.0) * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + long(k), values.end());
    return values[k];
}

/** Speech frames by an adaptive energy threshold, smoothed into stretches of speech. */
std::vector<Span> detectSpeech(const Features &features, const Config &config)
{
    const long n = features.frames;
    // The 5th and 95th percentiles stand in for the quietest and loudest frames, so a few clicks
    // or dropouts do not move the threshold. With a floor of -60 dB, a level of -20 dB, a ratio of
    // 0.3 and a minimum of 6 dB, the threshold is -60 + max(6, 12) = -48 dB.
    const double floor = percentile(features.energyDb, 0.05);
    const double level = percentile(features.energyDb, 0.95);
    const double threshold
        = floor + std::max(config.minimumSpeechThresholdDb, config.speechThresholdRatio * (level - floor));
    if (level - floor < config.minimumSpeechThresholdDb)
        return {}; // a flat recording: silence or steady noise

    std::vector<Span> runs;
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
    // Gaps are closed before short stretches are discarded, so a word broken up by brief dips is
    // measured as one stretch and not thrown away piece by piece.
    const long gap = framesFor(config.speechGapFillSeconds);
    std::vector<Span> joined;
    for (const auto &run : runs) {
        if (!joined.empty() && run.begin - joined.back().end <= gap)
            joined.back().end = run.end;
        else
            joined.push_back(run);
    }
    const long minimum = framesFor(config.minimumSpeechSeconds);
    const long pad = framesFor(config.speechPaddingSeconds);
    std::vector<Span> speech;
    for (auto span : joined) {
        if (span.length() < minimum)
            continue;
        // Padding is added only after the length test, so it cannot help a short burst to pass. It
        // is clamped to the recording, and spans that come to touch or overlap are fused. Without
        // that, frames in the overlap would be counted twice in later statistics.
        span.begin = std::max(0L, span.begin - pad);
        span.end = std::min(n, span.end + pad);
        if (!speech.empty() && span.begin <= speech.back().end)
            speech.back().end = span.end;
        else
            speech.push_back(span);
    }
    return speech;
}

/** Normalises every cepstral dimension to zero mean and unit variance over the speech frames. */
void normalise(Features &features, const std::vector<Span> &speech)
{
    // Mean and variance come from the speech frames alone, so long pauses do not skew them, but
    // the transform is applied to every frame.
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
    // One frame has no spread to measure, so the features are left as they are.
    if (count < 2)
        return;
    std::array<float, D> mean {}, inv {};
    for (int d = 0; d < D; ++d) {
        mean[d] = float(sum[d] / count);
        const double var = sq[d] / count - double(mean[d]) * mean[d];
        // The lower bound keeps a dimension that is constant over the speech from causing a
        // division by zero.
        inv[d] = float(1.0 / std::sqrt(std::max(var, 1e-8)));
    }
    for (long f = 0; f < features.frames; ++f) {
        float *x = features.cepstra.data() + f * D;
        for (int d = 0; d < D; ++d)
            x[d] = (x[d] - mean[d]) * inv[d];
    }
}

// Positive when two Gaussians describe the frames better than one even after paying for the extra
// parameters, so positive suggests two voices and negative one. For D = 20 a Gaussian has 20 + 210
// = 230 parameters, so with penalty 1 and 1000 frames in total the fit must gain more than 115 *
// ln(1000), about 794. A larger penalty means fewer cuts and more merging.
double deltaBic(const Stats &a, const Stats &b, double penalty)
{
    Stats both = a;
    both.merge(b);
    return 0.5
        * (both.weightedLogDeterminant(covarianceFloor) - a.weightedLogDeterminant(covarianceFloor)
            - b.weightedLogDeterminant(covarianceFloor))
        - penalty * 0.5 * Stats::parameterCount() * std::log(both.count);
}

/** Splits one stretch of speech where the voice on the two sides of a sliding point differs. */
void splitAtSpeakerChanges(const Features &features, Span region, const Config &config, std::vector<Span> &out)
{
    // At least one frame is required on each side of a cut, and the window is never shorter than
    // that minimum. A region too short to yield two such pieces is passed on whole.
    const long minimum = std::max(1L, framesFor(config.minimumChangeSegmentSeconds));
    const long window = std::max(minimum, framesFor(config.changeWindowSeconds));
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
    // Running statistics of the frames just before t and just after it, each side holding up to
    // `window` frames and clipped at the region's ends.
    Stats left, right;
    long leftBegin = region.begin;
    long t = region.begin + minimum;
    long rightEnd = std::min(region.end, t + window);
    leftBegin = std::max(region.begin, t - window);
    for (long f = leftBegin; f < t; ++f)
        left.add(features.row(f));
    for (long f = t; f < rightEnd; ++f)
        right.add(features.row(f));
    // Both sides keep at least `minimum` frames, so no cut can leave a shorter piece at either end
    // of the region.
    while (t <= region.end - minimum) {
        const double score = deltaBic(left, right, config.changePenalty);
        if (score > 0)
            candidates.push_back({ t, score });
        const long next = t + step;
        // Tested before the windows move, because the loop below reads frames t to next - 1, which
        // could otherwise lie beyond the region.
        if (next > region.end - minimum)
            break;
        // Moves the windows by adding and removing only the frames that change, instead of summing
        // them afresh. With a window of 200 and t going from 300 to 305, frames 300 to 304 pass
        // from right to left, 100 to 104 leave the left and 500 to 504 enter the right. The sums
        // are read again only once all of these updates are done.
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
    // One real change gives positive scores at many neighbouring points, so the strongest is taken
    // first and suppresses those closer than `minimum`. With a minimum of 50 and candidates at 300
    // (score 90), 320 (70) and 400 (40), the cuts are 300 and 400.
    std::sort(candidates.begin(), candidates.end(), [](auto a, auto b) { return a.score > b.score; });
    std::vector<long> cuts;
    for (const auto &c : candidates) {
        const bool clear
            = std::none_of(cuts.begin(), cuts.end(), [&](long cut) { return std::abs(cut - c.frame) < minimum; });
        if (clear)
            cuts.push_back(c.frame);
    }
    // Cuts were accepted in order of score, but the pieces must be emitted in time order. Together
    // they cover the region without gaps.
    std::sort(cuts.begin(), cuts.end());
    long begin = region.begin;
    for (long cut : cuts) {
        out.push_back({ begin, cut });
        begin = cut;
    }
    out.push_back({ begin, region.end });
}

/**
 * Agglomerative clustering: repeatedly merges the pair whose merge raises the information criterion
 * least, while that change is negative. Sets larger than `limit` are first clustered block by block
 * (forcing each block down to a quarter of its size at most), which keeps the pairwise table bounded.
 */
std::vector<int> agglomerate(const std::vector<Stats> &items, double penalty, std::size_t limit, std::size_t atMost)
{
    // The returned labels run from 0 without holes, numbered by first appearance; callers rely on
    // this when they size arrays by the largest label plus one. `atMost` forces merging to go on,
    // even at a positive cost, until no more than that many clusters remain. `limit` must be at
    // least 8 or exceed the item count, since a block of 8 would otherwise be split into itself
    // again.
    const std::size_t n = items.size();
    std::vector<int> labels(n);
    if (n == 0)
        return labels;
    if (n > limit) {
        std::vector<Stats> blockClusters;
        std::vector<int> blockOf(n);
        const std::size_t block = std::max<std::size_t>(limit, 8);
        for (std::size_t first = 0; first < n; first += block) {
            const std::size_t last = std::min(n, first + block);
            std::vector<Stats> part(items.begin() + long(first), items.begin() + long(last));
            // The forced reduction guarantees that the next level is smaller. With 1000 items and
            // a limit of 400, the blocks of 400, 400 and 200 leave at most 100 + 100 + 50 = 250
            // clusters, which then fit in one table.
            const auto partLabels = agglomerate(part, penalty, limit, std::max<std::size_t>(1, part.size() / 4));
            const int offset = int(blockClusters.size());
            int count = 0;
            for (int l : partLabels)
                count = std::max(count, l + 1);
            blockClusters.resize(blockClusters.size() + std::size_t(count));
            for (std::size_t i = first; i < last; ++i) {
                // Block labels restart at 0, so the offset gives each block its own range of
                // indices in blockClusters.
                blockOf[i] = offset + partLabels[i - first];
                blockClusters[std::size_t(blockOf[i])].merge(items[i]);
            }
        }
        const auto top = agglomerate(blockClusters, penalty, limit, atMost);
        for (std::size_t i = 0; i < n; ++i)
            labels[i] = top[std::size_t(blockOf[i])];
        return labels;
    }

    std::vector<Stats> clusters = items;
    // Each cluster's own weighted log-determinant is cached, so scoring a pair needs only the
    // joint one. An entry must be refreshed whenever its cluster changes.
    std::vector<double> own(n);
    for (std::size_t i = 0; i < n; ++i)
        own[i] = clusters[i].weightedLogDeterminant(covarianceFloor);
    std::vector<bool> alive(n, true);
    // Only entries with i < j are filled and read. Rows of merged-away clusters are left stale and
    // skipped through `alive`.
    std::vector<double> table(n * n, std::numeric_limits<double>::max());
    auto pairScore = [&](std::size_t i, std::size_t j) {
        Stats both = clusters[i];
        both.merge(clusters[j]);
        return 0.5 * (both.weightedLogDeterminant(covarianceFloor) - own[i] - own[j])
            - penalty * 0.5 * Stats::parameterCount() * std::log(both.count);
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            table[i * n + j] = pairScore(i, j);
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    std::size_t remaining = n;
    while (remaining > 1) {
        double best = std::numeric_limits<double>::max();
        std::size_t bi = 0, bj = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!alive[i])
                continue;
            for (std::size_t j = i + 1; j < n; ++j)
                if (alive[j] && table[i * n + j] < best) {
                    best = table[i * n + j];
                    bi = i;
                    bj = j;
                }
        }
        // A negative best cost is always merged. Once the best is no longer negative, merging goes
        // on only while there are more than `atMost` clusters; the largest possible `atMost`
        // leaves the decision to the criterion alone.
        if (best >= 0 && remaining <= atMost)
            break;
        // The lower index survives, so parent links lead to ever smaller indices and the walk to
        // the root ends. The cached value must be renewed before the scores below, which read it
        // through pairScore.
        clusters[bi].merge(clusters[bj]);
        own[bi] = clusters[bi].weightedLogDeterminant(covarianceFloor);
        alive[bj] = false;
        parent[bj] = int(bi);
        --remaining;
        // Only pairs that involve the grown cluster have changed; the other scores remain valid.
        for (std::size_t k = 0; k < n; ++k) {
            if (!alive[k] || k == bi)
                continue;
            const double s = pairScore(std::min(k, bi), std::max(k, bi));
            table[std::min(k, bi) * n + std::max(k, bi)] = s;
        }
    }
    std::vector<int> root(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t r = i;
        while (parent[r] != int(r))
            r = std::size_t(parent[r]);
        root[i] = int(r);
    }
    // Roots are indices of surviving items and have holes between them. Roots 0, 0, 2, 0, 2 become
    // labels 0, 0, 1, 0, 1.
    std::vector<int> compact(n, -1);
    int next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (compact[std::size_t(root[i])] < 0)
            compact[std::size_t(root[i])] = next++;
        labels[i] = compact[std::size_t(root[i])];
    }
    return labels;
}

// Marks a frame that has no speaker. Speaker indices must stay below it, hence the cap where
// labels are first assigned.
constexpr std::uint8_t unlabelled = 0xff;

/** Trains one mixture per speaker on its labelled frames (evenly thinned to a bounded number). */
std::vector<DiagonalGmm> trainSpeakers(const Features &features, const std::vector<Span> &speech,
    const std::vector<std::uint8_t> &labels, int speakers, int components)
{
    // Labels other than `unlabelled` must be below `speakers`, as they index this array directly.
    std::vector<long> counts(static_cast<std::size_t>(speakers), 0);
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end; ++f)
            if (labels[std::size_t(f)] != unlabelled)
                ++counts[labels[std::size_t(f)]];
    auto models = std::vector<DiagonalGmm>(static_cast<std::size_t>(speakers));
    for (int s = 0; s < speakers; ++s) {
        std::vector<const float *> frames;
        // The stride is rounded up so that the limit holds: 45000 frames give a stride of 3 and
        // 15000 training frames. Rounding down would give 2 and 22500.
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
void viterbi(const Features &features, const std::vector<Span> &speech, const std::vector<DiagonalGmm> &models,
    double switchPenalty, std::vector<std::uint8_t> &labels)
{
    // Each span is decoded on its own, so a speaker change across a pause costs nothing. Every
    // frame of every span receives a label, including those that had none before; frames outside
    // speech are not touched.
    const int S = int(models.size());
    const auto states = static_cast<std::size_t>(S);
    std::vector<double> score(states), next(states), ll(states);
    std::vector<std::uint8_t> back;
    for (const auto &span : speech) {
        const long len = span.length();
        back.assign(std::size_t(len * S), 0);
        for (long t = 0; t < len; ++t) {
            const float *x = features.row(span.begin + t);
            // A speaker whose model is empty gets a score so low that it loses to any speaker with
            // a usable model.
            for (int s = 0; s < S; ++s)
                ll[std::size_t(s)] = models[std::size_t(s)].isEmpty() ? -1e30 : models[std::size_t(s)].logLikelihood(x);
            if (t == 0) {
                score = ll;
                continue;
            }
            // The change penalty is the same for every pair, so the best previous speaker is the
            // only one worth switching from. This makes the work per frame proportional to the
            // number of speakers and not to its square.
            int bestPrevious = 0;
            for (int s = 1; s < S; ++s)
                if (score[std::size_t(s)] > score[std::size_t(bestPrevious)])
                    bestPrevious = s;
            for (int s = 0; s < S; ++s) {
                const double stay = score[std::size_t(s)];
                const double change = score[std::size_t(bestPrevious)] - switchPenalty;
                // With previous scores of -100 for A and -104 for B and a penalty of 10, B's path
                // stays with B, as -104 beats -110. With a penalty of 3 it would come from A, as
                // -103 beats -104. Ties favour staying.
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
        // Follows the stored predecessors backwards from the best final speaker. The label is
        // written before stepping back, because back[t] holds the speaker at t - 1.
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
    // If the frames of a score 6 higher per frame under their own model than under b's, and the
    // frames of b score 4 higher under theirs, the distance is 10. A side without frames adds 0.
    auto side = [&](std::size_t own, std::size_t other) {
        double sum = 0;
        for (const float *x : frames[own])
            sum += models[own].logLikelihood(x) - models[other].logLikelihood(x);
        return frames[own].empty() ? 0.0 : sum / double(frames[own].size());
    };
    return side(a, b) + side(b, a);
}

/** Merges speakers whose models are closer than `threshold`, closest pair first; returns the new count. */
int mergeSimilarSpeakers(const Features &features, const std::vector<Span> &speech, std::vector<std::uint8_t> &labels,
    int speakers, int components, double threshold)
{
    constexpr long sampleFrames = 3000;
    while (speakers > 1) {
        // Models are retrained in each round, since a merge changes the frames behind a speaker
        // and so its distances to the others.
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
                // Rounded down, so this is a loose limit: 10000 frames give a stride of 3 and 3334
                // samples, and a speaker contributes fewer than 6000 in any case.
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
        // Closes the hole left by bj so that labels stay within 0 to speakers - 1. Merging 2 into
        // 1 among four speakers turns 2 into 1 and 3 into 2. Since bi < bj, the surviving index
        // does not shift.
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

/**
 * One unit-length embedding per segment: the shift of a background mixture's means towards the segment's
 * frames (maximum a posteriori adaptation), scaled by the component weights and deviations so that
 * distances approximate the divergence between the adapted models, then centred over all segments.
 */
std::vector<std::vector<float>> segmentEmbeddings(
    const Features &features, const std::vector<Span> &speech, const std::vector<Span> &segments, const Config &config)
{
    std::vector<const float *> training;
    long total = 0;
    for (const auto &span : speech)
        total += span.length();
    const long stride = std::max(1L, (total + maximumTrainingFrames - 1) / maximumTrainingFrames);
    long seen = 0;
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end; ++f)
            if ((seen++ % stride) == 0)
                training.push_back(features.row(f));
    // One mixture is trained on all speakers together. It gives every segment the same components
    // to be compared by, so position k * D + d means the same in each embedding.
    const auto background = DiagonalGmm::train(training, D, config.backgroundComponents);
    const int K = background.components();
    std::vector<double> weights(static_cast<std::size_t>(K), 0.0);
    std::vector<double> posterior(static_cast<std::size_t>(K));
    for (const float *x : training) {
        background.posteriors(x, posterior.data());
        for (int k = 0; k < K; ++k)
            weights[std::size_t(k)] += posterior[std::size_t(k)];
    }
    // Average share of the training frames per component, as a square root because distances
    // square it again.
    for (auto &w : weights)
        w = std::sqrt(w / double(std::max<std::size_t>(1, training.size())));

    std::vector<std::vector<float>> embeddings;
    std::vector<double> occupancy(static_cast<std::size_t>(K)), first(static_cast<std::size_t>(K * D));
    for (const auto &segment : segments) {
        std::fill(occupancy.begin(), occupancy.end(), 0.0);
        std::fill(first.begin(), first.end(), 0.0);
        for (long f = segment.begin; f < segment.end; ++f) {
            const float *x = features.row(f);
            background.posteriors(x, posterior.data());
            for (int k = 0; k < K; ++k) {
                const double p = posterior[std::size_t(k)];
                if (p < 1e-4)
                    continue;
                occupancy[std::size_t(k)] += p;
                const float *m = background.mean(k);
                // Sums offsets from the component's mean, not raw values, so a segment that
                // matches the background gives a vector near zero.
                for (int d = 0; d < D; ++d)
                    first[std::size_t(k * D + d)] += p * (x[d] - m[d]);
            }
        }
        std::vector<float> e(std::size_t(K * D));
        for (int k = 0; k < K; ++k) {
            const float *inv = background.inverseVariance(k);
            // The relevance factor holds back components with little evidence. For a factor of 16
            // and a mean offset of 0.4, an occupancy of 48 gives 19.2 / 64 = 0.3, while an
            // occupancy of 16 gives only 6.4 / 32 = 0.2. With a positive factor, a component the
            // segment does not touch contributes 0.
            const double scale = weights[std::size_t(k)] / (occupancy[std::size_t(k)] + config.relevanceFactor);
            for (int d = 0; d < D; ++d)
                e[std::size_t(k * D + d)] = float(first[std::size_t(k * D + d)] * scale * std::sqrt(inv[d]));
        }
        embeddings.push_back(std::move(e));
    }
    if (embeddings.empty())
        return embeddings;
    // Subtracting the mean embedding removes what all segments share, so that the angles between
    // them reflect their differences.
    std::vector<double> centre(embeddings[0].size(), 0.0);
    for (const auto &e : embeddings)
        for (std::size_t i = 0; i < e.size(); ++i)
            centre[i] += e[i];
    for (auto &c : centre)
        c /= double(embeddings.size());
    for (auto &e : embeddings) {
        double norm = 0;
        for (std::size_t i = 0; i < e.size(); ++i) {
            e[i] = float(e[i] - centre[i]);
            norm += double(e[i]) * e[i];
        }
        // An embedding equal to the centre, as when there is only one segment, stays zero instead
        // of being divided by zero.
        const float inverse = float(1 / std::sqrt(std::max(norm, 1e-20)));
        for (auto &v : e)
            v *= inverse;
    }
    return embeddings;
}

/**
 * Spectral clustering of the segments' embeddings. At most `limit` segments (spread evenly over the
 * recording) take part; every other segment joins the cluster whose mean embedding is closest.
 */
std::vector<int> clusterByEmbeddings(const std::vector<std::vector<float>> &embeddings, const Config &config)
{
    const std::size_t n = embeddings.size();
    const std::size_t limit = std::max<std::size_t>(8, config.maximumSpectralItems);
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < std::min(n, limit); ++i)
        chosen.push_back(n <= limit ? i : i * n / limit);
    std::vector<std::vector<float>> subset;
    for (auto i : chosen)
        subset.push_back(embeddings[i]);
    const auto subsetLabels = spectralClusters(subset, config.maximumSpeakers);
    std::vector<int> labels(n, -1);
    int clusters = 0;
    for (std::size_t c = 0; c < chosen.size(); ++c) {
        labels[chosen[c]] = subsetLabels[c];
        clusters = std::max(clusters, subsetLabels[c] + 1);
    }
    if (chosen.size() < n) {
        const std::size_t dim = embeddings[0].size();
        // Sums serve as well as means here, because the cosine below divides by the centre's
        // length. The embedding's own length is left out, as it is the same for every cluster.
        std::vector<std::vector<double>> centres(std::size_t(clusters), std::vector<double>(dim, 0.0));
        for (std::size_t c = 0; c < chosen.size(); ++c)
            for (std::size_t d = 0; d < dim; ++d)
                centres[std::size_t(subsetLabels[c])][d] += subset[c][d];
        for (std::size_t i = 0; i < n; ++i) {
            if (labels[i] >= 0)
                continue;
            double best = -std::numeric_limits<double>::max();
            for (int c = 0; c < clusters; ++c) {
                double dot = 0, norm = 0;
                for (std::size_t d = 0; d < dim; ++d) {
                    dot += centres[std::size_t(c)][d] * embeddings[i][d];
                    norm += centres[std::size_t(c)][d] * centres[std::size_t(c)][d];
                }
                const double cosine = dot / std::sqrt(std::max(norm, 1e-20));
                if (cosine > best) {
                    best = cosine;
                    labels[i] = c;
                }
            }
        }
    }
    return labels;
}

} // namespace

Config defaultConfig()
{
    return Config {};
}

Manager::Manager(Config config)
    : m_config(config)
{
}

void Manager::initialize(std::shared_ptr<const Models> models)
{
    // Shared ownership keeps the models alive for as long as this object refers to them.
    m_models = std::move(models);
}

// Times in the result are offset by `atTime`. Throws Error without models, for a sample rate that
// is not positive or for a sample that is not finite; a recording without detected speech gives an
// empty result.
Result Manager::performCompleteDiarization(std::span<const float> samples, int sampleRate, double atTime) const
{
    if (!m_models)
        throw Error("the diarizer has not been initialised with its models");
    if (sampleRate <= 0)
        throw Error("the sample rate must be positive");
    for (float v : samples)
        if (!std::isfinite(v))
            throw Error("the samples contain values that are not finite numbers");

    std::vector<float> converted;
    if (sampleRate != Models::sampleRate) {
        converted = resample(samples, sampleRate, Models::sampleRate);
        // `samples` now views `converted`, which must stay intact until the features have been
        // computed.
        samples = converted;
    }
    Features features = computeFeatures(*m_models, samples);
    // `samples` may view this buffer, so it must not be read from here on.
    converted = {};
    Result result;
    const auto speech = detectSpeech(features, m_config);
    if (speech.empty())
        return result;
    // Has to follow speech detection, which supplies the frames to measure, and precede splitting
    // and clustering, whose covariance floor assumes unit variance.
    normalise(features, speech);

    std::vector<Span> segments;
    for (const auto &region : speech)
        splitAtSpeakerChanges(features, region, m_config, segments);

    // Cluster the segments long enough to describe a voice; the short ones are placed by resegmentation.
    const long clusteredMinimum = framesFor(m_config.minimumClusteredSegmentSeconds);
    std::vector<Stats> items;
    std::vector<std::size_t> itemSegment;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].length() < clusteredMinimum)
            continue;
        Stats stats;
        for (long f = segments[i].begin; f < segments[i].end; ++f)
            stats.add(features.row(f));
        items.push_back(stats);
        itemSegment.push_back(i);
    }
    if (items.empty()) {
        // Only short bursts of speech: treat them as one voice.
        Stats stats;
        for (const auto &s : segments)
            for (long f = s.begin; f < s.end; ++f)
                stats.add(features.row(f));
        items.push_back(stats);
        // This index stands for all segments together and must not be used to look one up.
        itemSegment.push_back(std::size_t(-1));
    }
    std::vector<int> clusterLabels;
    if (m_config.spectralClustering && items.size() >= std::max<std::size_t>(6, m_config.minimumSpectralItems)) {
        std::vector<Span> itemSpans;
        for (auto i : itemSegment)
            itemSpans.push_back(segments[i]);
        clusterLabels = clusterByEmbeddings(segmentEmbeddings(features, speech, itemSpans, m_config), m_config);
        // The eigenvalues cannot tell one voice from two similar ones (a single cluster has no gap to show),
        // so a single cluster is left to the information criterion below.
        if (std::all_of(clusterLabels.begin(), clusterLabels.end(), [](int l) { return l == 0; }))
            clusterLabels.clear();
        else if (m_config.clusterMergePenalty > 0) {
            // Clusters that one Gaussian describes as well as two (by the information criterion) are one voice.
            int clusters = 0;
            for (int l : clusterLabels)
                clusters = std::max(clusters, l + 1);
            std::vector<Stats> clusterStats(static_cast<std::size_t>(clusters));
            for (std::size_t k = 0; k < items.size(); ++k)
                clusterStats[std::size_t(clusterLabels[k])].merge(items[k]);
            // A limit above the item count keeps this to one table without blocks. Should
            // everything merge into one cluster here, that result stands, because the labels are
            // not empty and the fallback below is skipped.
            const auto merged = agglomerate(clusterStats, m_config.clusterMergePenalty, clusterStats.size() + 1,
                std::numeric_limits<std::size_t>::max());
            for (auto &l : clusterLabels)
                l = merged[std::size_t(l)];
        }
    }
    // Reached when spectral clustering is off, had too few items or found a single cluster.
    if (clusterLabels.empty())
        clusterLabels = agglomerate(items, m_config.clusterPenalty,
            std::max<std::size_t>(8, m_config.maximumClusteringItems), std::numeric_limits<std::size_t>::max());
    int speakers = 0;
    for (int l : clusterLabels)
        speakers = std::max(speakers, l + 1);
    // Labels are stored in one byte with 0xff reserved. Any clusters from index 249 upwards share
    // the last label, so a label of 260 becomes 249 below.
    speakers = std::min(speakers, 250);

    // Frames of segments too short to cluster stay unlabelled at first. They do not train any
    // model until a Viterbi pass has assigned them.
    std::vector<std::uint8_t> labels(std::size_t(features.frames), unlabelled);
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto label = std::uint8_t(std::min(clusterLabels[k], 249));
        if (itemSegment[k] == std::size_t(-1)) {
            for (const auto &s : segments)
                std::fill(labels.begin() + s.begin, labels.begin() + s.end, label);
        } else {
            const auto &s = segments[itemSegment[k]];
            std::fill(labels.begin() + s.begin, labels.begin() + s.end, label);
        }
    }

    if (speakers > 1 && m_config.speakerMergeDistance > 0) {
        // The Viterbi pass comes first so that speakers are compared on refined labels that also
        // cover the short segments. The models are trained from the old labels before the pass
        // overwrites them.
        viterbi(features, speech, trainSpeakers(features, speech, labels, speakers, m_config.mixtureComponents),
            m_config.speakerSwitchPenalty, labels);
        speakers = mergeSimilarSpeakers(
            features, speech, labels, speakers, m_config.mixtureComponents, m_config.speakerMergeDistance);
    }

    const long minimumSpeaker = framesFor(m_config.minimumSpeakerSeconds);
    // At least one pass runs whatever the setting, since it is what gives every speech frame a
    // speaker.
    for (int pass = 0; pass < std::max(1, m_config.resegmentationPasses); ++pass) {
        auto models = trainSpeakers(features, speech, labels, speakers, m_config.mixtureComponents);
        viterbi(features, speech, models, m_config.speakerSwitchPenalty, labels);
        // Drop speakers left with too little speech and renumber the rest.
        std::vector<long> counts(static_cast<std::size_t>(speakers), 0);
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f)
                ++counts[labels[std::size_t(f)]];
        // Maps old indices to new ones, with -1 for dropped speakers. Counts of 900, 40 and 700
        // with a minimum of 100 give 0, -1, 1.
        std::vector<int> remap(static_cast<std::size_t>(speakers), -1);
        int kept = 0;
        for (int s = 0; s < speakers; ++s)
            if (counts[std::size_t(s)] >= minimumSpeaker)
                remap[std::size_t(s)] = kept++;
        // When nobody reaches the minimum, the speaker with the most frames is kept, so that
        // speech still yields a result.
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
            // Models are copied in the order in which `remap` numbers them, so a decoded state is
            // already the new speaker index. The second decoding hands the frames of dropped
            // speakers to the remaining ones; left unlabelled, they would index past `names`
            // below.
            std::vector<DiagonalGmm> keptModels;
            for (int s = 0, i = 0; s < int(models.size()); ++s)
                if (remap[std::size_t(s)] >= 0 && i++ >= 0)
                    keptModels.push_back(models[std::size_t(s)]);
            viterbi(features, speech, keptModels, m_config.speakerSwitchPenalty, labels);
        }
    }

    // Runs of one speaker become segments; close gaps of the same speaker are bridged.
    const long bridge = framesFor(m_config.sameSpeakerGapFillSeconds);
    struct Run {
        int speaker;
        long begin, end;
    };
    std::vector<Run> runs;
    for (const auto &span : speech) {
        for (long f = span.begin; f < span.end;) {
            const int s = labels[std::size_t(f)];
            long e = f;
            while (e < span.end && labels[std::size_t(e)] == s)
                ++e;
            // Within a span, neighbouring runs belong to different speakers, so this joins the
            // last run of one span to the first of the next when the pause between them is short
            // enough.
            if (!runs.empty() && runs.back().speaker == s && f - runs.back().end <= bridge)
                runs.back().end = e;
            else
                runs.push_back({ s, f, e });
            f = e;
        }
    }
    // Names follow the order of first appearance, with 0 meaning not yet named: runs of speakers
    // 2, 0, 2 become S1, S2, S1. The speaker count therefore includes only those who occur in the
    // result.
    std::vector<int> names(std::size_t(std::max(speakers, 1)), 0);
    int named = 0;
    for (const auto &run : runs) {
        int &name = names[std::size_t(run.speaker)];
        if (name == 0)
            name = ++named;
        result.segments.push_back(
            { "S" + std::to_string(name), float(atTime + frameTime(run.begin)), float(atTime + frameTime(run.end)) });
    }
    result.speakerCount = named;
    return result;
}

} // namespace diarization
