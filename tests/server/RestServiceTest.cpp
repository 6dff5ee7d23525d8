/*
 * Sends HTTP requests to a started server and checks statuses, JSON shapes and row ownership for
 * two signed-in users and for callers without a valid token. initTestCase starts the backend,
 * signs both users in and stores the notes that later tests read by title. The upsert and get
 * helpers build the URL and headers, and titles reduces a reply to an ordered list that is easy to
 * compare. The database contents are shared and grow as tests run, so the order of the slots
 * matters. The last test differs: it hands made-up database errors straight to
 * RestService::fromPgError.
 */
#include "RestService.h"
#include "BackendFixture.h"
#include "PgConnection.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

/** Table reads and upserts through a real server: grammar, statuses, and who may see and write what. */
class RestServiceTest : public QObject {
    Q_OBJECT
private:
    BackendFixture f;
    // Address returned by startServer; request paths are appended to it, so it must be set before
    // any helper is used.
    QString base;
    // Empty until initTestCase signs the users in; tests then dereference both without asking
    // again. The helpers take the same optional type, with std::nullopt standing for an anonymous
    // caller.
    std::optional<TestSession> a;
    std::optional<TestSession> b;

    static QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
    // Builds a row that leaves out summary and deleted_at, so both are stored as NULL unless a
    // test inserts them. Rows share one created_at, so tests tell them apart by title and
    // updated_at.
    static QJsonObject note(const QString &id, const QString &userId, const QString &title, const QString &updatedAt)
    {
        return { { u"id"_qs, id }, { u"user_id"_qs, userId }, { u"title"_qs, title }, { u"transcript"_qs, u"t"_qs },
            { u"dialogue"_qs,
                QJsonArray { QJsonObject { { u"id"_qs, newId() }, { u"speakerId"_qs, u"S1"_qs },
                    { u"text"_qs, u"hi"_qs }, { u"start"_qs, 0.5 }, { u"end"_qs, 1.25 } } } },
            { u"speaker_names"_qs, QJsonObject { { u"S1"_qs, u"Ada"_qs } } }, { u"bullets"_qs, QJsonArray { u"b"_qs } },
            { u"topics"_qs, QJsonArray() }, { u"detected_languages"_qs, QJsonArray { u"en"_qs } },
            { u"duration_seconds"_qs, 12.5 }, { u"created_at"_qs, u"2025-03-04T09:15:02.123Z"_qs },
            { u"updated_at"_qs, updatedAt } };
    }
    // Asks for the written rows back, so callers can check the reply as well as the status.
    // Without a session the Authorization header is left out altogether, not sent empty.
    HttpReply upsert(const std::optional<TestSession> &who, const QString &table, const QJsonArray &rows)
    {
        QList<QPair<QByteArray, QByteArray>> headers { { "Prefer",
            "resolution=merge-duplicates, return=representation" } };
        if (who)
            headers.append({ "Authorization", "Bearer " + who->accessToken });
        return f.request("POST", base + QStringLiteral("/rest/v1/%1?on_conflict=id").arg(table),
            QJsonDocument(rows).toJson(QJsonDocument::Compact), headers);
    }
    HttpReply get(const std::optional<TestSession> &who, const QString &tableAndQuery)
    {
        QList<QPair<QByteArray, QByteArray>> headers;
        if (who)
            headers.append({ "Authorization", "Bearer " + who->accessToken });
        return f.request("GET", base + QStringLiteral("/rest/v1/") + tableAndQuery, {}, headers);
    }
    // Keeps the order of the reply, so comparing the result checks sorting as well as content. A
    // reply that is not a JSON array gives an empty list.
    static QStringList titles(const HttpReply &r)
    {
        QStringList out;
        for (const QJsonValue &v : r.json().array())
            out.append(v.toObject().value(u"title").toString());
        return out;
    }

private Q_SLOTS:
    // Qt Test runs this once before the other slots and skips them if it fails. The steps build on
    // each other: the backend, then the server that supplies base, then the sign-ins that need
    // base.
    void initTestCase()
    {
        const QString error = f.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        base = f.startServer();
        QVERIFY(!base.isEmpty());
        a = f.signIn(base, QStringLiteral("a@example.org"));
        b = f.signIn(base, QStringLiteral("b@example.org"));
        QVERIFY(a && b);
        // A owns three notes (one in Trash), B one.
        QJsonObject trashed = note(newId(), a->userId, u"n3"_qs, u"2025-03-03T00:00:00Z"_qs);
        // A set deleted_at is what marks n3 as being in Trash.
        trashed.insert(u"deleted_at"_qs, u"2025-03-03T00:00:00Z"_qs);
        QCOMPARE(upsert(a, u"notes"_qs,
                     { note(newId(), a->userId, u"n1"_qs, u"2025-03-01T00:00:00Z"_qs),
                         note(newId(), a->userId, u"n2"_qs, u"2025-03-02T00:00:00.5+00:00"_qs), trashed })
                     .status,
            201);
        QCOMPARE(
            upsert(b, u"notes"_qs, { note(newId(), b->userId, u"b1"_qs, u"2025-03-02T00:00:00Z"_qs) }).status, 201);
    }

    // The expected lists hold exactly the notes stored by initTestCase. Slots run in declaration
    // order, and upsertInsertsThenUpdates adds more notes for the same user, so this test has to
    // stay ahead of it.
    void readsFilterAndOrder_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        const QString all = QStringLiteral("notes?select=*&order=updated_at.asc.nullslast");
        QTest::newRow("all of mine in order") << all << QStringList { u"n1"_qs, u"n2"_qs, u"n3"_qs };
        // The cursor equals the updated_at of n2, stored as 00:00:00.5, so n2 must be included
        // while n1 falls out. The + of the offset needs escaping, as a bare one can be read as a
        // space in a query.
        QTest::newRow("gte cursor with offset")
            << QStringLiteral("notes?select=*&updated_at=gte.%1&order=updated_at.asc.nullslast")
                   .arg(enc(u"2025-03-02T00:00:00.500+00:00"_qs))
            << QStringList { u"n2"_qs, u"n3"_qs };
        QTest::newRow("descending") << QStringLiteral("notes?order=updated_at.desc")
                                    << QStringList { u"n3"_qs, u"n2"_qs, u"n1"_qs };
        // n1 and n2 have no deleted_at and so come first; the tie is settled by title descending,
        // n2 before n1, and n3 follows.
        QTest::newRow("nulls first") << QStringLiteral("notes?order=deleted_at.asc.nullsfirst,title.desc")
                                     << QStringList { u"n2"_qs, u"n1"_qs, u"n3"_qs };
        QTest::newRow("not deleted") << QStringLiteral("notes?deleted_at=is.null&order=title")
                                     << QStringList { u"n1"_qs, u"n2"_qs };
        // Both conditions on title must hold: neq drops n3. b1 is listed but belongs to the other
        // user, so only n1 is left.
        QTest::newRow("in and neq") << QStringLiteral("notes?title=in.(n1,n3,b1)&title=neq.n3")
                                    << QStringList { u"n1"_qs };
        // A date alone counts as the start of that day. n1 is a day earlier, while n2 lies half a
        // second after it.
        QTest::newRow("lt") << QStringLiteral("notes?updated_at=lt.2025-03-02") << QStringList { u"n1"_qs };
        // By title the order is n1, n2, n3; skipping one and taking one leaves n2.
        QTest::newRow("limit") << QStringLiteral("notes?order=title&limit=1&offset=1") << QStringList { u"n2"_qs };
    }
    void readsFilterAndOrder()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        const HttpReply r = get(a, query);
        QCOMPARE(r.status, 200);
        QCOMPARE(titles(r), expected);
    }

    void rowsComeBackInTheClientShape()
    {
        const HttpReply r = get(a, QStringLiteral("notes?title=eq.n2"));
        QCOMPARE(r.status, 200);
        const QJsonObject row = r.json().array().first().toObject();
        // Timestamps must have exactly six fraction digits and a +00:00 offset, whatever form they
        // were sent in; created_at was sent as .123Z.
        static const QRegularExpression micros(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{6}\+00:00$)"));
        QCOMPARE(row.value(u"updated_at").toString(), u"2025-03-02T00:00:00.500000+00:00"_qs);
        QVERIFY(micros.match(row.value(u"created_at").toString()).hasMatch());
        // QJsonValue::isNull is false for a missing key, so these two checks also prove that empty
        // columns are sent as an explicit null.
        QVERIFY(row.value(u"deleted_at").isNull());
        QVERIFY(row.value(u"summary").isNull());
        // Structured columns must come back as nested JSON, not as strings holding JSON.
        QCOMPARE(row.value(u"dialogue").toArray().first().toObject().value(u"end").toDouble(), 1.25);
        QCOMPARE(row.value(u"speaker_names").toObject().value(u"S1").toString(), u"Ada"_qs);
        QCOMPARE(row.value(u"duration_seconds").toDouble(), 12.5);
        QCOMPARE(row.value(u"user_id").toString(), a->userId);
        // Without a select list the full row is returned, including columns that note leaves out.
        // Adding a column to what notes returns means changing this number.
        QCOMPARE(row.keys().size(), 15);
        // QJsonObject lists its keys in sorted order, so this checks which columns are present,
        // not the order in which they were sent.
        QCOMPARE(get(a, QStringLiteral("notes?select=id,title&title=eq.n2")).json().array().first().toObject().keys(),
            QStringList({ u"id"_qs, u"title"_qs }));
    }

    void upsertInsertsThenUpdates()
    {
        // The same id is reused for the upserts below, which is what turns the later ones into
        // updates.
        const QString id = newId();
        QJsonObject row = note(id, a->userId, u"fresh"_qs, u"2025-04-01T00:00:00Z"_qs);
        const HttpReply inserted = upsert(a, u"notes"_qs, { row });
        QCOMPARE(inserted.status, 201);
        QCOMPARE(inserted.json().array().first().toObject().value(u"id").toString(), id);

        row.insert(u"title"_qs, u"edited"_qs);
        row.insert(u"summary"_qs, u"now with summary"_qs);
        const HttpReply updated = upsert(a, u"notes"_qs, { row });
        // The status tells the two outcomes apart: 201 when a row was inserted, 200 when existing
        // rows were only updated.
        QCOMPARE(updated.status, 200);
        QCOMPARE(updated.json().array().first().toObject().value(u"title").toString(), u"edited"_qs);

        // Leaving an optional column out stores NULL.
        row.remove(u"summary"_qs);
        QCOMPARE(upsert(a, u"notes"_qs, { row }).status, 200);
        QVERIFY(
            get(a, QStringLiteral("notes?id=eq.") + id).json().array().first().toObject().value(u"summary").isNull());

        // One new and one known row: something was inserted, so 201.
        const HttpReply mixed
            = upsert(a, u"notes"_qs, { row, note(newId(), a->userId, u"another"_qs, u"2025-04-02T00:00:00Z"_qs) });
        QCOMPARE(mixed.status, 201);
        QCOMPARE(mixed.json().array().size(), 2);

        // Without return=representation the body is empty.
        const HttpReply minimal = f.request("POST", base + QStringLiteral("/rest/v1/devices?on_conflict=id"),
            QJsonDocument(QJsonObject { { u"id"_qs, newId() }, { u"user_id"_qs, a->userId }, { u"name"_qs, u"box"_qs },
                              { u"platform"_qs, u"Linux"_qs }, { u"last_seen_at"_qs, u"2025-04-02T00:00:00Z"_qs } })
                .toJson(),
            { { "Authorization", "Bearer " + a->accessToken }, { "Prefer", "resolution=merge-duplicates" } });
        // The body is a single JSON object here, not an array, and is accepted as one row.
        QCOMPARE(minimal.status, 201);
        QVERIFY(minimal.body.isEmpty());
    }

    // Most rows expect 400, but the status is a column because the last three expect 404, 405 and
    // 413.
    void badRequestsAre400_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown operator") << QByteArray("GET") << u"notes?title=like.x"_qs << QByteArray() << 400;
        QTest::newRow("unknown column") << QByteArray("GET") << u"notes?color=eq.red"_qs << QByteArray() << 400;
        // The operator and column are valid here and in the next row; it is the value that does
        // not fit the column type, and that must be the caller's error, not a server fault.
        QTest::newRow("not a date") << QByteArray("GET") << u"notes?updated_at=gte.soon"_qs << QByteArray() << 400;
        QTest::newRow("not a uuid") << QByteArray("GET") << u"notes?id=eq.42"_qs << QByteArray() << 400;
        QTest::newRow("bad json") << QByteArray("POST") << u"notes?on_conflict=id"_qs << QByteArray("[{") << 400;
        // Columns absent from the body are written as NULL, so sending only id and title leaves
        // required ones empty.
        QTest::newRow("missing required column")
            << QByteArray("POST") << u"notes?on_conflict=id"_qs
            << QByteArray(R"([{"id":"6f1c1d8e-7d1e-4d59-9d7e-0c5b9a1f0001","title":"only"}])") << 400;
        QTest::newRow("wrong type") << QByteArray("POST") << u"action_items?on_conflict=id"_qs
                                    << QByteArray(
                                           R"([{"id":"6f1c1d8e-7d1e-4d59-9d7e-0c5b9a1f0002","is_done":"maybe"}])")
                                    << 400;
        QTest::newRow("unknown table") << QByteArray("GET") << u"users"_qs << QByteArray() << 404;
        QTest::newRow("delete") << QByteArray("DELETE") << u"notes?id=eq.6f1c1d8e-7d1e-4d59-9d7e-0c5b9a1f0001"_qs
                                << QByteArray() << 405;
        // The body is 614400 blanks, which is not JSON either, so 413 rather than 400 shows that
        // size is judged before content.
        QTest::newRow("too large") << QByteArray("POST") << u"notes"_qs << QByteArray(600 * 1024, ' ') << 413;
    }
    void badRequestsAre400()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        // The caller is signed in, so a missing token cannot be the cause of the refusal.
        const HttpReply r = f.request(method, base + QStringLiteral("/rest/v1/") + path, body,
            { { "Authorization", "Bearer " + a->accessToken } });
        QCOMPARE(r.status, status);
        const QJsonObject e = r.object();
        // All four keys must exist in every error body; contains is also true for a key whose
        // value is null.
        QVERIFY2(e.contains(u"code") && e.contains(u"message") && e.contains(u"details") && e.contains(u"hint"),
            r.body.constData());
    }

    void usersOnlyReachTheirOwnRows()
    {
        // B reads: none of A's rows.
        const HttpReply bRead = get(b, QStringLiteral("notes?select=*"));
        QCOMPARE(titles(bRead), QStringList { u"b1"_qs });
        // B upserts over A's note: refused, A's row untouched.
        const QJsonObject aRow = get(a, QStringLiteral("notes?title=eq.n1")).json().array().first().toObject();
        // The id is that of A's note but the owner is B, so the upsert conflicts with a row that B
        // may not change.
        QJsonObject stolen = note(aRow.value(u"id").toString(), b->userId, u"mine now"_qs, u"2030-01-01T00:00:00Z"_qs);
        const HttpReply over = upsert(b, u"notes"_qs, { stolen });
        QCOMPARE(over.status, 403);
        // 42501 is PostgreSQL's code for insufficient privilege.
        QCOMPARE(over.object().value(u"code").toString(), u"42501"_qs);
        // Second attempt, now naming A as the owner: matching the stored row's owner must not help
        // either.
        stolen.insert(u"user_id"_qs, a->userId);
        QCOMPARE(upsert(b, u"notes"_qs, { stolen }).status, 403);
        // Read back as A, the title is still n1, so neither attempt changed the row.
        QCOMPARE(
            titles(get(a, QStringLiteral("notes?id=eq.") + aRow.value(u"id").toString())), QStringList { u"n1"_qs });
        // B cannot plant a row in A's name either.
        QCOMPARE(upsert(b, u"notes"_qs, { note(newId(), a->userId, u"planted"_qs, u"2025-01-01T00:00:00Z"_qs) }).status,
            403);
        // Checked through A's session, because B could not see such a row even if it had been
        // stored.
        QVERIFY(!titles(get(a, QStringLiteral("notes"))).contains(u"planted"_qs));
    }

    void anonymousAndForgedCallersSeeNothing()
    {
        // An anonymous read gets an empty array, not an error, whereas the anonymous write below
        // is refused with 401.
        QCOMPARE(get(std::nullopt, QStringLiteral("notes?select=*")).body, QByteArray("[]"));
        QCOMPARE(get(std::nullopt, QStringLiteral("action_items")).body, QByteArray("[]"));
        const HttpReply write
            = upsert(std::nullopt, u"notes"_qs, { note(newId(), a->userId, u"x"_qs, u"2025-01-01T00:00:00Z"_qs) });
        QCOMPARE(write.status, 401);
        // Replacing the last two characters of a valid token must lead to 401, not to the empty
        // list of an anonymous caller.
        const HttpReply forged = f.request("GET", base + QStringLiteral("/rest/v1/notes"), {},
            { { "Authorization", "Bearer " + a->accessToken.left(a->accessToken.size() - 2) + "xx" } });
        QCOMPARE(forged.status, 401);
        QVERIFY(forged.headers.value("www-authenticate").contains("invalid_token"));
        // The token is made for A with a time one minute in the past, so only its age sets it
        // apart from a usable one.
        const HttpReply expired = f.request("GET", base + QStringLiteral("/rest/v1/notes"), {},
            { { "Authorization",
                "Bearer " + BackendFixture::userToken(a->userId, QDateTime::currentSecsSinceEpoch() - 60) } });
        QCOMPARE(expired.status, 401);
        // Passing false as the last argument turns the anonymous read from an empty list into a
        // 401.
        QCOMPARE(f.request("GET", base + QStringLiteral("/rest/v1/notes"), {}, {}, false).status, 401);
    }

    void serverFaultsAreToldInGeneralTerms_data()
    {
        QTest::addColumn<QByteArray>("sqlState");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status");
        // An empty SQLSTATE stands for a failure before any connection existed. Like 08006, a lost
        // connection, it gives 503, while a faulty statement gives 500.
        QTest::newRow("database unreachable")
            << QByteArray()
            << u"cannot connect to the database: connection to server on socket \"/run/pg/.s.PGSQL.5432\" failed"_qs
            << 503;
        QTest::newRow("connection lost") << QByteArray("08006") << u"server closed the connection unexpectedly"_qs
                                         << 503;
        QTest::newRow("statement fault") << QByteArray("42601") << u"syntax error at or near \"quimbly_internal\""_qs
                                         << 500;
    }
    void serverFaultsAreToldInGeneralTerms()
    {
        QFETCH(QByteArray, sqlState);
        QFETCH(QString, message);
        QFETCH(int, status);
        // The database's own words name sockets, hosts and statements: they go to the log, not to the caller.
        const HttpResponse r = RestService::fromPgError(
            PgException(sqlState, message, u"detail of quimbly_internal"_qs, u"hint"_qs), true);
        QCOMPARE(r.status, status);
        // Each fragment comes from one of the messages above, and quimbly_internal is also in the
        // detail text passed for every row, so a leak through either field is caught.
        QVERIFY2(
            !r.body.contains("quimbly_internal") && !r.body.contains(".s.PGSQL") && !r.body.contains("unexpectedly"),
            r.body.constData());
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        // The caller must still be told something, so hiding the original text may not leave the
        // message empty.
        QVERIFY(!body.value(u"message").toString().isEmpty());
        // The exception carries both a detail and a hint, yet both keys must be present with null.
        QVERIFY(body.value(u"details").isNull());
        QVERIFY(body.value(u"hint").isNull());
    }
};

// Defines a main function of its own, so this test has to be linked as a separate program from
// other tests that do the same.
QTEST_GUILESS_MAIN(RestServiceTest)
#include "RestServiceTest.moc"
