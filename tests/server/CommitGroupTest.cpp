// Writes from many threads sharing commits: each keeps its own settings and results, and one that fails
// fails alone.

#include "CommitGroup.h"
#include "BackendFixture.h"
#include "PgConnection.h"

#include <QTest>
#include <thread>

class CommitGroupTest : public QObject {
    Q_OBJECT

    BackendFixture m_fixture;
    std::unique_ptr<PgConnection> m_conn;

private Q_SLOTS:
    void initTestCase()
    {
        const QString error = m_fixture.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_conn = std::make_unique<PgConnection>(m_fixture.conninfo.toUtf8());
        m_conn->execScript("CREATE TABLE scratch (id int PRIMARY KEY, owner text NOT NULL);"
                           "INSERT INTO scratch VALUES (0, 'taken')");
    }

    void concurrentWritesKeepTheirOwnSettingsAndErrors_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("failing"); // the thread whose insert collides with an existing row, or -1
        QTest::newRow("all succeed") << 12 << -1;
        QTest::newRow("one collides") << 12 << 5;
    }
    void concurrentWritesKeepTheirOwnSettingsAndErrors()
    {
        QFETCH(int, threads);
        QFETCH(int, failing);
        m_conn->execScript("DELETE FROM scratch WHERE id > 0");
        CommitGroup group;
        constexpr int kRounds = 20;
        std::vector<QByteArray> failures(size_t(threads) * kRounds);
        std::vector<QByteArray> answers(size_t(threads) * kRounds);
        std::vector<std::thread> workers;
        const QByteArray conninfo = m_fixture.conninfo.toUtf8();
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                PgConnection conn(conninfo);
                for (int r = 0; r < kRounds; ++r) {
                    const size_t slot = size_t(t) * kRounds + size_t(r);
                    const QByteArray owner = "worker-" + QByteArray::number(t);
                    const int id = (t == failing && r == kRounds / 2) ? 0 : int(slot) + 1;
                    try {
                        const auto results = group.run([&conn]() -> PgConnection & { return conn; },
                            { { "SELECT set_config('quimbly.owner', $1, true)", { owner }, true },
                                { "INSERT INTO scratch (id, owner) VALUES ($1::int, current_setting('quimbly.owner')) "
                                  "RETURNING owner",
                                    { QByteArray::number(id) }, true } });
                        answers[slot] = results.at(1).value(0, 0);
                    } catch (const PgException &e) {
                        failures[slot] = e.sqlState;
                    }
                }
            });
        }
        for (std::thread &w : workers)
            w.join();
        int failed = 0;
        for (int t = 0; t < threads; ++t) {
            for (int r = 0; r < kRounds; ++r) {
                const size_t slot = size_t(t) * kRounds + size_t(r);
                if (t == failing && r == kRounds / 2) {
                    QCOMPARE(failures[slot], QByteArray("23505"));
                    ++failed;
                    continue;
                }
                QCOMPARE(failures[slot], QByteArray());
                QCOMPARE(answers[slot], "worker-" + QByteArray::number(t));
            }
        }
        QCOMPARE(failed, failing >= 0 ? 1 : 0);
        // Every successful write is stored under its own owner; none was lost or run twice.
        const PgResult stored = m_conn->exec("SELECT count(*), count(*) FILTER (WHERE owner = 'worker-' || "
                                             "((id - 1) / $1::int)) FROM scratch WHERE id > 0",
            { QByteArray::number(kRounds) });
        const qint64 expected = qint64(threads) * kRounds - failed;
        QCOMPARE(stored.value(0, 0).toLongLong(), expected);
        QCOMPARE(stored.value(0, 1).toLongLong(), expected);
    }
};

QTEST_GUILESS_MAIN(CommitGroupTest)
#include "CommitGroupTest.moc"
