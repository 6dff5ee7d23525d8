#pragma once

#include "RecognitionResult.h"

#include <QList>
#include <QString>

#include <optional>

/**
 * Which part of each recognised window of call audio becomes final text. The call loop recognises everything
 * after the last commit again and again; the segments a later pass can no longer change (all but the last two)
 * are committed and their audio is given back to the recorder. Positions are absolute sample indexes at 16 kHz.
 */
class CallWindowCommitter {
public:
    static constexpr int sampleRate = 16000;
    /** Below one second of audio there is nothing worth recognising again. */
    static constexpr qint64 minimumSamples = sampleRate;
    /** Pending audio that is committed whole when the recogniser still has not confirmed any of it. */
    static constexpr qint64 forcedCommitSamples = 30 * qint64(sampleRate);
    /** Segments at a window's end that stay unconfirmed; the ones before them are committed. */
    static constexpr qsizetype unconfirmedSegments = 2;

    /** What one window changed. */
    struct Step {
        /** The caption: the committed text followed by the window's unconfirmed texts, cleaned. */
        QString caption;
        /** Everything before this absolute index may be discarded by the recorder; none when nothing was committed. */
        std::optional<qint64> discardUpTo;
    };

    /**
     * Where the next window starts inside the recorder's rolling buffer, which holds `buffered` samples after the
     * `dropped` ones it has discarded; none while under a second is pending, or should the start lie outside it.
     */
    [[nodiscard]] std::optional<qint64> windowStart(qint64 dropped, qint64 buffered) const;
    /**
     * Takes the segments recognised in the window that began at committed() (times relative to that start), read
     * when `total` samples had been captured.
     */
    Step take(const QList<SpeechSegment> &segments, qint64 total);

    /** The absolute index of the first sample whose text is not committed yet. */
    [[nodiscard]] qint64 committed() const { return m_committed; }
    [[nodiscard]] QString committedText() const { return m_committedText; }

private:
    qint64 m_committed = 0;
    QString m_committedText;
};
