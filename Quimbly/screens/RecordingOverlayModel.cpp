/*
 * Mirrors a recording session and its transcriber into plain members that the getters read.
 * Signals from the session lead to refresh(), which copies the whole state and emits changed(), so
 * the bound properties are read again together. Download progress and language changes skip the
 * copy and emit changed() directly, because their texts are worked out on each read. The source
 * badge is the exception: refresh() only marks it stale and the next reader looks it up.
 */
#include "RecordingOverlayModel.h"

#include "LanguageChangeWatcher.h"

#include "AudioRoute.h"
#include "ModelDownloadModel.h"
#include "QuimblyFormatters.h"
#include "RecordingTranscriber.h"
#include "RecordingViewModel.h"
#include "SpeechTranscriber.h"

#include <QKeySequence>
#include <QLocale>
#include <cmath>

namespace {

/** A property the transcriber publishes; the session's transcriber is only known by its interface. */
QVariant published(const RecordingTranscriber *transcriber, const char *name)
{
    // A null transcriber or an unknown property name gives an invalid QVariant, which refresh()
    // converts to empty text, an empty list or 0.
    return transcriber ? transcriber->property(name) : QVariant();
}

} // namespace

RecordingOverlayModel::RecordingOverlayModel(QObject *parent)
    : QObject(parent)
    , m_download(new ModelDownloadModel(this))
{
    // preparingText() reads the download on each call, so its changes must reach the views through
    // this model's own signal.
    connect(m_download, &ModelDownloadModel::changed, this, &RecordingOverlayModel::changed);
    connect(new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this,
        &RecordingOverlayModel::changed);
}

RecordingOverlayModel::~RecordingOverlayModel() = default;

QString RecordingOverlayModel::elapsedText(double seconds)
{
    return QuimblyFormatters::duration(seconds);
}

QString RecordingOverlayModel::statusWord(bool isCall)
{
    const QString word = isCall ? tr("Recording call") : tr("Listening");
    // The casing rules are fixed to English: under Turkish rules the "i" in "Listening" would
    // become a dotted capital.
    return QLocale(QLocale::English, QLocale::UnitedStates).toUpper(word);
}

AudioSourceDescriptor RecordingOverlayModel::sourceBadge(bool isCall)
{
    if (isCall)
        return { QStringLiteral("phone.fill"), tr("Call audio") };
    return AudioRoute::currentInputDescriptor();
}

QString RecordingOverlayModel::listenShortcutText()
{
    return QKeySequence(Qt::CTRL | Qt::Key_L).toString(QKeySequence::NativeText);
}

void RecordingOverlayModel::setRecorder(RecordingViewModel *recorder)
{
    if (m_recorder == recorder)
        return;
    // Without this the previous session, if still alive, would go on triggering refresh().
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_recorder = recorder;
    if (recorder) {
        // The destroyed connection brings the model back to idle: m_recorder is a QPointer that
        // already reads null when the signal arrives, so refresh() clears everything.
        m_connections = {
            connect(recorder, &RecordingViewModel::transcriberChanged, this, &RecordingOverlayModel::refresh),
            connect(recorder, &RecordingViewModel::elapsedChanged, this, &RecordingOverlayModel::refresh),
            connect(recorder, &RecordingViewModel::isSavingChanged, this, &RecordingOverlayModel::refresh),
            connect(recorder, &QObject::destroyed, this, &RecordingOverlayModel::refresh),
        };
    }
    // Only a SpeechTranscriber is asked for a model manager; with another transcriber or no
    // session the download model gets null.
    auto *speech = recorder ? qobject_cast<SpeechTranscriber *>(recorder->transcriber()) : nullptr;
    m_download->setManager(speech ? speech->modelManager() : nullptr);
    Q_EMIT recorderChanged();
    refresh();
}

void RecordingOverlayModel::setRecorderObject(QObject *recorder)
{
    // An object of another type casts to null and so detaches the current session.
    setRecorder(qobject_cast<RecordingViewModel *>(recorder));
}

void RecordingOverlayModel::setStarting(bool starting)
{
    if (m_isStarting == starting)
        return;
    m_isStarting = starting;
    Q_EMIT isStartingChanged();
    // face, showsRecordingContent and others depend on the starting flag but notify through
    // changed(), so both signals are needed.
    Q_EMIT changed();
}

RecordingOverlayModel::Face RecordingOverlayModel::face() const
{
    // Recording is tested first because the starting flag may still be set once the transcriber
    // records.
    if (m_isRecording)
        return Face::Recording;
    if (m_isStarting)
        return Face::Preparing;
    return Face::StartButton;
}

QString RecordingOverlayModel::caption() const
{
    return m_liveText.isEmpty() ? tr("Listening for speech…") : m_liveText;
}

QString RecordingOverlayModel::preparingText() const
{
    // While the download is being verified the text falls back to "Preparing…" instead of a
    // percentage.
    if (m_download->isDownloading() && !m_download->isVerifying())
        return tr("Downloading %1").arg(m_download->percentText());
    return tr("Preparing…");
}

QString RecordingOverlayModel::transcriptionProgressText() const
{
    // Rounding down keeps "100%" for a finished transcription: 0.999 reads 99%, and values outside
    // 0 to 1 are clamped first.
    return tr("%1% transcribed").arg(int(std::floor(std::clamp(m_transcriptionProgress, 0.0, 1.0) * 100.0)));
}

void RecordingOverlayModel::refresh()
{
    RecordingTranscriber *transcriber = m_recorder ? m_recorder->transcriber() : nullptr;
    const bool wasRecording = m_isRecording;
    const bool wasCall = m_isCall;

    m_isRecording = transcriber && transcriber->isRecording();
    m_isSaving = m_recorder && m_recorder->isSaving();
    m_elapsed = m_recorder ? m_recorder->elapsed() : 0;
    m_isCall = published(transcriber, "source").value<RecordingSource>() == RecordingSource::systemAudio;
    m_liveText = published(transcriber, "liveText").toString().trimmed();
    m_energy = published(transcriber, "audioEnergy").value<QList<float>>();
    m_transcriptionProgress = published(transcriber, "transcriptionProgress").toDouble();

    // Asking the sound server is not free, so the badge is looked up again when a recording begins or its source
    // changes (and only when someone shows it), not on every level update.
    if (m_isRecording && (!wasRecording || m_isCall != wasCall))
        m_badgeStale = true;
    // Emitted even when nothing differs, so getters bound to changed() should stay cheap.
    Q_EMIT changed();
}

const AudioSourceDescriptor &RecordingOverlayModel::badge() const
{
    // The flag starts out true, so the first read does a lookup even before any recording; later
    // reads reuse the cached badge until refresh() marks it stale.
    if (m_badgeStale) {
        m_badge = sourceBadge(m_isCall);
        m_badgeStale = false;
    }
    return m_badge;
}
