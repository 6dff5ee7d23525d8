/*
 * Converts samples from one rate to another with a windowed-sinc low-pass filter, which also
 * removes frequencies that a lower output rate cannot hold. The kernel is tabulated once, and each
 * output sample is then a weighted sum of the input samples around its position. Equal rates
 * return a plain copy.
 */
#include "diarization/Diarizer.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace diarization {

std::vector<float> resample(std::span<const float> samples, int fromRate, int toRate)
{
    if (fromRate <= 0 || toRate <= 0)
        throw Error("sample rates must be positive");
    if (fromRate == toRate)
        return { samples.begin(), samples.end() };

    // Windowed-sinc interpolation from a finely sampled kernel table.
    constexpr int halfTaps = 16;
    constexpr int phases = 256;
    constexpr double pi = std::numbers::pi;
    // Going from 48000 to 16000 gives a cutoff of about 0.317, a scale of 3 and a reach of 48
    // input samples on each side.
    const double cutoff = 0.95 * std::min(1.0, double(toRate) / fromRate); // relative to the input Nyquist
    const double scale = std::max(1.0, double(fromRate) / toRate); // kernel width in input samples
    const int reach = int(std::ceil(halfTaps * scale));
    // The two extra entries let the interpolation read its right neighbour up to the end of the
    // kernel.
    std::vector<float> kernel(reach * phases + 2);
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        const double t = double(i) / phases; // distance in input samples
        const double x = t * cutoff;
        const double sinc = x == 0 ? 1.0 : std::sin(pi * x) / (pi * x);
        const double w = t >= reach ? 0.0 : 0.5 * (1 + std::cos(pi * t / reach));
        kernel[i] = float(cutoff * sinc * w);
    }
    auto tap = [&](double distance) {
        const double pos = std::abs(distance) * phases;
        const auto i = std::size_t(pos);
        if (i + 1 >= kernel.size())
            return 0.0f;
        const float frac = float(pos - double(i));
        return kernel[i] + frac * (kernel[i + 1] - kernel[i]);
    };

    const long inCount = long(samples.size());
    const long outCount = long(std::floor(double(inCount) * toRate / fromRate));
    std::vector<float> out(outCount);
    // For 44100 to 16000 the divisor is 100, so each output step advances 441/160 input samples.
    const long g = std::gcd(fromRate, toRate);
    const long up = toRate / g, down = fromRate / g;
    for (long o = 0; o < outCount; ++o) {
        // Exact position o * down / up, kept as integer part plus fraction to stay precise for long inputs.
        const long numerator = o * down;
        const long base = numerator / up;
        const double frac = double(numerator % up) / up;
        double acc = 0;
        for (long k = base - reach + 1; k <= base + reach; ++k) {
            // Input beyond either end counts as silence.
            if (k < 0 || k >= inCount)
                continue;
            acc += samples[k] * tap(double(k - base) - frac);
        }
        out[o] = float(acc);
    }
    return out;
}

} // namespace diarization
