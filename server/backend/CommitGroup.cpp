#include "CommitGroup.h"

#include <algorithm>
#include <utility>

size_t CommitGroup::gatherTarget() const
{
    return std::clamp(*std::max_element(m_recentSizes.begin(), m_recentSizes.end()), size_t(1), kMaxGroup);
}

std::optional<CommitGroup::Clock::time_point> CommitGroup::holdUntil(const Situation &s)
{
    if (s.leading >= kMaxInFlight)
        return Clock::time_point::max(); // woken when a group is answered
    if (s.queued >= s.target)
        return std::nullopt;
    if (s.leading > 0) {
        // The group committing now answers its writers soon, and they come back to fill this one; a group
        // started now would only wait for that commit before its own.
        const Clock::time_point until = s.arrived + kMaxHold;
        return s.now < until ? std::optional(until) : std::nullopt;
    }
    // A write that comes in well after the last group was answered is not one of its writers coming back.
    if (s.arrived - s.lastFinish > s.lastCommit)
        return std::nullopt;
    // The writers of the last group are on their way back: wait for them, at most half a commit.
    const Clock::duration window
        = std::min<Clock::duration>(s.lastCommit / 2, std::chrono::duration_cast<Clock::duration>(kMaxGather));
    const Clock::time_point until = std::max(s.arrived, s.lastFinish) + window;
    return s.now < until ? std::optional(until) : std::nullopt;
}

std::vector<PgResult> CommitGroup::run(
    const std::function<PgConnection &()> &connection, std::vector<PgStatement> statements)
{
    Job job;
    job.statements = std::move(statements);
    std::unique_lock lock(m_mutex);
    m_queue.push_back(&job);
    const Clock::time_point arrived = Clock::now();
    bool arriving = true;
    while (!job.done) {
        if (job.taken) {
            job.wake.wait(lock);
            continue;
        }
        const size_t target = gatherTarget();
        const auto hold
            = holdUntil({ m_queue.size(), target, m_leading, Clock::now(), arrived, m_lastFinish, m_lastCommit });
        // The first in line decides when a group starts and the others wait to be taken along; but the write that
        // completes a group starts it itself, rather than waking the first in line to do it.
        if (m_queue.front() != &job) {
            const bool completes = !hold && m_queue.size() >= target && m_queue.size() <= kMaxGroup;
            if (!completes) {
                if (std::exchange(arriving, false))
                    m_queue.front()->wake.notify_one(); // it may be waiting for company
                job.wake.wait(lock);
                continue;
            }
        } else if (hold) {
            if (*hold == Clock::time_point::max())
                job.wake.wait(lock);
            else
                job.wake.wait_until(lock, *hold);
            continue;
        }
        ++m_leading;
        const size_t take = std::min(m_queue.size(), kMaxGroup);
        std::vector<Job *> group(m_queue.begin(), m_queue.begin() + qsizetype(take));
        m_queue.erase(m_queue.begin(), m_queue.begin() + qsizetype(take));
        for (Job *j : group)
            j->taken = true;
        m_recentSizes[m_recentNext++ % m_recentSizes.size()] = take;
        // The next in line may start a group beside this one once it is full.
        if (!m_queue.empty())
            m_queue.front()->wake.notify_one();
        lock.unlock();
        const Clock::time_point started = Clock::now();
        try {
            execute(connection(), group);
        } catch (...) {
            for (Job *j : group) {
                if (!j->error && j->results.empty())
                    j->error = std::current_exception();
            }
        }
        lock.lock();
        m_lastFinish = Clock::now();
        m_lastCommit = m_lastFinish - started;
        --m_leading;
        for (Job *j : group) {
            j->done = true;
            if (j != &job)
                j->wake.notify_one();
        }
        if (!m_queue.empty())
            m_queue.front()->wake.notify_one();
    }
    lock.unlock();
    if (job.error)
        std::rethrow_exception(job.error);
    return std::move(job.results);
}

void CommitGroup::execute(PgConnection &conn, const std::vector<Job *> &group)
{
    auto alone = [&conn](Job *j) {
        try {
            j->results = conn.transaction(j->statements);
        } catch (...) {
            j->error = std::current_exception();
        }
    };
    if (group.size() == 1)
        return alone(group.front());
    std::vector<PgStatement> all;
    for (const Job *j : group)
        all.insert(all.end(), j->statements.begin(), j->statements.end());
    std::vector<PgResult> results;
    try {
        results = conn.transaction(all);
    } catch (const PgException &e) {
        // Without a SQLSTATE the connection itself failed: whether the group committed is unknown, so nothing
        // runs again and every caller hears of the failure.
        if (e.sqlState.isEmpty())
            throw;
        for (Job *j : group)
            alone(j);
        return;
    }
    size_t at = 0;
    for (Job *j : group) {
        j->results.assign(results.begin() + qsizetype(at), results.begin() + qsizetype(at + j->statements.size()));
        at += j->statements.size();
    }
}
