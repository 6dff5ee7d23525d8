#pragma once

#include <QList>
#include <QString>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

/**
 * Energy-based voice-activity measures on 16 kHz mono audio. Levels are on a 0..1 scale: 0 at -60 dBFS
 * (or below), 1 at full scale, linear in decibels, so the silence threshold 0.3 sits at -42 dBFS.
 */
class SampleSource;

namespace VoiceActivity {

inline constexpr int sampleRate = 16000;
/** Samples per level: 100 ms. */
inline constexpr int frameLength = 1600;
/** Level at or below which a frame counts as silence. */
inline constexpr float silenceThreshold = 0.3f;

/** The level of one stretch of samples. */
[[nodiscard]] float level(std::span<const float> samples);
/** One level per 100 ms frame (a shorter last frame included), oldest first. */
[[nodiscard]] QList<float> levels(std::span<const float> samples);
/** The meter level (RMS × 4, at most 1, as AudioLevel measures it) of a level on this scale; 0 stays 0. */
[[nodiscard]] float meterLevel(float level);
/** Whether any of the levels rises above the silence threshold. */
[[nodiscard]] bool hasVoice(const QList<float> &levels, float silenceThreshold);

/** A stretch of samples, as [begin, end) sample indices. */
struct Chunk {
    size_t begin = 0;
    size_t end = 0;
    friend bool operator==(const Chunk &, const Chunk &) = default;
};

/**
 * Splits a recording at silences into chunks of at most maxSeconds each, trimmed to their voice plus 200 ms;
 * chunks without any voice are left out. A chunk that finds no pause to end at is cut at its quietest
 * frame in the second half of its window.
 */
[[nodiscard]] std::vector<Chunk> chunks(
    std::span<const float> samples, float silenceThreshold, double maxSeconds = 30.0);
/** The same chunks from the levels of a recording of sampleCount samples (levels() of all of it). */
[[nodiscard]] std::vector<Chunk> chunks(
    const QList<float> &frameLevels, size_t sampleCount, float silenceThreshold, double maxSeconds = 30.0);
/**
 * The same chunks of a recording read from its source a few seconds at a time, holding only its levels; nullopt
 * with *error when it cannot be read.
 */
[[nodiscard]] std::optional<std::vector<Chunk>> chunks(
    const SampleSource &audio, float silenceThreshold, QString *error = nullptr, double maxSeconds = 30.0);

} // namespace VoiceActivity
