/*
 * Turns a finished recording into text, languages and dialogue in two awaited steps: recognition
 * on the engine pool, then diarization on the service's own thread. The outcome starts as the
 * cleaned live caption and is filled in as steps succeed, so an early return hands back the best
 * result so far. Both steps share one audio source, and the text is settled before diarization,
 * which affects the dialogue and the error message alone.
 */
#include "FinalPass.h"
#include "CaptureLog.h"

#include "DialogueBuilder.h"
#include "DiarizationService.h"
#include "EngineThread.h"
#include "MemorySampleSource.h"
#include "TranscriptFormatter.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QStringList>
#include <qcoro/qcorofuture.h>

namespace {

// Removes one closing full stop so an error message can sit inside the brackets of a longer
// sentence: "Disk full. " becomes "Disk full", while "Wait..." keeps two of its dots.
QString withoutFinalStop(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

FinalTranscription FinalPass::transcriptOf(const QList<RecognitionResult> &results, const QString &caption)
{
    FinalTranscription transcription;
    QStringList cleaned;
    for (const auto &recognised : results) {
        if (!recognised.language.isEmpty() && !transcription.detectedLanguages.contains(recognised.language))
            transcription.detectedLanguages.append(recognised.language);
        for (const auto &segment : recognised.segments) {
            const QString text = TranscriptFormatter::cleanTranscript(segment.text);
            if (!text.isEmpty())
                cleaned.append(text);
        }
    }
    // The first language heard wins, not the most frequent: windows in "pt", "en", "en" give the
    // list "pt", "en" and the detected language "pt".
    if (!transcription.detectedLanguages.isEmpty())
        transcription.detectedLanguage = transcription.detectedLanguages.first();
    const QString joined = cleaned.join(QLatin1Char(' '));
    // Segments were cleaned one by one above; here the joined text, or the caption, is cleaned
    // again as a single string.
    transcription.text = TranscriptFormatter::cleanTranscript(joined.isEmpty() ? caption : joined);
    return transcription;
}

QCoro::Task<FinalPass::Outcome> FinalPass::run(std::shared_ptr<SpeechEngine> engine, DecodingOptions options,
    QPointer<DiarizationService> diarizer, QList<float> samples, QString liveCaption, ProgressHandler progress)
{
    return run(std::move(engine), std::move(options), std::move(diarizer),
        std::make_shared<MemorySampleSource>(std::move(samples)), std::move(liveCaption), std::move(progress));
}

QCoro::Task<FinalPass::Outcome> FinalPass::run(std::shared_ptr<SpeechEngine> engine, DecodingOptions options,
    QPointer<DiarizationService> diarizer, std::shared_ptr<const SampleSource> audio, QString liveCaption,
    ProgressHandler progress)
{
    const QString fallback = TranscriptFormatter::cleanTranscript(liveCaption);
    Outcome outcome { { fallback, {}, std::nullopt, {}, {} }, {} };
    // With 15999 samples the caption is returned without an error and without a call to progress;
    // 16000 samples are recognised.
    if (!engine || !audio || audio->sampleCount() < minimumSamples)
        co_return outcome;

    // Reported on the engine's thread; handed to the main thread, where the handler runs.
    SpeechEngine::ProgressHandler report = [progress](double share) {
        // The queued call holds its own copies of the handler and the share, so it stays valid
        // even if the pass has ended before the main thread gets to it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [progress, share] { progress(share); }, Qt::QueuedConnection);
    };
    // The engine reads the recording as it needs it: a window at a time from disk, or in place from memory.
    QFuture<RecognitionOutcome> recognising = EngineThread::run(
        [engine, audio, options, report] { return engine->transcribeRecording(*audio, options, nullptr, report); });
    // The lambda on the pool holds its own references to engine and audio, which keeps both alive
    // until recognition ends.
    const RecognitionOutcome recognised = co_await recognising;
    // The handler must be callable, since an empty std::function throws when invoked. The full
    // share is also reported when recognition failed.
    progress(1);
    if (!recognised.ok()) {
        qCWarning(lcCapture) << "Final recognition failed:" << recognised.error;
        outcome.error = QCoreApplication::translate(
            "FinalPass", "The recording could not be transcribed in full (%1). The note keeps the live caption.")
                            .arg(withoutFinalStop(recognised.error));
        co_return outcome;
    }
    outcome.transcription = transcriptOf(recognised.results, fallback);
    const QList<SpeechSegment> segments = recognised.allSegments();
    // The diarizer is tested after the wait for recognition, because its owner may have destroyed
    // it meanwhile; the QPointer then reads null.
    if (segments.isEmpty() || !diarizer)
        co_return outcome; // no segment can become a dialogue line, whoever spoke

    QCoro::Task<DiarizationService::Result> diarizing = diarizer->diarizeReportingFailure(audio, sampleRate);
    // Nothing below touches the diarizer, so it may be destroyed during this wait: its destructor
    // finishes the pending request before returning.
    const DiarizationService::Result speakers = co_await diarizing;
    // Without turns the dialogue still holds every line, with no speaker named.
    if (!speakers.error.isEmpty())
        outcome.error
            = QCoreApplication::translate("FinalPass", "%1 The dialogue names no speakers.").arg(speakers.error);
    QList<DialogueBuilder::Segment> dialogueSegments;
    dialogueSegments.reserve(segments.size());
    for (const auto &segment : segments)
        dialogueSegments.append({ segment.text, double(segment.start), double(segment.end) });
    outcome.transcription.dialogue = DialogueBuilder::build(dialogueSegments, speakers.turns);
    co_return outcome;
}
