/*
 * Gives a recording its microphone and call audio from one sound server, whose address is passed
 * to each permission check, capture and recorder made here. One microphone capture is held at a
 * time, while system audio recorders are handed to the caller and not kept.
 */
#include "AudioAccess.h"

#include "MicrophonePermission.h"
#include "ScreenRecordingPermission.h"

#include <QCoreApplication>

AudioAccess::AudioAccess(const QString &server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
}

AudioAccess::~AudioAccess()
{
    // A virtual call made from a destructor runs this class's version, even when the object was
    // created as a subclass.
    stopMicrophone();
}

MicPermissionStatus AudioAccess::microphoneStatus()
{
    return MicrophonePermission::status(m_server);
}

QCoro::Task<MicPermissionStatus> AudioAccess::requestMicrophone()
{
    return MicrophonePermission::request(m_server);
}

QString AudioAccess::startMicrophone(MicrophoneCapture::ChunkConsumer consumer)
{
    // Ends an earlier capture first, so a failed start leaves no microphone held.
    stopMicrophone();
    auto microphone = std::make_unique<MicrophoneCapture>(m_server);
    microphone->setChunkConsumer(std::move(consumer));
    microphone->setKeepsSamples(false); // the consumer is handed every chunk and keeps what it needs
    if (!microphone->start()) {
        const QString error = microphone->errorString();
        return error.isEmpty() ? QCoreApplication::translate("AudioAccess", "The microphone could not be recorded.")
                               : error;
    }
    // Connected only after a successful start, since a failed start is reported through the
    // returned text.
    connect(microphone.get(), &MicrophoneCapture::failed, this, &AudioAccess::microphoneFailed);
    m_microphone = std::move(microphone);
    return {};
}

void AudioAccess::stopMicrophone()
{
    if (!m_microphone)
        return;
    m_microphone->stop();
    m_microphone->setChunkConsumer({});
    m_microphone.reset();
}

QCoro::Task<bool> AudioAccess::requestSystemAudio()
{
    return ScreenRecordingPermission::request(m_server);
}

std::shared_ptr<SystemAudioRecorder> AudioAccess::createSystemAudioRecorder()
{
    return std::make_shared<SystemAudioRecorder>(m_server);
}

QCoro::Task<std::optional<SystemAudioRecorder::CaptureError>> AudioAccess::startSystemAudio(
    SystemAudioRecorder &recorder)
{
    return recorder.start();
}
