#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class PgConnection;

/** One HTTP response, and the JSON error bodies every service answers with. */
struct HttpResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /**
     * Work this answer still waits for that must not hold a request worker, such as handing a mail to a slow
     * relay: when set, the server runs it on a pool of its own and answers with its result instead.
     */
    std::function<HttpResponse(PgConnection &)> finishOffWorker;

    static HttpResponse json(int status, const QByteArray &body);
    static HttpResponse json(int status, const QJsonObject &object);
    /** `{"code", "message", "details", "hint"}`. */
    static HttpResponse error(
        int status, const QString &code, const QString &message, const QString &details = {}, const QString &hint = {});
    static HttpResponse noContent();

    [[nodiscard]] QByteArray serialize(bool keepAlive) const;
    static QByteArray reasonPhrase(int status);
};
