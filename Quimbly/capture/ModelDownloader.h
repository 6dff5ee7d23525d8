#pragma once

#include "KnownSpeechModel.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;
class QNetworkReply;

/**
 * Downloads a known model file. Bytes go to "<destination>.part", so a cut or cancelled download resumes
 * with an HTTP range request; the finished file must match the known size and SHA-256 before it is
 * renamed into place. Used on the main thread; the checksum runs on an engine thread.
 */
class ModelDownloader : public QObject {
    Q_OBJECT
public:
    /** Free bytes on the volume holding a directory; replaceable in tests. */
    using FreeSpaceQuery = std::function<qint64(const QString &directory)>;

    explicit ModelDownloader(QNetworkAccessManager *network, QObject *parent = nullptr);

    void setFreeSpaceQuery(FreeSpaceQuery query);
    /** How long the host may send nothing before the download gives up (30 s unless set). */
    void setStallTimeout(std::chrono::milliseconds timeout) { m_stallTimeout = timeout; }

    /** Downloads url to destination; returns an empty text on success, else the message for the user. */
    QCoro::Task<QString> download(QUrl url, QString destination, KnownSpeechModel expected);
    /** Stops a running download; the partial file stays for a later resume. */
    void cancel();
    [[nodiscard]] bool isRunning() const { return m_running; }

Q_SIGNALS:
    /** Fraction of the file present, 0 to 1. */
    void progressChanged(double fraction);

private:
    QNetworkAccessManager *m_network;
    FreeSpaceQuery m_freeSpace;
    std::chrono::milliseconds m_stallTimeout { 30000 };
    QPointer<QNetworkReply> m_reply;
    bool m_running = false;
    bool m_cancelled = false;
};
