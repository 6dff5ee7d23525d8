#pragma once

#include "DiarizationEngine.h"

/** The diarization engine built into the application (engines/diarization); needs no downloads. */
class LocalDiarizationEngine : public DiarizationEngine {
public:
    std::shared_ptr<Models> prepareModels() override;
    std::unique_ptr<Manager> createManager(std::shared_ptr<Models> models) override;
};
