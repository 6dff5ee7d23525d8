/*
 * Computes once the constant tables for turning audio frames into cepstra: a Hamming window, FFT
 * twiddles with their bit-reversed order, sparse mel filters and a DCT matrix. The sizes come from
 * the constants in SpectralTables, and prepareSpectralTables throws if they cannot work together.
 * The finished tables are handed out as shared and const, so their holders can read them without
 * copying.
 */
#include "SpectralTables.h"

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

std::shared_ptr<const SpectralTables> prepareSpectralTables()
{
    auto tables = std::make_shared<SpectralTables>();
    constexpr double pi = std::numbers::pi;

    tables->window.resize(SpectralTables::frameLength);
    for (int i = 0; i < SpectralTables::frameLength; ++i)
        tables->window[i] = float(0.54 - 0.46 * std::cos(2 * pi * i / (SpectralTables::frameLength - 1)));

    // Factors e^(-2*pi*i*k/N) of a forward transform; half a turn is enough, since the other half
    // is the same values negated.
    tables->twiddles.resize(SpectralTables::fftSize / 2);
    for (int k = 0; k < SpectralTables::fftSize / 2; ++k)
        tables->twiddles[k] = std::polar(1.0f, float(-2 * pi * k / SpectralTables::fftSize));
    int bits = 0;
    while ((1 << bits) < SpectralTables::fftSize)
        ++bits;
    if ((1 << bits) != SpectralTables::fftSize)
        throw Error("the transform size is not a power of two");
    // Index i with its 9 bits mirrored: 1 becomes 256 and 3 becomes 384.
    tables->bitReversed.resize(SpectralTables::fftSize);
    for (int i = 0; i < SpectralTables::fftSize; ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b)
            r |= ((i >> b) & 1) << (bits - 1 - b);
        tables->bitReversed[i] = r;
    }

    // Triangular filters evenly spaced on the mel scale between 64 Hz and 7600 Hz.
    const double lowMel = hertzToMel(64), highMel = hertzToMel(7600);
    const int bins = SpectralTables::fftSize / 2 + 1;
    const double binHz = double(SpectralTables::sampleRate) / SpectralTables::fftSize;
    tables->melFilters.resize(SpectralTables::melBands);
    for (int m = 0; m < SpectralTables::melBands; ++m) {
        const double left = melToHertz(lowMel + (highMel - lowMel) * m / (SpectralTables::melBands + 1));
        const double centre = melToHertz(lowMel + (highMel - lowMel) * (m + 1) / (SpectralTables::melBands + 1));
        const double right = melToHertz(lowMel + (highMel - lowMel) * (m + 2) / (SpectralTables::melBands + 1));
        // Only the bins under the triangle are stored. For m = 0 it spans about 64 to 225 Hz; with
        // bins 31.25 Hz apart, firstBin is 3 (93.75 Hz) and five weights follow, up to bin 7.
        auto &filter = tables->melFilters[m];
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
            filter.weights.resize(k - filter.firstBin + 1, 0.0f);
            filter.weights[k - filter.firstBin] = float(w);
        }
        // A triangle narrower than the bin spacing can fall between two bins and would leave its
        // band without input.
        if (filter.firstBin < 0)
            throw Error("a mel filter has no frequency bins");
    }

    // Row c holds cosine c + 1, which leaves out the constant row.
    tables->dct.resize(SpectralTables::cepstra * SpectralTables::melBands);
    for (int c = 0; c < SpectralTables::cepstra; ++c)
        for (int m = 0; m < SpectralTables::melBands; ++m)
            tables->dct[c * SpectralTables::melBands + m] = float(std::sqrt(2.0 / SpectralTables::melBands)
                * std::cos(pi * (c + 1) * (m + 0.5) / SpectralTables::melBands));
    return tables;
}

} // namespace diarization
