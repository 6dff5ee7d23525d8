#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

struct JwtClaims;

/** HS256 JSON Web Tokens: signing and strict verification (algorithm, signature, expiry with clock skew). */
class Jwt {
public:
    static QByteArray sign(const QJsonObject &claims, const QByteArray &secret);

    /** Verifies `token` at time `now` (unix seconds); on failure returns nothing and sets `error`. */
    static std::optional<JwtClaims> verify(
        const QByteArray &token, const QByteArray &secret, qint64 now, int skewSeconds, QString *error = nullptr);

    /**
     * Whether `time` (a token's exp) lies more than `skewSeconds` before `now`. Token times come from outside and
     * may be anything a 64-bit integer holds, so nothing is added to them.
     */
    static bool isPast(qint64 time, qint64 now, int skewSeconds);
    /** Whether `time` (a token's nbf) lies more than `skewSeconds` after `now`; overflow-free like isPast(). */
    static bool isFuture(qint64 time, qint64 now, int skewSeconds);
};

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
    /** True when the token has an expiry and it lies more than `skewSeconds` before `now`. */
    [[nodiscard]] bool expiredAt(qint64 now, int skewSeconds) const
    {
        return exp != 0 && Jwt::isPast(exp, now, skewSeconds);
    }
};
