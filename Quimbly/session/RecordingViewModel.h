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

private:
    void startTimer();
    void stopTimer();
    void tick();
    void setElapsed(double elapsed);
    void setSaving(bool saving);
    void setLastError(const QString &message);
    QCoro::Task<> enrichInBackground(QPointer<Note> note);

    QPointer<RecordingTranscriber> m_transcriber;
    double m_elapsed = 0;
    bool m_isSaving = false;
    QString m_lastError;
    QDateTime m_startDate;
    QElapsedTimer m_clock; ///< runs from m_startDate, immune to wall-clock jumps
    QTimer m_timer;
};
