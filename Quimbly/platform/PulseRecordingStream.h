#pragma once

#include "PulseHandle.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

class PulseConnection;

/**
 * A recording stream of 16 kHz mono 32-bit float samples from one source of a PulseConnection. Audio is handed to
 * the data handler on the connection's loop thread, in order, a fragment (about 20 ms) at a time; the handler must
 * be quick and must not query the connection. The connection must outlive the stream.
 */
class PulseRecordingStream : public QObject {
    Q_OBJECT
public:
    static constexpr int sampleRate = 16000;
    using DataHandler = std::function<void(const float *samples, qsizetype count)>;

    explicit PulseRecordingStream(PulseConnection *connection, QObject *parent = nullptr);
    ~PulseRecordingStream() override;

    /** Set before start(); called on the loop thread. */
    void setDataHandler(DataHandler handler);

    /**
     * Connects to the named source and waits until the server accepts the stream, at most the connection's request
     * time limit. May be called from any thread but the loop's own, while nothing else uses this stream. With a
     * sink-input index, only that playback stream's audio is recorded (the source must be the monitor of the sink it
     * plays on). A pinned stream ends (failed()) when its source goes away; otherwise the server moves it to another
     * source.
     */
    bool start(const QString &sourceName, uint32_t monitorSinkInput = UINT32_MAX,
        const QString &streamName = QStringLiteral("Recording"), bool pinned = false);
    /** Disconnects; once it returns the data handler is not called again. Safe to call when not started. */
    void stop();

    [[nodiscard]] bool isActive() const;
    [[nodiscard]] QString errorString() const { return m_error; }
    /** The server's index of this recording stream (a source output), UINT32_MAX when not started. */
    [[nodiscard]] uint32_t index() const { return m_index; }
    /** Samples delivered so far, including silence put in for holes. */
    [[nodiscard]] quint64 samplesDelivered() const { return m_delivered.load(); }
    /** Times the server had to throw audio away because this client read too slowly. */
    [[nodiscard]] quint64 overflows() const { return m_overflows.load(); }

Q_SIGNALS:
    /** The first audio has arrived (a null sink's monitor takes up to two seconds to deliver it). */
    void firstData();
    /** The server ended the stream while it was recording. */
    void failed(const QString &reason);

private:
    static void stateCallback(pa_stream *stream, void *userdata);
    static void readCallback(pa_stream *stream, size_t bytes, void *userdata);
    void release();

    PulseConnection *m_connection;
    PulseHandle<pa_stream> m_stream;
    DataHandler m_handler;
    QString m_error;
    uint32_t m_index = UINT32_MAX;
    bool m_stopping = false;
    std::atomic<quint64> m_delivered { 0 };
    std::atomic<quint64> m_overflows { 0 };
};
