/*
 * Turns recognised segments and speaker turns into the lines of a dialogue. Each segment's text is
 * cleaned, segments left empty are dropped, and the rest are given a speaker by comparing times.
 * Neighbouring lines of one speaker are then joined while pause, word count and length stay within
 * the limits below.
 */
#include "DialogueBuilder.h"

#include "TranscriptFormatter.h"

#include <algorithm>
#include <limits>

namespace DialogueBuilder {

namespace {

// Pause and span are in the same unit as the segment times; both limits are inclusive.
constexpr double maximumPause = 2.5;
constexpr int maximumWords = 85;
constexpr double maximumSpan = 55;
// Times come from sums and differences of decimals; a limit reached "exactly" must still count as reached.
constexpr double tolerance = 1e-9;

// Counts the changes from space to non-space, so runs of spaces and spaces at either end add
// nothing.
int wordCount(const QString &text)
{
    int count = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool space = c.isSpace();
        if (!space && !inWord)
            ++count;
        inWord = !space;
    }
    return count;
}

QString joined(const QString &first, const QString &second)
{
    const QString a = first.trimmed();
    const QString b = second.trimmed();
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return (a + QLatin1Char(' ') + b).trimmed();
}

} // namespace

// Compares single turns and does not add up several turns of one speaker. For a segment from 10 to
// 14, a turn from 8 to 11 overlaps by 1 and one from 11 to 13 by 2, so the second wins.
QString bestSpeaker(const Segment &segment, const QList<SpeakerTurn> &turns)
{
    const SpeakerTurn *chosen = nullptr;
    double bestOverlap = 0;
    for (const auto &turn : turns) {
        const double overlap = std::min(turn.end, segment.end) - std::max(turn.start, segment.start);
        // A turn that only touches the segment has overlap 0 and is not chosen; on a tie the
        // earlier turn in the list stays.
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            chosen = &turn;
        }
    }
    if (chosen && !chosen->speakerId.isEmpty())
        return chosen->speakerId;
    if (turns.isEmpty())
        return {};

    // Reached when no turn overlaps or the best one has no speaker: the turn closest to the
    // segment's middle decides.
    const double middle = (segment.start + segment.end) / 2;
    const SpeakerTurn *nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const auto &turn : turns) {
        double distance = 0;
        if (middle < turn.start)
            distance = turn.start - middle;
        else if (middle > turn.end)
            distance = middle - turn.end;
        if (!nearest || distance < nearestDistance) {
            nearest = &turn;
            nearestDistance = distance;
        }
    }
    return nearest->speakerId;
}

QList<DialogueLine> mergeAdjacent(const QList<DialogueLine> &lines)
{
    QList<DialogueLine> merged;
    for (const auto &line : lines) {
        if (!merged.isEmpty()) {
            DialogueLine &last = merged.last();
            // Overlapping lines would give a negative pause, which counts as none.
            const double pause = std::max(0.0, line.start - last.end);
            // The limits apply to the line merged so far: 0 to 30 followed by 32 to 56 stays
            // split, since the span of 56 exceeds 55 despite a pause of only 2.
            if (last.speakerId == line.speakerId && pause <= maximumPause + tolerance
                && wordCount(last.text) + wordCount(line.text) <= maximumWords
                && line.end - last.start <= maximumSpan + tolerance) {
                last.text = joined(last.text, line.text);
                last.end = line.end;
                continue;
            }
        }
        merged.append(line);
    }
    return merged;
}

QList<DialogueLine> build(const QList<Segment> &segments, const QList<SpeakerTurn> &turns)
{
    QList<DialogueLine> lines;
    for (const auto &segment : segments) {
        const QString text = TranscriptFormatter::cleanTranscript(segment.text);
        if (text.isEmpty())
            continue;
        const Segment cleaned { text, segment.start, segment.end };
        // Without turns every line has the same empty speaker, so merging then depends on the
        // limits alone.
        lines.append({ QUuid::createUuid(), turns.isEmpty() ? QString() : bestSpeaker(cleaned, turns), text,
            segment.start, segment.end });
    }
    return mergeAdjacent(lines);
}

} // namespace DialogueBuilder
