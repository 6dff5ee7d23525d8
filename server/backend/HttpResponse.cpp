/*
 * Builds HTTP responses and turns them into the bytes that go on the wire. Errors go through the
 * JSON object builder, which goes through the raw JSON one, so they share one content type.
 * Nothing is sent here: serialize only reads the status, headers and body, and adds the framing
 * headers itself, so callers should not put Content-Length or Connection in the list.
 */
#include "HttpResponse.h"

#include <QJsonDocument>

HttpResponse HttpResponse::json(int status, const QByteArray &body)
{
    // The body is taken as finished JSON and is not checked.
    HttpResponse r;
    r.status = status;
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    r.body = body;
    return r;
}

HttpResponse HttpResponse::json(int status, const QJsonObject &object)
{
    return json(status, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

HttpResponse HttpResponse::error(
    int status, const QString &code, const QString &message, const QString &details, const QString &hint)
{
    QJsonObject o;
    o.insert(u"code", code);
    o.insert(u"message", message);
    // An empty text becomes JSON null rather than "", so clients find all four keys in every
    // error.
    o.insert(u"details", details.isEmpty() ? QJsonValue() : QJsonValue(details));
    o.insert(u"hint", hint.isEmpty() ? QJsonValue() : QJsonValue(hint));
    HttpResponse r = json(status, o);
    // HTTP expects a 401 to name the authentication scheme the client should use.
    if (status == 401)
        r.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Bearer error=\"invalid_token\"")));
    return r;
}

HttpResponse HttpResponse::noContent()
{
    HttpResponse r;
    r.status = 204;
    return r;
}

QByteArray HttpResponse::reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray HttpResponse::serialize(bool keepAlive) const
{
    QByteArray out;
    // 256 is only a guess at the size of the head; a longer one makes the buffer grow.
    out.reserve(body.size() + 256);
    out += "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const auto &h : headers)
        out += h.first + ": " + h.second + "\r\n";
    // A 204 has neither length nor body, even if one was set. Others state the size in bytes, 0
    // included, so a client on a kept-open connection knows where the answer ends.
    if (status != 204)
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    if (status != 204)
        out += body;
    return out;
}
