#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/**
 * Speaker diarization without pretrained models: energy-based speech activity detection, cepstral
 * features, speaker change detection, clustering of the segments into voices, resegmentation of every
 * speech frame with one Gaussian mixture per speaker, then a check of every speaker for two voices taken for one (by
 * their spectra, then by an echo that one of them speaks with).
 * Sentences that clip are set aside until the voices are found, then given to them.
 *
 * Typical use:
 *     auto tables = diarization::prepareSpectralTables();
 *     diarization::DiarizationPipeline pipeline(diarization::defaultConfig());
 *     pipeline.initialize(tables);
 *     auto result = pipeline.performCompleteDiarization(samples, 16000);
 */
namespace diarization {

/** Any failure of the engine; what() is a readable description. */
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/** Analysis tables shared by every run (window, transform tables, mel filter bank); immutable. */
struct SpectralTables;

/** Builds the analysis tables. Throws Error when they cannot be made. */
[[nodiscard]] std::shared_ptr<const SpectralTables> prepareSpectralTables();

/**
 * A recording read a stretch at a time (from a file, say), so that a long one need never be held in memory whole.
 * Reads may come from any thread the pipeline runs on.
 */
class SampleReader {
public:
    virtual ~SampleReader() = default;
    /** Samples in the recording. */
    [[nodiscard]] virtual std::size_t size() const = 0;
    /** Fills `out` with the samples from `offset` on (within size()); throws Error when they cannot be read. */
    virtual void read(std::size_t offset, std::span<float> out) const = 0;
    /** All the samples when they lie in memory already (then read in place, never copied); else null. */
    [[nodiscard]] virtual const float *inMemory() const { return nullptr; }
};

/** Tunable parameters; defaultConfig() is what the application uses. */
struct Config {
    // Speech activity: a frame is speech when its energy between 300 Hz and 3.4 kHz is above
    // floor + ratio * (level - floor), floor and level being low and high percentiles of the recording's
    // frame energies. The ratio keeps a bed of voices far below the speakers (babble) out of the speech.
    double speechThresholdRatio = 0.42;
    double minimumSpeechThresholdDb = 8.0; ///< the threshold is at least this far above the floor
    /// A stretch above the threshold is speech only when it somewhere rises above the level where the
    /// recording's frame energies are as likely the bed's as the speakers' (a two-mode fit).
    bool separateSpeechFromBed = true;
    /// When positive, the threshold is lowered to this many deviations above a steady bed (not below 3 dB
    /// above the floor), so that quiet voices are kept. A bed of far voices is several dB wide, which keeps
    /// the threshold where the ratio puts it.
    double quietSpeechDeviations = 5;
    /// When positive, over a bed of far voices a stretch peaking less than `bedMarginDb` above the onset is
    /// speech only when its voiced frames are at least this periodic on average (autocorrelation at the pitch).
    double bedPeriodicity = 0.7;
    double bedMarginDb = 6;
    /// When positive, the level a stretch must rise above is at most this far above the top of the bed alone (the
    /// loudest frames of the recording's quietest windows). Voices of very different loudness over babble make the
    /// two-mode fit put the quieter ones with the bed, and its crossing then lies above most of their speech.
    double bedTopMarginDb = 4;
    double bedWindowSeconds = 2; ///< the windows in which the bed's top is looked for
    double bedWindowShare = 0.1; ///< the share of windows, the quietest, taken to hold the bed alone
    /// When positive, over a bed of far voices the quietest speaker found is the bed itself, and no one's speech, when
    /// its median energy is at most this far above the bed's (the quieter mode of the two-mode fit), its share of
    /// voiced frames at least `bedSpeakerVoicedGap` below every other speaker's, and the mean periodicity of its voiced
    /// frames at least `bedSpeakerPeriodicityGap` below every other speaker's. A real voice, however quiet, has one
    /// clear pitch, which several far voices together do not.
    double bedSpeakerLevelDb = 3;
    double bedSpeakerVoicedGap = 0.05;
    double bedSpeakerPeriodicityGap = 0.05;
    double speechGapFillSeconds = 0.15; ///< non-speech shorter than this inside speech is speech
    double minimumSpeechSeconds = 0.1; ///< shorter bursts of energy are not speech
    double speechPaddingSeconds = 0.03;

    /// Clipped speech is set aside while the speakers are found and modelled, then given to them: a voice that
    /// clips sounds like another in its spectra. Clipped frames closer than this are one stretch; negative: off.
    double clippedGapSeconds = 0.3;
    double clippedPaddingSeconds = 0.05; ///< a clipped stretch widened by this on each side
    /// Shorter clipped stretches are kept: a peak clipped here and there barely changes a voice's spectra.
    double clippedMinimumSeconds = 1.0;

    // Speaker change detection inside a stretch of speech.
    double changeWindowSeconds = 1.0;
    double minimumChangeSegmentSeconds = 0.5;
    double changePenalty = 1.0;

    // Clustering.
    double clusterPenalty = 1.5;
    double minimumClusteredSegmentSeconds = 1.0;
    std::size_t maximumClusteringItems = 400; ///< bounds the pairwise table; larger sets are clustered in blocks

    /// Spectral clustering of segment embeddings (supervectors of a background mixture trained on the
    /// recording itself), the number of speakers read from the affinity's eigenvalues. When false, or with
    /// too few segments, the segments are clustered by the information criterion above.
    bool spectralClustering = true;
    int backgroundComponents = 32;
    double relevanceFactor = 16.0; ///< how strongly a short segment's embedding is pulled to the background
    int maximumSpeakers = 8;
    /// Below this many segments the eigenvalues say little about the number of speakers.
    std::size_t minimumSpectralItems = 40;
    /// Clusters made beyond what the eigenvalues show when they show several, for the merges after
    /// resegmentation to take back. Off: on an hour-long meeting the merges kept a spare cluster (five voices
    /// counted as six), and the conversations it was tried on gained less than that lost.
    int extraSpectralClusters = 0;
    std::size_t maximumSpectralItems = 250; ///< bounds the affinity matrix; other segments join the nearest cluster
    /// When positive, spectral clusters are then merged while the information criterion with this penalty allows.
    /// Above the clustering's own penalty: the eigenvalues part a monologue's sentences more readily than its
    /// resegmentation can take back (1.5 split two monologues of the development sets into two voices each).
    double clusterMergePenalty = 2;

    /// When positive, speakers whose models are closer than this (per frame) are merged after clustering.
    double speakerMergeDistance = 0;
    /// When positive, speakers whose held-out distance (per frame, models trained on half of each one's speech
    /// and scored on the other half) is below this are merged after resegmentation, closest pair first.
    double heldOutMergeDistance = 3;
    /// When positive, two speakers are one steady voice parted by the pitch of its sentences (its harmonics fall into
    /// the bands differently) when their held-out distance over the spectral envelope alone is below this and below
    /// `pitchPartedShare` of their distance in full detail. Two people differ in their envelopes about as much as in
    /// full detail. A steady voice low in pitch keeps some of its pitch in the envelope too (its harmonics are far
    /// apart): parted by a step of 5% in pitch, such a voice's halves were up to 5.5 apart in their envelopes and 0.74
    /// of their full distance; at 8, or a share of 0.9, two people of a conversation were merged.
    double pitchPartedDistance = 6.5;
    double pitchPartedShare = 0.8;
    /// When positive, a pair whose median pitches (over their voiced frames) lie further apart than this share of
    /// the lower is never taken for one voice parted by pitch. The voices parted so in the development sets had
    /// their parts 2.8 to 8% apart; two people of a conversation, alike in their envelopes, 10%.
    double pitchPartedLargestStep = 0.09;
    /// When positive, two speakers that take over from each other within unbroken speech more often than this
    /// (per minute of their speech together) are one voice split by its sounds, and are merged.
    double interleavedSwitchesPerMinute = 15;
    /// When positive, a change of speaker across a pause up to `interleavedPauseSeconds` counts too, and two speakers
    /// are one voice when their changes within and across such pauses together come more often than this. A voice
    /// that pauses after nearly every word is split by its sounds word by word; people in a conversation also take
    /// over across short pauses, but sentence by sentence (at most about 20 such changes a minute in the sets tried).
    double interleavedPausedSwitchesPerMinute = 30;
    double interleavedPauseSeconds = 0.3;
    /// When positive, every speaker is then checked for two voices taken for one: its stretches are split in two
    /// by their embeddings and the halves kept apart when their held-out distance reaches this. Far above the
    /// merge distance: the halves of one voice, split by what was said, differ too, by up to about 10.
    double splitDistance = 12;
    /// Each half of a split keeps at least this much speech in the stretches it is measured on (a voice that said
    /// 10 s in a conversation may have only 3 s of it in stretches of its own; at 5, such voices stayed merged).
    double minimumSplitSeconds = 3;
    std::size_t minimumSplitItems = 10; ///< a speaker with fewer stretches of a second or more is not checked
    /// The check also cuts each speaker's speech into blocks of a second and starts a split from the blocks its
    /// mixture fits worst: a voice that said little, only inside segments it shares with another, has no stretches
    /// of its own for the cut by embeddings to find.
    bool splitByBlocks = true;
    double blockSplitShare = 0.15; ///< share of a speaker's blocks that start on the other side
    /// Blocks are cut where no change of speaker was seen, so they can part one voice by what it said: a split of
    /// blocks is kept only at this many times the split distance.
    double blockSplitFactor = 1.5;
    /// The refinement of a split also cuts a unit in two where the halves' mixtures part it (each piece at least
    /// `minimumClusteredSegmentSeconds`): a voice that said little often shares a stretch with another, the change
    /// between them unseen, and a stretch kept whole pulls the mixture of the small side towards the large one.
    bool splitCutsUnits = true;

    /// When positive, every speaker is then checked for two voices told apart by an echo: its own speech correlates
    /// with itself sharply at one delay between the shortest and the longest here (its correlation there above the
    /// mean of the delays a millisecond or so either side, by at least half of this and by `echoPeakSpreads` times the
    /// spread of that excess at the delays within 10 ms, where a steady voice's pitch makes a comb of peaks), and its
    /// stretches part into some that echo there by at least this much and others by at most `echoRemainingShare` of
    /// that, the sides' means `echoSplitSeparation` deviations (within the sides) apart.
    double echoSplitCorrelation = 0.02;
    double echoShortestDelaySeconds = 0.02;
    double echoLongestDelaySeconds = 0.25;
    double echoPeakSpreads = 8;
    double echoRemainingShare = 0.4;
    double echoSplitSeparation = 4;
    double echoSplitSeconds = 5; ///< each side of a split by echo keeps at least this much speech
    /// Over a bed of far voices, the side without the echo is the bed when it lies within `bedSpeakerLevelDb` of the
    /// bed's level and this far below the side with it; the speaker then stays one. Quiet voices of a conversation
    /// over babble lay 1.1 dB above the bed's mean and 3.1 dB below a voice with an echo; a bed taken for speech lay
    /// 4.1 dB below a monologue's voice.
    double echoBedMarginDb = 3.5;

    // Resegmentation.
    int mixtureComponents = 12;
    int resegmentationPasses = 2;
    double speakerSwitchPenalty = 40.0; ///< log-likelihood cost of a speaker change between two frames
    /// When positive, once the check for two voices taken for one has settled the speakers, their turns are drawn
    /// again by one Viterbi pass with this cost per change. The resegmentation's lower cost leaves short false
    /// changes inside turns and at their edges, but the merge of a voice split by its sounds needs the changes it
    /// counts, and a higher cost there hid them (at 80, five monologues of the development sets came out as several).
    double finalSwitchPenalty = 160;
    /// Speakers with less speech than this are absorbed by the others: a "speaker" of a second or two in a whole
    /// recording is far more often a fragment of a voice (a sentence said louder, a cough) than a person.
    double minimumSpeakerSeconds = 2.5;
    /// Once the speakers are settled, those none of whose turns lasts this long are absorbed by the others, as are
    /// those left with less than `minimumSpeakerSeconds`: a "speaker" heard only in pieces of a second, scattered
    /// through the others' turns, is a class of their sounds (their overlaps, a hiss, a breath), not a person.
    /// 0: off.
    double minimumLongestTurnSeconds = 2;
    double sameSpeakerGapFillSeconds = 0.5; ///< output turns of one speaker closer than this are joined
};

[[nodiscard]] Config defaultConfig();

/** One stretch of time attributed to one voice; times in seconds from the start of the samples. */
struct TimedSegment {
    std::string speakerId;
    float start = 0;
    float end = 0;
};

struct Result {
    std::vector<TimedSegment> segments; ///< sorted by start, not overlapping
    int speakerCount = 0;
};

/**
 * Runs the diarization stages with one configuration; a run keeps no state, so one pipeline serves any
 * number of runs.
 */
class DiarizationPipeline {
public:
    explicit DiarizationPipeline(Config config = defaultConfig());

    /** Gives the pipeline the tables made by prepareSpectralTables(). */
    void initialize(std::shared_ptr<const SpectralTables> tables);
    [[nodiscard]] bool isInitialized() const { return m_tables != nullptr; }
    [[nodiscard]] const Config &config() const { return m_config; }

    /**
     * Diarizes mono samples at the given rate; segment times are offset by atTime. Speaker ids are
     * "S1", "S2", ... in order of first appearance. Throws Error on bad input or an uninitialised pipeline.
     */
    [[nodiscard]] Result performCompleteDiarization(
        std::span<const float> samples, int sampleRate, double atTime = 0) const;
    /**
     * The same over 16 kHz samples read a stretch at a time: only the per-frame features of the whole recording
     * are held, never its waveform. Throws Error when a read fails or a sample is not a finite number.
     */
    [[nodiscard]] Result performCompleteDiarization(const SampleReader &samples, double atTime = 0) const;

private:
    Config m_config;
    std::shared_ptr<const SpectralTables> m_tables;
};

/** Band-limited resampling of mono samples (windowed sinc). */
[[nodiscard]] std::vector<float> resample(std::span<const float> samples, int fromRate, int toRate);

} // namespace diarization
