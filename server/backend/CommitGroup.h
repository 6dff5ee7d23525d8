#pragma once

#include "PgConnection.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

/**
 * Group commit for writes from many workers. A commit waits for the write-ahead log to reach the disk, and the
 * disk takes only so many flushes a second; so the writes that arrive while one group is committing are run
 * together, in one round trip and one transaction, by whichever worker comes first (each keeps its own role and
 * claims, set right before its statements). A caller is answered only once that transaction is durable. When a
 * statement of the group fails, the whole group is rolled back and each write runs again on its own, so one bad
 * request never takes the others' results or errors.
 */
class CommitGroup {
public:
    /** Runs `statements` as one write transaction, possibly together with others; throws PgException. */
    std::vector<PgResult> run(const std::function<PgConnection &()> &connection, std::vector<PgStatement> statements);

    /** Most writes one transaction takes; the rest wait for the next group. */
    static constexpr size_t kMaxGroup = 64;
    /** Groups committing at once: while one waits for its flush the next one is already running. */
    static constexpr int kMaxInFlight = 2;

private:
    struct Job {
        std::vector<PgStatement> statements;
        std::vector<PgResult> results;
        std::exception_ptr error;
        bool done = false;
    };
    static void execute(PgConnection &conn, const std::vector<Job *> &group);

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::vector<Job *> m_queue;
    int m_leading = 0; // groups running now
};
