#include "RecordingViewModel.h"
#include "SessionLog.h"

#include "AIPreferences.h"
#include "AIService.h"
#include "LanguageRecognizer.h"
#include "MicrophonePermission.h"
#include "ModelContext.h"
#include "Note.h"
#include "SpoolSampleSource.h"
#include "SpooledRecording.h"
#include "TranscriptFormatter.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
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

    connect(transcriber, &RecordingTranscriber::errorOccurred, this, &RecordingViewModel::reportError);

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

void RecordingViewModel::reportError(const QString &message)
{
    qCWarning(lcSession).noquote() << message;
    setLastError(message);
    Q_EMIT errorOccurred(message);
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
        // Nothing worth a note; without a store the spool stays, and the next start recovers it.
        if (store && !result.spoolPath.isEmpty())
            SpooledRecording::remove(result.spoolPath);
        setSaving(false);
        co_return nullptr;
    }

    Note *note = saveNote(
        *store, transcript, result, m_startDate.isValid() ? m_startDate : QDateTime::currentDateTimeUtc(), m_elapsed);
    enrichInBackground(note);

    setSaving(false);
    co_return note;
}

Note *RecordingViewModel::saveNote(ModelContext &context, const QString &transcript, const FinalTranscription &result,
    const QDateTime &createdAt, double duration)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const std::optional<QString> language
        = result.detectedLanguage ? result.detectedLanguage : LanguageRecognizer::dominantLanguage(transcript);
    auto *note = new Note(QUuid::createUuid(), TranscriptFormatter::title(transcript, provisionalTitleCharacters),
        createdAt, now, transcript, result.dialogue, {}, TranscriptFormatter::bullets(transcript), std::nullopt, {},
        language, result.detectedLanguages, duration);
    context.insert(note);
    QString error;
    const bool saved = bool(context.save(&error));
    if (!saved)
        qCWarning(lcSession) << "saving the new note failed; the next save writes it:" << error;
    if (!result.spoolPath.isEmpty())
        removeSpoolWhenSaved(context, result.spoolPath, saved);
    return note;
}

void RecordingViewModel::removeSpoolWhenSaved(ModelContext &context, const QString &spoolPath, bool saved)
{
    if (saved) {
        SpooledRecording::remove(spoolPath);
        return;
    }
    // The note is written by the next save that succeeds; until then the audio is the only copy on disk.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&context, &ModelContext::didSave, this, [connection, spoolPath] {
        QObject::disconnect(*connection);
        SpooledRecording::remove(spoolPath);
    });
}

// Recovery -------------------------------------------------------------------------------------------------------

QString RecordingViewModel::recordingsDirectory(const ModelContext &context)
{
    const QString path = context.filePath();
    if (path.isEmpty() || path == QLatin1String(":memory:"))
        return {};
    return QFileInfo(path).absoluteDir().filePath(QStringLiteral("recordings"));
}

QString RecordingViewModel::recoveredText(const QDateTime &startedAt)
{
    const QString time = QLocale(QLocale::English, QLocale::UnitedStates)
                             .toString(startedAt.toLocalTime(), QStringLiteral("MMMM d, h:mm AP"));
    return tr("Recovered a recording from %1").arg(time);
}

void RecordingViewModel::clearRecoveryMessage()
{
    if (m_recoveryMessage.isEmpty())
        return;
    m_recoveryMessage.clear();
    Q_EMIT recoveryMessageChanged();
}

QCoro::Task<QList<Note *>> RecordingViewModel::recoverRecordings(ModelContext &context)
{
    QList<Note *> recovered;
    const QString directory = recordingsDirectory(context);
    if (directory.isEmpty() || !m_transcriber || m_isRecovering)
        co_return recovered;
    m_transcriber->setRecordingsDirectory(directory);

    QStringList unreadable;
    const QList<SpooledRecording> spools = SpooledRecording::findIn(directory, &unreadable);
    for (const QString &path : std::as_const(unreadable))
        reportError(tr("A recording left from an earlier session can't be read. Its files are kept in %1.")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    if (spools.isEmpty())
        co_return recovered;

    const QPointer<RecordingViewModel> self(this);
    const QPointer<ModelContext> store(&context);
    m_isRecovering = true;
    Q_EMIT isRecoveringChanged();
    for (SpooledRecording spool : spools) {
        const QString when = QLocale(QLocale::English, QLocale::UnitedStates)
                                 .toString(spool.startedAt.toLocalTime(), QStringLiteral("MMMM d, h:mm AP"));
        const QString kept = tr("A recording from %1 couldn't be recovered. Its audio is kept in %2.")
                                 .arg(when, QDir::toNativeSeparators(spool.audioPath));
        // Taken before anything else: another copy of the app may be recording into it or recovering it right now.
        if (!SpooledRecording::markInUse(spool.infoPath))
            continue;
        // Read again now that it is ours: another copy may have recovered it (gone) or counted an attempt meanwhile.
        if (std::optional<SpooledRecording> current = SpooledRecording::open(spool.infoPath)) {
            spool = *current;
        } else {
            SpooledRecording::releaseInUse(spool.infoPath);
            continue;
        }
        if (spool.recoveryAttempts >= SpooledRecording::maximumRecoveryAttempts) {
            SpooledRecording::releaseInUse(spool.infoPath);
            reportError(kept);
            continue;
        }
        // Counted before the pass: if the pass brings the app down, the next start knows.
        ++spool.recoveryAttempts;
        QString error;
        if (!spool.saveInfo(&error)) {
            // Without the count a recording that crashes the pass would crash every start.
            qCWarning(lcSession) << "a recovery attempt cannot be counted:" << error;
            SpooledRecording::releaseInUse(spool.infoPath);
            reportError(kept);
            continue;
        }
        const std::shared_ptr<SpoolSampleSource> audio = spool.openAudio(&error);
        if (!audio) {
            qCWarning(lcSession) << "a spooled recording cannot be read:" << error;
            SpooledRecording::releaseInUse(spool.infoPath);
            reportError(kept);
            continue;
        }
        const double duration = double(audio->sampleCount()) / SpooledRecording::sampleRate;
        QCoro::Task<std::optional<FinalTranscription>> transcribing = m_transcriber->transcribeRecording(audio);
        std::optional<FinalTranscription> result = co_await transcribing;
        if (!self)
            co_return recovered;
        if (audio->hasFailed()) {
            // The pass heard only part of it: the audio stays for another try, and this one counts.
            qCWarning(lcSession) << "a spooled recording could not be read to its end";
            SpooledRecording::releaseInUse(spool.infoPath);
            reportError(kept);
            continue;
        }
        if (!result || !store) {
            // No model to run the pass with now: this attempt does not count, the next start tries again.
            --spool.recoveryAttempts;
            spool.saveInfo();
            SpooledRecording::releaseInUse(spool.infoPath);
            continue;
        }
        const QString transcript = TranscriptFormatter::cleanTranscript(result->text);
        if (transcript.isEmpty()) {
            SpooledRecording::remove(spool.infoPath);
            continue;
        }
        result->spoolPath = spool.infoPath;
        Note *note = saveNote(*store, transcript, *result, spool.startedAt, duration);
        recovered.append(note);
        m_recoveryMessage = recoveredText(spool.startedAt);
        Q_EMIT recoveryMessageChanged();
        Q_EMIT recordingRecovered(note, spool.startedAt);
        enrichInBackground(note);
    }
    m_isRecovering = false;
    Q_EMIT isRecoveringChanged();
    co_return recovered;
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
