#include "diarization/eval/Evaluation.h"

#include "diarization/Diarizer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace diarization::eval {

namespace {

/** Uniform numbers built from the raw engine output only, so a seed means the same conversation everywhere. */
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_engine(seed)
    {
    }
    double uniform(double low, double high) { return low + (high - low) * double(m_engine() >> 11) * 0x1.0p-53; }
    int integer(int low, int high) { return low + int(uniform(0, 1) * (high - low + 1)) % (high - low + 1); }
    bool chance(double p) { return uniform(0, 1) < p; }
    double gaussian()
    {
        const double u1 = std::max(uniform(0, 1), 1e-12), u2 = uniform(0, 1);
        return std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.141592653589793 * u2);
    }

private:
    std::mt19937_64 m_engine;
};

struct VoiceProfile {
    const char *voice;
    int pitch;
    int speed;
};

// Distinct synthetic voices: different formant variants, pitch and speaking rate.
constexpr VoiceProfile profiles[] = {
    { "en+m3", 30, 165 },
    { "en+f2", 70, 175 },
    { "en-us+m1", 45, 155 },
    { "en+f4", 60, 170 },
    { "en+m7", 38, 160 },
    { "en-us+f3", 82, 180 },
    { "en+m5", 55, 150 },
    { "en+f5", 66, 165 },
};

constexpr const char *words[] = { "the", "project", "meeting", "we", "should", "review", "budget", "next", "week",
    "customer", "feedback", "was", "really", "positive", "about", "new", "design", "I", "think", "team", "can",
    "finish", "report", "before", "Friday", "maybe", "ask", "Sarah", "numbers", "quarter", "sales", "grew", "slowly",
    "but", "steadily", "need", "more", "time", "for", "testing", "release", "plan", "looks", "good", "to", "me",
    "let's", "schedule", "call", "with", "supplier", "prices", "went", "up", "again", "this", "month", "what", "do",
    "you", "mean", "by", "that", "exactly", "morning", "office", "server", "migration", "went", "smoothly", "marketing",
    "wants", "a", "bigger", "launch", "event", "in", "spring", "our", "users", "keep", "asking", "offline", "mode",
    "honestly", "it", "is", "hard", "estimate", "and", "then", "they", "will", "decide", "tomorrow", "afternoon",
    "lunch", "contract", "signed", "yesterday", "evening" };

constexpr const char *backchannels[] = { "yeah", "right", "okay", "sure", "really", "exactly", "no", "wow", "great" };

std::string sentence(Random &random)
{
    const int count = random.integer(4, 16);
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += (i > 3 && random.chance(0.08)) ? ", " : " ";
        text += words[random.integer(0, int(std::size(words)) - 1)];
    }
    text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text + (random.chance(0.2) ? "?" : ".");
}

std::vector<std::uint8_t> runAndCapture(const std::vector<std::string> &arguments)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("cannot create a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char *> argv;
    for (const auto &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        throw std::runtime_error(arguments[0] + " cannot be started: " + std::strerror(spawned));
    }
    std::vector<std::uint8_t> output;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output.insert(output.end(), buffer, buffer + got);
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed");
    return output;
}

} // namespace

Audio synthesise(const std::string &voice, int pitch, int speed, const std::string &text)
{
    // A fixed argument vector, no shell; "--" keeps the text from being read as an option.
    Audio audio = parseWav(runAndCapture({ "espeak-ng", "-v", voice, "-p", std::to_string(pitch), "-s",
        std::to_string(speed), "--stdout", "--", text }));
    const float threshold = 0.01f;
    std::size_t first = 0, last = audio.samples.size();
    while (first < last && std::abs(audio.samples[first]) < threshold)
        ++first;
    while (last > first && std::abs(audio.samples[last - 1]) < threshold)
        --last;
    audio.samples = std::vector<float>(audio.samples.begin() + long(first), audio.samples.begin() + long(last));
    return audio;
}

Conversation generateConversation(std::uint64_t seed, const ConversationOptions &options)
{
    Random random(seed * 0x9E3779B97F4A7C15ULL + 12345);
    Conversation conversation;
    conversation.speakers = random.integer(options.minimumSpeakers, options.maximumSpeakers);
    std::vector<int> pool(std::size(profiles));
    for (std::size_t i = 0; i < pool.size(); ++i)
        pool[i] = int(i);
    for (std::size_t i = pool.size() - 1; i > 0; --i)
        std::swap(pool[i], pool[std::size_t(random.integer(0, int(i)))]);
    const double target = random.uniform(options.minimumSeconds, options.maximumSeconds);

    auto &samples = conversation.audio.samples;
    int rate = 0;
    int speaker = random.integer(0, conversation.speakers - 1);
    double time = random.uniform(0.3, 1.0);
    bool previousWasBackchannel = false;
    while (time < target) {
        const bool backchannel = !previousWasBackchannel && random.chance(options.backchannelShare);
        std::string text;
        if (backchannel) {
            text = backchannels[random.integer(0, int(std::size(backchannels)) - 1)];
        } else {
            text = sentence(random);
            if (random.chance(0.4))
                text += " " + sentence(random);
        }
        const auto &profile = profiles[pool[std::size_t(speaker)]];
        Audio utterance = synthesise(profile.voice, profile.pitch, profile.speed, text);
        if (rate == 0)
            rate = utterance.sampleRate;
        if (utterance.sampleRate != rate)
            utterance.samples = resample(utterance.samples, utterance.sampleRate, rate);
        const float gain = float(std::pow(10.0, random.uniform(-4, 2) / 20));
        const auto begin = std::size_t(std::lround(time * rate));
        if (samples.size() < begin + utterance.samples.size())
            samples.resize(begin + utterance.samples.size(), 0.0f);
        for (std::size_t i = 0; i < utterance.samples.size(); ++i)
            samples[begin + i] += gain * utterance.samples[i];
        const double end = double(begin + utterance.samples.size()) / rate;
        conversation.turns.push_back({ "spk" + std::to_string(speaker + 1), double(begin) / rate, end });
        time = end + random.uniform(options.minimumPause, options.maximumPause);
        previousWasBackchannel = backchannel;
        // Mostly the other people answer; now and then the same person goes on after a pause.
        if (conversation.speakers > 1 && !random.chance(0.1)) {
            int next = random.integer(0, conversation.speakers - 2);
            speaker = next >= speaker ? next + 1 : next;
        }
    }
    samples.resize(std::size_t(std::lround((time + 0.5) * rate)), 0.0f);
    // A quiet noise floor, as any microphone has.
    for (auto &s : samples)
        s += float(0.002 * random.gaussian());
    conversation.audio.sampleRate = rate;
    return conversation;
}

} // namespace diarization::eval
