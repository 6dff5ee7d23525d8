#pragma once

#include "MicPermissionStatus.h"
#include "MicrophoneCapture.h"
#include "SystemAudioRecorder.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

/**
 * The audio services a recording reaches through the sound server: microphone permission and capture, and
 * access to what other applications play. The transcriber goes through this object so that tests can hand it
 * audio of their own instead.
 */
class AudioAccess : public QObject {
    Q_OBJECT
public:
    /** server: a sound server address (empty: the user's own). */
    explicit AudioAccess(const QString &server = {}, QObject *parent = nullptr);
    ~AudioAccess() override;

    [[nodiscard]] virtual MicPermissionStatus microphoneStatus();
    virtual QCoro::Task<MicPermissionStatus> requestMicrophone();
    /**
     * Starts recording the default input and hands every chunk to the consumer, on the capture's thread.
     * Returns the reason when recording cannot start, else an empty text.
     */
    virtual QString startMicrophone(MicrophoneCapture::ChunkConsumer consumer);
    /** Stops the microphone; once it returns, the consumer is not called again. */
    virtual void stopMicrophone();

    /** Whether what other applications play can be recorded. */
    virtual QCoro::Task<bool> requestSystemAudio();
    /** A recorder for one call recording; not yet started. */
    [[nodiscard]] virtual std::shared_ptr<SystemAudioRecorder> createSystemAudioRecorder();
    /** Starts a recorder made by createSystemAudioRecorder(); the error when it cannot. */
    virtual QCoro::Task<std::optional<SystemAudioRecorder::CaptureError>> startSystemAudio(
        SystemAudioRecorder &recorder);

Q_SIGNALS:
    /** The microphone recording ended on its own (the input went away, for instance). */
    void microphoneFailed(const QString &reason);

private:
    QString m_server;
    std::unique_ptr<MicrophoneCapture> m_microphone;
};
