#pragma once

#include <cmath>
#include <vector>

/** Synthetic 16 kHz test audio: voiced stretches (a tone with harmonics) and silences. */
namespace TestAudio {

inline constexpr int rate = 16000;

/** Appends seconds of a voiced tone at an amplitude well above the silence threshold. */
inline void voice(std::vector<float> &samples, double seconds, float amplitude = 0.3f)
{
    const size_t count = size_t(seconds * rate);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(samples.size()) / rate;
        samples.push_back(float(amplitude
            * (0.6 * std::sin(2 * M_PI * 180 * t) + 0.3 * std::sin(2 * M_PI * 360 * t)
                + 0.1 * std::sin(2 * M_PI * 1100 * t))));
    }
}

/** Appends seconds of digital silence. */
inline void silence(std::vector<float> &samples, double seconds)
{
    samples.resize(samples.size() + size_t(seconds * rate), 0.0f);
}

} // namespace TestAudio
