#pragma once

#include "DialogueLine.h"
#include "SpeakerTurn.h"

#include <QList>
#include <QString>

/** Turns recognised segments and speaker turns into speaker-attributed dialogue lines. Pure functions. */
namespace DialogueBuilder {

/** One recognised piece of speech with its time span in seconds. */
struct Segment {
    QString text;
    double start = 0;
    double end = 0;
};

/**
 * Cleans every segment's text, drops the empty ones, gives each the speaker of `bestSpeaker` (or an
 * empty id when there are no turns) and a fresh id, then merges neighbouring lines of one speaker.
 */
[[nodiscard]] QList<DialogueLine> build(const QList<Segment> &segments, const QList<SpeakerTurn> &turns);

/**
 * The speaker of the turn overlapping the segment most (earlier turn on ties); without any positive
 * overlap, or when that turn has no id, the speaker of the turn nearest the segment's midpoint.
 */
[[nodiscard]] QString bestSpeaker(const Segment &segment, const QList<SpeakerTurn> &turns);

/**
 * Joins each line into the previous output line when both have the same speaker, the pause is at most
 * 2.5 s, the texts have at most 85 words together and the result spans at most 55 s.
 */
[[nodiscard]] QList<DialogueLine> mergeAdjacent(const QList<DialogueLine> &lines);

} // namespace DialogueBuilder
