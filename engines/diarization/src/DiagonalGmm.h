#pragma once

#include <vector>

namespace diarization {

/** Gaussian mixture with diagonal covariances, trained by k-means then expectation-maximisation. */
class DiagonalGmm {
public:
    /** Training never makes more components than this. */
    static constexpr int maximumComponents = 64;

    DiagonalGmm() = default;

    /** Trains on the given frames (each `dimension` floats); fewer frames give fewer components. */
    static DiagonalGmm train(const std::vector<const float *> &frames, int dimension, int components);

    [[nodiscard]] double logLikelihood(const float *x) const;
    [[nodiscard]] bool isEmpty() const { return m_components == 0; }
    [[nodiscard]] int components() const { return m_components; }
    [[nodiscard]] const float *mean(int component) const { return m_means.data() + component * m_dimension; }
    [[nodiscard]] const float *inverseVariance(int component) const
    {
        return m_inverseVariances.data() + component * m_dimension;
    }
    /** Writes the posterior probability of every component given x into `out` (components() values). */
    void posteriors(const float *x, double *out) const;

private:
    /** Writes log(weight × density) of every component into `out`; returns the largest. */
    double weightedLogDensities(const float *x, double *out) const;

    int m_dimension = 0;
    int m_components = 0;
    std::vector<double> m_logWeightAndNorm; // per component: log weight - 0.5 * (D log 2pi + log det)
    std::vector<float> m_means; // components x dimension
    std::vector<float> m_inverseVariances; // components x dimension
};

} // namespace diarization
