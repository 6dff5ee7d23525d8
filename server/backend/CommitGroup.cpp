#include "CommitGroup.h"

#include <algorithm>

std::vector<PgResult> CommitGroup::run(
    const std::function<PgConnection &()> &connection, std::vector<PgStatement> statements)
{
    Job job;
    job.statements = std::move(statements);
    std::unique_lock lock(m_mutex);
    m_queue.push_back(&job);
    while (!job.done) {
        // A job another worker has taken is waited for; a queued one leads as soon as a group may start.
        const bool queued = std::find(m_queue.begin(), m_queue.end(), &job) != m_queue.end();
        if (!queued || m_leading >= kMaxInFlight) {
            m_finished.wait(lock);
            continue;
        }
        ++m_leading;
        const size_t take = std::min(m_queue.size(), kMaxGroup);
        std::vector<Job *> group(m_queue.begin(), m_queue.begin() + qsizetype(take));
        m_queue.erase(m_queue.begin(), m_queue.begin() + qsizetype(take));
        lock.unlock();
        try {
            execute(connection(), group);
        } catch (...) {
            for (Job *j : group) {
                if (!j->error && j->results.empty())
                    j->error = std::current_exception();
            }
        }
        lock.lock();
        for (Job *j : group)
            j->done = true;
        --m_leading;
        m_finished.notify_all();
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
