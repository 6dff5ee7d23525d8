#include "Features.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace diarization {

namespace {

void fft(const SpectralTables &tables, std::vector<std::complex<float>> &data)
{
    const int n = SpectralTables::fftSize;
    for (int i = 0; i < n; ++i) {
        const int j = tables.bitReversed[i];
        if (i < j)
            std::swap(data[i], data[j]);
    }
    for (int size = 2; size <= n; size *= 2) {
        const int half = size / 2;
        const int step = n / size;
        for (int start = 0; start < n; start += size) {
            for (int k = 0; k < half; ++k) {
                const auto t = tables.twiddles[k * step] * data[start + k + half];
                data[start + k + half] = data[start + k] - t;
                data[start + k] += t;
            }
        }
    }
}

// Speech activity is judged on the energy between 300 Hz and 3.4 kHz, where speech carries most of its energy and
// a rumbling (brown) noise bed almost none.
constexpr int bandFirstBin = 300 * SpectralTables::fftSize / SpectralTables::sampleRate;
constexpr int bandLastBin = 3400 * SpectralTables::fftSize / SpectralTables::sampleRate;

constexpr int decimation = 4; // pitch is tracked at 4 kHz
constexpr int pitchRate = SpectralTables::sampleRate / decimation;
constexpr int pitchWindow = pitchRate * 40 / 1000; // 40 ms
constexpr int shortestLag = pitchRate / 400; // 400 Hz
constexpr int longestLag = pitchRate / 60; // 60 Hz
constexpr int halfTaps = 16;
constexpr float voicingThreshold = 0.45f;

std::vector<float> decimationFilter()
{
    // Windowed sinc, cut off at 80 % of the decimated Nyquist frequency.
    std::vector<float> h(2 * halfTaps + 1);
    const double cutoff = 0.8 / decimation;
    double sum = 0;
    for (int k = -halfTaps; k <= halfTaps; ++k) {
        const double x = 3.141592653589793 * cutoff * k;
        const double sinc = k == 0 ? 1.0 : std::sin(x) / x;
        const double w = 0.5 * (1 + std::cos(3.141592653589793 * k / (halfTaps + 1)));
        h[std::size_t(k + halfTaps)] = float(sinc * w);
        sum += sinc * w;
    }
    for (auto &v : h)
        v = float(v / sum);
    return h;
}

/** Pitch is tracked on blocks of this many frames; a block's samples are read once for it. */
constexpr long blockFrames = 2000;

/**
 * Log pitch (0 when unvoiced) of the frames [first, last), from a decimated copy of their samples. `block` holds the
 * recording's samples from `blockBegin` on, covering all that the decimation filter reaches of them; `count` is the
 * length of the whole recording, past whose edges nothing is read.
 */
void trackPitch(const std::vector<float> &h, const float *block, long blockBegin, long count, long first, long last,
    std::vector<float> &low, std::vector<float> &logPitch, std::vector<float> &periodicity)
{
    constexpr int framesPerShift = SpectralTables::frameShift / decimation;
    // Decimated samples covering frame centres +- half a pitch window.
    const long centreOffset = SpectralTables::frameLength / 2 / decimation;
    const long lowBegin = first * framesPerShift + centreOffset - pitchWindow / 2;
    const long lowEnd = (last - 1) * framesPerShift + centreOffset + pitchWindow / 2 + 1;
    low.assign(std::size_t(lowEnd - lowBegin), 0.0f);
    for (long j = lowBegin; j < lowEnd; ++j) {
        const long centre = j * decimation;
        float acc = 0;
        for (int k = -halfTaps; k <= halfTaps; ++k) {
            const long i = centre + k;
            if (i >= 0 && i < count)
                acc += h[std::size_t(k + halfTaps)] * block[i - blockBegin];
        }
        low[std::size_t(j - lowBegin)] = acc;
    }
    float window[pitchWindow];
    for (long f = first; f < last; ++f) {
        const long start = f * framesPerShift + centreOffset - pitchWindow / 2 - lowBegin;
        float mean = 0;
        for (int i = 0; i < pitchWindow; ++i)
            mean += low[std::size_t(start + i)];
        mean /= pitchWindow;
        for (int i = 0; i < pitchWindow; ++i)
            window[i] = low[std::size_t(start + i)] - mean;
        float best = voicingThreshold;
        int bestLag = 0;
        float scores[longestLag + 2] = {};
        for (int lag = shortestLag; lag <= longestLag; ++lag) {
            float xy = 0, xx = 0, yy = 0;
            for (int i = 0; i + lag < pitchWindow; ++i) {
                xy += window[i] * window[i + lag];
                xx += window[i] * window[i];
                yy += window[i + lag] * window[i + lag];
            }
            const float r = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0f;
            scores[lag] = r;
            if (r > best) {
                best = r;
                bestLag = lag;
            }
        }
        if (bestLag == 0)
            continue;
        periodicity[std::size_t(f)] = best;
        double lag = bestLag;
        if (bestLag > shortestLag && bestLag < longestLag) {
            const double a = scores[bestLag - 1], b = scores[bestLag], c = scores[bestLag + 1];
            const double denominator = a - 2 * b + c;
            if (denominator < 0)
                lag += 0.5 * (a - c) / denominator;
        }
        logPitch[std::size_t(f)] = float(std::log(pitchRate / lag));
    }
}

/** Carries the pitch through unvoiced frames by linear interpolation between voiced neighbours. */
void interpolateUnvoiced(std::vector<float> &logPitch)
{
    const long frames = long(logPitch.size());
    long previous = -1;
    for (long f = 0; f <= frames; ++f) {
        if (f < frames && logPitch[std::size_t(f)] == 0)
            continue;
        const float before = previous >= 0 ? logPitch[std::size_t(previous)]
                                           : (f < frames ? logPitch[std::size_t(f)] : std::log(150.0f));
        const float after = f < frames ? logPitch[std::size_t(f)] : before;
        for (long g = previous + 1; g < f; ++g)
            logPitch[std::size_t(g)] = before + (after - before) * float(g - previous) / float(f - previous);
        previous = f;
    }
}

// The envelope keeps quefrencies below 1.5 ms and fades out those up to 2.5 ms: below the pitch period of any voice
// up to 400 Hz, whose harmonics show at its period and above.
constexpr int envelopeQuefrencyFirst = 24;
constexpr int envelopeQuefrencyLast = 40;

/** Replaces a frame's power spectrum (bins 0 to fftSize / 2) with its envelope: the log spectrum, liftered. */
void smoothToEnvelope(const SpectralTables &tables, std::vector<float> &power, std::vector<std::complex<float>> &work)
{
    constexpr int n = SpectralTables::fftSize;
    for (int k = 0; k <= n / 2; ++k) {
        const float l = std::log(power[k] + 1e-10f);
        work[k] = l;
        if (k > 0 && k < n / 2)
            work[n - k] = l;
    }
    fft(tables, work); // the cepstrum of a real, even spectrum is real and even
    for (int q = 0; q <= n / 2; ++q) {
        float weight = 0;
        if (q <= envelopeQuefrencyFirst)
            weight = 1;
        else if (q < envelopeQuefrencyLast)
            weight = 0.5f
                + 0.5f
                    * std::cos(std::numbers::pi_v<float> * float(q - envelopeQuefrencyFirst)
                        / float(envelopeQuefrencyLast - envelopeQuefrencyFirst));
        work[q] *= weight / n;
        if (q > 0 && q < n / 2)
            work[n - q] *= weight / n;
    }
    fft(tables, work);
    for (int k = 0; k <= n / 2; ++k)
        power[k] = std::exp(work[k].real());
}

/**
 * Samples this close to full scale, two in a row, are taken for clipping. A clipped plateau converted to 16 kHz
 * no longer sits exactly at full scale, but ripples a little below and above it.
 */
constexpr float clippingLevel = 0.97f;

/** Energy and cepstra of the frames [first, last); `block` holds the samples from `blockBegin` on. */
void spectralFeatures(const SpectralTables &tables, const float *block, long blockBegin, long first, long last,
    SpectralDetail detail, Features &features)
{
    std::vector<std::complex<float>> spectrum(SpectralTables::fftSize);
    std::vector<float> frame(SpectralTables::frameLength);
    std::vector<float> power(SpectralTables::fftSize / 2 + 1);
    std::vector<float> mel(SpectralTables::melBands);
    for (long f = first; f < last; ++f) {
        const float *x = block + (f * SpectralTables::frameShift - blockBegin);
        double mean = 0;
        for (int i = 0; i < SpectralTables::frameLength; ++i)
            mean += x[i];
        mean /= SpectralTables::frameLength;
        float previous = x[0] - float(mean);
        for (int i = 0; i < SpectralTables::frameLength; ++i) {
            const float v = x[i] - float(mean);
            frame[i] = (v - 0.97f * previous) * tables.window[i];
            previous = v;
        }

        std::fill(spectrum.begin(), spectrum.end(), std::complex<float>());
        for (int i = 0; i < SpectralTables::frameLength; ++i)
            spectrum[i] = frame[i];
        fft(tables, spectrum);
        for (int k = 0; k <= SpectralTables::fftSize / 2; ++k)
            power[k] = std::norm(spectrum[k]);
        double band = 0;
        for (int k = bandFirstBin; k <= bandLastBin; ++k)
            band += power[k];
        features.energyDb[f] = float(10 * std::log10(band / SpectralTables::frameLength + 1e-12));
        for (int i = 0; i + 1 < SpectralTables::frameLength; ++i)
            if (std::abs(x[i]) >= clippingLevel && std::abs(x[i + 1]) >= clippingLevel
                && (x[i] > 0) == (x[i + 1] > 0)) {
                features.clipped[f] = 1;
                break;
            }
        if (detail == SpectralDetail::Envelope)
            smoothToEnvelope(tables, power, spectrum);
        for (int m = 0; m < SpectralTables::melBands; ++m) {
            const auto &filter = tables.melFilters[m];
            float sum = 0;
            for (std::size_t i = 0; i < filter.weights.size(); ++i)
                sum += filter.weights[i] * power[filter.firstBin + i];
            mel[m] = std::log(sum + 1e-8f);
        }
        float *out = features.cepstra.data() + f * Features::dimension;
        for (int c = 0; c < SpectralTables::cepstra; ++c) {
            const float *row = tables.dct.data() + c * SpectralTables::melBands;
            float sum = 0;
            for (int m = 0; m < SpectralTables::melBands; ++m)
                sum += row[m] * mel[m];
            out[c] = sum;
        }
    }
}

} // namespace

Features computeFeatures(const SpectralTables &tables, const SampleReader &samples, SpectralDetail detail)
{
    Features features;
    const long count = long(samples.size());
    if (count < SpectralTables::frameLength)
        return features;
    features.frames = 1 + (count - SpectralTables::frameLength) / SpectralTables::frameShift;
    features.energyDb.resize(features.frames);
    features.cepstra.resize(features.frames * Features::dimension);
    features.periodicity.assign(std::size_t(features.frames), 0.0f);
    features.clipped.assign(std::size_t(features.frames), 0);

    std::vector<float> logPitch(std::size_t(features.frames), 0.0f);
    const auto h = decimationFilter();
    std::vector<float> block;
    std::vector<float> low;
    constexpr long framesPerShift = SpectralTables::frameShift / decimation;
    constexpr long centreOffset = SpectralTables::frameLength / 2 / decimation;
    for (long first = 0; first < features.frames; first += blockFrames) {
        const long last = std::min(features.frames, first + blockFrames);
        // The samples of the block's frames, and those the decimation filter reaches around their pitch windows.
        const long lowBegin = first * framesPerShift + centreOffset - pitchWindow / 2;
        const long lowEnd = (last - 1) * framesPerShift + centreOffset + pitchWindow / 2 + 1;
        const long begin = std::max(0L, std::min(first * SpectralTables::frameShift, lowBegin * decimation - halfTaps));
        const long end = std::min(count,
            std::max((last - 1) * SpectralTables::frameShift + SpectralTables::frameLength,
                (lowEnd - 1) * decimation + halfTaps + 1));
        const float *read = samples.inMemory() ? samples.inMemory() + begin : nullptr;
        if (!read) {
            block.resize(std::size_t(end - begin));
            samples.read(std::size_t(begin), block);
            read = block.data();
        }
        for (long i = 0; i < end - begin; ++i)
            if (!std::isfinite(read[i]))
                throw Error("the samples contain values that are not finite numbers");
        spectralFeatures(tables, read, begin, first, last, detail, features);
        trackPitch(h, read, begin, count, first, last, low, logPitch, features.periodicity);
    }
    interpolateUnvoiced(logPitch);
    for (long f = 0; f < features.frames; ++f)
        features.cepstra[std::size_t(f * Features::dimension + SpectralTables::cepstra)] = logPitch[std::size_t(f)];
    return features;
}

} // namespace diarization
