#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace AudioLevel {

/** Meter level of a chunk: its RMS times 4, at most 1 (0 for an empty chunk). */
inline float of(const float *samples, qsizetype count)
{
    if (count <= 0)
        return 0.0f;
    double sum = 0.0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * double(samples[i]);
    return std::min(1.0f, float(std::sqrt(sum / double(count))) * 4.0f);
}

} // namespace AudioLevel
