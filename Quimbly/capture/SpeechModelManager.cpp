/*
 * Turns the configured path into a loaded engine in two awaited steps: a download when the default
 * model is absent, then a factory call on an engine thread. load() publishes loading, then ready
 * or failed, and the signals fire only when a value really changes. loadInstead() wraps load()
 * with a saved path and state to return to. Both coroutines hold a QPointer to the manager and
 * test it after waiting, because the manager can be destroyed meanwhile.
 */
#include "SpeechModelManager.h"
#include "CaptureLog.h"

#include "EngineThread.h"
#include "ModelDownloader.h"
#include "WhisperEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <qcoro/qcorofuture.h>

namespace {

// Shared by the whole process and built on first use. A manager copies it when constructed, so a
// later change does not reach managers that already exist.
QString &defaultCustomPath()
{
    static QString path;
    return path;
}

} // namespace

SpeechModelManager::SpeechModelManager(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_downloader(new ModelDownloader(m_network, this))
    , m_baseUrl(defaultBaseUrl())
    , m_modelsDirectory(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/models"))
    , m_customModelPath(defaultCustomPath())
    , m_factory([](const QString &path, const std::optional<KnownSpeechModel> &known) {
        auto loaded = WhisperEngine::load(path, known);
        return SpeechEngineLoad { std::shared_ptr<SpeechEngine>(std::move(loaded.engine)), loaded.error };
    })
{
    connect(m_downloader, &ModelDownloader::progressChanged, this, &SpeechModelManager::setDownloadProgress);
}

SpeechModelManager::~SpeechModelManager() = default;

QUrl SpeechModelManager::defaultBaseUrl()
{
    return QUrl(QStringLiteral("https://huggingface.co/ggerganov/whisper.cpp/resolve/main"));
}

void SpeechModelManager::setDefaultCustomModelPath(const QString &path)
{
    defaultCustomPath() = path;
}

QString SpeechModelManager::defaultCustomModelPath()
{
    return defaultCustomPath();
}

void SpeechModelManager::setCustomModelPath(const QString &path)
{
    if (m_customModelPath == path)
        return;
    m_customModelPath = path;
    Q_EMIT customModelPathChanged();
}

QString SpeechModelManager::storedModelPath()
{
    return QSettings().value(QLatin1String(customModelPathKey)).toString();
}

void SpeechModelManager::storeModelPath(const QString &path)
{
    QSettings settings;
    if (path.isEmpty())
        settings.remove(QLatin1String(customModelPathKey));
    else
        settings.setValue(QLatin1String(customModelPathKey), path);
}

QString SpeechModelManager::modelPath() const
{
    // The user's file wins and is returned whether or not it exists; load() leaves a missing one
    // for the factory to report.
    if (!m_customModelPath.isEmpty())
        return m_customModelPath;
    return QDir(m_modelsDirectory).filePath(m_knownModel.fileName);
}

void SpeechModelManager::cancel()
{
    m_downloader->cancel();
}

void SpeechModelManager::setDownloadProgress(double fraction)
{
    // qFuzzyCompare() scales its tolerance by the smaller value, so against 0 only an exact 0
    // would match. Adding 1 to both sides keeps the test useful at the start of a download.
    if (qFuzzyCompare(fraction + 1, m_downloadProgress + 1))
        return;
    m_downloadProgress = fraction;
    Q_EMIT downloadProgressChanged();
}

void SpeechModelManager::setDownloading(bool downloading)
{
    if (m_downloading == downloading)
        return;
    m_downloading = downloading;
    Q_EMIT isDownloadingChanged();
}

void SpeechModelManager::setState(ModelLoadState state)
{
    if (m_state == state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

QCoro::Task<SpeechEngineLoad> SpeechModelManager::load()
{
    QPointer<SpeechModelManager> self(this);
    setState(ModelLoadState::loading());
    // Path, kind and model are copied before the first wait, so a setter called during the
    // download cannot change which file this run fetches, checks and perhaps removes.
    const QString path = modelPath();
    const bool custom = !m_customModelPath.isEmpty();
    const KnownSpeechModel known = m_knownModel;

    if (!custom && !QFileInfo::exists(path)) {
        QUrl url = m_baseUrl;
        url.setPath(url.path() + QLatin1Char('/') + known.fileName);
        // A resumed download starts from what an earlier attempt left, not from nothing.
        const qint64 partial = QFileInfo(path + QStringLiteral(".part")).size();
        // QFileInfo reports size 0 for a file that does not exist. With 30 of 120 bytes left over,
        // the fraction starts at 0.25; an oversized leftover is capped at 1, and a known size of 0
        // is never divided by.
        setDownloadProgress(known.size > 0 ? std::min(1.0, double(partial) / double(known.size)) : 0.0);
        setDownloading(true);
        auto downloading = m_downloader->download(url, path, known);
        const QString error = co_await downloading;
        if (!self)
            co_return SpeechEngineLoad { nullptr, QStringLiteral("cancelled") };
        setDownloading(false);
        if (!error.isEmpty()) {
            setState(ModelLoadState::failed(error));
            co_return SpeechEngineLoad { nullptr, error };
        }
    }

    // A file the user picked is checked by its structure; the default model by its published checksum.
    const std::optional<KnownSpeechModel> expected = custom ? std::nullopt : std::optional(known);
    // The job owns copies of all it needs and does not touch the manager, which may be gone before
    // the load ends.
    QFuture<SpeechEngineLoad> loading
        = EngineThread::run([factory = m_factory, path, expected] { return factory(path, expected); });
    SpeechEngineLoad loaded = co_await loading;
    // Without the manager there is no state to publish, but the caller still gets the result.
    if (!self)
        co_return loaded;
    if (!loaded.engine) {
        if (loaded.error.isEmpty())
            loaded.error = QCoreApplication::translate("SpeechModelManager", "The speech model could not be loaded.");
        // The default model is ours to replace: a damaged copy is removed so the next load downloads it
        // again. A file the user picked is never touched.
        if (!custom && QFile::remove(path))
            qCWarning(lcCapture) << "Removed a default speech model that failed to load";
        setState(ModelLoadState::failed(loaded.error));
    } else {
        setState(ModelLoadState::ready());
    }
    co_return loaded;
}

QCoro::Task<SpeechEngineLoad> SpeechModelManager::loadInstead(const QString &customPath)
{
    QPointer<SpeechModelManager> self(this);
    // Both values are saved before setCustomModelPath() and load() overwrite them.
    const QString previousPath = m_customModelPath;
    const ModelLoadState previousState = m_state;
    setCustomModelPath(customPath);
    QCoro::Task<SpeechEngineLoad> loading = load();
    SpeechEngineLoad loaded = co_await loading;
    if (self && !loaded.engine) {
        // load() has already published its failure, so observers see the failed state before the
        // previous one returns.
        setCustomModelPath(previousPath);
        setState(previousState);
    }
    co_return loaded;
}
