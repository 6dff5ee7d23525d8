#pragma once

#include "AuthService.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "Jwt.h"
#include "RateLimiter.h"
#include "RestService.h"
#include "ServerConfig.h"
#include "SessionRevocations.h"

#include <QJsonObject>
#include <optional>

class PgConnection;

/** Routes requests to auth and tables. Thread-safe: each worker thread uses its own database connection. */
class Backend {
public:
    explicit Backend(ServerConfig config);

    /** Answers one request; blocking, called on a worker thread. */
    HttpResponse handle(const HttpRequest &request);

    /** Verifies a key or access token now; tokens of signed-out sessions are refused. */
    std::optional<JwtClaims> verify(const QByteArray &token, QString *why = nullptr) const;
    /** Finishes a response's work that was kept off the request workers (blocking; on another pool). */
    HttpResponse finish(const HttpResponse &pending);
    /** Sessions signed out; fed by the change listener. */
    [[nodiscard]] SessionRevocations &revocations() { return m_revocations; }
    /** The payload parked in the change outbox under `ref` (blocking). */
    QJsonObject fetchOutbox(qint64 ref);
    /** Drops parked change payloads older than ten minutes and spent sign-in counters (blocking). */
    void pruneOutbox();

    [[nodiscard]] const ServerConfig &config() const { return m_config; }
    /** A long-lived key for the anonymous role, signed with the configured secret. */
    static QByteArray makeAnonKey(const QByteArray &secret);

    /** This thread's connection, opened or reopened as needed; throws PgException. */
    PgConnection &connection();

private:
    HttpResponse route(PgConnection &conn, const HttpRequest &request);

    ServerConfig m_config;
    SessionRevocations m_revocations;
    RateLimiter m_limiter;
    AuthService m_auth;
    RestService m_rest;
};
