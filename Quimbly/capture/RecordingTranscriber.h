#pragma once

#include "DialogueLine.h"
#include "MicPermissionStatus.h"
#include "ModelLoadState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class SampleSource;

/** Where a recording's audio comes from: the microphone, or the audio other applications play (a call). */
enum class RecordingSource { microphone, systemAudio };

/** What a recording turned into once it ended: cleaned text, speaker dialogue and the languages heard. */
struct FinalTranscription {
    QString text;
    QList<DialogueLine> dialogue;
    std::optional<QString> detectedLanguage;
    QStringList detectedLanguages;
    /**
     * The side file of the recording's spool (SpooledRecording), which keeps its audio on disk until the note is
     * saved; empty when the recording was not spooled. Whoever saves the note removes the spool afterwards.
     */
    QString spoolPath;
};

/**
 * The operations of the speech transcriber that a recording session drives. The transcriber publishes its state
 * through notifying properties; the session re-sends every one of their notifications. Main thread only.
 */
class RecordingTranscriber : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    [[nodiscard]] virtual bool isRecording() const = 0;
    /** The last known microphone permission; a transcriber that never checks answers granted. */
    [[nodiscard]] virtual MicPermissionStatus micPermission() const { return MicPermissionStatus::granted; }
    virtual void setMicPermission(MicPermissionStatus status) = 0;
    /** The speech model's state; a transcriber without a model to load is always ready. */
    [[nodiscard]] virtual ModelLoadState modelState() const { return ModelLoadState::ready(); }
    /** Loads the speech model ahead of the first recording, when there is one to load. */
    virtual QCoro::Task<> prepareModelIfNeeded() { co_return; }
    /** Starts capturing; afterwards isRecording() says whether it did (the reason shows in the published state). */
    virtual QCoro::Task<> startRecording(RecordingSource source) = 0;
    /** Ends a recording without a final pass and returns the live caption. */
    virtual QCoro::Task<QString> stopRecording() = 0;
    /** Ends a recording and runs the final recognition, language collection and dialogue building. */
    virtual QCoro::Task<FinalTranscription> finishRecording() = 0;

    /** The folder recordings are spooled to while they run; empty: not spooled. */
    [[nodiscard]] virtual QString recordingsDirectory() const { return {}; }
    virtual void setRecordingsDirectory(const QString & /*directory*/) { }
    /**
     * The final pass over audio recorded earlier (a recording recovered from its spool after the app ended
     * during it), read from disk as the pass goes; nullopt when no pass can run now (the speech model cannot be
     * loaded).
     */
    virtual QCoro::Task<std::optional<FinalTranscription>> transcribeRecording(
        std::shared_ptr<const SampleSource> /*audio*/)
    {
        co_return std::nullopt;
    }

Q_SIGNALS:
    /**
     * Something the user should be told of went wrong during or after a recording (the call audio was lost, the
     * final pass or the speaker diarization failed); the message is for the user. What was recorded is kept.
     */
    void errorOccurred(const QString &message);
};
