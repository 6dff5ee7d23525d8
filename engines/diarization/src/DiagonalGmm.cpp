/*
 * Trains a mixture in two stages and evaluates it. Training refines double-precision working
 * copies of the weights, means and variances, and publishes them into the model's members, which
 * the next expectation step reads back. Evaluation works on logarithms throughout and takes out
 * the largest one before exponentiating, so a frame far from every component does not underflow to
 * zero.
 */
#include "DiagonalGmm.h"

#include <array>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace diarization {

namespace {

// Bounds the inverse variances at 100 and keeps the log determinant finite when a component's
// frames hardly differ.
constexpr double varianceFloor = 0.01;
constexpr int kmeansIterations = 6;
constexpr int emIterations = 8;

} // namespace

DiagonalGmm DiagonalGmm::train(const std::vector<const float *> &frames, int dimension, int components)
{
    DiagonalGmm gmm;
    const long n = long(frames.size());
    // Asks for at least 2 * dimension frames per component on average: 1000 frames of dimension 20
    // allow 25 components, even if 32 are requested. The dimension must be positive, since it
    // divides here.
    components = int(std::min<long>(std::min(components, maximumComponents), n / (2 * dimension)));
    // Too few frames for that rule still give one component; no frames at all give an empty model.
    if (components < 1)
        components = n > 0 ? 1 : 0;
    if (components == 0)
        return gmm;
    const int D = dimension;
    const int K = components;
    gmm.m_dimension = D;
    gmm.m_components = K;

    // Evenly spaced frames seed k-means, which gives EM a sensible start.
    std::vector<double> means(K * D);
    for (int k = 0; k < K; ++k) {
        // Takes the middle of each of K equal stretches: 100 frames and 4 components give frames
        // 12, 37, 62 and 87.
        const float *x = frames[(long(k) * n) / K + (n / K) / 2];
        for (int d = 0; d < D; ++d)
            means[k * D + d] = x[d];
    }
    std::vector<int> assignment(n, 0);
    for (int it = 0; it < kmeansIterations; ++it) {
        for (long i = 0; i < n; ++i) {
            double best = std::numeric_limits<double>::max();
            for (int k = 0; k < K; ++k) {
                double dist = 0;
                for (int d = 0; d < D; ++d) {
                    const double v = frames[i][d] - means[k * D + d];
                    dist += v * v;
                }
                if (dist < best) {
                    best = dist;
                    assignment[i] = k;
                }
            }
        }
        std::vector<double> sums(K * D, 0.0);
        std::vector<long> counts(K, 0);
        for (long i = 0; i < n; ++i) {
            ++counts[assignment[i]];
            for (int d = 0; d < D; ++d)
                sums[assignment[i] * D + d] += frames[i][d];
        }
        // A cluster that won no frames keeps its old mean, which also avoids dividing by zero.
        for (int k = 0; k < K; ++k)
            if (counts[k] > 0)
                for (int d = 0; d < D; ++d)
                    means[k * D + d] = sums[k * D + d] / counts[k];
    }

    std::vector<double> weights(K, 1.0 / K);
    std::vector<double> variances(K * D, 1.0);
    {
        std::vector<double> sq(K * D, 0.0);
        std::vector<long> counts(K, 0);
        for (long i = 0; i < n; ++i) {
            const int k = assignment[i];
            ++counts[k];
            for (int d = 0; d < D; ++d) {
                const double v = frames[i][d] - means[k * D + d];
                sq[k * D + d] += v * v;
            }
        }
        for (int k = 0; k < K; ++k) {
            // Counting at least one frame keeps the logarithm of the weight finite for an empty
            // cluster. The weights may then add up to more than 1, which publish corrects.
            weights[k] = std::max(1.0, double(counts[k])) / n;
            // A single frame has no spread around its own mean, so such a cluster starts from unit
            // variance instead of the floor.
            for (int d = 0; d < D; ++d)
                variances[k * D + d] = std::max(varianceFloor, counts[k] > 1 ? sq[k * D + d] / counts[k] : 1.0);
        }
    }

    // Copies the working parameters into the model and precomputes the part of each log density
    // that does not depend on the frame. It has to run after every update, because the expectation
    // step reads the members and not the working copies. Dividing by the total restores weights
    // that add up to 1.
    auto publish = [&] {
        gmm.m_logWeightAndNorm.assign(K, 0);
        gmm.m_means.assign(K * D, 0);
        gmm.m_inverseVariances.assign(K * D, 0);
        double total = 0;
        for (double w : weights)
            total += w;
        for (int k = 0; k < K; ++k) {
            double logDet = 0;
            for (int d = 0; d < D; ++d) {
                logDet += std::log(variances[k * D + d]);
                gmm.m_means[k * D + d] = float(means[k * D + d]);
                gmm.m_inverseVariances[k * D + d] = float(1.0 / variances[k * D + d]);
            }
            gmm.m_logWeightAndNorm[k]
                = std::log(std::max(weights[k] / total, 1e-10)) - 0.5 * (D * std::log(2 * std::numbers::pi) + logDet);
        }
    };
    publish();

    std::vector<double> posterior(K);
    for (int it = 0; it < emIterations; ++it) {
        std::vector<double> occ(K, 0.0), first(K * D, 0.0), second(K * D, 0.0);
        for (long i = 0; i < n; ++i) {
            const float *x = frames[i];
            double maxLog = -std::numeric_limits<double>::max();
            for (int k = 0; k < K; ++k) {
                double q = 0;
                for (int d = 0; d < D; ++d) {
                    const double v = x[d] - gmm.m_means[k * D + d];
                    q += v * v * gmm.m_inverseVariances[k * D + d];
                }
                posterior[k] = gmm.m_logWeightAndNorm[k] - 0.5 * q;
                maxLog = std::max(maxLog, posterior[k]);
            }
            double total = 0;
            for (int k = 0; k < K; ++k) {
                // Relative to the largest, the exponentials cannot all vanish: logs of -1000 and
                // -1002 become 1 and 0.135, giving posteriors of about 0.88 and 0.12, where direct
                // exponentials would both be 0.
                posterior[k] = std::exp(posterior[k] - maxLog);
                total += posterior[k];
            }
            for (int k = 0; k < K; ++k) {
                const double p = posterior[k] / total;
                // Negligible shares are dropped to save the inner loop, so the occupancies can add
                // up to slightly less than n.
                if (p < 1e-4)
                    continue;
                occ[k] += p;
                for (int d = 0; d < D; ++d) {
                    first[k * D + d] += p * x[d];
                    second[k * D + d] += p * x[d] * x[d];
                }
            }
        }
        for (int k = 0; k < K; ++k) {
            if (occ[k] < 1e-3)
                continue; // keep the previous parameters of a component nobody uses
            weights[k] = occ[k] / n;
            for (int d = 0; d < D; ++d) {
                const double m = first[k * D + d] / occ[k];
                means[k * D + d] = m;
                // The variance is the mean square minus the squared mean. Rounding can push that
                // difference to zero or below, which the floor catches.
                variances[k * D + d] = std::max(varianceFloor, second[k * D + d] / occ[k] - m * m);
            }
        }
        publish();
    }
    return gmm;
}

// Shared by both evaluations below. The returned maximum is what they subtract before
// exponentiating; out needs room for every component.
double DiagonalGmm::weightedLogDensities(const float *x, double *out) const
{
    const int D = m_dimension;
    double best = -std::numeric_limits<double>::max();
    for (int k = 0; k < m_components; ++k) {
        const float *mean = m_means.data() + k * D;
        const float *inv = m_inverseVariances.data() + k * D;
        float q = 0;
        for (int d = 0; d < D; ++d) {
            const float v = x[d] - mean[d];
            q += v * v * inv[d];
        }
        out[k] = m_logWeightAndNorm[k] - 0.5 * q;
        best = std::max(best, out[k]);
    }
    return best;
}

// The largest entry becomes exp(0) = 1 before normalising, so the total is at least 1 for a
// trained model.
void DiagonalGmm::posteriors(const float *x, double *out) const
{
    const double best = weightedLogDensities(x, out);
    double total = 0;
    for (int k = 0; k < m_components; ++k) {
        out[k] = std::exp(out[k] - best);
        total += out[k];
    }
    for (int k = 0; k < m_components; ++k)
        out[k] /= total;
}

double DiagonalGmm::logLikelihood(const float *x) const
{
    // A fixed array avoids an allocation per frame; it is large enough because training caps the
    // components at the same constant.
    std::array<double, maximumComponents> logs {};
    const double best = weightedLogDensities(x, logs.data());
    double total = 0;
    for (int k = 0; k < m_components; ++k)
        total += std::exp(logs[k] - best);
    // Adds the subtracted maximum back: logs of -1000 and -1002 give -1000 + log(1.135), about
    // -999.87.
    return best + std::log(total);
}

} // namespace diarization
