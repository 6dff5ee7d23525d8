/*
 * Builds the constant tables for computing cepstral features: a window, the tables of a
 * power-of-two Fourier transform, triangular mel filters and a cosine transform. They are filled
 * once into one object, which callers receive through a pointer to const. A size that cannot work
 * throws an error instead of yielding a partly filled object.
 */
#include "Models.h"

#include <cmath>
#include <numbers>

namespace diarization {

namespace {

double hertzToMel(double hz)
{
    return 1127.0 * std::log(1.0 + hz / 700.0);
}
double melToHertz(double mel)
{
    return 700.0 * (std::exp(mel / 1127.0) - 1.0);
}

} // namespace

std::shared_ptr<const Models> prepareModels()
{
    auto models = std::make_shared<Models>();
    constexpr double pi = std::numbers::pi;

    models->window.resize(Models::frameLength);
    for (int i = 0; i < Models::frameLength; ++i)
        models->window[i] = float(0.54 - 0.46 * std::cos(2 * pi * i / (Models::frameLength - 1)));

    models->twiddles.resize(Models::fftSize / 2);
    for (int k = 0; k < Models::fftSize / 2; ++k)
        models->twiddles[k] = std::polar(1.0f, float(-2 * pi * k / Models::fftSize));
    int bits = 0;
    while ((1 << bits) < Models::fftSize)
        ++bits;
    // The loop above rounds up to the next power of two, so a mismatch here means the size is not
    // one and reversing its bits would give indices past the table.
    if ((1 << bits) != Models::fftSize)
        throw Error("the transform size is not a power of two");
    models->bitReversed.resize(Models::fftSize);
    for (int i = 0; i < Models::fftSize; ++i) {
        // With 3 bits, index 1 (001) maps to 4 (100).
        int r = 0;
        for (int b = 0; b < bits; ++b)
            r |= ((i >> b) & 1) << (bits - 1 - b);
        models->bitReversed[i] = r;
    }

    // Triangular filters evenly spaced on the mel scale between 64 Hz and 7600 Hz.
    const double lowMel = hertzToMel(64), highMel = hertzToMel(7600);
    const int bins = Models::fftSize / 2 + 1;
    const double binHz = double(Models::sampleRate) / Models::fftSize;
    models->melFilters.resize(Models::melBands);
    for (int m = 0; m < Models::melBands; ++m) {
        // Neighbouring filters share edges: the centre of band m is the left edge of band m + 1.
        const double left = melToHertz(lowMel + (highMel - lowMel) * m / (Models::melBands + 1));
        const double centre = melToHertz(lowMel + (highMel - lowMel) * (m + 1) / (Models::melBands + 1));
        const double right = melToHertz(lowMel + (highMel - lowMel) * (m + 2) / (Models::melBands + 1));
        auto &filter = models->melFilters[m];
        filter.firstBin = -1;
        for (int k = 0; k < bins; ++k) {
            const double hz = k * binHz;
            double w = 0;
            if (hz > left && hz <= centre)
                w = (hz - left) / (centre - left);
            else if (hz > centre && hz < right)
                w = (right - hz) / (right - centre);
            if (w <= 0)
                continue;
            if (filter.firstBin < 0)
                filter.firstBin = k;
            // Weights are stored from firstBin on, so entry j belongs to bin firstBin + j.
            filter.weights.resize(k - filter.firstBin + 1, 0.0f);
            filter.weights[k - filter.firstBin] = float(w);
        }
        // A band narrower than the bin spacing can fall between two bins.
        if (filter.firstBin < 0)
            throw Error("a mel filter has no frequency bins");
    }

    // Row c holds cosine c + 1, so the constant term is left out.
    models->dct.resize(Models::cepstra * Models::melBands);
    for (int c = 0; c < Models::cepstra; ++c)
        for (int m = 0; m < Models::melBands; ++m)
            models->dct[c * Models::melBands + m]
                = float(std::sqrt(2.0 / Models::melBands) * std::cos(pi * (c + 1) * (m + 0.5) / Models::melBands));
    return models;
}

} // namespace diarization
