#pragma once

#include "RecordingViewModel.h"
#include "StagedTranscriber.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

/**
 * A recording session over a staged transcriber for the QML tests: the tests start and stop recordings and publish
 * the transcriber's state, and hand the session to the screens as the window would.
 */
class RecordingFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *session READ session CONSTANT)
public:
    explicit RecordingFixture(QObject *parent = nullptr)
        : QObject(parent)
        , m_transcriber(new StagedTranscriber)
        , m_session(m_transcriber, this)
    {
    }

    [[nodiscard]] QObject *session() { return &m_session; }

    /** Starts a recording from "microphone" or "systemAudio". */
    Q_INVOKABLE void start(const QString &source)
    {
        m_session.start(
            source == QLatin1String("systemAudio") ? RecordingSource::systemAudio : RecordingSource::microphone);
    }
    Q_INVOKABLE void stop() { m_transcriber->setRecording(false); }
    [[nodiscard]] Q_INVOKABLE bool isRecording() const { return m_transcriber->isRecording(); }
    Q_INVOKABLE void publish(const QString &name, const QVariant &value)
    {
        m_transcriber->publish(name.toLatin1().constData(), value);
    }
    Q_INVOKABLE void publishLevels(const QVariantList &levels)
    {
        QList<float> values;
        for (const QVariant &level : levels)
            values.append(level.toFloat());
        m_transcriber->publish("audioEnergy", QVariant::fromValue(values));
    }

private:
    StagedTranscriber *m_transcriber;
    RecordingViewModel m_session;
};
