/*
 * Bridges coroutine callers and a blocking engine through one worker thread. Each request is
 * queued as a lambda on an executor object that lives on that thread; the lambda fills a promise,
 * and the caller awaits the matching future. The manager and the load error are touched by those
 * queued lambdas alone, so they need no lock, while the two flags are atomic because other threads
 * read or set them.
 */
#include "DiarizationService.h"
#include "CaptureLog.h"

#include "LocalDiarizationEngine.h"
#include "MemorySampleSource.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>

#include <QCoro/QCoroFuture>

#include <algorithm>

namespace {
// The limit itself is long enough: at 16000 Hz, 47999 samples are too short and 48000 are
// diarized.
constexpr double minimumSeconds = 3.0;
}

DiarizationService::DiarizationService(QObject *parent)
    : DiarizationService(std::make_unique<LocalDiarizationEngine>(), parent)
{
}

DiarizationService::DiarizationService(std::unique_ptr<DiarizationEngine> engine, QObject *parent)
    : QObject(parent)
    , m_engine(std::move(engine))
{
    m_thread.setObjectName(QStringLiteral("com.zelkor.quimbly.diarization"));
    // Created without a parent, because moveToThread() refuses an object that has one; the
    // finished() connection below takes over its deletion.
    m_executor = new QObject;
    m_executor->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_executor, &QObject::deleteLater);
    m_thread.start();
}

DiarizationService::~DiarizationService()
{
    // Operations already queued finish quickly with no turns, so every waiting caller is answered.
    m_stopping = true;
    // This empty call queues behind the earlier requests, so the destructor blocks until each of
    // them has finished its promise. Quitting the thread first could leave queued lambdas unrun
    // and their callers waiting. A diarization already under way is waited for in full, since
    // m_stopping is checked just before one begins.
    QMetaObject::invokeMethod(
        m_executor, [] {}, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QCoro::Task<QList<SpeakerTurn>> DiarizationService::diarize(QList<float> samples, int sampleRate)
{
    QCoro::Task<Result> running = diarizeReportingFailure(std::move(samples), sampleRate);
    const Result result = co_await running;
    co_return result.turns;
}

QCoro::Task<DiarizationService::Result> DiarizationService::diarizeReportingFailure(
    QList<float> samples, int sampleRate)
{
    return diarizeReportingFailure(std::make_shared<MemorySampleSource>(std::move(samples)), sampleRate);
}

QCoro::Task<DiarizationService::Result> DiarizationService::diarizeReportingFailure(
    std::shared_ptr<const SampleSource> audio, int sampleRate)
{
    // QPromise can only be moved, so a shared pointer lets the queued lambda own it after this
    // coroutine has suspended.
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QMetaObject::invokeMethod(
        m_executor,
        [this, promise, audio = std::move(audio), sampleRate] {
            promise->addResult(m_stopping || !audio ? Result() : diarizeNow(*audio, sampleRate));
            promise->finish();
        },
        Qt::QueuedConnection);
    // The awaiter watches the future from this thread, so the caller resumes here.
    co_return co_await future;
}

DiarizationEngine::Manager *DiarizationService::ensureReady()
{
    if (m_manager)
        return m_manager.get();
    // A failed load sticks: later requests get null at once, and diarizeNow() answers them with
    // the stored m_loadError.
    if (m_loadFailed)
        return nullptr;
    std::shared_ptr<DiarizationEngine::Models> models;
    try {
        models = m_engine->prepareModels();
    } catch (const std::exception &e) {
        m_loadFailed = true;
        m_loadError = QCoreApplication::translate("DiarizationService", "The speaker models could not be loaded (%1).")
                          .arg(QString::fromUtf8(e.what()));
        qCCritical(lcDiarization).noquote()
            << QStringLiteral("Falha ao carregar modelos de diarização: %1").arg(QString::fromUtf8(e.what()));
        return nullptr;
    }
    m_manager = m_engine->createManager(std::move(models));
    return m_manager.get();
}

DiarizationService::Result DiarizationService::diarizeNow(const SampleSource &audio, int sampleRate)
{
    // A non-positive rate cannot describe a recording; treat it like one too short to diarize.
    if (sampleRate <= 0 || double(audio.sampleCount()) / double(sampleRate) < minimumSeconds)
        return {};
    auto *manager = ensureReady();
    if (!manager)
        return { {}, m_loadError };
    QList<DiarizationEngine::TimedSegment> segments;
    try {
        // An offset of 0 keeps the times relative to the start of the recording, as the recognised
        // segments are matched against them.
        segments = manager->performCompleteDiarization(audio, sampleRate, 0);
    } catch (const std::exception &e) {
        qCCritical(lcDiarization).noquote() << QStringLiteral("Diarização falhou: %1").arg(QString::fromUtf8(e.what()));
        return { {},
            QCoreApplication::translate("DiarizationService", "Telling the speakers apart failed (%1).")
                .arg(QString::fromUtf8(e.what())) };
    }
    QList<SpeakerTurn> turns;
    turns.reserve(segments.size());
    for (const auto &s : segments)
        turns.append({ s.speakerId, double(s.start), double(s.end) });
    // A stable sort keeps turns with the same start in the order the engine reported them.
    std::stable_sort(turns.begin(), turns.end(), [](const auto &a, const auto &b) { return a.start < b.start; });
    return { turns, {} };
}
