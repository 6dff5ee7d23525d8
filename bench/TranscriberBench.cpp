// The transcriber over a microphone recording with a random-weight model of the real "small" shape (the words are
// nonsense, the compute is the real thing). Two measurements:
//
//   final: the final pass over a whole recording (voice-activity chunking, languages, diarization, dialogue):
//          real-time factor, processor time and peak memory.
//   live:  the recording is played in real time; for every phrase, the lag from the end of the phrase to the first
//          caption update made from audio that includes that end (p50, p95, max).
//
//   transcriber_bench [mode=final|live] [minutes=10] [audio=speech|tones] [fallbacks=app|none]
//                     [encoder=full|fit] [language=automatic|english|...]
//
// "speech" is an espeak-ng conversation of two or three voices with pauses between turns; "tones" is voiced sound in
// phrases of 2 to 9 s. Random weights fail every quality check, so fallbacks=app decodes each window again at every
// fallback temperature (a worst case a real model rarely meets); "none" measures one decode per window.
// encoder=fit runs the final pass with the encoder fitted to each window too (live passes always are).
// The figures are printed next to the load average, since other work on the machine changes the wall time.
#include "AudioAccess.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "TranscriptionLanguage.h"
#include "VoiceActivity.h"
#include "WhisperEngine.h"
#include "WhisperTestModel.h"

#include <diarization/Diarizer.h>
#include <diarization/eval/Evaluation.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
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

struct Recording {
    std::vector<float> samples; // 16 kHz
    std::vector<double> phraseEnds; // seconds
};

/** Phrases of 2 to 9 s of voiced sound with pauses of 0.4 to 1.5 s between them, like dictation. */
Recording tones(double seconds)
{
    Recording made;
    std::vector<float> &samples = made.samples;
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
        made.phraseEnds.push_back(double(samples.size()) / 16000);
        samples.resize(samples.size() + size_t((0.4 + 1.1 * next()) * 16000), 0.0f);
    }
    samples.resize(size_t(seconds * 16000));
    std::erase_if(made.phraseEnds, [&](double end) { return end >= seconds; });
    return made;
}

/** A conversation of two or three espeak-ng voices with pauses between the turns. */
Recording speech(double seconds)
{
    diarization::eval::ConversationOptions options;
    options.minimumSpeakers = 2;
    options.maximumSpeakers = 3;
    options.minimumSeconds = seconds;
    options.maximumSeconds = seconds;
    options.minimumPause = 0.4;
    options.maximumPause = 1.5;
    const diarization::eval::Conversation conversation = diarization::eval::generateConversation(11, options);
    Recording made;
    made.samples = diarization::resample(conversation.audio.samples, conversation.audio.sampleRate, 16000);
    for (const auto &turn : conversation.turns)
        made.phraseEnds.push_back(turn.end);
    std::sort(made.phraseEnds.begin(), made.phraseEnds.end());
    return made;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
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
    std::map<QByteArray, QByteArray> option { { "mode", "final" }, { "audio", "speech" }, { "fallbacks", "app" },
        { "encoder", "full" }, { "language", "automatic" } };
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const qsizetype equals = argument.indexOf('=');
        if (equals <= 0) {
            std::fprintf(stderr, "arguments are key=value, see the top of TranscriberBench.cpp\n");
            return 2;
        }
        option[argument.left(equals)] = argument.mid(equals + 1);
    }
    const bool live = option["mode"] == "live";
    const double minutes = option.contains("minutes") ? std::max(0.1, option["minutes"].toDouble()) : live ? 2.0 : 10.0;
    const bool fallbacks = option["fallbacks"] != "none";
    const bool fitEncoder = option["encoder"] == "fit";
    QCoreApplication::setOrganizationName(QStringLiteral("QuimblyBench"));
    QSettings().setValue(QLatin1String(TranscriptionLanguages::settingsKey), QString::fromLatin1(option["language"]));
    const QString path
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("small-random-model.bin"));
    if (!QFileInfo::exists(path)) {
        if (const QString error = WhisperTestModel::write(path, WhisperTestModel::small()); !error.isEmpty()) {
            std::fprintf(stderr, "could not write the model: %s\n", qPrintable(error));
            return 1;
        }
    }

    Recording made;
    try {
        made = option["audio"] == "tones" ? tones(minutes * 60) : speech(minutes * 60);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "could not synthesise the recording: %s\n", error.what());
        return 1;
    }
    const double audioSeconds = double(made.samples.size()) / 16000;

    SpeechTranscriber transcriber;
    auto *audio = new BenchAudioAccess;
    transcriber.setAudioAccess(audio);
    transcriber.modelManager()->setCustomModelPath(path);
    if (!fallbacks || fitEncoder) {
        // The engine answers every recognition as the app asks it, except for the options chosen above.
        transcriber.modelManager()->setEngineFactory(
            [fallbacks, fitEncoder](const QString &file, const std::optional<KnownSpeechModel> &) {
                class Adjusted : public SpeechEngine {
                public:
                    Adjusted(std::unique_ptr<WhisperEngine> engine, bool fallbacks, bool fitEncoder)
                        : m_engine(std::move(engine))
                        , m_fallbacks(fallbacks)
                        , m_fitEncoder(fitEncoder)
                    {
                    }
                    RecognitionOutcome transcribe(std::span<const float> samples, const DecodingOptions &options,
                        const std::atomic_bool *cancel) override
                    {
                        DecodingOptions adjusted = options;
                        if (!m_fallbacks)
                            adjusted.temperatureFallbackCount = 0;
                        adjusted.fitEncoderToWindow = options.fitEncoderToWindow || m_fitEncoder;
                        return m_engine->transcribe(samples, adjusted, cancel);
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
                        ? std::make_shared<Adjusted>(std::move(loaded.engine), fallbacks, fitEncoder)
                        : nullptr,
                    loaded.error };
            });
    }

    QCoro::waitFor(transcriber.startRecording(RecordingSource::microphone));
    if (!transcriber.isRecording()) {
        std::fprintf(stderr, "recording did not start: %s\n", qPrintable(transcriber.modelState().message));
        return 1;
    }
    std::printf("%s: %.1f min of %s, %s fallbacks, language %s\n", live ? "live caption" : "final pass",
        audioSeconds / 60, option["audio"] == "tones" ? "voiced tones" : "espeak-ng speech", fallbacks ? "app" : "no",
        option["language"].constData());
    std::printf("load average before: %s\n", loadAverage().constData());

    if (live) {
        // Played 100 ms at a time as a microphone would; every published state says how much audio its pass saw
        // (one energy value per 100 ms frame).
        QElapsedTimer clock;
        std::vector<std::pair<double, double>> updates; // (wall seconds, audio seconds seen)
        QObject::connect(&transcriber, &SpeechTranscriber::audioEnergyChanged, &transcriber, [&] {
            updates.emplace_back(double(clock.nsecsElapsed()) / 1e9,
                double(transcriber.audioEnergy().size()) * VoiceActivity::frameLength / 16000);
        });
        size_t played = 0;
        QTimer player;
        player.setTimerType(Qt::PreciseTimer);
        QEventLoop loop;
        QObject::connect(&player, &QTimer::timeout, &transcriber, [&] {
            // Catch up with the wall clock so a late timer does not slow the recording down.
            const auto due = std::min(made.samples.size(), size_t(double(clock.nsecsElapsed()) / 1e9 * 16000));
            if (due > played) {
                audio->speak({ made.samples.begin() + qsizetype(played), made.samples.begin() + qsizetype(due) });
                played = due;
            }
            if (played >= made.samples.size() && double(clock.nsecsElapsed()) / 1e9 > audioSeconds + 8)
                loop.quit();
        });
        clock.start();
        player.start(20);
        loop.exec();
        player.stop();

        std::vector<double> lags;
        size_t missed = 0;
        for (const double end : made.phraseEnds) {
            const auto seen
                = std::find_if(updates.begin(), updates.end(), [&](const auto &u) { return u.second >= end; });
            if (seen == updates.end())
                ++missed;
            else
                lags.push_back(seen->first - end);
        }
        std::printf("caption lag after %zu phrase ends: p50 %.2f s, p95 %.2f s, max %.2f s (%zu phrases not captioned "
                    "within 8 s of the end of the recording), %zu caption updates\n",
            made.phraseEnds.size(), percentile(lags, 0.5), percentile(lags, 0.95),
            lags.empty() ? 0.0 : *std::max_element(lags.begin(), lags.end()), missed, updates.size());
        std::printf("load average after: %s\n", loadAverage().constData());
        return 0;
    }

    audio->speak(made.samples);
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuSeconds();
    const FinalTranscription result = QCoro::waitFor(transcriber.finishRecording());
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("final pass (%s encoder): wall %.1f s (RTF %.3f), cpu %.1f s (RTF on 2 idle cores %.3f), %lld dialogue "
                "lines, %lld languages\n",
        fitEncoder ? "fitted" : "30 s", wall, wall / audioSeconds, cpu, cpu / 2 / audioSeconds,
        qlonglong(result.dialogue.size()), qlonglong(result.detectedLanguages.size()));
    std::printf("load average after: %s\n", loadAverage().constData());
    std::printf(
        "peak memory: %.0f MB (audio %.0f MB)\n", peakResidentMegabytes(), double(made.samples.size()) * 4 / 1048576.0);
    return 0;
}
