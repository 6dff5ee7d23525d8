#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

#include "ActionItem.h"
#include "ChangeTracker.h"
#include "IdentityMap.h"
#include "Insight.h"
#include "Note.h"
#include "SaveChanges.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"
#include "StoreError.h"
#include "StoreSchema.h"

class StoreWriter;

/** Which records of one type to fetch, in which order, and how many. */
template <typename T> struct FetchDescriptor {
    std::function<bool(const T &)> predicate; ///< all records when empty
    std::function<bool(const T &, const T &)> sortBy; ///< "comes before"; stored order when empty (stable)
    int limit = -1; ///< no limit when negative
};

/** What save() did: true when everything pending was written, otherwise the error that kept it pending. */
class SaveResult {
public:
    SaveResult() = default;
    explicit SaveResult(StoreError error)
        : m_error(std::move(error))
    {
    }
    explicit operator bool() const { return !m_error; }
    [[nodiscard]] const std::optional<StoreError> &error() const { return m_error; }

private:
    std::optional<StoreError> m_error;
};

/**
 * The library store: an SQLite database in WAL mode and the records loaded from it. Records are
 * inserted, changed through their setters and removed here, and written in one transaction by save().
 * Fetches see unsaved inserts and removals. Main thread only.
 */
class ModelContext : public QObject {
    Q_OBJECT
public:
    static constexpr auto schemaVersion = StoreSchema::version;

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
    /**
     * Writes every pending change in one transaction. On failure nothing is written, the changes stay pending for
     * the next save, saveFailed() tells whoever shows it, and *error gets the error's description.
     */
    SaveResult save(QString *error = nullptr);
    [[nodiscard]] bool hasChanges() const { return m_changes.hasChanges(); }

    template <typename T> [[nodiscard]] QList<T *> fetch(const FetchDescriptor<T> &descriptor = {}) const
    {
        QList<T *> result;
        for (T *record : m_records.all<T>())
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
        const auto &records = m_records.all<T>();
        if (!predicate)
            return records.size();
        return std::count_if(records.begin(), records.end(), [&predicate](const T *r) { return predicate(*r); });
    }
    [[nodiscard]] Record *record(const QUuid &id) const { return m_records.record(id); }
    template <typename T> [[nodiscard]] T *find(const QUuid &id) const { return m_records.find<T>(id); }

Q_SIGNALS:
    /** Before a save writes; handlers may still change the records being saved. */
    void willSave(const SaveChanges &changes);
    /** After a save committed. Deleted records are destroyed once this returns to the event loop. */
    void didSave(const SaveChanges &changes);
    /** A save wrote nothing; its changes are still pending. */
    void saveFailed(const StoreError &error);
    /**
     * The note's transcript or dialogue could not be read from the store. The note shows it empty, keeps trying on
     * later reads, and no save writes over the stored copy until it is read or replaced. Once per note until read.
     */
    void noteBodyUnreadable(Note *note, const StoreError &error);

private:
    friend class Record;
    friend class Note;

    ModelContext(SqliteConnection connection, QString filePath);
    template <typename Table> [[nodiscard]] std::optional<QString> loadTable();
    void adopt(Record *record);
    void recordDidChange(Record *record) { m_changes.changed(record); }
    void forget(Record *record);
    void loadBody(Note *note);
    void reportUnreadableBody(Note *note, const QString &reason);

    // Declared first: the statements below finalize before the connection closes.
    SqliteConnection m_connection;
    QString m_filePath;
    IdentityMap m_records;
    ChangeTracker m_changes;
    std::unique_ptr<StoreWriter> m_writer;
    SqliteStatement m_bodyStatement;
    QSet<QUuid> m_unreadableBodies;
};
