/*
 * Serves samples through one span, whose storage is an owned vector, a shared list or memory the
 * caller keeps.
 */
#include "MemorySampleSource.h"

#include <QCoreApplication>

#include <algorithm>

MemorySampleSource::MemorySampleSource(std::vector<float> samples)
    : m_vector(std::move(samples))
    , m_view(m_vector)
{
}

MemorySampleSource::MemorySampleSource(QList<float> samples)
    : m_list(std::move(samples))
    , m_view(m_list.constData(), size_t(m_list.size()))
{
}

MemorySampleSource MemorySampleSource::borrowing(std::span<const float> samples)
{
    MemorySampleSource source;
    source.m_view = samples;
    return source;
}

bool MemorySampleSource::read(qint64 offset, std::span<float> out, QString *error) const
{
    // Subtracting the already checked offset avoids the overflow that adding offset and size could
    // cause; with 10 samples, offset 8 allows 2 and refuses 3.
    if (offset < 0 || offset > sampleCount() || qint64(out.size()) > sampleCount() - offset) {
        if (error)
            *error = QCoreApplication::translate("SampleSource", "a read past the end of the recording");
        return false;
    }
    std::copy_n(m_view.begin() + offset, out.size(), out.begin());
    return true;
}
