#pragma once

#include "MicPermissionStatus.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class SpeechModelManager;

/**
 * The capture page: what the platform answers about the microphone and call audio, the transcription language and
 * the state of the speech model. The permissions are asked afresh each time the page is shown.
 */
class CaptureSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString micStatus READ micStatus NOTIFY permissionsChanged)
    Q_PROPERTY(bool screenGranted READ screenGranted NOTIFY permissionsChanged)
    Q_PROPERTY(QVariantList languages READ languages NOTIFY languagesChanged)
    Q_PROPERTY(QString languageId READ languageId WRITE setLanguageId NOTIFY languageIdChanged)
    /** The window's transcriber; its speech model is the one shown. */
    Q_PROPERTY(QObject *transcriber READ transcriber WRITE setTranscriber NOTIFY modelChanged)
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelChanged)
    Q_PROPERTY(QString modelStateText READ modelStateText NOTIFY modelChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY modelChanged)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY modelChanged)
    Q_PROPERTY(bool canLoadAgain READ canLoadAgain NOTIFY modelChanged)
public:
    explicit CaptureSettingsModel(QObject *parent = nullptr);

    [[nodiscard]] QString micStatus() const { return rawValue(m_micStatus); }
    [[nodiscard]] bool screenGranted() const { return m_screenGranted; }
    [[nodiscard]] QVariantList languages() const;
    [[nodiscard]] QString languageId() const;
    void setLanguageId(const QString &id);

    [[nodiscard]] QObject *transcriber() const { return m_transcriber; }
    void setTranscriber(QObject *transcriber);
    void setModelManager(SpeechModelManager *manager);
    [[nodiscard]] QString modelName() const;
    [[nodiscard]] QString modelStateText() const;
    [[nodiscard]] bool isDownloading() const;
    [[nodiscard]] double downloadProgress() const;
    /** A failed load can be tried again: a damaged default model was removed and downloads afresh. */
    [[nodiscard]] bool canLoadAgain() const;

    /** Reads both permissions again, without prompting. */
    QCoro::Task<> refresh();
    Q_INVOKABLE void reload() { refresh(); }
    Q_INVOKABLE void enableMicrophone();
    Q_INVOKABLE void enableCallAudio();
    Q_INVOKABLE void openSystemSettings();
    /** Stops a download under way; the partial file is kept and resumed next time. */
    Q_INVOKABLE void cancelDownload();
    Q_INVOKABLE void loadAgain();

Q_SIGNALS:
    void permissionsChanged();
    void languageIdChanged();
    void modelChanged();
    /** The interface language changed: "Automatic" and the model's state are read again. */
    void languagesChanged();

private:
    QCoro::Task<> requestMicrophone();
    QCoro::Task<> requestCallAudio();

    MicPermissionStatus m_micStatus = MicPermissionStatus::notDetermined;
    bool m_screenGranted = false;
    QPointer<QObject> m_transcriber;
    QPointer<SpeechModelManager> m_models;
};
