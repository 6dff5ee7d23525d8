#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class PulseConnection;
class PulseRecordingStream;

/**
 * Records the default input source for the transcriber: keeps every sample of the current recording (the final
 * pass reads them all) and hands each chunk with its level to the streaming recogniser.
 */
class MicrophoneCapture : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype energyWindowLimit = 64;
    /** Called on the capture thread for every chunk, in order; it must return quickly. */
    using ChunkConsumer = std::function<void(const float *chunk, qsizetype count, float level)>;

    /** server: a sound server address (empty: the user's own). */
    explicit MicrophoneCapture(const QString &server = {}, QObject *parent = nullptr);
    ~MicrophoneCapture() override;

    void setChunkConsumer(ChunkConsumer consumer);
    /**
     * Whether the capture keeps every sample itself (the default). A consumer that keeps its own copy turns it
     * off, so a long recording is not held twice.
     */
    void setKeepsSamples(bool keeps) { m_keepsSamples = keeps; }

    /** Starts recording the current default source; the samples of an earlier recording are dropped. */
    bool start();
    /** Stops recording; the samples stay until the next start. */
    void stop();
    [[nodiscard]] bool isRecording() const;
    [[nodiscard]] QString errorString() const { return m_error; }
    /** The source being recorded (empty when not recording). */
    [[nodiscard]] QString sourceName() const { return m_sourceName; }
    /** Times the server dropped audio of this recording because it was read too slowly. */
    [[nodiscard]] quint64 overflows() const;

    /** Every sample of the current recording, 16 kHz mono (none when the capture does not keep them). */
    [[nodiscard]] std::vector<float> samples() const;
    /** The samples from absolute index `from` on (for a reader that keeps its place). */
    [[nodiscard]] std::vector<float> samples(qsizetype from) const;
    [[nodiscard]] qsizetype sampleCount() const;
    /** Levels of the most recent chunks, oldest first. */
    [[nodiscard]] QList<float> energyWindow() const;

Q_SIGNALS:
    /** The first audio of this recording has arrived. */
    void firstData();
    /** The server ended the recording (the source went away, for instance). */
    void failed(const QString &reason);

private:
    void append(const float *chunk, qsizetype count);

    std::unique_ptr<PulseConnection> m_connection;
    std::unique_ptr<PulseRecordingStream> m_stream;
    ChunkConsumer m_consumer;
    QString m_error;
    QString m_sourceName;

    mutable QMutex m_lock;
    std::vector<float> m_samples;
    qsizetype m_sampleCount = 0;
    bool m_keepsSamples = true;
    QList<float> m_energyWindow;
};
