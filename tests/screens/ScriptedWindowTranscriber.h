#pragma once

#include "RecordingTranscriber.h"

#include <QCoroTimer>
#include <QPointer>
#include <chrono>

/**
 * A transcriber the window tests script: how long a start takes, whether the microphone is allowed, whether the
 * model failed, and what the final pass returns. It suspends where a real one does.
 */
class ScriptedWindowTranscriber : public RecordingTranscriber {
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
public:
    std::chrono::milliseconds startDelay { 20 };
    MicPermissionStatus permission = MicPermissionStatus::granted;
    ModelLoadState model = ModelLoadState::ready();
    FinalTranscription result;
    int starts = 0;
    int stops = 0;
    int finishes = 0;
    int prepares = 0;
    RecordingSource lastSource = RecordingSource::microphone;

    [[nodiscard]] bool isRecording() const override { return m_recording; }
    [[nodiscard]] MicPermissionStatus micPermission() const override { return permission; }
    // The session reads the real microphone state into the transcriber; the script keeps its own answer.
    void setMicPermission(MicPermissionStatus) override { }
    [[nodiscard]] ModelLoadState modelState() const override { return model; }
    QCoro::Task<> prepareModelIfNeeded() override
    {
        ++prepares;
        co_return;
    }

    QCoro::Task<> startRecording(RecordingSource source) override
    {
        ++starts;
        lastSource = source;
        const QPointer<ScriptedWindowTranscriber> self(this);
        co_await QCoro::sleepFor(startDelay);
        if (self && !model.isFailed())
            setRecording(true);
    }
    QCoro::Task<QString> stopRecording() override
    {
        ++stops;
        const QPointer<ScriptedWindowTranscriber> self(this);
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        if (self)
            setRecording(false);
        co_return QString();
    }
    QCoro::Task<FinalTranscription> finishRecording() override
    {
        ++finishes;
        const QPointer<ScriptedWindowTranscriber> self(this);
        co_await QCoro::sleepFor(std::chrono::milliseconds(30));
        if (!self)
            co_return FinalTranscription();
        setRecording(false);
        co_return result;
    }

Q_SIGNALS:
    void isRecordingChanged();

private:
    void setRecording(bool recording)
    {
        m_recording = recording;
        Q_EMIT isRecordingChanged();
    }
    bool m_recording = false;
};
