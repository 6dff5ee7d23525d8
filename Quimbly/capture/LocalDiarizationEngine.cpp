#include "LocalDiarizationEngine.h"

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

class LocalManager : public DiarizationEngine::Manager {
public:
    explicit LocalManager(std::shared_ptr<const diarization::SpectralTables> tables)
        : m_pipeline(diarization::defaultConfig())
    {
        m_pipeline.initialize(std::move(tables));
    }

    QList<DiarizationEngine::TimedSegment> performCompleteDiarization(
        std::span<const float> samples, int sampleRate, double atTime) override
    {
        const auto result = m_pipeline.performCompleteDiarization(samples, sampleRate, atTime);
        QList<DiarizationEngine::TimedSegment> segments;
        segments.reserve(qsizetype(result.segments.size()));
        for (const auto &s : result.segments)
            segments.append({ QString::fromStdString(s.speakerId), s.start, s.end });
        return segments;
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
    auto local = std::dynamic_pointer_cast<LocalModels>(models);
    return std::make_unique<LocalManager>(local ? local->tables : diarization::prepareSpectralTables());
}
