#include "LocalDiarizationEngine.h"

#include "diarization/Diarizer.h"

namespace {

class LocalModels : public DiarizationEngine::Models {
public:
    explicit LocalModels(std::shared_ptr<const diarization::Models> models)
        : models(std::move(models))
    {
    }
    std::shared_ptr<const diarization::Models> models;
};

class LocalManager : public DiarizationEngine::Manager {
public:
    explicit LocalManager(std::shared_ptr<const diarization::Models> models)
        : m_manager(diarization::defaultConfig())
    {
        m_manager.initialize(std::move(models));
    }

    QList<DiarizationEngine::TimedSegment> performCompleteDiarization(
        std::span<const float> samples, int sampleRate, double atTime) override
    {
        const auto result = m_manager.performCompleteDiarization(samples, sampleRate, atTime);
        QList<DiarizationEngine::TimedSegment> segments;
        segments.reserve(qsizetype(result.segments.size()));
        for (const auto &s : result.segments)
            segments.append({ QString::fromStdString(s.speakerId), s.start, s.end });
        return segments;
    }

private:
    diarization::Manager m_manager;
};

} // namespace

std::shared_ptr<DiarizationEngine::Models> LocalDiarizationEngine::downloadModels()
{
    return std::make_shared<LocalModels>(diarization::prepareModels());
}

std::unique_ptr<DiarizationEngine::Manager> LocalDiarizationEngine::createManager(std::shared_ptr<Models> models)
{
    auto local = std::dynamic_pointer_cast<LocalModels>(models);
    return std::make_unique<LocalManager>(local ? local->models : diarization::prepareModels());
}
