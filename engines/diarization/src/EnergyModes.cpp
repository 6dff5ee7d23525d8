#include "EnergyModes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace diarization {

namespace {

/** Log of a mode's weighted density at `value`, without the constant both modes share. */
double logDensity(const EnergyModes::Mode &mode, double value)
{
    const double z = (value - mode.mean) / mode.deviation;
    return std::log(mode.weight / mode.deviation) - 0.5 * z * z;
}

} // namespace

EnergyModes EnergyModes::fit(const std::vector<float> &energyDb, double low, double high)
{
    // A one-dimensional fit needs no more than some tens of thousands of frames; an hour has 360000.
    const std::size_t stride = std::max<std::size_t>(1, energyDb.size() / 50000);
    std::vector<double> values;
    for (std::size_t i = 0; i < energyDb.size(); i += stride)
        values.push_back(energyDb[i]);
    EnergyModes modes;
    const double spread = std::max(1.0, (high - low) / 4);
    modes.bed = { 0.5, low, spread };
    modes.voices = { 0.5, high, spread };
    constexpr double smallestVariance = 0.25; // dB squared: a digital silence must not collapse a mode
    for (int iteration = 0; iteration < 40; ++iteration) {
        double n0 = 0, s0 = 0, q0 = 0, n1 = 0, s1 = 0, q1 = 0;
        for (double v : values) {
            const double d0 = logDensity(modes.bed, v), d1 = logDensity(modes.voices, v);
            // Posterior of the bed, computed from the difference so that far tails do not underflow to 0/0.
            const double r = 1 / (1 + std::exp(std::clamp(d1 - d0, -700.0, 700.0)));
            n0 += r;
            s0 += r * v;
            q0 += r * v * v;
            n1 += 1 - r;
            s1 += (1 - r) * v;
            q1 += (1 - r) * v * v;
        }
        if (n0 < 1 || n1 < 1)
            break;
        modes.bed.mean = s0 / n0;
        modes.voices.mean = s1 / n1;
        modes.bed.deviation = std::sqrt(std::max(smallestVariance, q0 / n0 - modes.bed.mean * modes.bed.mean));
        modes.voices.deviation = std::sqrt(std::max(smallestVariance, q1 / n1 - modes.voices.mean * modes.voices.mean));
        modes.bed.weight = n0 / double(values.size());
        modes.voices.weight = n1 / double(values.size());
    }
    if (modes.bed.mean > modes.voices.mean)
        std::swap(modes.bed, modes.voices);
    return modes;
}

double EnergyModes::crossing() const
{
    double low = bed.mean, high = voices.mean;
    for (int i = 0; i < 50; ++i) {
        const double middle = (low + high) / 2;
        if (logDensity(bed, middle) > logDensity(voices, middle))
            low = middle;
        else
            high = middle;
    }
    return (low + high) / 2;
}

} // namespace diarization
