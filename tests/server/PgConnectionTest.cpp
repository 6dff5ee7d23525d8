// Pipelined transactions on one connection: all or nothing, settings gone after the commit, prepared
// statements kept only when the database really prepared them.

#include "PgConnection.h"
#include "BackendFixture.h"
#include "Migrations.h"

#include <QTest>

// All tests share one connection and one table, so a test that left the connection broken or
// inside a transaction would also fail those after it.
class PgConnectionTest : public QObject {
    Q_OBJECT

    BackendFixture m_fixture;
    std::unique_ptr<PgConnection> m_conn;

    // Runs as a separate statement on the same connection, after the transaction under test has
    // ended.
    qint64 count(const QByteArray &tag)
    {
        return m_conn->exec("SELECT count(*) FROM scratch WHERE tag = $1", { tag }).value(0, 0).toLongLong();
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString error = m_fixture.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_conn = std::make_unique<PgConnection>(m_fixture.conninfo.toUtf8());
        // Must come before the tests: localSettingsEndWithTheTransaction switches to a role that
        // has to exist by then.
        Migrations::apply(*m_conn); // the request roles
        m_conn->execScript("CREATE TABLE scratch (id int PRIMARY KEY, tag text NOT NULL)");
    }

    // The rows build on each other: the last one collides with id 1, which the first one
    // committed. Run alone, it would meet no such row and commit.
    void allOrNothing_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<bool>("prepare");
        QTest::addColumn<QByteArray>("failure"); // SQLSTATE, empty when it commits
        QTest::addColumn<qint64>("kept");
        QTest::newRow("two rows commit") << QList<int> { 1, 2 } << false << QByteArray() << qint64(2);
        QTest::newRow("prepared rows commit") << QList<int> { 3, 4, 5 } << true << QByteArray() << qint64(3);
        // The first insert of 6 succeeds and the second hits it with a unique violation, so zero
        // rows kept proves the rollback.
        QTest::newRow("last fails, first rolled back")
            << QList<int> { 6, 6 } << false << QByteArray("23505") << qint64(0);
        QTest::newRow("first fails, rest never run")
            << QList<int> { 1, 7, 8 } << true << QByteArray("23505") << qint64(0);
    }
    void allOrNothing()
    {
        QFETCH(QList<int>, ids);
        QFETCH(bool, prepare);
        QFETCH(QByteArray, failure);
        QFETCH(qint64, kept);
        // The row's name doubles as the tag, so count() sees only what this case stored.
        const QByteArray tag = QTest::currentDataTag();
        std::vector<PgStatement> statements;
        for (int id : ids)
            statements.push_back({ "INSERT INTO scratch (id, tag) VALUES ($1::int, $2) RETURNING id",
                { QByteArray::number(id), tag }, prepare });
        QByteArray state;
        try {
            const auto results = m_conn->transaction(statements);
            QCOMPARE(results.size(), statements.size());
            QCOMPARE(results.back().value(0, 0), QByteArray::number(ids.back()));
        } catch (const PgException &e) {
            state = e.sqlState;
        }
        QCOMPARE(state, failure);
        // A failed transaction must leave the connection usable; the count on the next line
        // already relies on it.
        QVERIFY(m_conn->isHealthy());
        QCOMPARE(count(tag), kept);
    }

    void localSettingsEndWithTheTransaction()
    {
        const QByteArray sessionUser = m_conn->exec("SELECT current_user").value(0, 0);
        // The third argument of set_config, true, limits both settings to the transaction. The
        // second statement shows that they hold for what follows inside it.
        const auto results
            = m_conn->transaction({ { "SELECT set_config('role', $1, true), "
                                      "set_config('request.jwt.claim.sub', $2, true)",
                                        { QByteArray("quimbly_authenticated"), QByteArray("abc") }, true },
                { "SELECT current_user, current_setting('request.jwt.claim.sub', true)", {} } });
        QCOMPARE(results[1].value(0, 0), QByteArray("quimbly_authenticated"));
        QCOMPARE(results[1].value(0, 1), QByteArray("abc"));
        const PgResult after = m_conn->exec("SELECT current_user, current_setting('request.jwt.claim.sub', true)");
        // The role is back to the one read before the transaction, and the claim below reads as
        // empty. A setting that survived would let the next request on this connection run as the
        // previous user.
        QCOMPARE(after.value(0, 0), sessionUser);
        QCOMPARE(after.value(0, 1), QByteArray());
    }

    void statementNotPreparedWhenThePipelineFailedFirst()
    {
        // The Prepare of the second statement is skipped by the database after the first fails; the next call
        // must prepare it again rather than run a name the database never saw.
        const QByteArray sql = "SELECT $1::int + 40";
        try {
            m_conn->transaction({ { "SELECT 1/0", {} }, { sql, { QByteArray("2") }, true } });
            // Reached only if no exception was thrown; 22012 below is PostgreSQL's division by
            // zero.
            QFAIL("division by zero was not reported");
        } catch (const PgException &e) {
            QCOMPARE(e.sqlState, QByteArray("22012"));
        }
        // The first pass has to prepare the statement, the second can use the prepared one; both
        // must give 2 + 40 = 42.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(m_conn->transaction({ { sql, { QByteArray("2") }, true } })[0].value(0, 0), QByteArray("42"));
    }
};

QTEST_GUILESS_MAIN(PgConnectionTest)
#include "PgConnectionTest.moc"
