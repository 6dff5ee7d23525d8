/*
 * Maps a task to its row: one list of columns holds both the binders that write a record and the
 * readers that fill one. create() makes the blank record for those readers, and the note link is
 * resolved against notes already in the identity map.
 */
#include "ActionItemTable.h"

#include "ActionItem.h"
#include "IdentityMap.h"
#include "Note.h"

const std::vector<TableColumn<ActionItem>> &ActionItemTable::columns()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<TableColumn<ActionItem>> columns {
        storedField<ActionItem, &ActionItem::m_text>("text", "TEXT NOT NULL"),
        storedField<ActionItem, &ActionItem::m_isDone>("is_done", "INTEGER NOT NULL"),
        storedField<ActionItem, &ActionItem::m_statusRaw>("status_raw", "TEXT NOT NULL"),
        storedField<ActionItem, &Record::m_createdAt>("created_at", "INTEGER NOT NULL"),
        storedField<ActionItem, &Record::m_updatedAt>("updated_at", "INTEGER NOT NULL"),
        storedField<ActionItem, &Record::m_deletedAt>("deleted_at", "INTEGER"),
        storedField<ActionItem, &Record::m_needsSync>("needs_sync", "INTEGER NOT NULL"),
        {
            .name = "note_id",
            .definition = "TEXT REFERENCES notes(id) ON DELETE CASCADE",
            .bind =
                [](SqliteStatement &statement, int index, const ActionItem &action) {
                    if (action.m_note)
                        statement.bind(index, action.m_note->id());
                    else
                        statement.bindNull(index);
                },
            .read =
                [](const SqliteStatement &row, int index, ActionItem &action, const IdentityMap &records) {
                    // NULL means a task without a note, and the record keeps its null link.
                    if (row.isNull(index))
                        return true;
                    if (auto *note = records.find<Note>(row.uuid(index))) {
                        // Linked directly: loading is not a change.
                        action.m_note = note;
                        // The note's list needs the task too, since ~ActionItem() and setNote()
                        // expect both sides to be linked.
                        note->m_actions.append(&action);
                    }
                    return true;
                },
        },
    };
    return columns;
}

ActionItem *ActionItemTable::create(const QUuid &id)
{
    // The two dates are passed as null on purpose: leaving out updatedAt would fill in the current
    // time through the constructor's default.
    return new ActionItem(id, {}, false, {}, {}, {}, {});
}
