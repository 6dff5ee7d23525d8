/*
 * Checks the statement wrapper against real in-memory SQLite databases: which column values it
 * hands out as exact text or bytes, and how errors reach the caller. Each test opens its own
 * database, so nothing carries over between rows. Success and failure are told apart through
 * optional values, where an empty error means that the call worked.
 */
#include <QTest>
#include <sqlite3.h>

#include "SqliteConnection.h"
#include "SqliteStatement.h"

class SqliteStatementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exactTextTakesOnlyTextAsWritten_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QByteArray("'Hi there'") << true << "Hi there";
        // Empty text is a value of its own and must differ from "no text", which is what the null
        // row gives.
        QTest::newRow("empty text") << QByteArray("''") << true << "";
        QTest::newRow("multi-byte text") << QByteArray("'ünï ✓'") << true << "ünï ✓";
        // These bytes spell "Hi", but the value is a blob, and the column type decides.
        QTest::newRow("bytes") << QByteArray("x'4869'") << false << "";
        // SQLite types this as text although the byte ff cannot occur in UTF-8, so the content has
        // to be checked as well as the type.
        QTest::newRow("text that is not UTF-8") << QByteArray("CAST(x'48ff69' AS TEXT)") << false << "";
        QTest::newRow("integer") << QByteArray("42") << false << "";
        QTest::newRow("null") << QByteArray("NULL") << false << "";
    }
    void exactTextTakesOnlyTextAsWritten()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, taken);
        QFETCH(QString, text);
        SqliteError error;
        const auto db = SqliteConnection::open(QStringLiteral(":memory:"), &error);
        QVERIFY2(db.isOpen(), qPrintable(error.message));
        // The value is joined into the SQL because it has to be parsed as an expression; a bound
        // x'4869' would merely be a string.
        SqliteStatement select(db, "SELECT " + value);
        QVERIFY(select.step());
        const auto read = select.exactText(0);
        QCOMPARE(read.has_value(), taken);
        if (taken)
            QCOMPARE(*read, text);
        // Bytes are given for both kinds of text, even the malformed one, but not for blobs,
        // numbers or null.
        QCOMPARE(select.exactBytes(0).has_value(), taken || value.startsWith("CAST"));
    }

    void failuresCarrySqliteCodeAndMessage()
    {
        const auto db = SqliteConnection::open(QStringLiteral(":memory:"), nullptr);
        QVERIFY(!db.execute("CREATE TABLE t (x TEXT NOT NULL)"));

        // Bad SQL shows up at construction, before any step: the object exists but is invalid and
        // holds the error.
        const SqliteStatement broken(db, "SELEC x FROM t");
        QVERIFY(!broken.isValid());
        QVERIFY(broken.error());
        QCOMPARE(broken.error()->code, SQLITE_ERROR);
        QVERIFY2(broken.error()->message.contains("syntax error"), qPrintable(broken.error()->message));

        SqliteStatement insert(db, "INSERT INTO t (x) VALUES (?1)");
        // Parameters are numbered from 1, while result columns are numbered from 0.
        insert.bindNull(1);
        const auto refused = insert.execute();
        QVERIFY(refused);
        // This is SQLite's extended code; the primary one, SQLITE_CONSTRAINT, would not tell which
        // kind of constraint failed.
        QCOMPARE(refused->code, SQLITE_CONSTRAINT_NOTNULL);
        QVERIFY2(refused->message.contains("NOT NULL"), qPrintable(refused->message));

        // The same statement runs again with fresh bindings.
        insert.bind(1, QStringLiteral("kept"));
        // SQLite rejects new bindings on a statement that was stepped and not reset, so the failed
        // run must not leave it in that state.
        QVERIFY(!insert.execute());
        // The error of the earlier run has to be cleared by a successful one.
        QVERIFY(!insert.error());
        SqliteStatement count(db, "SELECT count(*), min(x) FROM t");
        QVERIFY(count.step());
        // A count of one also proves that the refused row was not stored. Unlike exactText, text
        // converts the integer.
        QCOMPARE(count.text(0), QStringLiteral("1"));
        QCOMPARE(count.text(1), QStringLiteral("kept"));
        QVERIFY(!count.step());
        // A false step can mean the end of the rows or a failure; only the error tells them apart.
        QVERIFY(!count.error());
    }
};

QTEST_GUILESS_MAIN(SqliteStatementTest)
#include "SqliteStatementTest.moc"
