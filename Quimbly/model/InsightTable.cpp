/*
 * Ties each stored member of an insight to a column name and an SQL definition, and creates the
 * blank record that the columns fill. All the columns are plain fields, since an insight holds no
 * pointer to another record.
 */
#include "InsightTable.h"

#include "Insight.h"

const std::vector<TableColumn<Insight>> &InsightTable::columns()
{
    static const std::vector<TableColumn<Insight>> columns {
        storedField<Insight, &Insight::m_kindRaw>("kind_raw", "TEXT NOT NULL"),
        storedField<Insight, &Insight::m_title>("title", "TEXT NOT NULL"),
        storedField<Insight, &Insight::m_detail>("detail", "TEXT NOT NULL"),
        storedField<Insight, &Record::m_createdAt>("created_at", "INTEGER NOT NULL"),
        storedField<Insight, &Record::m_updatedAt>("updated_at", "INTEGER NOT NULL"),
        storedField<Insight, &Insight::m_isRead>("is_read", "INTEGER NOT NULL"),
        storedField<Insight, &Insight::m_noteRefs>("note_refs", "TEXT NOT NULL"),
        storedField<Insight, &Record::m_deletedAt>("deleted_at", "INTEGER"),
        storedField<Insight, &Record::m_needsSync>("needs_sync", "INTEGER NOT NULL"),
    };
    return columns;
}

Insight *InsightTable::create(const QUuid &id)
{
    // Digest is only the starting value: the kind_raw column writes m_kindRaw directly, even with
    // text that names no kind.
    return new Insight(id, InsightKind::digest, {}, {}, {}, {});
}
