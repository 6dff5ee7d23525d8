/*
 * Sorts records into pending inserts, updates and deletions, so that a record inserted and then
 * changed counts as an insert alone. Lists keep the order, and the sets beside them make
 * membership tests quick.
 */
#include "ChangeTracker.h"

void ChangeTracker::inserted(Record *record)
{
    m_insertedSet.insert(record);
    m_inserted.append(record);
}

void ChangeTracker::changed(Record *record)
{
    if (m_insertedSet.contains(record) || m_updatedSet.contains(record))
        return;
    m_updatedSet.insert(record);
    m_updated.append(record);
}

bool ChangeTracker::removed(Record *record)
{
    if (m_updatedSet.remove(record))
        m_updated.removeOne(record);
    if (m_insertedSet.remove(record)) {
        m_inserted.removeOne(record);
        // Insert and removal cancel out, so no deletion is queued.
        return false;
    }
    m_deleted.append(record);
    return true;
}

bool ChangeTracker::hasChanges() const
{
    return !m_inserted.isEmpty() || !m_updated.isEmpty() || !m_deleted.isEmpty();
}

void ChangeTracker::clear()
{
    m_inserted.clear();
    m_insertedSet.clear();
    m_updated.clear();
    m_updatedSet.clear();
    m_deleted.clear();
}
