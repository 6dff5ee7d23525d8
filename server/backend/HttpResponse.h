#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

/** One HTTP response, and the JSON error bodies every service answers with. */
struct HttpResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    static HttpResponse json(int status, const QByteArray &body);
    static HttpResponse json(int status, const QJsonObject &object);
    /** `{"code", "message", "details", "hint"}`. */
    static HttpResponse error(
        int status, const QString &code, const QString &message, const QString &details = {}, const QString &hint = {});
    static HttpResponse noContent();

    [[nodiscard]] QByteArray serialize(bool keepAlive) const;
    static QByteArray reasonPhrase(int status);
};
