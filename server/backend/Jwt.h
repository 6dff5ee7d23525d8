#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

/** Claims of a verified access token or API key. */
struct JwtClaims {
    QString sub; // user UUID, empty for the anonymous key
    QString role; // "anon" or "authenticated"
    QString email;
    QString sessionId;
    qint64 iat = 0;
    qint64 exp = 0; // 0 = no expiry
    QJsonObject all;

    [[nodiscard]] bool isUser() const { return role == u"authenticated" && !sub.isEmpty(); }
};

/** HS256 JSON Web Tokens: signing and strict verification (algorithm, signature, expiry with clock skew). */
class Jwt {
public:
    static QByteArray sign(const QJsonObject &claims, const QByteArray &secret);

    /** Verifies `token` at time `now` (unix seconds); on failure returns nothing and sets `error`. */
    static std::optional<JwtClaims> verify(
        const QByteArray &token, const QByteArray &secret, qint64 now, int skewSeconds, QString *error = nullptr);
};
