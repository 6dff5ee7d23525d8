/*
 * Holds the records of an open store in memory and writes their changes back through SQLite.
 * open() sets up the connection, checks the schema and loads the tables, while note bodies are
 * read later through loadBody(). insert() and remove() carry notes and tasks together and log each
 * event in the change tracker, and save() passes the pending set to the writer and clears it only
 * on success. A record's m_context tells whether it belongs here: adopt() sets it and forget()
 * clears it.
 */
#include "ModelContext.h"
#include "ModelLog.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include "RecordTable.h"
#include "StoreWriter.h"

// The writer is built on the member, as the parameter has been moved from by then; this needs
// m_connection to be declared ahead of m_writer.
ModelContext::ModelContext(SqliteConnection connection, QString filePath)
    : m_connection(std::move(connection))
    , m_filePath(std::move(filePath))
    , m_writer(std::make_unique<StoreWriter>(m_connection))
{
}

ModelContext::~ModelContext()
{
    // Records are children of the context; destroy them while the relationships are still consistent.
    m_records.deleteAll();
}

std::unique_ptr<ModelContext> ModelContext::open(const QString &filePath, QString *error)
{
    auto fail = [&](const QString &text) -> std::unique_ptr<ModelContext> {
        if (error)
            *error = text;
        return nullptr;
    };
    // SQLite's name for a database without a file, which needs no folder and cannot use a
    // write-ahead log.
    const bool inMemory = filePath == QLatin1String(":memory:");
    if (!inMemory) {
        const QFileInfo info(filePath);
        if (!QDir().mkpath(info.absolutePath()))
            return fail(QStringLiteral("cannot create the folder %1").arg(info.absolutePath()));
    }
    SqliteError openError;
    auto connection = SqliteConnection::open(filePath, &openError);
    if (!connection.isOpen())
        return fail(QStringLiteral("cannot open the store: %1").arg(openError.message));
    std::unique_ptr<ModelContext> context(new ModelContext(std::move(connection), filePath));
    const auto &db = context->m_connection;
    (void)db.execute("PRAGMA busy_timeout=5000");
    if (!inMemory) {
        SqliteStatement journal(db, "PRAGMA journal_mode=WAL");
        if (!journal.step())
            return fail(
                QStringLiteral("cannot open the store: %1").arg(journal.error().value_or(db.lastError()).message));
        // When SQLite cannot switch, it answers with the mode still in force rather than an error,
        // so the text has to be compared.
        if (journal.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            return fail(QStringLiteral("the store cannot use write-ahead logging"));
    }
    // SQLite enforces foreign keys per connection, and without this the cascade from a note to its
    // tasks would not run.
    if (auto failure = db.execute("PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL;"))
        return fail(failure->message);
    if (auto failure = StoreSchema::createOrCheck(db))
        return fail(*failure);
    // Tasks link to their notes as they are read, so notes come first.
    if (auto failure = context->loadTable<NoteTable>())
        return fail(*failure);
    if (auto failure = context->loadTable<ActionItemTable>())
        return fail(*failure);
    if (auto failure = context->loadTable<InsightTable>())
        return fail(*failure);
    return context;
}

std::unique_ptr<ModelContext> ModelContext::openInMemory(QString *error)
{
    return open(QStringLiteral(":memory:"), error);
}

template <typename Table> std::optional<QString> ModelContext::loadTable()
{
    SqliteStatement rows(m_connection, RecordTable<Table>::selectSql());
    if (!rows.isValid())
        return QStringLiteral("the store cannot be read: %1").arg(rows.error()->message);
    while (rows.step())
        adopt(RecordTable<Table>::read(rows, m_records));
    // step() returns false at the end of the rows and on failure alike, so the error is checked
    // after the loop.
    if (rows.error())
        return QStringLiteral("the %1 cannot be read: %2").arg(QLatin1String(Table::contents), rows.error()->message);
    return std::nullopt;
}

// Shared by loading and insert(); only insert() goes on to tell the tracker, so a loaded record is
// not taken for a new one.
void ModelContext::adopt(Record *record)
{
    record->setParent(this);
    record->m_context = this;
    m_records.add(record);
}

// Returns whether the record is in this context afterwards, so one that already was gives true.
// Null, or another object with the same id, gives false.
bool ModelContext::insert(Record *record)
{
    if (!record || record->m_context == this)
        return record != nullptr;
    if (m_records.contains(record->id())) {
        qCWarning(lcModel) << "a record with id" << record->id() << "is already in the store";
        return false;
    }
    // Must come before the calls below: a note inserts its tasks and a task inserts its note, and
    // the m_context test at the top is what ends the recursion. Inserting one task of a new note
    // with three tasks brings in all four records.
    adopt(record);
    m_changes.inserted(record);
    if (auto *note = qobject_cast<Note *>(record)) {
        for (auto *action : note->actions())
            insert(action);
    } else if (auto *action = qobject_cast<ActionItem *>(record); action && action->note()) {
        insert(action->note());
    }
    return true;
}

void ModelContext::remove(Record *record)
{
    if (!record || record->m_context != this)
        return;
    if (auto *note = qobject_cast<Note *>(record)) {
        // The note's tasks go with it; they keep pointing at each other until both are destroyed.
        for (auto *action : note->actions())
            if (action->m_context == this)
                forget(action);
    } else if (auto *action = qobject_cast<ActionItem *>(record); action && action->note()) {
        action->note()->detachAction(action);
        // Cleared directly, because setNote() would emit signals and mark a change on a record
        // that is leaving.
        action->m_note = nullptr;
    }
    forget(record);
}

// Takes the record out of the context, then lets the tracker's answer decide its fate: one that
// was never saved is destroyed soon, while a stored one keeps its parent until save() has deleted
// its row.
void ModelContext::forget(Record *record)
{
    // A removed note stays readable until it is destroyed.
    if (auto *note = qobject_cast<Note *>(record))
        note->ensureBody();
    m_records.remove(record);
    record->m_context = nullptr;
    if (!m_changes.removed(record)) {
        // Never written: nothing to delete from the database.
        record->setParent(nullptr);
        // Deleting at once would run ~ActionItem(), which detaches the task from its note while
        // remove() is still going through that note's tasks.
        record->deleteLater();
    }
}

// Reads one note's body and gathers whatever goes wrong into a single text; an empty text means
// success.
void ModelContext::loadBody(Note *note)
{
    // Prepared on first use and kept for later notes.
    if (!m_bodyStatement.isValid())
        m_bodyStatement = SqliteStatement(m_connection, RecordTable<NoteTable>::bodySql());
    QString failure;
    if (!m_bodyStatement.isValid()) {
        failure = m_bodyStatement.error()->message;
    } else {
        m_bodyStatement.bind(1, note->id());
        if (m_bodyStatement.step()) {
            QStringList reasons;
            for (const auto &column : RecordTable<NoteTable>::readBody(m_bodyStatement, *note, m_records))
                reasons.append(QStringLiteral("the stored %1 is not valid text").arg(column));
            failure = reasons.join(QLatin1String("; "));
        } else {
            // No row and a failed step both end up here, and the statement's error tells them
            // apart.
            failure = m_bodyStatement.error() ? m_bodyStatement.error()->message
                                              : QStringLiteral("the note is no longer in the store");
        }
        // Ends the read and makes the statement ready for the next id.
        m_bodyStatement.reset();
    }
    // A good read lifts the mark, so a later failure of the same note is reported again.
    if (failure.isEmpty())
        m_unreadableBodies.remove(note->id());
    else
        reportUnreadableBody(note, failure);
}

void ModelContext::reportUnreadableBody(Note *note, const QString &reason)
{
    // Repeated attempts on a note already marked emit nothing more.
    if (m_unreadableBodies.contains(note->id()))
        return;
    m_unreadableBodies.insert(note->id());
    const auto error = StoreError::bodyUnreadable(note->displayTitle(), reason);
    qCWarning(lcModel) << "the body of note" << note->id() << "could not be read:" << reason;
    Q_EMIT noteBodyUnreadable(note, error);
}

SaveResult ModelContext::save(QString *error)
{
    // With nothing pending, the call succeeds without emitting willSave() or didSave().
    if (!hasChanges())
        return {};
    Q_EMIT willSave(m_changes.pending());
    // Taken afresh, since receivers of willSave() may have changed more records and those belong
    // in this save.
    const auto changes = m_changes.pending();
    if (auto failure = m_writer->write(changes)) {
        const auto storeError = StoreError::saveFailed(failure->message);
        qCWarning(lcModel) << "save failed; the changes stay pending:" << failure->message;
        if (error)
            *error = storeError.description();
        Q_EMIT saveFailed(storeError);
        return SaveResult(storeError);
    }
    // Cleared before didSave(), so that changes made by its receivers stay pending for the next
    // save.
    m_changes.clear();
    for (auto *record : changes.deleted)
        record->setParent(nullptr);
    Q_EMIT didSave(changes);
    // Left until after didSave(), so its receivers can still read the deleted records.
    for (auto *record : changes.deleted)
        record->deleteLater();
    return {};
}
