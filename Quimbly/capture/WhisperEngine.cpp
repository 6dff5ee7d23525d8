#include "WhisperEngine.h"
#include "CaptureLog.h"

#include "MemorySampleSource.h"
#include "SpeechModelValidator.h"
#include "VoiceActivity.h"
#include "WindowedRecognition.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("WhisperEngine", text);
}

// The cancel flag of the recognition running on this thread: once it is set, whisper.cpp reports the abort it was
// asked for as an error, which is no problem of ours.
thread_local const std::atomic_bool *t_cancel = nullptr;

// Set while a recognition on this thread has closed the encoder for further passes: whisper.cpp reports that stop
// as an error too.
thread_local bool t_encoderClosed = false;

void forwardLog(ggml_log_level level, const char *text, void *)
{
    // whisper.cpp reports every step of a load and a recognition; only its problems are worth keeping.
    if (level != GGML_LOG_LEVEL_ERROR && level != GGML_LOG_LEVEL_WARN)
        return;
    if ((t_cancel && t_cancel->load()) || t_encoderClosed)
        qCDebug(lcWhisperCpp, "%s", QByteArray(text).trimmed().constData());
    else
        qCWarning(lcWhisperCpp, "%s", QByteArray(text).trimmed().constData());
}

void prepareLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // An abort inside ggml must not spend seconds attaching a debugger to print a backtrace.
        qputenv("GGML_NO_BACKTRACE", "1");
        whisper_log_set(forwardLog, nullptr);
    });
}

bool abortRequested(void *data)
{
    const auto *cancel = static_cast<const std::atomic_bool *>(data);
    return cancel && cancel->load();
}

/** Encoder positions of a full 30 s window, the same in every Whisper model. */
constexpr int fullEncoderFrames = 1500;

/** The encoder context that covers this many samples: 50 positions per second of audio, and a little margin. */
int encoderFrames(size_t samples)
{
    constexpr int framesPerSecond = 50;
    return int(std::ceil(double(samples) / VoiceActivity::sampleRate * framesPerSecond)) + 16;
}

/** The language the decoder hears in the state's current encoding: its first step after the start token. */
int languageOfEncoding(whisper_context *context, whisper_state *state, int threads)
{
    const whisper_token start = whisper_token_sot(context);
    if (whisper_decode_with_state(context, state, &start, 1, 0, threads) != 0)
        return -1;
    const float *logits = whisper_get_logits_from_state(state);
    int best = -1;
    float bestLogit = -INFINITY;
    for (int id = 0; id <= whisper_lang_max_id(); ++id) {
        const float logit = logits[whisper_token_lang(context, id)];
        if (logit > bestLogit) {
            bestLogit = logit;
            best = id;
        }
    }
    return best;
}

/**
 * Whether whisper.cpp may run the encoder once more within a call: not after a cancel, nor past the passes allowed.
 * Asked to, it also hears the language of the call's first encoding before a second one replaces it.
 */
struct EncoderGate {
    const std::atomic_bool *cancel = nullptr;
    int passesLeft = -1; // -1: as many as the window needs
    bool hearLanguage = false;
    int threads = 1;
    int runs = 0;
    whisper_state *state = nullptr;
    int heardLanguage = -1;
};

bool encoderMayBegin(whisper_context *context, whisper_state *state, void *data)
{
    auto *gate = static_cast<EncoderGate *>(data);
    if (abortRequested(const_cast<std::atomic_bool *>(gate->cancel)))
        return false;
    gate->state = state;
    // Between two encoder runs the decoder is idle, and whisper.cpp clears its cache before it decodes again.
    if (gate->hearLanguage && gate->runs == 1 && gate->heardLanguage < 0)
        gate->heardLanguage = languageOfEncoding(context, state, gate->threads);
    if (gate->passesLeft == 0) {
        // whisper.cpp keeps the segments decoded so far and ends the call.
        t_encoderClosed = true;
        return false;
    }
    if (gate->passesLeft > 0)
        --gate->passesLeft;
    ++gate->runs;
    return true;
}

} // namespace

/*
 * How the app's decoding options reach whisper.cpp (whisper_full_params):
 *
 *   task transcribe / translate        -> translate = false / true
 *   language code                      -> language = the code ("en", "de", ...)
 *   language detection on (no code)    -> language = "auto" in these parameters; before each window is recognised
 *                                         the engine detects the language from the window's first 10 s, or all of
 *                                         a shorter window (detectLanguage), and passes the code it found, so
 *                                         whisper.cpp does not run its own detection (a second full 30 s encoder
 *                                         pass per window). With reuseLanguageDetection (live passes) a window
 *                                         that begins with the audio of the last detection keeps its language
 *                                         until it offers twice as much of it. The windows of a voice-activity
 *                                         chunked recording after the first are decoded in the language of the
 *                                         window before, checked against the window's own encoding (the decoder's
 *                                         first step, as whisper.cpp's detection does it over a full window); a
 *                                         window whose language differs is decoded again in the language heard.
 *                                         whisper.cpp's detect_language flag stays false: it means "detect only".
 *   temperature 0                      -> temperature = 0 with the greedy strategy
 *   fallback increment 0.2, 5 fallbacks-> temperature_inc = 0.2. whisper.cpp retries at temperature + k * inc up
 *                                         to 1.0, which from 0 in steps of 0.2 is exactly 5 fallbacks; with
 *                                         0 fallbacks the increment is 0 (no retries).
 *   sample length = max token context  -> nothing to set: whisper.cpp decodes at most n_text_ctx / 2 tokens per
 *                                         window, its own maximum. A smaller explicit length caps each segment
 *                                         through max_tokens.
 *   top-k 5                            -> greedy.best_of = 5: the candidates drawn when a fallback samples at a
 *                                         temperature above 0 (at temperature 0 decoding is plain greedy).
 *   prefill prompt on                  -> nothing to set: whisper.cpp always starts a window with the
 *                                         start-of-transcript, language and task tokens.
 *   special tokens skipped             -> print_special = false (segment texts never contain them)
 *   timestamps on / word timestamps off-> no_timestamps = false / token_timestamps = false
 *   no maximum initial timestamp       -> max_initial_ts = 0 (whisper.cpp's default of 1 s would limit it)
 *   no maximum window seek, no clips   -> offset_ms = 0, duration_ms = 0: the whole audio is recognised
 *   window clip time 1.0               -> no counterpart: whisper.cpp's seek already restarts a window at the
 *                                         last complete segment
 *   no prompt or prefix tokens         -> initial_prompt = null, prompt_tokens = null, and no_context = true so
 *                                         no earlier text is fed back as a prompt either
 *   blank suppression off              -> suppress_blank = false
 *   no suppressed tokens               -> suppress_regex = null, suppress_nst = false
 *   compression-ratio threshold 2.4    -> entropy_thold = 2.4: whisper.cpp's repetition check, which measures the
 *                                         entropy of the decoded tokens instead of their gzip ratio, with the
 *                                         same threshold value
 *   log-probability threshold -1.0     -> logprob_thold = -1.0
 *   first-token threshold -1.5         -> no counterpart in whisper.cpp; the average log-probability check above
 *                                         covers a window's first token as well
 *   no-speech threshold 0.6            -> no_speech_thold = 0.6
 *   worker count left to the engine    -> n_threads keeps whisper.cpp's default (up to 4); a count > 0 sets it
 *   verbose off                        -> print_progress, print_realtime, print_timestamps = false, and the
 *                                         library log only forwards warnings and errors
 *   chunking: voice activity           -> done here, before whisper.cpp: the recording is split at silences into
 *                                         windows of at most 30 s (VoiceActivity::chunks), each recognised as one
 *                                         result. whisper.cpp's own VAD needs a separate model file, so vad = false.
 *   encoder fitted to the window       -> audio_ctx = the window's frames (50 per second) plus 16, when shorter
 *                                         than the model's 1500; off (0, the full 30 s) by default
 *   token budget per second            -> max_tokens = 16 + budget x the window's seconds, when below the above;
 *                                         whisper.cpp then closes the segment with a timestamp and ends the decode
 *   single encoder pass                -> encoder_begin_callback lets the first encoder run through and stops
 *                                         the call before a second; the segments decoded so far are kept
 */
WhisperEngine::FullParams::FullParams(const DecodingOptions &options, int maxTokenContext)
    : m_language(
        options.language.isEmpty() || options.detectLanguage ? QByteArrayLiteral("auto") : options.language.toLatin1())
    , m_params(whisper_full_default_params(WHISPER_SAMPLING_GREEDY))
    , m_maxTokenContext(maxTokenContext)
    , m_fitEncoder(options.fitEncoderToWindow)
    , m_tokenBudgetPerSecond(options.tokenBudgetPerSecond)
{
    auto &p = m_params;
    p.translate = options.task == DecodingOptions::Task::translate;
    p.language = m_language.constData();
    p.detect_language = false;
    p.temperature = options.temperature;
    p.temperature_inc = options.temperatureFallbackCount > 0 ? options.temperatureIncrementOnFallback : 0.0f;
    if (options.sampleLength && *options.sampleLength < maxTokenContext / 2)
        p.max_tokens = *options.sampleLength;
    p.greedy.best_of = options.topK;
    p.print_special = !options.skipSpecialTokens;
    p.no_timestamps = options.withoutTimestamps;
    p.token_timestamps = options.wordTimestamps;
    p.max_initial_ts = options.maxInitialTimestamp.value_or(0.0f);
    p.offset_ms = 0;
    p.duration_ms = options.maxWindowSeek ? int(*options.maxWindowSeek * 1000) : 0;
    p.initial_prompt = nullptr;
    p.prompt_tokens = nullptr;
    p.prompt_n_tokens = 0;
    p.no_context = true;
    p.suppress_blank = options.suppressBlank;
    p.suppress_regex = nullptr;
    p.suppress_nst = false;
    p.entropy_thold = options.compressionRatioThreshold;
    p.logprob_thold = options.logProbThreshold;
    p.no_speech_thold = options.noSpeechThreshold;
    if (options.concurrentWorkerCount > 0)
        p.n_threads = options.concurrentWorkerCount;
    p.print_progress = options.verbose;
    p.print_realtime = false;
    p.print_timestamps = options.verbose;
    p.vad = false;
}

void WhisperEngine::FullParams::fitToWindow(size_t samples)
{
    if (m_fitEncoder) {
        // A shorter context skips the padding of short windows.
        const int frames = encoderFrames(samples);
        m_params.audio_ctx = frames < fullEncoderFrames ? frames : 0;
    }
    if (m_tokenBudgetPerSecond > 0) {
        constexpr int firstWords = 16;
        const double seconds = double(samples) / VoiceActivity::sampleRate;
        const int budget = firstWords + int(std::ceil(m_tokenBudgetPerSecond * seconds));
        const int ceiling = m_params.max_tokens > 0 ? m_params.max_tokens : m_maxTokenContext / 2;
        if (budget < ceiling)
            m_params.max_tokens = budget;
    }
}

WhisperEngine::WhisperEngine(ContextPointer context)
    : m_context(std::move(context))
{
}

WhisperEngine::LoadResult WhisperEngine::load(
    const QString &path, const std::optional<KnownSpeechModel> &known, const std::atomic_bool *cancel)
{
    prepareLibrary();
    if (const QString problem = SpeechModelValidator::validate(path, known, cancel); !problem.isEmpty())
        return { nullptr, problem };
    if (cancel && cancel->load())
        return { nullptr, tr("Loading the speech model was cancelled.") };

    whisper_context_params params = whisper_context_default_params();
    params.use_gpu = false;
    // Fused attention: on two cores the encoder runs about 25 % faster (30 s window 5.5-5.9 s -> 4.1-4.4 s), the
    // decoder's self-attention over a growing token context gains more, and a state needs less memory.
    params.flash_attn = true;
    ContextPointer context(
        whisper_init_from_file_with_params(QFile::encodeName(path).constData(), params), &whisper_free);
    if (!context)
        return { nullptr, tr("The speech model could not be loaded: %1").arg(path) };
    return { std::unique_ptr<WhisperEngine>(new WhisperEngine(std::move(context))), {} };
}

int WhisperEngine::detectLanguage(std::span<const float> samples, int threads, bool reuse)
{
    whisper_context *context = m_context.get();
    const auto length = std::min<size_t>(samples.size(), size_t(detectionSeconds) * VoiceActivity::sampleRate);
    if (length == 0)
        return -1;
    const std::vector<float> &heard = m_lastDetection.heard;
    if (reuse && m_lastDetection.language >= 0 && !heard.empty() && length < 2 * heard.size()
        && samples.size() >= heard.size() && std::equal(heard.begin(), heard.end(), samples.begin()))
        return m_lastDetection.language;
    // The encoder covers the stretch listened to, up to 10 s.
    const int frames = std::min(whisper_n_audio_ctx(context), encoderFrames(length));
    if (!m_detectionState) {
        m_detectionState.reset(whisper_init_state(context));
        m_detectionFrames = 0;
        if (!m_detectionState)
            return -1;
    }
    if (frames != m_detectionFrames) {
        // A state keeps the encoder context of its last run. whisper.cpp sets it just before the first encoder
        // pass, so a run stopped at that point sets it without encoding anything. (The audio must be at least
        // 100 ms long, or the run ends before it gets there.)
        whisper_full_params prime = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
        prime.language = "en";
        prime.audio_ctx = frames;
        prime.n_threads = threads;
        prime.print_progress = false;
        prime.print_realtime = false;
        prime.print_timestamps = false;
        EncoderGate closed { nullptr, 0 };
        prime.encoder_begin_callback = encoderMayBegin;
        prime.encoder_begin_callback_user_data = &closed;
        const std::vector<float> blank(VoiceActivity::sampleRate / 5, 0.0f);
        const int status
            = whisper_full_with_state(context, m_detectionState.get(), prime, blank.data(), int(blank.size()));
        t_encoderClosed = false;
        if (status != 0) {
            m_detectionState.reset();
            return -1;
        }
        m_detectionFrames = frames;
    }
    if (whisper_pcm_to_mel_with_state(context, m_detectionState.get(), samples.data(), int(length), threads) != 0)
        return -1;
    ++m_languageDetections;
    if (whisper_encode_with_state(context, m_detectionState.get(), 0, threads) != 0)
        return -1;
    const int detected = languageOfEncoding(context, m_detectionState.get(), threads);
    if (detected >= 0) {
        m_lastDetection.language = detected;
        m_lastDetection.heard.assign(samples.begin(), samples.begin() + qsizetype(length));
    }
    return detected;
}

bool WhisperEngine::hasTokenizer() const
{
    return whisper_n_vocab(m_context.get()) > 0;
}

int WhisperEngine::maxTokenContext() const
{
    return whisper_n_text_ctx(m_context.get());
}

RecognitionOutcome WhisperEngine::transcribe(
    std::span<const float> samples, const DecodingOptions &options, const std::atomic_bool *cancel)
{
    return transcribeReportingProgress(samples, options, cancel, {});
}

RecognitionOutcome WhisperEngine::transcribeReportingProgress(std::span<const float> samples,
    const DecodingOptions &options, const std::atomic_bool *cancel, const ProgressHandler &progress)
{
    std::lock_guard lock(m_mutex);
    if (samples.empty())
        return {};
    if (options.chunkingStrategy == DecodingOptions::ChunkingStrategy::none) {
        RecognitionOutcome outcome = transcribeWindow(samples, options, cancel, 0.0, progress, nullptr);
        if (progress && outcome.ok())
            progress(1.0);
        return outcome;
    }
    return transcribeWindows(MemorySampleSource::borrowing(samples), options, cancel, progress);
}

RecognitionOutcome WhisperEngine::transcribeRecording(const SampleSource &audio, const DecodingOptions &options,
    const std::atomic_bool *cancel, const ProgressHandler &progress)
{
    if (options.chunkingStrategy == DecodingOptions::ChunkingStrategy::none)
        return SpeechEngine::transcribeRecording(audio, options, cancel, progress);
    std::lock_guard lock(m_mutex);
    if (audio.sampleCount() == 0)
        return {};
    return transcribeWindows(audio, options, cancel, progress);
}

RecognitionOutcome WhisperEngine::transcribeWindows(const SampleSource &audio, const DecodingOptions &options,
    const std::atomic_bool *cancel, const ProgressHandler &progress)
{
    // The language of the window before.
    int language = options.languageHint.isEmpty() ? -1 : whisper_lang_id(options.languageHint.toLatin1().constData());
    return WindowedRecognition::run(
        audio,
        [&](std::span<const float> window, double offsetSeconds,
            const WindowedRecognition::WindowProgress &windowProgress) {
            return transcribeWindow(window, options, cancel, offsetSeconds, windowProgress, &language);
        },
        progress);
}

RecognitionOutcome WhisperEngine::transcribeWindow(std::span<const float> samples, const DecodingOptions &options,
    const std::atomic_bool *cancel, double offsetSeconds, const WindowProgress &progress, int *carriedLanguage)
{
    FullParams full(options, maxTokenContext());
    auto &params = full.params();
    void *cancelData = const_cast<std::atomic_bool *>(cancel);
    params.abort_callback = abortRequested;
    params.abort_callback_user_data = cancelData;
    const int encoderPasses = options.singleEncoderPass ? 1 : -1;
    EncoderGate gate { cancel, encoderPasses };
    params.encoder_begin_callback = encoderMayBegin;
    params.encoder_begin_callback_user_data = &gate;
    if (progress) {
        params.progress_callback = [](whisper_context *, whisper_state *, int percent, void *data) {
            (*static_cast<const WindowProgress *>(data))(std::clamp(percent, 0, 100) / 100.0);
        };
        params.progress_callback_user_data = const_cast<WindowProgress *>(&progress);
    }

    whisper_context *context = m_context.get();
    full.fitToWindow(samples.size());
    t_cancel = cancel;
    t_encoderClosed = false;
    int language = -1;
    if (params.language && std::strcmp(params.language, "auto") == 0 && !(cancel && cancel->load())) {
        if (carriedLanguage && *carriedLanguage >= 0) {
            // A window of a recording: decoded in the language of the window before, which is checked against
            // this window's own encoding once it is there (one decoder step instead of a detection pass).
            language = *carriedLanguage;
            gate.hearLanguage = true;
            gate.threads = params.n_threads;
        } else {
            language = detectLanguage(samples, params.n_threads, options.reuseLanguageDetection);
            if (cancel && cancel->load()) {
                t_cancel = nullptr;
                return RecognitionOutcome::failure(tr("Speech recognition was cancelled."));
            }
        }
        // When the language cannot be told here, whisper.cpp's own detection has its go.
        if (language >= 0)
            params.language = whisper_lang_str(language);
    }
    int status = whisper_full(context, params, samples.data(), int(samples.size()));
    if (status == 0 && gate.hearLanguage && !(cancel && cancel->load())) {
        // With a single encoder run the state still holds the window's encoding.
        if (gate.heardLanguage < 0 && gate.runs == 1 && gate.state)
            gate.heardLanguage = languageOfEncoding(context, gate.state, params.n_threads);
        if (gate.heardLanguage >= 0 && gate.heardLanguage != language) {
            // The language changed with this window: decode it again in the one heard. The window's progress has
            // been reported once already.
            params.language = whisper_lang_str(gate.heardLanguage);
            params.progress_callback = nullptr;
            gate = EncoderGate { cancel, encoderPasses };
            status = whisper_full(context, params, samples.data(), int(samples.size()));
        }
    }
    t_cancel = nullptr;
    t_encoderClosed = false;
    if (cancel && cancel->load())
        return RecognitionOutcome::failure(tr("Speech recognition was cancelled."));
    if (status != 0)
        return RecognitionOutcome::failure(tr("Speech recognition failed (error %1).").arg(status));

    // Random or confused weights can place timestamps past the end of the audio: keep them inside it.
    const double duration = double(samples.size()) / VoiceActivity::sampleRate;
    RecognitionResult result;
    const int languageId = whisper_full_lang_id(context);
    const char *code = languageId >= 0 ? whisper_lang_str(languageId) : nullptr;
    result.language = code ? QString::fromLatin1(code) : options.language;
    if (carriedLanguage && languageId >= 0)
        *carriedLanguage = languageId;
    const int count = whisper_full_n_segments(context);
    for (int i = 0; i < count; ++i) {
        const double t0 = std::clamp(whisper_full_get_segment_t0(context, i) * 0.01, 0.0, duration);
        const double t1 = std::clamp(whisper_full_get_segment_t1(context, i) * 0.01, t0, duration);
        result.segments.append({ QString::fromUtf8(whisper_full_get_segment_text(context, i)),
            float(offsetSeconds + t0), float(offsetSeconds + t1) });
    }
    return { { result }, {} };
}
