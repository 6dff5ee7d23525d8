#include "BackendFixture.h"
#include "Jwt.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTest>

/** The e-mail code sign-in against a real server, database and mail sink. */
class AuthServiceTest : public QObject {
    Q_OBJECT
private:
    BackendFixture f;
    QString base;
    QString otp() const { return base + QStringLiteral("/auth/v1/otp"); }
    QString verify() const { return base + QStringLiteral("/auth/v1/verify"); }
    QString refresh() const { return base + QStringLiteral("/auth/v1/token?grant_type=refresh_token"); }
    HttpReply sendCode(const QString &b, const QString &email)
    {
        return f.post(b + QStringLiteral("/auth/v1/otp"),
            QJsonObject { { u"email"_qs, email }, { u"create_user"_qs, true }, { u"data"_qs, QJsonObject() } });
    }
    HttpReply verifyCode(const QString &b, const QString &email, const QString &code)
    {
        return f.post(b + QStringLiteral("/auth/v1/verify"),
            QJsonObject { { u"type"_qs, u"email"_qs }, { u"email"_qs, email }, { u"token"_qs, code } });
    }
    HttpReply refreshWith(const QString &token)
    {
        return f.post(refresh(), QJsonObject { { u"refresh_token"_qs, token } });
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString error = f.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        base = f.startServer();
        QVERIFY(!base.isEmpty());
    }

    void wholeCodeFlowGivesASession()
    {
        // GIVEN an address typed with capitals
        const HttpReply sent = sendCode(base, QStringLiteral("Ada@Example.org"));
        QCOMPARE(sent.status, 200);
        QCOMPARE(sent.body, QByteArray("{}"));
        // THEN one mail with a six-digit code went to the normalised address
        const QString code = f.smtp->lastCodeFor(QStringLiteral("ada@example.org"));
        QCOMPARE(code.size(), 6);

        const HttpReply verified = verifyCode(base, QStringLiteral("ada@example.org"), code);
        QCOMPARE(verified.status, 200);
        const QJsonObject s = verified.object();
        QCOMPARE(s.value(u"token_type").toString(), u"bearer"_qs);
        QCOMPARE(s.value(u"expires_in").toInt(), 3600);
        QVERIFY(qAbs(s.value(u"expires_at").toInteger() - (QDateTime::currentSecsSinceEpoch() + 3600)) < 10);
        QVERIFY(!s.value(u"refresh_token").toString().isEmpty());
        const QJsonObject user = s.value(u"user").toObject();
        QCOMPARE(user.value(u"email").toString(), u"ada@example.org"_qs);
        QCOMPARE(user.value(u"aud").toString(), u"authenticated"_qs);
        QCOMPARE(user.value(u"role").toString(), u"authenticated"_qs);
        QVERIFY(!user.value(u"created_at").toString().isEmpty());

        const auto claims = Jwt::verify(s.value(u"access_token").toString().toUtf8(), BackendFixture::kSecret,
            QDateTime::currentSecsSinceEpoch(), 0);
        QVERIFY(claims);
        QCOMPARE(claims->sub, user.value(u"id").toString());
        QCOMPARE(claims->role, u"authenticated"_qs);
        QCOMPARE(claims->all.value(u"aud").toString(), u"authenticated"_qs);
        QCOMPARE(claims->email, u"ada@example.org"_qs);
        QVERIFY(!claims->sessionId.isEmpty());
        QCOMPARE(claims->exp - claims->iat, 3600);

        // A used code cannot be used twice.
        QCOMPARE(verifyCode(base, QStringLiteral("ada@example.org"), code).status, 403);
        const HttpReply me = f.request("GET", base + QStringLiteral("/auth/v1/user"), {},
            { { "Authorization", "Bearer " + s.value(u"access_token").toString().toUtf8() } });
        QCOMPARE(me.status, 200);
        QCOMPARE(me.object().value(u"id").toString(), user.value(u"id").toString());
    }

    void fiveWrongCodesLockTheCode()
    {
        const QString email = QStringLiteral("guess@example.org");
        QCOMPARE(sendCode(base, email).status, 200);
        const QString code = f.smtp->lastCodeFor(email);
        const QString wrong = QStringLiteral("%1").arg((code.toInt() + 1) % 1000000, 6, 10, QLatin1Char('0'));
        for (int i = 0; i < 5; ++i) {
            const HttpReply r = verifyCode(base, email, wrong);
            QCOMPARE(r.status, 403);
            QCOMPARE(r.object().value(u"code").toString(), u"otp_expired"_qs);
        }
        QCOMPARE(verifyCode(base, email, code).status, 403);
    }

    void badAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("email");
        QTest::newRow("no at") << QStringLiteral("nobody.example.org");
        QTest::newRow("no dot in domain") << QStringLiteral("a@localhost");
        QTest::newRow("header injection") << QStringLiteral("a@b.org\r\nBcc: x@y.org");
        QTest::newRow("empty") << QString();
    }
    void badAddressesAreRefused()
    {
        QFETCH(QString, email);
        const qsizetype mails = f.smtp->messages.size();
        const HttpReply r = sendCode(base, email);
        QCOMPARE(r.status, 400);
        QCOMPARE(r.object().value(u"code").toString(), u"validation_failed"_qs);
        QCOMPARE(f.smtp->messages.size(), mails);
    }

    void resendTooEarlyIsRateLimited()
    {
        const QString email = QStringLiteral("eager@example.org");
        QCOMPARE(sendCode(base, email).status, 200);
        const QString first = f.smtp->lastCodeFor(email);
        const HttpReply r = sendCode(base, email);
        QCOMPARE(r.status, 429);
        QCOMPARE(r.object().value(u"code").toString(), u"over_email_send_rate_limit"_qs);
        const QString message = r.object().value(u"message").toString();
        QVERIFY2(message.contains(u"rate") && message.contains(u"after"), qPrintable(message));
        // The first code still works.
        QCOMPARE(verifyCode(base, email, first).status, 200);
    }

    void expiredCodeIsRefused()
    {
        const QString shortLived = f.startServer({ { QStringLiteral("QUIMBLY_OTP_LIFETIME"), QStringLiteral("1") } });
        QVERIFY(!shortLived.isEmpty());
        const QString email = QStringLiteral("slow@example.org");
        QCOMPARE(sendCode(shortLived, email).status, 200);
        const QString code = f.smtp->lastCodeFor(email);
        QTest::qWait(2100);
        const HttpReply r = verifyCode(shortLived, email, code);
        QCOMPARE(r.status, 403);
        QCOMPARE(r.object().value(u"message").toString(), u"Token has expired or is invalid"_qs);
    }

    void perAddressLimitOfClients()
    {
        const QString strict = f.startServer({ { QStringLiteral("QUIMBLY_IP_REQUEST_LIMIT"), QStringLiteral("3") } });
        QVERIFY(!strict.isEmpty());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(verifyCode(strict, QStringLiteral("x@example.org"), QStringLiteral("000000")).status, 403);
        const HttpReply r = sendCode(strict, QStringLiteral("ip@example.org"));
        QCOMPARE(r.status, 429);
        QCOMPARE(r.object().value(u"code").toString(), u"over_request_rate_limit"_qs);
        QVERIFY(r.object().value(u"message").toString().contains(u"rate"));
    }

    void undeliverableMailIsAnErrorAndFreesTheAddress()
    {
        const QString noRelay = f.startServer({ { QStringLiteral("QUIMBLY_SMTP_PORT"), QStringLiteral("1") } });
        QVERIFY(!noRelay.isEmpty());
        const HttpReply r = sendCode(noRelay, QStringLiteral("lost@example.org"));
        QCOMPARE(r.status, 500);
        // No code is left behind, so a retry through a working relay is not rate limited.
        QCOMPARE(sendCode(base, QStringLiteral("lost@example.org")).status, 200);
    }

    void refreshRotatesAndReuseRevokesTheSession()
    {
        const auto s = f.signIn(base, QStringLiteral("rotate@example.org"));
        QVERIFY(s);
        const HttpReply first = refreshWith(s->refreshToken);
        QCOMPARE(first.status, 200);
        const QString rotated = first.object().value(u"refresh_token").toString();
        QVERIFY(!rotated.isEmpty() && rotated != s->refreshToken);
        QCOMPARE(first.object().value(u"user").toObject().value(u"id").toString(), s->userId);

        // GIVEN the old token comes back
        const HttpReply reuse = refreshWith(s->refreshToken);
        QCOMPARE(reuse.status, 400);
        QCOMPARE(reuse.object().value(u"code").toString(), u"refresh_token_already_used"_qs);
        // THEN the whole session is gone, including the newest token
        QCOMPARE(refreshWith(rotated).status, 400);
        QCOMPARE(refreshWith(QStringLiteral("never-issued")).status, 400);
    }

    void globalLogoutEndsEverySession()
    {
        const auto one = f.signIn(base, QStringLiteral("leaver@example.org"));
        QVERIFY(one);
        QTest::qWait(10);
        // A second device: the resend interval does not apply to a new server with interval 0.
        const QString quick = f.startServer({ { QStringLiteral("QUIMBLY_OTP_RESEND_INTERVAL"), QStringLiteral("0") } });
        const auto two = f.signIn(quick, QStringLiteral("leaver@example.org"));
        QVERIFY(two);
        QCOMPARE(two->userId, one->userId);

        QCOMPARE(f.request("POST", base + QStringLiteral("/auth/v1/logout?scope=global")).status, 401);
        const HttpReply out = f.request("POST", base + QStringLiteral("/auth/v1/logout?scope=global"), {},
            { { "Authorization", "Bearer " + one->accessToken } });
        QCOMPARE(out.status, 204);
        QCOMPARE(refreshWith(one->refreshToken).status, 400);
        QCOMPARE(refreshWith(two->refreshToken).status, 400);
    }

    void missingOrForgedApiKeyIsRefused()
    {
        QCOMPARE(f.request("POST", otp(), R"({"email":"k@example.org"})", {}, false).status, 401);
        const HttpReply forged = f.request("POST", otp(), R"({"email":"k@example.org"})",
            { { "apikey",
                Jwt::sign(QJsonObject { { u"role"_qs, u"anon"_qs } }, "another-secret-of-32-characters!!") } },
            false);
        QCOMPARE(forged.status, 401);
    }

    void secretsNeverReachTheLog()
    {
        const auto s = f.signIn(base, QStringLiteral("quiet@example.org"));
        QVERIFY(s);
        const QByteArray log = f.serverOutput();
        QVERIFY(!log.contains(s->accessToken));
        QVERIFY(!log.contains(s->refreshToken.toUtf8()));
        QVERIFY(!log.contains(BackendFixture::kSecret));
        for (const QByteArray &mail : std::as_const(f.smtp->messages)) {
            const QString code = QString::fromUtf8(mail).section(QStringLiteral("code is "), 1).left(6);
            if (code.size() == 6)
                QVERIFY2(!log.contains(code.toUtf8()), "a sign-in code appeared in the server log");
        }
    }
};

QTEST_GUILESS_MAIN(AuthServiceTest)
#include "AuthServiceTest.moc"
