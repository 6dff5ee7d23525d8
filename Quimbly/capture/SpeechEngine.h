#pragma once

#include "DecodingOptions.h"
#include "RecognitionResult.h"

#include <atomic>
#include <functional>
#include <span>

class SampleSource;

/**
 * A loaded speech-recognition engine. Calls block for as long as the recognition takes, so they belong
 * on a worker thread (EngineThread); an engine serialises its own calls and may be shared between
 * threads. Tests put a scripted engine behind this interface.
 */
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    /**
     * Recognises 16 kHz mono float samples. Segment times are clamped to the audio's length. Setting
     * *cancel makes a running call stop early and fail.
     */
    [[nodiscard]] virtual RecognitionOutcome transcribe(
        std::span<const float> samples, const DecodingOptions &options, const std::atomic_bool *cancel = nullptr)
        = 0;
    /** Receives the share of the audio recognised so far (0 to 1), on the recognising thread. */
    using ProgressHandler = std::function<void(double)>;
    /**
     * transcribe() that reports its progress along the way, for long recordings. An engine that cannot tell
     * answers without reporting.
     */
    [[nodiscard]] virtual RecognitionOutcome transcribeReportingProgress(std::span<const float> samples,
        const DecodingOptions &options, const std::atomic_bool *cancel, const ProgressHandler & /*progress*/)
    {
        return transcribe(samples, options, cancel);
    }
    /**
     * Recognises a whole recording read from `audio`. An engine that chunks by voice activity reads one window at a
     * time, so a long recording is never held whole; this default reads all of it and hands it to
     * transcribeReportingProgress(), for an engine that takes a recording at once. A failed read fails the call.
     */
    [[nodiscard]] virtual RecognitionOutcome transcribeRecording(const SampleSource &audio,
        const DecodingOptions &options, const std::atomic_bool *cancel, const ProgressHandler &progress);
    /** Whether the engine can turn tokens into text; streaming needs it. */
    [[nodiscard]] virtual bool hasTokenizer() const = 0;
    /** Most tokens the decoder can take in one window. */
    [[nodiscard]] virtual int maxTokenContext() const = 0;
};
