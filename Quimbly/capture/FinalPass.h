#pragma once

#include "DecodingOptions.h"
#include "RecognitionResult.h"
#include "RecordingTranscriber.h"
#include "SpeechEngine.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class DiarizationService;
class SampleSource;

/**
 * The pass that makes the note once a recording has ended: all of it recognised again in full windows, the
 * languages heard, then who spoke when and the dialogue. A failed step keeps what the steps before it gave (the
 * live caption at worst) and says why.
 */
class FinalPass {
public:
    static constexpr int sampleRate = 16000;
    /** Under one second of audio the live caption is the transcript. */
    static constexpr qsizetype minimumSamples = sampleRate;

    /** The share of the recording recognised so far (0 to 1); called on the main thread. */
    using ProgressHandler = std::function<void(double share)>;

    struct Outcome {
        FinalTranscription transcription;
        /** What went wrong, in words for the user; empty when nothing did. */
        QString error;
    };

    /**
     * Runs the pass over the recording, reading it as recognition and diarization go (a window, a block of frames
     * at a time); without an engine, or under a second of audio, the cleaned caption is the text. Once the diarizer
     * is gone (its owner was destroyed) the pass ends with what it has.
     */
    static QCoro::Task<Outcome> run(std::shared_ptr<SpeechEngine> engine, DecodingOptions options,
        QPointer<DiarizationService> diarizer, std::shared_ptr<const SampleSource> audio, QString liveCaption,
        ProgressHandler progress);
    /** The same over samples in memory. */
    static QCoro::Task<Outcome> run(std::shared_ptr<SpeechEngine> engine, DecodingOptions options,
        QPointer<DiarizationService> diarizer, QList<float> samples, QString liveCaption, ProgressHandler progress);

    /** The transcript of the recognised results: cleaned segment texts (or the caption when none is left), languages.
     */
    [[nodiscard]] static FinalTranscription transcriptOf(
        const QList<RecognitionResult> &results, const QString &caption);
};
