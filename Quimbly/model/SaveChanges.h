#pragma once

#include <QList>

class Record;

/** What one save wrote: the records inserted, changed and permanently deleted. */
struct SaveChanges {
    QList<Record *> inserted;
    QList<Record *> updated;
    QList<Record *> deleted;

    [[nodiscard]] bool isEmpty() const { return inserted.isEmpty() && updated.isEmpty() && deleted.isEmpty(); }
};
