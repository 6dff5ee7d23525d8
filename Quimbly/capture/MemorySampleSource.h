#pragma once

#include "SampleSource.h"

#include <QList>

/** Samples held in memory: a recording that never reached the disk, or one a test makes up. */
class MemorySampleSource final : public SampleSource {
public:
    explicit MemorySampleSource(std::vector<float> samples);
    /** Shares the list's data (a QList is shared, not copied). */
    explicit MemorySampleSource(QList<float> samples);
    /** Reads samples the caller owns and keeps alive for as long as the source is used. */
    [[nodiscard]] static MemorySampleSource borrowing(std::span<const float> samples);
    // A copy would read the original's samples; a move keeps the buffer the view points into.
    MemorySampleSource(const MemorySampleSource &) = delete;
    MemorySampleSource &operator=(const MemorySampleSource &) = delete;
    MemorySampleSource(MemorySampleSource &&) = default;
    MemorySampleSource &operator=(MemorySampleSource &&) = default;

    [[nodiscard]] qint64 sampleCount() const override { return qint64(m_view.size()); }
    [[nodiscard]] bool read(qint64 offset, std::span<float> out, QString *error = nullptr) const override;
    [[nodiscard]] std::optional<std::span<const float>> inMemory() const override { return m_view; }

private:
    MemorySampleSource() = default;

    std::vector<float> m_vector;
    QList<float> m_list;
    std::span<const float> m_view;
};
