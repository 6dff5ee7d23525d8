/*
 * Keeps a task's text, completion flag, board status and note link, with each setter handing its
 * own change signal to assign(). Status writes set the raw string and the flag together. The note
 * link is held on both sides and pulls task and note into the same ModelContext, and the trash
 * state combines the task's own deletion with that of its note.
 */
#include "ActionItem.h"

#include "ModelContext.h"
#include "Note.h"

ActionItem::ActionItem(const QString &text)
    : ActionItem(
        QUuid::createUuid(), text, false, ActionStatuses::rawValue(ActionStatus::todo), QDateTime::currentDateTimeUtc())
{
}

ActionItem::ActionItem(const QUuid &id, const QString &text, bool isDone, const QString &statusRaw,
    const QDateTime &createdAt, const QDateTime &updatedAt, const QDateTime &deletedAt, Note *note)
    : Record(id, createdAt, updatedAt, deletedAt)
    , m_text(text)
    , m_isDone(isDone)
    , m_statusRaw(statusRaw)
{
    setNote(note);
}

ActionItem::~ActionItem()
{
    // The note lists this task by plain pointer, so the entry must go before the memory does.
    if (m_note)
        m_note->detachAction(this);
}

void ActionItem::setText(const QString &text)
{
    assign(m_text, text, &ActionItem::textChanged);
}

void ActionItem::setIsDone(bool isDone)
{
    assign(m_isDone, isDone, &ActionItem::isDoneChanged);
}

void ActionItem::setStatusRaw(const QString &statusRaw)
{
    assign(m_statusRaw, statusRaw, &ActionItem::statusRawChanged);
}

ActionStatus ActionItem::status() const
{
    return ActionStatuses::fromRawValue(m_statusRaw).value_or(ActionStatus::todo);
}

void ActionItem::setStatus(ActionStatus status)
{
    setStatusRaw(ActionStatuses::rawValue(status));
    setIsDone(status == ActionStatus::done);
}

void ActionItem::toggle()
{
    setStatus(status() == ActionStatus::done ? ActionStatus::todo : ActionStatus::done);
}

void ActionItem::setNote(Note *note)
{
    if (m_note == note)
        return;
    // Read before the link changes, because moving between a trashed and an untrashed note can
    // flip the answer without touching the task's own date.
    const bool wasTrashed = isTrashed();
    if (m_note)
        m_note->detachAction(this);
    m_note = note;
    if (m_note) {
        m_note->attachAction(this);
        // The relationship is one model: a task added to a stored note is stored too, and the other way round.
        if (modelContext() && !m_note->modelContext())
            modelContext()->insert(m_note);
        else if (!modelContext() && m_note->modelContext())
            m_note->modelContext()->insert(this);
    }
    Q_EMIT noteChanged();
    if (wasTrashed != isTrashed())
        Q_EMIT isTrashedChanged();
    markChanged();
}

bool ActionItem::isTrashed() const
{
    return Record::isTrashed() || (m_note && m_note->isTrashed());
}
