// The transcriber's final pass over a long microphone recording (speech with pauses) with a random-weight model
// of the real "small" shape: recognition with voice-activity chunking, languages, diarization and dialogue.
// Prints the real-time factor, the processor time and the peak memory next to the load average, since other work
// on the machine changes the wall time.
//
//   transcriber_bench [minutes=10] [fallbacks=app|none] [encoder=full|fit] [language=automatic|english|...]
//
// Random weights fail every quality check, so "app" decodes each window again at every fallback temperature (a
// worst case a real model rarely meets); "none" measures the usual cost of one decode per window.
#include "AudioAccess.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "TranscriptionLanguage.h"
#include "WhisperEngine.h"
#include "WhisperTestModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

/** A microphone that is always allowed; the benchmark hands it the whole recording at once. */
class BenchAudioAccess : public AudioAccess {
public:
    MicPermissionStatus microphoneStatus() override { return MicPermissionStatus::granted; }
    QString startMicrophone(MicrophoneCapture::ChunkConsumer consumer) override
    {
        m_consumer = std::move(consumer);
        return {};
    }
    void stopMicrophone() override { m_consumer = {}; }
    void speak(const std::vector<float> &samples)
    {
        for (size_t at = 0; at < samples.size(); at += 1600)
            m_consumer(samples.data() + at, qsizetype(std::min<size_t>(1600, samples.size() - at)), 0);
    }

private:
    MicrophoneCapture::ChunkConsumer m_consumer;
};

/** Phrases of 2 to 9 s of voiced sound with pauses of 0.4 to 1.5 s between them, like dictation. */
std::vector<float> recording(double seconds)
{
    std::vector<float> samples;
    samples.reserve(size_t(seconds * 16000));
    unsigned state = 7;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xffff) / 65535.0;
    };
    double t = 0;
    while (samples.size() < size_t(seconds * 16000)) {
        const size_t phrase = size_t((2 + 7 * next()) * 16000);
        for (size_t i = 0; i < phrase; ++i, t += 1.0 / 16000) {
            const double f = 120 + 60 * std::sin(t * 1.3);
            const double syllables = 0.5 + 0.5 * std::sin(2 * M_PI * 4 * t);
            samples.push_back(
                float(0.2 * syllables * (0.6 * std::sin(2 * M_PI * f * t) + 0.3 * std::sin(4 * M_PI * f * t))));
        }
        samples.resize(samples.size() + size_t((0.4 + 1.1 * next()) * 16000), 0.0f);
    }
    samples.resize(size_t(seconds * 16000));
    return samples;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double peakResidentMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const double minutes = argc > 1 ? std::max(0.1, std::atof(argv[1])) : 10.0;
    const bool fallbacks = !(argc > 2 && QByteArray(argv[2]) == "none");
    const bool fitEncoder = argc > 3 && QByteArray(argv[3]) == "fit";
    QCoreApplication::setOrganizationName(QStringLiteral("QuimblyBench"));
    QSettings().setValue(QLatin1String(TranscriptionLanguages::settingsKey),
        argc > 4 ? QString::fromLatin1(argv[4]) : QStringLiteral("automatic"));
    const QString path
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("small-random-model.bin"));
    if (!QFileInfo::exists(path)) {
        if (const QString error = WhisperTestModel::write(path, WhisperTestModel::small()); !error.isEmpty()) {
            std::fprintf(stderr, "could not write the model: %s\n", qPrintable(error));
            return 1;
        }
    }

    SpeechTranscriber transcriber;
    auto *audio = new BenchAudioAccess;
    transcriber.setAudioAccess(audio);
    transcriber.modelManager()->setCustomModelPath(path);
    if (!fallbacks || fitEncoder) {
        // The engine answers every recognition as the app asks it, except that no fallback decode is made.
        transcriber.modelManager()->setEngineFactory(
            [fallbacks, fitEncoder](const QString &file, const std::optional<KnownSpeechModel> &) {
                class NoFallbacks : public SpeechEngine {
                public:
                    NoFallbacks(std::unique_ptr<WhisperEngine> engine, bool fallbacks, bool fitEncoder)
                        : m_engine(std::move(engine))
                        , m_fallbacks(fallbacks)
                        , m_fitEncoder(fitEncoder)
                    {
                    }
                    RecognitionOutcome transcribe(std::span<const float> samples, const DecodingOptions &options,
                        const std::atomic_bool *cancel) override
                    {
                        DecodingOptions once = options;
                        if (!m_fallbacks)
                            once.temperatureFallbackCount = 0;
                        once.fitEncoderToWindow = m_fitEncoder;
                        return m_engine->transcribe(samples, once, cancel);
                    }
                    bool hasTokenizer() const override { return m_engine->hasTokenizer(); }
                    int maxTokenContext() const override { return m_engine->maxTokenContext(); }

                private:
                    std::unique_ptr<WhisperEngine> m_engine;
                    bool m_fallbacks;
                    bool m_fitEncoder;
                };
                auto loaded = WhisperEngine::load(file, std::nullopt);
                return SpeechEngineLoad { loaded.engine
                        ? std::make_shared<NoFallbacks>(std::move(loaded.engine), fallbacks, fitEncoder)
                        : nullptr,
                    loaded.error };
            });
    }

    QCoro::waitFor(transcriber.startRecording(RecordingSource::microphone));
    if (!transcriber.isRecording()) {
        std::fprintf(stderr, "recording did not start: %s\n", qPrintable(transcriber.modelState().message));
        return 1;
    }
    const std::vector<float> samples = recording(minutes * 60);
    audio->speak(samples);

    std::printf("load average before: %s\n", loadAverage().constData());
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuSeconds();
    const FinalTranscription result = QCoro::waitFor(transcriber.finishRecording());
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    const double audioSeconds = minutes * 60;
    std::printf("final pass over %.1f min (%s fallbacks, %s encoder, language %s): wall %.1f s (RTF %.3f), cpu %.1f s "
                "(RTF on 2 idle cores "
                "%.3f), %lld dialogue lines, %lld languages\n",
        minutes, fallbacks ? "app" : "no", fitEncoder ? "fitted" : "30 s",
        qPrintable(TranscriptionLanguages::rawValue(TranscriptionLanguages::current())), wall, wall / audioSeconds, cpu,
        cpu / 2 / audioSeconds, qlonglong(result.dialogue.size()), qlonglong(result.detectedLanguages.size()));
    std::printf("load average after: %s\n", loadAverage().constData());
    std::printf(
        "peak memory: %.0f MB (audio %.0f MB)\n", peakResidentMegabytes(), double(samples.size()) * 4 / 1048576.0);
    return 0;
}
