#pragma once

#include <QList>
#include <QSet>

#include "SaveChanges.h"

/** The records inserted, changed and removed since the last save, each list in the order of the first event. */
class ChangeTracker {
public:
    void inserted(Record *record);
    void changed(Record *record);
    /** Returns whether the record was ever written; one that was not has nothing to delete. */
    bool removed(Record *record);

    [[nodiscard]] bool hasChanges() const;
    [[nodiscard]] SaveChanges pending() const { return { m_inserted, m_updated, m_deleted }; }
    /** After a save wrote everything pending. */
    void clear();

private:
    QList<Record *> m_inserted;
    QList<Record *> m_updated;
    QSet<Record *> m_insertedSet;
    QSet<Record *> m_updatedSet;
    QList<Record *> m_deleted;
};
