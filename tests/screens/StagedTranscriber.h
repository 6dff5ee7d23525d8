#pragma once

#include "RecordingTranscriber.h"

#include <QCoroTimer>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <chrono>

/**
 * A transcriber whose published state a test sets (source, live caption, levels, final-pass progress), with the
 * suspension a real one has when it starts. The screens read it through the same notifying properties as the
 * real transcriber's.
 */
class StagedTranscriber : public RecordingTranscriber {
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(RecordingSource source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(QString liveText MEMBER liveText NOTIFY liveTextChanged)
    Q_PROPERTY(QList<float> audioEnergy MEMBER audioEnergy NOTIFY audioEnergyChanged)
    Q_PROPERTY(double transcriptionProgress MEMBER transcriptionProgress NOTIFY transcriptionProgressChanged)
public:
    RecordingSource source = RecordingSource::microphone;
    QString liveText;
    QList<float> audioEnergy;
    double transcriptionProgress = 0;

    [[nodiscard]] bool isRecording() const override { return m_recording; }
    void setMicPermission(MicPermissionStatus) override { }
    void setRecording(bool recording)
    {
        m_recording = recording;
        Q_EMIT isRecordingChanged();
    }
    /** Publishes a new value, as the transcriber does when its state changes. */
    void publish(const char *name, const QVariant &value) { setProperty(name, value); }

    QCoro::Task<> startRecording(RecordingSource from) override
    {
        const QPointer<StagedTranscriber> self(this);
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        if (!self)
            co_return;
        publish("source", QVariant::fromValue(from));
        setRecording(true);
    }
    QCoro::Task<QString> stopRecording() override
    {
        setRecording(false);
        co_return liveText;
    }
    QCoro::Task<FinalTranscription> finishRecording() override
    {
        setRecording(false);
        co_return FinalTranscription();
    }

Q_SIGNALS:
    void isRecordingChanged();
    void sourceChanged();
    void liveTextChanged();
    void audioEnergyChanged();
    void transcriptionProgressChanged();

private:
    bool m_recording = false;
};
