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

    /** The options for a language code; an empty code turns language detection on. */
    [[nodiscard]] static DecodingOptions forLanguage(const QString &code);
};
