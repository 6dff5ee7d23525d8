#pragma once

#include "KnownSpeechModel.h"
#include "ModelLoadState.h"
#include "SpeechEngine.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class ModelDownloader;
class QNetworkAccessManager;

/** A loaded engine, or the message saying why there is none. */
struct SpeechEngineLoad {
    std::shared_ptr<SpeechEngine> engine;
    QString error;
};

/**
 * Finds, downloads and loads the speech model. The default model lives in the app data folder and is
 * downloaded from the model host on first use; a model file the user picks is used in its place.
 * Publishes its progress as a ModelLoadState and a download fraction.
 */
class SpeechModelManager : public QObject {
    Q_OBJECT
public:
    /** Loads a checked model file into an engine; blocking, runs on an engine thread. */
    using EngineFactory
        = std::function<SpeechEngineLoad(const QString &path, const std::optional<KnownSpeechModel> &known)>;

    explicit SpeechModelManager(QObject *parent = nullptr);
    ~SpeechModelManager() override;

    /** The public host of the ggml Whisper models. */
    [[nodiscard]] static QUrl defaultBaseUrl();
    [[nodiscard]] QUrl baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QUrl &url) { m_baseUrl = url; }
    /** Where downloaded models are kept; defaults to "models" in the app data folder. */
    [[nodiscard]] QString modelsDirectory() const { return m_modelsDirectory; }
    void setModelsDirectory(const QString &directory) { m_modelsDirectory = directory; }
    /** A model file of the user's own choosing; empty returns to the default model. */
    [[nodiscard]] QString customModelPath() const { return m_customModelPath; }
    void setCustomModelPath(const QString &path);
    /** Where the model file the user chose on the capture page is remembered between runs. */
    static constexpr const char *customModelPathKey = "transcription.modelPath";
    /** The model file the user chose, as remembered; empty for the default model. */
    [[nodiscard]] static QString storedModelPath();
    /** Remembers the user's model file; empty forgets it. */
    static void storeModelPath(const QString &path);
    /** The model downloaded and checked when no file of the user's is set; the "small" model by default. */
    [[nodiscard]] KnownSpeechModel knownModel() const { return m_knownModel; }
    void setKnownModel(const KnownSpeechModel &model) { m_knownModel = model; }
    /**
     * A model file that managers created from now on use in place of the default one (the app's command line or
     * QUIMBLY_SPEECH_MODEL); empty for none.
     */
    static void setDefaultCustomModelPath(const QString &path);
    [[nodiscard]] static QString defaultCustomModelPath();
    /** The file that load() uses. */
    [[nodiscard]] QString modelPath() const;
    void setEngineFactory(EngineFactory factory) { m_factory = std::move(factory); }

    [[nodiscard]] ModelLoadState state() const { return m_state; }
    /** Fraction of the model downloaded while a download runs, 0 to 1. */
    [[nodiscard]] double downloadProgress() const { return m_downloadProgress; }
    /** The default model is being downloaded (from the first request until the file is checked or given up). */
    [[nodiscard]] bool isDownloading() const { return m_downloading; }
    [[nodiscard]] ModelDownloader *downloader() const { return m_downloader; }

    /** Makes sure the model file is present (downloading the default one when missing) and loads it. */
    QCoro::Task<SpeechEngineLoad> load();
    /**
     * Loads `customPath` (empty: the default model) in place of the current file. When that fails, the previous
     * file and state come back, so a model that was loaded stays the one in use.
     */
    QCoro::Task<SpeechEngineLoad> loadInstead(const QString &customPath);
    /** Stops a running download; a partial file is kept and resumed by the next load. */
    void cancel();

Q_SIGNALS:
    void stateChanged();
    void downloadProgressChanged();
    void isDownloadingChanged();
    void customModelPathChanged();

private:
    void setState(ModelLoadState state);
    void setDownloading(bool downloading);
    void setDownloadProgress(double fraction);

    QNetworkAccessManager *m_network;
    ModelDownloader *m_downloader;
    QUrl m_baseUrl;
    QString m_modelsDirectory;
    QString m_customModelPath;
    KnownSpeechModel m_knownModel = KnownSpeechModel::small();
    EngineFactory m_factory;
    ModelLoadState m_state;
    double m_downloadProgress = 0;
    bool m_downloading = false;
};
