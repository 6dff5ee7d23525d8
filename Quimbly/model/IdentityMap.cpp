/*
 * Keeps two indexes over the same records in step, a hash by id and a list per type, with
 * visitRecord() supplying the concrete type that picks the list.
 */
#include "IdentityMap.h"

#include "RecordVisit.h"

void IdentityMap::add(Record *record)
{
    // The id must be new: a second record with it would replace this entry while both stayed
    // listed.
    m_byId.insert(record->id(), record);
    visitRecord(record,
        [this](auto *typed) { std::get<QList<std::remove_pointer_t<decltype(typed)> *>>(m_records).append(typed); });
}

void IdentityMap::remove(Record *record)
{
    m_byId.remove(record->id());
    visitRecord(record,
        [this](auto *typed) { std::get<QList<std::remove_pointer_t<decltype(typed)> *>>(m_records).removeOne(typed); });
}

void IdentityMap::deleteAll()
{
    // Deleting a task detaches it from its note, so the notes must still be there.
    qDeleteAll(std::exchange(std::get<QList<ActionItem *>>(m_records), {}));
    qDeleteAll(std::exchange(std::get<QList<Note *>>(m_records), {}));
    qDeleteAll(std::exchange(std::get<QList<Insight *>>(m_records), {}));
    m_byId.clear();
}
