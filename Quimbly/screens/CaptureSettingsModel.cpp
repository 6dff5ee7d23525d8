/*
 * Backs the capture page: spoken language, permissions and the speech model. setTranscriber()
 * supplies the source of the model state, and the model manager's signals are passed on as
 * modelChanged. Permission checks and model switches are coroutines that store their answer and
 * notify QML, while a switch that has to wait for a recording reports later through the
 * transcriber's own signals.
 */
#include "CaptureSettingsModel.h"

#include "LanguageChangeWatcher.h"
#include "MicrophonePermission.h"
#include "ModelDownloadModel.h"
#include "ScreenRecordingPermission.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "TranscriptionLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariantMap>

CaptureSettingsModel::CaptureSettingsModel(QObject *parent)
    : QObject(parent)
{
    // Both the language titles and the model state text are translated, so a language change has
    // to refresh both.
    auto *watcher = new LanguageChangeWatcher(this);
    connect(watcher, &LanguageChangeWatcher::languageChanged, this, &CaptureSettingsModel::languagesChanged);
    connect(watcher, &LanguageChangeWatcher::languageChanged, this, &CaptureSettingsModel::modelChanged);
}

QVariantList CaptureSettingsModel::languages() const
{
    QVariantList list;
    for (const TranscriptionLanguage language : TranscriptionLanguages::all())
        list << QVariantMap { { QStringLiteral("value"), TranscriptionLanguages::rawValue(language) },
            { QStringLiteral("title"), TranscriptionLanguages::title(language) } };
    return list;
}

QString CaptureSettingsModel::languageId() const
{
    return TranscriptionLanguages::rawValue(TranscriptionLanguages::current());
}

void CaptureSettingsModel::setLanguageId(const QString &id)
{
    // An unknown id is dropped without a signal, as is the id already in use.
    if (!TranscriptionLanguages::fromRawValue(id) || id == languageId())
        return;
    QSettings().setValue(QLatin1String(TranscriptionLanguages::settingsKey), id);
    Q_EMIT languageIdChanged();
}

// Accepts any object, but only a SpeechTranscriber brings a model manager and switch signals; with
// another type or null, the manager is cleared and the model properties use their fallbacks.
void CaptureSettingsModel::setTranscriber(QObject *transcriber)
{
    if (m_transcriber == transcriber)
        return;
    if (m_transcriber)
        disconnect(m_transcriber, nullptr, this, nullptr);
    m_transcriber = transcriber;
    auto *speech = qobject_cast<SpeechTranscriber *>(transcriber);
    if (speech) {
        connect(speech, &SpeechTranscriber::modelFileSwitched, this, &CaptureSettingsModel::onModelFileSwitched);
        connect(speech, &SpeechTranscriber::pendingModelFileChanged, this,
            &CaptureSettingsModel::onPendingModelFileChanged);
    }
    setModelManager(speech ? speech->modelManager() : nullptr);
    // A switch may already be waiting when the page attaches, and its change signal will not come
    // again for this model.
    onPendingModelFileChanged();
    // canChooseModel() depends on the transcriber's type, so this is sent even when the message
    // stays the same.
    Q_EMIT choiceChanged();
}

void CaptureSettingsModel::setModelManager(SpeechModelManager *manager)
{
    if (m_models)
        disconnect(m_models, nullptr, this, nullptr);
    m_models = manager;
    if (m_models) {
        connect(m_models, &SpeechModelManager::stateChanged, this, &CaptureSettingsModel::modelChanged);
        connect(m_models, &SpeechModelManager::downloadProgressChanged, this, &CaptureSettingsModel::modelChanged);
        connect(m_models, &SpeechModelManager::customModelPathChanged, this, &CaptureSettingsModel::modelChanged);
    }
    Q_EMIT modelChanged();
}

// Before a manager is attached, this names the small default model.
QString CaptureSettingsModel::modelName() const
{
    if (!m_models)
        return KnownSpeechModel::small().fileName;
    return QFileInfo(m_models->modelPath()).fileName();
}

QString CaptureSettingsModel::modelStateText() const
{
    if (!m_models)
        return QCoreApplication::translate("CaptureSettings", "Loads when you first record");
    const ModelLoadState state = m_models->state();
    switch (state.kind) {
    case ModelLoadState::Kind::idle:
        return QCoreApplication::translate("CaptureSettings", "Loads when you first record");
    case ModelLoadState::Kind::loading:
        // A progress of 0.426 shows as 43%. At exactly 0 or 1 isDownloading() is false, so the
        // text reads "Loading…" before the first bytes and again once the file is complete.
        return isDownloading() ? QCoreApplication::translate("CaptureSettings", "Downloading… %1%")
                                     .arg(qRound(m_models->downloadProgress() * 100))
                               : QCoreApplication::translate("CaptureSettings", "Loading…");
    case ModelLoadState::Kind::ready:
        return QCoreApplication::translate("CaptureSettings", "Ready");
    case ModelLoadState::Kind::failed:
        return state.message;
    }
    return {};
}

bool CaptureSettingsModel::isDownloading() const
{
    return m_models && m_models->state().kind == ModelLoadState::Kind::loading && m_models->downloadProgress() > 0
        && m_models->downloadProgress() < 1;
}

double CaptureSettingsModel::downloadProgress() const
{
    // The manager's value is passed on in every state; isDownloading() tells whether it belongs to
    // a running download.
    return m_models ? m_models->downloadProgress() : 0;
}

QCoro::Task<> CaptureSettingsModel::refresh()
{
    // Neither check prompts here; both wait for the sound server, so they are awaited rather than read in place.
    QPointer<CaptureSettingsModel> self(this);
    const MicPermissionStatus mic = co_await MicrophonePermission::request();
    if (!self)
        co_return;
    const bool screen = co_await ScreenRecordingPermission::request();
    if (!self)
        co_return;
    // Both answers are kept in locals until the second arrives, so QML sees them change together
    // with one signal.
    m_micStatus = mic;
    m_screenGranted = screen;
    Q_EMIT permissionsChanged();
}

// The returned task is dropped on purpose: a QCoro coroutine starts at once and runs on after its
// task object is gone.
void CaptureSettingsModel::enableMicrophone()
{
    requestMicrophone();
}

void CaptureSettingsModel::enableCallAudio()
{
    requestCallAudio();
}

void CaptureSettingsModel::openSystemSettings()
{
    MicrophonePermission::openSystemSettings();
}

void CaptureSettingsModel::cancelDownload()
{
    if (m_models)
        m_models->cancel();
}

// Offered only after a failed load, and only when the transcriber can prepare a model.
bool CaptureSettingsModel::canLoadAgain() const
{
    return m_models && m_models->state().isFailed() && qobject_cast<RecordingTranscriber *>(m_transcriber);
}

void CaptureSettingsModel::loadAgain()
{
    if (auto *transcriber = qobject_cast<RecordingTranscriber *>(m_transcriber); transcriber && canLoadAgain())
        transcriber->prepareModelIfNeeded();
}

bool CaptureSettingsModel::usesCustomModel() const
{
    return m_models && !m_models->customModelPath().isEmpty();
}

QString CaptureSettingsModel::modelSizeText() const
{
    if (!m_models)
        return {};
    const QFileInfo file(m_models->modelPath());
    // Empty while there is no file at the path, for example before the model has been downloaded.
    return file.isFile() ? ModelDownloadModel::sizeText(file.size()) : QString();
}

// False during a switch, so that a second one can't be started from the page.
bool CaptureSettingsModel::canChooseModel() const
{
    return !m_choosing && qobject_cast<SpeechTranscriber *>(m_transcriber);
}

// Tries the folder of the custom model, then the downloads folder, then the home folder. A folder
// that no longer exists is passed over.
QUrl CaptureSettingsModel::chooserFolder() const
{
    if (m_models && !m_models->customModelPath().isEmpty()) {
        const QDir folder = QFileInfo(m_models->customModelPath()).absoluteDir();
        if (folder.exists())
            return QUrl::fromLocalFile(folder.absolutePath());
    }
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty() && QDir(downloads).exists())
        return QUrl::fromLocalFile(downloads);
    return QUrl::fromLocalFile(QDir::homePath());
}

void CaptureSettingsModel::chooseModelFile(const QUrl &file)
{
    if (!file.isLocalFile()) {
        setChoice(false, tr("Only a file on this computer can be used as the speech model."), true);
        return;
    }
    chooseJob(file.toLocalFile());
}

void CaptureSettingsModel::useDefaultModel()
{
    // An empty path stands for the default model.
    chooseJob({});
}

// Runs one switch at a time; a call during another, or without a SpeechTranscriber, does nothing.
// The path is taken by value because the coroutine may outlive the caller's string.
QCoro::Task<> CaptureSettingsModel::chooseJob(QString path)
{
    QPointer<SpeechTranscriber> transcriber = qobject_cast<SpeechTranscriber *>(m_transcriber);
    if (!transcriber || m_choosing)
        co_return;
    QPointer<CaptureSettingsModel> self(this);
    // Disables choosing and clears the previous message before the wait begins.
    setChoice(true, {}, false);
    QCoro::Task<QString> switching = transcriber->useModelFile(path);
    const QString error = co_await switching;
    if (!self)
        co_return;
    if (!error.isEmpty()) {
        // Refused before anything was replaced, or the load failed and the previous model came back.
        setChoice(false, tr("%1 The current model stays in use.").arg(error), true);
        co_return;
    }
    // Only the flag is cleared, because a switch signal received during the wait may have set a
    // message that should stay. If the switch is still waiting for a recording, the next call puts
    // up the waiting message.
    m_choosing = false;
    onPendingModelFileChanged();
    // The flag was changed without setChoice(), so the signal is sent here.
    Q_EMIT choiceChanged();
}

void CaptureSettingsModel::setChoice(bool choosing, const QString &message, bool failed)
{
    if (choosing == m_choosing && message == m_choiceMessage && failed == m_choiceFailed)
        return;
    m_choosing = choosing;
    m_choiceMessage = message;
    m_choiceFailed = failed;
    Q_EMIT choiceChanged();
}

// Does nothing when no file is pending, leaving the current message to onModelFileSwitched().
void CaptureSettingsModel::onPendingModelFileChanged()
{
    auto *transcriber = qobject_cast<SpeechTranscriber *>(m_transcriber);
    if (transcriber && transcriber->pendingModelFile())
        setChoice(m_choosing, tr("The new model is used once the current recording ends."), false);
}

void CaptureSettingsModel::onModelFileSwitched(const QString &, const QString &error)
{
    // A switch that waited for a recording ends here too, long after its choice.
    if (error.isEmpty())
        setChoice(m_choosing, {}, false);
    else
        setChoice(m_choosing, tr("%1 The current model stays in use.").arg(error), true);
}

QCoro::Task<> CaptureSettingsModel::requestMicrophone()
{
    QPointer<CaptureSettingsModel> self(this);
    const MicPermissionStatus answer = co_await MicrophonePermission::request();
    if (!self)
        co_return;
    m_micStatus = answer;
    Q_EMIT permissionsChanged();
}

// Unlike refresh(), a refusal here opens the system settings, since the user asked for call audio.
// The page is told first, so it already shows the refusal.
QCoro::Task<> CaptureSettingsModel::requestCallAudio()
{
    QPointer<CaptureSettingsModel> self(this);
    const bool granted = co_await ScreenRecordingPermission::request();
    if (!self)
        co_return;
    m_screenGranted = granted;
    Q_EMIT permissionsChanged();
    if (!granted)
        ScreenRecordingPermission::openSystemSettings();
}
