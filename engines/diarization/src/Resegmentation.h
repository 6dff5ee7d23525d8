#pragma once

#include "DiagonalGmm.h"
#include "Features.h"
#include "FrameSpan.h"

#include <functional>
#include <vector>

namespace diarization {

/** Trains one mixture per speaker on its labelled frames (evenly thinned to a bounded number). */
[[nodiscard]] std::vector<DiagonalGmm> trainSpeakers(const Features &features, const std::vector<FrameSpan> &speech,
    const FrameLabels &labels, int speakers, int components);

/** Relabels every frame of `speech` by a Viterbi pass over the models with a fixed cost per change. */
void viterbi(const Features &features, const std::vector<FrameSpan> &speech, const std::vector<DiagonalGmm> &models,
    double switchPenalty, FrameLabels &labels);

/** viterbi() over mixtures of `components` trained afresh on each speaker's labelled frames of `speech`. */
void relabel(const Features &features, const std::vector<FrameSpan> &speech, FrameLabels &labels, int speakers,
    int components, double switchPenalty);

/**
 * Distance between every two speakers that does not flatter a speaker with little speech: each speaker's
 * mixture is trained on half of its speech (alternate half-second chunks) and scored on the other half,
 * both ways round. Per frame, so independent of how much each one said: how much better a speaker's own
 * held-out frames fit its own model than the other's, summed over the two speakers. Row-major S x S.
 */
[[nodiscard]] std::vector<double> heldOutDistances(const Features &features, const std::vector<FrameSpan> &speech,
    const FrameLabels &labels, int speakers, int components);

/**
 * When the configuration asks for it, first merges speakers whose models are closer than the merge
 * distance. Then, in passes, trains one Gaussian mixture per speaker on its frames and relabels every
 * speech frame by a Viterbi pass with a fixed cost per change of speaker; speakers left with less than
 * the minimum speech are dropped and their frames go to the others. Returns the number of speakers left,
 * labelled 0..n-1 in `labels`.
 */
[[nodiscard]] int resegment(const Features &features, const std::vector<FrameSpan> &speech, const Config &config,
    FrameLabels &labels, int speakers);

/**
 * Gives the frames of speakers heard only in fragments to the others: a speaker with less speech than
 * `minimumSpeakerSeconds`, or none of whose turns lasts `minimumLongestTurnSeconds`. A turn is a run of one
 * speaker's frames of `speech`, going on through frames not labelled yet and across pauses up to
 * `sameSpeakerGapFillSeconds`, as the output joins them; the turns are read from a copy of the labels that
 * `completeLabels` has given the frames outside `modelled`, as the output will have them. One speaker goes
 * at a time, the one with the shortest longest turn first, and `modelled` (the labelled part of the speech) is
 * relabelled by mixtures of those left at `switchPenalty`. Returns the new count.
 */
[[nodiscard]] int dropFragmentSpeakers(const Features &features, const std::vector<FrameSpan> &speech,
    const std::vector<FrameSpan> &modelled, const Config &config, double switchPenalty,
    const std::function<void(FrameLabels &, int)> &completeLabels, FrameLabels &labels, int speakers);

/**
 * Merges speakers that differ in the fine detail of their spectra far more than in its envelope: one steady voice
 * whose sentences sit at slightly different pitches, its harmonics falling into the bands differently. A pair is
 * merged, closest envelopes first, when its held-out distance over `envelope` (the same frames' features taken from
 * the spectral envelope, normalised alike) is below `pitchPartedDistance` and below `pitchPartedShare` of its
 * distance over `features`, and their median pitches (`logPitch`, the log of the pitch in hertz per frame, read where
 * the frame is voiced) lie no further apart than `pitchPartedLargestStep`. Returns the new count.
 */
[[nodiscard]] int mergePitchPartedSpeakers(const Features &features, const Features &envelope,
    const std::vector<float> &logPitch, const std::vector<FrameSpan> &speech, const Config &config, FrameLabels &labels,
    int speakers);

} // namespace diarization
