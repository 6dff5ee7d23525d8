#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

/** One parsed HTTP/1.1 request. Header names are lower case; query pairs are percent-decoded in order. */
struct HttpRequest {
    QByteArray method;
    QByteArray target; // as sent: path and query
    QString path;
    QList<QPair<QString, QString>> query;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    QHostAddress peer;
    bool keepAlive = true;

    [[nodiscard]] QByteArray header(const QByteArray &lowerName) const { return headers.value(lowerName); }
    [[nodiscard]] QString queryValue(const QString &key) const;
    [[nodiscard]] qint64 contentLength() const;

    /** Parses the request line and headers (without the final empty line). Returns an error text or empty. */
    QString parseHead(const QByteArray &head);
    /** Splits a query string into decoded pairs; '+' means a space, as in HTML forms. */
    static QList<QPair<QString, QString>> parseQuery(const QByteArray &query);
};
