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
        while ((m_energyFrames + 1) * VoiceActivity::frameLength <= total()) {
            const std::span<const float> all(m_samples);
            m_energy.append(VoiceActivity::level(
                all.subspan(m_energyFrames * VoiceActivity::frameLength - m_base, VoiceActivity::frameLength)));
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

size_t StreamingTranscriber::sampleCount() const
{
    std::lock_guard lock(m_mutex);
    return total();
}

size_t StreamingTranscriber::firstKeptSample() const
{
    std::lock_guard lock(m_mutex);
    return m_base;
}

void StreamingTranscriber::settleSilence()
{
    std::lock_guard lock(m_mutex);
    const auto longestTail = size_t(m_settings.maxTailSeconds * VoiceActivity::sampleRate);
    if (total() - m_confirmedEndSample <= longestTail)
        return;
    // Everything after the last recognised pass is silence, so its segments are final, and the tail may start
    // just before now (with the lead-in the recogniser likes). Otherwise a long silence would be kept in memory and
    // copied by every pass, and the first words after it would be recognised in one window as long as the silence.
    m_state.confirmedSegments.append(m_state.unconfirmedSegments);
    m_state.unconfirmedSegments.clear();
    m_confirmedEndSample = std::max(m_confirmedEndSample, total() - 3 * VoiceActivity::frameLength);
}

void StreamingTranscriber::dropStoredSamples()
{
    if (!m_storedElsewhere)
        return;
    // Never past the tail the next pass reads, nor the frame whose level is still being measured.
    const size_t upTo = std::min(
        { m_confirmedEndSample, m_lastPassSample, m_energyFrames * VoiceActivity::frameLength, m_storedElsewhere() });
    if (upTo <= m_base)
        return;
    m_samples.erase(m_samples.begin(), m_samples.begin() + qsizetype(upTo - m_base));
    m_base = upTo;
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

StreamingTranscriber::Settled StreamingTranscriber::settleAtPause(const QList<float> &levels, size_t tailStart,
    size_t passEnd, const QList<SpeechSegment> &unconfirmed, const StreamingSettings &settings)
{
    constexpr size_t frame = VoiceActivity::frameLength;
    const auto pauseFrames = std::max<qsizetype>(1, qsizetype(std::lround(settings.phrasePause * 10)));
    const auto firstFrame = qsizetype((tailStart + frame - 1) / frame);
    const auto endFrame = std::min(levels.size(), qsizetype(passEnd / frame));
    const auto atSeconds = [](size_t sample) { return double(sample) / VoiceActivity::sampleRate; };

    // Latest pause first: the longer the stretch settled, the shorter the next pass.
    qsizetype runEnd = endFrame;
    for (qsizetype f = endFrame - 1; f >= firstFrame - 1; --f) {
        if (f >= firstFrame && levels[f] <= settings.silenceThreshold)
            continue;
        const qsizetype runStart = f + 1;
        if (runEnd - runStart >= pauseFrames) {
            // Keep a little of the pause before the next phrase; the recogniser likes a lead-in.
            const size_t pauseStart = size_t(runStart) * frame;
            const size_t newStart = std::max(pauseStart, size_t(runEnd) * frame - 3 * frame);
            // Segment times are the recogniser's guess; a segment counts as before the pause when it ends
            // within 300 ms of its start, as after it when it starts no earlier than that.
            const double boundary = atSeconds(pauseStart) + 0.3;
            qsizetype before = 0;
            while (before < unconfirmed.size() && unconfirmed[before].end <= boundary)
                ++before;
            const bool clean = before == unconfirmed.size() || unconfirmed[before].start >= atSeconds(pauseStart) - 0.3;
            if (clean && newStart > tailStart)
                return { newStart, before };
        }
        runEnd = f;
    }
    return { tailStart, 0 };
}

void StreamingTranscriber::run()
{
    const auto minimumNewSamples = std::max<size_t>(1, size_t(m_settings.passInterval * VoiceActivity::sampleRate));
    QString error;
    while (!m_stopRequested) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopRequested || total() >= m_lastPassSample + minimumNewSamples; });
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
        dropStoredSamples();
        tailStart = m_confirmedEndSample;
        tail.assign(m_samples.begin() + qsizetype(tailStart - m_base), m_samples.end());
        const std::span<const float> fresh(m_samples.data() + (m_lastPassSample - m_base), total() - m_lastPassSample);
        newAudioHasVoice = VoiceActivity::hasVoice(VoiceActivity::levels(fresh), m_settings.silenceThreshold);
        m_lastPassSample = total();
        m_state.bufferEnergy = m_energy;
    }

    // While nothing is said, only the energy moves; one more pass after speech ends catches its last words.
    if (m_settings.useVoiceActivityDetection && !newAudioHasVoice && !m_previousPassHadVoice) {
        settleSilence();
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
                m_confirmedEndSample = std::min(confirmedEndSample, total());
                segments = segments.last(keep);
            }
        }
        const size_t passEnd = tailStart + tail.size();
        const auto longestTail = size_t(m_settings.maxTailSeconds * VoiceActivity::sampleRate);
        if (tail.size() > longestTail) {
            // Nothing settled in a whole window: what the pass read is taken as it is, so the next pass moves on.
            m_state.confirmedSegments.append(segments);
            segments.clear();
            m_confirmedEndSample = std::max(m_confirmedEndSample, tailStart + longestTail);
        } else if (const Settled settled = settleAtPause(m_energy, m_confirmedEndSample, passEnd, segments, m_settings);
                   settled.tailStart > m_confirmedEndSample) {
            m_state.confirmedSegments.append(segments.first(settled.confirmedSegments));
            segments = segments.mid(settled.confirmedSegments);
            m_confirmedEndSample = settled.tailStart;
        }
        m_state.unconfirmedSegments = segments;
    }
    m_onStateChange(state());
    return {};
}
