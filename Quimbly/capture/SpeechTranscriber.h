#pragma once

#include "DecodingOptions.h"
#include "MicPermissionStatus.h"
#include "ModelLoadState.h"
#include "RecordingTranscriber.h"
#include "SpeechEngine.h"
#include "StreamingTranscriber.h"

#include <QCoroTask>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class AudioAccess;
class DiarizationEngine;
class DiarizationService;
class RecordingSpool;
class SampleSource;
class SpeechModelManager;
class SystemAudioRecorder;

/**
 * Everything between the record button and the finished transcript: loads the speech model, captures the
 * microphone or what other applications play, publishes a cleaned live caption and an audio-level trace while
 * recording, and after the recording runs one final recognition pass over all of it, followed by speaker
 * diarization and dialogue building.
 *
 * The call loop's commit rule is CallWindowCommitter's and the final pass is FinalPass; failures there and a lost
 * call-audio stream are reported through errorOccurred, while what was recorded is kept.
 *
 * Lives on the main thread and publishes only there. Recognition runs on engine threads; jobs hold the
 * transcriber weakly, so once it is destroyed nothing more is published.
 *
 * Every published level (audioEnergy) is on the meter scale of AudioLevel: RMS × 4, at most 1.
 */
class SpeechTranscriber : public RecordingTranscriber {
    Q_OBJECT
    Q_PROPERTY(ModelLoadState modelState READ modelState NOTIFY modelStateChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(MicPermissionStatus micPermission READ micPermission NOTIFY micPermissionChanged)
    Q_PROPERTY(QString liveText READ liveText NOTIFY liveTextChanged)
    Q_PROPERTY(QList<float> audioEnergy READ audioEnergy NOTIFY audioEnergyChanged)
    Q_PROPERTY(RecordingSource source READ source NOTIFY sourceChanged)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadProgressChanged)
    Q_PROPERTY(double transcriptionProgress READ transcriptionProgress NOTIFY transcriptionProgressChanged)
public:
    static constexpr int sampleRate = 16000;

    /** Uses the built-in diarization engine. */
    explicit SpeechTranscriber(QObject *parent = nullptr);
    explicit SpeechTranscriber(std::unique_ptr<DiarizationEngine> diarizationEngine, QObject *parent = nullptr);
    ~SpeechTranscriber() override;

    [[nodiscard]] ModelLoadState modelState() const override { return m_modelState; }
    [[nodiscard]] bool isRecording() const override { return m_isRecording; }
    [[nodiscard]] MicPermissionStatus micPermission() const override { return m_micPermission; }
    /** Records a permission state learnt elsewhere (the main window asks when it is first shown). */
    void setMicPermission(MicPermissionStatus status) override;
    [[nodiscard]] QString liveText() const { return m_liveText; }
    /** Recent audio levels, oldest first. */
    [[nodiscard]] QList<float> audioEnergy() const { return m_audioEnergy; }
    [[nodiscard]] RecordingSource source() const { return m_source; }
    /** Fraction of the model downloaded while a download runs. */
    [[nodiscard]] double downloadProgress() const;
    /** Share of the recording the final pass has recognised (0 to 1); 0 until a final pass starts. */
    [[nodiscard]] double transcriptionProgress() const { return m_transcriptionProgress; }

    /** Makes sure the speech model is loaded; waits for a load already running instead of starting another. */
    QCoro::Task<> prepareModelIfNeeded() override;
    /**
     * Switches to the model file at `path` (empty: the default model). The file is checked first; a file that
     * cannot be used changes nothing and its reason is returned, worded for the user. While a recording runs
     * (from its start until its final pass is done) the switch waits for it to end: pendingModelFile() says so
     * and modelFileSwitched() reports how it went. A switch that succeeds is remembered for the next start.
     */
    QCoro::Task<QString> useModelFile(const QString &path);
    /** The file a switch waits to apply (empty text: the default model); nullopt when none waits. */
    [[nodiscard]] std::optional<QString> pendingModelFile() const { return m_pendingModelFile; }
    /**
     * Uses the model file the user chose in an earlier run, unless the command line or QUIMBLY_SPEECH_MODEL names
     * one. A remembered file that has gone or can no longer be used is forgotten and the default model is used;
     * the returned text (empty when all is well) tells the user so. Loads nothing: preparation does that.
     */
    QCoro::Task<QString> useStoredModelFile();
    /** Starts capturing from the source; does nothing while a recording runs. */
    QCoro::Task<> startRecording(RecordingSource source) override;
    /** Ends the recording and produces its final transcription. */
    QCoro::Task<FinalTranscription> finishRecording() override;
    /** Ends the recording without a final pass (a cancelled recording); returns the live caption. */
    QCoro::Task<QString> stopRecording() override;
    /** Stops capturing; the captured audio stays for the final pass. */
    QCoro::Task<> stopCapture();
    /** The final pass over everything captured: recognition, languages, diarization and dialogue. */
    QCoro::Task<FinalTranscription> buildFinalTranscription();

    [[nodiscard]] QString recordingsDirectory() const override { return m_recordingsDirectory; }
    /** Recordings started from now on are spooled there as they run (see RecordingSpool). */
    void setRecordingsDirectory(const QString &directory) override { m_recordingsDirectory = directory; }
    QCoro::Task<std::optional<FinalTranscription>> transcribeRecording(
        std::shared_ptr<const SampleSource> audio) override;
    /** The spool of the current recording, while it is written (null when it is not spooled). */
    [[nodiscard]] RecordingSpool *spool() const { return m_spool.get(); }

    /** Where the model comes from (folder, download host, a file of the user's own). */
    [[nodiscard]] SpeechModelManager *modelManager() const { return m_models; }
    [[nodiscard]] AudioAccess *audioAccess() const { return m_audio; }
    /** Replaces the audio services (another sound server, or audio a test provides); not while recording. */
    void setAudioAccess(AudioAccess *access);
    [[nodiscard]] StreamingSettings streamingSettings() const { return m_streamingSettings; }
    /** Tuning of live recognition for the next microphone recording. */
    void setStreamingSettings(const StreamingSettings &settings) { m_streamingSettings = settings; }
    /** The recorder of the current or last call recording, while the transcriber keeps it. */
    [[nodiscard]] SystemAudioRecorder *systemAudioRecorder() const { return m_systemRecorder.get(); }

    /** The decoding options for a recognition now, with the language setting read afresh. */
    [[nodiscard]] static DecodingOptions currentDecodingOptions(
        DecodingOptions::ChunkingStrategy chunking = DecodingOptions::ChunkingStrategy::none);
    /**
     * The options of the live passes (caption and call loop): the encoder runs over the audio actually there
     * instead of a padded 30 s window, which keeps the caption close behind the speaker. The final pass, which
     * makes the note, keeps full windows.
     */
    [[nodiscard]] static DecodingOptions liveDecodingOptions();
    /** The live caption of a streaming state: confirmed and unconfirmed texts joined, then cleaned. */
    [[nodiscard]] static QString liveCaption(const StreamingState &state);

Q_SIGNALS:
    void modelStateChanged();
    void isRecordingChanged();
    void micPermissionChanged();
    void liveTextChanged();
    void audioEnergyChanged();
    void sourceChanged();
    void downloadProgressChanged();
    void transcriptionProgressChanged();
    /** A model load job has ended (whatever its outcome); waiters for a running load resume on it. */
    void modelLoadFinished();
    void pendingModelFileChanged();
    /** A switch of model file has ended; `error` is empty when `path` (empty: the default) is now in use. */
    void modelFileSwitched(const QString &path, const QString &error);

private:
    struct CallJob {
        std::atomic_bool cancelled = false;
    };

    void setModelState(const ModelLoadState &state);
    void setRecording(bool recording);
    void setLiveText(const QString &text);
    void setAudioEnergy(const QList<float> &energy);
    void setSource(RecordingSource source);

    QCoro::Task<> loadModel();
    QCoro::Task<QString> switchModelFile(QString path);
    /** Applies a switch that waited for the recording, once nothing records any more. */
    void applyPendingModelFile();
    [[nodiscard]] bool recordingBusy() const { return m_isRecording || m_starting || m_finishing; }
    QCoro::Task<> startMicrophone();
    QCoro::Task<> startSystemAudio();
    QCoro::Task<> watchStream(QFuture<QString> finished, quint64 generation);
    QCoro::Task<> runCallLoop(std::shared_ptr<SystemAudioRecorder> recorder, std::shared_ptr<CallJob> job);
    void onStreamingState(quint64 generation, const StreamingState &state);
    void releaseCapture();
    /** Starts the current recording's spool; without one (no folder, or it cannot be written) it runs in memory. */
    void openSpool(RecordingSource source);
    /** Ends the spool of a recording that never started, leaving nothing behind. */
    void discardSpool();
    /**
     * The captured recording for the final pass: read from the spool as the pass goes when all of it is there, else
     * (the spool failed on the way) put together in memory.
     */
    std::shared_ptr<const SampleSource> takeCapturedAudio();
    /** Tells the user the spool could not be read back; it stays on disk for the next start to recover. */
    void spoolUnreadable(const QString &reason);
    void setTranscriptionProgress(double progress);

    ModelLoadState m_modelState;
    bool m_isRecording = false;
    MicPermissionStatus m_micPermission = MicPermissionStatus::notDetermined;
    QString m_liveText;
    QList<float> m_audioEnergy;
    double m_transcriptionProgress = 0;
    RecordingSource m_source = RecordingSource::microphone;

    std::shared_ptr<SpeechEngine> m_engine;
    bool m_loading = false;
    bool m_starting = false;
    /** From the end of capture until the final pass (or the cancel) is done: the recording still uses the model. */
    bool m_finishing = false;
    std::optional<QString> m_pendingModelFile;
    std::unique_ptr<StreamingTranscriber> m_streamTranscriber;
    QFuture<QString> m_streamFinished;
    /** Identifies the current stream; callbacks and jobs of an older one are ignored. */
    quint64 m_streamGeneration = 0;
    std::shared_ptr<SystemAudioRecorder> m_systemRecorder;
    std::shared_ptr<CallJob> m_callJob;
    DiarizationService *m_diarizer;
    QString m_recordingsDirectory;
    /** Shared with the capture callbacks, which may still hold it for a moment after the capture stops. */
    std::shared_ptr<RecordingSpool> m_spool;
    bool m_spoolUnreadable = false;

    SpeechModelManager *m_models;
    AudioAccess *m_audio;
    StreamingSettings m_streamingSettings;
};
