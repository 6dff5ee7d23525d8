/*
 * Builds a full table of pair scores and greedily merges the cheapest pair, recording each merge
 * as a parent link that is followed at the end to give every item its label. Input above the limit
 * takes another path: the function calls itself on each block, pools the statistics of each
 * block's clusters, then calls itself on those pooled clusters and maps the result back. Both
 * paths number labels from 0 without gaps, and the block path relies on that.
 */
#include "AgglomerativeClustering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace diarization {

std::vector<int> agglomerate(
    const std::vector<SegmentStats> &items, double penalty, std::size_t limit, std::size_t atMost)
{
    const std::size_t n = items.size();
    std::vector<int> labels(n);
    if (n == 0)
        return labels;
    if (n > limit) {
        std::vector<SegmentStats> blockClusters;
        std::vector<int> blockOf(n);
        const std::size_t block = std::max<std::size_t>(limit, 8);
        for (std::size_t first = 0; first < n; first += block) {
            const std::size_t last = std::min(n, first + block);
            std::vector<SegmentStats> part(items.begin() + long(first), items.begin() + long(last));
            // Forces each block down so that the second pass has less to do: 1000 items with a
            // limit of 400 make blocks of 400, 400 and 200, which leave at most 100, 100 and 50
            // clusters. A tiny last block still keeps one.
            const auto partLabels = agglomerate(part, penalty, limit, std::max<std::size_t>(1, part.size() / 4));
            // Labels restart at 0 in each block, so they are shifted past the clusters of earlier
            // blocks.
            const int offset = int(blockClusters.size());
            int count = 0;
            for (int l : partLabels)
                count = std::max(count, l + 1);
            blockClusters.resize(blockClusters.size() + std::size_t(count));
            for (std::size_t i = first; i < last; ++i) {
                blockOf[i] = offset + partLabels[i - first];
                blockClusters[std::size_t(blockOf[i])].merge(items[i]);
            }
        }
        const auto top = agglomerate(blockClusters, penalty, limit, atMost);
        for (std::size_t i = 0; i < n; ++i)
            labels[i] = top[std::size_t(blockOf[i])];
        return labels;
    }

    std::vector<SegmentStats> clusters = items;
    std::vector<double> own(n);
    for (std::size_t i = 0; i < n; ++i)
        own[i] = clusters[i].weightedLogDeterminant(covarianceFloor);
    std::vector<bool> alive(n, true);
    std::vector<double> table(n * n, std::numeric_limits<double>::max());
    // Negative when one Gaussian describes both clusters well enough for the parameters it saves.
    // It reads the cached values in own, which must be current for both i and j.
    auto pairScore = [&](std::size_t i, std::size_t j) {
        SegmentStats both = clusters[i];
        both.merge(clusters[j]);
        return 0.5 * (both.weightedLogDeterminant(covarianceFloor) - own[i] - own[j])
            - penalty * 0.5 * SegmentStats::parameterCount() * std::log(both.count);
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
        // A costly merge is still made while more than atMost clusters remain; below that, only
        // merges with a negative score go on.
        if (best >= 0 && remaining <= atMost)
            break;
        clusters[bi].merge(clusters[bj]);
        // Must precede the rescoring below, which reads own[bi].
        own[bi] = clusters[bi].weightedLogDeterminant(covarianceFloor);
        alive[bj] = false;
        parent[bj] = int(bi);
        --remaining;
        // Only pairs with the grown cluster have changed. Entries of the absorbed one go stale,
        // but alive masks them.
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
    // Renumbers roots without gaps: roots 0, 0, 2, 0, 2 become labels 0, 0, 1, 0, 1.
    std::vector<int> compact(n, -1);
    int next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (compact[std::size_t(root[i])] < 0)
            compact[std::size_t(root[i])] = next++;
        labels[i] = compact[std::size_t(root[i])];
    }
    return labels;
}

} // namespace diarization
