// Writes from many threads sharing commits: each keeps its own settings and results, and one that fails
// fails alone.

#include "CommitGroup.h"
#include "BackendFixture.h"
#include "PgConnection.h"

#include <QTest>
#include <thread>

// One test runs real threads against a database. The other only calls CommitGroup::holdUntil with
// made-up times, so its cases need no threads and no sleeping.
class CommitGroupTest : public QObject {
    Q_OBJECT

    BackendFixture m_fixture;
    // Used by the main thread only; the workers open connections of their own. Declared after the
    // fixture, so it is destroyed before the database it talks to.
    std::unique_ptr<PgConnection> m_conn;

private Q_SLOTS:
    void initTestCase()
    {
        const QString error = m_fixture.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_conn = std::make_unique<PgConnection>(m_fixture.conninfo.toUtf8());
        // Row 0 is the one the failing worker collides with. The test clears only ids above 0
        // between data rows, so it stays in place.
        m_conn->execScript("CREATE TABLE scratch (id int PRIMARY KEY, owner text NOT NULL);"
                           "INSERT INTO scratch VALUES (0, 'taken')");
    }

    // Qt Test runs the function of the same name once for each row added here. A failing value of
    // -1 matches no thread index, so no worker collides.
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
        // One slot per write (12 * 20 = 240), allocated before any thread starts. A worker touches
        // only its own slots, so the vectors need no lock and do not reallocate under a running
        // thread.
        std::vector<QByteArray> failures(size_t(threads) * kRounds);
        std::vector<QByteArray> answers(size_t(threads) * kRounds);
        std::vector<std::thread> workers;
        const QByteArray conninfo = m_fixture.conninfo.toUtf8();
        for (int t = 0; t < threads; ++t) {
            // The index is captured by value because the loop goes on changing it; the rest may be
            // captured by reference because every worker is joined before those locals go away.
            workers.emplace_back([&, t] {
                PgConnection conn(conninfo);
                for (int r = 0; r < kRounds; ++r) {
                    const size_t slot = size_t(t) * kRounds + size_t(r);
                    const QByteArray owner = "worker-" + QByteArray::number(t);
                    // Worker 2 in round 3 has slot 43 and writes id 44. With failing = 5, worker 5
                    // in round 10 has slot 110 but writes id 0 instead of 111.
                    const int id = (t == failing && r == kRounds / 2) ? 0 : int(slot) + 1;
                    // Caught inside the loop, so the worker goes on with its remaining rounds
                    // after a collision. An exception that left the thread function would end the
                    // whole process.
                    try {
                        // The owner is not passed to the insert but read from a setting local to
                        // the transaction. If writers sharing a commit saw each other's settings,
                        // RETURNING would bring back another worker's name.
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
                    // 23505 is PostgreSQL's unique violation. The error has to land in this slot
                    // alone; the checks below expect no error in the others.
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
        // The query undoes the slot arithmetic: id 44 gives (44 - 1) / 20 = 2, hence 'worker-2'.
        // With one collision 12 * 20 - 1 = 239 rows must remain, and all of them must match their
        // owner.
        const qint64 expected = qint64(threads) * kRounds - failed;
        QCOMPARE(stored.value(0, 0).toLongLong(), expected);
        QCOMPARE(stored.value(0, 1).toLongLong(), expected);
    }

    // When the first writer in line starts a group, and how long it holds back for others to join.
    void groupsStartWhenFullOrWhenWaitingStopsPaying_data()
    {
        using namespace std::chrono_literals;
        QTest::addColumn<int>("queued");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("leading");
        QTest::addColumn<int>("arrivedUs"); // relative to the last group's answer
        QTest::addColumn<int>("nowUs");
        QTest::addColumn<int>("lastCommitUs");
        QTest::addColumn<int>("holdUntilUs"); // -1 = starts now, -2 = waits for a running group to finish
        QTest::newRow("lone writer starts at once") << 1 << 1 << 0 << 500 << 500 << 4000 << -1;
        QTest::newRow("full group starts at once") << 8 << 8 << 0 << 500 << 500 << 4000 << -1;
        QTest::newRow("full group starts beside a committing one") << 8 << 8 << 1 << 500 << 500 << 4000 << -1;
        // Half of the 4000 us commit is 2000, counted from the arrival at 500, which gives 2500.
        // The next row asks at exactly 2500 and may start.
        QTest::newRow("partial group waits half a commit for the others") << 3 << 8 << 0 << 500 << 600 << 4000 << 2500;
        QTest::newRow("partial group goes once that is over") << 3 << 8 << 0 << 500 << 2500 << 4000 << -1;
        // Half of 60000 would be 30000; the cap makes it 5000 after the arrival at 0.
        QTest::newRow("wait is capped for slow commits") << 3 << 8 << 0 << 0 << 100 << 60000 << 5000;
        QTest::newRow("write long after the last group does not wait") << 1 << 8 << 0 << 9000 << 9000 << 4000 << -1;
        QTest::newRow("first group ever does not wait") << 1 << 8 << 0 << 0 << 0 << 0 << -1;
        // The hold beside a committing group is much longer: 100000 us after the arrival at 100,
        // so 100100. The next row asks at 100200, just past it.
        QTest::newRow("small group holds back beside a committing one") << 2 << 8 << 1 << 100 << 200 << 4000 << 100100;
        QTest::newRow("but not for ever") << 2 << 8 << 1 << 100 << 100200 << 4000 << -1;
        QTest::newRow("no third group while two run") << 8 << 8 << 2 << 100 << 200 << 4000 << -2;
    }
    void groupsStartWhenFullOrWhenWaitingStopsPaying()
    {
        QFETCH(int, queued);
        QFETCH(int, target);
        QFETCH(int, leading);
        QFETCH(int, arrivedUs);
        QFETCH(int, nowUs);
        QFETCH(int, lastCommitUs);
        QFETCH(int, holdUntilUs);
        using us = std::chrono::microseconds;
        // Every time in the situation is an offset from this one reading, so the outcome does not
        // depend on how fast the test runs.
        const CommitGroup::Clock::time_point answered = CommitGroup::Clock::now();
        CommitGroup::Situation s;
        s.queued = size_t(queued);
        s.target = size_t(target);
        s.leading = leading;
        s.lastFinish = answered;
        s.arrived = answered + us(arrivedUs);
        s.now = answered + us(nowUs);
        s.lastCommit = us(lastCommitUs);
        const auto hold = CommitGroup::holdUntil(s);
        // An empty result means start now; the largest time point means there is no deadline and
        // only another group's finish can end the wait.
        if (holdUntilUs == -1)
            QVERIFY(!hold);
        else if (holdUntilUs == -2)
            QCOMPARE(hold, std::optional(CommitGroup::Clock::time_point::max()));
        else
            QCOMPARE(hold, std::optional(answered + us(holdUntilUs)));
    }
};

QTEST_GUILESS_MAIN(CommitGroupTest)
#include "CommitGroupTest.moc"
