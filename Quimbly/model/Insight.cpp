/*
 * Stores an insight's fields and gives assign() the matching signal in each setter. The kind is
 * held as raw text, so a value that names no known kind is kept as it is, and kind() maps it only
 * when asked.
 */
#include "Insight.h"

Insight::Insight(const QUuid &id, InsightKind kind, const QString &title, const QString &detail,
    const QDateTime &createdAt, const QDateTime &updatedAt, bool isRead, const QStringList &noteRefs,
    const QDateTime &deletedAt)
    : Record(id, createdAt, updatedAt, deletedAt)
    , m_kindRaw(InsightKinds::rawValue(kind))
    , m_title(title)
    , m_detail(detail)
    , m_isRead(isRead)
    , m_noteRefs(noteRefs)
{
}

void Insight::setKindRaw(const QString &kindRaw)
{
    assign(m_kindRaw, kindRaw, &Insight::kindRawChanged);
}

InsightKind Insight::kind() const
{
    // The raw text "stalledTask" gives stalledTask, while an unknown text gives digest and leaves
    // m_kindRaw alone.
    return InsightKinds::fromRawValue(m_kindRaw).value_or(InsightKind::digest);
}

void Insight::setTitle(const QString &title)
{
    assign(m_title, title, &Insight::titleChanged);
}

void Insight::setDetail(const QString &detail)
{
    assign(m_detail, detail, &Insight::detailChanged);
}

void Insight::setIsRead(bool isRead)
{
    assign(m_isRead, isRead, &Insight::isReadChanged);
}

void Insight::setNoteRefs(const QStringList &noteRefs)
{
    assign(m_noteRefs, noteRefs, &Insight::noteRefsChanged);
}
