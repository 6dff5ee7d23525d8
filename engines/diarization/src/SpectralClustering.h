#pragma once

#include <cstddef>
#include <vector>

namespace diarization {

/**
 * Clusters items given by unit-length embeddings without knowing how many groups there are: a
 * cosine affinity pruned to each item's p nearest neighbours, the Laplacian's eigenvalues giving the
 * number of groups by their largest gap (p chosen where that gap is clearest relative to p), then
 * k-means on the leading eigenvectors. Returns one label per item, labels 0..k-1.
 *
 * When the gap shows several groups, `extraClusters` more are made than it shows (at most maximumClusters):
 * two close groups share one gap, and a later check that can tell voices apart merges what was split in vain.
 * A positive `forcedClusters` makes exactly that many groups (at most maximumClusters), p chosen for its gap.
 */
[[nodiscard]] std::vector<int> spectralClusters(const std::vector<std::vector<float>> &embeddings, int maximumClusters,
    int extraClusters = 0, int forcedClusters = 0);

/** Eigenvalues (ascending) and eigenvectors (column j of the row-major n x n result) of a symmetric matrix. */
void symmetricEigen(
    std::vector<double> matrix, std::size_t n, std::vector<double> &values, std::vector<double> &vectors);

} // namespace diarization
