#pragma once

#include "CommitGroup.h"
#include "HttpRequest.h"
#include "HttpResponse.h"

struct JwtClaims;
class PgConnection;
class PgException;

/**
 * Table reads and upserts, each run under the caller's database role and claims. Upserts that arrive together
 * share one commit (CommitGroup).
 */
class RestService {
public:
    HttpResponse handle(PgConnection &conn, const HttpRequest &request, const QString &table, const JwtClaims &claims);
    /** The status and error body for a failed statement. */
    static HttpResponse fromPgError(const PgException &error, bool anonymous);

private:
    CommitGroup m_writes;
};
