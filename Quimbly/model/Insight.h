/*
 * Declares a record whose fields are open to QML for reading and writing, each with its own change
 * signal. The kind is stored as text, with typed access through kind() and setKind() layered on
 * top.
 */
#pragma once

#include <QStringList>

#include "InsightKind.h"
#include "Record.h"

/** An observation across notes made by the background insights agent. */
class Insight : public Record {
    Q_OBJECT
    Q_PROPERTY(QString kindRaw READ kindRaw WRITE setKindRaw NOTIFY kindRawChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString detail READ detail WRITE setDetail NOTIFY detailChanged)
    Q_PROPERTY(bool isRead READ isRead WRITE setIsRead NOTIFY isReadChanged)
    Q_PROPERTY(QStringList noteRefs READ noteRefs WRITE setNoteRefs NOTIFY noteRefsChanged)
public:
    /* The default for updatedAt is evaluated at each call, so code that rebuilds an existing
       insight must pass its own time. */
    Insight(const QUuid &id, InsightKind kind, const QString &title, const QString &detail, const QDateTime &createdAt,
        const QDateTime &updatedAt = QDateTime::currentDateTimeUtc(), bool isRead = false,
        const QStringList &noteRefs = {}, const QDateTime &deletedAt = {});

    [[nodiscard]] Type recordType() const override { return Type::insight; }

    [[nodiscard]] QString kindRaw() const { return m_kindRaw; }
    /* Takes any text without checking that it names a kind. */
    void setKindRaw(const QString &kindRaw);
    /** The stored kind; a raw value that names no kind is shown as a digest. */
    [[nodiscard]] InsightKind kind() const;
    /* Goes through the raw setter, so kindRawChanged() is the signal to watch for kind() as well. */
    void setKind(InsightKind kind) { setKindRaw(InsightKinds::rawValue(kind)); }
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString &title);
    [[nodiscard]] QString detail() const { return m_detail; }
    void setDetail(const QString &detail);
    [[nodiscard]] bool isRead() const { return m_isRead; }
    void setIsRead(bool isRead);
    [[nodiscard]] QStringList noteRefs() const { return m_noteRefs; }
    void setNoteRefs(const QStringList &noteRefs);

Q_SIGNALS:
    void kindRawChanged();
    void titleChanged();
    void detailChanged();
    void isReadChanged();
    void noteRefsChanged();

private:
    /* The table's columns use pointers to these private members, which lets loading fill them
       without going through the setters. */
    friend struct InsightTable;

    QString m_kindRaw;
    QString m_title;
    QString m_detail;
    bool m_isRead = false;
    /* Plain strings rather than links, so unlike a task's note pointer they need no detaching when
       a note goes away. */
    QStringList m_noteRefs;
};
