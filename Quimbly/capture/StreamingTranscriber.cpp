#include "StreamingTranscriber.h"

#include "VoiceActivity.h"

#include <QStringList>
#include <chrono>
#include <utility>

StreamingTranscriber::StreamingTranscriber(std::shared_ptr<SpeechEngine> engine, DecodingOptions options,
    StreamingSettings settings, StateCallback onStateChange)
    : m_engine(std::move(engine))
    , m_options(std::move(options))
    , m_settings(settings)
    , m_onStateChange(std::move(onStateChange))
{
}

StreamingTranscriber::~StreamingTranscriber()
{
    stop();
    if (m_thread.joinable())
        m_thread.join();
}

void StreamingTranscriber::appendSamples(std::span<const float> samples)
{
    {
        std::lock_guard lock(m_mutex);
        m_samples.insert(m_samples.end(), samples.begin(), samples.end());
        while ((m_energyFrames + 1) * VoiceActivity::frameLength <= m_samples.size()) {
            const std::span<const float> all(m_samples);
            m_energy.append(VoiceActivity::level(
                all.subspan(m_energyFrames * VoiceActivity::frameLength, VoiceActivity::frameLength)));
            ++m_energyFrames;
        }
    }
    m_wake.notify_all();
}

QFuture<QString> StreamingTranscriber::start()
{
    std::lock_guard lock(m_mutex);
    if (m_started)
        return m_future;
    m_started = true;
    m_finished = std::make_shared<QPromise<QString>>();
    m_future = m_finished->future();
    m_finished->start();
    m_thread = std::thread([this] { run(); });
    return m_future;
}

void StreamingTranscriber::stop()
{
    m_stopRequested = true;
    m_wake.notify_all();
}

std::vector<float> StreamingTranscriber::samples() const
{
    std::lock_guard lock(m_mutex);
    return m_samples;
}

std::vector<float> StreamingTranscriber::takeSamples()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_samples, {});
}

StreamingState StreamingTranscriber::state() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

double StreamingTranscriber::confirmedEnd() const
{
    std::lock_guard lock(m_mutex);
    return double(m_confirmedEndSample) / VoiceActivity::sampleRate;
}

bool StreamingTranscriber::isRepetitive(const QString &text, int windowWords, float ratioThreshold)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QByteArray tail
        = words.mid(std::max<qsizetype>(0, words.size() - windowWords)).join(QLatin1Char(' ')).toUtf8();
    if (tail.size() < 64) // too short for compression to say anything
        return false;
    const qsizetype compressed = qCompress(tail, 9).size() - 4; // qCompress prefixes the length
    return compressed > 0 && float(tail.size()) / float(compressed) > ratioThreshold;
}

void StreamingTranscriber::run()
{
    const auto minimumNewSamples = std::max<size_t>(1, size_t(m_settings.passInterval * VoiceActivity::sampleRate));
    QString error;
    while (!m_stopRequested) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(
                lock, [&] { return m_stopRequested || m_samples.size() >= m_lastPassSample + minimumNewSamples; });
        }
        if (m_stopRequested)
            break;
        error = runPass();
        if (!error.isEmpty())
            break;
    }
    m_finished->addResult(error);
    m_finished->finish();
}

QString StreamingTranscriber::runPass()
{
    std::vector<float> tail;
    size_t tailStart = 0;
    bool newAudioHasVoice = true;
    {
        std::lock_guard lock(m_mutex);
        tailStart = m_confirmedEndSample;
        tail.assign(m_samples.begin() + qsizetype(tailStart), m_samples.end());
        const std::span<const float> fresh(m_samples.data() + m_lastPassSample, m_samples.size() - m_lastPassSample);
        newAudioHasVoice = VoiceActivity::hasVoice(VoiceActivity::levels(fresh), m_settings.silenceThreshold);
        m_lastPassSample = m_samples.size();
        m_state.bufferEnergy = m_energy;
    }

    // While nothing is said, only the energy moves; one more pass after speech ends catches its last words.
    if (m_settings.useVoiceActivityDetection && !newAudioHasVoice && !m_previousPassHadVoice) {
        m_onStateChange(state());
        return {};
    }
    m_previousPassHadVoice = newAudioHasVoice;

    const RecognitionOutcome outcome = m_engine->transcribe(tail, m_options, &m_stopRequested);
    if (m_stopRequested)
        return {};
    if (!outcome.ok())
        return outcome.error;

    const double offset = double(tailStart) / VoiceActivity::sampleRate;
    QList<SpeechSegment> segments;
    for (SpeechSegment segment : outcome.allSegments()) {
        if (isRepetitive(segment.text, m_settings.compressionCheckWindow, m_options.compressionRatioThreshold))
            continue;
        segment.start = float(segment.start + offset);
        segment.end = float(segment.end + offset);
        segments.append(segment);
    }

    {
        std::lock_guard lock(m_mutex);
        const qsizetype keep = std::max(0, m_settings.requiredSegmentsForConfirmation);
        if (segments.size() > keep) {
            const QList<SpeechSegment> confirmed = segments.first(segments.size() - keep);
            const auto confirmedEndSample = size_t(double(confirmed.last().end) * VoiceActivity::sampleRate);
            // A confirmation must move forward in time, or the same audio would be confirmed twice.
            if (confirmedEndSample > m_confirmedEndSample) {
                m_state.confirmedSegments.append(confirmed);
                m_confirmedEndSample = std::min(confirmedEndSample, m_samples.size());
                segments = segments.last(keep);
            }
        }
        m_state.unconfirmedSegments = segments;
    }
    m_onStateChange(state());
    return {};
}
