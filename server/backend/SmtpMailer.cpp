/*
 * Builds one mail in memory and hands it to libcurl, which delivers it over SMTP while the calling
 * thread waits. send turns the settings into a URL, an envelope and a header block, and
 * readPayload then feeds the finished text to curl in pieces. The envelope sender and the
 * Message-ID domain both come from addressOf, so they follow the configured From value.
 */
#include "SmtpMailer.h"

#include "ServerConfig.h"

#include <QDateTime>
#include <QUuid>
#include <curl/curl.h>

namespace {

struct Payload {
    QByteArray data;
    qsizetype offset = 0;
};

size_t readPayload(char *buffer, size_t size, size_t count, void *user)
{
    auto *p = static_cast<Payload *>(user);
    // Copies no more than curl's buffer or the remaining text holds. Once all is sent this is 0,
    // which tells curl that the upload is complete.
    const qsizetype n = qMin(qsizetype(size * count), p->data.size() - p->offset);
    memcpy(buffer, p->data.constData() + p->offset, size_t(n));
    p->offset += n;
    return size_t(n);
}

// Header values must stay on one line; the callers pass validated addresses, this guards the rest.
QByteArray headerSafe(const QString &v)
{
    QString s = v;
    s.remove(u'\r');
    s.remove(u'\n');
    return s.toUtf8();
}

} // namespace

QString SmtpMailer::addressOf(const QString &from)
{
    // For "Name <a@b>" the brackets are at 5 and 9, so three characters from 6 give "a@b". Text
    // without a bracket pair is returned trimmed.
    const qsizetype lt = from.indexOf(u'<');
    const qsizetype gt = from.indexOf(u'>', lt + 1);
    if (lt >= 0 && gt > lt)
        return from.mid(lt + 1, gt - lt - 1).trimmed();
    return from.trimmed();
}

QString SmtpMailer::send(const ServerConfig &config, const QString &to, const QString &subject, const QString &body)
{
    // The static runs curl's global start once, even with several threads calling. Its result is
    // kept, so a failed start fails later calls as well.
    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!initialised)
        return QStringLiteral("mail library could not start");
    CURL *curl = curl_easy_init();
    if (!curl)
        return QStringLiteral("mail library could not start");

    const QString scheme = config.smtpSecurity == u"tls" ? QStringLiteral("smtps") : QStringLiteral("smtp");
    const QByteArray url = QStringLiteral("%1://%2:%3").arg(scheme, config.smtpHost).arg(config.smtpPort).toUtf8();
    const QByteArray from = ('<' + addressOf(config.smtpFrom) + '>').toUtf8();
    const QByteArray rcpt = ('<' + to + '>').toUtf8();

    Payload payload;
    payload.data = "Date: " + QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toUtf8() + "\r\n"
        + "To: " + headerSafe(to) + "\r\n" + "From: " + headerSafe(config.smtpFrom) + "\r\n" + "Message-ID: <"
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8() + '@'
        + headerSafe(addressOf(config.smtpFrom).section(u'@', 1)) + ">\r\n" + "Subject: " + headerSafe(subject) + "\r\n"
        + "MIME-Version: 1.0\r\n" + "Content-Type: text/plain; charset=utf-8\r\n"
        + "Content-Transfer-Encoding: 8bit\r\n\r\n";
    // Reducing line ends to "\n" first prevents an existing "\r\n" from turning into "\r\r\n".
    QByteArray text = body.toUtf8();
    text.replace("\r\n", "\n");
    text.replace("\n", "\r\n");
    payload.data += text + "\r\n";

    curl_slist *recipients = curl_slist_append(nullptr, rcpt.constData());
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // Without this curl may use signals for timeouts, which is unsuitable in a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    // The connection starts as plain smtp, and this makes curl fail if it cannot be upgraded to
    // TLS.
    if (config.smtpSecurity == u"starttls")
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    const QByteArray user = config.smtpUsername.toUtf8();
    const QByteArray password = config.smtpPassword.toUtf8();
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    const CURLcode rc = curl_easy_perform(curl);
    // curl does not copy the recipient list, so it may be freed only after the transfer.
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK)
        return QString::fromUtf8(curl_easy_strerror(rc));
    return {};
}
