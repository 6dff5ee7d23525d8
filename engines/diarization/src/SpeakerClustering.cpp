/*
 * Assigns a voice number to the frames of each segment long enough to be clustered, choosing
 * between two routes. With enough segments, their embeddings are clustered spectrally and the
 * resulting clusters may then be merged by their pooled statistics. With too few, or when the
 * spectral route finds just one cluster, the segments' statistics are merged agglomeratively
 * instead. Both routes produce one label per item, and the item's remembered segment index carries
 * that label back to the frames.
 */
#include "SpeakerClustering.h"

#include "AgglomerativeClustering.h"
#include "SegmentEmbeddings.h"
#include "SpectralClustering.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace diarization {

namespace {

/**
 * Spectral clustering of the segments' embeddings. At most `limit` segments (spread evenly over the
 * recording) take part; every other segment joins the cluster whose mean embedding is closest.
 */
std::vector<int> clusterByEmbeddings(const std::vector<std::vector<float>> &embeddings, const Config &config)
{
    const std::size_t n = embeddings.size();
    const std::size_t limit = std::max<std::size_t>(8, config.maximumSpectralItems);
    std::vector<std::size_t> chosen;
    // Index scaling spreads the choice evenly: 1000 segments with a limit of 400 give 0, 2, 5, 7
    // and so on. No index repeats, because this form is used only when n exceeds the limit.
    for (std::size_t i = 0; i < std::min(n, limit); ++i)
        chosen.push_back(n <= limit ? i : i * n / limit);
    std::vector<std::vector<float>> subset;
    for (auto i : chosen)
        subset.push_back(embeddings[i]);
    const auto subsetLabels = spectralClusters(subset, config.maximumSpeakers, config.extraSpectralClusters);
    // The value -1 marks segments outside the subset, which the nearest-centre pass below looks
    // for.
    std::vector<int> labels(n, -1);
    int clusters = 0;
    for (std::size_t c = 0; c < chosen.size(); ++c) {
        labels[chosen[c]] = subsetLabels[c];
        clusters = std::max(clusters, subsetLabels[c] + 1);
    }
    if (chosen.size() < n) {
        const std::size_t dim = embeddings[0].size();
        // Sums are kept rather than means, since the cosine below does not depend on a centre's
        // length.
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
                // The embedding's own length is left out: it is the same for every cluster, so it
                // cannot change which one wins.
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

int clusterSegments(const Features &features, const EmbeddingBackground &background,
    const std::vector<FrameSpan> &segments, const Config &config, FrameLabels &labels)
{
    const long clusteredMinimum = framesFor(config.minimumClusteredSegmentSeconds);
    std::vector<SegmentStats> items;
    std::vector<std::size_t> itemSegment;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Skipped segments get no item, so item numbers and segment numbers differ; itemSegment
        // maps one to the other.
        if (segments[i].length() < clusteredMinimum)
            continue;
        SegmentStats stats;
        for (long f = segments[i].begin; f < segments[i].end; ++f)
            stats.add(features.row(f));
        items.push_back(stats);
        itemSegment.push_back(i);
    }
    if (items.empty()) {
        // Only short bursts of speech: treat them as one voice.
        SegmentStats stats;
        for (const auto &s : segments)
            for (long f = s.begin; f < s.end; ++f)
                stats.add(features.row(f));
        items.push_back(stats);
        // This index stands for all segments together. It must not be used to index segments, and
        // the label-writing loop at the end tests for it first.
        itemSegment.push_back(std::size_t(-1));
    }
    std::vector<int> clusterLabels;
    // The lower bound of 6 also keeps the single pooled item, whose index is no real segment, out
    // of this branch.
    if (config.spectralClustering && items.size() >= std::max<std::size_t>(6, config.minimumSpectralItems)) {
        std::vector<FrameSpan> itemSpans;
        for (auto i : itemSegment)
            itemSpans.push_back(segments[i]);
        clusterLabels = clusterByEmbeddings(segmentEmbeddings(features, background, itemSpans, config), config);
        // The eigenvalues cannot tell one voice from two similar ones (a single cluster has no gap to show),
        // so a single cluster is left to the information criterion below.
        if (std::all_of(clusterLabels.begin(), clusterLabels.end(), [](int l) { return l == 0; }))
            clusterLabels.clear();
        else if (config.clusterMergePenalty > 0) {
            // Clusters that one Gaussian describes as well as two (by the information criterion) are one voice.
            int clusters = 0;
            for (int l : clusterLabels)
                clusters = std::max(clusters, l + 1);
            std::vector<SegmentStats> clusterStats(static_cast<std::size_t>(clusters));
            for (std::size_t k = 0; k < items.size(); ++k)
                clusterStats[std::size_t(clusterLabels[k])].merge(items[k]);
            // Each cluster enters as one item, so the result is indexed by old cluster number and
            // holds the merged one. If clusters 0 and 2 are joined, merged[0] equals merged[2] and
            // their segments end up with the same label.
            const auto merged = agglomerate(clusterStats, config.clusterMergePenalty, clusterStats.size() + 1,
                std::numeric_limits<std::size_t>::max());
            for (auto &l : clusterLabels)
                l = merged[std::size_t(l)];
        }
    }
    // Empty here means that the spectral route was not taken or that its single cluster was
    // discarded.
    if (clusterLabels.empty())
        clusterLabels = agglomerate(items, config.clusterPenalty,
            std::max<std::size_t>(8, config.maximumClusteringItems), std::numeric_limits<std::size_t>::max());
    int speakers = 0;
    for (int l : clusterLabels)
        speakers = std::max(speakers, l + 1);
    // Labels are stored in one byte per frame, so the count is capped here and the labels are
    // capped to match below. With 260 clusters, those numbered 249 to 259 all share label 249 and
    // 250 is returned.
    speakers = std::min(speakers, 250);

    // Every frame is reset first, so earlier labels do not survive and the frames of skipped
    // segments stay unlabelled.
    labels.assign(std::size_t(features.frames), unlabelled);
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

    return speakers;
}

} // namespace diarization
