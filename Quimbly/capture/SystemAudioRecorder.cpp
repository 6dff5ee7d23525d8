#include "SystemAudioRecorder.h"
#include "CaptureLog.h"

#include "AudioLevel.h"
#include "BlockingCall.h"
#include "PulseConnection.h"
#include "PulseRecordingStream.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSet>
#include <QTimer>
#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace {
/** How long an ended playback stream's recording may still deliver its last audio before it is closed. */
constexpr int inputTailMs = 2500;
/** Audio a playback stream's recording gathers before it is mixed in: 100 ms absorbs the delivery jitter. */
constexpr size_t mixCushion = 1600;
}

QString SystemAudioRecorder::CaptureError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::noDisplay:
        return QCoreApplication::translate(
            "SystemAudioRecorder", "No output device available to capture system audio.");
    case Kind::system:
        return m_message;
    }
    return m_message;
}

SystemAudioRecorder::SystemAudioRecorder(const QString &server, QObject *parent)
    : QObject(parent)
    , m_connection(std::make_shared<PulseConnection>(QStringLiteral("Quimbly system audio"), server))
    , m_ownPid(QCoreApplication::applicationPid())
{
    connect(m_connection.get(), &PulseConnection::changed, this,
        [this](PulseConnection::Facility facility, PulseConnection::Change, uint32_t) {
            if (facility == PulseConnection::Facility::sinkInput && isCapturing())
                reconcileSinkInputs();
        });
}

SystemAudioRecorder::~SystemAudioRecorder()
{
    // Streams first: they use the connection.
    m_inputs.clear();
    m_clock.reset();
}

QCoro::Task<std::optional<SystemAudioRecorder::CaptureError>> SystemAudioRecorder::start()
{
    if (isCapturing())
        co_return std::nullopt;
    struct Lookup {
        std::optional<CaptureError> error;
        PulseSinkInfo sink;
    };
    const std::shared_ptr<PulseConnection> connection = m_connection;
    QFuture<Lookup> looking = BlockingCall::run([connection]() -> Lookup {
        if (!connection->connectToServer())
            return { CaptureError::system(connection->errorString()), {} };
        const auto server = connection->serverInfo();
        if (!server)
            return { CaptureError::system(connection->errorString()), {} };
        const auto sink = connection->sinkInfo(server->defaultSinkName);
        if (!sink || sink->monitorSourceName.isEmpty())
            return { CaptureError::noDisplay(), {} };
        connection->subscribe({ PulseConnection::Facility::sinkInput });
        return { std::nullopt, *sink };
    });
    const Lookup lookup = co_await looking;
    if (lookup.error)
        co_return lookup.error;

    // The device's whole monitor paces the mix; its own content (which includes our playback) is not used. The
    // streams are pinned: if the device goes away the server would otherwise move them, to the microphone even.
    auto clock = std::make_unique<PulseRecordingStream>(connection.get());
    clock->setDataHandler([this](const float *, qsizetype count) { mix(count); });
    connect(clock.get(), &PulseRecordingStream::failed, this, &SystemAudioRecorder::onStreamFailed);
    connect(clock.get(), &PulseRecordingStream::firstData, this, &SystemAudioRecorder::firstData);
    PulseRecordingStream *opening = clock.get();
    QFuture<bool> opened = BlockingCall::run([opening, monitor = lookup.sink.monitorSourceName] {
        return opening->start(monitor, UINT32_MAX, QStringLiteral("Call audio"), true);
    });
    if (!co_await opened)
        co_return CaptureError::system(clock->errorString());
    m_sinkName = lookup.sink.name;
    m_sinkIndex = lookup.sink.index;
    m_clock = std::move(clock);
    reconcileSinkInputs();
    co_return std::nullopt;
}

void SystemAudioRecorder::stop()
{
    if (!isCapturing())
        return;
    m_clock->stop();
    for (auto &[index, stream] : m_inputs)
        stream->stop();
    m_inputs.clear();
    m_clock.reset();
    flushPending();
    m_sinkName.clear();
    m_sinkIndex = UINT32_MAX;
}

void SystemAudioRecorder::setRequestTimeout(std::chrono::milliseconds timeout)
{
    m_connection->setRequestTimeout(timeout);
}

void SystemAudioRecorder::onStreamFailed(const QString &reason)
{
    qCCritical(lcSystemAudio, "SCStream parou: %s", qUtf8Printable(reason));
    Q_EMIT failed(reason);
}

void SystemAudioRecorder::reconcileSinkInputs()
{
    const auto inputs = m_connection->sinkInputs();
    if (!inputs)
        return;
    QSet<uint32_t> wanted;
    QSet<uint32_t> existing;
    for (const PulseSinkInputInfo &input : *inputs) {
        existing.insert(input.index);
        if (input.sink != m_sinkIndex)
            continue;
        if (input.properties.value(QStringLiteral("application.process.id")).toLongLong() == m_ownPid)
            continue;
        wanted.insert(input.index);
    }
    for (uint32_t index : std::as_const(wanted)) {
        if (!m_inputs.count(index))
            startInput(index);
    }
    std::vector<uint32_t> gone;
    for (const auto &[index, stream] : m_inputs) {
        if (!wanted.contains(index))
            gone.push_back(index);
    }
    for (uint32_t index : gone) {
        if (existing.contains(index)) {
            endInput(index); // moved to another device
        } else {
            // The playback ended; its recording may still be delivering the last fragments.
            QTimer::singleShot(inputTailMs, this, [this, index] { endInput(index); });
        }
    }
}

void SystemAudioRecorder::startInput(uint32_t sinkInput)
{
    auto fifo = std::make_shared<InputFifo>();
    auto stream = std::make_unique<PulseRecordingStream>(m_connection.get());
    stream->setDataHandler([fifo](const float *chunk, qsizetype count) {
        fifo->pending.insert(fifo->pending.end(), chunk, chunk + count);
    });
    // The server closes the recording when its playback stream goes away.
    connect(stream.get(), &PulseRecordingStream::failed, this, [this, sinkInput] { endInput(sinkInput); });
    const QString monitor = m_connection->sinkInfo(m_sinkName).value_or(PulseSinkInfo {}).monitorSourceName;
    if (monitor.isEmpty()
        || !stream->start(monitor, sinkInput, QStringLiteral("Call audio of stream %1").arg(sinkInput), true)) {
        return; // the playback ended before we could attach; nothing of it is missed but those milliseconds
    }
    m_connection->lockLoop();
    m_fifos[sinkInput] = std::move(fifo);
    m_connection->unlockLoop();
    m_inputs[sinkInput] = std::move(stream);
}

void SystemAudioRecorder::endInput(uint32_t sinkInput)
{
    auto it = m_inputs.find(sinkInput);
    if (it == m_inputs.end())
        return;
    it->second->stop();
    m_inputs.erase(it);
    m_connection->lockLoop();
    if (auto fifo = m_fifos.find(sinkInput); fifo != m_fifos.end())
        fifo->second->ended = true;
    m_connection->unlockLoop();
}

QList<uint32_t> SystemAudioRecorder::capturedSinkInputs() const
{
    QList<uint32_t> out;
    for (const auto &[index, stream] : m_inputs)
        out.append(index);
    return out;
}

quint64 SystemAudioRecorder::overflows() const
{
    quint64 total = m_clock ? m_clock->overflows() : 0;
    for (const auto &[index, stream] : m_inputs)
        total += stream->overflows();
    return total;
}

void SystemAudioRecorder::mix(qsizetype count)
{
    // Loop thread, loop lock held: the device produced `count` samples of time; each other stream adds as much
    // of its own audio. Each stream runs a cushion behind the device, so its fragments arriving a little late or
    // early never leave a gap; whatever is left waits for the next round, so nothing of it is lost.
    m_mixBuffer.assign(size_t(count), 0.0f);
    for (auto it = m_fifos.begin(); it != m_fifos.end();) {
        InputFifo &fifo = *it->second;
        std::vector<float> &pending = fifo.pending;
        if (!fifo.primed && (pending.size() >= mixCushion || fifo.ended))
            fifo.primed = true;
        const size_t take = fifo.primed ? std::min(pending.size(), size_t(count)) : 0;
        if (fifo.primed && take < size_t(count) && !fifo.ended)
            fifo.primed = false; // ran dry (paused playback): build the cushion again
        for (size_t i = 0; i < take; ++i)
            m_mixBuffer[i] += pending[i];
        pending.erase(pending.begin(), pending.begin() + qsizetype(take));
        if (fifo.ended && pending.empty())
            it = m_fifos.erase(it);
        else
            ++it;
    }
    for (float &sample : m_mixBuffer)
        sample = std::clamp(sample, -1.0f, 1.0f);
    appendChunk(m_mixBuffer.data(), count);
}

void SystemAudioRecorder::flushPending()
{
    m_connection->lockLoop();
    size_t longest = 0;
    for (const auto &[index, fifo] : m_fifos) {
        longest = std::max(longest, fifo->pending.size());
        fifo->ended = true;
    }
    if (longest > 0)
        mix(qsizetype(longest));
    m_fifos.clear();
    m_connection->unlockLoop();
}

void SystemAudioRecorder::appendChunk(const float *chunk, qsizetype count)
{
    const float level = AudioLevel::of(chunk, count);
    {
        QMutexLocker locker(&m_lock);
        m_buffers.samples.insert(m_buffers.samples.end(), chunk, chunk + count);
        m_buffers.fullSamples.insert(m_buffers.fullSamples.end(), chunk, chunk + count);
        if (m_storedElsewhere && qint64(m_buffers.fullSamples.size()) > storedDropThreshold) {
            // In batches: dropping from the front moves what is kept, so it is done every 30 s, not every chunk.
            const qint64 droppable
                = std::min(m_storedElsewhere() - m_buffers.fullDropped, qint64(m_buffers.fullSamples.size()));
            if (droppable >= storedDropThreshold) {
                m_buffers.fullSamples.erase(m_buffers.fullSamples.begin(), m_buffers.fullSamples.begin() + droppable);
                m_buffers.fullDropped += droppable;
            }
        }
        m_buffers.energyWindow.append(level);
        if (m_buffers.energyWindow.size() > energyWindowLimit)
            m_buffers.energyWindow.remove(0, m_buffers.energyWindow.size() - energyWindowLimit);
    }
    if (m_observer)
        m_observer(chunk, count);
}

void SystemAudioRecorder::discard(qint64 upTo)
{
    QMutexLocker locker(&m_lock);
    const qint64 count = upTo - m_buffers.droppedSamples;
    if (count <= 0)
        return;
    const qint64 removed = std::min<qint64>(count, qint64(m_buffers.samples.size()));
    m_buffers.samples.erase(m_buffers.samples.begin(), m_buffers.samples.begin() + removed);
    m_buffers.droppedSamples += removed;
}

std::vector<float> SystemAudioRecorder::samples() const
{
    return withLock([](const Buffers &buffers) { return buffers.samples; });
}

std::vector<float> SystemAudioRecorder::fullSamples() const
{
    return withLock([](const Buffers &buffers) { return buffers.fullSamples; });
}

std::vector<float> SystemAudioRecorder::takeFullSamples()
{
    QMutexLocker locker(&m_lock);
    return std::exchange(m_buffers.fullSamples, {});
}

qint64 SystemAudioRecorder::firstKeptSample() const
{
    return withLock([](const Buffers &buffers) { return buffers.fullDropped; });
}

qint64 SystemAudioRecorder::droppedSamples() const
{
    return withLock([](const Buffers &buffers) { return buffers.droppedSamples; });
}

QList<float> SystemAudioRecorder::energyWindow() const
{
    return withLock([](const Buffers &buffers) { return buffers.energyWindow; });
}
