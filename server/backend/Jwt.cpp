/*
 * Signs and verifies HS256 JSON Web Tokens with a shared secret. Verification runs from the
 * outside in: three parts, algorithm, signature, and only then the payload, its times and its
 * role, so no claim is read before the signature matches. The first check that fails ends it with
 * a short reason. Nothing is kept between calls, and the caller supplies the current time in the
 * unit of the token's times.
 */
#include "Jwt.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>

namespace {

constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// Collects the differences of all bytes instead of stopping at the first, so the time taken does
// not tell how much of a guessed signature was right.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Gives nothing for bad Base64, for broken JSON and for JSON that is not an object, such as an
// array.
std::optional<QJsonObject> decodePart(const QByteArray &part)
{
    const auto decoded
        = QByteArray::fromBase64Encoding(part, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(*decoded, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace

QByteArray Jwt::sign(const QJsonObject &claims, const QByteArray &secret)
{
    const QByteArray header = QByteArrayLiteral(R"({"alg":"HS256","typ":"JWT"})").toBase64(kBase64Url);
    const QByteArray payload = QJsonDocument(claims).toJson(QJsonDocument::Compact).toBase64(kBase64Url);
    const QByteArray input = header + '.' + payload;
    const QByteArray mac = QMessageAuthenticationCode::hash(input, secret, QCryptographicHash::Sha256);
    return input + '.' + mac.toBase64(kBase64Url);
}

// The skew itself is still allowed: with time 100 and skew 60, a now of 160 is not past but 161
// is. A negative skew counts as 0.
bool Jwt::isPast(qint64 time, qint64 now, int skewSeconds)
{
    // The distance of two 64-bit values always fits in 64 unsigned bits.
    return time < now && quint64(now) - quint64(time) > quint64(qMax(0, skewSeconds));
}

bool Jwt::isFuture(qint64 time, qint64 now, int skewSeconds)
{
    return time > now && quint64(time) - quint64(now) > quint64(qMax(0, skewSeconds));
}

std::optional<JwtClaims> Jwt::verify(
    const QByteArray &token, const QByteArray &secret, qint64 now, int skewSeconds, QString *error)
{
    auto fail = [error](const char *why) -> std::optional<JwtClaims> {
        if (error)
            *error = QString::fromLatin1(why);
        return std::nullopt;
    };
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3)
        return fail("malformed token");
    const auto header = decodePart(parts[0]);
    // Only this one algorithm is accepted, so a token cannot choose a weaker one, such as "none",
    // through its own header.
    if (!header || header->value(u"alg").toString() != u"HS256")
        return fail("unsupported token algorithm");
    // The hash covers the encoded text as received; encoding the decoded JSON again could change
    // its bytes and break a valid signature.
    const QByteArray expected
        = QMessageAuthenticationCode::hash(parts[0] + '.' + parts[1], secret, QCryptographicHash::Sha256);
    const auto given = QByteArray::fromBase64Encoding(
        parts[2], QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!given || !constantTimeEquals(expected, *given))
        return fail("invalid token signature");
    const auto payload = decodePart(parts[1]);
    if (!payload)
        return fail("malformed token payload");

    JwtClaims claims;
    claims.all = *payload;
    claims.sub = payload->value(u"sub").toString();
    claims.role = payload->value(u"role").toString();
    claims.email = payload->value(u"email").toString();
    claims.sessionId = payload->value(u"session_id").toString();
    claims.iat = payload->value(u"iat").toInteger();
    claims.exp = payload->value(u"exp").toInteger();
    // An exp that is not a number counts as expired. One with a fraction, such as 1.5, reads as 0
    // and so lies long in the past.
    if (payload->contains(u"exp") && (!payload->value(u"exp").isDouble() || isPast(claims.exp, now, skewSeconds)))
        return fail("token has expired");
    if (payload->contains(u"nbf") && isFuture(payload->value(u"nbf").toInteger(), now, skewSeconds))
        return fail("token is not valid yet");
    if (claims.role != u"anon" && claims.role != u"authenticated")
        return fail("unsupported token role");
    if (claims.role == u"authenticated") {
        // A token without exp passes the expiry check above; it is stopped here for users, while
        // an anon token may go without expiry and subject.
        if (claims.sub.isEmpty() || claims.exp == 0)
            return fail("user token without subject or expiry");
        if (payload->value(u"aud").toString() != u"authenticated")
            return fail("token audience is not accepted");
    }
    return claims;
}
