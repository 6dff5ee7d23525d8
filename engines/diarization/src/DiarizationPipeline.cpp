#include "diarization/Diarizer.h"

#include "BedSpeaker.h"
#include "ChangeDetection.h"
#include "ChannelEcho.h"
#include "ClippedSpeech.h"
#include "Features.h"
#include "FrameSpan.h"
#include "Resegmentation.h"
#include "SpeakerClustering.h"
#include "SpeakerSplitting.h"
#include "SpectralTables.h"
#include "SpeechActivity.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace diarization {

namespace {

/** Runs of one speaker become turns named S1, S2, ... by first appearance; close gaps of one speaker are bridged. */
Result speakerTurns(
    const std::vector<FrameSpan> &speech, const FrameLabels &labels, int speakers, const Config &config, double atTime)
{
    const long bridge = framesFor(config.sameSpeakerGapFillSeconds);
    struct Run {
        int speaker;
        long begin, end;
    };
    std::vector<Run> runs;
    for (const auto &span : speech) {
        for (long f = span.begin; f < span.end;) {
            const int s = labels[std::size_t(f)];
            if (s == unlabelled) { // taken for no one's speech after all (a bed of far voices)
                ++f;
                continue;
            }
            long e = f;
            while (e < span.end && labels[std::size_t(e)] == s)
                ++e;
            if (!runs.empty() && runs.back().speaker == s && f - runs.back().end <= bridge)
                runs.back().end = e;
            else
                runs.push_back({ s, f, e });
            f = e;
        }
    }
    Result result;
    std::vector<int> names(std::size_t(std::max(speakers, 1)), 0);
    int named = 0;
    for (const auto &run : runs) {
        int &name = names[std::size_t(run.speaker)];
        if (name == 0)
            name = ++named;
        // Appended rather than "S" + ..., which GCC 12 misreads as an overlapping copy (-Wrestrict).
        std::string id = "S";
        id += std::to_string(name);
        result.segments.push_back(
            { std::move(id), float(atTime + frameTime(run.begin)), float(atTime + frameTime(run.end)) });
    }
    result.speakerCount = named;
    return result;
}

} // namespace

Config defaultConfig()
{
    return Config {};
}

DiarizationPipeline::DiarizationPipeline(Config config)
    : m_config(config)
{
}

void DiarizationPipeline::initialize(std::shared_ptr<const SpectralTables> tables)
{
    m_tables = std::move(tables);
}

namespace {

/** Samples already in memory, read in place. */
class SpanReader : public SampleReader {
public:
    // Keeps a view and not a copy, so the samples must outlive the reader.
    explicit SpanReader(std::span<const float> samples)
        : m_samples(samples)
    {
    }
    [[nodiscard]] std::size_t size() const override { return m_samples.size(); }
    void read(std::size_t offset, std::span<float> out) const override
    {
        // Comparing with the remaining length avoids the sum of offset and size, which could wrap
        // around.
        if (offset > m_samples.size() || out.size() > m_samples.size() - offset)
            throw Error("a read past the end of the samples");
        std::copy_n(m_samples.begin() + std::ptrdiff_t(offset), out.size(), out.begin());
    }
    // Lets computeFeatures use the samples directly instead of copying them block by block.
    [[nodiscard]] const float *inMemory() const override { return m_samples.data(); }

private:
    std::span<const float> m_samples;
};

} // namespace

Result DiarizationPipeline::performCompleteDiarization(
    std::span<const float> samples, int sampleRate, double atTime) const
{
    if (!m_tables)
        throw Error("the diarizer has not been initialised with its analysis tables");
    if (sampleRate <= 0)
        throw Error("the sample rate must be positive");
    for (float v : samples)
        if (!std::isfinite(v))
            throw Error("the samples contain values that are not finite numbers");

    // Declared outside the branch because samples may point into it until the call below returns.
    std::vector<float> converted;
    if (sampleRate != SpectralTables::sampleRate) {
        converted = resample(samples, sampleRate, SpectralTables::sampleRate);
        samples = converted;
    }
    return performCompleteDiarization(SpanReader(samples), atTime);
}

Result DiarizationPipeline::performCompleteDiarization(const SampleReader &samples, double atTime) const
{
    if (!m_tables)
        throw Error("the diarizer has not been initialised with its analysis tables");
    Features features = computeFeatures(*m_tables, samples);

    const auto speech = detectSpeech(features, m_config);
    if (speech.empty())
        return {};
    normaliseOverSpeech(features, speech);

    // The speakers are found and modelled on the speech that did not clip; the clipped stretches are theirs after.
    const auto modelled = withoutClipping(features, speech, m_config);
    std::vector<FrameSpan> segments;
    for (const auto &region : modelled)
        splitAtSpeakerChanges(features, region, m_config, segments);

    FrameLabels labels;
    // One background mixture, trained on the recording's speech, serves the embeddings of both the clustering
    // and the check for two voices taken for one.
    const auto background = trainEmbeddingBackground(features, modelled, m_config);
    int speakers = clusterSegments(features, background, segments, m_config, labels);
    speakers = resegment(features, modelled, m_config, labels, speakers);
    if (speakers > 1 && m_config.pitchPartedDistance > 0) {
        // The envelope features are needed only here, so they are computed, and held, only for this check.
        Features envelope = computeFeatures(*m_tables, samples, SpectralDetail::Envelope);
        // The pitch in hertz, before the normalisation makes it relative to the recording's.
        std::vector<float> logPitch(std::size_t(envelope.frames));
        for (long f = 0; f < envelope.frames; ++f)
            logPitch[std::size_t(f)] = envelope.row(f)[SpectralTables::cepstra];
        normaliseOverSpeech(envelope, speech);
        speakers = mergePitchPartedSpeakers(features, envelope, logPitch, modelled, m_config, labels, speakers);
    }
    speakers = splitMergedSpeakers(features, modelled, background, segments, m_config, labels, speakers);
    // With the speakers settled, their turns are drawn again at a cost per change that no longer has to let the
    // merges see a voice split by its sounds.
    if (speakers > 1 && m_config.finalSwitchPenalty > 0)
        relabel(features, modelled, labels, speakers, m_config.mixtureComponents, m_config.finalSwitchPenalty);
    // A voice loud enough to clip may say its longest sentences in the stretches set aside; its turns are judged
    // with those stretches given to the speakers as they will be.
    speakers = dropFragmentSpeakers(
        features, speech, modelled, m_config,
        m_config.finalSwitchPenalty > 0 ? m_config.finalSwitchPenalty : m_config.speakerSwitchPenalty,
        [&](FrameLabels &complete, int count) {
            labelClippedSpeech(features, speech, modelled, m_config, complete, count);
        },
        labels, speakers);
    speakers = splitByEcho(samples, features, segments, m_config, labels, speakers);
    labelClippedSpeech(features, speech, modelled, m_config, labels, speakers);
    speakers = dropBedSpeaker(features, speech, m_config, labels, speakers);
    return speakerTurns(speech, labels, speakers, m_config, atTime);
}

} // namespace diarization
