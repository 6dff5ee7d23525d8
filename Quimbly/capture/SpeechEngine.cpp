/*
 * Gives engines their default for a whole recording: samples already in memory are passed straight
 * on, others are read in full first, and both ways end in transcribeReportingProgress().
 */
#include "SpeechEngine.h"

#include "SampleSource.h"
#include "WindowedRecognition.h"

RecognitionOutcome SpeechEngine::transcribeRecording(const SampleSource &audio, const DecodingOptions &options,
    const std::atomic_bool *cancel, const ProgressHandler &progress)
{
    if (const auto inMemory = audio.inMemory())
        return transcribeReportingProgress(*inMemory, options, cancel, progress);
    QString error;
    const std::optional<std::vector<float>> samples = audio.readAll(&error);
    if (!samples)
        return RecognitionOutcome::failure(WindowedRecognition::readFailure(error));
    return transcribeReportingProgress(*samples, options, cancel, progress);
}
