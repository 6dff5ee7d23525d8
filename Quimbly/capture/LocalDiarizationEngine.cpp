/*
 * Adapts the in-process diarization pipeline to the DiarizationEngine interface. Preparing the
 * models builds the spectral tables, creating a manager hands them to its pipeline, and each run
 * converts the pipeline's segments to the interface's type. A 16 kHz recording that is not in
 * memory goes through a reader that pulls stretches from the sample source; other audio takes the
 * span route.
 */
#include "LocalDiarizationEngine.h"

#include "SampleSource.h"

#include "diarization/Diarizer.h"

namespace {

/** The built-in engine's only "models" are its analysis tables, made in memory. */
class LocalModels : public DiarizationEngine::Models {
public:
    explicit LocalModels(std::shared_ptr<const diarization::SpectralTables> tables)
        : tables(std::move(tables))
    {
    }
    std::shared_ptr<const diarization::SpectralTables> tables;
};

/** A recording on disk as the engine reads it: a stretch at a time. */
class SourceReader : public diarization::SampleReader {
public:
    explicit SourceReader(const SampleSource &audio)
        : m_audio(audio)
    {
    }
    [[nodiscard]] std::size_t size() const override { return std::size_t(m_audio.sampleCount()); }
    void read(std::size_t offset, std::span<float> out) const override
    {
        QString error;
        // The overridden read() returns nothing, so a failed read has to leave as an exception
        // carrying the source's message.
        if (!m_audio.read(qint64(offset), out, &error))
            throw diarization::Error(error.toStdString());
    }

private:
    // Held by reference, so a reader must not outlive the source it was made from.
    const SampleSource &m_audio;
};

QList<DiarizationEngine::TimedSegment> segmentsOf(const diarization::Result &result)
{
    QList<DiarizationEngine::TimedSegment> segments;
    segments.reserve(qsizetype(result.segments.size()));
    for (const auto &s : result.segments)
        segments.append({ QString::fromStdString(s.speakerId), s.start, s.end });
    return segments;
}

class LocalManager : public DiarizationEngine::Manager {
public:
    explicit LocalManager(std::shared_ptr<const diarization::SpectralTables> tables)
        : m_pipeline(diarization::defaultConfig())
    {
        // Done in the constructor so that the pipeline has its tables before the first run.
        m_pipeline.initialize(std::move(tables));
    }

    QList<DiarizationEngine::TimedSegment> performCompleteDiarization(
        std::span<const float> samples, int sampleRate, double atTime) override
    {
        return segmentsOf(m_pipeline.performCompleteDiarization(samples, sampleRate, atTime));
    }

    // The base version used for the fallback ends in the span overload above through virtual
    // dispatch, so a 44100 Hz file is loaded whole and passed on with its own rate.
    QList<DiarizationEngine::TimedSegment> performCompleteDiarization(
        const SampleSource &audio, int sampleRate, double atTime) override
    {
        // The engine works at 16 kHz; audio at another rate is converted in memory first.
        if (sampleRate != 16000 || audio.inMemory())
            return DiarizationEngine::Manager::performCompleteDiarization(audio, sampleRate, atTime);
        // Audio reaching this point is at 16 kHz, which is why no rate is passed. The temporary
        // reader lasts until the call has returned.
        return segmentsOf(m_pipeline.performCompleteDiarization(SourceReader(audio), atTime));
    }

private:
    diarization::DiarizationPipeline m_pipeline;
};

} // namespace

std::shared_ptr<DiarizationEngine::Models> LocalDiarizationEngine::prepareModels()
{
    return std::make_shared<LocalModels>(diarization::prepareSpectralTables());
}

std::unique_ptr<DiarizationEngine::Manager> LocalDiarizationEngine::createManager(std::shared_ptr<Models> models)
{
    // Null models, or models of another engine, make the cast give null; the tables are then built
    // here, so the manager still gets a set.
    auto local = std::dynamic_pointer_cast<LocalModels>(models);
    return std::make_unique<LocalManager>(local ? local->tables : diarization::prepareSpectralTables());
}
