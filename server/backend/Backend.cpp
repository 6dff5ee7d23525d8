/*
 * Turns each request into a response: handle() obtains the calling thread's database connection,
 * route() checks the API key and passes the request to the auth or table service, and exceptions
 * become error responses. finish() treats deferred work the same way. Token checks in verify()
 * consult the set of signed-out sessions, which the change listener fills through revocations(),
 * so a sign-out affects later requests on all threads.
 */
#include "Backend.h"

#include "PgConnection.h"
#include "ServerLog.h"

#include <QDateTime>
#include <QJsonDocument>
#include <memory>

namespace {

// Held per thread, so workers never share a connection and need no lock around it. It stays empty
// until connection() first succeeds on that thread.
thread_local std::unique_ptr<PgConnection> t_connection;

HttpResponse missingKey()
{
    return HttpResponse::error(401, QStringLiteral("no_api_key"), QStringLiteral("No API key found in request"), {},
        QStringLiteral("No `apikey` request header or url param was found."));
}

} // namespace

// Members are built in the order the class declares them. m_auth keeps references to the three
// before it, and the sums read m_config because the parameter has already been moved from. With a
// lifetime of 3600 and a skew of 30, m_revocations gets 3690 seconds, longer than a token issued
// just before the sign-out can still pass.
Backend::Backend(ServerConfig config)
    : m_config(std::move(config))
    , m_revocations(m_config.accessTokenLifetimeSeconds + m_config.jwtClockSkewSeconds + 60)
    , m_auth(m_config, m_limiter, m_revocations)
{
}

QByteArray Backend::makeAnonKey(const QByteArray &secret)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The key expires after ten years of 365 days, 315360000 seconds. It names no session, so it
    // belongs to no sign-in that could be ended.
    return Jwt::sign(QJsonObject { { u"iss"_qs, u"quimbly"_qs }, { u"role"_qs, u"anon"_qs }, { u"iat"_qs, now },
                         { u"exp"_qs, now + qint64(10) * 365 * 24 * 3600 } },
        secret);
}

std::optional<JwtClaims> Backend::verify(const QByteArray &token, QString *why) const
{
    auto claims
        = Jwt::verify(token, m_config.jwtSecret, QDateTime::currentSecsSinceEpoch(), m_config.jwtClockSkewSeconds, why);
    // A correctly signed, unexpired token still fails here once its session is signed out. Callers
    // may pass no `why`, hence the test before writing to it.
    if (claims && m_revocations.contains(claims->sessionId)) {
        if (why)
            *why = QStringLiteral("session has been signed out");
        return std::nullopt;
    }
    return claims;
}

HttpResponse Backend::finish(const HttpResponse &pending)
{
    try {
        return pending.finishOffWorker(connection());
    } catch (const PgException &e) {
        // The pointer is null when opening the connection was itself what failed. A healthy
        // connection survives a failed statement and is reused; a broken one is dropped so that
        // the next call opens another.
        if (t_connection && !t_connection->isHealthy())
            t_connection.reset();
        return RestService::fromPgError(e, false);
    } catch (const std::exception &e) {
        qCWarning(lcServer) << "request failed:" << e.what();
        return HttpResponse::error(500, QStringLiteral("unexpected_failure"), QStringLiteral("Internal server error"));
    }
}

PgConnection &Backend::connection()
{
    // If opening a new connection throws, t_connection stays empty and the next call on this
    // thread tries again.
    if (t_connection && !t_connection->isHealthy())
        t_connection.reset();
    if (!t_connection)
        t_connection = std::make_unique<PgConnection>(m_config.databaseUrl);
    return *t_connection;
}

HttpResponse Backend::handle(const HttpRequest &request)
{
    try {
        // The connection is obtained before the path is looked at, so even /health yields an error
        // when this thread cannot get one.
        return route(connection(), request);
    } catch (const PgException &e) {
        if (t_connection && !t_connection->isHealthy())
            t_connection.reset();
        return RestService::fromPgError(e, false);
    } catch (const std::exception &e) {
        qCWarning(lcServer) << "request failed:" << e.what();
        return HttpResponse::error(500, QStringLiteral("unexpected_failure"), QStringLiteral("Internal server error"));
    }
}

HttpResponse Backend::route(PgConnection &conn, const HttpRequest &request)
{
    if (request.path == u"/health")
        return HttpResponse::json(200, QByteArray(R"({"status":"ok"})"));
    // Clients probe the sign-in service before they offer it; it says nothing about anybody.
    if (request.path == u"/auth/v1/health" && (request.method == "GET" || request.method == "HEAD"))
        return HttpResponse::json(200,
            QJsonObject { { u"name"_qs, u"quimbly-auth"_qs }, { u"version"_qs, QStringLiteral(QUIMBLY_VERSION) },
                { u"description"_qs, u"Quimbly sign-in by e-mail code"_qs } });

    const bool isAuth = request.path.startsWith(u"/auth/v1/");
    const bool isRest = request.path.startsWith(u"/rest/v1/");
    if (!isAuth && !isRest)
        return HttpResponse::error(404, QStringLiteral("not_found"), QStringLiteral("Not found"));

    QByteArray apiKey = request.header("apikey");
    // The header wins; the query parameter counts only when the header is missing or empty.
    if (apiKey.isEmpty())
        apiKey = request.queryValue(QStringLiteral("apikey")).toUtf8();
    if (apiKey.isEmpty())
        return missingKey();
    QString why;
    const auto keyClaims = verify(apiKey, &why);
    if (!keyClaims)
        return HttpResponse::error(401, QStringLiteral("bad_jwt"), QStringLiteral("Invalid API key"), why);

    // Both prefixes are nine characters long, so "/auth/v1/otp" becomes "otp". The key's claims
    // are not handed on, as the auth service reads the bearer token from the request itself.
    if (isAuth)
        return m_auth.handle(conn, request, request.path.mid(9));

    // Without an Authorization header the request acts with the API key's claims. A bearer token
    // replaces them completely, and a bad one is refused instead of falling back to the key.
    JwtClaims claims = *keyClaims;
    const QByteArray auth = request.header("authorization");
    if (!auth.isEmpty()) {
        if (!auth.startsWith("Bearer "))
            return HttpResponse::error(401, QStringLiteral("PGRST301"), QStringLiteral("Invalid Authorization header"));
        const auto bearer = verify(auth.mid(7).trimmed(), &why);
        if (!bearer)
            return HttpResponse::error(401, QStringLiteral("PGRST301"), QStringLiteral("JWT invalid: %1").arg(why));
        claims = *bearer;
    }
    // The schema prefix is optional: "/rest/v1/public.books" and "/rest/v1/books" both give
    // "books".
    QString table = request.path.mid(9);
    if (table.startsWith(u"public."))
        table = table.mid(7);
    return m_rest.handle(conn, request, table, claims);
}

QJsonObject Backend::fetchOutbox(qint64 ref)
{
    PgConnection &conn = connection();
    const PgResult r
        = conn.exec("SELECT payload FROM quimbly.realtime_outbox WHERE id = $1", { QByteArray::number(ref) });
    if (r.rows() == 0)
        return {};
    return QJsonDocument::fromJson(r.value(0, 0)).object();
}

// A sign-in counter goes only when its send window, its failure window and any lock have all run
// out; dropping it sooner would lift a limit still in force.
void Backend::pruneOutbox()
{
    PgConnection &conn = connection();
    conn.exec("DELETE FROM quimbly.realtime_outbox WHERE created_at < now() - interval '10 minutes'");
    // Counters of sign-in codes that no longer limit anything.
    conn.exec("DELETE FROM quimbly.otp_guard WHERE sends_since < now() - interval '1 day' AND failures_since < now() "
              "- $1::int * interval '1 second' AND (locked_until IS NULL OR locked_until < now())",
        { QByteArray::number(m_config.otpGuessWindowSeconds) });
}
