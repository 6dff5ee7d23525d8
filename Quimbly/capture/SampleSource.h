#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

/**
 * A recording's 16 kHz mono samples, read a stretch at a time: the final pass reads a long recording from its spool
 * window by window instead of holding all of it. Reads may come from any thread, several at once.
 */
class SampleSource {
public:
    virtual ~SampleSource() = default;

    /** Samples in the recording; fixed for the life of the source. */
    [[nodiscard]] virtual qint64 sampleCount() const = 0;
    /**
     * Fills `out` with the samples from `offset` on; false with *error (for the user) when they cannot be read. A
     * stretch that reaches past sampleCount() is an error.
     */
    [[nodiscard]] virtual bool read(qint64 offset, std::span<float> out, QString *error = nullptr) const = 0;
    /** All the samples when they lie in memory already, read in place; empty when they do not. */
    [[nodiscard]] virtual std::optional<std::span<const float>> inMemory() const { return std::nullopt; }

    /** A stretch as a vector of its own; nullopt with *error when it cannot be read. */
    [[nodiscard]] std::optional<std::vector<float>> readRange(
        qint64 offset, qint64 count, QString *error = nullptr) const;
    /** Every sample (for a consumer that takes a recording whole). */
    [[nodiscard]] std::optional<std::vector<float>> readAll(QString *error = nullptr) const
    {
        return readRange(0, sampleCount(), error);
    }
};
