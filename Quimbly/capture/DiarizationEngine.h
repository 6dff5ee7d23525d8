#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <span>

class SampleSource;

/**
 * The on-device diarization engine as the diarization service sees it: prepare the models, create a
 * manager, run it over a recording. Failures are thrown as std::exception whose what() describes them.
 */
class DiarizationEngine {
public:
    /** A timed speaker segment as the engine reports it. */
    struct TimedSegment {
        QString speakerId;
        float start = 0;
        float end = 0;
    };

    /** Whatever the engine needs to build a manager; opaque to the service. */
    class Models {
    public:
        virtual ~Models() = default;
    };

    class Manager {
    public:
        virtual ~Manager() = default;
        /** Diarizes the samples at sampleRate, times offset by atTime; throws on failure. */
        virtual QList<TimedSegment> performCompleteDiarization(
            std::span<const float> samples, int sampleRate, double atTime)
            = 0;
        /**
         * The same over a recording read a stretch at a time. An engine that can works through it piece by piece,
         * never holding the waveform whole; this default reads all of it into memory first. Throws on failure (a
         * failed read included).
         */
        virtual QList<TimedSegment> performCompleteDiarization(
            const SampleSource &audio, int sampleRate, double atTime);
    };

    virtual ~DiarizationEngine() = default;
    /**
     * Prepares the models with the engine's defaults (an engine that fetches them downloads them here, or finds
     * them already downloaded); throws on failure.
     */
    virtual std::shared_ptr<Models> prepareModels() = 0;
    /** A manager with the default configuration, initialised with the models; does not fail. */
    virtual std::unique_ptr<Manager> createManager(std::shared_ptr<Models> models) = 0;
};
