/*
 * Records the default PulseAudio source, keeping a sample count, a window of recent levels and, if
 * enabled, the samples. Starting resets that state and opens a stream whose data handler calls
 * append(), which updates the state under m_lock and then passes the chunk to the consumer. The
 * sample and level getters take the same lock and return copies, so they can be called while
 * chunks arrive.
 */
#include "MicrophoneCapture.h"

#include "AudioLevel.h"
#include "PulseConnection.h"
#include "PulseRecordingStream.h"

#include <QCoreApplication>
#include <QMutexLocker>

MicrophoneCapture::MicrophoneCapture(const QString &server, QObject *parent)
    : QObject(parent)
    , m_connection(std::make_unique<PulseConnection>(QStringLiteral("Quimbly microphone"), server))
{
}

MicrophoneCapture::~MicrophoneCapture()
{
    // The stream was built on the connection's raw pointer, so it has to go first.
    m_stream.reset();
}

void MicrophoneCapture::setChunkConsumer(ChunkConsumer consumer)
{
    // Not guarded by m_lock although append() reads it, so set the consumer before start().
    m_consumer = std::move(consumer);
}

bool MicrophoneCapture::start()
{
    // Ends a running stream first, so its chunks cannot land in the buffers cleared below.
    stop();
    {
        QMutexLocker locker(&m_lock);
        m_samples.clear();
        m_sampleCount = 0;
        m_energyWindow.clear();
    }
    m_error.clear();
    const auto server = m_connection->serverInfo();
    if (!server) {
        m_error = m_connection->errorString();
        return false;
    }
    if (server->defaultSourceName.isEmpty()) {
        m_error = QCoreApplication::translate("MicrophoneCapture", "No microphone is available.");
        return false;
    }
    auto stream = std::make_unique<PulseRecordingStream>(m_connection.get());
    stream->setDataHandler([this](const float *chunk, qsizetype count) { append(chunk, count); });
    connect(stream.get(), &PulseRecordingStream::firstData, this, &MicrophoneCapture::firstData);
    connect(stream.get(), &PulseRecordingStream::failed, this, &MicrophoneCapture::failed);
    if (!stream->start(server->defaultSourceName, UINT32_MAX, QStringLiteral("Dictation"))) {
        m_error = stream->errorString();
        return false;
    }
    // Members are set once the stream has started, so after a failed start isRecording() stays
    // false.
    m_sourceName = server->defaultSourceName;
    m_stream = std::move(stream);
    return true;
}

// Samples, count and levels survive a stop and last until the next start().
void MicrophoneCapture::stop()
{
    if (!m_stream)
        return;
    m_stream->stop();
    m_stream.reset();
    m_sourceName.clear();
}

// The counter belongs to the stream, so read it before stop(); afterwards this gives 0.
quint64 MicrophoneCapture::overflows() const
{
    return m_stream ? m_stream->overflows() : 0;
}

bool MicrophoneCapture::isRecording() const
{
    return m_stream != nullptr;
}

void MicrophoneCapture::append(const float *chunk, qsizetype count)
{
    const float level = AudioLevel::of(chunk, count);
    {
        QMutexLocker locker(&m_lock);
        if (m_keepsSamples)
            m_samples.insert(m_samples.end(), chunk, chunk + count);
        // Counts samples even when they are not kept, so it can exceed the size of m_samples.
        m_sampleCount += count;
        m_energyWindow.append(level);
        if (m_energyWindow.size() > energyWindowLimit)
            m_energyWindow.remove(0, m_energyWindow.size() - energyWindowLimit);
    }
    // Called after the lock is released, so the consumer can use the getters without deadlock.
    if (m_consumer)
        m_consumer(chunk, count, level);
}

std::vector<float> MicrophoneCapture::samples() const
{
    QMutexLocker locker(&m_lock);
    return m_samples;
}

// With 100 samples kept, 90 gives the last 10, 100 gives none and -5 gives all.
std::vector<float> MicrophoneCapture::samples(qsizetype from) const
{
    QMutexLocker locker(&m_lock);
    if (from >= qsizetype(m_samples.size()))
        return {};
    return std::vector<float>(m_samples.begin() + std::max<qsizetype>(0, from), m_samples.end());
}

qsizetype MicrophoneCapture::sampleCount() const
{
    QMutexLocker locker(&m_lock);
    return m_sampleCount;
}

QList<float> MicrophoneCapture::energyWindow() const
{
    QMutexLocker locker(&m_lock);
    return m_energyWindow;
}
