/*
 * Tests whether the quietest labelled speaker is background babble and, if so, takes its frames
 * out of the labels. One pass over the speech gathers each speaker's loudness and voicing, which
 * are then set against the fitted bed level and the other speakers. Labels change only after the
 * last test, so every early return leaves them and the count untouched.
 */
#include "BedSpeaker.h"

#include "SpeechActivity.h"

#include <algorithm>
#include <limits>

namespace diarization {

namespace {

struct SpeakerSound {
    long frames = 0;
    double medianDb = 0;
    double voicedShare = 0;
    double periodicity = 0; ///< mean over the voiced frames
};

std::vector<SpeakerSound> speakerSounds(
    const Features &features, const std::vector<FrameSpan> &speech, const FrameLabels &labels, int speakers)
{
    const auto S = std::size_t(speakers);
    std::vector<std::vector<float>> energies(S);
    std::vector<SpeakerSound> sounds(S);
    std::vector<long> voiced(S, 0);
    for (const auto &span : speech)
        for (long f = span.begin; f < span.end; ++f) {
            const auto s = labels[std::size_t(f)];
            if (s == unlabelled || s >= S)
                continue;
            energies[s].push_back(features.energyDb[std::size_t(f)]);
            // Unvoiced frames still count towards the share's denominator, but not towards the
            // mean periodicity.
            if (const float p = features.periodicity[std::size_t(f)]; p > 0) {
                ++voiced[s];
                sounds[s].periodicity += p;
            }
        }
    for (std::size_t s = 0; s < S; ++s) {
        auto &sound = sounds[s];
        auto &e = energies[s];
        sound.frames = long(e.size());
        if (e.empty())
            continue;
        // Partial sorting is enough for a median; with an even count it takes the upper middle, so
        // the third smallest of four.
        std::nth_element(e.begin(), e.begin() + std::ptrdiff_t(e.size() / 2), e.end());
        sound.medianDb = e[e.size() / 2];
        sound.voicedShare = double(voiced[s]) / double(e.size());
        sound.periodicity = voiced[s] > 0 ? sound.periodicity / double(voiced[s]) : 0;
    }
    return sounds;
}

} // namespace

int dropBedSpeaker(const Features &features, const std::vector<FrameSpan> &speech, const Config &config,
    FrameLabels &labels, int speakers)
{
    if (speakers < 2 || config.bedSpeakerLevelDb <= 0)
        return speakers;
    const auto modes = energyModes(features);
    if (!modes.bedOfFarVoices())
        return speakers;
    const auto sounds = speakerSounds(features, speech, labels, speakers);
    std::size_t quietest = 0;
    // A speaker without frames has a median of 0 that means nothing, so any speaker with frames
    // replaces it.
    for (std::size_t s = 1; s < sounds.size(); ++s)
        if (sounds[s].frames > 0 && (sounds[quietest].frames == 0 || sounds[s].medianDb < sounds[quietest].medianDb))
            quietest = s;
    const auto &bed = sounds[quietest];
    if (bed.frames == 0 || bed.medianDb > modes.bed.mean + config.bedSpeakerLevelDb)
        return speakers;
    // The two minima may come from different speakers, so the candidate must fall below both.
    double leastVoiced = std::numeric_limits<double>::max(), leastPeriodic = std::numeric_limits<double>::max();
    for (std::size_t s = 0; s < sounds.size(); ++s)
        if (s != quietest && sounds[s].frames > 0) {
            leastVoiced = std::min(leastVoiced, sounds[s].voicedShare);
            leastPeriodic = std::min(leastPeriodic, sounds[s].periodicity);
        }
    // With the default gap of 0.05 and a least voiced share of 0.60 among the others, a candidate
    // at 0.58 stays a speaker, while one at 0.50 goes on to the periodicity test.
    if (bed.voicedShare > leastVoiced - config.bedSpeakerVoicedGap
        || bed.periodicity > leastPeriodic - config.bedSpeakerPeriodicityGap)
        return speakers;
    removeSpeaker(labels, quietest);
    return speakers - 1;
}

} // namespace diarization
