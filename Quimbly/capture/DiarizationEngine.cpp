/*
 * Default route from a sample source to the span overload: audio already in memory is passed in
 * place, anything else is read whole first, and a failed read becomes an exception.
 */
#include "DiarizationEngine.h"

#include "SampleSource.h"

#include <stdexcept>

QList<DiarizationEngine::TimedSegment> DiarizationEngine::Manager::performCompleteDiarization(
    const SampleSource &audio, int sampleRate, double atTime)
{
    if (const auto inMemory = audio.inMemory())
        return performCompleteDiarization(*inMemory, sampleRate, atTime);
    QString error;
    const std::optional<std::vector<float>> samples = audio.readAll(&error);
    if (!samples)
        throw std::runtime_error(error.toStdString());
    return performCompleteDiarization(*samples, sampleRate, atTime);
}
