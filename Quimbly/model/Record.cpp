/*
 * Keeps the fields shared by all records; setters go through assign(), which ends in markChanged()
 * and so reaches the context.
 */
#include "Record.h"

#include "ModelContext.h"

namespace {
QDateTime utc(const QDateTime &date)
{
    // Any invalid date becomes the same null date.
    return date.isValid() ? date.toUTC() : QDateTime();
}
}

// A null id is replaced by a fresh one.
Record::Record(const QUuid &id, const QDateTime &createdAt, const QDateTime &updatedAt, const QDateTime &deletedAt)
    : m_id(id.isNull() ? QUuid::createUuid() : id)
    , m_createdAt(utc(createdAt))
    , m_updatedAt(utc(updatedAt))
    , m_deletedAt(utc(deletedAt))
{
}

void Record::setCreatedAt(const QDateTime &createdAt)
{
    assign(m_createdAt, utc(createdAt), &Record::createdAtChanged);
}

void Record::setUpdatedAt(const QDateTime &updatedAt)
{
    assign(m_updatedAt, utc(updatedAt), &Record::updatedAtChanged);
}

void Record::setDeletedAt(const QDateTime &deletedAt)
{
    // Read before assign() overwrites the date: replacing one valid date by another leaves
    // isTrashed unchanged.
    const bool wasTrashed = isTrashed();
    if (assign(m_deletedAt, utc(deletedAt), &Record::deletedAtChanged) && wasTrashed != isTrashed())
        Q_EMIT isTrashedChanged();
}

void Record::setNeedsSync(bool needsSync)
{
    assign(m_needsSync, needsSync, &Record::needsSyncChanged);
}

void Record::markChanged()
{
    Q_EMIT recordChanged();
    if (m_context)
        m_context->recordDidChange(this);
}
