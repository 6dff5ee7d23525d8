// A long recording's final pass through the real pipeline, as after Stop or at the recovery of a spooled recording:
// speech recognition window by window with the tests' tiny random-weight model (each window decoded once, briefly),
// languages, diarization with the built-in engine, dialogue. Prints the peak resident memory (VmHWM) and the time it
// took.
//
//   long_recording_bench [final] [hours=3] [folder=<temporary>]
//   long_recording_bench model
//
// "final" writes a spool of the given length (an espeak-ng conversation of three voices, repeated) and runs the
// pass over it. The tiny model's weights are a few megabytes; "model" measures what the default model adds: a model
// of the real "small" shape with random weights is loaded and runs one 30 s window, and its resident share is
// printed. The final pass with the default model peaks at about the sum of the two.
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "SpoolSampleSource.h"
#include "SpooledRecording.h"
#include "TranscriptionLanguage.h"
#include "WhisperEngine.h"
#include "WhisperTestModel.h"

#include <diarization/Diarizer.h>
#include <diarization/eval/Evaluation.h>

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int rate = 16000;

/** A field of /proc/self/status (VmHWM, VmRSS) in megabytes. */
double statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

/** The model file next to the bench, written once. */
QString modelFile(const QString &name, const WhisperTestModel::Shape &shape)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (!QFileInfo::exists(path)) {
        if (const QString error = WhisperTestModel::write(path, shape); !error.isEmpty()) {
            std::fprintf(stderr, "could not write the model: %s\n", qPrintable(error));
            return {};
        }
    }
    return path;
}

/**
 * Writes a spool of `seconds` of audio into the folder without holding it in memory: a five-minute espeak-ng
 * conversation of three voices, repeated.
 */
std::optional<SpooledRecording> writeSpool(const QString &folder, double seconds)
{
    diarization::eval::ConversationOptions options;
    options.minimumSpeakers = 3;
    options.maximumSpeakers = 3;
    options.minimumSeconds = 300;
    options.maximumSeconds = 300;
    options.minimumPause = 0.4;
    options.maximumPause = 1.5;
    std::vector<float> conversation;
    try {
        const diarization::eval::Conversation made = diarization::eval::generateConversation(5, options);
        conversation = diarization::resample(made.audio.samples, made.audio.sampleRate, rate);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "could not synthesise the conversation: %s\n", error.what());
        return std::nullopt;
    }
    SpooledRecording spool;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    spool.infoPath = QDir(folder).filePath(id + QStringLiteral(".json"));
    spool.audioPath = QDir(folder).filePath(id + QStringLiteral(".pcm"));
    spool.startedAt = QDateTime::currentDateTimeUtc();
    QFile audio(spool.audioPath);
    if (!spool.saveInfo() || !audio.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "could not write the spool in %s\n", qPrintable(folder));
        return std::nullopt;
    }
    auto left = qint64(seconds * rate);
    while (left > 0) {
        const qint64 count = std::min<qint64>(left, qint64(conversation.size()));
        const auto bytes = count * qint64(sizeof(float));
        if (audio.write(reinterpret_cast<const char *>(conversation.data()), bytes) != bytes) {
            std::fprintf(stderr, "could not write the spool: %s\n", qPrintable(audio.errorString()));
            return std::nullopt;
        }
        left -= count;
    }
    return spool;
}

/**
 * The engine as the app loads it, decoding each window once and briefly: random weights fail every quality check and
 * never stop on their own, so the app's options would decode each window six times to the end of the token context.
 * That costs time, not memory.
 */
class QuickEngine : public SpeechEngine {
public:
    explicit QuickEngine(std::unique_ptr<WhisperEngine> engine)
        : m_engine(std::move(engine))
    {
    }
    RecognitionOutcome transcribe(
        std::span<const float> samples, const DecodingOptions &options, const std::atomic_bool *cancel) override
    {
        return m_engine->transcribe(samples, quick(options), cancel);
    }
    RecognitionOutcome transcribeReportingProgress(std::span<const float> samples, const DecodingOptions &options,
        const std::atomic_bool *cancel, const ProgressHandler &progress) override
    {
        return m_engine->transcribeReportingProgress(samples, quick(options), cancel, progress);
    }
    RecognitionOutcome transcribeRecording(const SampleSource &audio, const DecodingOptions &options,
        const std::atomic_bool *cancel, const ProgressHandler &progress) override
    {
        return m_engine->transcribeRecording(audio, quick(options), cancel, progress);
    }
    bool hasTokenizer() const override { return m_engine->hasTokenizer(); }
    int maxTokenContext() const override { return m_engine->maxTokenContext(); }

private:
    static DecodingOptions quick(DecodingOptions options)
    {
        options.temperatureFallbackCount = 0;
        options.sampleLength = 32;
        return options;
    }
    std::unique_ptr<WhisperEngine> m_engine;
};

int finalPass(double hours, const QString &folder)
{
    const QString model = modelFile(QStringLiteral("tiny-random-model.bin"), WhisperTestModel::tiny());
    if (model.isEmpty())
        return 1;
    std::optional<SpooledRecording> spool = writeSpool(folder, hours * 3600);
    if (!spool)
        return 1;
    std::printf("final pass over %.2f h of audio (spool %.0f MB), tiny random-weight model, language automatic\n",
        hours, double(QFileInfo(spool->audioPath).size()) / 1048576.0);

    SpeechTranscriber transcriber;
    transcriber.modelManager()->setCustomModelPath(model);
    transcriber.modelManager()->setEngineFactory([](const QString &file, const std::optional<KnownSpeechModel> &) {
        WhisperEngine::LoadResult loaded = WhisperEngine::load(file, std::nullopt);
        return SpeechEngineLoad { loaded.engine ? std::make_shared<QuickEngine>(std::move(loaded.engine)) : nullptr,
            loaded.error };
    });
    QCoro::waitFor(transcriber.prepareModelIfNeeded());
    if (!transcriber.modelState().isReady()) {
        std::fprintf(stderr, "the model did not load: %s\n", qPrintable(transcriber.modelState().message));
        return 1;
    }
    std::printf("before the pass: RSS %.0f MB, peak so far %.0f MB; load average %s\n", statusMegabytes("VmRSS"),
        statusMegabytes("VmHWM"), loadAverage().constData());

    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuSeconds();
    std::optional<FinalTranscription> result;
    {
        QString error;
        std::shared_ptr<SampleSource> audio = spool->openAudio(&error);
        if (!audio) {
            std::fprintf(stderr, "the spool cannot be read: %s\n", qPrintable(error));
            return 1;
        }
        result = QCoro::waitFor(transcriber.transcribeRecording(std::move(audio)));
    }
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    if (!result) {
        std::fprintf(stderr, "no pass ran\n");
        return 1;
    }
    QStringList speakers;
    for (const auto &line : result->dialogue) {
        if (!speakers.contains(line.speakerId))
            speakers.append(line.speakerId);
    }
    std::printf("pass: wall %.1f s, cpu %.1f s; %lld dialogue lines, %lld speakers, %lld languages; "
                "load average %s\n",
        seconds, cpuSeconds() - cpuBefore, qlonglong(result->dialogue.size()), qlonglong(speakers.size()),
        qlonglong(result->detectedLanguages.size()), loadAverage().constData());
    std::printf("peak resident memory (VmHWM): %.0f MB\n", statusMegabytes("VmHWM"));
    SpooledRecording::remove(spool->infoPath);
    return 0;
}

int modelShare()
{
    const QString model = modelFile(QStringLiteral("small-random-model.bin"), WhisperTestModel::small());
    if (model.isEmpty())
        return 1;
    const double before = statusMegabytes("VmRSS");
    WhisperEngine::LoadResult loaded = WhisperEngine::load(model, std::nullopt);
    if (!loaded.engine) {
        std::fprintf(stderr, "the model did not load: %s\n", qPrintable(loaded.error));
        return 1;
    }
    const double afterLoad = statusMegabytes("VmRSS");
    // One window of voiced sound with the final pass's options (fallbacks off: random weights would decode it six
    // times over, which costs time, not memory).
    std::vector<float> window(size_t(30 * rate));
    for (size_t i = 0; i < window.size(); ++i) {
        const double t = double(i) / rate;
        window[i] = float(0.2 * (0.5 + 0.5 * std::sin(2 * M_PI * 4 * t)) * std::sin(2 * M_PI * 150 * t));
    }
    DecodingOptions options
        = SpeechTranscriber::currentDecodingOptions(DecodingOptions::ChunkingStrategy::voiceActivity);
    options.temperatureFallbackCount = 0;
    QElapsedTimer wall;
    wall.start();
    const RecognitionOutcome outcome = loaded.engine->transcribe(window, options);
    std::printf("model of the default model's shape (file %.0f MB): resident %.0f MB after loading, %.0f MB after "
                "one 30 s window (%.1f s%s); process peak %.0f MB\n",
        double(QFileInfo(model).size()) / 1048576.0, afterLoad - before, statusMegabytes("VmRSS") - before,
        double(wall.nsecsElapsed()) / 1e9, outcome.ok() ? "" : ", failed", statusMegabytes("VmHWM"));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication::setOrganizationName(QStringLiteral("QuimblyBench"));
    QSettings().setValue(QLatin1String(TranscriptionLanguages::settingsKey), QStringLiteral("automatic"));
    QStringList arguments = app.arguments().mid(1);
    const QString mode = !arguments.isEmpty() && !arguments.first().front().isDigit() ? arguments.takeFirst()
                                                                                      : QStringLiteral("final");
    if (mode == QLatin1String("model"))
        return modelShare();
    if (mode != QLatin1String("final")) {
        std::fprintf(stderr, "usage: long_recording_bench [final] [hours] [folder] | model\n");
        return 2;
    }
    const double hours = arguments.isEmpty() ? 3.0 : std::max(0.01, arguments.takeFirst().toDouble());
    QTemporaryDir temporary;
    const QString folder = arguments.isEmpty() ? temporary.path() : arguments.takeFirst();
    return finalPass(hours, folder);
}
