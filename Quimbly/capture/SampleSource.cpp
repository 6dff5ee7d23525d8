/*
 * Reads a checked stretch into a new vector through the virtual read(), or gives nullopt with a
 * reason.
 */
#include "SampleSource.h"

#include <QCoreApplication>

std::optional<std::vector<float>> SampleSource::readRange(qint64 offset, qint64 count, QString *error) const
{
    // Subtracting avoids the overflow that offset + count could cause.
    if (offset < 0 || count < 0 || offset > sampleCount() || count > sampleCount() - offset) {
        if (error)
            *error = QCoreApplication::translate("SampleSource", "a read past the end of the recording");
        return std::nullopt;
    }
    std::vector<float> samples(static_cast<size_t>(count));
    if (!read(offset, samples, error))
        return std::nullopt;
    return samples;
}
