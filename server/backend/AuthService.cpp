/*
 * Signs users in with a short code sent by mail and keeps them signed in with a signed access
 * token and a refresh token that works once. A request passes the per-peer limit and the JSON
 * check in handle, which picks the step: sendCode stores a hashed code, verifyCode trades it for a
 * session, and refresh swaps one refresh token for the next. The last two both end in
 * issueSession, inside the transaction their caller holds. The signed-in routes go through bearer,
 * which also consults the in-memory revocations that logout fills. Limits per address live in
 * otp_guard, apart from the code itself, so they outlast each code.
 */
#include "AuthService.h"

#include "Jwt.h"
#include "PgConnection.h"
#include "RateLimiter.h"
#include "ServerConfig.h"
#include "ServerLog.h"
#include "SessionRevocations.h"
#include "SmtpMailer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>

namespace {

// An SQL literal with its own single quotes, spliced into the to_char calls of loadUser. The
// double quotes inside keep T and Z as plain letters; Z is true only because the value is first
// converted to UTC.
constexpr auto kIsoUtc = "'YYYY-MM-DD\"T\"HH24:MI:SS.US\"Z\"'";

// Used for salts and refresh tokens, so it draws from the operating system's generator rather than
// a seeded one. The array may start uninitialized because the loop writes every byte.
QByteArray randomBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        bytes[i] = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

// PostgreSQL's hex text form for binary values: the bytes 01 and ab become \x01ab. The statement
// has to cast the parameter to bytea.
QByteArray byteaParam(const QByteArray &bytes)
{
    return "\\x" + bytes.toHex();
}

// Gathers the differences of all bytes instead of stopping at the first, so the time taken does
// not tell how much of a guess was right. Only a difference in length returns early.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Unsalted on purpose of lookup: refresh finds the row by this hash, which a salt for each row
// would prevent. The token is 32 random bytes, so its hash cannot be searched the way that of a
// six-digit code can.
QByteArray hashRefreshToken(const QString &token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

// Auth errors carry their code twice: `code` as our clients read it, `error_code` as stock clients of the
// sign-in protocol do.
HttpResponse authError(int status, const QString &code, const QString &message)
{
    QJsonObject o { { u"code"_qs, code }, { u"error_code"_qs, code }, { u"message"_qs, message },
        { u"details"_qs, QJsonValue() }, { u"hint"_qs, QJsonValue() } };
    HttpResponse r = HttpResponse::json(status, o);
    // HTTP requires a 401 answer to name the authentication scheme it expects.
    if (status == 401)
        r.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Bearer error=\"invalid_token\"")));
    return r;
}

// True for the control ranges 00-1f and 7f-9f and for invisible format characters such as the
// zero-width space, which would let two addresses look alike and yet differ.
bool hasControlCharacters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7f && u <= 0x9f) || c.category() == QChar::Other_Format;
    });
}

HttpResponse invalidAddress()
{
    return authError(
        400, QStringLiteral("validation_failed"), QStringLiteral("Unable to validate email address: invalid format"));
}

// One answer for a code that is missing, expired, used up or wrong, so the caller cannot tell
// which of them it was.
HttpResponse invalidCode()
{
    return authError(403, QStringLiteral("otp_expired"), QStringLiteral("Token has expired or is invalid"));
}

HttpResponse badJson()
{
    return authError(400, QStringLiteral("bad_json"), QStringLiteral("Could not parse request body as JSON"));
}

} // namespace

AuthService::AuthService(const ServerConfig &config, RateLimiter &limiter, SessionRevocations &revocations)
    : m_config(config)
    , m_limiter(limiter)
    , m_revocations(revocations)
{
}

// Draws 0 to 999999 and pads to six digits, so 42 becomes 000042. The code must stay a string, or
// its leading zeros are lost.
QString AuthService::generateCode()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
}

// HMAC with the salt as key, so the same code stored for two addresses gives two different hashes.
// sendCode and verifyCode must both go through here for their hashes to match.
QByteArray AuthService::hashCode(const QString &code, const QByteArray &salt)
{
    return QMessageAuthenticationCode::hash(code.toUtf8(), salt, QCryptographicHash::Sha256);
}

// Wants one @ and at least one dot in the domain, with something after the last dot. The pattern's
// $ would also match before a final line feed; the control character check in front of it rules
// that out.
bool AuthService::isValidEmail(const QString &email)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^[^@\s<>(),;:"\[\]\\]+@[^@\s<>(),;:"\[\]\\]+\.[^@\s<>(),;:"\[\]\\.]+$)"));
    return email.size() <= 254 && !hasControlCharacters(email) && re.match(email).hasMatch();
}

HttpResponse AuthService::handle(PgConnection &conn, const HttpRequest &request, const QString &route)
{
    // These routes work without an access token, so they are counted by peer address. The count
    // comes before the body is parsed and ignores the method, so malformed requests use up the
    // allowance too.
    const bool rateLimited = route == u"otp" || route == u"verify" || route == u"token";
    if (rateLimited
        && !m_limiter.allow(request.peer.toString(), m_config.ipRequestLimit, m_config.ipWindowSeconds,
            QDateTime::currentSecsSinceEpoch()))
        return authError(429, QStringLiteral("over_request_rate_limit"), QStringLiteral("Request rate limit reached"));

    QJsonObject body;
    // An empty body is no error: the handlers then see an empty object and treat each field as
    // absent. A JSON array or a bare value is refused.
    if (request.method == "POST" && !request.body.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            return badJson();
        body = doc.object();
    }
    if (route == u"otp" && request.method == "POST")
        return sendCode(conn, request, body);
    if (route == u"verify" && request.method == "POST")
        return verifyCode(conn, body);
    if (route == u"token" && request.method == "POST")
        return refresh(conn, request, body);
    if (route == u"logout" && request.method == "POST")
        return logout(conn, request);
    if (route == u"user" && request.method == "GET")
        return currentUser(conn, request);
    // A known route with the wrong method ends here too, as 404 rather than 405.
    return authError(404, QStringLiteral("not_found"), QStringLiteral("Not found"));
}

// Passes the address through its lock, its daily limit and the resend interval, in that order,
// then stores a new code and leaves the mailing to a callback. The plain code goes only into the
// mail text; the table gets its hash and salt.
HttpResponse AuthService::sendCode(PgConnection &conn, const HttpRequest &request, const QJsonObject &body)
{
    const QString given = body.value(u"email").toString();
    // Checked before trimming, which would quietly drop a trailing line break or tab.
    if (hasControlCharacters(given))
        return invalidAddress();
    const QString email = given.trimmed().toLower();
    if (!isValidEmail(email))
        return invalidAddress();
    // Signing up is allowed unless the client sends false.
    const bool createUser = body.value(u"create_user").toBool(true);
    const QJsonObject data = body.value(u"data").toObject();
    if (!createUser) {
        const PgResult existing = conn.exec("SELECT 1 FROM quimbly.users WHERE email = $1", { email.toUtf8() });
        if (existing.rows() == 0)
            return authError(422, QStringLiteral("otp_disabled"), QStringLiteral("Signups not allowed for otp"));
    }

    // Per address: no codes while it is locked after too many wrong ones, and only so many a day.
    const PgResult guard = conn.exec(
        "INSERT INTO quimbly.otp_guard AS g (email) VALUES ($1) ON CONFLICT (email) DO UPDATE SET "
        "sends = CASE WHEN g.sends_since <= now() - interval '1 day' THEN 0 ELSE g.sends END, "
        "sends_since = CASE WHEN g.sends_since <= now() - interval '1 day' THEN now() ELSE g.sends_since END "
        "RETURNING sends, greatest(1, ceil(extract(epoch FROM sends_since + interval '1 day' - now())))::int, "
        "greatest(0, ceil(extract(epoch FROM locked_until - now())))::int",
        { email.toUtf8() });
    // The upsert returns a row whether or not the address was known, so row 0 exists. Its columns
    // are the sends in the current day, the seconds until that day ends and the seconds left of a
    // lock. greatest skips NULL in PostgreSQL, so an address that was never locked gives 0.
    if (const int locked = guard.value(0, 2).toInt(); locked > 0)
        return authError(429, QStringLiteral("over_request_rate_limit"),
            QStringLiteral("For security purposes, you can only request this after %1 seconds (request rate limit "
                           "reached).")
                .arg(locked));
    // The day starts at sends_since, not at midnight, and the upsert has already reset a count
    // older than that. With a limit of 10, sends of 0 to 9 pass and the next request is refused.
    if (guard.value(0, 0).toInt() >= m_config.otpDailySendLimit)
        return authError(429, QStringLiteral("over_email_send_rate_limit"),
            QStringLiteral("For security purposes, you can only request this after %1 seconds (email rate limit "
                           "exceeded).")
                .arg(guard.value(0, 1).toInt()));

    const QString code = generateCode();
    const QByteArray salt = randomBytes(16);
    const QByteArray hash = hashCode(code, salt);
    // Check and write are one statement, so two requests at once cannot both store a code. If the
    // last one was sent too recently, the WHERE fails, no row comes back and the earlier code
    // stays valid. A new code replaces the old one and starts with no failed attempts.
    const PgResult stored = conn.exec(
        "INSERT INTO quimbly.otp_codes AS c (email, code_hash, salt, sent_at, expires_at, failed_attempts, "
        "user_metadata) VALUES ($1, $2::bytea, $3::bytea, now(), now() + $4::int * interval '1 second', 0, $5::jsonb) "
        "ON CONFLICT (email) DO UPDATE SET code_hash = EXCLUDED.code_hash, salt = EXCLUDED.salt, "
        "sent_at = EXCLUDED.sent_at, expires_at = EXCLUDED.expires_at, failed_attempts = 0, "
        "user_metadata = EXCLUDED.user_metadata "
        "WHERE c.sent_at <= now() - $6::int * interval '1 second' RETURNING 1",
        { email.toUtf8(), byteaParam(hash), byteaParam(salt), QByteArray::number(m_config.otpLifetimeSeconds),
            QJsonDocument(data).toJson(QJsonDocument::Compact),
            QByteArray::number(m_config.otpResendIntervalSeconds) });
    if (stored.rows() == 0) {
        // With an interval of 60 seconds and a code sent 20 seconds ago, this gives 40.
        const PgResult wait = conn.exec("SELECT greatest(1, ceil(extract(epoch FROM sent_at + $2::int * interval "
                                        "'1 second' - now())))::int FROM quimbly.otp_codes WHERE email = $1",
            { email.toUtf8(), QByteArray::number(m_config.otpResendIntervalSeconds) });
        // The row can vanish between the two statements, for example when its code is redeemed;
        // the full interval is then reported.
        const int seconds = wait.rows() ? wait.value(0, 0).toInt() : m_config.otpResendIntervalSeconds;
        return authError(429, QStringLiteral("over_email_send_rate_limit"),
            QStringLiteral("For security purposes, you can only request this after %1 seconds (email rate limit "
                           "exceeded).")
                .arg(seconds));
    }

    // Counted only once a code is stored, so refused requests do not use up the day's allowance.
    conn.exec("UPDATE quimbly.otp_guard SET sends = sends + 1 WHERE email = $1", { email.toUtf8() });

    // Rounds down, so the mail does not promise more time than there is: 150 seconds reads as 2
    // minutes. Below one minute it still says 1.
    const int minutes = qMax(1, m_config.otpLifetimeSeconds / 60);
    const QString text = QStringLiteral("Your sign-in code is %1\n\nIt is valid for %2 minute%3. If you did not ask "
                                        "for it, you can ignore this message.\n")
                             .arg(code)
                             .arg(minutes)
                             .arg(minutes == 1 ? QString() : QStringLiteral("s"));
    Q_UNUSED(request);
    HttpResponse pending = HttpResponse::json(200, QByteArray("{}"));
    // Runs after sendCode has returned, hence the copies of email, text and hash, and the
    // connection it is handed instead of the outer one. The service itself is captured by pointer
    // and has to outlive the callback.
    pending.finishOffWorker = [this, email, text, hash](PgConnection &conn) {
        const QString mailError = SmtpMailer::send(m_config, email, m_config.mailSubject, text);
        if (mailError.isEmpty())
            return HttpResponse::json(200, QByteArray("{}"));
        // The relay's own words stay in the log: they name hosts and accounts of ours.
        qCWarning(lcServer) << "sending a sign-in mail failed:" << mailError;
        // Matching the hash as well spares a newer code stored while the mail was under way. With
        // the row gone, the resend interval no longer holds the user back from trying again.
        conn.exec("DELETE FROM quimbly.otp_codes WHERE email = $1 AND code_hash = $2::bytea",
            { email.toUtf8(), byteaParam(hash) });
        // Gives back the send counted above. The count may have been reset to 0 since, so it is
        // kept from going negative.
        conn.exec("UPDATE quimbly.otp_guard SET sends = greatest(0, sends - 1) WHERE email = $1", { email.toUtf8() });
        return authError(500, QStringLiteral("unexpected_failure"), QStringLiteral("Error sending sign-in email"));
    };
    return pending;
}

// Checks a code and, if it is right, creates the session, all in one transaction. Paths that
// refuse the code after writing something must commit as well, or the count of wrong tries would
// be lost.
HttpResponse AuthService::verifyCode(PgConnection &conn, const QJsonObject &body)
{
    const QString type = body.value(u"type").toString();
    // Trimmed and lowercased as in sendCode, because the address is the key of both tables.
    const QString email = body.value(u"email").toString().trimmed().toLower();
    const QString token = body.value(u"token").toString().trimmed();
    if (type != u"email" && type != u"magiclink" && type != u"signup")
        return authError(
            400, QStringLiteral("validation_failed"), QStringLiteral("Verify requires a verification type"));
    if (email.isEmpty() || token.isEmpty())
        return authError(
            400, QStringLiteral("validation_failed"), QStringLiteral("Verify requires an email and a token"));

    PgTransaction tx(conn);
    // Checked before the code, so during a lock even the right code is refused.
    const PgResult locked = conn.exec("SELECT greatest(1, ceil(extract(epoch FROM locked_until - now())))::int "
                                      "FROM quimbly.otp_guard WHERE email = $1 AND locked_until > now()",
        { email.toUtf8() });
    if (locked.rows() > 0)
        return authError(429, QStringLiteral("over_request_rate_limit"),
            QStringLiteral("Too many wrong codes for this address. For security purposes, you can only request this "
                           "after %1 seconds (request rate limit reached).")
                .arg(locked.value(0, 0).toInt()));
    // FOR UPDATE makes guesses for the same address wait for each other. Without it, several sent
    // at once could read the same failed_attempts and all get past the limit.
    const PgResult row = conn.exec(
        "SELECT encode(code_hash, 'hex'), encode(salt, 'hex'), expires_at > now(), failed_attempts, user_metadata "
        "FROM quimbly.otp_codes WHERE email = $1 FOR UPDATE",
        { email.toUtf8() });
    if (row.rows() == 0)
        return invalidCode();
    const QByteArray storedHash = QByteArray::fromHex(row.value(0, 0));
    const QByteArray salt = QByteArray::fromHex(row.value(0, 1));
    const bool fresh = row.value(0, 2) == "t";
    const int failed = row.value(0, 3).toInt();
    if (!fresh) {
        conn.exec("DELETE FROM quimbly.otp_codes WHERE email = $1", { email.toUtf8() });
        tx.commit();
        return invalidCode();
    }
    // With a limit of 5, the fifth wrong try is the last one compared; after it even the right
    // code fails. The row is kept, so its sent_at still enforces the resend interval.
    if (failed >= m_config.otpMaxAttempts)
        return invalidCode();
    if (!constantTimeEquals(hashCode(token, salt), storedHash)) {
        conn.exec(
            "UPDATE quimbly.otp_codes SET failed_attempts = failed_attempts + 1 WHERE email = $1", { email.toUtf8() });
        // Each code allows only a few tries, but new codes keep coming: the address counts every wrong one.
        const QByteArray window = QByteArray::number(m_config.otpGuessWindowSeconds);
        // Counts within a window that begins with its first wrong code: once the window has
        // passed, the count restarts at 1 instead of growing.
        conn.exec("INSERT INTO quimbly.otp_guard AS g (email, failures, failures_since) VALUES ($1, 1, now()) "
                  "ON CONFLICT (email) DO UPDATE SET "
                  "failures = CASE WHEN g.failures_since <= now() - $2::int * interval '1 second' THEN 1 "
                  "ELSE g.failures + 1 END, "
                  "failures_since = CASE WHEN g.failures_since <= now() - $2::int * interval '1 second' "
                  "THEN now() ELSE g.failures_since END",
            { email.toUtf8(), window });
        // Locks only when the count just raised reaches the limit. Setting it back to 0 gives the
        // address a full set of tries after the lock, rather than locking it again at the next
        // mistake.
        const PgResult lockedNow = conn.exec(
            "UPDATE quimbly.otp_guard SET locked_until = now() + $3::int * interval '1 second', failures = 0, "
            "failures_since = now() WHERE email = $1 AND failures >= $2 RETURNING 1",
            { email.toUtf8(), QByteArray::number(m_config.otpGuessLimit),
                QByteArray::number(m_config.otpLockSeconds) });
        if (lockedNow.rows() > 0) {
            // The pending code goes too, so it cannot be used once the lock ends.
            conn.exec("DELETE FROM quimbly.otp_codes WHERE email = $1", { email.toUtf8() });
            qCInfo(lcServer) << "an address was locked after" << m_config.otpGuessLimit << "wrong sign-in codes";
        }
        tx.commit();
        return invalidCode();
    }
    // A code works once. Its deletion commits together with the new session, so there is never one
    // without the other.
    conn.exec("DELETE FROM quimbly.otp_codes WHERE email = $1", { email.toUtf8() });
    conn.exec("UPDATE quimbly.otp_guard SET failures = 0 WHERE email = $1", { email.toUtf8() });
    // The first sign-in creates the user, with the metadata kept alongside the code. For an
    // existing user that metadata is ignored, and coalesce preserves the time of the first
    // confirmation.
    const PgResult user = conn.exec("INSERT INTO quimbly.users (email, user_metadata, email_confirmed_at, "
                                    "last_sign_in_at) VALUES ($1, $2::jsonb, now(), now()) "
                                    "ON CONFLICT (email) DO UPDATE SET last_sign_in_at = now(), updated_at = now(), "
                                    "email_confirmed_at = coalesce(quimbly.users.email_confirmed_at, now()) "
                                    "RETURNING id",
        { email.toUtf8(), row.value(0, 4) });
    const QString userId = user.text(0, 0);
    const PgResult session
        = conn.exec("INSERT INTO quimbly.sessions (user_id) VALUES ($1) RETURNING id", { userId.toUtf8() });
    const QJsonObject result = issueSession(conn, userId, session.text(0, 0));
    tx.commit();
    return HttpResponse::json(200, result);
}

// Trades a refresh token for a new pair in the same session. A token that comes back after use
// ends that session.
HttpResponse AuthService::refresh(PgConnection &conn, const HttpRequest &request, const QJsonObject &body)
{
    if (request.queryValue(QStringLiteral("grant_type")) != u"refresh_token")
        return authError(400, QStringLiteral("unsupported_grant_type"), QStringLiteral("Unsupported grant type"));
    const QString token = body.value(u"refresh_token").toString();
    if (token.isEmpty())
        return authError(400, QStringLiteral("validation_failed"), QStringLiteral("Refresh token is required"));
    const QByteArray hash = byteaParam(hashRefreshToken(token));

    PgTransaction tx(conn);
    // Finding the token and marking it used is one statement, so of two requests with the same
    // token only one gets a row. A token of a revoked session matches nothing.
    const PgResult used = conn.exec("UPDATE quimbly.refresh_tokens r SET used_at = now() FROM quimbly.sessions s "
                                    "WHERE r.token_hash = $1::bytea AND r.used_at IS NULL AND s.id = r.session_id "
                                    "AND s.revoked_at IS NULL RETURNING r.session_id, r.user_id",
        { hash });
    if (used.rows() == 1) {
        // The columns come back as session, then user; issueSession takes them the other way
        // round.
        const QJsonObject result = issueSession(conn, used.text(0, 1), used.text(0, 0));
        tx.commit();
        return HttpResponse::json(200, result);
    }
    // Nothing was claimed, so this looks up why: the token is unknown, its session is revoked, or
    // it was already used.
    const PgResult known = conn.exec("SELECT r.session_id, r.used_at IS NOT NULL, s.revoked_at IS NOT NULL "
                                     "FROM quimbly.refresh_tokens r JOIN quimbly.sessions s ON s.id = r.session_id "
                                     "WHERE r.token_hash = $1::bytea",
        { hash });
    if (known.rows() == 1 && known.value(0, 1) == "t" && known.value(0, 2) == "f") {
        // A refresh token came back after it was rotated: someone else may hold it, so end the whole session.
        conn.exec("UPDATE quimbly.sessions SET revoked_at = now() WHERE id = $1", { known.value(0, 0) });
        // The request fails, but the revocation has to last, so it is committed before the error
        // is returned.
        tx.commit();
        qCInfo(lcServer) << "refresh token reuse detected; session revoked";
        return authError(
            400, QStringLiteral("refresh_token_already_used"), QStringLiteral("Invalid Refresh Token: Already Used"));
    }
    // A token of a session that is already revoked gets the same answer as an unknown one.
    return authError(400, QStringLiteral("refresh_token_not_found"),
        QStringLiteral("Invalid Refresh Token: Refresh Token Not Found"));
}

HttpResponse AuthService::logout(PgConnection &conn, const HttpRequest &request)
{
    QString why;
    const auto claims = bearer(request, &why);
    if (!claims || !claims->isUser())
        return authError(401, QStringLiteral("bad_jwt"), QStringLiteral("invalid JWT: %1").arg(why));
    const QString scope = request.queryValue(QStringLiteral("scope"));
    PgResult ended;
    // No scope means global, which ends every session of the user, this one included. All three
    // statements match on the user id from the token and skip sessions already revoked, so
    // RETURNING lists just those ended now.
    if (scope.isEmpty() || scope == u"global")
        ended = conn.exec("UPDATE quimbly.sessions SET revoked_at = now() WHERE user_id = $1 AND revoked_at IS NULL "
                          "RETURNING id",
            { claims->sub.toUtf8() });
    else if (scope == u"local")
        ended = conn.exec("UPDATE quimbly.sessions SET revoked_at = now() WHERE id = $1 AND user_id = $2 "
                          "AND revoked_at IS NULL RETURNING id",
            { claims->sessionId.toUtf8(), claims->sub.toUtf8() });
    else if (scope == u"others")
        ended = conn.exec("UPDATE quimbly.sessions SET revoked_at = now() WHERE user_id = $1 AND id <> $2 "
                          "AND revoked_at IS NULL RETURNING id",
            { claims->sub.toUtf8(), claims->sessionId.toUtf8() });
    else
        return authError(
            400, QStringLiteral("validation_failed"), QStringLiteral("scope must be global, local or others"));
    // This server refuses the tokens at once; the others learn of it from the database's announcement.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < ended.rows(); ++i)
        m_revocations.add(ended.text(i, 0), now);
    // Also the answer when no session was left to end, so signing out twice does no harm.
    return HttpResponse::noContent();
}

HttpResponse AuthService::currentUser(PgConnection &conn, const HttpRequest &request)
{
    QString why;
    const auto claims = bearer(request, &why);
    if (!claims || !claims->isUser())
        return authError(401, QStringLiteral("bad_jwt"), QStringLiteral("invalid JWT: %1").arg(why));
    const QJsonObject user = loadUser(conn, claims->sub);
    // A token can outlive its user: it stays valid until it expires, even if the row is gone.
    if (user.isEmpty())
        return authError(404, QStringLiteral("user_not_found"), QStringLiteral("User not found"));
    return HttpResponse::json(200, user);
}

// Returns the claims of a valid token whose session has not been signed out. Otherwise it returns
// nothing and puts the reason in why, which must not be null.
std::optional<JwtClaims> AuthService::bearer(const HttpRequest &request, QString *why) const
{
    const QByteArray auth = request.header("authorization");
    if (!auth.startsWith("Bearer ")) {
        *why = QStringLiteral("no bearer token");
        return std::nullopt;
    }
    // 7 is the length of the prefix with its space. The configured skew allows for clocks that
    // differ a little between servers.
    auto claims = Jwt::verify(auth.mid(7).trimmed(), m_config.jwtSecret, QDateTime::currentSecsSinceEpoch(),
        m_config.jwtClockSkewSeconds, why);
    // Signature and expiry say nothing about a sign-out, so an unexpired token has to be checked
    // against the revoked sessions as well.
    if (claims && m_revocations.contains(claims->sessionId)) {
        *why = QStringLiteral("session has been signed out");
        return std::nullopt;
    }
    return claims;
}

// Builds the user object that clients get, or an empty one if the id is unknown; currentUser
// relies on that to answer 404. The reads below go by column position, so the SELECT list and the
// indexes must change together.
QJsonObject AuthService::loadUser(PgConnection &conn, const QString &userId)
{
    const QByteArray fmt(kIsoUtc);
    const PgResult row = conn.exec("SELECT id, email, to_char(created_at AT TIME ZONE 'UTC', " + fmt
            + "), to_char(updated_at AT TIME ZONE 'UTC', " + fmt + "), to_char(email_confirmed_at AT TIME ZONE 'UTC', "
            + fmt + "), to_char(last_sign_in_at AT TIME ZONE 'UTC', " + fmt
            + "), user_metadata FROM quimbly.users WHERE id = $1",
        { userId.toUtf8() });
    if (row.rows() == 0)
        return {};
    // Gives JSON null for a time that was never set, where the plain text read could not be told
    // from an empty value.
    auto nullable = [&row](int c) { return row.isNull(0, c) ? QJsonValue() : QJsonValue(row.text(0, c)); };
    return QJsonObject {
        { u"id"_qs, row.text(0, 0) },
        { u"aud"_qs, u"authenticated"_qs },
        { u"role"_qs, u"authenticated"_qs },
        { u"email"_qs, row.text(0, 1) },
        { u"phone"_qs, QString() },
        { u"created_at"_qs, row.text(0, 2) },
        { u"updated_at"_qs, row.text(0, 3) },
        { u"email_confirmed_at"_qs, nullable(4) },
        { u"confirmed_at"_qs, nullable(4) },
        { u"last_sign_in_at"_qs, nullable(5) },
        { u"app_metadata"_qs,
            QJsonObject { { u"provider"_qs, u"email"_qs }, { u"providers"_qs, QJsonArray { u"email"_qs } } } },
        { u"user_metadata"_qs, QJsonDocument::fromJson(row.value(0, 6)).object() },
        { u"is_anonymous"_qs, false },
    };
}

// Adds a refresh token to an existing session and signs an access token for it. Both callers hold
// an open transaction, so the new token is stored only if the step that earned it is committed
// too.
QJsonObject AuthService::issueSession(PgConnection &conn, const QString &userId, const QString &sessionId)
{
    // 32 bytes become 43 characters that need no escaping in a URL. The plain token exists only in
    // this answer; the table keeps its hash, so it cannot be shown again.
    const QString refreshToken
        = QString::fromLatin1(randomBytes(32).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    conn.exec("INSERT INTO quimbly.refresh_tokens (token_hash, session_id, user_id) VALUES ($1::bytea, $2, $3)",
        { byteaParam(hashRefreshToken(refreshToken)), sessionId.toUtf8(), userId.toUtf8() });
    const QJsonObject user = loadUser(conn, userId);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 expiresAt = now + m_config.accessTokenLifetimeSeconds;
    // session_id is what lets bearer refuse this token after a sign-out; without it the token
    // would work until exp.
    const QJsonObject claims {
        { u"aud"_qs, u"authenticated"_qs },
        { u"exp"_qs, expiresAt },
        { u"iat"_qs, now },
        { u"sub"_qs, userId },
        { u"email"_qs, user.value(u"email") },
        { u"phone"_qs, QString() },
        { u"role"_qs, u"authenticated"_qs },
        { u"aal"_qs, u"aal1"_qs },
        { u"session_id"_qs, sessionId },
        { u"is_anonymous"_qs, false },
    };
    // The expiry is given both as a duration and as a point in time, so a client with a wrong
    // clock can count from when it received the answer.
    return QJsonObject {
        { u"access_token"_qs, QString::fromLatin1(Jwt::sign(claims, m_config.jwtSecret)) },
        { u"token_type"_qs, u"bearer"_qs },
        { u"expires_in"_qs, m_config.accessTokenLifetimeSeconds },
        { u"expires_at"_qs, expiresAt },
        { u"refresh_token"_qs, refreshToken },
        { u"user"_qs, user },
    };
}
