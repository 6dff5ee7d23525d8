// The recording spool: what writing a recording to disk as it runs costs, and the peak memory of a long
// microphone recording from start to the end of its final pass. The recogniser is a stand-in that hears nothing,
// so the figures are the capture path's own (a real model adds its weights and working memory on top).
// Usage: spool_bench [hours, default 3] [folder for the spool, default a temporary one] [real-time seconds, 30]

#include "AudioAccess.h"
#include "RecordingSpool.h"
#include "SpeechEngine.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "SpooledRecording.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

constexpr int rate = 16000;
constexpr qsizetype chunk = 320; // 20 ms, as the sound server delivers it

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double currentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

/** Speech-like audio: a voiced tone, so live recognition runs its passes as it would for speech. */
std::vector<float> voicedChunk(qsizetype index)
{
    std::vector<float> samples(static_cast<size_t>(chunk));
    for (qsizetype i = 0; i < chunk; ++i) {
        const double t = double(index * chunk + i) / rate;
        samples[size_t(i)] = float(0.3 * std::sin(2 * M_PI * 180 * t));
    }
    return samples;
}

/** A microphone the bench feeds by hand. */
class FedMicrophone : public AudioAccess {
public:
    MicPermissionStatus microphoneStatus() override { return MicPermissionStatus::granted; }
    QCoro::Task<MicPermissionStatus> requestMicrophone() override { co_return MicPermissionStatus::granted; }
    QString startMicrophone(MicrophoneCapture::ChunkConsumer consumer) override
    {
        m_consumer = std::move(consumer);
        return {};
    }
    void stopMicrophone() override { m_consumer = {}; }
    void feed(const std::vector<float> &samples)
    {
        if (m_consumer)
            m_consumer(samples.data(), qsizetype(samples.size()), 0);
    }

private:
    MicrophoneCapture::ChunkConsumer m_consumer;
};

/** Hears nothing, at once. */
class SilentEngine : public SpeechEngine {
public:
    RecognitionOutcome transcribe(std::span<const float>, const DecodingOptions &, const std::atomic_bool *) override
    {
        return {};
    }
    bool hasTokenizer() const override { return true; }
    int maxTokenContext() const override { return 448; }
};

void writeCost(const QString &folder, double hours)
{
    const qint64 chunks = qint64(hours * 3600 * rate / chunk);
    const std::vector<float> audio = voicedChunk(0);
    auto spool = RecordingSpool::create(folder, RecordingSource::microphone, QDateTime::currentDateTimeUtc());
    if (!spool) {
        std::printf("spool cannot be created in %s\n", qPrintable(folder));
        return;
    }
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuSeconds();
    for (qint64 i = 0; i < chunks; ++i)
        spool->append(audio.data(), chunk);
    spool->close();
    const double cpu = cpuSeconds() - cpuBefore;
    const double audioSeconds = hours * 3600;
    std::printf("spool write: %.1f h of audio (%.0f MB) written and synced in %.1f s wall, %.2f s CPU\n", hours,
        double(spool->recording().sampleCount()) * 4 / 1e6, wall.elapsed() / 1000.0, cpu);
    std::printf("spool write cost while recording: %.3f %% of one core\n", cpu / audioSeconds * 100);
    spool->discard();
}

/** The spool fed in real time, as during a recording: wakeups and syncs at their real rate. */
void pacedWriteCost(const QString &folder, int seconds)
{
    const std::vector<float> audio = voicedChunk(0);
    auto spool = RecordingSpool::create(folder, RecordingSource::microphone, QDateTime::currentDateTimeUtc());
    if (!spool)
        return;
    const qint64 chunks = qint64(seconds) * rate / chunk;
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuSeconds();
    timespec next {};
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (qint64 i = 0; i < chunks; ++i) {
        spool->append(audio.data(), chunk);
        next.tv_nsec += 20'000'000;
        if (next.tv_nsec >= 1'000'000'000) {
            next.tv_nsec -= 1'000'000'000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
    spool->close();
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("spool write in real time: %d s recorded, %.3f s CPU (feeding included) = %.3f %% of one core\n",
        seconds, cpu, cpu / (wall.elapsed() / 1000.0) * 100);
    spool->discard();
}

void recordingMemory(const QString &folder, double hours)
{
    auto *transcriber = new SpeechTranscriber;
    auto *microphone = new FedMicrophone;
    transcriber->setAudioAccess(microphone);
    transcriber->setRecordingsDirectory(folder);
    transcriber->modelManager()->setCustomModelPath(QStringLiteral("silent"));
    transcriber->modelManager()->setEngineFactory([](const QString &, const std::optional<KnownSpeechModel> &) {
        return SpeechEngineLoad { std::make_shared<SilentEngine>(), {} };
    });
    QCoro::waitFor(transcriber->startRecording(RecordingSource::microphone));
    if (!transcriber->isRecording()) {
        std::printf("the recording did not start\n");
        return;
    }
    const double before = currentMegabytes();
    const qint64 chunks = qint64(hours * 3600 * rate / chunk);
    for (qint64 i = 0; i < chunks; ++i) {
        microphone->feed(voicedChunk(i));
        if (i % 5000 == 0)
            QCoreApplication::processEvents();
    }
    const double recorded = currentMegabytes();
    const double peakRecording = peakMegabytes();
    const FinalTranscription result = QCoro::waitFor(transcriber->finishRecording());
    std::printf("%.1f h microphone recording: RSS %.0f MB before, %.0f MB at stop; peak %.0f MB while recording, "
                "%.0f MB through the final pass\n",
        hours, before, recorded, peakRecording, peakMegabytes());
    if (!result.spoolPath.isEmpty())
        SpooledRecording::remove(result.spoolPath);
    delete transcriber;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double hours = argc > 1 ? std::atof(argv[1]) : 3.0;
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    // Memory first: the peak of the process would otherwise include the write test's buffers.
    recordingMemory(folder, hours);
    writeCost(folder, hours);
    pacedWriteCost(folder, argc > 3 ? std::atoi(argv[3]) : 30);
    return 0;
}
