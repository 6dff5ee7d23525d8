#pragma once

#include <QHash>
#include <QList>
#include <QUuid>
#include <tuple>

class Record;
class Note;
class ActionItem;
class Insight;

/** The records a store holds, one object per id, and per type in the order they were loaded or inserted. */
class IdentityMap {
public:
    void add(Record *record);
    void remove(Record *record);
    [[nodiscard]] bool contains(const QUuid &id) const { return m_byId.contains(id); }
    [[nodiscard]] Record *record(const QUuid &id) const { return m_byId.value(id); }
    template <typename T> [[nodiscard]] T *find(const QUuid &id) const { return qobject_cast<T *>(record(id)); }
    template <typename T> [[nodiscard]] const QList<T *> &all() const { return std::get<QList<T *>>(m_records); }
    /** Deletes every record, tasks before their notes. */
    void deleteAll();

private:
    QHash<QUuid, Record *> m_byId;
    std::tuple<QList<Note *>, QList<ActionItem *>, QList<Insight *>> m_records;
};
