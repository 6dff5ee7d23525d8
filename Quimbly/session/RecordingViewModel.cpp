#include "RecordingViewModel.h"
#include "SessionLog.h"

#include "AIPreferences.h"
#include "AIService.h"
#include "LanguageRecognizer.h"
#include "MicrophonePermission.h"
#include "ModelContext.h"
#include "Note.h"
#include "TranscriptFormatter.h"

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QUuid>

namespace {

constexpr int provisionalTitleCharacters = 48;

} // namespace

RecordingViewModel::RecordingViewModel(RecordingTranscriber *transcriber, QObject *parent)
    : QObject(parent)
    , m_transcriber(transcriber)
{
    Q_ASSERT(transcriber);
    if (!transcriber->parent())
        transcriber->setParent(this);

    // Every notifying property of the transcriber reaches observers of the model too.
    const QMetaObject *meta = transcriber->metaObject();
    const QMetaMethod forward = QMetaMethod::fromSignal(&RecordingViewModel::transcriberChanged);
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal())
            connect(transcriber, property.notifySignal(), this, forward);
    }

    connect(transcriber, &RecordingTranscriber::errorOccurred, this, [this](const QString &message) {
        qCWarning(lcSession).noquote() << message;
        setLastError(message);
        Q_EMIT errorOccurred(message);
    });

    m_timer.setInterval(tickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RecordingViewModel::tick);
}

QCoro::Task<> RecordingViewModel::refreshMicrophoneStatus()
{
    const QPointer<RecordingViewModel> self(this);
    const MicPermissionStatus status = co_await MicrophonePermission::request();
    if (self && m_transcriber)
        m_transcriber->setMicPermission(status);
}

void RecordingViewModel::clearError()
{
    setLastError({});
}

void RecordingViewModel::setLastError(const QString &message)
{
    if (m_lastError == message)
        return;
    m_lastError = message;
    Q_EMIT lastErrorChanged();
}

QCoro::Task<> RecordingViewModel::start(RecordingSource source)
{
    setLastError({});
    m_startDate = QDateTime::currentDateTimeUtc();
    m_clock.start();
    setElapsed(0);
    startTimer();

    const QPointer<RecordingViewModel> self(this);
    if (m_transcriber)
        co_await m_transcriber->startRecording(source);
    if (!self)
        co_return;
    if (!m_transcriber || !m_transcriber->isRecording())
        stopTimer(); // the transcriber's state says why
}

QCoro::Task<> RecordingViewModel::cancel()
{
    stopTimer();
    if (m_transcriber)
        co_await m_transcriber->stopRecording();
}

QCoro::Task<Note *> RecordingViewModel::finish(ModelContext &context)
{
    // Stop pressed again while the recording is being saved: the transcriber is still recording until its
    // capture has wound down, so a second final pass would save the same recording twice.
    if (m_isSaving)
        co_return nullptr;
    stopTimer();
    setSaving(true);

    const QPointer<RecordingViewModel> self(this);
    const QPointer<ModelContext> store(&context);
    FinalTranscription result;
    if (m_transcriber)
        result = co_await m_transcriber->finishRecording();
    if (!self)
        co_return nullptr;

    const QString transcript = TranscriptFormatter::cleanTranscript(result.text);
    if (transcript.isEmpty() || !store) {
        setSaving(false);
        co_return nullptr;
    }

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const std::optional<QString> language
        = result.detectedLanguage ? result.detectedLanguage : LanguageRecognizer::dominantLanguage(transcript);
    auto *note = new Note(QUuid::createUuid(), TranscriptFormatter::title(transcript, provisionalTitleCharacters),
        m_startDate.isValid() ? m_startDate : now, now, transcript, result.dialogue, {},
        TranscriptFormatter::bullets(transcript), std::nullopt, {}, language, result.detectedLanguages, m_elapsed);
    store->insert(note);
    QString error;
    if (!store->save(&error))
        qCWarning(lcSession) << "saving the new note failed; the next save writes it:" << error;

    enrichInBackground(note);

    setSaving(false);
    co_return note;
}

QCoro::Task<> RecordingViewModel::enrichInBackground(QPointer<Note> note)
{
    // Not waited for: finish() has returned by the time the answer comes. Whether a provider has a key is known
    // without asking the keyring (after its first read), so a recording without one costs nothing here.
    const QPointer<RecordingViewModel> self(this);
    co_await AIPreferences::ensureLoaded();
    if (!self || !note || !AIPreferences::active())
        co_return;
    co_await AIService::enrichAndApply(note, AIService::EnrichmentMode::automatic);
}

void RecordingViewModel::startTimer()
{
    m_timer.start();
}

void RecordingViewModel::stopTimer()
{
    m_timer.stop();
}

void RecordingViewModel::tick()
{
    if (m_startDate.isValid())
        setElapsed(m_clock.elapsed() / 1000.0);
}

void RecordingViewModel::setElapsed(double elapsed)
{
    if (m_elapsed == elapsed)
        return;
    m_elapsed = elapsed;
    Q_EMIT elapsedChanged();
}

void RecordingViewModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}
