#pragma once

#include "DecodingOptions.h"
#include "RecognitionResult.h"
#include "SpeechEngine.h"

#include <QFuture>
#include <QList>
#include <QPromise>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

/** Tuning of live recognition. */
struct StreamingSettings {
    /** Segments kept unconfirmed at the end of each pass; the ones before them are confirmed. */
    int requiredSegmentsForConfirmation = 2;
    /** Voice level (VoiceActivity scale) at or below which new audio counts as silence. */
    float silenceThreshold = 0.3f;
    /** Words of a segment's end whose compression ratio is checked for runaway repetition. */
    int compressionCheckWindow = 60;
    /** Skip passes while no voice arrives. */
    bool useVoiceActivityDetection = true;
    /** Seconds of new audio that start another pass. */
    double passInterval = 1.0;
    /** Seconds of silence that end a phrase: what was said before such a pause is settled. */
    double phrasePause = 0.6;
    /** Longest tail read again by a pass; a longer one is confirmed whole up to this length. */
    double maxTailSeconds = 30.0;
};

/** What live recognition knows after a pass; times are seconds from the start of the stream. */
struct StreamingState {
    QList<SpeechSegment> confirmedSegments;
    QList<SpeechSegment> unconfirmedSegments;
    /** One level per 100 ms of the stream, oldest first. */
    QList<float> bufferEnergy;
};

/**
 * Live recognition of a microphone stream. Keeps every sample it is given; whenever at least a second
 * of new audio has arrived it recognises again everything after the last confirmed segment (the tail),
 * confirms all but the last requiredSegmentsForConfirmation segments, and reports the state. A phrase
 * that ended in a pause is settled too: the segments before the pause are confirmed and the tail starts
 * at the pause, so a pass reads the phrase being spoken rather than everything since the last
 * confirmation; a tail never grows past maxTailSeconds. Passes run on the transcriber's own thread,
 * never on the caller's.
 */
class StreamingTranscriber {
public:
    using StateCallback = std::function<void(const StreamingState &)>;

    /** The callback is called on the transcriber's thread after every pass. */
    StreamingTranscriber(std::shared_ptr<SpeechEngine> engine, DecodingOptions options, StreamingSettings settings,
        StateCallback onStateChange);
    ~StreamingTranscriber();
    StreamingTranscriber(const StreamingTranscriber &) = delete;
    StreamingTranscriber &operator=(const StreamingTranscriber &) = delete;

    /** Adds 16 kHz mono samples; callable from any thread (the audio capture's, typically). */
    void appendSamples(std::span<const float> samples);
    /**
     * Starts the passes. The future finishes when the transcriber stops: with an empty text after stop(),
     * with the message of the failure when a recognition failed. Starting twice returns the same future.
     */
    QFuture<QString> start();
    /** Asks the passes to end, cancelling a running recognition; await start()'s future to know they have. */
    void stop();

    /**
     * Lets the transcriber drop samples it no longer needs once they are stored elsewhere: `stored` answers how
     * many samples from the start of the stream are safe there (a spool on disk). Set it before start().
     */
    void setStoredElsewhere(std::function<size_t()> stored) { m_storedElsewhere = std::move(stored); }
    /** Samples received so far, kept ones or not. */
    [[nodiscard]] size_t sampleCount() const;
    /** Index in the stream of the first sample still kept (0 unless samples stored elsewhere were dropped). */
    [[nodiscard]] size_t firstKeptSample() const;
    /** Every sample still kept, from firstKeptSample() on. */
    [[nodiscard]] std::vector<float> samples() const;
    /** Hands over every sample still kept, keeping none (after the transcriber has stopped). */
    [[nodiscard]] std::vector<float> takeSamples();
    [[nodiscard]] StreamingState state() const;
    /** Seconds of audio covered by confirmed segments. */
    [[nodiscard]] double confirmedEnd() const;

    /** Whether a segment's text looks like runaway repetition (compression ratio over the threshold). */
    [[nodiscard]] static bool isRepetitive(const QString &text, int windowWords, float ratioThreshold);

    /**
     * Where the tail may start after a pass over [tailStart, passEnd) that left `unconfirmed` segments (stream
     * times): after the last pause of the tail that no segment runs across, with every segment before it
     * confirmed; the tail start itself when there is none. `levels` holds one level per 100 ms frame of the
     * stream.
     */
    struct Settled {
        size_t tailStart = 0;
        qsizetype confirmedSegments = 0; // leading segments of `unconfirmed` that are settled
    };
    [[nodiscard]] static Settled settleAtPause(const QList<float> &levels, size_t tailStart, size_t passEnd,
        const QList<SpeechSegment> &unconfirmed, const StreamingSettings &settings);

private:
    void run();
    /** One recognition pass; returns the failure message, empty when it went well. */
    QString runPass();
    /** After a silence longer than the longest tail, settles what came before it; m_mutex not held. */
    void settleSilence();
    /** Drops the samples no pass reads again that are stored elsewhere; m_mutex held. */
    void dropStoredSamples();
    [[nodiscard]] size_t total() const { return m_base + m_samples.size(); }

    std::shared_ptr<SpeechEngine> m_engine;
    const DecodingOptions m_options;
    const StreamingSettings m_settings;
    const StateCallback m_onStateChange;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<float> m_samples;
    size_t m_base = 0; // stream index of m_samples[0]
    std::function<size_t()> m_storedElsewhere;
    QList<float> m_energy;
    size_t m_energyFrames = 0; // complete frames measured so far
    StreamingState m_state;
    size_t m_confirmedEndSample = 0;
    size_t m_lastPassSample = 0;
    bool m_previousPassHadVoice = false;
    std::atomic_bool m_stopRequested = false;
    bool m_started = false;

    std::shared_ptr<QPromise<QString>> m_finished;
    QFuture<QString> m_future;
    std::thread m_thread;
};
