/*
 * Cuts a recording into chunks, passes them in order to the caller's recogniser and joins the
 * results, mapping each window's progress onto the whole. Windows run one after another, so a
 * recogniser can carry state, such as the language, to the next.
 */
#include "WindowedRecognition.h"

#include "SampleSource.h"
#include "VoiceActivity.h"

#include <QCoreApplication>

#include <vector>

namespace WindowedRecognition {

QString readFailure(const QString &reason)
{
    return QCoreApplication::translate("WindowedRecognition", "The recording could not be read back (%1).").arg(reason);
}

RecognitionOutcome run(
    const SampleSource &audio, const WindowRecogniser &recognise, const std::function<void(double)> &progress)
{
    QString error;
    const std::optional<std::vector<VoiceActivity::Chunk>> chunks
        = VoiceActivity::chunks(audio, VoiceActivity::silenceThreshold, &error);
    if (!chunks)
        return RecognitionOutcome::failure(readFailure(error));
    const std::optional<std::span<const float>> inMemory = audio.inMemory();
    const double total = double(audio.sampleCount());
    RecognitionOutcome outcome;
    std::vector<float> window;
    for (const VoiceActivity::Chunk &chunk : *chunks) {
        const size_t length = chunk.end - chunk.begin;
        WindowProgress windowProgress;
        if (progress) {
            // With 1,920,000 samples in total, a chunk from 480,000 to 960,000 at share 0.5
            // reports (480,000 + 240,000) / 1,920,000 = 0.375. The captures are references, so the
            // recogniser must not keep this callback.
            windowProgress = [&progress, &chunk, length, total](
                                 double share) { progress((double(chunk.begin) + share * double(length)) / total); };
            windowProgress(0.0);
        }
        std::span<const float> samples;
        if (inMemory) {
            samples = inMemory->subspan(chunk.begin, length);
        } else {
            // The buffer is reused, so a span into it holds its audio only until the next window
            // is read.
            window.resize(length);
            if (!audio.read(qint64(chunk.begin), window, &error))
                return RecognitionOutcome::failure(readFailure(error));
            samples = window;
        }
        RecognitionOutcome part = recognise(samples, double(chunk.begin) / VoiceActivity::sampleRate, windowProgress);
        // Returning the part itself drops the results of earlier windows.
        if (!part.ok())
            return part;
        outcome.results.append(part.results);
    }
    // Failures return before this point; a recording without chunks still reports 1.0, with an
    // empty outcome.
    if (progress)
        progress(1.0);
    return outcome;
}

} // namespace WindowedRecognition
