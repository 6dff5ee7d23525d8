/*
 * Records mono float audio from the sound server and passes it to a handler. start() sets the
 * stream up under the loop lock and sleeps until stateCallback() wakes it; from then on
 * readCallback() drains arriving audio on the loop thread. Signals are queued to the thread that
 * owns the object. The loop lock guards the stream, its index and the stopping flag, while the
 * counters are atomic so that they can be read without it.
 */
#include "PulseRecordingStream.h"

#include "PulseConnection.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QScopeGuard>

#include <pulse/pulseaudio.h>

#include <vector>

PulseRecordingStream::PulseRecordingStream(PulseConnection *connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
{
}

PulseRecordingStream::~PulseRecordingStream()
{
    stop();
}

void PulseRecordingStream::setDataHandler(DataHandler handler)
{
    m_handler = std::move(handler);
}

void PulseRecordingStream::stateCallback(pa_stream *stream, void *userdata)
{
    auto *self = static_cast<PulseRecordingStream *>(userdata);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    // The index is set only once start() has succeeded, so a failure during setup is reported by
    // its return value and not by failed() as well.
    if (state == PA_STREAM_FAILED && !self->m_stopping && self->m_index != PA_INVALID_INDEX) {
        const QString reason = QString::fromUtf8(pa_strerror(pa_context_errno(pa_stream_get_context(stream))));
        QMetaObject::invokeMethod(
            self, [self, reason] { Q_EMIT self->failed(reason); }, Qt::QueuedConnection);
    } else if (state == PA_STREAM_TERMINATED && !self->m_stopping && self->m_index != PA_INVALID_INDEX) {
        // The server removed the stream (its source went away, for instance).
        QMetaObject::invokeMethod(
            self,
            [self] {
                Q_EMIT self->failed(
                    QCoreApplication::translate("PulseRecordingStream", "The audio source was removed."));
            },
            Qt::QueuedConnection);
    }
    // Wakes the wait in start(), which then looks at the new state.
    pa_threaded_mainloop_signal(self->m_connection->mainloop(), 0);
}

void PulseRecordingStream::readCallback(pa_stream *stream, size_t, void *userdata)
{
    auto *self = static_cast<PulseRecordingStream *>(userdata);
    while (pa_stream_readable_size(stream) > 0) {
        const void *data = nullptr;
        size_t bytes = 0;
        // Zero bytes means the buffer is empty and there is nothing to drop; a hole has null data
        // but a size, and must be dropped like audio.
        if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0)
            return;
        const auto count = qsizetype(bytes / sizeof(float));
        // fetch_add() returns the count before this fragment, so zero marks the first one since
        // start() reset it.
        const bool first = self->m_delivered.fetch_add(quint64(count)) == 0;
        if (self->m_handler && count > 0) {
            if (data) {
                self->m_handler(static_cast<const float *>(data), count);
            } else {
                // A hole in the stream: keep the timeline with silence.
                const std::vector<float> silence(size_t(count), 0.0f);
                self->m_handler(silence.data(), count);
            }
        }
        // The peeked memory is valid only until this call, so the handler has to run before it.
        pa_stream_drop(stream);
        if (first) {
            QMetaObject::invokeMethod(
                self, [self] { Q_EMIT self->firstData(); }, Qt::QueuedConnection);
        }
    }
}

bool PulseRecordingStream::start(
    const QString &sourceName, uint32_t monitorSinkInput, const QString &streamName, bool pinned)
{
    // An earlier stream must be gone before the counters are reset, or its callbacks could still
    // add to them.
    stop();
    m_error.clear();
    m_delivered = 0;
    m_overflows = 0;
    if (!m_connection->connectToServer()) {
        m_error = m_connection->errorString();
        return false;
    }
    m_connection->lockLoop();
    // Declared before the stream handle, so on an early return the handle is destroyed first, with
    // the lock still held.
    const auto unlock = qScopeGuard([this] { m_connection->unlockLoop(); });
    pa_context *context = m_connection->context();
    // The context can be dropped between connecting and taking the lock.
    if (!context) {
        m_error = m_connection->errorString();
        return false;
    }
    const pa_sample_spec spec { PA_SAMPLE_FLOAT32LE, uint32_t(sampleRate), 1 };
    PulseHandle<pa_stream> stream(pa_stream_new(context, streamName.toUtf8().constData(), &spec, nullptr));
    if (!stream) {
        m_error = QString::fromUtf8(pa_strerror(pa_context_errno(context)));
        return false;
    }
    m_stopping = false;
    pa_stream_set_state_callback(stream.get(), &PulseRecordingStream::stateCallback, this);
    pa_stream_set_read_callback(stream.get(), &PulseRecordingStream::readCallback, this);
    pa_stream_set_overflow_callback(
        stream.get(), [](pa_stream *, void *userdata) { ++static_cast<PulseRecordingStream *>(userdata)->m_overflows; },
        this);
    // Has to be set before the stream is connected.
    if (monitorSinkInput != PA_INVALID_INDEX)
        pa_stream_set_monitor_stream(stream.get(), monitorSinkInput);

    pa_buffer_attr attributes;
    attributes.maxlength = uint32_t(-1);
    attributes.tlength = uint32_t(-1);
    attributes.prebuf = uint32_t(-1);
    attributes.minreq = uint32_t(-1);
    // 16000 / 50 = 320 samples of 4 bytes, so 1280 bytes; the fields set to -1 are left to the
    // server.
    attributes.fragsize = uint32_t(sampleRate / 50 * sizeof(float)); // 20 ms
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE
        | PA_STREAM_INTERPOLATE_TIMING | (pinned ? PA_STREAM_DONT_MOVE : 0));
    const QByteArray source = sourceName.toUtf8();
    if (pa_stream_connect_record(stream.get(), source.isEmpty() ? nullptr : source.constData(), &attributes, flags)
        < 0) {
        m_error = QString::fromUtf8(pa_strerror(pa_context_errno(context)));
        return false;
    }
    pa_stream *raw = stream.get();
    const bool answered = m_connection->waitUntil([raw] {
        const pa_stream_state_t state = pa_stream_get_state(raw);
        // A failed or terminated stream ends the wait too, instead of using up the whole time
        // limit.
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    });
    if (!answered || pa_stream_get_state(raw) != PA_STREAM_READY) {
        m_error = answered ? QString::fromUtf8(pa_strerror(pa_context_errno(context))) : m_connection->errorString();
        m_stopping = true;
        return false; // the handle disconnects the stream and drops its callbacks
    }
    // The lock is still held, so no callback runs between the stream becoming ready and the index
    // being set.
    m_index = pa_stream_get_index(raw);
    m_stream = std::move(stream);
    return true;
}

// The caller must hold the loop lock.
void PulseRecordingStream::release()
{
    if (!m_stream)
        return;
    m_stopping = true;
    m_stream.reset();
    m_index = PA_INVALID_INDEX;
}

void PulseRecordingStream::stop()
{
    if (!m_stream)
        return;
    // Taking the lock waits for a running callback to end, which is why the handler is not called
    // after the return.
    m_connection->lockLoop();
    release();
    m_connection->unlockLoop();
}

// Stays true after the server has ended the stream, until stop() or a new start() releases the
// handle.
bool PulseRecordingStream::isActive() const
{
    return m_stream != nullptr;
}
