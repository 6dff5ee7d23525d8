/*
 * Replaces real recognition in tests: outcomes queued with script are handed out one per
 * transcribe call, and calls returns what was asked so far. One mutex guards both lists, so a test
 * may read them while another thread transcribes.
 */
#pragma once

#include "SpeechEngine.h"

#include <QList>
#include <mutex>

/** A speech engine that answers with scripted outcomes, in order, and records what it was asked. */
class ScriptedSpeechEngine : public SpeechEngine {
public:
    struct Call {
        size_t sampleCount = 0;
        float firstSample = 0;
        DecodingOptions options;
    };

    void script(RecognitionOutcome outcome)
    {
        std::lock_guard lock(m_mutex);
        m_script.append(std::move(outcome));
    }
    /** Outcome of one window with these (text, start, end) segments. */
    static RecognitionOutcome segments(
        const QList<SpeechSegment> &segments, const QString &language = QStringLiteral("en"))
    {
        return { { RecognitionResult { language, segments } }, {} };
    }
    /* Returns a copy, so the caller can go through it while more calls are being added. */
    [[nodiscard]] QList<Call> calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

    /* The call is noted even when the script has run out; it then gets a default outcome. The
       cancel flag is ignored. */
    RecognitionOutcome transcribe(
        std::span<const float> samples, const DecodingOptions &options, const std::atomic_bool *) override
    {
        std::lock_guard lock(m_mutex);
        m_calls.append({ samples.size(), samples.empty() ? 0.0f : samples.front(), options });
        return m_script.isEmpty() ? RecognitionOutcome {} : m_script.takeFirst();
    }
    bool hasTokenizer() const override { return true; }
    int maxTokenContext() const override { return 448; }

private:
    mutable std::mutex m_mutex;
    QList<RecognitionOutcome> m_script;
    QList<Call> m_calls;
};
