#pragma once

#include "InformationCriterion.h"

#include <cstddef>
#include <vector>

namespace diarization {

/**
 * Agglomerative clustering: repeatedly merges the pair whose merge raises the information criterion
 * least, while that change is negative (and, whatever the change, while more than `atMost` clusters
 * remain). Sets larger than `limit` are first clustered block by block (forcing each block down to a
 * quarter of its size at most), which keeps the pairwise table bounded. Returns labels 0..k-1 in order
 * of first appearance.
 */
[[nodiscard]] std::vector<int> agglomerate(
    const std::vector<SegmentStats> &items, double penalty, std::size_t limit, std::size_t atMost);

} // namespace diarization
