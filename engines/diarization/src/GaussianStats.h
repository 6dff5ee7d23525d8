#pragma once

#include <array>
#include <cmath>
#include <limits>

namespace diarization {

/** Sufficient statistics of a full-covariance Gaussian over D-dimensional frames. */
template <int D> struct GaussianStats {
    double count = 0;
    std::array<double, D> sum {};
    std::array<double, D * D> squares {}; // upper triangle used

    void add(const float *x, double sign = 1)
    {
        count += sign;
        for (int i = 0; i < D; ++i) {
            const double xi = sign * x[i];
            sum[i] += xi;
            double *row = squares.data() + i * D;
            for (int j = i; j < D; ++j)
                row[j] += xi * x[j];
        }
    }
    void remove(const float *x) { add(x, -1); }
    void merge(const GaussianStats &other)
    {
        count += other.count;
        for (int i = 0; i < D; ++i)
            sum[i] += other.sum[i];
        for (int i = 0; i < D * D; ++i)
            squares[i] += other.squares[i];
    }

    /** Log-determinant of the maximum-likelihood covariance, with `floor` added to its diagonal. */
    [[nodiscard]] double logDeterminant(double floor) const
    {
        if (count < 1)
            return 0;
        std::array<double, D * D> a {};
        for (int i = 0; i < D; ++i) {
            const double mi = sum[i] / count;
            for (int j = i; j < D; ++j) {
                const double v = squares[i * D + j] / count - mi * sum[j] / count;
                a[i * D + j] = v;
                a[j * D + i] = v;
            }
            a[i * D + i] += floor;
        }
        // Cholesky factorisation in place; the log-determinant is twice the sum of the log-diagonal.
        double logDet = 0;
        for (int j = 0; j < D; ++j) {
            double d = a[j * D + j];
            for (int k = 0; k < j; ++k)
                d -= a[j * D + k] * a[j * D + k];
            if (d <= floor * 1e-6)
                d = floor * 1e-6;
            const double l = std::sqrt(d);
            a[j * D + j] = l;
            logDet += 2 * std::log(l);
            for (int i = j + 1; i < D; ++i) {
                double s = a[i * D + j];
                for (int k = 0; k < j; ++k)
                    s -= a[i * D + k] * a[j * D + k];
                a[i * D + j] = s / l;
            }
        }
        return logDet;
    }

    /** count * logDeterminant: the part of the maximised log-likelihood that depends on the data. */
    [[nodiscard]] double weightedLogDeterminant(double floor) const { return count * logDeterminant(floor); }

    static constexpr double parameterCount() { return D + D * (D + 1) / 2.0; }
};

} // namespace diarization
