#pragma once

#include <QCoroTask>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class PulseConnection;
class PulseRecordingStream;

/**
 * Records what the other applications play on the default output device (the remote side of a call) as 16 kHz
 * mono float samples, for the live transcription loop (a rolling window it trims as it commits text) and for the
 * final pass (everything since start). The app's own playback is left out: each other playback stream on the
 * device is recorded on its own and the streams are mixed here, paced by the device's monitor.
 */
class SystemAudioRecorder : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype energyWindowLimit = 64;

    /** Why capture could not start; the description is shown to the user. */
    class CaptureError {
    public:
        // noDisplay keeps its established name; here it means the default output device has no monitor to record.
        enum class Kind { noDisplay, system };
        static CaptureError noDisplay() { return CaptureError(Kind::noDisplay, {}); }
        static CaptureError system(const QString &message) { return CaptureError(Kind::system, message); }
        [[nodiscard]] Kind kind() const { return m_kind; }
        [[nodiscard]] QString localizedDescription() const;

    private:
        CaptureError(Kind kind, const QString &message)
            : m_kind(kind)
            , m_message(message)
        {
        }
        Kind m_kind;
        QString m_message;
    };

    /** The buffers guarded by the recorder's lock. */
    struct Buffers {
        /** Captured samples not yet discarded; samples[0] has the absolute index droppedSamples. */
        std::vector<float> samples;
        /**
         * Every sample since start, for the final pass; fullSamples[0] has the absolute index fullDropped, which
         * stays 0 unless the samples were stored elsewhere (see setStoredElsewhere).
         */
        std::vector<float> fullSamples;
        qint64 fullDropped = 0;
        qint64 droppedSamples = 0;
        /** Levels of the most recent chunks, oldest first, at most energyWindowLimit. */
        QList<float> energyWindow;
    };

    /** server: a sound server address (empty: the user's own). */
    explicit SystemAudioRecorder(const QString &server = {}, QObject *parent = nullptr);
    ~SystemAudioRecorder() override;

    /**
     * Begins capturing from the default output device's monitor; an error when it cannot. The requests to the
     * sound server run off the calling thread, each within the connection's time limit. The recorder must
     * outlive the returned task.
     */
    QCoro::Task<std::optional<CaptureError>> start();
    /** Ends capturing; the buffers stay for the final pass. Never fails, and does nothing when not capturing. */
    void stop();
    [[nodiscard]] bool isCapturing() const { return m_clock != nullptr; }

    /** Called with every chunk as it is added to the buffers (on the capture thread); set it before start(). */
    using ChunkObserver = std::function<void(const float *chunk, qsizetype count)>;
    void setChunkObserver(ChunkObserver observer) { m_observer = std::move(observer); }

    /**
     * Lets the recorder drop the start of fullSamples once it is stored elsewhere: `stored` answers how many samples
     * from the start are safe there (a spool on disk). The recording then holds a bounded stretch in memory instead
     * of all of it. Set it before start().
     */
    void setStoredElsewhere(std::function<qint64()> stored) { m_storedElsewhere = std::move(stored); }
    /** Audio stored elsewhere is dropped from fullSamples once this much of it has gathered (30 s). */
    static constexpr qint64 storedDropThreshold = 30 * 16000;

    /** Drops consumed samples: everything before the absolute index upTo. */
    void discard(qint64 upTo);
    /** Adds one captured chunk to the buffers (the capture path; callable from any thread). */
    void appendChunk(const float *chunk, qsizetype count);

    /** Runs reader(buffers) while holding the lock; keep it short (a copy, a size). */
    template <typename Reader> auto withLock(Reader &&reader) const
    {
        QMutexLocker locker(&m_lock);
        return reader(std::as_const(m_buffers));
    }
    [[nodiscard]] std::vector<float> samples() const;
    [[nodiscard]] std::vector<float> fullSamples() const;
    /** Hands over every sample still kept since start, keeping none (after the capture has stopped). */
    [[nodiscard]] std::vector<float> takeFullSamples();
    /** Absolute index of the first sample fullSamples still holds. */
    [[nodiscard]] qint64 firstKeptSample() const;
    [[nodiscard]] qint64 droppedSamples() const;
    [[nodiscard]] QList<float> energyWindow() const;

    /** The output device being captured (empty when not capturing). */
    [[nodiscard]] QString capturedSink() const { return m_sinkName; }
    /** Playback streams currently recorded (other applications' streams on the captured device). */
    [[nodiscard]] QList<uint32_t> capturedSinkInputs() const;
    /** Times the server dropped device audio because it was read too slowly. */
    [[nodiscard]] quint64 overflows() const;

    /** The time limit of each request to the sound server (see PulseConnection). */
    void setRequestTimeout(std::chrono::milliseconds timeout);

Q_SIGNALS:
    /** The first audio has arrived from the device (a null sink delivers it up to two seconds late). */
    void firstData();
    /** The capture ended on its own while recording (the device or the server went away); what came before stays. */
    void failed(const QString &reason);

private:
    struct InputFifo {
        std::vector<float> pending;
        /** Holds back until a cushion has built up, so delivery jitter does not cut gaps into the audio. */
        bool primed = false;
        bool ended = false;
    };

    void mix(qsizetype count);
    void flushPending();
    void reconcileSinkInputs();
    void startInput(uint32_t sinkInput);
    void endInput(uint32_t sinkInput);
    void onStreamFailed(const QString &reason);

    mutable QMutex m_lock;
    Buffers m_buffers;
    ChunkObserver m_observer;
    std::function<qint64()> m_storedElsewhere;

    /** Shared with the pool thread that opens the capture, which may still run when the recorder is gone. */
    std::shared_ptr<PulseConnection> m_connection;
    std::unique_ptr<PulseRecordingStream> m_clock;
    std::map<uint32_t, std::unique_ptr<PulseRecordingStream>> m_inputs;
    /** Per-stream audio not yet mixed; touched only under the connection's loop lock. */
    std::map<uint32_t, std::shared_ptr<InputFifo>> m_fifos;
    std::vector<float> m_mixBuffer;
    QString m_sinkName;
    uint32_t m_sinkIndex = UINT32_MAX;
    qint64 m_ownPid = 0;
};
