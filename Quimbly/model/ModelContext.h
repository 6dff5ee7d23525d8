#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <functional>
#include <memory>

#include "ActionItem.h"
#include "Insight.h"
#include "Note.h"

struct sqlite3;
struct sqlite3_stmt;

/** What one save wrote: the records inserted, changed and permanently deleted. */
struct SaveChanges {
    QList<Record *> inserted;
    QList<Record *> updated;
    QList<Record *> deleted;

    [[nodiscard]] bool isEmpty() const { return inserted.isEmpty() && updated.isEmpty() && deleted.isEmpty(); }
};

/** Which records of one type to fetch, in which order, and how many. */
template <typename T> struct FetchDescriptor {
    std::function<bool(const T &)> predicate; ///< all records when empty
    std::function<bool(const T &, const T &)> sortBy; ///< "comes before"; stored order when empty (stable)
    int limit = -1; ///< no limit when negative
};

/**
 * The library store: an SQLite database in WAL mode and the records loaded from it. Records are
 * inserted, changed through their setters and removed here, and written in one transaction by save().
 * Fetches see unsaved inserts and removals. Main thread only.
 */
class ModelContext : public QObject {
    Q_OBJECT
public:
    static constexpr auto schemaVersion = "1.0.0";

    /** Opens (or creates) the store at filePath; null with *error when it cannot be used. */
    [[nodiscard]] static std::unique_ptr<ModelContext> open(const QString &filePath, QString *error = nullptr);
    /** A store that lives in memory only, for tests and previews. */
    [[nodiscard]] static std::unique_ptr<ModelContext> openInMemory(QString *error = nullptr);
    ~ModelContext() override;

    [[nodiscard]] QString filePath() const { return m_filePath; }

    /** Takes ownership of the record (and of its note or tasks); false when another record has its id. */
    bool insert(Record *record);
    /** Removes the record at the next save; a note takes its tasks with it. */
    void remove(Record *record);
    /** Writes every pending change in one transaction; on failure nothing is written and the changes stay pending. */
    bool save(QString *error = nullptr);
    [[nodiscard]] bool hasChanges() const;

    template <typename T> [[nodiscard]] QList<T *> fetch(const FetchDescriptor<T> &descriptor = {}) const
    {
        QList<T *> result;
        for (T *record : all<T>())
            if (!descriptor.predicate || descriptor.predicate(*record))
                result.append(record);
        if (descriptor.sortBy)
            std::stable_sort(result.begin(), result.end(),
                [&descriptor](const T *a, const T *b) { return descriptor.sortBy(*a, *b); });
        if (descriptor.limit >= 0 && result.size() > descriptor.limit)
            result.resize(descriptor.limit);
        return result;
    }
    template <typename T> [[nodiscard]] qsizetype fetchCount(const std::function<bool(const T &)> &predicate = {}) const
    {
        if (!predicate)
            return all<T>().size();
        return std::count_if(all<T>().begin(), all<T>().end(), [&predicate](const T *r) { return predicate(*r); });
    }
    [[nodiscard]] Record *record(const QUuid &id) const { return m_byId.value(id); }
    template <typename T> [[nodiscard]] T *find(const QUuid &id) const { return qobject_cast<T *>(record(id)); }

Q_SIGNALS:
    /** Before a save writes; handlers may still change the records being saved. */
    void willSave(const SaveChanges &changes);
    /** After a save committed. Deleted records are destroyed once this returns to the event loop. */
    void didSave(const SaveChanges &changes);

private:
    friend class Record;
    friend class Note;

    ModelContext(sqlite3 *db, QString filePath);
    [[nodiscard]] bool createOrCheckSchema(QString *error);
    [[nodiscard]] bool load(QString *error);
    void adopt(Record *record);
    void recordDidChange(Record *record);
    void forget(Record *record);
    void loadBody(Note *note);
    [[nodiscard]] SaveChanges pendingChanges() const;
    [[nodiscard]] bool write(const SaveChanges &changes, QString *error);

    template <typename T> [[nodiscard]] const QList<T *> &all() const
    {
        if constexpr (std::is_same_v<T, Note>)
            return m_notes;
        else if constexpr (std::is_same_v<T, ActionItem>)
            return m_actions;
        else
            return m_insights;
    }

    sqlite3 *m_db;
    sqlite3_stmt *m_bodyStatement = nullptr;
    QString m_filePath;
    QList<Note *> m_notes;
    QList<ActionItem *> m_actions;
    QList<Insight *> m_insights;
    QHash<QUuid, Record *> m_byId;
    QList<Record *> m_inserted;
    QList<Record *> m_updated;
    QSet<Record *> m_insertedSet;
    QSet<Record *> m_updatedSet;
    QList<Record *> m_deleted;
};
