#pragma once

#include "SampleSource.h"

#include <atomic>
#include <memory>

/**
 * The audio of a recording's spool, read from its file as the reader asks for it. The length is what the file held
 * when it was opened (a cut last sample does not count); values that are not finite numbers, which only a torn
 * write could leave, read as silence.
 */
class SpoolSampleSource final : public SampleSource {
public:
    /** Opens the audio file; null with *error when it exists but cannot be opened. A missing file is no audio. */
    [[nodiscard]] static std::shared_ptr<SpoolSampleSource> open(const QString &audioPath, QString *error = nullptr);
    ~SpoolSampleSource() override;
    SpoolSampleSource(const SpoolSampleSource &) = delete;
    SpoolSampleSource &operator=(const SpoolSampleSource &) = delete;

    [[nodiscard]] qint64 sampleCount() const override { return m_count; }
    [[nodiscard]] bool read(qint64 offset, std::span<float> out, QString *error = nullptr) const override;
    /** Whether a read has failed (the file went away or the disk failed while it was read). */
    [[nodiscard]] bool hasFailed() const { return m_failed.load(); }

private:
    SpoolSampleSource(int fd, qint64 count);

    int m_fd = -1;
    qint64 m_count = 0;
    mutable std::atomic_bool m_failed = false;
};
