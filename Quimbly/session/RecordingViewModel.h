#pragma once

#include "RecordingTranscriber.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <qcoro/qcorotask.h>

class ModelContext;
class Note;

/**
 * One recording at a time, as the main window sees it: starts and cancels recordings, counts the elapsed time
 * for the overlay and, when the user stops, turns the final transcription into a saved note and has it enriched
 * in the background when an AI provider has a key. Main thread only.
 */
class RecordingViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(double elapsed READ elapsed NOTIFY elapsedChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(RecordingTranscriber *transcriber READ transcriber CONSTANT)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(bool isRecovering READ isRecovering NOTIFY isRecoveringChanged)
    Q_PROPERTY(QString recoveryMessage READ recoveryMessage NOTIFY recoveryMessageChanged)
public:
    /** How often the elapsed time is brought up to date, in milliseconds. */
    static constexpr int tickMs = 200;

    /** Drives the given transcriber; one without a parent becomes owned by the model. */
    explicit RecordingViewModel(RecordingTranscriber *transcriber, QObject *parent = nullptr);

    [[nodiscard]] double elapsed() const { return m_elapsed; }
    [[nodiscard]] bool isSaving() const { return m_isSaving; }
    [[nodiscard]] RecordingTranscriber *transcriber() const { return m_transcriber; }
    /** Start of the current (or last) recording; invalid before the first. */
    [[nodiscard]] QDateTime startDate() const { return m_startDate; }
    [[nodiscard]] bool isTimerRunning() const { return m_timer.isActive(); }
    /** The last failure of the current or last recording the user should read; empty once a new one starts. */
    [[nodiscard]] QString lastError() const { return m_lastError; }
    /** The window has shown the error. */
    Q_INVOKABLE void clearError();
    /** Whether recordings left over from an earlier run are being turned into notes. */
    [[nodiscard]] bool isRecovering() const { return m_isRecovering; }
    /** "Recovered a recording from <time>" after the last recovered note; empty once the window has shown it. */
    [[nodiscard]] QString recoveryMessage() const { return m_recoveryMessage; }
    Q_INVOKABLE void clearRecoveryMessage();

    /** The folder recordings of the library in context are spooled to ("recordings" next to the store file). */
    [[nodiscard]] static QString recordingsDirectory(const ModelContext &context);
    /** "Recovered a recording from <time>", the time in the user's time zone. */
    [[nodiscard]] static QString recoveredText(const QDateTime &startedAt);
    /**
     * Called once at start: spools recordings from now on next to the library, and turns every recording an
     * earlier run left unsaved (the app crashed, was killed or lost power) into a note through the same final
     * pass, with the recording's own start time and duration. A spool is deleted only once its note is saved,
     * or when it held no speech. Recovery that brought the app down is tried once more at the next start; after
     * that the audio is kept and the user told where it is.
     */
    QCoro::Task<QList<Note *>> recoverRecordings(ModelContext &context);

    /** Reads the microphone's availability into the transcriber (the sound server is asked off this thread). */
    QCoro::Task<> refreshMicrophoneStatus();

    QCoro::Task<> start(RecordingSource source);
    /** Stops and discards the current recording; nothing is saved. */
    QCoro::Task<> cancel();
    /**
     * Ends the recording and saves it as a new note in the context; null when the cleaned transcript is empty.
     * Enrichment, when a provider has a key, runs afterwards without being waited for.
     */
    QCoro::Task<Note *> finish(ModelContext &context);

Q_SIGNALS:
    void elapsedChanged();
    void isSavingChanged();
    /** The transcriber published a change. */
    void transcriberChanged();
    void lastErrorChanged();
    /** A failure the user should be told of; what was recorded is kept (and saved, when there was any text). */
    void errorOccurred(const QString &message);
    void isRecoveringChanged();
    void recoveryMessageChanged();
    /** A recording left over from an earlier run became this (saved) note. */
    void recordingRecovered(Note *note, const QDateTime &startedAt);

private:
    void startTimer();
    void stopTimer();
    void tick();
    void setElapsed(double elapsed);
    void setSaving(bool saving);
    void setLastError(const QString &message);
    QCoro::Task<> enrichInBackground(QPointer<Note> note);
    /** Saves a note made from a final transcription; removes the recording's spool once the note is on disk. */
    Note *saveNote(ModelContext &context, const QString &transcript, const FinalTranscription &result,
        const QDateTime &createdAt, double duration);
    void removeSpoolWhenSaved(ModelContext &context, const QString &spoolPath, bool saved);
    void reportError(const QString &message);

    QPointer<RecordingTranscriber> m_transcriber;
    double m_elapsed = 0;
    bool m_isSaving = false;
    QString m_lastError;
    bool m_isRecovering = false;
    QString m_recoveryMessage;
    QDateTime m_startDate;
    QElapsedTimer m_clock; ///< runs from m_startDate, immune to wall-clock jumps
    QTimer m_timer;
};
