#pragma once

#include "KnownSpeechModel.h"
#include "SpeechEngine.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>

#include <whisper.h>

/** The speech engine over a whisper.cpp context loaded from a ggml model file. */
class WhisperEngine final : public SpeechEngine {
public:
    struct LoadResult {
        std::unique_ptr<WhisperEngine> engine;
        QString error; ///< set when engine is null
    };

    /**
     * Validates the file (size and checksum when it is a known model, structure always) and loads it.
     * Blocking: call on an engine thread. A bad file ends as an error, never in whisper.cpp's loader.
     */
    [[nodiscard]] static LoadResult load(
        const QString &path, const std::optional<KnownSpeechModel> &known, const std::atomic_bool *cancel = nullptr);

    /** whisper.cpp's parameters for a set of options; keeps the language text alive alongside them. */
    class FullParams {
    public:
        FullParams(const DecodingOptions &options, int maxTokenContext);
        FullParams(const FullParams &) = delete;
        FullParams &operator=(const FullParams &) = delete;
        /**
         * Applies what depends on the window's length: the encoder fitted to it and the token budget, when the
         * options ask for them.
         */
        void fitToWindow(size_t samples);
        [[nodiscard]] const whisper_full_params &params() const { return m_params; }
        whisper_full_params &params() { return m_params; }

    private:
        QByteArray m_language;
        whisper_full_params m_params;
        int m_maxTokenContext;
        bool m_fitEncoder;
        double m_tokenBudgetPerSecond;
    };

    [[nodiscard]] RecognitionOutcome transcribe(std::span<const float> samples, const DecodingOptions &options,
        const std::atomic_bool *cancel = nullptr) override;
    [[nodiscard]] RecognitionOutcome transcribeReportingProgress(std::span<const float> samples,
        const DecodingOptions &options, const std::atomic_bool *cancel, const ProgressHandler &progress) override;
    /** With voice-activity chunking, reads one window of the recording at a time. */
    [[nodiscard]] RecognitionOutcome transcribeRecording(const SampleSource &audio, const DecodingOptions &options,
        const std::atomic_bool *cancel, const ProgressHandler &progress) override;
    [[nodiscard]] bool hasTokenizer() const override;
    /** Language detections run so far (live passes over a growing tail reuse one). */
    [[nodiscard]] int languageDetections() const { return m_languageDetections.load(); }
    [[nodiscard]] int maxTokenContext() const override;

private:
    using ContextPointer = std::unique_ptr<whisper_context, decltype(&whisper_free)>;
    explicit WhisperEngine(ContextPointer context);
    /**
     * The language spoken at the start of a window, from the first `detectionSeconds` of it (or the whole window
     * when shorter); -1 when it cannot be told. Runs on a whisper state of its own whose encoder only covers that
     * stretch: at most a third of the full 30 s encoder pass whisper.cpp's own detection makes.
     */
    int detectLanguage(std::span<const float> samples, int threads, bool reuse);
    static constexpr int detectionSeconds = 10;

    /** Reports a window's own progress (0 to 1). */
    using WindowProgress = std::function<void(double)>;
    /**
     * One window, whisper.cpp's way. With automatic language, `carriedLanguage` (when given) holds the language of
     * the window before (-1 for none) and receives this window's.
     */
    RecognitionOutcome transcribeWindow(std::span<const float> samples, const DecodingOptions &options,
        const std::atomic_bool *cancel, double offsetSeconds, const WindowProgress &progress, int *carriedLanguage);

    /** A recording in windows cut at its pauses, the language carried from window to window; m_mutex held. */
    RecognitionOutcome transcribeWindows(const SampleSource &audio, const DecodingOptions &options,
        const std::atomic_bool *cancel, const ProgressHandler &progress);

    ContextPointer m_context;
    std::unique_ptr<whisper_state, decltype(&whisper_free_state)> m_detectionState { nullptr, &whisper_free_state };
    int m_detectionFrames = 0; // the encoder context the detection state is set to
    /** The last language detected and the audio it was detected from. */
    struct Detection {
        int language = -1;
        std::vector<float> heard;
    } m_lastDetection;
    std::atomic_int m_languageDetections = 0;
    std::mutex m_mutex; // a whisper_context runs one recognition at a time
};
