#pragma once

#include "HttpRequest.h"
#include "HttpResponse.h"

#include <QJsonObject>
#include <optional>

struct ServerConfig;
class PgConnection;
class RateLimiter;
class SessionRevocations;
struct JwtClaims;

/** E-mail one-time-code sign-in: codes, sessions with rotating refresh tokens, logout. Runs on worker threads. */
class AuthService {
public:
    AuthService(const ServerConfig &config, RateLimiter &limiter, SessionRevocations &revocations);

    /** Answers a request under /auth/v1; `route` is the rest of the path, such as "otp". */
    HttpResponse handle(PgConnection &conn, const HttpRequest &request, const QString &route);

    /** A new six-digit code from the system's secure random source. */
    static QString generateCode();
    /** The stored form of a code: HMAC-SHA256 keyed by a per-code random salt. */
    static QByteArray hashCode(const QString &code, const QByteArray &salt);
    /** A plain address: one @, a dotted domain, no white space, no control characters (NUL included). */
    static bool isValidEmail(const QString &email);

private:
    HttpResponse sendCode(PgConnection &conn, const HttpRequest &request, const QJsonObject &body);
    HttpResponse verifyCode(PgConnection &conn, const QJsonObject &body);
    HttpResponse refresh(PgConnection &conn, const HttpRequest &request, const QJsonObject &body);
    HttpResponse logout(PgConnection &conn, const HttpRequest &request);
    HttpResponse currentUser(PgConnection &conn, const HttpRequest &request);
    /** Issues a refresh token for `sessionId` and builds the session body; call inside the open transaction. */
    QJsonObject issueSession(PgConnection &conn, const QString &userId, const QString &sessionId);
    QJsonObject loadUser(PgConnection &conn, const QString &userId);
    /** The verified claims of the request's bearer token, unless its session was signed out. */
    std::optional<JwtClaims> bearer(const HttpRequest &request, QString *why) const;

    const ServerConfig &m_config;
    RateLimiter &m_limiter;
    SessionRevocations &m_revocations;
};
