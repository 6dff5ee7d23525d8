/*
 * Checks, with no server or database, how REST query strings, Prefer headers and JSON bodies turn
 * into read and upsert structures, SQL text and error codes. The tests come in pairs: a slot
 * ending in _data fills a table, and Qt Test then runs the slot of the same base name once per
 * row, where QFETCH picks up the values by column name. Queries go through HttpRequest::parseQuery
 * and then RestQuery, against the notes schema. Every run builds its own result and error objects,
 * so rows do not depend on one another.
 */
#include "RestQuery.h"
#include "HttpRequest.h"

#include <QTest>

class RestQueryTest : public QObject {
    Q_OBJECT
private:
    // Relies on TableSchema knowing a table called notes, since the pointer is dereferenced
    // directly.
    static const TableSchema &notes() { return *TableSchema::find(u"notes"); }
    // Rows write their queries percent-encoded, as they travel in a URL, while the expected
    // parameters are plain text.
    static QueryPairs pairs(const QByteArray &query) { return HttpRequest::parseQuery(query); }

private Q_SLOTS:
    void readsBecomeParameterisedSql_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("where");
        QTest::addColumn<QList<QByteArray>>("params");
        // The value holds a dot of its own, before the milliseconds, so only the first dot may end
        // the operator: gte, then the whole timestamp. The select=* term adds no condition.
        QTest::newRow("gte with offset") << QByteArray("select=*&updated_at=gte.2024-05-01T12%3A00%3A00.123%2B00%3A00")
                                         << QByteArray("WHERE t.\"updated_at\" >= $1::timestamptz")
                                         << QList<QByteArray> { "2024-05-01T12:00:00.123+00:00" };
        QTest::newRow("eq and neq") << QByteArray("title=eq.a&summary=neq.b")
                                    << QByteArray("WHERE t.\"title\" = $1::text AND t.\"summary\" <> $2::text")
                                    << QList<QByteArray> { "a", "b" };
        QTest::newRow("is null") << QByteArray("deleted_at=is.null") << QByteArray("WHERE t.\"deleted_at\" IS NULL")
                                 << QList<QByteArray> {};
        // Decoded, the list reads a,"b,c". The comma inside the quotes belongs to the value, so
        // two parameters result, not three.
        QTest::newRow("not in with quotes")
            << QByteArray("title=not.in.(a,%22b,c%22)") << QByteArray("WHERE NOT (t.\"title\" IN ($1::text, $2::text))")
            << QList<QByteArray> { "a", "b,c" };
        // Decoding gives x'; DROP TABLE notes;-- and the whole text must arrive as one parameter,
        // with only $1 in the SQL.
        QTest::newRow("injection stays a value")
            << QByteArray("title=eq.x%27%3B%20DROP%20TABLE%20notes%3B--") << QByteArray("WHERE t.\"title\" = $1::text")
            << QList<QByteArray> { "x'; DROP TABLE notes;--" };
    }
    void readsBecomeParameterisedSql()
    {
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, where);
        QFETCH(QList<QByteArray>, params);
        RestRead read;
        RestError error;
        QVERIFY2(RestQuery::parseRead(notes(), pairs(query), read, error), qPrintable(error.message));
        PgParams actual;
        const QByteArray sql = RestQuery::selectSql(read, actual);
        // Looks for the condition as a fragment, so the select list and the rest of the statement
        // can change without breaking these rows.
        QVERIFY2(sql.contains(where), sql.constData());
        // The sizes must match before the loop, which indexes both lists by the same position;
        // QCOMPARE leaves the function on a mismatch.
        QCOMPARE(qsizetype(actual.size()), params.size());
        for (qsizetype i = 0; i < params.size(); ++i)
            QCOMPARE(*actual[size_t(i)], params[i]);
    }

    void ordering_data()
    {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QByteArray>("sql");
        QTest::newRow("asc nulls last") << QByteArray("updated_at.asc.nullslast")
                                        << QByteArray("ORDER BY t.\"updated_at\" ASC NULLS LAST");
        // The second term names no direction and comes out as ASC, with no NULLS clause added.
        QTest::newRow("two terms") << QByteArray("deleted_at.desc.nullsfirst,title")
                                   << QByteArray("ORDER BY t.\"deleted_at\" DESC NULLS FIRST, t.\"title\" ASC");
    }
    void ordering()
    {
        QFETCH(QByteArray, order);
        QFETCH(QByteArray, sql);
        RestRead read;
        RestError error;
        QVERIFY(RestQuery::parseRead(notes(), pairs("order=" + order), read, error));
        PgParams params;
        QVERIFY(RestQuery::selectSql(read, params).contains(sql));
    }

    void badReadsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QString>("code");
        // Two codes are told apart below: PGRST100 when the text does not fit the grammar, 42703
        // when it does but names a column the table lacks.
        QTest::newRow("unknown operator") << QByteArray("title=like.a") << QStringLiteral("PGRST100");
        QTest::newRow("no operator") << QByteArray("title=abc") << QStringLiteral("PGRST100");
        QTest::newRow("unknown column") << QByteArray("nope=eq.1") << QStringLiteral("42703");
        // The decoded quotes count as part of the name, so "title" in quotes is not the column
        // title.
        QTest::newRow("quoted column") << QByteArray("%22title%22=eq.1") << QStringLiteral("42703");
        QTest::newRow("bad order") << QByteArray("order=title.sideways") << QStringLiteral("PGRST100");
        QTest::newRow("order unknown column") << QByteArray("order=x.asc") << QStringLiteral("42703");
        QTest::newRow("bad is") << QByteArray("deleted_at=is.maybe") << QStringLiteral("PGRST100");
        QTest::newRow("bad in") << QByteArray("title=in.a,b") << QStringLiteral("PGRST100");
        QTest::newRow("negative limit") << QByteArray("limit=-1") << QStringLiteral("PGRST100");
        // One unknown name is enough to refuse the whole list, even next to the valid id.
        QTest::newRow("unknown select column") << QByteArray("select=id,secret") << QStringLiteral("42703");
    }
    void badReadsAreRefused()
    {
        QFETCH(QByteArray, query);
        QFETCH(QString, code);
        RestRead read;
        RestError error;
        QVERIFY(!RestQuery::parseRead(notes(), pairs(query), read, error));
        QCOMPARE(error.status, 400);
        QCOMPARE(error.code, code);
    }

    void upsertPreferences_data()
    {
        QTest::addColumn<QByteArray>("prefer");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<bool>("representation");
        // The enum is stored as int, so it needs no metatype registration to travel through the
        // data table.
        QTest::newRow("client header") << QByteArray("resolution=merge-duplicates, return=representation")
                                       << int(RestUpsert::MergeDuplicates) << true;
        // Neither the order of the two preferences nor the space after the comma may matter.
        QTest::newRow("no spaces") << QByteArray("return=minimal,resolution=ignore-duplicates")
                                   << int(RestUpsert::IgnoreDuplicates) << false;
        QTest::newRow("none") << QByteArray() << int(RestUpsert::NoResolution) << false;
    }
    void upsertPreferences()
    {
        QFETCH(QByteArray, prefer);
        QFETCH(int, resolution);
        QFETCH(bool, representation);
        RestUpsert upsert;
        RestError error;
        // The body holds only id and title, so the column checks below show that the list is
        // filled from the schema and not from the keys sent.
        QVERIFY(RestQuery::parseUpsert(
            notes(), pairs("on_conflict=id"), prefer, R"([{"id":"x","title":"t"}])", upsert, error));
        QCOMPARE(int(upsert.resolution), resolution);
        QCOMPARE(upsert.returnRepresentation, representation);
        // Every column is written (absent ones as NULL) except the owner, which then comes from the token.
        QCOMPARE(upsert.columns.size(), TableSchema::find(u"notes")->columns.size() - 1);
        QVERIFY(!upsert.columns.contains(u"user_id"_qs));
    }

    void badUpsertsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::newRow("not json") << QByteArray("on_conflict=id") << QByteArray("[{") << QStringLiteral("PGRST102");
        // This is valid JSON, but its element is not an object and so cannot be a row.
        QTest::newRow("array of numbers") << QByteArray() << QByteArray("[1]") << QStringLiteral("PGRST102");
        // An unknown column in a body has its own code, PGRST204, unlike the 42703 of a query.
        QTest::newRow("unknown column") << QByteArray() << QByteArray(R"([{"id":"x","owner":"y"}])")
                                        << QStringLiteral("PGRST204");
        // The body is a valid empty array, which leaves the conflict target as the reason for the
        // refusal: title exists but is not accepted there.
        QTest::newRow("conflict on other column")
            << QByteArray("on_conflict=title") << QByteArray("[]") << QStringLiteral("42P10");
    }
    void badUpsertsAreRefused()
    {
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        RestUpsert upsert;
        RestError error;
        QVERIFY(!RestQuery::parseUpsert(notes(), pairs(query), {}, body, upsert, error));
        QCOMPARE(error.status, 400);
        QCOMPARE(error.code, code);
    }

    void timestampsAreNormalised_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("millis Z") << QStringLiteral("2025-03-04T09:15:02.123Z")
                                  << QStringLiteral("2025-03-04T09:15:02.123000+00:00");
        QTest::newRow("no fraction") << QStringLiteral("2025-03-04T09:15:02+00:00")
                                     << QStringLiteral("2025-03-04T09:15:02.000000+00:00");
        // Two hours are taken off to reach UTC, 23:15 to 21:15, and the fraction .5 is padded to
        // six digits, .500000.
        QTest::newRow("offset") << QStringLiteral("2025-03-04T23:15:02.5+02:00")
                                << QStringLiteral("2025-03-04T21:15:02.500000+00:00");
        // Text that is no timestamp comes back unchanged, with no error reported.
        QTest::newRow("not a date") << QStringLiteral("yesterday") << QStringLiteral("yesterday");
    }
    void timestampsAreNormalised()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(TableSchema::normalizeTimestamp(in), out);
    }
};

// Runs without a GUI application object. The moc include after it is needed because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(RestQueryTest)
#include "RestQueryTest.moc"
