/*
 * Refines a speaker label per frame by training a mixture for each speaker on its frames and
 * decoding the speech again with those mixtures, then lowers the speaker count through several
 * merging and dropping tests. The label array is the shared state: training reads it, decoding
 * overwrites it, and merges and removals renumber it. Models are indexed by label, so a
 * renumbering makes them stale, and the count a function returns must replace the one passed in.
 * Most merging tests share one loop that measures the pairs anew after each merge; the
 * interleaving test instead counts changes in the labels and needs no models.
 */
#include "Resegmentation.h"

#include "DiagonalGmm.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace diarization {

namespace {

constexpr int D = Features::dimension;

/** Gives speaker `from`'s frames to speaker `into` (into < from) and renumbers the speakers after `from`. */
void mergeLabels(FrameLabels &labels, std::size_t into, std::size_t from)
{
    // Closing the gap keeps the labels dense, as they index models and counts. With `into` 0 and
    // `from` 1, labels 0 1 2 become 0 0 1. `into` must be the smaller, since it is not renumbered
    // itself.
    for (auto &l : labels) {
        if (l == from)
            l = std::uint8_t(into);
        else if (l != unlabelled && l > from)
            --l;
    }
}

} // namespace

// Trains one mixture per speaker, placed at the index of its label, and leaves unlabelled frames
// out. Any other label inside `speech` must be below `speakers`, because it indexes the counts.
// The training sets hold pointers into the feature rows, not copies.
std::vector<DiagonalGmm> trainSpeakers(const Features &features, const std::vector<FrameSpan> &speech,
    const FrameLabels &labels, int speakers, int components)
{
    std::vector<long> counts(static_cast<std::size_t>(speakers), 0);
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end; ++f)
            if (labels[std::size_t(f)] != unlabelled)
                ++counts[labels[std::size_t(f)]];
    auto models = std::vector<DiagonalGmm>(static_cast<std::size_t>(speakers));
    for (int s = 0; s < speakers; ++s) {
        std::vector<const float *> frames;
        // Rounding up keeps the set within the limit: 50000 frames give (50000 + 19999) / 20000 =
        // 3, so every third frame is taken, 16667 in all. `seen` runs on from span to span, which
        // spreads the choice over the whole recording.
        const long stride = std::max(1L, (counts[std::size_t(s)] + maximumTrainingFrames - 1) / maximumTrainingFrames);
        long seen = 0;
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f)
                if (labels[std::size_t(f)] == s && (seen++ % stride) == 0)
                    frames.push_back(features.row(f));
        models[std::size_t(s)] = DiagonalGmm::train(frames, D, components);
    }
    return models;
}

// Finds for each span the label sequence with the highest sum of log-likelihoods, less
// `switchPenalty` for each change of speaker. Spans are decoded apart, so a change across a pause
// costs nothing. Every frame in `speech` gets a label, even one unlabelled before; frames outside
// keep theirs. At least one model is required.
void viterbi(const Features &features, const std::vector<FrameSpan> &speech, const std::vector<DiagonalGmm> &models,
    double switchPenalty, FrameLabels &labels)
{
    const int S = int(models.size());
    const auto states = static_cast<std::size_t>(S);
    // `score` holds the best total of a path ending in each speaker at the frame before, `next`
    // the same for the current frame.
    std::vector<double> score(states), next(states), ll(states);
    std::vector<std::uint8_t> back;
    for (const auto &span : speech) {
        const long len = span.length();
        // Row t names, for each speaker at frame t, the speaker at t - 1 on its best path. Row 0
        // has no predecessor and stays zero; the walk back reads it only after the span's first
        // label is written.
        back.assign(std::size_t(len * S), 0);
        for (long t = 0; t < len; ++t) {
            const float *x = features.row(span.begin + t);
            // An untrained speaker scores so low that paths through trained ones win. The value is
            // finite, so sums and comparisons of scores stay ordinary arithmetic.
            for (int s = 0; s < S; ++s)
                ll[std::size_t(s)] = models[std::size_t(s)].isEmpty() ? -1e30 : models[std::size_t(s)].logLikelihood(x);
            if (t == 0) {
                score = ll;
                continue;
            }
            // A change costs the same between any two speakers, so one best predecessor serves
            // them all and a frame takes S steps here, not S * S.
            int bestPrevious = 0;
            for (int s = 1; s < S; ++s)
                if (score[std::size_t(s)] > score[std::size_t(bestPrevious)])
                    bestPrevious = s;
            for (int s = 0; s < S; ++s) {
                const double stay = score[std::size_t(s)];
                const double change = score[std::size_t(bestPrevious)] - switchPenalty;
                // With scores -100 for this speaker and -90 for the best, a penalty of 20 makes a
                // change worth -110 and the path stays; a penalty of 5 makes it worth -95 and the
                // path comes from the other speaker. A tie stays, which avoids needless changes.
                if (stay >= change) {
                    next[std::size_t(s)] = stay + ll[std::size_t(s)];
                    back[std::size_t(t * S + s)] = std::uint8_t(s);
                } else {
                    next[std::size_t(s)] = change + ll[std::size_t(s)];
                    back[std::size_t(t * S + s)] = std::uint8_t(bestPrevious);
                }
            }
            std::swap(score, next);
        }
        // The best final speaker is known only at the span's end, so the labels are written
        // backwards from there along the stored predecessors.
        int state = int(std::max_element(score.begin(), score.end()) - score.begin());
        for (long t = len - 1; t >= 0; --t) {
            labels[std::size_t(span.begin + t)] = std::uint8_t(state);
            state = back[std::size_t(t * S + state)];
        }
    }
}

// Does one round of training and decoding. The models are finished before decoding starts to
// overwrite the labels they came from. The speaker count stays as it was, even if decoding leaves
// a speaker without frames.
void relabel(const Features &features, const std::vector<FrameSpan> &speech, FrameLabels &labels, int speakers,
    int components, double switchPenalty)
{
    viterbi(features, speech, trainSpeakers(features, speech, labels, speakers, components), switchPenalty, labels);
}

namespace {

/** relabel() at the resegmentation's mixtures and cost per change. */
void relabel(const Features &features, const std::vector<FrameSpan> &speech, const Config &config, FrameLabels &labels,
    int speakers)
{
    relabel(features, speech, labels, speakers, config.mixtureComponents, config.speakerSwitchPenalty);
}

/**
 * Merges the closest two speakers, by the row-major S x S distances `measure` gives for the current labels (only
 * the pairs i < j are read), while they are closer than `threshold`. Returns the new count.
 */
int mergeWhileClose(
    FrameLabels &labels, int speakers, double threshold, const std::function<std::vector<double>(int)> &measure)
{
    // Each round measures again because a merge changes both the numbering and the merged
    // speaker's frames. `measure` must therefore read the same `labels` that are merged here,
    // which its callers arrange by capturing them by reference.
    while (speakers > 1) {
        const auto distance = measure(speakers);
        const auto S = std::size_t(speakers);
        double best = std::numeric_limits<double>::max();
        std::size_t bi = 0, bj = 0;
        for (std::size_t i = 0; i < S; ++i)
            for (std::size_t j = i + 1; j < S; ++j)
                if (distance[i * S + j] < best) {
                    best = distance[i * S + j];
                    bi = i;
                    bj = j;
                }
        // `best` stays at the largest double when no pair lies below it, so a measure can bar a
        // pair from merging by giving it that value.
        if (best >= threshold)
            break;
        mergeLabels(labels, bi, bj);
        --speakers;
    }
    return speakers;
}

/** mergeWhileClose(), then a relabelling of the speech by models trained afresh if any speakers merged. */
int mergeClosestPairs(const Features &features, const std::vector<FrameSpan> &speech, const Config &config,
    FrameLabels &labels, int speakers, double threshold, const std::function<std::vector<double>(int)> &measure)
{
    // All merges are made on the labels first and decoding follows once, so frames do not move
    // between the remaining speakers while pairs are still being compared.
    const int merged = mergeWhileClose(labels, speakers, threshold, measure);
    if (merged < speakers)
        relabel(features, speech, config, labels, merged);
    return merged;
}

/**
 * Per-frame cross-likelihood distance between two speakers: how much worse each one's frames fit the
 * other's model than their own. Independent of how much each speaker said.
 */
double crossDistance(const std::vector<std::vector<const float *>> &frames, const std::vector<DiagonalGmm> &models,
    std::size_t a, std::size_t b)
{
    // Averaging per frame takes the amount of speech out of the result. If a's frames fit their
    // own model better by 1.5 on average and b's by 0.8, the distance is 2.3. A speaker without
    // frames adds 0 for its side.
    auto side = [&](std::size_t own, std::size_t other) {
        double sum = 0;
        for (const float *x : frames[own])
            sum += models[own].logLikelihood(x) - models[other].logLikelihood(x);
        return frames[own].empty() ? 0.0 : sum / double(frames[own].size());
    };
    return side(a, b) + side(b, a);
}

/** Merges speakers whose models are closer than `threshold`, closest pair first; returns the new count. */
int mergeSimilarSpeakers(const Features &features, const std::vector<FrameSpan> &speech, FrameLabels &labels,
    int speakers, int components, double threshold)
{
    constexpr long sampleFrames = 3000;
    // The models are trained afresh for each count, from labels that already include the merges so
    // far. They are compared on frames they may have been trained on, unlike in
    // heldOutDistances().
    return mergeWhileClose(labels, speakers, threshold, [&](int count) {
        const auto S = std::size_t(count);
        auto models = trainSpeakers(features, speech, labels, count, components);
        std::vector<std::vector<const float *>> frames(S);
        std::vector<long> counts(S, 0);
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f)
                if (labels[std::size_t(f)] != unlabelled)
                    ++counts[labels[std::size_t(f)]];
        std::vector<long> seen(S, 0);
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f) {
                const auto s = labels[std::size_t(f)];
                if (s == unlabelled)
                    continue;
                // Rounding down makes the sample at least `sampleFrames` where the speaker has
                // that many: 10000 frames give a stride of 3 and 3334 samples, while 5999 give a
                // stride of 1 and are all used.
                const long stride = std::max(1L, counts[s] / sampleFrames);
                if (seen[s]++ % stride == 0)
                    frames[s].push_back(features.row(f));
            }
        std::vector<double> distance(S * S, 0.0);
        for (std::size_t i = 0; i < S; ++i)
            for (std::size_t j = i + 1; j < S; ++j)
                distance[i * S + j] = crossDistance(frames, models, i, j);
        return distance;
    });
}

} // namespace

// Measures how much worse each speaker's frames fit the other's model than their own, using only
// frames the models were not trained on, so a mixture gains nothing by having learnt its own
// frames by heart. The result is a symmetric S x S matrix averaged over two folds, with a zero
// diagonal.
std::vector<double> heldOutDistances(const Features &features, const std::vector<FrameSpan> &speech,
    const FrameLabels &labels, int speakers, int components)
{
    // Whole chunks of half a second go to one side, because neighbouring frames are much alike and
    // splitting them singly would put near copies of the training frames into the test.
    constexpr long chunkFrames = 50;
    constexpr long testFrames = 4000;
    const auto S = std::size_t(speakers);
    std::vector<double> distance(S * S, 0.0);
    for (int fold = 0; fold < 2; ++fold) {
        std::vector<std::vector<const float *>> train(S), test(S);
        std::vector<long> testCounts(S, 0);
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f)
                if (labels[std::size_t(f)] != unlabelled && (f / chunkFrames) % 2 != fold)
                    ++testCounts[labels[std::size_t(f)]];
        std::vector<long> seen(S, 0), trainSeen(S, 0);
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f) {
                const auto s = labels[std::size_t(f)];
                if (s == unlabelled)
                    continue;
                // Chunks are counted from the start of the recording, not of the span: frame 120
                // lies in chunk 2, so it trains in fold 0 and tests in fold 1.
                if ((f / chunkFrames) % 2 == fold) {
                    train[s].push_back(features.row(f));
                } else if (seen[s]++ % std::max(1L, testCounts[s] / testFrames) == 0) {
                    test[s].push_back(features.row(f));
                }
            }
        std::vector<DiagonalGmm> models(S);
        for (std::size_t s = 0; s < S; ++s) {
            auto &frames = train[s];
            // Training frames are thinned after collection, with the stride rounded up so that the
            // limit holds. Test frames were thinned above, by a count taken beforehand.
            if (long(frames.size()) > maximumTrainingFrames) {
                std::vector<const float *> thinned;
                const long stride = (long(frames.size()) + maximumTrainingFrames - 1) / maximumTrainingFrames;
                for (std::size_t i = 0; i < frames.size(); i += std::size_t(stride))
                    thinned.push_back(frames[i]);
                frames.swap(thinned);
            }
            models[s] = DiagonalGmm::train(frames, D, components);
        }
        // mean log-likelihood of speaker a's test frames under model b
        std::vector<double> fit(S * S, 0.0);
        for (std::size_t a = 0; a < S; ++a)
            for (std::size_t b = 0; b < S; ++b) {
                if (test[a].empty() || models[b].isEmpty())
                    continue;
                double sum = 0;
                for (const float *x : test[a])
                    sum += models[b].logLikelihood(x);
                fit[a * S + b] = sum / double(test[a].size());
            }
        for (std::size_t a = 0; a < S; ++a)
            for (std::size_t b = a + 1; b < S; ++b) {
                // With a's frames at -40 under a and -42 under b, and b's at -38 under b and -41
                // under a, d is 2 + 3 = 5, and half of it enters from each fold. It can be
                // negative, since a model may fit unseen frames of its own speaker worse than
                // another model does.
                const double d = fit[a * S + a] - fit[a * S + b] + fit[b * S + b] - fit[b * S + a];
                distance[a * S + b] += d / 2;
                distance[b * S + a] += d / 2;
            }
    }
    return distance;
}

namespace {

/**
 * Merges speakers that take over from each other far more often than people in a conversation do: one voice whose
 * sounds the mixtures have split into classes (its vowels and its hisses, say) alternates every few tenths of a
 * second, inside unbroken speech or, when it pauses after its words, across those pauses. A pair is one voice when
 * its changes inside speech exceed `switchesPerMinute`, or its changes inside speech and across pauses up to `pause`
 * frames together exceed `pausedSwitchesPerMinute` (0: not counted). Returns the new count.
 */
constexpr long minimumInterleavedSwitches = 25;

int mergeInterleavedSpeakers(const std::vector<FrameSpan> &speech, FrameLabels &labels, int speakers,
    double switchesPerMinute, long pause, double pausedSwitchesPerMinute)
{
    // The changes are counted again after each merge, as the merged pair's own changes vanish and
    // its changes with others add up. `speech` must be in time order for the pauses to come out
    // right.
    while (speakers > 1) {
        const auto S = std::size_t(speakers);
        std::vector<long> switches(S * S, 0), acrossPauses(S * S, 0), counts(S, 0);
        long lastEnd = 0;
        std::uint8_t last = unlabelled; // the speaker of the last frame of the span before
        for (const auto &span : speech) {
            for (long f = span.begin; f < span.end; ++f) {
                const auto s = labels[std::size_t(f)];
                if (s == unlabelled)
                    continue;
                ++counts[s];
                const auto previous = f > span.begin ? labels[std::size_t(f - 1)] : unlabelled;
                // Changes in both directions go to one cell, the smaller label giving the row.
                // Only directly adjacent frames count, so an unlabelled frame between two speakers
                // hides the change.
                if (previous != unlabelled && previous != s)
                    ++switches[std::min(previous, s) * S + std::max(previous, s)];
                // Looks only at a span's first frame: after a span ending at 480, one beginning at
                // 500 has a pause of 20 frames.
                if (f == span.begin && last != unlabelled && last != s && f - lastEnd <= pause)
                    ++acrossPauses[std::min(last, s) * S + std::max(last, s)];
            }
            if (span.end > span.begin) {
                lastEnd = span.end;
                last = labels[std::size_t(span.end - 1)];
            }
        }
        // How far past its limit the pair's rate of changes is (above 1: one voice).
        double best = 1;
        std::size_t bi = 0, bj = 0;
        for (std::size_t i = 0; i < S; ++i)
            for (std::size_t j = i + 1; j < S; ++j) {
                const double minutes = double(counts[i] + counts[j]) * SpectralTables::frameSeconds / 60;
                if (minutes <= 0)
                    continue;
                // A handful of quick exchanges in a short recording is a lively conversation, not one voice.
                const auto over = [&](long changes, double limit) {
                    // The rate is taken over the pair's joint speech. For 30 changes in 6000
                    // frames, which is one minute, a limit of 20 gives 1.5 and marks one voice; 24
                    // changes give 0 however short the speech. A limit of 0 switches that count
                    // off.
                    return limit > 0 && changes >= minimumInterleavedSwitches ? double(changes) / minutes / limit : 0.0;
                };
                const long inside = switches[i * S + j];
                const double excess = std::max(
                    over(inside, switchesPerMinute), over(inside + acrossPauses[i * S + j], pausedSwitchesPerMinute));
                if (excess > best) {
                    best = excess;
                    bi = i;
                    bj = j;
                }
            }
        if (best <= 1)
            break;
        mergeLabels(labels, bi, bj);
        --speakers;
    }
    return speakers;
}

} // namespace

// Runs the stages from rough to fine: an optional merge of similar models, the training and
// decoding passes that drop speakers with little speech, then the optional interleaving and
// held-out merges. Labels are updated in place and the new count is returned.
int resegment(const Features &features, const std::vector<FrameSpan> &speech, const Config &config, FrameLabels &labels,
    int speakers)
{
    // Decoding once first lets the similarity test compare speakers whose frames have already been
    // sorted by the models, not by the incoming labels.
    if (speakers > 1 && config.speakerMergeDistance > 0) {
        relabel(features, speech, config, labels, speakers);
        speakers = mergeSimilarSpeakers(
            features, speech, labels, speakers, config.mixtureComponents, config.speakerMergeDistance);
    }

    const long minimumSpeaker = framesFor(config.minimumSpeakerSeconds);
    // At least one pass runs whatever the setting, so the stages after it can rely on every speech
    // frame having a label.
    for (int pass = 0; pass < std::max(1, config.resegmentationPasses); ++pass) {
        auto models = trainSpeakers(features, speech, labels, speakers, config.mixtureComponents);
        viterbi(features, speech, models, config.speakerSwitchPenalty, labels);
        // Drop speakers left with too little speech and renumber the rest.
        std::vector<long> counts(static_cast<std::size_t>(speakers), 0);
        // No test for `unlabelled` is needed, because the decoding just above labelled every frame
        // of `speech`.
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f)
                ++counts[labels[std::size_t(f)]];
        // Maps old labels to dense new ones, -1 meaning dropped. Counts of 900, 40 and 500 with a
        // minimum of 100 give 0, -1 and 1.
        std::vector<int> remap(static_cast<std::size_t>(speakers), -1);
        int kept = 0;
        for (int s = 0; s < speakers; ++s)
            if (counts[std::size_t(s)] >= minimumSpeaker)
                remap[std::size_t(s)] = kept++;
        // When all speakers fall short, the one with the most frames stays, so the count never
        // reaches 0 here.
        if (kept == 0) {
            const int largest = int(std::max_element(counts.begin(), counts.end()) - counts.begin());
            remap[std::size_t(largest)] = kept++;
        }
        const bool dropped = kept < speakers;
        for (const auto &span : speech)
            for (long f = span.begin; f < span.end; ++f) {
                const int r = remap[labels[std::size_t(f)]];
                labels[std::size_t(f)] = r < 0 ? unlabelled : std::uint8_t(r);
            }
        speakers = kept;
        // The dropped speakers' frames are unlabelled now and must be shared out among the rest.
        // The kept models are reused without training; they are copied in their old order, which
        // is the order of the new labels.
        if (dropped) {
            std::vector<DiagonalGmm> keptModels;
            for (int s = 0, i = 0; s < int(models.size()); ++s)
                if (remap[std::size_t(s)] >= 0 && i++ >= 0)
                    keptModels.push_back(models[std::size_t(s)]);
            viterbi(features, speech, keptModels, config.speakerSwitchPenalty, labels);
        }
    }

    if (speakers > 1 && config.interleavedSwitchesPerMinute > 0) {
        const int before = speakers;
        speakers = mergeInterleavedSpeakers(speech, labels, speakers, config.interleavedSwitchesPerMinute,
            framesFor(config.interleavedPauseSeconds), config.interleavedPausedSwitchesPerMinute);
        // This merge looked only at labels, so the joined speaker has no mixture of its own yet;
        // training and decoding again gives it one and redraws the borders.
        if (speakers < before)
            relabel(features, speech, config, labels, speakers);
    }

    if (speakers > 1 && config.heldOutMergeDistance > 0)
        speakers = mergeClosestPairs(features, speech, config, labels, speakers, config.heldOutMergeDistance,
            [&](int count) { return heldOutDistances(features, speech, labels, count, config.mixtureComponents); });

    return speakers;
}

// Removes speakers who have too little speech in total or never hold a turn long enough, one at a
// time and never the last. Speech is measured over `speech` on a completed copy of the labels,
// while models are trained and decoded on `modelled` alone.
int dropFragmentSpeakers(const Features &features, const std::vector<FrameSpan> &speech,
    const std::vector<FrameSpan> &modelled, const Config &config, double switchPenalty,
    const std::function<void(FrameLabels &, int)> &completeLabels, FrameLabels &labels, int speakers)
{
    if (config.minimumLongestTurnSeconds <= 0)
        return speakers;
    const long leastSpeech = framesFor(config.minimumSpeakerSeconds);
    const long leastTurn = framesFor(config.minimumLongestTurnSeconds);
    const long bridge = framesFor(config.sameSpeakerGapFillSeconds);
    while (speakers > 1) {
        const auto S = std::size_t(speakers);
        std::vector<long> total(S, 0), longest(S, 0);
        // A run goes on through the frames of its speech not labelled yet (clipped ones) and across pauses up to
        // the bridge.
        std::uint8_t runSpeaker = unlabelled;
        long runBegin = 0, runEnd = 0, paused = 0;
        const auto closeRun = [&] {
            if (runSpeaker != unlabelled)
                longest[runSpeaker] = std::max(longest[runSpeaker], runEnd - runBegin);
        };
        // The completion goes into a copy, so that frames it fills in count towards turns but do
        // not enter `labels` and thereby the training.
        FrameLabels complete = labels;
        completeLabels(complete, speakers);
        long previousEnd = 0;
        for (const auto &span : speech) {
            // Pauses add up until a labelled frame resets them, so spans without any label do not
            // hide a long gap. The first span's offset does no harm, as no run is open yet.
            paused += span.begin - previousEnd;
            previousEnd = span.end;
            for (long f = span.begin; f < span.end; ++f) {
                const auto s = complete[std::size_t(f)];
                if (s == unlabelled)
                    continue;
                ++total[s];
                // With a bridge of 30, one speaker's frames 100-180 and 200-260 form a single run
                // of 160, the pause included. If the second stretch began at 220, the pause of 40
                // would split them and the longest run would be 80.
                if (s != runSpeaker || paused > bridge) {
                    closeRun();
                    runSpeaker = s;
                    runBegin = f;
                }
                runEnd = f + 1;
                paused = 0;
            }
        }
        // The last run has no successor to close it.
        closeRun();
        // Of the speakers failing either test, the one with the shortest longest turn goes first.
        // Only one goes per round, because its frames pass to others, who may then meet the
        // limits.
        std::size_t weakest = S;
        for (std::size_t s = 0; s < S; ++s)
            if ((total[s] < leastSpeech || longest[s] < leastTurn) && (weakest == S || longest[s] < longest[weakest]))
                weakest = s;
        if (weakest == S)
            break;
        // Removal and the lower count must come before the training, which expects labels below
        // the count. Freed frames outside `modelled` stay unlabelled, as decoding does not reach
        // them.
        removeSpeaker(labels, weakest);
        --speakers;
        relabel(features, modelled, labels, speakers, config.mixtureComponents, switchPenalty);
    }
    return speakers;
}

namespace {

/** Each speaker's median log pitch over its voiced frames of `speech` (0 for a speaker with none). */
std::vector<double> medianPitches(const std::vector<float> &logPitch, const std::vector<float> &periodicity,
    const std::vector<FrameSpan> &speech, const FrameLabels &labels, int speakers)
{
    // The braces still give the number of speakers, not an element: a vector is not implicitly
    // made from a size, so this creates that many empty lists.
    std::vector<std::vector<float>> voiced { std::size_t(speakers) };
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end; ++f) {
            const auto s = labels[std::size_t(f)];
            // Unvoiced frames carry an interpolated pitch, which would only repeat their
            // neighbours, so they are skipped.
            if (s != unlabelled && periodicity[std::size_t(f)] > 0)
                voiced[s].push_back(logPitch[std::size_t(f)]);
        }
    std::vector<double> medians(std::size_t(speakers), 0.0);
    for (std::size_t s = 0; s < voiced.size(); ++s) {
        auto &v = voiced[s];
        if (v.empty())
            continue;
        // A partial sort suffices to put the middle value in place. For an even number it is the
        // upper of the two: the third smallest of four.
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        medians[s] = v[v.size() / 2];
    }
    return medians;
}

} // namespace

// Merges speakers whom full spectral detail keeps apart but whose envelopes are close, as happens
// when one voice is split by pitch. `envelope`, `logPitch` and `features` must cover the same
// frames, since one set of spans and labels indexes them all. Decoding after a merge uses
// `features`.
int mergePitchPartedSpeakers(const Features &features, const Features &envelope, const std::vector<float> &logPitch,
    const std::vector<FrameSpan> &speech, const Config &config, FrameLabels &labels, int speakers)
{
    if (config.pitchPartedDistance <= 0)
        return speakers;
    // Turns a relative step into a difference of natural logs, so the limit is the same ratio at
    // any pitch: 0.2 becomes 0.182, the distance from 100 to 120 Hz and from 200 to 240 Hz alike.
    // 0 means no limit.
    const double largestStep = config.pitchPartedLargestStep > 0 ? std::log1p(config.pitchPartedLargestStep) : 0;
    return mergeClosestPairs(features, speech, config, labels, speakers, config.pitchPartedDistance, [&](int count) {
        const auto full = heldOutDistances(features, speech, labels, count, config.mixtureComponents);
        auto smooth = heldOutDistances(envelope, speech, labels, count, config.mixtureComponents);
        const auto pitch = medianPitches(logPitch, features.periodicity, speech, labels, count);
        const auto S = std::size_t(count);
        for (std::size_t a = 0; a < S; ++a)
            for (std::size_t b = a + 1; b < S; ++b) {
                const std::size_t k = a * S + b;
                // With a share of 0.5 and a full distance of 2.0, an envelope distance of 0.6
                // stays a candidate for merging and one of 1.4 is barred. A speaker with no voiced
                // frames has median 0, far from a usual log pitch such as 4.8, so the step limit,
                // if set, bars its pairs with voiced speakers.
                const double step = std::abs(pitch[a] - pitch[b]);
                // A pair as far apart in its envelopes as in full detail differs in its resonances: two people. So
                // does a pair whose pitches lie further apart than one voice's sentences do.
                if (smooth[k] >= config.pitchPartedShare * full[k] || (largestStep > 0 && step > largestStep))
                    smooth[k] = std::numeric_limits<double>::max();
            }
        return smooth;
    });
}

} // namespace diarization
