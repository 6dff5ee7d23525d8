#include "SpeechTranscriber.h"
#include "CaptureLog.h"

#include "AudioAccess.h"
#include "CallWindowCommitter.h"
#include "DiarizationService.h"
#include "EngineThread.h"
#include "FinalPass.h"
#include "MemorySampleSource.h"
#include "RecordingSpool.h"
#include "SpeechModelManager.h"
#include "SpeechModelValidator.h"
#include "SpoolSampleSource.h"
#include "SystemAudioRecorder.h"
#include "TranscriptFormatter.h"
#include "TranscriptionLanguage.h"
#include "VoiceActivity.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto callLoopIdle = 200ms;

QStringList textsOf(const QList<SpeechSegment> &segments)
{
    QStringList texts;
    texts.reserve(segments.size());
    for (const auto &segment : segments)
        texts.append(segment.text);
    return texts;
}

QString systemAudioRefused()
{
    // The macOS wording names the Screen Recording permission, which does not exist here: access to what other
    // applications play is what is missing.
    return QCoreApplication::translate(
        "SpeechTranscriber", "Permission to record the system audio is required to capture the call audio.");
}

QString callAudioLost(const QString &reason)
{
    return QCoreApplication::translate(
        "SpeechTranscriber", "The call audio stopped (%1). What was recorded until then is kept.")
        .arg(reason);
}

} // namespace

SpeechTranscriber::SpeechTranscriber(QObject *parent)
    : SpeechTranscriber(nullptr, parent)
{
}

SpeechTranscriber::SpeechTranscriber(std::unique_ptr<DiarizationEngine> diarizationEngine, QObject *parent)
    : RecordingTranscriber(parent)
    , m_diarizer(
          diarizationEngine ? new DiarizationService(std::move(diarizationEngine), this) : new DiarizationService(this))
    , m_models(new SpeechModelManager(this))
    , m_audio(nullptr)
{
    connect(m_models, &SpeechModelManager::downloadProgressChanged, this, &SpeechTranscriber::downloadProgressChanged);
    setAudioAccess(new AudioAccess({}, this));
}

SpeechTranscriber::~SpeechTranscriber()
{
    // The capture hands chunks to the streaming transcriber, so it stops first; destroying the streaming
    // transcriber then waits for its thread, after which no callback can reach this object.
    if (m_callJob)
        m_callJob->cancelled = true;
    m_audio->stopMicrophone();
    m_streamTranscriber.reset();
    // An unfinished recording's spool stays on disk: the next start recovers it.
    if (m_spool)
        m_spool->close();
}

double SpeechTranscriber::downloadProgress() const
{
    return m_models->downloadProgress();
}

void SpeechTranscriber::setAudioAccess(AudioAccess *access)
{
    if (!access || access == m_audio || m_isRecording)
        return;
    if (m_audio) {
        m_audio->stopMicrophone();
        delete m_audio;
    }
    m_audio = access;
    m_audio->setParent(this);
    connect(m_audio, &AudioAccess::microphoneFailed, this, [this](const QString &reason) {
        // The input going away ends live recognition just as a failed recognition would.
        if (m_isRecording && m_source == RecordingSource::microphone)
            setModelState(ModelLoadState::failed(reason));
    });
    setMicPermission(m_audio->microphoneStatus());
}

DecodingOptions SpeechTranscriber::currentDecodingOptions(DecodingOptions::ChunkingStrategy chunking)
{
    DecodingOptions options
        = DecodingOptions::forLanguage(TranscriptionLanguages::engineCode(TranscriptionLanguages::current()));
    options.chunkingStrategy = chunking;
    return options;
}

DecodingOptions SpeechTranscriber::liveDecodingOptions()
{
    DecodingOptions options = currentDecodingOptions();
    options.fitEncoderToWindow = true;
    // A live pass is read again by the next one, so it need not chase a decoder that has lost its way nor seek
    // through audio the next pass covers anyway.
    options.tokenBudgetPerSecond = 8;
    options.singleEncoderPass = true;
    options.reuseLanguageDetection = true;
    return options;
}

QString SpeechTranscriber::liveCaption(const StreamingState &state)
{
    QStringList parts;
    for (const auto &segments : { state.confirmedSegments, state.unconfirmedSegments }) {
        const QString joined = textsOf(segments).join(QLatin1Char(' ')).trimmed();
        if (!joined.isEmpty())
            parts.append(joined);
    }
    return TranscriptFormatter::cleanTranscript(parts.join(QLatin1Char(' ')));
}

// Published state ------------------------------------------------------------------------------------------------

void SpeechTranscriber::setModelState(const ModelLoadState &state)
{
    if (m_modelState == state)
        return;
    m_modelState = state;
    Q_EMIT modelStateChanged();
}

void SpeechTranscriber::setRecording(bool recording)
{
    if (m_isRecording == recording)
        return;
    m_isRecording = recording;
    Q_EMIT isRecordingChanged();
}

void SpeechTranscriber::setMicPermission(MicPermissionStatus status)
{
    if (m_micPermission == status)
        return;
    m_micPermission = status;
    Q_EMIT micPermissionChanged();
}

void SpeechTranscriber::setLiveText(const QString &text)
{
    if (m_liveText == text)
        return;
    m_liveText = text;
    Q_EMIT liveTextChanged();
}

void SpeechTranscriber::setAudioEnergy(const QList<float> &energy)
{
    if (m_audioEnergy == energy)
        return;
    m_audioEnergy = energy;
    Q_EMIT audioEnergyChanged();
}

void SpeechTranscriber::setSource(RecordingSource source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
}

// Model ----------------------------------------------------------------------------------------------------------

QCoro::Task<> SpeechTranscriber::prepareModelIfNeeded()
{
    if (m_modelState.isReady() && m_engine)
        co_return;
    if (m_loading) {
        co_await qCoro(this, &SpeechTranscriber::modelLoadFinished);
        co_return;
    }
    co_await loadModel();
}

QCoro::Task<> SpeechTranscriber::loadModel()
{
    QPointer<SpeechTranscriber> self(this);
    m_loading = true;
    setModelState(ModelLoadState::loading());
    QCoro::Task<SpeechEngineLoad> loading = m_models->load();
    const SpeechEngineLoad loaded = co_await loading;
    if (!self)
        co_return;
    m_loading = false;
    if (loaded.engine) {
        m_engine = loaded.engine;
        setModelState(ModelLoadState::ready());
    } else {
        setModelState(ModelLoadState::failed(loaded.error));
    }
    Q_EMIT modelLoadFinished();
}

QCoro::Task<QString> SpeechTranscriber::useModelFile(const QString &path)
{
    QPointer<SpeechTranscriber> self(this);
    if (!path.isEmpty()) {
        // The file is checked before anything is replaced: the loader must never see a file that would abort it.
        QFuture<QString> checking
            = EngineThread::run([path] { return SpeechModelValidator::validate(path, std::nullopt); });
        const QString error = co_await checking;
        if (!self)
            co_return error;
        if (!error.isEmpty()) {
            qCWarning(lcCapture) << "A chosen speech model file was refused:" << error;
            co_return error;
        }
    }
    if (recordingBusy()) {
        m_pendingModelFile = path;
        Q_EMIT pendingModelFileChanged();
        co_return {};
    }
    if (m_pendingModelFile) {
        m_pendingModelFile.reset();
        Q_EMIT pendingModelFileChanged();
    }
    QCoro::Task<QString> switching = switchModelFile(path);
    co_return co_await switching;
}

void SpeechTranscriber::applyPendingModelFile()
{
    if (!m_pendingModelFile || recordingBusy())
        return;
    const QString path = *m_pendingModelFile;
    m_pendingModelFile.reset();
    Q_EMIT pendingModelFileChanged();
    switchModelFile(path);
}

QCoro::Task<QString> SpeechTranscriber::switchModelFile(QString path)
{
    QPointer<SpeechTranscriber> self(this);
    while (m_loading) {
        // A load under way (the first one, perhaps a long download) gives way to the file the user chose.
        m_models->cancel();
        co_await qCoro(this, &SpeechTranscriber::modelLoadFinished);
        if (!self)
            co_return {};
    }
    m_loading = true;
    setModelState(ModelLoadState::loading());
    QCoro::Task<SpeechEngineLoad> loading = m_models->loadInstead(path);
    const SpeechEngineLoad loaded = co_await loading;
    if (!self)
        co_return loaded.error;
    m_loading = false;
    QString error;
    if (loaded.engine) {
        m_engine = loaded.engine;
        setModelState(ModelLoadState::ready());
        SpeechModelManager::storeModelPath(path);
    } else {
        error = loaded.error.isEmpty()
            ? QCoreApplication::translate("SpeechTranscriber", "The speech model could not be loaded.")
            : loaded.error;
        // The model loaded before stays in use; without one, the failure is the model's state.
        setModelState(m_engine ? ModelLoadState::ready() : ModelLoadState::failed(error));
    }
    Q_EMIT modelLoadFinished();
    Q_EMIT modelFileSwitched(path, error);
    co_return error;
}

QCoro::Task<QString> SpeechTranscriber::useStoredModelFile()
{
    QPointer<SpeechTranscriber> self(this);
    const QString stored = SpeechModelManager::storedModelPath();
    if (stored.isEmpty() || !SpeechModelManager::defaultCustomModelPath().isEmpty())
        co_return {};
    QFuture<QString> checking
        = EngineThread::run([stored] { return SpeechModelValidator::validate(stored, std::nullopt); });
    const QString error = co_await checking;
    if (!self)
        co_return {};
    if (error.isEmpty()) {
        m_models->setCustomModelPath(stored);
        co_return {};
    }
    // Forgotten, so the user hears of it once; choosing the file again brings it back.
    qCWarning(lcCapture) << "The remembered speech model file cannot be used:" << error;
    SpeechModelManager::storeModelPath({});
    co_return QCoreApplication::translate(
        "SpeechTranscriber", "The speech model you chose can't be used any more, so Quimbly uses its default model. %1")
        .arg(error);
}

// Starting -------------------------------------------------------------------------------------------------------

QCoro::Task<> SpeechTranscriber::startRecording(RecordingSource source)
{
    if (m_isRecording || m_starting)
        co_return;
    QPointer<SpeechTranscriber> self(this);
    m_starting = true;
    setSource(source);
    // A model switch under way finishes first, so that the recording and its final pass use one model.
    if (m_loading && m_engine) {
        co_await qCoro(this, &SpeechTranscriber::modelLoadFinished);
        if (!self)
            co_return;
    }
    if (source == RecordingSource::microphone)
        co_await startMicrophone();
    else
        co_await startSystemAudio();
    if (!self)
        co_return;
    m_starting = false;
    if (!m_isRecording)
        applyPendingModelFile();
}

QCoro::Task<> SpeechTranscriber::startMicrophone()
{
    QPointer<SpeechTranscriber> self(this);
    setMicPermission(m_audio->microphoneStatus());
    if (m_micPermission == MicPermissionStatus::notDetermined) {
        QCoro::Task<MicPermissionStatus> asking = m_audio->requestMicrophone();
        const MicPermissionStatus answer = co_await asking;
        if (!self)
            co_return;
        setMicPermission(answer);
    }
    if (m_micPermission != MicPermissionStatus::granted)
        co_return;

    if (!m_engine) {
        co_await prepareModelIfNeeded();
        if (!self || !m_engine)
            co_return;
    }
    if (!m_engine->hasTokenizer())
        co_return;

    releaseCapture();
    setLiveText(QString());
    setAudioEnergy({});
    setTranscriptionProgress(0); // the last recording's final pass is no measure of this one

    const quint64 generation = ++m_streamGeneration;
    // Called on the streaming transcriber's thread; the state is published on the main thread. The streaming
    // transcriber is destroyed (its thread joined) before this object, so `this` is alive when this runs.
    auto onState = [this, generation](const StreamingState &state) {
        QMetaObject::invokeMethod(
            this, [this, generation, state] { onStreamingState(generation, state); }, Qt::QueuedConnection);
    };
    m_streamTranscriber = std::make_unique<StreamingTranscriber>(
        m_engine, liveDecodingOptions(), m_streamingSettings, std::move(onState));
    openSpool(RecordingSource::microphone);
    if (m_spool) {
        // What is synced to the spool need not stay in memory too: a long dictation is held on disk, not twice.
        m_streamTranscriber->setStoredElsewhere([spool = m_spool] { return size_t(spool->syncedSamples()); });
    }
    QFuture<QString> finished = m_streamTranscriber->start();

    StreamingTranscriber *stream = m_streamTranscriber.get();
    const QString error
        = m_audio->startMicrophone([stream, spool = m_spool](const float *chunk, qsizetype count, float) {
              if (spool)
                  spool->append(chunk, count);
              stream->appendSamples({ chunk, size_t(count) });
          });
    if (!error.isEmpty()) {
        qCWarning(lcCapture) << "Microphone recording did not start:" << error;
        discardSpool();
        ++m_streamGeneration;
        m_streamTranscriber.reset();
        setModelState(ModelLoadState::failed(error));
        co_return;
    }
    m_streamFinished = finished;
    setRecording(true);
    watchStream(finished, generation);
}

QCoro::Task<> SpeechTranscriber::watchStream(QFuture<QString> finished, quint64 generation)
{
    QPointer<SpeechTranscriber> self(this);
    const QString error = co_await finished;
    if (!self || generation != m_streamGeneration || error.isEmpty())
        co_return;
    qCWarning(lcCapture) << "Live recognition failed:" << error;
    setModelState(ModelLoadState::failed(error));
}

void SpeechTranscriber::onStreamingState(quint64 generation, const StreamingState &state)
{
    if (generation != m_streamGeneration || !m_streamTranscriber)
        return;
    setLiveText(liveCaption(state));
    // The engine measures voice in decibel steps; the meter everywhere shows RMS × 4.
    QList<float> energy;
    energy.reserve(state.bufferEnergy.size());
    for (const float level : state.bufferEnergy)
        energy.append(VoiceActivity::meterLevel(level));
    setAudioEnergy(energy);
}

QCoro::Task<> SpeechTranscriber::startSystemAudio()
{
    QPointer<SpeechTranscriber> self(this);
    QCoro::Task<bool> asking = m_audio->requestSystemAudio();
    const bool allowed = co_await asking;
    if (!self)
        co_return;
    if (!allowed) {
        setModelState(ModelLoadState::failed(systemAudioRefused()));
        co_return;
    }
    if (!m_engine) {
        co_await prepareModelIfNeeded();
        if (!self || !m_engine)
            co_return;
    }

    releaseCapture();
    setLiveText(QString());
    setAudioEnergy({});
    setTranscriptionProgress(0); // the last recording's final pass is no measure of this one

    const std::shared_ptr<SystemAudioRecorder> recorder = m_audio->createSystemAudioRecorder();
    openSpool(RecordingSource::systemAudio);
    if (m_spool) {
        recorder->setChunkObserver(
            [spool = m_spool](const float *chunk, qsizetype count) { spool->append(chunk, count); });
        // What is synced to the spool need not stay in memory too: a long call is held on disk, not in memory.
        recorder->setStoredElsewhere([spool = m_spool] { return spool->syncedSamples(); });
    }
    QCoro::Task<std::optional<SystemAudioRecorder::CaptureError>> starting = m_audio->startSystemAudio(*recorder);
    const std::optional<SystemAudioRecorder::CaptureError> error = co_await starting;
    if (!self)
        co_return;
    if (error) {
        qCWarning(lcCapture) << "System audio recording did not start:" << error->localizedDescription();
        discardSpool();
        setModelState(ModelLoadState::failed(error->localizedDescription()));
        co_return;
    }
    // The recording goes on after a loss, so that what came before it is still transcribed and saved.
    connect(
        recorder.get(), &SystemAudioRecorder::failed, this, [this, recorder = recorder.get()](const QString &reason) {
            if (m_systemRecorder.get() == recorder)
                Q_EMIT errorOccurred(callAudioLost(reason));
        });
    m_systemRecorder = recorder;
    m_callJob = std::make_shared<CallJob>();
    setRecording(true);
    runCallLoop(recorder, m_callJob);
}

// Live transcription of a call -----------------------------------------------------------------------------------

QCoro::Task<> SpeechTranscriber::runCallLoop(
    std::shared_ptr<SystemAudioRecorder> recorder, std::shared_ptr<CallJob> job)
{
    QPointer<SpeechTranscriber> self(this);
    CallWindowCommitter committer;
    while (self && !job->cancelled) {
        qint64 dropped = 0;
        std::vector<float> buffered;
        recorder->withLock([&](const SystemAudioRecorder::Buffers &buffers) {
            dropped = buffers.droppedSamples;
            buffered = buffers.samples;
            return 0;
        });
        const qint64 total = dropped + qint64(buffered.size());
        const std::optional<qint64> windowStart = committer.windowStart(dropped, qint64(buffered.size()));
        if (!windowStart) {
            co_await QCoro::sleepFor(callLoopIdle);
            continue;
        }

        auto window = std::make_shared<std::vector<float>>(buffered.begin() + *windowStart, buffered.end());
        buffered = {};
        const std::shared_ptr<SpeechEngine> engine = m_engine;
        DecodingOptions options = liveDecodingOptions();
        // A window over 30 s is committed whole, so all of it must have been read.
        options.singleEncoderPass = false;
        // The job is started before it is awaited: temporaries inside a co_await expression are not safe with
        // every compiler we build with.
        QFuture<RecognitionOutcome> recognising = EngineThread::run(
            [engine, window, options, job] { return engine->transcribe(*window, options, &job->cancelled); });
        const RecognitionOutcome outcome = co_await recognising;
        if (!self || job->cancelled)
            co_return;
        if (!outcome.ok())
            qCWarning(lcCapture) << "Recognition of the call window failed:" << outcome.error;
        const CallWindowCommitter::Step step
            = committer.take(outcome.ok() ? outcome.allSegments() : QList<SpeechSegment>(), total);
        if (step.discardUpTo)
            recorder->discard(*step.discardUpTo);
        setLiveText(step.caption);
        setAudioEnergy(recorder->energyWindow());
    }
}

// Stopping -------------------------------------------------------------------------------------------------------

QCoro::Task<> SpeechTranscriber::stopCapture()
{
    if (!m_isRecording)
        co_return;
    QPointer<SpeechTranscriber> self(this);
    if (m_source == RecordingSource::systemAudio) {
        if (m_callJob)
            m_callJob->cancelled = true;
        if (m_systemRecorder)
            m_systemRecorder->stop();
    } else {
        m_audio->stopMicrophone();
        if (m_streamTranscriber) {
            m_streamTranscriber->stop();
            const QFuture<QString> finished = m_streamFinished;
            co_await finished;
            if (!self)
                co_return;
        }
        // Cancels the job that watched the stream, and any state still on its way.
        ++m_streamGeneration;
    }
    // The capture has delivered its last chunk: all of it goes to the disk before the final pass starts.
    if (m_spool)
        m_spool->close();
    setRecording(false);
}

void SpeechTranscriber::openSpool(RecordingSource source)
{
    m_spool.reset();
    if (m_recordingsDirectory.isEmpty())
        return;
    QString error;
    std::unique_ptr<RecordingSpool> spool
        = RecordingSpool::create(m_recordingsDirectory, source, QDateTime::currentDateTimeUtc(), &error);
    if (!spool) {
        Q_EMIT errorOccurred(error);
        return;
    }
    // Emitted on the spool's writer thread; delivered here on the main thread, once per recording.
    connect(spool.get(), &RecordingSpool::failed, this, [this, spool = spool.get()](const QString &message) {
        if (m_spool.get() == spool)
            Q_EMIT errorOccurred(message);
    });
    m_spool = std::move(spool);
}

void SpeechTranscriber::discardSpool()
{
    if (m_spool)
        m_spool->discard();
    m_spool.reset();
}

void SpeechTranscriber::releaseCapture()
{
    if (m_callJob)
        m_callJob->cancelled = true;
    m_callJob.reset();
    m_systemRecorder.reset();
    if (m_streamTranscriber) {
        m_audio->stopMicrophone();
        ++m_streamGeneration;
        m_streamTranscriber.reset();
    }
    m_streamFinished = {};
}

QCoro::Task<FinalTranscription> SpeechTranscriber::finishRecording()
{
    QPointer<SpeechTranscriber> self(this);
    m_finishing = true;
    co_await stopCapture();
    if (!self)
        co_return {};
    FinalTranscription result = co_await buildFinalTranscription();
    if (self) {
        if (m_spool && !m_spoolUnreadable)
            result.spoolPath = m_spool->recording().infoPath;
        m_spoolUnreadable = false;
        m_spool.reset(); // its files stay until the session has saved the note
        releaseCapture();
        m_finishing = false;
        applyPendingModelFile();
    }
    co_return result;
}

QCoro::Task<QString> SpeechTranscriber::stopRecording()
{
    QPointer<SpeechTranscriber> self(this);
    m_finishing = true;
    co_await stopCapture();
    if (!self)
        co_return {};
    discardSpool(); // a cancelled recording is not to come back after a crash
    releaseCapture();
    m_finishing = false;
    applyPendingModelFile();
    co_return m_liveText;
}

// Final pass -----------------------------------------------------------------------------------------------------

void SpeechTranscriber::setTranscriptionProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (qFuzzyCompare(progress + 1, m_transcriptionProgress + 1))
        return;
    m_transcriptionProgress = progress;
    Q_EMIT transcriptionProgressChanged();
}

void SpeechTranscriber::spoolUnreadable(const QString &reason)
{
    qCWarning(lcCapture) << "The recording's spool cannot be read back:" << reason;
    m_spoolUnreadable = true;
    Q_EMIT errorOccurred(QCoreApplication::translate("SpeechTranscriber",
        "The recording couldn't be read back from disk (%1). It is kept and transcribed again at the next start.")
                             .arg(reason));
}

std::shared_ptr<const SampleSource> SpeechTranscriber::takeCapturedAudio()
{
    std::vector<float> captured;
    qint64 total = 0;
    qint64 onDiskOnly = 0; // samples from the start that live only in the spool
    if (m_source == RecordingSource::systemAudio) {
        if (m_systemRecorder) {
            onDiskOnly = m_systemRecorder->firstKeptSample();
            captured = m_systemRecorder->takeFullSamples();
        }
        total = onDiskOnly + qint64(captured.size());
    } else if (m_streamTranscriber) {
        total = qint64(m_streamTranscriber->sampleCount());
        onDiskOnly = qint64(m_streamTranscriber->firstKeptSample());
        captured = m_streamTranscriber->takeSamples();
    }
    // When all of it is on disk, the pass reads it from there a window at a time: the copy in memory goes first,
    // so a long recording is never held whole. A spool that failed on the way still holds the start that memory no
    // longer has; the two are put together in memory, as the recording went on there.
    const bool allOnDisk = m_spool && total > 0 && !m_spool->hasFailed() && m_spool->syncedSamples() == total;
    if (!m_spool || (!allOnDisk && onDiskOnly == 0))
        return std::make_shared<MemorySampleSource>(std::move(captured));
    if (allOnDisk)
        captured = {};
    QString error;
    std::shared_ptr<SpoolSampleSource> spooled = m_spool->recording().openAudio(&error);
    if (spooled && !allOnDisk && spooled->sampleCount() < onDiskOnly)
        error = QStringLiteral("it is shorter than what was written");
    if (spooled && error.isEmpty()) {
        if (allOnDisk)
            return spooled;
        std::optional<std::vector<float>> start = spooled->readRange(0, onDiskOnly, &error);
        if (start) {
            start->insert(start->end(), captured.begin(), captured.end());
            return std::make_shared<MemorySampleSource>(std::move(*start));
        }
    }
    // The audio is still on disk: the spool is kept for the next start to recover, whatever this pass makes.
    spoolUnreadable(error);
    return std::make_shared<MemorySampleSource>(std::move(captured));
}

QCoro::Task<FinalTranscription> SpeechTranscriber::buildFinalTranscription()
{
    QPointer<SpeechTranscriber> self(this);
    // The recording is read from its spool by recognition and then by diarization, a window or a block at a time;
    // what memory still holds (the microphone's own buffer) is handed over rather than copied, since capture has
    // stopped.
    std::shared_ptr<const SampleSource> audio;
    if (m_engine)
        audio = takeCapturedAudio();
    const auto spooled = std::dynamic_pointer_cast<const SpoolSampleSource>(audio);
    const bool passRuns = audio && audio->sampleCount() >= FinalPass::minimumSamples;
    if (passRuns)
        setTranscriptionProgress(0);
    FinalPass::ProgressHandler progress = [self](double share) {
        if (self)
            self->setTranscriptionProgress(share);
    };
    QCoro::Task<FinalPass::Outcome> running
        = FinalPass::run(m_engine, currentDecodingOptions(DecodingOptions::ChunkingStrategy::voiceActivity), m_diarizer,
            std::move(audio), m_liveText, std::move(progress));
    const FinalPass::Outcome outcome = co_await running;
    if (self && !outcome.error.isEmpty())
        Q_EMIT errorOccurred(outcome.error);
    // What could not be read is still on disk: the note is made of what the pass had, and the spool stays.
    if (self && spooled && spooled->hasFailed())
        m_spoolUnreadable = true;
    co_return outcome.transcription;
}

QCoro::Task<std::optional<FinalTranscription>> SpeechTranscriber::transcribeRecording(
    std::shared_ptr<const SampleSource> audio)
{
    QPointer<SpeechTranscriber> self(this);
    co_await prepareModelIfNeeded();
    if (!self || !m_engine)
        co_return std::nullopt;
    QCoro::Task<FinalPass::Outcome> running
        = FinalPass::run(m_engine, currentDecodingOptions(DecodingOptions::ChunkingStrategy::voiceActivity), m_diarizer,
            std::move(audio), QString(), [](double) {});
    const FinalPass::Outcome outcome = co_await running;
    if (self && !outcome.error.isEmpty())
        Q_EMIT errorOccurred(outcome.error);
    co_return outcome.transcription;
}
