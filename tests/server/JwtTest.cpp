#include "Jwt.h"

#include <QTest>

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
        QTest::newRow("expired beyond skew") << Jwt::sign(userClaims(kNow - 31), kSecret) << false;
        QTest::newRow("other secret") << Jwt::sign(userClaims(kNow + 60), "another-secret-0123456789abcdef01") << false;
        QByteArray tampered = good;
        tampered[good.indexOf('.') + 3] = tampered[good.indexOf('.') + 3] == 'A' ? 'B' : 'A';
        QTest::newRow("tampered payload") << tampered << false;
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
        QTest::newRow("anon key without expiry") << Jwt::sign({ { u"role"_qs, u"anon"_qs } }, kSecret) << true;
    }
    void verification()
    {
        QFETCH(QByteArray, token);
        QFETCH(bool, valid);
        QString why;
        const auto claims = Jwt::verify(token, kSecret, kNow, 30, &why);
        QCOMPARE(bool(claims), valid);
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
