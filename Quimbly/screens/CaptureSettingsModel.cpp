#include "CaptureSettingsModel.h"

#include "LanguageChangeWatcher.h"
#include "MicrophonePermission.h"
#include "ScreenRecordingPermission.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "TranscriptionLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QVariantMap>

CaptureSettingsModel::CaptureSettingsModel(QObject *parent)
    : QObject(parent)
{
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
    if (!TranscriptionLanguages::fromRawValue(id) || id == languageId())
        return;
    QSettings().setValue(QLatin1String(TranscriptionLanguages::settingsKey), id);
    Q_EMIT languageIdChanged();
}

void CaptureSettingsModel::setTranscriber(QObject *transcriber)
{
    if (m_transcriber == transcriber)
        return;
    m_transcriber = transcriber;
    auto *speech = qobject_cast<SpeechTranscriber *>(transcriber);
    setModelManager(speech ? speech->modelManager() : nullptr);
}

void CaptureSettingsModel::setModelManager(SpeechModelManager *manager)
{
    if (m_models)
        disconnect(m_models, nullptr, this, nullptr);
    m_models = manager;
    if (m_models) {
        connect(m_models, &SpeechModelManager::stateChanged, this, &CaptureSettingsModel::modelChanged);
        connect(m_models, &SpeechModelManager::downloadProgressChanged, this, &CaptureSettingsModel::modelChanged);
    }
    Q_EMIT modelChanged();
}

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
    m_micStatus = mic;
    m_screenGranted = screen;
    Q_EMIT permissionsChanged();
}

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

bool CaptureSettingsModel::canLoadAgain() const
{
    return m_models && m_models->state().isFailed() && qobject_cast<RecordingTranscriber *>(m_transcriber);
}

void CaptureSettingsModel::loadAgain()
{
    if (auto *transcriber = qobject_cast<RecordingTranscriber *>(m_transcriber); transcriber && canLoadAgain())
        transcriber->prepareModelIfNeeded();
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
