#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/** Tools to measure the diarization engine: audio files, reference turns, synthetic conversations, scoring. */
namespace diarization::eval {

/** Mono audio; multi-channel files are mixed down when read. */
struct Audio {
    int sampleRate = 0;
    std::vector<float> samples;
    [[nodiscard]] double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

/** Reads a RIFF/WAVE file (PCM 8/16/24/32-bit or 32/64-bit float). Throws std::runtime_error on bad files. */
[[nodiscard]] Audio readWav(const std::filesystem::path &path);
/** Parses WAVE data held in memory; a streamed header with unknown sizes is read to the end. */
[[nodiscard]] Audio parseWav(const std::vector<std::uint8_t> &bytes);
/** Writes 16-bit PCM mono. */
void writeWav(const std::filesystem::path &path, const Audio &audio);

/** One reference or hypothesis turn. */
struct Turn {
    std::string speaker;
    double start = 0;
    double end = 0;
};

/** Reads the SPEAKER lines of an RTTM file. Throws std::runtime_error on malformed lines. */
[[nodiscard]] std::vector<Turn> readRttm(const std::filesystem::path &path);
void writeRttm(const std::filesystem::path &path, const std::string &recording, const std::vector<Turn> &turns);

/** Diarization error rate and its parts, all in seconds of scored reference speech. */
struct Score {
    double scoredSpeech = 0;
    double missed = 0;
    double falseAlarm = 0;
    double confusion = 0;
    [[nodiscard]] double errorRate() const
    {
        return scoredSpeech > 0 ? (missed + falseAlarm + confusion) / scoredSpeech : 0;
    }
    Score &operator+=(const Score &o)
    {
        scoredSpeech += o.scoredSpeech;
        missed += o.missed;
        falseAlarm += o.falseAlarm;
        confusion += o.confusion;
        return *this;
    }
};

/**
 * Scores a hypothesis against a reference on a 10 ms grid: missed speech, false alarm and speaker
 * confusion under the one-to-one speaker mapping that matches the most time. Time within `collar`
 * seconds of any reference turn boundary is not scored.
 */
[[nodiscard]] Score scoreDiarization(
    const std::vector<Turn> &reference, const std::vector<Turn> &hypothesis, double collar = 0.25);

/** The one-to-one assignment of rows to columns that maximises the summed weight; -1 for unassigned rows. */
[[nodiscard]] std::vector<int> bestAssignment(const std::vector<std::vector<double>> &weights);

/** A generated conversation: audio at the synthesiser's rate and the true turns. */
struct Conversation {
    Audio audio;
    std::vector<Turn> turns;
    int speakers = 0;
};

struct ConversationOptions {
    int minimumSpeakers = 2;
    int maximumSpeakers = 4;
    double minimumSeconds = 60;
    double maximumSeconds = 360;
    double minimumPause = 0.2;
    double maximumPause = 1.5;
    double backchannelShare = 0.15;

    /**
     * Harder, more varied conversations: any of the synthesiser's voice variants at any pitch (15-85)
     * and speed (125-225 words/min), English or another language, each utterance varying a little in
     * pitch, speed and level; a pink, brown or babble noise bed; answers that overlap the end of the
     * previous turn; now and then a long silence. The settings below apply only then.
     */
    bool varied = false;
    /// Share of conversations of 3 or more speakers whose voices share language and gender, pitches close together.
    double closeGroupShare = 0.35;
    double closePitchSpread = 6; ///< a close group's pitches lie within this distance of their centre
    double overlapShare = 0.25; ///< share of speaker changes where the answer starts before the turn ends
    double maximumOverlap = 0.5; ///< seconds
    double longSilenceShare = 0.03; ///< share of pauses that are long silences instead
    double minimumLongSilence = 20;
    double maximumLongSilence = 35;
    double minimumNoiseDbfs = -45; ///< level (RMS) of the noise bed
    double maximumNoiseDbfs = -35;
};

/** Seed of conversation `index` (from 1) of the generated set with seed `setSeed`; set 0 uses the index itself. */
[[nodiscard]] constexpr std::uint64_t conversationSeed(std::uint64_t setSeed, int index)
{
    return setSeed == 0 ? std::uint64_t(index) : setSeed * 1000003ULL + std::uint64_t(index);
}

/** Seed of monologue `index` (from 1) of the generated set with seed `setSeed`. */
[[nodiscard]] constexpr std::uint64_t monologueSeed(std::uint64_t setSeed, int index)
{
    return conversationSeed(setSeed, 500 + index);
}

/**
 * Builds a conversation from a seed with the espeak-ng synthesiser, one voice and pitch per speaker,
 * pauses between turns and some one-word backchannels (more variety with `options.varied`). The same
 * seed gives the same conversation with the same synthesiser.
 * Throws std::runtime_error when the synthesiser cannot be run.
 */
[[nodiscard]] Conversation generateConversation(std::uint64_t seed, const ConversationOptions &options = {});

/**
 * The voices generateConversation() gives the speakers of a varied conversation ("spk1" first), described in a
 * line each, without synthesising anything; empty for the plain conversations.
 */
[[nodiscard]] std::vector<std::string> describeSpeakers(std::uint64_t seed, const ConversationOptions &options);

/** Background noise laid under a whole recording. */
enum class NoiseBed {
    Pink,
    Brown,
    Babble, ///< several synthetic voices, none of them a speaker of the recording, talking at once
};

/** Adds a noise bed at `dbfs` (RMS, dB below full scale), the same for the same seed. */
void addNoiseBed(Audio &audio, NoiseBed bed, double dbfs, std::uint64_t seed);

/** Synthesises one utterance; each turn's audio is trimmed of leading and trailing silence. */
[[nodiscard]] Audio synthesise(const std::string &voice, int pitch, int speed, const std::string &text);

/** A voice variant of the synthesiser: its name, and the variant it sounds like but for loudness (itself for most). */
struct VoiceVariant {
    std::string name;
    std::string voice;
};

/**
 * Goes up whenever the same seed comes to mean another varied conversation (the voices drawn, the audio made), so
 * that sets generated and cached before are not scored as if they were the new ones.
 */
constexpr int variedConversationsVersion = 2;

/** The synthesiser's voice variants the varied conversations draw their speakers from. */
[[nodiscard]] std::vector<VoiceVariant> voiceVariants();

} // namespace diarization::eval
