/*
 * Drives the e-mail code sign-in over HTTP, from asking for a code through verifying it to
 * refreshing and ending the session, and checks the limits and error replies on the way. One
 * BackendFixture supplies the database, the mail sink and the server processes. Most tests talk to
 * the server at base; those that need other settings start a further server on the same database.
 * State therefore carries over between tests, which is why they use different mail addresses.
 * Codes are read back from the mails the sink has collected.
 */
#include "BackendFixture.h"
#include "Jwt.h"

#include <QDateTime>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

/** The e-mail code sign-in against a real server, database and mail sink. */
class AuthServiceTest : public QObject {
    Q_OBJECT
private:
    BackendFixture f;
    // Address of the server with the fixture's default settings, filled in by initTestCase(). The
    // URL helpers below build on it and are of no use before that.
    QString base;
    QString otp() const { return base + QStringLiteral("/auth/v1/otp"); }
    QString verify() const { return base + QStringLiteral("/auth/v1/verify"); }
    QString refresh() const { return base + QStringLiteral("/auth/v1/token?grant_type=refresh_token"); }
    // Takes the server address as a parameter, so that the same helper also reaches servers
    // started with special settings.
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
    // Goes to the server at base, whichever server issued the token.
    HttpReply refreshWith(const QString &token)
    {
        return f.post(refresh(), QJsonObject { { u"refresh_token"_qs, token } });
    }

private Q_SLOTS:
    // Qt Test runs this slot before the tests and skips them all if it fails. start() must come
    // first, because startServer() passes on the database address and the mail port that it sets
    // up.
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
        // lastCodeFor() gives an empty string when no mail matches, so this also catches a mail
        // that was never sent or went to the address as typed.
        QCOMPARE(code.size(), 6);

        const HttpReply verified = verifyCode(base, QStringLiteral("ada@example.org"), code);
        QCOMPARE(verified.status, 200);
        const QJsonObject s = verified.object();
        QCOMPARE(s.value(u"token_type").toString(), u"bearer"_qs);
        QCOMPARE(s.value(u"expires_in").toInt(), 3600);
        // The server sets the time before this line reads the clock, so the two may differ by a
        // little; up to 9 seconds are accepted.
        QVERIFY(qAbs(s.value(u"expires_at").toInteger() - (QDateTime::currentSecsSinceEpoch() + 3600)) < 10);
        QVERIFY(!s.value(u"refresh_token").toString().isEmpty());
        const QJsonObject user = s.value(u"user").toObject();
        QCOMPARE(user.value(u"email").toString(), u"ada@example.org"_qs);
        QCOMPARE(user.value(u"aud").toString(), u"authenticated"_qs);
        QCOMPARE(user.value(u"role").toString(), u"authenticated"_qs);
        QVERIFY(!user.value(u"created_at").toString().isEmpty());

        // Checks the signature with the secret the fixture hands to the server, so the token is
        // tested independently of the server's own endpoints. The result must be tested before it
        // is dereferenced below.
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
        // The access token must also be accepted by the server itself and lead to the same user as
        // the verify reply.
        const HttpReply me = f.request("GET", base + QStringLiteral("/auth/v1/user"), {},
            { { "Authorization", "Bearer " + s.value(u"access_token").toString().toUtf8() } });
        QCOMPARE(me.status, 200);
        QCOMPARE(me.object().value(u"id").toString(), user.value(u"id").toString());
    }

    // Uses up the five tries on one code, then shows that even the right code is refused.
    void fiveWrongCodesLockTheCode()
    {
        const QString email = QStringLiteral("guess@example.org");
        QCOMPARE(sendCode(base, email).status, 200);
        const QString code = f.smtp->lastCodeFor(email);
        // Adding 1 guarantees a code that differs from the right one, and the modulo with zero
        // padding keeps it at six digits: 004217 gives 004218, and 999999 gives 000000.
        const QString wrong = QStringLiteral("%1").arg((code.toInt() + 1) % 1000000, 6, 10, QLatin1Char('0'));
        for (int i = 0; i < 5; ++i) {
            const HttpReply r = verifyCode(base, email, wrong);
            QCOMPARE(r.status, 403);
            QCOMPARE(r.object().value(u"code").toString(), u"otp_expired"_qs);
        }
        // The same status as for a wrong code; the difference is that this code is the one that
        // was mailed.
        QCOMPARE(verifyCode(base, email, code).status, 403);
    }

    void badAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("email");
        QTest::newRow("no at") << QStringLiteral("nobody.example.org");
        QTest::newRow("no dot in domain") << QStringLiteral("a@localhost");
        QTest::newRow("header injection") << QStringLiteral("a@b.org\r\nBcc: x@y.org");
        QTest::newRow("empty") << QString();
        // The zero character is appended as a QChar. QString keeps its own length, so the text
        // goes on after it and the whole address reaches the request.
        QTest::newRow("NUL inside") << QStringLiteral("a") + QChar(0) + QStringLiteral("b@example.org");
        QTest::newRow("NUL at the end") << QStringLiteral("a@example.org") + QChar(0);
        QTest::newRow("control character") << QStringLiteral("a\x01b@example.org");
        QTest::newRow("escape character") << QStringLiteral("a\x1b[0mb@example.org");
        QTest::newRow("delete character") << QStringLiteral("ab\x7f@example.org");
        QTest::newRow("line break at the end") << QStringLiteral("a@example.org\n");
    }
    void badAddressesAreRefused()
    {
        QFETCH(QString, email);
        // Counted before the request, so that an unchanged count afterwards shows that no mail
        // went out for the refused address. The sink is shared with the other tests, so the count
        // need not start at zero.
        const qsizetype mails = f.smtp->messages.size();
        const HttpReply r = sendCode(base, email);
        QCOMPARE(r.status, 400);
        QCOMPARE(r.object().value(u"code").toString(), u"validation_failed"_qs);
        QCOMPARE(f.smtp->messages.size(), mails);
    }

    void resendTooEarlyIsRateLimited()
    {
        // An address no other test uses: a code mailed to it earlier could make the first request
        // here hit the resend limit.
        const QString email = QStringLiteral("eager@example.org");
        QCOMPARE(sendCode(base, email).status, 200);
        const QString first = f.smtp->lastCodeFor(email);
        const HttpReply r = sendCode(base, email);
        QCOMPARE(r.status, 429);
        QCOMPARE(r.object().value(u"code").toString(), u"over_email_send_rate_limit"_qs);
        // Stock clients of the sign-in protocol read the reason from error_code.
        QCOMPARE(r.object().value(u"error_code").toString(), u"over_email_send_rate_limit"_qs);
        const QString message = r.object().value(u"message").toString();
        QVERIFY2(message.contains(u"rate") && message.contains(u"after"), qPrintable(message));
        // The first code still works.
        QCOMPARE(verifyCode(base, email, first).status, 200);
    }

    void expiredCodeIsRefused()
    {
        // The map overrides the fixture's settings for this one server, and base keeps its normal
        // lifetime.
        const QString shortLived = f.startServer({ { QStringLiteral("QUIMBLY_OTP_LIFETIME"), QStringLiteral("1") } });
        QVERIFY(!shortLived.isEmpty());
        const QString email = QStringLiteral("slow@example.org");
        QCOMPARE(sendCode(shortLived, email).status, 200);
        const QString code = f.smtp->lastCodeFor(email);
        // 2.1 seconds is well past the lifetime of 1 set above. The right code is then sent, so
        // its age is what gets it refused.
        QTest::qWait(2100);
        const HttpReply r = verifyCode(shortLived, email, code);
        QCOMPARE(r.status, 403);
        QCOMPARE(r.object().value(u"message").toString(), u"Token has expired or is invalid"_qs);
    }

    void perAddressLimitOfClients()
    {
        // Overrides the fixture's limit of 100000, which is set that high so that the other tests,
        // all coming from one client address, do not run into it.
        const QString strict = f.startServer({ { QStringLiteral("QUIMBLY_IP_REQUEST_LIMIT"), QStringLiteral("3") } });
        QVERIFY(!strict.isEmpty());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(verifyCode(strict, QStringLiteral("x@example.org"), QStringLiteral("000000")).status, 403);
        // The three verify calls have used up the limit of 3. This fourth request goes to another
        // endpoint with another e-mail address and is still refused, so the count belongs to the
        // client and not to the endpoint or mail address.
        const HttpReply r = sendCode(strict, QStringLiteral("ip@example.org"));
        QCOMPARE(r.status, 429);
        QCOMPARE(r.object().value(u"code").toString(), u"over_request_rate_limit"_qs);
        QVERIFY(r.object().value(u"message").toString().contains(u"rate"));
    }

    void undeliverableMailIsAnErrorAndFreesTheAddress()
    {
        // Replaces the sink's port, so this server cannot hand its mail to the sink. It shares the
        // database with base, which is why the retry through base below shows what the failed
        // attempt left behind.
        const QString noRelay = f.startServer({ { QStringLiteral("QUIMBLY_SMTP_PORT"), QStringLiteral("1") } });
        QVERIFY(!noRelay.isEmpty());
        const HttpReply r = sendCode(noRelay, QStringLiteral("lost@example.org"));
        QCOMPARE(r.status, 500);
        // No code is left behind, so a retry through a working relay is not rate limited.
        QCOMPARE(sendCode(base, QStringLiteral("lost@example.org")).status, 200);
    }

    void wrongCodesCountPerAddressAcrossCodes()
    {
        // GIVEN a server that mails a new code whenever asked
        const QString quick = f.startServer({ { QStringLiteral("QUIMBLY_OTP_RESEND_INTERVAL"), QStringLiteral("0") } });
        QVERIFY(!quick.isEmpty());
        const QString email = QStringLiteral("guessed@example.org");
        // WHEN someone guesses ten times, three guesses per code so that no single code runs out of tries
        QString code;
        // The rounds make 3, 3, 3 and 1 guesses, so four codes are mailed. Only one wrong guess is
        // made against the last code, well below the five that lock a code, so the refusal below
        // must come from the count kept for the address.
        for (int wrong = 0; wrong < 10;) {
            QCOMPARE(sendCode(quick, email).status, 200);
            code = f.smtp->lastCodeFor(email);
            const QString guess = QStringLiteral("%1").arg((code.toInt() + 1) % 1000000, 6, 10, QLatin1Char('0'));
            for (int i = 0; i < 3 && wrong < 10; ++i, ++wrong)
                QCOMPARE(verifyCode(quick, email, guess).status, 403);
        }
        // THEN the address is locked: even the right code is refused, and no new one is mailed
        const HttpReply locked = verifyCode(quick, email, code);
        QCOMPARE(locked.status, 429);
        QCOMPARE(locked.object().value(u"error_code").toString(), u"over_request_rate_limit"_qs);
        QVERIFY(locked.object().value(u"message").toString().contains(u"rate"));
        const qsizetype mails = f.smtp->messages.size();
        QCOMPARE(sendCode(quick, email).status, 429);
        QCOMPARE(f.smtp->messages.size(), mails);
        // AND other addresses sign in as before
        QVERIFY(f.signIn(quick, QStringLiteral("unguessed@example.org")));
    }

    void codesMailedPerAddressAreLimitedPerDay()
    {
        // With a resend interval of 0 the requests may follow each other at once, so the refusal
        // of the fourth one comes from the daily limit of 3 and not from the interval.
        const QString quick = f.startServer({ { QStringLiteral("QUIMBLY_OTP_RESEND_INTERVAL"), QStringLiteral("0") },
            { QStringLiteral("QUIMBLY_OTP_DAILY_SEND_LIMIT"), QStringLiteral("3") } });
        QVERIFY(!quick.isEmpty());
        const QString email = QStringLiteral("spammed@example.org");
        for (int i = 0; i < 3; ++i)
            QCOMPARE(sendCode(quick, email).status, 200);
        const qsizetype mails = f.smtp->messages.size();
        const HttpReply r = sendCode(quick, email);
        QCOMPARE(r.status, 429);
        QCOMPARE(r.object().value(u"code").toString(), u"over_email_send_rate_limit"_qs);
        QCOMPARE(r.object().value(u"error_code").toString(), u"over_email_send_rate_limit"_qs);
        QVERIFY(r.object().value(u"message").toString().contains(u"rate"));
        QCOMPARE(f.smtp->messages.size(), mails);
        // The limit is counted for each address, so another one still gets its mail from the same
        // server.
        QCOMPARE(sendCode(quick, QStringLiteral("other@example.org")).status, 200);
    }

    void mailFailureTellsTheClientNothingInternal()
    {
        const QString noRelay = f.startServer({ { QStringLiteral("QUIMBLY_SMTP_PORT"), QStringLiteral("1") } });
        QVERIFY(!noRelay.isEmpty());
        const HttpReply r = sendCode(noRelay, QStringLiteral("unsent@example.org"));
        QCOMPARE(r.status, 500);
        QCOMPARE(r.object().value(u"message").toString(), u"Error sending sign-in email"_qs);
        QVERIFY(r.object().value(u"details").isNull());
        // Leaving out the first letter matches both "Connect" and "connect", so a socket error
        // text is found in either spelling.
        QVERIFY2(!r.body.contains("onnect") && !r.body.contains("127.0.0.1"), r.body.constData());
    }

    void slowRelayDoesNotHoldRequestWorkers()
    {
        // GIVEN a relay that accepts connections and never answers, and a server with two request workers
        QTcpServer tarpit;
        QVERIFY(tarpit.listen(QHostAddress::LocalHost, 0));
        // Keeps the accepted sockets open and countable. Their number tells how many mail attempts
        // are under way.
        QList<QTcpSocket *> held;
        connect(&tarpit, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *s = tarpit.nextPendingConnection())
                held.append(s);
        });
        const QString slow
            = f.startServer({ { QStringLiteral("QUIMBLY_SMTP_PORT"), QString::number(tarpit.serverPort()) },
                { QStringLiteral("QUIMBLY_DB_POOL_SIZE"), QStringLiteral("2") } });
        QVERIFY(!slow.isEmpty());
        // WHEN more sign-in mails are asked for than there are workers
        QNetworkAccessManager nam;
        QList<QNetworkReply *> mails;
        for (int i = 0; i < 4; ++i) {
            QNetworkRequest req(QUrl(slow + QStringLiteral("/auth/v1/otp")));
            req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            req.setRawHeader("apikey", f.anonKey);
            mails.append(nam.post(req,
                QJsonDocument(QJsonObject { { u"email"_qs, QStringLiteral("waiting%1@example.org").arg(i) } })
                    .toJson()));
        }
        // Runs the event loop until two connections have arrived, as many as there are workers.
        // Without this wait the read below could be answered before any mail was being sent, and
        // the test would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(held.size() >= 2, 10000);
        // THEN a table read of another client is still answered while every mail waits for the relay
        const HttpReply read = f.request("GET", slow + QStringLiteral("/rest/v1/notes?select=id"));
        QCOMPARE(read.status, 200);
        for (QNetworkReply *reply : std::as_const(mails)) {
            // Shows that the mails were still waiting when the read was answered. If one had
            // already failed or finished, a worker might have been free for the read.
            QVERIFY(!reply->isFinished());
            reply->abort();
            reply->deleteLater();
        }
        // Done while the tarpit still exists. The sockets are its children, and deleting them here
        // takes them out of its list, so they are not deleted a second time.
        qDeleteAll(held);
    }

    void healthIsAnswered()
    {
        // The last argument leaves out the API key: the health check must be answered without one.
        const HttpReply r = f.request("GET", base + QStringLiteral("/auth/v1/health"), {}, {}, false);
        QCOMPARE(r.status, 200);
        QVERIFY(!r.object().value(u"version").toString().isEmpty());
        QVERIFY(!r.object().value(u"name").toString().isEmpty());
    }

    // A refresh token is good for one use and is replaced by a new one. Seeing an old token again
    // counts as a sign that it was copied, and ends the session.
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
        // signIn() on this server finds the same user, because both servers work on one database.
        const auto two = f.signIn(quick, QStringLiteral("leaver@example.org"));
        QVERIFY(two);
        QCOMPARE(two->userId, one->userId);

        // Without a bearer token there is no user whose sessions could be ended, even though the
        // API key is sent.
        QCOMPARE(f.request("POST", base + QStringLiteral("/auth/v1/logout?scope=global")).status, 401);
        const HttpReply out = f.request("POST", base + QStringLiteral("/auth/v1/logout?scope=global"), {},
            { { "Authorization", "Bearer " + one->accessToken } });
        QCOMPARE(out.status, 204);
        QCOMPARE(refreshWith(one->refreshToken).status, 400);
        // This session was opened through the other server, yet base refuses its token too: the
        // scope covers the user and not one device or server.
        QCOMPARE(refreshWith(two->refreshToken).status, 400);
    }

    void missingOrForgedApiKeyIsRefused()
    {
        // The last argument keeps the fixture's valid key out of the request. Otherwise it would
        // be sent along and the missing key would not be tested.
        QCOMPARE(f.request("POST", otp(), R"({"email":"k@example.org"})", {}, false).status, 401);
        // The claims name the right role, but the token is signed with another secret, so the
        // signature must be what gets it refused.
        const HttpReply forged = f.request("POST", otp(), R"({"email":"k@example.org"})",
            { { "apikey",
                Jwt::sign(QJsonObject { { u"role"_qs, u"anon"_qs } }, "another-secret-of-32-characters!!") } },
            false);
        QCOMPARE(forged.status, 401);
    }

    // Stands last on purpose of order: Qt Test runs the slots as declared, so by now the sink and
    // the server logs hold what the earlier tests produced, refusals and errors included.
    void secretsNeverReachTheLog()
    {
        const auto s = f.signIn(base, QStringLiteral("quiet@example.org"));
        QVERIFY(s);
        const QByteArray log = f.serverOutput();
        QVERIFY(!log.contains(s->accessToken));
        QVERIFY(!log.contains(s->refreshToken.toUtf8()));
        QVERIFY(!log.contains(BackendFixture::kSecret));
        for (const QByteArray &mail : std::as_const(f.smtp->messages)) {
            // Takes the six characters after "code is ". A mail without that phrase gives an empty
            // string, which the size check skips; searching the log for an empty string would
            // always succeed.
            const QString code = QString::fromUtf8(mail).section(QStringLiteral("code is "), 1).left(6);
            if (code.size() == 6)
                QVERIFY2(!log.contains(code.toUtf8()), "a sign-in code appeared in the server log");
        }
    }
};

QTEST_GUILESS_MAIN(AuthServiceTest)
#include "AuthServiceTest.moc"
