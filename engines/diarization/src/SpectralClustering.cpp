/*
 * Clusters vectors by linking each to its most similar neighbours and reading the number of groups
 * from the eigenvalues of that graph. Several neighbour counts are tried, and the one with the
 * clearest eigenvalue gap for its size supplies both the cluster count and the eigenvectors. Each
 * item then becomes a short row of eigenvector entries, and k-means groups those rows. The
 * eigenvalues must come out in ascending order, since both the gap search and the choice of
 * columns rely on it. Nothing is random, so equal input gives equal labels.
 */
#include "SpectralClustering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace diarization {

// Takes a symmetric row-major n x n matrix by value, because the rotations overwrite it. Column j
// of `vectors` belongs to `values[j]`, smallest value first.
void symmetricEigen(std::vector<double> a, std::size_t n, std::vector<double> &values, std::vector<double> &vectors)
{
    // Cyclic Jacobi rotations; the sizes here are bounded (a few hundred), where this is fast enough and exact.
    std::vector<double> v(n * n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        v[i * n + i] = 1;
    for (int sweep = 0; sweep < 60; ++sweep) {
        double off = 0, total = 0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                const double x = a[i * n + j] * a[i * n + j];
                total += x;
                if (i != j)
                    off += x;
            }
        // The off-diagonal part is judged relative to the whole matrix, so the scale of the input
        // does not matter. An all-zero matrix stops at once.
        if (off <= 1e-22 * std::max(total, 1e-300))
            break;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q) {
                const double apq = a[p * n + q];
                if (std::abs(apq) < 1e-300)
                    continue;
                const double theta = (a[q * n + q] - a[p * n + p]) / (2 * apq);
                // This is the smaller of the two tangents that zero the entry, so no rotation
                // exceeds 45 degrees. For diagonal entries 2 and 2 with 1 between them, theta is 0
                // and t is 1, which leaves 1 and 3 on the diagonal.
                const double t = (theta >= 0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                // The rotation is applied to the columns and then to the rows; both are needed to
                // keep the matrix symmetric and its eigenvalues unchanged.
                for (std::size_t k = 0; k < n; ++k) {
                    const double akp = a[k * n + p], akq = a[k * n + q];
                    a[k * n + p] = c * akp - s * akq;
                    a[k * n + q] = s * akp + c * akq;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double apk = a[p * n + k], aqk = a[q * n + k];
                    a[p * n + k] = c * apk - s * aqk;
                    a[q * n + k] = s * apk + c * aqk;
                }
                // The same column rotation is accumulated here, which turns the identity into the
                // eigenvectors.
                for (std::size_t k = 0; k < n; ++k) {
                    const double vkp = v[k * n + p], vkq = v[k * n + q];
                    v[k * n + p] = c * vkp - s * vkq;
                    v[k * n + q] = s * vkp + c * vkq;
                }
            }
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](auto x, auto y) { return a[x * n + x] < a[y * n + y]; });
    values.resize(n);
    vectors.assign(n * n, 0);
    for (std::size_t j = 0; j < n; ++j) {
        values[j] = a[order[j] * n + order[j]];
        for (std::size_t i = 0; i < n; ++i)
            vectors[i * n + j] = v[i * n + order[j]];
    }
}

namespace {

/** k-means with farthest-point seeding from the first row; deterministic. */
std::vector<int> kmeans(const std::vector<double> &rows, std::size_t n, std::size_t dim, int k)
{
    std::vector<double> centres;
    centres.insert(centres.end(), rows.begin(), rows.begin() + long(dim));
    std::vector<double> nearest(n, std::numeric_limits<double>::max());
    auto distance = [&](std::size_t i, const double *c) {
        double s = 0;
        for (std::size_t d = 0; d < dim; ++d) {
            const double x = rows[i * dim + d] - c[d];
            s += x * x;
        }
        return s;
    };
    while (int(centres.size() / dim) < k) {
        const double *last = centres.data() + centres.size() - dim;
        std::size_t far = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Only the newest centre has to be compared, since `nearest` already holds the
            // smallest distance to the earlier ones.
            nearest[i] = std::min(nearest[i], distance(i, last));
            if (nearest[i] > nearest[far])
                far = i;
        }
        // When all rows coincide, this adds a copy of the first row. Ties go to the lower cluster
        // number, so the copy attracts no rows and some numbers below k may go unused.
        centres.insert(centres.end(), rows.begin() + long(far * dim), rows.begin() + long((far + 1) * dim));
    }
    std::vector<int> labels(n, 0);
    for (int it = 0; it < 50; ++it) {
        bool changed = false;
        for (std::size_t i = 0; i < n; ++i) {
            int best = 0;
            double bestDistance = std::numeric_limits<double>::max();
            for (int c = 0; c < k; ++c) {
                const double d = distance(i, centres.data() + std::size_t(c) * dim);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = c;
                }
            }
            changed |= labels[i] != best;
            labels[i] = best;
        }
        // Labels start at zero, so a first pass that puts every row in cluster 0 looks unchanged;
        // the centres are still updated once before stopping.
        if (!changed && it > 0)
            break;
        std::vector<double> sums(std::size_t(k) * dim, 0.0);
        std::vector<int> counts(std::size_t(k), 0);
        for (std::size_t i = 0; i < n; ++i) {
            ++counts[std::size_t(labels[i])];
            for (std::size_t d = 0; d < dim; ++d)
                sums[std::size_t(labels[i]) * dim + d] += rows[i * dim + d];
        }
        // A cluster without rows keeps its old centre, which avoids a division by zero.
        for (int c = 0; c < k; ++c)
            if (counts[std::size_t(c)] > 0)
                for (std::size_t d = 0; d < dim; ++d)
                    centres[std::size_t(c) * dim + d] = sums[std::size_t(c) * dim + d] / counts[std::size_t(c)];
    }
    return labels;
}

} // namespace

std::vector<int> spectralClusters(
    const std::vector<std::vector<float>> &embeddings, int maximumClusters, int extraClusters, int forcedClusters)
{
    const std::size_t n = embeddings.size();
    // Too few items to show a gap: they form one cluster, even when a number of clusters is
    // forced.
    if (n < 3)
        return std::vector<int>(n, 0);
    std::vector<double> similarity(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i; j < n; ++j) {
            // For unit-length embeddings the dot product is the cosine similarity.
            double s = 0;
            for (std::size_t d = 0; d < embeddings[i].size(); ++d)
                s += double(embeddings[i][d]) * embeddings[j][d];
            similarity[i * n + j] = similarity[j * n + i] = s;
        }
    // Rank of every neighbour per row, most similar first.
    std::vector<std::vector<std::size_t>> ranked(n);
    for (std::size_t i = 0; i < n; ++i) {
        ranked[i].resize(n);
        std::iota(ranked[i].begin(), ranked[i].end(), 0);
        std::sort(ranked[i].begin(), ranked[i].end(),
            [&](auto x, auto y) { return similarity[i * n + x] > similarity[i * n + y]; });
    }
    // The gap search reads the eigenvalue at index k, so k may be at most n - 1.
    const int kMax = std::clamp(maximumClusters, 1, int(n) - 1);
    // A forced count leaves a single k to examine; the loop below then only chooses the neighbour
    // count.
    const int fewest = forcedClusters > 0 ? std::min(forcedClusters, kMax) : 1;
    const int most = forcedClusters > 0 ? fewest : kMax;

    struct Choice {
        double ratio = std::numeric_limits<double>::max();
        int clusters = 1;
        std::vector<double> vectors;
    } best;
    const std::size_t largestP = std::max<std::size_t>(2, n / 4);
    const std::size_t step = std::max<std::size_t>(1, largestP / 12);
    // The step keeps the number of eigenvalue problems small: 100 items give a largest p of 25 and
    // a step of 2, so 2, 4 and so on up to 24 are tried.
    for (std::size_t p = 2; p <= largestP; p += step) {
        std::vector<double> affinity(n * n, 0.0);
        // The bound includes p because an item normally ranks first in its own row and is skipped,
        // leaving p neighbours.
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t r = 0; r <= p && r < n; ++r) {
                const std::size_t j = ranked[i][r];
                if (j == i)
                    continue;
                // Two items that pick each other get weight 1, a one-sided pick gets 0.5. Writing
                // both entries keeps the matrix symmetric, as the eigenvalue solver requires.
                affinity[i * n + j] += 0.5;
                affinity[j * n + i] += 0.5;
            }
        std::vector<double> laplacian(n * n);
        for (std::size_t i = 0; i < n; ++i) {
            double degree = 0;
            for (std::size_t j = 0; j < n; ++j)
                degree += affinity[i * n + j];
            // Degree minus affinity is the graph Laplacian, which has one zero eigenvalue per
            // connected group; loosely linked groups give values near zero.
            for (std::size_t j = 0; j < n; ++j)
                laplacian[i * n + j] = (i == j ? degree : 0.0) - affinity[i * n + j];
        }
        std::vector<double> values, vectors;
        symmetricEigen(std::move(laplacian), n, values, vectors);
        int clusters = 1;
        double gap = -1;
        // The largest jump marks the number of groups: for 0, 0.01, 0.9 and 1.0 the gaps are 0.01,
        // 0.89 and 0.1, so k is 2.
        for (int k = fewest; k <= most; ++k) {
            const double g = values[std::size_t(k)] - values[std::size_t(k - 1)];
            if (g > gap) {
                gap = g;
                clusters = k;
            }
        }
        const double normalisedGap = gap / std::max(values.back(), 1e-12);
        // A low ratio favours a clear gap reached with few neighbours: p of 4 with a gap of 0.2
        // gives 20, and p of 6 with a gap of 0.4 wins with 15.
        const double ratio = double(p) / std::max(normalisedGap, 1e-12);
        if (ratio < best.ratio) {
            best.ratio = ratio;
            best.clusters = clusters;
            best.vectors = std::move(vectors);
        }
    }
    if (best.clusters <= 1)
        return std::vector<int>(n, 0);
    // Extra clusters are added only once more than one was found, and never beyond kMax. Their
    // columns are available because all n eigenvectors were kept.
    best.clusters = std::min(kMax, best.clusters + std::max(0, extraClusters));
    const auto k = std::size_t(best.clusters);
    std::vector<double> rows(n * k);
    for (std::size_t i = 0; i < n; ++i) {
        double norm = 0;
        for (std::size_t c = 0; c < k; ++c) {
            rows[i * k + c] = best.vectors[i * n + c];
            norm += rows[i * k + c] * rows[i * k + c];
        }
        // Rows are scaled to unit length so that k-means compares their directions, not how
        // strongly each item figures in the eigenvectors.
        norm = std::sqrt(std::max(norm, 1e-300));
        for (std::size_t c = 0; c < k; ++c)
            rows[i * k + c] /= norm;
    }
    return kmeans(rows, n, k, best.clusters);
}

} // namespace diarization
