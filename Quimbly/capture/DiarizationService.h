#pragma once

#include "DiarizationEngine.h"
#include "SpeakerTurn.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QThread>

#include <QCoro/QCoroTask>

#include <atomic>
#include <memory>

class SampleSource;

/**
 * Asks the diarization engine who spoke when. Operations run one at a time on the service's own worker
 * thread; results come back on the caller's thread. The engine's models are loaded on first use, and a
 * failed load is not retried for the life of the process.
 */
class DiarizationService : public QObject {
    Q_OBJECT
public:
    /** Uses the built-in engine. */
    explicit DiarizationService(QObject *parent = nullptr);
    explicit DiarizationService(std::unique_ptr<DiarizationEngine> engine, QObject *parent = nullptr);
    ~DiarizationService() override;

    /** Speaker turns, or why there are none. */
    struct Result {
        QList<SpeakerTurn> turns;
        /** The failure in words the user can read; empty when none happened (a short recording is none). */
        QString error;
    };

    /**
     * Speaker turns of a whole recording (mono samples at sampleRate), sorted by start; recordings
     * under 3 seconds and every failure give an empty list.
     */
    [[nodiscard]] QCoro::Task<QList<SpeakerTurn>> diarize(QList<float> samples, int sampleRate);
    /** diarize(), telling a failure apart from a recording that simply had no turns. */
    [[nodiscard]] QCoro::Task<Result> diarizeReportingFailure(QList<float> samples, int sampleRate);
    /** The same over a recording the engine reads a stretch at a time (from disk, say). */
    [[nodiscard]] QCoro::Task<Result> diarizeReportingFailure(
        std::shared_ptr<const SampleSource> audio, int sampleRate);

    /** Whether loading the engine's models failed earlier in this process. */
    [[nodiscard]] bool loadFailed() const { return m_loadFailed.load(); }

private:
    // Everything below runs on the worker thread only.
    Result diarizeNow(const SampleSource &audio, int sampleRate);
    DiarizationEngine::Manager *ensureReady();

    std::unique_ptr<DiarizationEngine> m_engine;
    std::unique_ptr<DiarizationEngine::Manager> m_manager;
    QString m_loadError;
    std::atomic<bool> m_loadFailed = false;
    std::atomic<bool> m_stopping = false;
    QThread m_thread;
    QObject *m_executor = nullptr; // lives on m_thread; runs the queued operations in order
};
