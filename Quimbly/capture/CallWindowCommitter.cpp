#include "CallWindowCommitter.h"

#include "TranscriptFormatter.h"

#include <QStringList>

namespace {

QStringList textsOf(const QList<SpeechSegment> &segments)
{
    QStringList texts;
    texts.reserve(segments.size());
    for (const auto &segment : segments)
        texts.append(segment.text);
    return texts;
}

} // namespace

std::optional<qint64> CallWindowCommitter::windowStart(qint64 dropped, qint64 buffered) const
{
    const qint64 pending = dropped + buffered - m_committed;
    const qint64 start = m_committed - dropped;
    // Only the call loop discards, so the start is always inside the buffer; waiting is the safe answer should that
    // ever not hold.
    if (pending < minimumSamples || start < 0 || start > buffered)
        return std::nullopt;
    return start;
}

CallWindowCommitter::Step CallWindowCommitter::take(const QList<SpeechSegment> &segments, qint64 total)
{
    const qint64 pending = total - m_committed;
    Step step;
    QStringList unconfirmed;
    if (segments.size() > unconfirmedSegments) {
        const QList<SpeechSegment> confirmed = segments.first(segments.size() - unconfirmedSegments);
        const float end = confirmed.last().end;
        if (end > 0) {
            m_committedText += QLatin1Char(' ') + textsOf(confirmed).join(QLatin1Char(' '));
            // Segment times count from the window's start, which is m_committed before this advance.
            m_committed += qint64(double(end) * sampleRate);
            step.discardUpTo = m_committed;
        }
        unconfirmed = textsOf(segments.last(unconfirmedSegments));
    } else {
        unconfirmed = textsOf(segments);
        if (pending > forcedCommitSamples) {
            // Half a minute without a confirmation: keep what was heard rather than re-reading it forever. The
            // committed texts are no longer unconfirmed, or the caption would show them twice.
            m_committedText += QLatin1Char(' ') + unconfirmed.join(QLatin1Char(' '));
            unconfirmed.clear();
            m_committed = total;
            step.discardUpTo = total;
        }
    }
    step.caption
        = TranscriptFormatter::cleanTranscript(m_committedText + QLatin1Char(' ') + unconfirmed.join(QLatin1Char(' ')));
    return step;
}
