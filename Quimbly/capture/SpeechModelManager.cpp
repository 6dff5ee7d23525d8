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
#include <QStandardPaths>
#include <qcoro/qcorofuture.h>

SpeechModelManager::SpeechModelManager(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_downloader(new ModelDownloader(m_network, this))
    , m_baseUrl(defaultBaseUrl())
    , m_modelsDirectory(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/models"))
    , m_factory([](const QString &path, const std::optional<KnownSpeechModel> &known) {
        auto loaded = WhisperEngine::load(path, known);
        return SpeechEngineLoad { std::shared_ptr<SpeechEngine>(std::move(loaded.engine)), loaded.error };
    })
{
    connect(m_downloader, &ModelDownloader::progressChanged, this, [this](double fraction) {
        if (qFuzzyCompare(fraction + 1, m_downloadProgress + 1))
            return;
        m_downloadProgress = fraction;
        Q_EMIT downloadProgressChanged();
    });
}

SpeechModelManager::~SpeechModelManager() = default;

QUrl SpeechModelManager::defaultBaseUrl()
{
    return QUrl(QStringLiteral("https://huggingface.co/ggerganov/whisper.cpp/resolve/main"));
}

QString SpeechModelManager::modelPath() const
{
    if (!m_customModelPath.isEmpty())
        return m_customModelPath;
    return QDir(m_modelsDirectory).filePath(m_knownModel.fileName);
}

void SpeechModelManager::cancel()
{
    m_downloader->cancel();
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
    const QString path = modelPath();
    const bool custom = !m_customModelPath.isEmpty();
    const KnownSpeechModel known = m_knownModel;

    if (!custom && !QFileInfo::exists(path)) {
        QUrl url = m_baseUrl;
        url.setPath(url.path() + QLatin1Char('/') + known.fileName);
        auto downloading = m_downloader->download(url, path, known);
        const QString error = co_await downloading;
        if (!self)
            co_return SpeechEngineLoad { nullptr, QStringLiteral("cancelled") };
        if (!error.isEmpty()) {
            setState(ModelLoadState::failed(error));
            co_return SpeechEngineLoad { nullptr, error };
        }
    }

    // A file the user picked is checked by its structure; the default model by its published checksum.
    const std::optional<KnownSpeechModel> expected = custom ? std::nullopt : std::optional(known);
    QFuture<SpeechEngineLoad> loading
        = EngineThread::run([factory = m_factory, path, expected] { return factory(path, expected); });
    SpeechEngineLoad loaded = co_await loading;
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
