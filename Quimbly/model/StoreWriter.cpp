/*
 * Saves a set of record changes as one transaction. write() prepares the statements, opens the
 * transaction, lets writeAll() run one upsert or delete per record, and commits. visitRecord()
 * recovers each record's own type, and TableOf maps that type to the table whose statements and
 * bindings are used. The first failure stops the work and is returned after a rollback.
 */
#include "StoreWriter.h"

#include "RecordTable.h"
#include "RecordVisit.h"
#include "SqliteConnection.h"

namespace {
// Left undefined, so a record type without a specialization fails to compile.
template <typename T> struct TableOf;
template <> struct TableOf<Note> {
    using Type = NoteTable;
};
template <> struct TableOf<ActionItem> {
    using Type = ActionItemTable;
};
template <> struct TableOf<Insight> {
    using Type = InsightTable;
};
}

StoreWriter::StoreWriter(const SqliteConnection &connection)
    : m_connection(connection)
{
}

std::optional<SqliteError> StoreWriter::prepare()
{
    std::optional<SqliteError> failure;
    auto prepareTable = [&]<typename Table>(Statements<Table> &table) {
        if (failure)
            return;
        // Statements that are already valid are kept; one that failed to prepare is tried again on
        // the next write().
        if (!table.upsert.isValid())
            table.upsert = SqliteStatement(m_connection, RecordTable<Table>::upsertSql());
        if (!table.remove.isValid())
            table.remove = SqliteStatement(m_connection, RecordTable<Table>::deleteSql());
        if (!table.upsert.isValid())
            failure = table.upsert.error();
        else if (!table.remove.isValid())
            failure = table.remove.error();
    };
    std::apply([&](auto &...tables) { (prepareTable(tables), ...); }, m_statements);
    return failure;
}

std::optional<SqliteError> StoreWriter::write(const SaveChanges &changes)
{
    if (auto failure = prepare())
        return failure;
    // IMMEDIATE takes the write lock at once, so a database locked by another writer fails here,
    // before a record is bound.
    if (auto failure = m_connection.execute("BEGIN IMMEDIATE"))
        return failure;
    auto failure = writeAll(changes);
    if (!failure)
        failure = m_connection.execute("COMMIT");
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail, so this
    // case is rolled back too.
    if (failure)
        (void)m_connection.execute("ROLLBACK");
    return failure;
}

std::optional<SqliteError> StoreWriter::writeAll(const SaveChanges &changes)
{
    auto upsert = [this](Record *record) {
        return visitRecord(record, [this](auto *typed) {
            using Table = typename TableOf<std::remove_pointer_t<decltype(typed)>>::Type;
            auto &statement = statements<Table>().upsert;
            RecordTable<Table>::bind(statement, *typed);
            // execute() also resets the statement and clears its bindings, which leaves it ready
            // for the next record of this type.
            return statement.execute();
        });
    };
    auto remove = [this](Record *record) {
        return visitRecord(record, [this](auto *typed) {
            using Table = typename TableOf<std::remove_pointer_t<decltype(typed)>>::Type;
            auto &statement = statements<Table>().remove;
            statement.bind(1, typed->id());
            return statement.execute();
        });
    };

    // Notes first, so that tasks always find the note they point to; tasks are deleted before their notes.
    for (auto type : { Record::Type::note, Record::Type::actionItem, Record::Type::insight })
        for (const auto &records : { changes.inserted, changes.updated })
            for (auto *record : records)
                if (record->recordType() == type)
                    if (auto failure = upsert(record))
                        return failure;
    for (auto type : { Record::Type::actionItem, Record::Type::note, Record::Type::insight })
        for (auto *record : changes.deleted)
            if (record->recordType() == type)
                if (auto failure = remove(record))
                    return failure;
    return std::nullopt;
}
