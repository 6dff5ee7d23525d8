// Recognition cost of a model of the real "small" shape with random weights: the words are nonsense,
// the compute is the real thing. Prints the real-time factor of 30 s windows and the peak memory.
//
//   whisper_bench [windows=3]
#include "DecodingOptions.h"
#include "WhisperEngine.h"
#include "WhisperTestModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

double peakResidentMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

/** 30 s of voiced stretches with pauses, like speech at the level of a close microphone. */
std::vector<float> window(unsigned seed)
{
    std::vector<float> samples;
    samples.reserve(30 * 16000);
    double t = 0;
    while (samples.size() < 30 * 16000) {
        const bool voiced = (samples.size() / 16000 + seed) % 5 != 4;
        for (int i = 0; i < 16000 && samples.size() < 30 * 16000; ++i, t += 1.0 / 16000) {
            const double f = 140 + 40 * std::sin(t * 0.7 + seed);
            samples.push_back(
                voiced ? float(0.25 * (0.6 * std::sin(2 * M_PI * f * t) + 0.3 * std::sin(4 * M_PI * f * t))) : 0.0f);
        }
    }
    return samples;
}

/** Processor time of the whole process so far, in seconds. */
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Figures {
    double seconds = 0;
    double cpu = 0;
    int segments = 0;
};

Figures run(WhisperEngine &engine, const DecodingOptions &options, int windows)
{
    Figures figures;
    for (int w = 0; w < windows; ++w) {
        const std::vector<float> audio = window(unsigned(w));
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = cpuSeconds();
        const RecognitionOutcome outcome = engine.transcribe(audio, options);
        figures.seconds += double(timer.nsecsElapsed()) / 1e9;
        figures.cpu += cpuSeconds() - cpuBefore;
        if (!outcome.ok()) {
            std::fprintf(stderr, "recognition failed: %s\n", qPrintable(outcome.error));
            std::exit(1);
        }
        figures.segments += int(outcome.allSegments().size());
    }
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int windows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString path
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("small-random-model.bin"));

    QElapsedTimer timer;
    timer.start();
    if (!QFileInfo::exists(path)) {
        if (const QString error = WhisperTestModel::write(path, WhisperTestModel::small()); !error.isEmpty()) {
            std::fprintf(stderr, "could not write the model: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("model written: %.1f MB in %.1f s\n", double(QFileInfo(path).size()) / 1e6,
            double(timer.elapsed()) / 1000.0);
    }

    timer.restart();
    auto loaded = WhisperEngine::load(path, std::nullopt);
    if (!loaded.engine) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(loaded.error));
        return 1;
    }
    std::printf("model checked and loaded in %.2f s; peak memory %.0f MB\n", double(timer.elapsed()) / 1000.0,
        peakResidentMegabytes());
    std::printf("cores: %u\n", std::thread::hardware_concurrency());

    const double audioSeconds = 30.0 * windows;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Wall time suffers when other work shares the machine; processor time over the cores does not.
    auto report = [&](const char *label, const Figures &f) {
        std::printf("%-38s %d x 30 s: wall %.2f s (RTF %.3f), cpu %.2f s (RTF on %u idle cores %.3f), %d segments\n",
            label, windows, f.seconds, f.seconds / audioSeconds, f.cpu, cores, f.cpu / cores / audioSeconds,
            f.segments);
    };
    // Random weights fail every quality check, so with the app's options each window is decoded again at
    // every fallback temperature, five candidates each: a worst case a real model rarely meets. The first
    // two rows turn fallbacks off and hold the first timestamp to the first second so the decoder produces
    // text, which is the usual cost of a real model on speech.
    DecodingOptions usual = DecodingOptions::forLanguage(QStringLiteral("en"));
    usual.chunkingStrategy = DecodingOptions::ChunkingStrategy::voiceActivity;
    usual.temperatureFallbackCount = 0;
    usual.maxInitialTimestamp = 1.0f;
    report("language fixed, no fallbacks:", run(*loaded.engine, usual, windows));

    DecodingOptions detecting = usual;
    detecting.language.clear();
    detecting.detectLanguage = true;
    report("language detected, no fallbacks:", run(*loaded.engine, detecting, windows));

    DecodingOptions appOptions = DecodingOptions::forLanguage(QStringLiteral("en"));
    appOptions.chunkingStrategy = DecodingOptions::ChunkingStrategy::voiceActivity;
    report("app options (every fallback taken):", run(*loaded.engine, appOptions, windows));

    std::printf("peak memory: %.0f MB\n", peakResidentMegabytes());
    return 0;
}
