/*
 * Turns stretches of speech into vectors that can be compared by dot product, in two steps that
 * share one background mixture. The mixture is first trained on a thinned set of speech frames,
 * and the same frames then give each component's weight. For each segment, the frames' deviations
 * from the component means are gathered by posterior, shrunk where evidence is thin, and laid out
 * as one vector of components times dimensions. Centring and scaling come last because they need
 * the whole set, so a segment's vector depends on which others were passed with it.
 */
#include "SegmentEmbeddings.h"

#include "DiagonalGmm.h"

#include <algorithm>
#include <cmath>

namespace diarization {

EmbeddingBackground trainEmbeddingBackground(
    const Features &features, const std::vector<FrameSpan> &speech, const Config &config)
{
    constexpr int D = Features::dimension;
    std::vector<const float *> training;
    long total = 0;
    for (const auto &span : speech)
        total += span.length();
    // Rounded up so that the kept frames never exceed the maximum: speech of 2.5 times the maximum
    // gives a stride of 3, not 2.
    const long stride = std::max(1L, (total + maximumTrainingFrames - 1) / maximumTrainingFrames);
    long seen = 0;
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end; ++f)
            if ((seen++ % stride) == 0)
                training.push_back(features.row(f));
    auto background = DiagonalGmm::train(training, D, config.backgroundComponents);
    const int K = background.components();
    std::vector<double> weights(static_cast<std::size_t>(K), 0.0);
    std::vector<double> posterior(static_cast<std::size_t>(K));
    for (const float *x : training) {
        background.posteriors(x, posterior.data());
        for (int k = 0; k < K; ++k)
            weights[std::size_t(k)] += posterior[std::size_t(k)];
    }
    // The summed posteriors over the frame count are the component's average share. The square
    // root is stored because the weight multiplies a vector, so squared distances carry the share
    // itself.
    for (auto &w : weights)
        w = std::sqrt(w / double(std::max<std::size_t>(1, training.size())));
    return { std::move(background), std::move(weights) };
}

std::vector<std::vector<float>> segmentEmbeddings(const Features &features, const EmbeddingBackground &prepared,
    const std::vector<FrameSpan> &segments, const Config &config)
{
    constexpr int D = Features::dimension;
    const auto &background = prepared.mixture;
    const auto &weights = prepared.weights;
    const int K = background.components();
    std::vector<double> posterior(static_cast<std::size_t>(K));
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
                // Components that hardly claim the frame are skipped, which saves the inner loop
                // over the dimensions at a negligible change to the sums.
                if (p < 1e-4)
                    continue;
                occupancy[std::size_t(k)] += p;
                const float *m = background.mean(k);
                for (int d = 0; d < D; ++d)
                    first[std::size_t(k * D + d)] += p * (x[d] - m[d]);
            }
        }
        std::vector<float> e(std::size_t(K * D));
        for (int k = 0; k < K; ++k) {
            const float *inv = background.inverseVariance(k);
            // Dividing by occupancy plus the relevance factor shrinks the mean shift where few
            // frames were seen: with both at 10, half of the observed shift remains.
            const double scale = weights[std::size_t(k)] / (occupancy[std::size_t(k)] + config.relevanceFactor);
            for (int d = 0; d < D; ++d)
                e[std::size_t(k * D + d)] = float(first[std::size_t(k * D + d)] * scale * std::sqrt(inv[d]));
        }
        embeddings.push_back(std::move(e));
    }
    if (embeddings.empty())
        return embeddings;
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
        // The floor matters when a vector equals the centre, as a lone segment's does: it stays
        // all zero instead of being divided by zero.
        const float inverse = float(1 / std::sqrt(std::max(norm, 1e-20)));
        for (auto &v : e)
            v *= inverse;
    }
    return embeddings;
}

} // namespace diarization
