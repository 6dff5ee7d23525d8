/*
 * Answers one HTTP request on one table: it looks up the table, parses the query into a read or an
 * upsert, turns that into SQL and runs it in a transaction whose first statement switches to the
 * caller's role. Parse errors return before the database is touched, while a PgException from a
 * read or a write goes through fromPgError. Because enterAs leads both statement lists, the rows
 * are in results[1].
 */
#include "RestService.h"

#include "Jwt.h"
#include "PgConnection.h"
#include "RestQuery.h"
#include "ServerLog.h"

#include <QJsonDocument>

namespace {

HttpResponse fromRestError(const RestError &e)
{
    return HttpResponse::error(e.status, e.code, e.message, e.details);
}

// The statement that makes the rest of the transaction run as the caller: the role decides the grants, the
// claims feed the row policies. Every value is local to the transaction.
PgStatement enterAs(const JwtClaims &claims)
{
    // The last argument of set_config makes a setting end with the transaction, so a connection
    // used again does not keep this caller's role. A caller that is not a user gets an empty sub.
    return { "SELECT set_config('role', $1, true), set_config('request.jwt.claim.sub', $2, true), "
             "set_config('request.jwt.claim.role', $3, true), set_config('request.jwt.claims', $4, true)",
        { QByteArray(claims.isUser() ? "quimbly_authenticated" : "quimbly_anon"),
            claims.isUser() ? claims.sub.toUtf8() : QByteArray(), claims.role.toUtf8(),
            QJsonDocument(claims.all).toJson(QJsonDocument::Compact) },
        true };
}

} // namespace

HttpResponse RestService::fromPgError(const PgException &error, bool anonymous)
{
    // SQLSTATE classes pick the status. No state at all, class 08 or a server shutdown (57P01)
    // gives 503; a missing privilege asks an anonymous caller to sign in (401) but refuses a known
    // one (403); a unique or foreign key clash gives 409, and bad data or a bad conflict target
    // 400. A state not listed stays 500.
    const QByteArray &s = error.sqlState;
    int status = 500;
    if (s.isEmpty() || s.startsWith("08") || s == "57P01")
        status = 503;
    else if (s == "42501")
        status = anonymous ? 401 : 403;
    else if (s == "23505" || s == "23503")
        status = 409;
    else if (s.startsWith("22") || s == "23502" || s == "23514" || s == "21000" || s == "42883" || s == "42804"
        || s == "42P10")
        status = 400;
    const QString code = QString::fromLatin1(s.isEmpty() ? QByteArray("PGRST000") : s);
    if (status >= 500) {
        // Faults of ours: the database's own words (socket paths, host names, statement text) go to the log only.
        qCWarning(lcServer) << "statement failed:" << s << error.message << error.detail;
        return HttpResponse::error(status, code,
            status == 503 ? QStringLiteral("The database is not available right now")
                          : QStringLiteral("Internal server error"));
    }
    return HttpResponse::error(status, code, error.message, error.detail, error.hint);
}

HttpResponse RestService::handle(
    PgConnection &conn, const HttpRequest &request, const QString &tableName, const JwtClaims &claims)
{
    const TableSchema *table = TableSchema::find(tableName);
    if (!table)
        return HttpResponse::error(404, QStringLiteral("PGRST205"),
            QStringLiteral("Could not find the table 'public.%1' in the schema cache").arg(tableName));
    RestError error;
    try {
        if (request.method == "GET" || request.method == "HEAD") {
            RestRead read;
            if (!RestQuery::parseRead(*table, request.query, read, error))
                return fromRestError(error);
            PgParams params;
            // selectSql fills params while it builds the text, so it has to finish before both are
            // moved into the statement list.
            QByteArray sql = RestQuery::selectSql(read, params);
            const auto results = conn.transaction({ enterAs(claims), { std::move(sql), std::move(params) } });
            HttpResponse response = HttpResponse::json(200, results[1].value(0, 0));
            // HEAD runs the same query as GET and then drops the body, so its status and errors
            // match those of GET.
            if (request.method == "HEAD")
                response.body.clear();
            return response;
        }
        if (request.method == "POST") {
            RestUpsert upsert;
            if (!RestQuery::parseUpsert(*table, request.query, request.header("prefer"), request.body, upsert, error))
                return fromRestError(error);
            // An empty array has no rows and passes, but a body such as [{}] counts one row with
            // no columns and is refused here.
            if (upsert.rowCount > 0 && upsert.columns.isEmpty())
                return HttpResponse::error(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"),
                    QStringLiteral("the rows have no columns"));
            const auto results = m_writes.run([&conn]() -> PgConnection & { return conn; },
                { enterAs(claims), { RestQuery::upsertSql(upsert), { upsert.rowsJson }, true } });
            const PgResult &result = results[1];
            // PostgreSQL writes a true boolean as "t". One new row among many updated ones is
            // enough for 201; a batch that only updates answers 200.
            const bool inserted = result.value(0, 1) == "t";
            const int status = inserted ? 201 : 200;
            HttpResponse response = upsert.returnRepresentation ? HttpResponse::json(status, result.value(0, 0))
                                                                : HttpResponse { status, {}, {}, {} };
            if (upsert.resolution == RestUpsert::MergeDuplicates)
                response.headers.append(
                    qMakePair(QByteArray("Preference-Applied"), QByteArray("resolution=merge-duplicates")));
            else if (upsert.resolution == RestUpsert::IgnoreDuplicates)
                response.headers.append(
                    qMakePair(QByteArray("Preference-Applied"), QByteArray("resolution=ignore-duplicates")));
            return response;
        }
    } catch (const PgException &e) {
        return fromPgError(e, !claims.isUser());
    }
    // Methods compare case-sensitively, so "get" also ends here. HTTP requires a 405 answer to
    // carry the Allow header.
    HttpResponse r = HttpResponse::error(405, QStringLiteral("PGRST117"),
        QStringLiteral("Unsupported HTTP method: %1").arg(QString::fromLatin1(request.method)));
    r.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET, HEAD, POST")));
    return r;
}
