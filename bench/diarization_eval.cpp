// Measures the diarization engine. Without arguments it scores a cached set of synthetic conversations
// (generated with espeak-ng on first use); given a folder it scores every <name>.wav there against
// <name>.rttm. Prints DER and real-time factor per conversation and, last, the overall figures.
//
// --seed picks another synthetic set (cached in its own folder), so parameters tuned on one set can be
// checked on conversations they were never tuned on. Seed 0 is the default set. --speakers fixes the
// number of voices per conversation (1 gives monologues), again cached in a folder of its own.
//
// --wide builds the harder set instead: 40 conversations of 2 to 5 speakers (some groups of close voices
// of one language and gender) and 50 monologues, every voice variant at any pitch and speed, several
// languages, noise beds, overlaps and long silences. --seconds fixes the length of every conversation
// (e.g. one hour, to measure time and memory on a long recording).
//
// --voices lists, under each conversation of a generated set, the voice each reference speaker was given.
// --hypotheses DIR writes what the engine made of each conversation to DIR/<name>.rttm.
//
//   diarization_eval [--seed S] [--speakers K] [--count N] [--wide] [--seconds T] [--set DIR] [--voices]
//                    [--hypotheses DIR] [--param NAME=VALUE]... [FOLDER]
#include "diarization/Diarizer.h"
#include "diarization/eval/Evaluation.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

namespace fs = std::filesystem;
using namespace diarization;

namespace {

struct Item {
    std::string name;
    fs::path wav;
    fs::path rttm;
    std::vector<std::string> voices; ///< described for synthetic sets, "spk1" first
};

/** One conversation of a synthetic set: its file name, its seed and how it is made. */
struct Recipe {
    std::string name;
    std::uint64_t seed;
    eval::ConversationOptions options;
};

std::vector<Item> syntheticSet(const fs::path &folder, const std::vector<Recipe> &recipes)
{
    fs::create_directories(folder);
    std::vector<Item> items;
    for (const auto &recipe : recipes) {
        Item item { recipe.name, folder / (recipe.name + ".wav"), folder / (recipe.name + ".rttm"),
            eval::describeSpeakers(recipe.seed, recipe.options) };
        if (!fs::exists(item.wav) || !fs::exists(item.rttm)) {
            std::fprintf(stderr, "generating %s\n", recipe.name.c_str());
            const auto conversation = eval::generateConversation(recipe.seed, recipe.options);
            // Written under a temporary name first, so an interrupted run leaves no half-written conversation.
            const auto partial = folder / (recipe.name + ".partial.wav");
            eval::writeWav(partial, conversation.audio);
            eval::writeRttm(item.rttm, recipe.name, conversation.turns);
            fs::rename(partial, item.wav);
        }
        items.push_back(item);
    }
    return items;
}

std::string numbered(const char *prefix, int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d", prefix, index);
    return name;
}

std::vector<Recipe> plainRecipes(std::uint64_t setSeed, int count, const eval::ConversationOptions &options)
{
    std::vector<Recipe> recipes;
    for (int index = 1; index <= count; ++index)
        recipes.push_back({ numbered("conv", index), eval::conversationSeed(setSeed, index), options });
    return recipes;
}

/** The harder set: `groups` conversations of several speakers, then a quarter more monologues. */
std::vector<Recipe> wideRecipes(std::uint64_t setSeed, int groups, double fixedSeconds)
{
    std::vector<Recipe> recipes;
    eval::ConversationOptions group;
    group.varied = true;
    group.minimumSpeakers = 2;
    group.maximumSpeakers = 5;
    group.minimumSeconds = 120;
    group.maximumSeconds = 420;
    eval::ConversationOptions monologue = group;
    monologue.minimumSpeakers = monologue.maximumSpeakers = 1;
    monologue.minimumSeconds = 60;
    monologue.maximumSeconds = 480;
    if (fixedSeconds > 0)
        for (auto *o : { &group, &monologue })
            o->minimumSeconds = o->maximumSeconds = fixedSeconds;
    const int monologues = std::max(1, groups * 5 / 4);
    for (int index = 1; index <= groups; ++index)
        recipes.push_back({ numbered("conv", index), eval::conversationSeed(setSeed, index), group });
    for (int index = 1; index <= monologues; ++index)
        recipes.push_back({ numbered("mono", index), eval::monologueSeed(setSeed, index), monologue });
    return recipes;
}

std::vector<Item> folderSet(const fs::path &folder)
{
    std::vector<Item> items;
    for (const auto &entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav")
            continue;
        auto rttm = entry.path();
        rttm.replace_extension(".rttm");
        if (!fs::exists(rttm)) {
            std::fprintf(stderr, "skipping %s: no %s\n", entry.path().c_str(), rttm.filename().c_str());
            continue;
        }
        items.push_back({ entry.path().stem().string(), entry.path(), rttm, {} });
    }
    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.name < b.name; });
    return items;
}

/** A field of /proc/self/status in MB (VmRSS, VmHWM), or 0 when it cannot be read. */
double statusMegabytes(const char *field)
{
    std::FILE *file = std::fopen("/proc/self/status", "r");
    if (!file)
        return 0;
    char line[256];
    double kb = 0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            kb = std::atof(line + length + 1);
    std::fclose(file);
    return kb / 1024;
}

/** Resets the peak resident size (VmHWM) to the current one, so the peak of one step can be read. */
void resetPeakMemory()
{
    if (std::FILE *file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
}

double threadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

bool setParameter(Config &config, const std::string &assignment)
{
    const auto eq = assignment.find('=');
    if (eq == std::string::npos)
        return false;
    const std::string name = assignment.substr(0, eq);
    const double value = std::atof(assignment.c_str() + eq + 1);
    struct Field {
        const char *name;
        double Config::*member;
    };
    static const Field fields[] = {
        { "speechThresholdRatio", &Config::speechThresholdRatio },
        { "minimumSpeechThresholdDb", &Config::minimumSpeechThresholdDb },
        { "speechGapFillSeconds", &Config::speechGapFillSeconds },
        { "quietSpeechDeviations", &Config::quietSpeechDeviations },
        { "bedPeriodicity", &Config::bedPeriodicity },
        { "bedMarginDb", &Config::bedMarginDb },
        { "bedTopMarginDb", &Config::bedTopMarginDb },
        { "bedWindowSeconds", &Config::bedWindowSeconds },
        { "bedWindowShare", &Config::bedWindowShare },
        { "bedSpeakerLevelDb", &Config::bedSpeakerLevelDb },
        { "echoSplitCorrelation", &Config::echoSplitCorrelation },
        { "echoShortestDelaySeconds", &Config::echoShortestDelaySeconds },
        { "echoLongestDelaySeconds", &Config::echoLongestDelaySeconds },
        { "echoPeakSpreads", &Config::echoPeakSpreads },
        { "echoRemainingShare", &Config::echoRemainingShare },
        { "echoSplitSeparation", &Config::echoSplitSeparation },
        { "echoBedMarginDb", &Config::echoBedMarginDb },
        { "bedSpeakerVoicedGap", &Config::bedSpeakerVoicedGap },
        { "bedSpeakerPeriodicityGap", &Config::bedSpeakerPeriodicityGap },
        { "minimumSpeechSeconds", &Config::minimumSpeechSeconds },
        { "speechPaddingSeconds", &Config::speechPaddingSeconds },
        { "clippedGapSeconds", &Config::clippedGapSeconds },
        { "clippedPaddingSeconds", &Config::clippedPaddingSeconds },
        { "clippedMinimumSeconds", &Config::clippedMinimumSeconds },
        { "changeWindowSeconds", &Config::changeWindowSeconds },
        { "minimumChangeSegmentSeconds", &Config::minimumChangeSegmentSeconds },
        { "changePenalty", &Config::changePenalty },
        { "clusterPenalty", &Config::clusterPenalty },
        { "minimumClusteredSegmentSeconds", &Config::minimumClusteredSegmentSeconds },
        { "speakerMergeDistance", &Config::speakerMergeDistance },
        { "heldOutMergeDistance", &Config::heldOutMergeDistance },
        { "pitchPartedDistance", &Config::pitchPartedDistance },
        { "pitchPartedShare", &Config::pitchPartedShare },
        { "interleavedSwitchesPerMinute", &Config::interleavedSwitchesPerMinute },
        { "interleavedPauseSeconds", &Config::interleavedPauseSeconds },
        { "interleavedPausedSwitchesPerMinute", &Config::interleavedPausedSwitchesPerMinute },
        { "splitDistance", &Config::splitDistance },
        { "minimumSplitSeconds", &Config::minimumSplitSeconds },
        { "echoSplitSeconds", &Config::echoSplitSeconds },
        { "blockSplitShare", &Config::blockSplitShare },
        { "blockSplitFactor", &Config::blockSplitFactor },
        { "relevanceFactor", &Config::relevanceFactor },
        { "clusterMergePenalty", &Config::clusterMergePenalty },
        { "speakerSwitchPenalty", &Config::speakerSwitchPenalty },
        { "finalSwitchPenalty", &Config::finalSwitchPenalty },
        { "minimumSpeakerSeconds", &Config::minimumSpeakerSeconds },
        { "minimumLongestTurnSeconds", &Config::minimumLongestTurnSeconds },
        { "pitchPartedLargestStep", &Config::pitchPartedLargestStep },
        { "sameSpeakerGapFillSeconds", &Config::sameSpeakerGapFillSeconds },
    };
    for (const auto &f : fields)
        if (name == f.name) {
            config.*f.member = value;
            return true;
        }
    if (name == "mixtureComponents")
        config.mixtureComponents = int(value);
    else if (name == "resegmentationPasses")
        config.resegmentationPasses = int(value);
    else if (name == "maximumClusteringItems")
        config.maximumClusteringItems = std::size_t(value);
    else if (name == "spectralClustering")
        config.spectralClustering = value != 0;
    else if (name == "splitCutsUnits")
        config.splitCutsUnits = value != 0;
    else if (name == "splitByBlocks")
        config.splitByBlocks = value != 0;
    else if (name == "backgroundComponents")
        config.backgroundComponents = int(value);
    else if (name == "extraSpectralClusters")
        config.extraSpectralClusters = int(value);
    else if (name == "separateSpeechFromBed")
        config.separateSpeechFromBed = value != 0;
    else if (name == "maximumSpeakers")
        config.maximumSpeakers = int(value);
    else if (name == "minimumSpectralItems")
        config.minimumSpectralItems = std::size_t(value);
    else if (name == "minimumSplitItems")
        config.minimumSplitItems = std::size_t(value);
    else if (name == "maximumSpectralItems")
        config.maximumSpectralItems = std::size_t(value);
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int count = 0;
    bool wide = false;
    bool showVoices = false;
    double fixedSeconds = 0;
    std::uint64_t setSeed = 0;
    eval::ConversationOptions options;
    int speakers = 0;
    fs::path set;
    fs::path folder;
    fs::path hypotheses;
    Config config = defaultConfig();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--count" && i + 1 < argc)
            count = std::max(1, std::atoi(argv[++i]));
        else if (a == "--seed" && i + 1 < argc)
            setSeed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--speakers" && i + 1 < argc)
            speakers = std::clamp(std::atoi(argv[++i]), 1, 8);
        else if (a == "--wide")
            wide = true;
        else if (a == "--voices")
            showVoices = true;
        else if (a == "--seconds" && i + 1 < argc)
            fixedSeconds = std::max(5.0, std::atof(argv[++i]));
        else if (a == "--set" && i + 1 < argc)
            set = argv[++i];
        else if (a == "--hypotheses" && i + 1 < argc)
            hypotheses = argv[++i];
        else if (a == "--param" && i + 1 < argc && setParameter(config, argv[i + 1]))
            ++i;
        else if (!a.empty() && a[0] != '-')
            folder = a;
        else {
            std::fprintf(stderr,
                "usage: %s [--seed S] [--speakers K] [--count N] [--wide] [--seconds T] [--set DIR] [--voices] "
                "[--hypotheses DIR] [--param NAME=VALUE]... [FOLDER]\n",
                argv[0]);
            return 2;
        }
    }

    if (set.empty()) {
        set = DIARIZATION_SET_DIR;
        if (wide) // sets an earlier generator made stay where they were cached; these are made anew
            set += "-wide-v" + std::to_string(eval::variedConversationsVersion);
        if (setSeed != 0)
            set += "-seed" + std::to_string(setSeed);
        if (speakers > 0)
            set += "-speakers" + std::to_string(speakers);
        if (fixedSeconds > 0)
            set += "-seconds" + std::to_string(int(fixedSeconds));
    }
    if (speakers > 0)
        options.minimumSpeakers = options.maximumSpeakers = speakers;
    if (fixedSeconds > 0)
        options.minimumSeconds = options.maximumSeconds = fixedSeconds;
    std::vector<Item> items;
    try {
        if (!folder.empty())
            items = folderSet(folder);
        else if (wide)
            items = syntheticSet(set, wideRecipes(setSeed, count > 0 ? count : 40, fixedSeconds));
        else
            items = syntheticSet(set, plainRecipes(setSeed, count > 0 ? count : 20, options));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    if (items.empty()) {
        std::fprintf(stderr, "error: no <name>.wav with <name>.rttm found\n");
        return 1;
    }

    if (!hypotheses.empty()) {
        fs::create_directories(hypotheses);
        // A hypothesis written where the reference lies (DIR the same as FOLDER, or a link to it) would replace the
        // reference, and every later run would score the engine against its own output.
        for (const auto &item : items) {
            const auto target = hypotheses / (item.name + ".rttm");
            std::error_code failed;
            if (fs::exists(target) && fs::equivalent(target, item.rttm, failed)) {
                std::fprintf(stderr, "error: %s is the reference of %s; write the hypotheses elsewhere\n",
                    target.c_str(), item.name.c_str());
                return 2;
            }
        }
    }
    DiarizationPipeline pipeline(config);
    try {
        pipeline.initialize(prepareSpectralTables());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "error: cannot prepare the engine: %s\n", e.what());
        return 1;
    }

    eval::Score total;
    double audioSeconds = 0, processingSeconds = 0, cpuSeconds = 0;
    int failures = 0;
    int monologues = 0, monologuesAsOne = 0, groups = 0, groupsExact = 0;
    double enginePeak = 0;
    std::printf("%-16s %8s %7s %8s %7s %7s %7s %8s\n", "conversation", "seconds", "spk r/h", "DER%", "miss%", "fa%",
        "conf%", "RTF");
    for (const auto &item : items) {
        try {
            auto audio = eval::readWav(item.wav);
            const auto reference = eval::readRttm(item.rttm);
            // The application hands the engine 16 kHz audio; other rates are converted first.
            std::vector<float> samples = audio.sampleRate == 16000 ? std::move(audio.samples)
                                                                   : resample(audio.samples, audio.sampleRate, 16000);
            audio.samples = {}; // only the 16 kHz copy is needed from here on
            const double seconds = double(samples.size()) / 16000;
            // The engine's own memory: its peak while it runs, above what the process held before (the audio).
            const double residentBefore = statusMegabytes("VmRSS");
            resetPeakMemory();
            const auto started = std::chrono::steady_clock::now();
            const double cpuStarted = threadCpuSeconds();
            const auto result = pipeline.performCompleteDiarization(samples, 16000);
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            cpuSeconds += threadCpuSeconds() - cpuStarted;
            enginePeak = std::max(enginePeak, statusMegabytes("VmHWM") - residentBefore);
            std::vector<eval::Turn> hypothesis;
            for (const auto &s : result.segments)
                hypothesis.push_back({ s.speakerId, s.start, s.end });
            const auto score = eval::scoreDiarization(reference, hypothesis, 0.25);
            if (!hypotheses.empty())
                eval::writeRttm(hypotheses / (item.name + ".rttm"), item.name, hypothesis);
            std::vector<std::string> speakers;
            for (const auto &t : reference)
                if (std::find(speakers.begin(), speakers.end(), t.speaker) == speakers.end())
                    speakers.push_back(t.speaker);
            const double scored = std::max(score.scoredSpeech, 1e-9);
            std::printf("%-16s %8.1f %3zu/%-3d %8.2f %7.2f %7.2f %7.2f %8.4f\n", item.name.c_str(), seconds,
                speakers.size(), result.speakerCount, 100 * score.errorRate(), 100 * score.missed / scored,
                100 * score.falseAlarm / scored, 100 * score.confusion / scored, elapsed / seconds);
            if (showVoices)
                for (std::size_t v = 0; v < item.voices.size(); ++v)
                    std::printf("    spk%zu: %s\n", v + 1, item.voices[v].c_str());
            std::fflush(stdout);
            total += score;
            if (speakers.size() == 1) {
                ++monologues;
                monologuesAsOne += result.speakerCount == 1;
            } else if (speakers.size() > 1) {
                ++groups;
                groupsExact += result.speakerCount == int(speakers.size());
            }
            audioSeconds += seconds;
            processingSeconds += elapsed;
        } catch (const std::exception &e) {
            ++failures;
            std::printf("%-16s failed: %s\n", item.name.c_str(), e.what());
        }
    }
    const double scored = std::max(total.scoredSpeech, 1e-9);
    // Wall-clock figures depend on what else the machine runs; CPU time and peak memory do not.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("cpu RTF %.4f, peak memory %.0f MB (the engine's own at most %.0f MB above its input), load average "
                "%.2f %.2f %.2f\n",
        audioSeconds > 0 ? cpuSeconds / audioSeconds : 0.0, double(usage.ru_maxrss) / 1024, enginePeak, load[0],
        load[1], load[2]);
    std::printf("total: %.1f s of audio, %.1f s scored speech, missed %.2f%%, false alarm %.2f%%, confusion %.2f%%%s\n",
        audioSeconds, total.scoredSpeech, 100 * total.missed / scored, 100 * total.falseAlarm / scored,
        100 * total.confusion / scored, failures ? ", some conversations failed" : "");
    if (monologues > 0)
        std::printf("monologues as one speaker: %d of %d (%.1f%%)\n", monologuesAsOne, monologues,
            100.0 * monologuesAsOne / monologues);
    if (groups > 0)
        std::printf("exact speaker count with several speakers: %d of %d (%.1f%%)\n", groupsExact, groups,
            100.0 * groupsExact / groups);
    std::printf("overall DER %.2f%% RTF %.4f\n", 100 * total.errorRate(),
        audioSeconds > 0 ? processingSeconds / audioSeconds : 0.0);
    return failures ? 1 : 0;
}
