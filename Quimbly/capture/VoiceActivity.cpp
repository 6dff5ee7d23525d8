#include "VoiceActivity.h"

#include "SampleSource.h"

#include <algorithm>
#include <cmath>

namespace VoiceActivity {

namespace {
constexpr size_t minimumSilenceFrames = 3; // 300 ms of quiet marks a place to cut
}

float level(std::span<const float> samples)
{
    if (samples.empty())
        return 0;
    double sum = 0;
    for (const float s : samples)
        sum += double(s) * s;
    const double rms = std::sqrt(sum / double(samples.size()));
    if (rms <= 1e-6)
        return 0;
    const double decibels = 20.0 * std::log10(rms);
    return float(std::clamp(1.0 + decibels / 60.0, 0.0, 1.0));
}

QList<float> levels(std::span<const float> samples)
{
    QList<float> result;
    result.reserve(qsizetype((samples.size() + frameLength - 1) / frameLength));
    for (size_t begin = 0; begin < samples.size(); begin += frameLength)
        result.append(level(samples.subspan(begin, std::min<size_t>(frameLength, samples.size() - begin))));
    return result;
}

float meterLevel(float level)
{
    if (level <= 0)
        return 0;
    const double rms = std::pow(10.0, (std::min(level, 1.0f) - 1.0) * 3.0); // level = 1 + dBFS / 60
    return float(std::min(1.0, rms * 4.0));
}

bool hasVoice(const QList<float> &levels, float silenceThreshold)
{
    return std::any_of(levels.begin(), levels.end(), [&](float l) { return l > silenceThreshold; });
}

std::vector<Chunk> chunks(std::span<const float> samples, float silenceThreshold, double maxSeconds)
{
    return chunks(levels(samples), samples.size(), silenceThreshold, maxSeconds);
}

std::optional<std::vector<Chunk>> chunks(
    const SampleSource &audio, float silenceThreshold, QString *error, double maxSeconds)
{
    if (const auto inMemory = audio.inMemory())
        return chunks(*inMemory, silenceThreshold, maxSeconds);
    // Whole frames per read, so every level is measured over the same samples as in one pass over all of them.
    constexpr qint64 readFrames = 100;
    const qint64 count = audio.sampleCount();
    QList<float> frameLevels;
    frameLevels.reserve(qsizetype((count + frameLength - 1) / frameLength));
    std::vector<float> block;
    for (qint64 begin = 0; begin < count; begin += readFrames * frameLength) {
        block.resize(size_t(std::min(readFrames * frameLength, count - begin)));
        if (!audio.read(begin, block, error))
            return std::nullopt;
        frameLevels.append(levels(block));
    }
    return chunks(frameLevels, size_t(count), silenceThreshold, maxSeconds);
}

std::vector<Chunk> chunks(
    const QList<float> &frameLevels, size_t sampleCount, float silenceThreshold, double maxSeconds)
{
    const size_t frames = size_t(frameLevels.size());
    const size_t maxFrames = std::max<size_t>(1, size_t(maxSeconds * sampleRate / frameLength));

    // Cut candidates: the middle of every run of silent frames long enough to be a pause.
    std::vector<size_t> cuts;
    for (size_t i = 0; i < frames;) {
        if (frameLevels[qsizetype(i)] > silenceThreshold) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < frames && frameLevels[qsizetype(j)] <= silenceThreshold)
            ++j;
        if (j - i >= minimumSilenceFrames && i > 0 && j < frames)
            cuts.push_back((i + j) / 2);
        i = j;
    }

    std::vector<Chunk> result;
    // Silence at the edges of a chunk only invites the recogniser to invent words: keep 200 ms of it.
    constexpr size_t edgeFrames = 2;
    auto addChunk = [&](size_t beginFrame, size_t endFrame) {
        size_t first = beginFrame, last = endFrame;
        while (first < last && frameLevels[qsizetype(first)] <= silenceThreshold)
            ++first;
        while (last > first && frameLevels[qsizetype(last - 1)] <= silenceThreshold)
            --last;
        if (first == last)
            return;
        first = std::max(beginFrame, first >= edgeFrames ? first - edgeFrames : 0);
        last = std::min(endFrame, last + edgeFrames);
        result.push_back({ first * frameLength, std::min(sampleCount, last * frameLength) });
    };

    size_t start = 0;
    while (start < frames) {
        size_t limit = std::min(frames, start + maxFrames);
        size_t end = limit;
        if (limit < frames) {
            // The last pause inside the window, else its quietest frame in the second half.
            auto it = std::upper_bound(cuts.begin(), cuts.end(), limit);
            if (it != cuts.begin() && *std::prev(it) > start) {
                end = *std::prev(it);
            } else {
                // Ends the chunk after its quietest frame; the latest of equals, to keep chunks long.
                size_t quietest = start + maxFrames / 2;
                for (size_t f = quietest; f < limit; ++f) {
                    if (frameLevels[qsizetype(f)] <= frameLevels[qsizetype(quietest)])
                        quietest = f;
                }
                end = quietest + 1;
            }
        }
        addChunk(start, end);
        start = end;
    }
    return result;
}

} // namespace VoiceActivity
