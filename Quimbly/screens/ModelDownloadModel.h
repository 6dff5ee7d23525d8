#pragma once

#include "SpeechModelManager.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

/**
 * The first-use download of the speech model as the preparing face shows it: whether it runs, how far it is, in
 * bytes and percent, and a way to stop it. A stopped download keeps its partial file and resumes next time.
 */
class ModelDownloadModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through RecordingOverlayModel.modelDownload")
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY changed)
    Q_PROPERTY(bool isVerifying READ isVerifying NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(qint64 receivedBytes READ receivedBytes NOTIFY changed)
    Q_PROPERTY(qint64 totalBytes READ totalBytes NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
public:
    explicit ModelDownloadModel(QObject *parent = nullptr);

    [[nodiscard]] SpeechModelManager *manager() const { return m_manager; }
    /** The manager whose download is shown; null shows none. */
    void setManager(SpeechModelManager *manager);

    [[nodiscard]] bool isDownloading() const;
    /** Every byte is there and the file's checksum is being checked. */
    [[nodiscard]] bool isVerifying() const { return isDownloading() && fraction() >= 1.0; }
    [[nodiscard]] double fraction() const;
    [[nodiscard]] qint64 receivedBytes() const;
    [[nodiscard]] qint64 totalBytes() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString message() const;
    /** For example "12.4 MB of 488.0 MB". */
    [[nodiscard]] QString progressText() const;
    /** Whole percent, rounded down so that 100% means complete; for example "26%". */
    [[nodiscard]] QString percentText() const;

    /** A byte count for people, in decimal megabytes. */
    [[nodiscard]] static QString sizeText(qint64 bytes);

    /** Stops a running download; the recording flow sees the load fail as cancelled. */
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();

private:
    QPointer<SpeechModelManager> m_manager;
    QList<QMetaObject::Connection> m_connections;
};
