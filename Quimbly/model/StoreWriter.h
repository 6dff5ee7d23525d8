/*
 * Keeps one upsert and one delete statement per record table, so repeated saves on a connection
 * reuse compiled SQL.
 */
#pragma once

#include <optional>
#include <tuple>

#include "ActionItemTable.h"
#include "InsightTable.h"
#include "NoteTable.h"
#include "SaveChanges.h"
#include "SqliteStatement.h"

class SqliteConnection;

/** Writes a save's changes in one transaction: all of them, or none. Its statements are prepared once. */
class StoreWriter {
public:
    explicit StoreWriter(const SqliteConnection &connection);

    [[nodiscard]] std::optional<SqliteError> write(const SaveChanges &changes);

private:
    /* Both start out empty and are filled by prepare() on the first write(). */
    template <typename Table> struct Statements {
        SqliteStatement upsert;
        SqliteStatement remove;
    };

    [[nodiscard]] std::optional<SqliteError> prepare();
    [[nodiscard]] std::optional<SqliteError> writeAll(const SaveChanges &changes);
    template <typename Table> [[nodiscard]] Statements<Table> &statements()
    {
        return std::get<Statements<Table>>(m_statements);
    }

    /* Held by reference, so the connection object must outlive the writer and stay at its address. */
    const SqliteConnection &m_connection;
    std::tuple<Statements<NoteTable>, Statements<ActionItemTable>, Statements<InsightTable>> m_statements;
};
