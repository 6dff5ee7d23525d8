/*
 * Fetches a speech model in steps that a later call can pick up again: check the disk space,
 * request the missing bytes, append them to the partial file, compare size and SHA-256, then
 * rename. download() is a coroutine that suspends while the reply and the hash run; meanwhile a
 * handler on the reply writes the body. m_running admits one download at a time, and cancel()
 * reaches the suspended one through m_reply and m_cancelled.
 */
#include "ModelDownloader.h"
#include "CaptureLog.h"

#include "EngineThread.h"
#include "SpeechModelValidator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStorageInfo>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>

namespace {

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 0);
}

} // namespace

ModelDownloader::ModelDownloader(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_freeSpace([](const QString &directory) { return QStorageInfo(directory).bytesAvailable(); })
{
}

// The query must be callable, because download() calls it without a check; a negative answer
// counts as unknown and skips the space test.
void ModelDownloader::setFreeSpaceQuery(FreeSpaceQuery query)
{
    m_freeSpace = std::move(query);
}

// The flag is set before abort(), which can emit finished() at once and resume download() inside
// this call, where the flag selects the message. download() clears it on starting, so an earlier
// cancel does not carry over.
void ModelDownloader::cancel()
{
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

QCoro::Task<QString> ModelDownloader::download(QUrl url, QString destination, KnownSpeechModel expected)
{
    if (m_running)
        co_return tr("A download of the speech model is already running.");
    m_running = true;
    m_cancelled = false;
    auto done = qScopeGuard([this] { m_running = false; });
    QPointer<ModelDownloader> self(this);

    const QString partPath = destination + QStringLiteral(".part");
    const QString directory = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(directory))
        co_return tr("The folder for speech models could not be created: %1").arg(directory);

    QFile part(partPath);
    qint64 present = part.exists() ? part.size() : 0;
    // A partial file longer than the model cannot be its beginning, so the download restarts from
    // byte 0.
    if (present > expected.size) {
        part.remove();
        present = 0;
    }

    // Only the missing part counts: with 1000 bytes expected and 400 present, 600 must be free,
    // and the request below asks for "bytes=400-".
    const qint64 needed = expected.size - present;
    const qint64 available = m_freeSpace(directory);
    if (available >= 0 && available < needed)
        co_return tr("Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.")
            .arg(megabytes(needed), megabytes(available));

    // A partial file that is already complete skips the network and goes straight to the checksum.
    if (present < expected.size) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        // A host that accepts the connection and then falls silent would otherwise keep the user waiting forever.
        request.setTransferTimeout(int(m_stallTimeout.count()));
        if (present > 0)
            request.setRawHeader("Range", "bytes=" + QByteArray::number(present) + '-');
        if (!part.open(QIODevice::ReadWrite)) // keeps what is there; positioned below
            co_return tr("The speech model could not be saved: %1").arg(part.errorString());

        QNetworkReply *reply = m_network->get(request);
        m_reply = reply;
        bool headerChecked = false;
        bool ignoreBody = false; // error pages must not land in the model file
        QString writeError;
        qint64 base = present;
        // Runs on readyRead while the coroutine is suspended, and once by hand after a successful
        // reply to pick up the rest. It holds local variables by reference, so the connection must
        // end before they do.
        auto onData = [&] {
            if (!headerChecked) {
                headerChecked = true;
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                ignoreBody = status != 200 && status != 206;
                // 206 continues the partial file; a plain 200 means the server sent everything again.
                if (status == 200) {
                    base = 0;
                    part.resize(0);
                }
                part.seek(base);
            }
            const QByteArray chunk = reply->readAll();
            if (chunk.isEmpty() || ignoreBody || !writeError.isEmpty())
                return;
            // Flushing each chunk brings a full disk to light here rather than at close(), and
            // puts the bytes in the file where a resume finds them.
            if (part.write(chunk) != chunk.size() || !part.flush()) {
                writeError = part.errorString();
                reply->abort();
                return;
            }
            Q_EMIT progressChanged(std::min(1.0, double(part.pos()) / double(expected.size)));
        };
        auto connection = connect(reply, &QNetworkReply::readyRead, this, onData);
        // A reply that has already finished will not emit finished() again, and waiting for it
        // would never end.
        if (!reply->isFinished()) {
            auto finished = qCoro(reply, &QNetworkReply::finished);
            co_await finished;
        }
        if (!self) {
            reply->deleteLater();
            co_return tr("The download was stopped.");
        }
        disconnect(connection);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
            onData();
        const QNetworkReply::NetworkError networkError = reply->error();
        const QString networkMessage = reply->errorString();
        reply->deleteLater();
        m_reply = nullptr;
        part.close();

        // The abort after a failed write also ends the reply as cancelled, so the write error is
        // tested first, then the user's cancel, and only then the network error.
        if (!writeError.isEmpty())
            co_return tr("The speech model could not be saved: %1").arg(writeError);
        if (m_cancelled)
            co_return tr("The download of the speech model was cancelled.");
        if (status == 416) { // our partial file does not fit the server's: start over next time
            QFile::remove(partPath);
            co_return tr("The download of the speech model could not be resumed. Try again.");
        }
        // Not cancelled by us, so the host went silent past the stall timeout.
        if (networkError == QNetworkReply::OperationCanceledError || networkError == QNetworkReply::TimeoutError) {
            co_return tr("The speech model could not be downloaded: the model host stopped answering. Try again to "
                         "resume.");
        }
        if (networkError != QNetworkReply::NoError || status < 200 || status >= 300) {
            if (QFileInfo(partPath).size() > 0)
                co_return tr("The speech model could not be downloaded: %1. Try again to resume.").arg(networkMessage);
            co_return tr("The speech model could not be downloaded: %1").arg(networkMessage);
        }
    }

    if (QFileInfo(partPath).size() != expected.size) {
        // A short answer leaves a partial file that the next attempt resumes.
        co_return tr("The download of the speech model ended early. Try again to resume it.");
    }
    Q_EMIT progressChanged(1.0);

    // Kept out of the co_await expression: GCC 12 destroys temporaries of such expressions twice.
    QFuture<QByteArray> hashing = EngineThread::run([partPath] { return SpeechModelValidator::sha256(partPath); });
    const QByteArray digest = co_await hashing;
    if (!self)
        co_return tr("The download was stopped.");
    // The file has the full size, so leaving it would make each later call skip the download and
    // fail here again.
    if (digest != expected.sha256) {
        QFile::remove(partPath);
        qCWarning(lcCapture) << "Downloaded model failed its checksum and was removed";
        co_return tr("The downloaded speech model does not match its published checksum and was removed. Try again.");
    }
    // QFile::rename() does not overwrite, so an older model has to go first, and only once the new
    // one is verified. If the rename fails, the complete partial file stays for the next call.
    QFile::remove(destination);
    if (!QFile::rename(partPath, destination))
        co_return tr("The speech model could not be moved into place: %1").arg(destination);
    co_return QString();
}
