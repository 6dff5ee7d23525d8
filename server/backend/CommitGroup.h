#pragma once

#include "PgConnection.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

/**
 * Group commit for writes from many workers. A commit waits for the write-ahead log to reach the disk, the disk
 * takes only so many flushes a second, and the database lets only one transaction that announces row changes
 * commit at a time; so the writes of many workers are run together, in one round trip and one transaction, by
 * the worker whose write is first in line, or whose write fills the group (each keeps its own role and claims,
 * set right before its statements). A caller is answered only once that transaction is durable. When a
 * statement of the group fails, the whole group is rolled back and each write runs again on its own, so one bad
 * request never takes the others' results or errors.
 *
 * Groups are kept full: with as many writers about as the recent groups carried, the first in line waits for
 * the others (those just answered come back with their next write) for at most half a commit's duration, and a
 * group that would be smaller than that does not start beside one still committing, where it would only queue
 * for its own flush. A lone writer never waits.
 */
class CommitGroup {
public:
    /** Runs `statements` as one write transaction, possibly together with others; throws PgException. */
    std::vector<PgResult> run(const std::function<PgConnection &()> &connection, std::vector<PgStatement> statements);

    /** Most writes one transaction takes; the rest wait for the next group. */
    static constexpr size_t kMaxGroup = 64;
    /** Groups committing at once: while one waits for its flush the next one is already running. */
    static constexpr int kMaxInFlight = 2;
    /** Longest wait for more writes to join a group. */
    static constexpr std::chrono::microseconds kMaxGather { 5000 };
    /** Longest a small group holds back for one that is committing, should that one hang. */
    static constexpr std::chrono::milliseconds kMaxHold { 100 };

    using Clock = std::chrono::steady_clock;
    /** What the first writer in line sees when it decides whether to start a group. */
    struct Situation {
        size_t queued = 0; // writes waiting, its own included
        size_t target = 1; // writes a full group is expected to have
        int leading = 0; // groups running now
        Clock::time_point now;
        Clock::time_point arrived; // when its write came in
        Clock::time_point lastFinish; // when the last group was answered
        Clock::duration lastCommit {}; // how long that group took
    };
    /** Nothing when it starts a group now; otherwise the time to look again at the latest. */
    static std::optional<Clock::time_point> holdUntil(const Situation &s);

private:
    struct Job {
        std::vector<PgStatement> statements;
        std::vector<PgResult> results;
        std::exception_ptr error;
        bool done = false;
        bool taken = false;
        std::condition_variable wake;
    };
    static void execute(PgConnection &conn, const std::vector<Job *> &group);
    /** How many writes a group should wait for: the largest of the recent groups. */
    [[nodiscard]] size_t gatherTarget() const;

    std::mutex m_mutex;
    std::vector<Job *> m_queue;
    int m_leading = 0; // groups running now
    std::array<size_t, 8> m_recentSizes {}; // sizes of the last groups, oldest overwritten first
    size_t m_recentNext = 0;
    Clock::duration m_lastCommit {}; // how long the last group took, statements and flush
    Clock::time_point m_lastFinish {};
};
