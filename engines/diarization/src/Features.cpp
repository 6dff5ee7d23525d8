#include "Features.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace diarization {

namespace {

void fft(const Models &models, std::vector<std::complex<float>> &data)
{
    const int n = Models::fftSize;
    for (int i = 0; i < n; ++i) {
        const int j = models.bitReversed[i];
        if (i < j)
            std::swap(data[i], data[j]);
    }
    for (int size = 2; size <= n; size *= 2) {
        const int half = size / 2;
        const int step = n / size;
        for (int start = 0; start < n; start += size) {
            for (int k = 0; k < half; ++k) {
                const auto t = models.twiddles[k * step] * data[start + k + half];
                data[start + k + half] = data[start + k] - t;
                data[start + k] += t;
            }
        }
    }
}

} // namespace

Features computeFeatures(const Models &models, std::span<const float> samples)
{
    Features features;
    const long count = long(samples.size());
    if (count < Models::frameLength)
        return features;
    features.frames = 1 + (count - Models::frameLength) / Models::frameShift;
    features.energyDb.resize(features.frames);
    features.cepstra.resize(features.frames * Features::dimension);

    std::vector<std::complex<float>> spectrum(Models::fftSize);
    std::vector<float> frame(Models::frameLength);
    std::vector<float> power(Models::fftSize / 2 + 1);
    std::vector<float> mel(Models::melBands);
    for (long f = 0; f < features.frames; ++f) {
        const float *x = samples.data() + f * Models::frameShift;
        double mean = 0;
        for (int i = 0; i < Models::frameLength; ++i)
            mean += x[i];
        mean /= Models::frameLength;
        double energy = 0;
        float previous = x[0] - float(mean);
        for (int i = 0; i < Models::frameLength; ++i) {
            const float v = x[i] - float(mean);
            energy += double(v) * v;
            frame[i] = (v - 0.97f * previous) * models.window[i];
            previous = v;
        }
        features.energyDb[f] = float(10 * std::log10(energy / Models::frameLength + 1e-12));

        std::fill(spectrum.begin(), spectrum.end(), std::complex<float>());
        for (int i = 0; i < Models::frameLength; ++i)
            spectrum[i] = frame[i];
        fft(models, spectrum);
        for (int k = 0; k <= Models::fftSize / 2; ++k)
            power[k] = std::norm(spectrum[k]);
        for (int m = 0; m < Models::melBands; ++m) {
            const auto &filter = models.melFilters[m];
            float sum = 0;
            for (std::size_t i = 0; i < filter.weights.size(); ++i)
                sum += filter.weights[i] * power[filter.firstBin + i];
            mel[m] = std::log(sum + 1e-8f);
        }
        float *out = features.cepstra.data() + f * Features::dimension;
        for (int c = 0; c < Models::cepstra; ++c) {
            const float *row = models.dct.data() + c * Models::melBands;
            float sum = 0;
            for (int m = 0; m < Models::melBands; ++m)
                sum += row[m] * mel[m];
            out[c] = sum;
        }
    }
    return features;
}

} // namespace diarization
