#pragma once

#include "Features.h"
#include "GaussianStats.h"

#include <cmath>

namespace diarization {

/** Statistics of one full-covariance Gaussian over feature frames. */
using SegmentStats = GaussianStats<Features::dimension>;

/** Added to every variance so that a short stretch cannot look infinitely certain (features have unit variance). */
constexpr double covarianceFloor = 0.02;

/**
 * Change of the Bayesian information criterion when two stretches are described by one Gaussian instead
 * of one each: negative when one voice explains both at least as well, given the penalty on the extra model.
 */
inline double mergeCost(const SegmentStats &a, const SegmentStats &b, double penalty)
{
    SegmentStats both = a;
    both.merge(b);
    return 0.5
        * (both.weightedLogDeterminant(covarianceFloor) - a.weightedLogDeterminant(covarianceFloor)
            - b.weightedLogDeterminant(covarianceFloor))
        - penalty * 0.5 * SegmentStats::parameterCount() * std::log(both.count);
}

} // namespace diarization
