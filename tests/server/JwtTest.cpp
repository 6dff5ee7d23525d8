/*
 * Signs tokens with Jwt::sign and gives them to Jwt::verify together with a fixed current time and
 * a skew of 30 seconds, so the results do not depend on the real clock. The rows start from one
 * valid set of user claims and change a single aspect: times, secret, payload, header, role or
 * audience. verification() checks the verdict and the reason text together, while claimsAreRead()
 * checks the fields handed back for a good token.
 */
#include "Jwt.h"

#include <QTest>
#include <limits>

class JwtTest : public QObject {
    Q_OBJECT
private:
    static constexpr const char *kSecret = "unit-secret-0123456789abcdef012345";
    static constexpr qint64 kNow = 1'750'000'000;
    static QJsonObject userClaims(qint64 exp)
    {
        return { { u"sub"_qs, u"8a1f6a3e-0000-4000-8000-000000000001"_qs }, { u"role"_qs, u"authenticated"_qs },
            { u"aud"_qs, u"authenticated"_qs }, { u"exp"_qs, exp }, { u"session_id"_qs, u"s1"_qs } };
    }

private Q_SLOTS:
    void verification_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<bool>("valid");
        const QByteArray good = Jwt::sign(userClaims(kNow + 60), kSecret);
        QTest::newRow("valid") << good << true;
        QTest::newRow("expired within skew") << Jwt::sign(userClaims(kNow - 20), kSecret) << true;
        // One second past the allowance: kNow - 31 + 30 is still before kNow, while the row above,
        // at kNow - 20, is inside it.
        QTest::newRow("expired beyond skew") << Jwt::sign(userClaims(kNow - 31), kSecret) << false;
        QTest::newRow("other secret") << Jwt::sign(userClaims(kNow + 60), "another-secret-0123456789abcdef01") << false;
        QByteArray tampered = good;
        // Changes the third character of the payload. The choice between A and B makes sure it
        // really differs, whatever was there; the signature is left as it was and no longer fits.
        tampered[good.indexOf('.') + 3] = tampered[good.indexOf('.') + 3] == 'A' ? 'B' : 'A';
        QTest::newRow("tampered payload") << tampered << false;
        // Keeps the payload and signature of the good token and swaps only the header, so the
        // refusal must come from the header's change.
        const QByteArray none = QByteArray(R"({"alg":"none","typ":"JWT"})")
                                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
            + good.mid(good.indexOf('.'));
        QTest::newRow("alg none") << none << false;
        QTest::newRow("garbage") << QByteArray("a.b") << false;
        QJsonObject noAud = userClaims(kNow + 60);
        noAud.remove(u"aud"_qs);
        QTest::newRow("user without audience") << Jwt::sign(noAud, kSecret) << false;
        QJsonObject service = userClaims(kNow + 60);
        service.insert(u"role"_qs, u"service_role"_qs);
        QTest::newRow("unsupported role") << Jwt::sign(service, kSecret) << false;
        // Only the user role is held to an expiry and an audience here; an anon token with neither
        // is accepted.
        QTest::newRow("anon key without expiry") << Jwt::sign({ { u"role"_qs, u"anon"_qs } }, kSecret) << true;
        // Times at the ends of the 64-bit range: adding or subtracting the skew would overflow.
        constexpr qint64 kMax = std::numeric_limits<qint64>::max();
        constexpr qint64 kMin = std::numeric_limits<qint64>::min();
        // kMax - 10 + 30 does not fit in 64 bits. If it wrapped to a negative number, this far-off
        // expiry would look long past.
        QTest::newRow("expiry at the far end") << Jwt::sign(userClaims(kMax - 10), kSecret) << true;
        QTest::newRow("expiry at the near end") << Jwt::sign(userClaims(kMin + 10), kSecret) << false;
        QJsonObject earliest = userClaims(kNow + 60);
        // kMin + 10 - 30 would wrap to a huge positive number and make a long-past start look like
        // a future one.
        earliest.insert(u"nbf"_qs, kMin + 10);
        QTest::newRow("not-before at the near end") << Jwt::sign(earliest, kSecret) << true;
        QJsonObject latest = userClaims(kNow + 60);
        latest.insert(u"nbf"_qs, kMax - 10);
        QTest::newRow("not-before at the far end") << Jwt::sign(latest, kSecret) << false;
        QJsonObject soon = userClaims(kNow + 60);
        soon.insert(u"nbf"_qs, kNow + 20);
        QTest::newRow("not-before within skew") << Jwt::sign(soon, kSecret) << true;
        soon.insert(u"nbf"_qs, kNow + 31);
        QTest::newRow("not-before beyond skew") << Jwt::sign(soon, kSecret) << false;
    }
    void verification()
    {
        QFETCH(QByteArray, token);
        QFETCH(bool, valid);
        QString why;
        const auto claims = Jwt::verify(token, kSecret, kNow, 30, &why);
        QCOMPARE(bool(claims), valid);
        // The reason must be filled in exactly when the token is refused, and stay empty
        // otherwise.
        QCOMPARE(why.isEmpty(), valid);
    }

    void claimsAreRead()
    {
        const auto claims = Jwt::verify(Jwt::sign(userClaims(kNow + 60), kSecret), kSecret, kNow, 30);
        QVERIFY(claims);
        QVERIFY(claims->isUser());
        QCOMPARE(claims->sub, u"8a1f6a3e-0000-4000-8000-000000000001"_qs);
        QCOMPARE(claims->sessionId, u"s1"_qs);
        QCOMPARE(claims->exp, kNow + 60);
    }
};

QTEST_GUILESS_MAIN(JwtTest)
#include "JwtTest.moc"
