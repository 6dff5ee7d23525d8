#pragma once

#include <QDateTime>
#include <QObject>
#include <QUuid>

class ModelContext;

/**
 * Common ground of the library's persistent records: identity, the sync bookkeeping fields and change
 * tracking. Every stored property notifies on change and reports the record as changed to its context.
 */
class Record : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QString recordId READ recordId CONSTANT)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY createdAtChanged)
    Q_PROPERTY(QDateTime updatedAt READ updatedAt WRITE setUpdatedAt NOTIFY updatedAtChanged)
    Q_PROPERTY(QDateTime deletedAt READ deletedAt WRITE setDeletedAt NOTIFY deletedAtChanged)
    Q_PROPERTY(bool needsSync READ needsSync WRITE setNeedsSync NOTIFY needsSyncChanged)
    Q_PROPERTY(bool isTrashed READ isTrashed NOTIFY isTrashedChanged)
public:
    enum class Type { note, actionItem, insight };

    [[nodiscard]] virtual Type recordType() const = 0;

    [[nodiscard]] QUuid id() const { return m_id; }
    /** The id as lower-case text without braces, as rows and references carry it. */
    [[nodiscard]] QString recordId() const { return m_id.toString(QUuid::WithoutBraces); }
    [[nodiscard]] QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime &createdAt);
    [[nodiscard]] QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime &updatedAt);
    /** Invalid when the record is not in the trash. */
    [[nodiscard]] QDateTime deletedAt() const { return m_deletedAt; }
    void setDeletedAt(const QDateTime &deletedAt);
    [[nodiscard]] bool needsSync() const { return m_needsSync; }
    void setNeedsSync(bool needsSync);
    [[nodiscard]] virtual bool isTrashed() const { return m_deletedAt.isValid(); }

    /** The context that owns the record; null before insertion and after permanent deletion. */
    [[nodiscard]] ModelContext *modelContext() const { return m_context; }

Q_SIGNALS:
    void createdAtChanged();
    void updatedAtChanged();
    void deletedAtChanged();
    void needsSyncChanged();
    void isTrashedChanged();
    /** Any stored property changed. */
    void recordChanged();

protected:
    Record(const QUuid &id, const QDateTime &createdAt, const QDateTime &updatedAt, const QDateTime &deletedAt);

    /** Stores value and notifies when it differs; returns whether it changed. */
    template <typename T, typename Signal> bool assign(T &member, const T &value, Signal signal)
    {
        if (member == value)
            return false;
        member = value;
        Q_EMIT(static_cast<typename QtPrivate::FunctionPointer<Signal>::Object *>(this)->*signal)();
        markChanged();
        return true;
    }
    /** Tells the owning context that a stored property changed. */
    void markChanged();

private:
    friend class ModelContext;
    friend struct NoteTable;
    friend struct ActionItemTable;
    friend struct InsightTable;

    QUuid m_id;
    QDateTime m_createdAt;
    QDateTime m_updatedAt;
    QDateTime m_deletedAt;
    bool m_needsSync = true;
    ModelContext *m_context = nullptr;
};
