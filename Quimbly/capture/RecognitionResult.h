#pragma once

#include <QList>
#include <QString>

/** One recognised stretch of speech; times are seconds from the start of the recognised audio. */
struct SpeechSegment {
    QString text;
    float start = 0;
    float end = 0;

    friend bool operator==(const SpeechSegment &, const SpeechSegment &) = default;
};

/** What one recognition window produced: the language it was heard in and its segments. */
struct RecognitionResult {
    QString language;
    QList<SpeechSegment> segments;

    friend bool operator==(const RecognitionResult &, const RecognitionResult &) = default;
};

/** The answer of a recognition call: results, or the message of the failure. */
struct RecognitionOutcome {
    QList<RecognitionResult> results;
    QString error; ///< empty on success

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
    [[nodiscard]] static RecognitionOutcome failure(const QString &message) { return { {}, message }; }
    /** The segments of all results, in order. */
    [[nodiscard]] QList<SpeechSegment> allSegments() const
    {
        QList<SpeechSegment> segments;
        for (const auto &result : results)
            segments.append(result.segments);
        return segments;
    }
};
