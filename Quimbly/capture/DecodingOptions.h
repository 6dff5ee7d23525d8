#pragma once

#include <QString>
#include <optional>

/**
 * Options for one recognition call, in the engine-neutral terms the transcriber uses. The defaults are
 * the values every recognition in the app runs with; WhisperEngine::fullParams() says how each one
 * reaches whisper.cpp.
 */
struct DecodingOptions {
    enum class Task { transcribe, translate };
    enum class ChunkingStrategy { none, voiceActivity };

    Task task = Task::transcribe;
    /** Engine language code ("en", "de", ...); empty lets the engine detect the language. */
    QString language;
    bool detectLanguage = true;
    float temperature = 0.0f;
    float temperatureIncrementOnFallback = 0.2f;
    int temperatureFallbackCount = 5;
    /** Tokens decoded per window at most; empty means the engine's maximum token context. */
    std::optional<int> sampleLength;
    int topK = 5;
    bool usePrefillPrompt = true;
    bool skipSpecialTokens = true;
    bool withoutTimestamps = false;
    bool wordTimestamps = false;
    std::optional<float> maxInitialTimestamp;
    std::optional<float> maxWindowSeek;
    float windowClipTime = 1.0f;
    bool suppressBlank = false;
    float compressionRatioThreshold = 2.4f;
    float logProbThreshold = -1.0f;
    float firstTokenLogProbThreshold = -1.5f;
    float noSpeechThreshold = 0.6f;
    /** Worker threads; 0 leaves the choice to the engine. */
    int concurrentWorkerCount = 0;
    bool verbose = false;
    ChunkingStrategy chunkingStrategy = ChunkingStrategy::none;
    /**
     * Runs the encoder over the window's own length instead of a full 30 s window: much less compute for short
     * windows, at some cost in accuracy. Off unless a caller asks for it.
     */
    bool fitEncoderToWindow = false;
    /**
     * Live passes: tokens the decoder may spend per second of audio, on top of a few for the first words (0: no
     * budget beyond sampleLength). Speech needs a handful per second; a decoder that has lost its way needs the
     * whole token context. A pass that runs out closes its last segment there, and the next live pass reads that
     * audio again.
     */
    double tokenBudgetPerSecond = 0;
    /**
     * Live passes: the encoder runs once per call, over the start of the window; audio after the last segment is
     * left to the next pass instead of being sought through within this call.
     */
    bool singleEncoderPass = false;
    /**
     * Live passes: a window that begins with the audio the last language detection listened to keeps that
     * language until it offers twice as much of it (detection listens to 10 s at most), since passes over a
     * growing tail would otherwise detect the same language again each time.
     */
    bool reuseLanguageDetection = false;
    /**
     * With language detection on and voice-activity chunking: the language expected at the start (the one the
     * live caption heard, say). The first window is then checked against it from its own encoding, like every
     * later window against the one before, instead of running a detection pass.
     */
    QString languageHint;

    /** The options for a language code; an empty code turns language detection on. */
    [[nodiscard]] static DecodingOptions forLanguage(const QString &code);
};
