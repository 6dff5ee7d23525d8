/*
 * Turns the head of an HTTP request into method, path, query pairs, headers and the keep-alive
 * flag. parseHead works in order: request line, header lines, then the values derived from them,
 * with the Content-Length check last. It adds to the headers already held, so each request needs a
 * fresh object, and after an error text the fields may be half filled. Body and peer address are
 * left to the caller.
 */
#include "HttpRequest.h"

#include <QUrl>
#include <string_view>

namespace {

// A header name is a token: letters, digits and a few marks, never white space. A proxy in front may read
// "Content-Length : 5" or a folded name differently from us, and two readings of one request are how requests
// are smuggled past it.
bool isToken(const QByteArray &name)
{
    static constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || marks.find(c) != std::string_view::npos;
        if (!ok)
            return false;
    }
    return !name.isEmpty();
}

} // namespace

// The first pair with this key wins; a missing key and an empty value both give an empty string.
QString HttpRequest::queryValue(const QString &key) const
{
    for (const auto &pair : query) {
        if (pair.first == key)
            return pair.second;
    }
    return {};
}

// Gives 0 without the header and -1 for an unusable value. Numbers of up to 18 digits always fit
// in a qint64, so the conversion at the end cannot overflow.
qint64 HttpRequest::contentLength() const
{
    const auto it = headers.constFind("content-length");
    if (it == headers.constEnd())
        return 0;
    const QByteArray &v = *it;
    if (v.isEmpty())
        return -1;
    // Digits only: no sign, no second value, nothing a number reader would otherwise forgive.
    if (v.size() > 18)
        return -1;
    for (const char c : v) {
        if (c < '0' || c > '9')
            return -1;
    }
    return v.toLongLong();
}

QList<QPair<QString, QString>> HttpRequest::parseQuery(const QByteArray &raw)
{
    QList<QPair<QString, QString>> pairs;
    for (const QByteArray &item : raw.split('&')) {
        if (item.isEmpty())
            continue;
        const qsizetype eq = item.indexOf('=');
        QByteArray key = eq < 0 ? item : item.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : item.mid(eq + 1);
        // Done before percent-decoding so that an encoded plus survives: "1+2%2B3" becomes "1
        // 2+3".
        key.replace('+', ' ');
        value.replace('+', ' ');
        pairs.append({ QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
            QString::fromUtf8(QByteArray::fromPercentEncoding(value)) });
    }
    return pairs;
}

QString HttpRequest::parseHead(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty())
        return QStringLiteral("empty request");
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // split keeps empty pieces, so two spaces in a row give four parts and are refused.
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return QStringLiteral("malformed request line");
    method = requestLine[0];
    target = requestLine[1];
    if (!target.startsWith('/'))
        return QStringLiteral("malformed request target");
    const bool http10 = requestLine[2] == "HTTP/1.0";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.left(colon)))
            return QStringLiteral("malformed header line");
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // Repeated headers become one list: two Content-Length lines of 5 give "5, 5", which
        // contentLength() refuses at the comma.
        if (headers.contains(name))
            headers[name] += ", " + value;
        else
            headers.insert(name, value);
    }
    // Cut at the question mark before decoding, so "/a%3Fb?x=1" gives the path "/a?b" and the
    // query x=1.
    const qsizetype q = target.indexOf('?');
    path = QString::fromUtf8(QByteArray::fromPercentEncoding(q < 0 ? target : target.left(q)));
    query = parseQuery(q < 0 ? QByteArray() : target.mid(q + 1));
    const QByteArray connection = header("connection").toLower();
    // HTTP/1.0 closes unless asked to stay open; otherwise the connection stays open unless asked
    // to close.
    keepAlive = http10 ? connection.contains("keep-alive") : !connection.contains("close");
    if (contentLength() < 0)
        return QStringLiteral("invalid Content-Length");
    return {};
}
