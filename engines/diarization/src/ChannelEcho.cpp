#include "ChannelEcho.h"

#include "SpeechActivity.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace diarization {

namespace {

using Complex = std::complex<float>;

/** Frame f stands for the samples from f * shift + offset on (the middle of its window). */
constexpr long frameOffset = (SpectralTables::frameLength - SpectralTables::frameShift) / 2;
constexpr long firstSample(long frame)
{
    return frame * SpectralTables::frameShift + frameOffset;
}

/** Longest block of a stretch correlated at once; with the longest delay it fits the transform. */
constexpr long blockSamples = 3 * SpectralTables::sampleRate;
constexpr int transformSize = 1 << 16;

/** Lags on each side of a delay whose mean correlation is the level the echo must stand out from. */
constexpr int flankLags[] = { 8, 12, 16, 20, 24 };
constexpr int flank = 24;
/** Lags on each side of a delay over which the peaks it must stand out from are taken. */
constexpr int neighbourhood = 160;
/** An echo, or its absence, shows in this many stretches of a side at least; one sentence is not a voice. */
constexpr std::size_t minimumStretches = 2;
/** Pieces of a speaker's speech shorter than this show an echo too faintly to be given a side by it. */
constexpr double echoPieceSeconds = 0.25;

/** In-place radix-2 transform of a power-of-two size; `inverse` leaves out the 1/n. */
class Transform {
public:
    explicit Transform(int size)
        : m_size(size)
        , m_twiddles(std::size_t(size / 2))
        , m_reversed(std::size_t(size))
    {
        for (int k = 0; k < size / 2; ++k)
            m_twiddles[std::size_t(k)] = std::polar(1.0f, float(-2 * std::numbers::pi * k / size));
        int bits = 0;
        while ((1 << bits) < size)
            ++bits;
        for (int i = 0; i < size; ++i) {
            int r = 0;
            for (int b = 0; b < bits; ++b)
                r |= ((i >> b) & 1) << (bits - 1 - b);
            m_reversed[std::size_t(i)] = r;
        }
    }

    void operator()(std::vector<Complex> &data, bool inverse) const
    {
        for (int i = 0; i < m_size; ++i)
            if (const int j = m_reversed[std::size_t(i)]; i < j)
                std::swap(data[std::size_t(i)], data[std::size_t(j)]);
        for (int size = 2; size <= m_size; size *= 2) {
            const int half = size / 2, step = m_size / size;
            for (int start = 0; start < m_size; start += size)
                for (int k = 0; k < half; ++k) {
                    auto w = m_twiddles[std::size_t(k * step)];
                    if (inverse)
                        w = std::conj(w);
                    const auto t = w * data[std::size_t(start + k + half)];
                    data[std::size_t(start + k + half)] = data[std::size_t(start + k)] - t;
                    data[std::size_t(start + k)] += t;
                }
        }
    }

private:
    int m_size;
    std::vector<Complex> m_twiddles;
    std::vector<int> m_reversed;
};

/**
 * Samples `from` to `to` with their low frequencies taken down (each less 0.97 of the one before), so that the
 * correlation at a delay follows the voice's detail rather than its strong low harmonics; zero outside the recording.
 */
std::vector<float> emphasised(const SampleReader &samples, long from, long to)
{
    std::vector<float> out(std::size_t(to - from), 0.0f);
    const long size = long(samples.size());
    const long begin = std::clamp(from - 1, 0L, size), end = std::clamp(to, 0L, size);
    if (end <= begin)
        return out;
    std::vector<float> raw(std::size_t(end - begin));
    samples.read(std::size_t(begin), raw);
    for (long t = std::max(from, begin + 1); t < end; ++t)
        out[std::size_t(t - from)] = raw[std::size_t(t - begin)] - 0.97f * raw[std::size_t(t - 1 - begin)];
    return out;
}

/** A piece of a speaker's speech (its frames within a change-detection segment) and how strongly it echoes at the
 * delay looked at. */
struct Piece {
    FrameSpan frames;
    double echo = 0;
};

/** Correlation at every delay from `shortest` to `longest` samples, summed over the stretches, over their energy. */
std::vector<double> pooledCorrelation(const SampleReader &samples, const std::vector<Piece> &pieces,
    const std::vector<std::size_t> &stretches, const Transform &transform, int shortest, int longest)
{
    std::vector<double> sum(std::size_t(longest + 1), 0.0);
    double energy = 0;
    std::vector<Complex> work(static_cast<std::size_t>(transformSize)), product(work.size());
    for (const auto i : stretches) {
        const long begin = firstSample(pieces[i].frames.begin), end = firstSample(pieces[i].frames.end);
        for (long a = begin; a < end; a += blockSamples) {
            const long b = std::min(end, a + blockSamples);
            // The block, and the block reaching back by the longest delay, as the real and imaginary parts of one
            // transform.
            const auto context = emphasised(samples, a - longest, b);
            std::fill(work.begin(), work.end(), Complex {});
            const long n = b - a;
            for (long i = 0; i < n; ++i) {
                const float y = context[std::size_t(i + longest)];
                work[std::size_t(i)].real(y);
                energy += double(y) * y;
            }
            for (long i = 0; i < long(context.size()); ++i)
                work[std::size_t(i)].imag(context[std::size_t(i)]);
            transform(work, false);
            for (int k = 0; k < transformSize; ++k) {
                const auto w = work[std::size_t(k)],
                           m = std::conj(work[std::size_t((transformSize - k) % transformSize)]);
                const auto Y = (w + m) * 0.5f, Z = (w - m) * Complex(0, -0.5f);
                product[std::size_t(k)] = std::conj(Y) * Z;
            }
            transform(product, true);
            // product[k] = sum over i of y[i] z[i + k]; the delay tau is k = longest - tau.
            for (int tau = shortest - flank; tau <= longest; ++tau)
                if (tau >= 0)
                    sum[std::size_t(tau)] += product[std::size_t(longest - tau)].real() / transformSize;
        }
    }
    if (energy > 0)
        for (auto &v : sum)
            v /= energy;
    return sum;
}

/** How far the correlation at `delay` stands above the mean of its flanks. */
template <typename At> double peak(At at, int delay)
{
    double flanks = 0;
    for (int k : flankLags)
        flanks += at(delay - k) + at(delay + k);
    return at(delay) - flanks / (2 * std::size(flankLags));
}

/** Correlation of a stretch at `delay` above its flanks, over the stretch's energy. */
double stretchEcho(const SampleReader &samples, const FrameSpan &frames, int delay)
{
    const long begin = firstSample(frames.begin), end = firstSample(frames.end);
    const auto x = emphasised(samples, begin - delay - flank, end);
    const long origin = delay + flank;
    double energy = 0;
    for (long t = origin; t < long(x.size()); ++t)
        energy += double(x[std::size_t(t)]) * x[std::size_t(t)];
    if (energy <= 0)
        return 0;
    const auto at = [&](int lag) {
        double s = 0;
        for (long t = origin; t < long(x.size()); ++t)
            s += double(x[std::size_t(t)]) * x[std::size_t(t - lag)];
        return s;
    };
    return peak(at, delay) / energy;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    const auto middle = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    return *middle;
}

/** Where a speaker's speech echoes, and how strongly a piece of it must echo to be the echoing voice's. */
struct EchoSplit {
    int delay = -1; ///< none: the speaker is one voice
    double threshold = 0;
};

/**
 * The split of a speaker's stretches (those of its pieces a second or more long) into the voice that echoes and the
 * one that does not, when it is two. The stretches are given their echo at the delay found.
 */
EchoSplit echoSplit(const SampleReader &samples, const Features &features, std::vector<Piece> &pieces,
    const std::vector<std::size_t> &stretches, const Transform &transform, const Config &config)
{
    // Below the flanks' reach the correlation at a delay cannot be set against them; a block and the delays it
    // reaches back by fit one transform.
    constexpr int longestPossible = int(transformSize - blockSamples) - 2 * flank;
    const int shortest = std::clamp(
        int(std::lround(config.echoShortestDelaySeconds * SpectralTables::sampleRate)), flank + 1, longestPossible);
    const int longest = std::clamp(
        int(std::lround(config.echoLongestDelaySeconds * SpectralTables::sampleRate)), shortest, longestPossible);
    const auto pooled = pooledCorrelation(samples, pieces, stretches, transform, shortest, longest + flank);
    const auto at = [&](int lag) { return pooled[std::size_t(lag)]; };
    std::vector<double> peaks;
    for (int tau = shortest; tau <= longest; ++tau)
        peaks.push_back(peak(at, tau));
    // The echo must stand out from the peaks at the delays around it, not only from its own flanks: a steady voice
    // correlates with itself at every multiple of its pitch period, a comb of peaks with no gap between.
    int delay = -1;
    double strongest = 0, spread = 0, bestScore = 0;
    std::vector<double> around;
    for (int i = 0; i < int(peaks.size()); ++i) {
        if (peaks[std::size_t(i)] <= 0)
            continue;
        around.clear();
        for (int j = std::max(0, i - neighbourhood); j <= std::min(int(peaks.size()) - 1, i + neighbourhood); ++j)
            if (std::abs(j - i) > flank)
                around.push_back(peaks[std::size_t(j)]);
        const double centre = median(around);
        for (auto &a : around)
            a = std::abs(a - centre);
        const double s = 1.4826 * median(around);
        const double score = s > 0 ? (peaks[std::size_t(i)] - centre) / s : 0;
        if (score > bestScore) {
            bestScore = score;
            strongest = peaks[std::size_t(i)];
            spread = s;
            delay = shortest + i;
        }
    }
    if (delay < 0 || strongest < config.echoSplitCorrelation / 2 || strongest < config.echoPeakSpreads * spread)
        return {};

    for (const auto i : stretches)
        pieces[i].echo = stretchEcho(samples, pieces[i].frames, delay);
    // The best cut of the stretches, ordered by their echo, into two sides: the most variance between the sides,
    // each stretch weighted by its length.
    auto order = stretches;
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return pieces[a].echo < pieces[b].echo; });
    const long minimum = framesFor(config.echoSplitSeconds);
    double total = 0, totalSum = 0;
    for (const auto i : stretches) {
        total += double(pieces[i].frames.length());
        totalSum += double(pieces[i].frames.length()) * pieces[i].echo;
    }
    double best = -1, lowWeight = 0, lowSum = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        const auto &s = pieces[order[i]];
        lowWeight += double(s.frames.length());
        lowSum += double(s.frames.length()) * s.echo;
        const double highWeight = total - lowWeight;
        if (lowWeight < double(minimum) || highWeight < double(minimum))
            continue;
        const double lowMean = lowSum / lowWeight, highMean = (totalSum - lowSum) / highWeight;
        const double between = lowWeight * highWeight * (highMean - lowMean) * (highMean - lowMean);
        if (between > best) {
            best = between;
            cut = i + 1;
        }
    }
    if (best < 0)
        return {};
    double w[2] = {}, sum[2] = {}, squares[2] = {};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto &s = pieces[order[i]];
        const int side = i < cut ? 0 : 1;
        const double weight = double(s.frames.length());
        w[side] += weight;
        sum[side] += weight * s.echo;
        squares[side] += weight * s.echo * s.echo;
    }
    const double lowMean = sum[0] / w[0], highMean = sum[1] / w[1];
    const double within = std::sqrt(std::max(
        0.0, (squares[0] - w[0] * lowMean * lowMean + squares[1] - w[1] * highMean * highMean) / (w[0] + w[1])));
    if (highMean < config.echoSplitCorrelation || lowMean > config.echoRemainingShare * highMean
        || highMean - lowMean < config.echoSplitSeparation * within || cut < minimumStretches
        || order.size() - cut < minimumStretches)
        return {};
    // Over a bed of far voices, speech without the echo at the bed's level, and well below the voice that echoes,
    // is the bed's voices rather than a speaker.
    if (const auto modes = energyModes(features); modes.bedOfFarVoices()) {
        std::vector<double> energies[2];
        for (std::size_t k = 0; k < order.size(); ++k)
            for (long f = pieces[order[k]].frames.begin; f < pieces[order[k]].frames.end; ++f)
                energies[k < cut ? 0 : 1].push_back(features.energyDb[std::size_t(f)]);
        const double without = median(std::move(energies[0])), with = median(std::move(energies[1]));
        if (without <= modes.bed.mean + config.bedSpeakerLevelDb && without <= with - config.echoBedMarginDb)
            return {};
    }
    return { delay, (lowMean + highMean) / 2 };
}

} // namespace

int splitByEcho(const SampleReader &samples, const Features &features, const std::vector<FrameSpan> &segments,
    const Config &config, FrameLabels &labels, int speakers)
{
    if (config.echoSplitCorrelation <= 0)
        return speakers;
    const Transform transform(transformSize);
    for (int s = 0; s < speakers && speakers < std::min(config.maximumSpeakers, 249); ++s) {
        // The pieces of the speaker's speech long enough to show the echo; the split is decided on those of a
        // second or more, its stretches.
        std::vector<Piece> pieces;
        std::vector<std::size_t> stretches;
        for (const auto &run : runsOf(segments, labels, s, framesFor(echoPieceSeconds))) {
            if (run.length() >= framesFor(config.minimumClusteredSegmentSeconds))
                stretches.push_back(pieces.size());
            pieces.push_back({ run, 0 });
        }
        if (stretches.size() < 2)
            continue;
        const auto split = echoSplit(samples, features, pieces, stretches, transform, config);
        if (split.delay < 0)
            continue;
        // Every piece goes with the side it is closer to, the shorter speech with the nearest piece: a sentence broken
        // by its pauses is many short pieces.
        for (auto &piece : pieces)
            if (piece.frames.length() < framesFor(config.minimumClusteredSegmentSeconds))
                piece.echo = stretchEcho(samples, piece.frames, split.delay);
        const auto newSpeaker = std::uint8_t(speakers);
        auto parted = labels;
        long moved = 0, kept = 0;
        std::size_t next = 0;
        for (long f = 0; f < long(labels.size()); ++f) {
            if (labels[std::size_t(f)] != s)
                continue;
            while (next + 1 < pieces.size() && pieces[next + 1].frames.begin <= f)
                ++next;
            std::size_t nearest = next;
            if (f >= pieces[next].frames.end && next + 1 < pieces.size()
                && pieces[next + 1].frames.begin - f < f - pieces[next].frames.end + 1)
                nearest = next + 1;
            if (pieces[nearest].echo > split.threshold) {
                parted[std::size_t(f)] = newSpeaker;
                ++moved;
            } else {
                ++kept;
            }
        }
        // Each voice keeps the least speech a split must leave it, counted now that every piece has its side.
        if (std::min(moved, kept) < framesFor(config.echoSplitSeconds))
            continue;
        labels = std::move(parted);
        ++speakers;
        --s; // the speaker that stays may hold a third voice
    }
    return speakers;
}

} // namespace diarization
