/*
 * Decides from the number of tables whether a database is new or existing. A new one gets its
 * tables and version row in a single transaction; an existing one must match the version exactly
 * and then have the expected columns. Each step returns nothing on success or a readable reason,
 * and the first reason ends the work.
 */
#include "StoreSchema.h"

#include <QSet>

#include "ActionItemTable.h"
#include "InsightTable.h"
#include "NoteTable.h"
#include "RecordTable.h"
#include "SqliteConnection.h"

namespace {

QString describe(const char *what, const SqliteError &error)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), error.message);
}

std::optional<QString> create(const SqliteConnection &connection)
{
    const QByteArray sql = "CREATE TABLE meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);\n"
        + RecordTable<NoteTable>::createSql() + RecordTable<ActionItemTable>::createSql()
        + RecordTable<InsightTable>::createSql();
    if (auto failure = connection.execute("BEGIN"))
        return failure->message;
    auto failure = connection.execute(sql.constData());
    if (!failure) {
        // Prepared only after the tables exist, since SQLite resolves meta when it compiles the
        // statement.
        SqliteStatement version(connection, "INSERT INTO meta (key, value) VALUES ('schema_version', ?1)");
        version.bind(1, QString::fromLatin1(StoreSchema::version));
        failure = version.isValid() ? version.execute() : version.error();
    }
    if (!failure)
        failure = connection.execute("COMMIT");
    // Also reached when COMMIT fails. Rolling back leaves the database without tables, so the next
    // createOrCheck() starts over with create(); the rollback's own result is dropped to keep the
    // first failure.
    if (failure) {
        (void)connection.execute("ROLLBACK");
        return describe("cannot create the store", *failure);
    }
    return std::nullopt;
}

/** A table the store was made with must still have every column a record of its type is written to. */
template <typename Table> std::optional<QString> checkColumns(const SqliteConnection &connection)
{
    SqliteStatement info(connection, QByteArray("PRAGMA table_info(") + Table::name + ')');
    QSet<QString> found;
    // Each row describes one column, with its name in field 1. A missing table gives no rows and
    // no error, so the check below reports its id column as missing.
    while (info.step())
        found.insert(info.text(1));
    if (info.error())
        return describe("the store cannot be read", *info.error());
    for (const auto &column : RecordTable<Table>::columnNames())
        if (!found.contains(column))
            return QStringLiteral("the store's %1 table has no %2 column").arg(QLatin1String(Table::name), column);
    return std::nullopt;
}

} // namespace

namespace StoreSchema {

std::optional<QString> createOrCheck(const SqliteConnection &connection)
{
    SqliteStatement tables(connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    // count(*) gives one row even for zero tables, so no row means the read failed.
    if (!tables.step())
        return describe("the store cannot be read", tables.error().value_or(connection.lastError()));
    if (tables.text(0).toInt() == 0)
        return create(connection);

    SqliteStatement stored(connection, "SELECT value FROM meta WHERE key = 'schema_version'");
    // A missing meta table ends here too: preparing fails and step() returns false.
    if (!stored.step())
        return QStringLiteral("the store has no schema version");
    if (stored.text(0) != QLatin1String(version))
        return QStringLiteral("the store has schema version %1, expected %2")
            .arg(stored.text(0), QLatin1String(version));
    if (auto failure = checkColumns<NoteTable>(connection))
        return failure;
    if (auto failure = checkColumns<ActionItemTable>(connection))
        return failure;
    return checkColumns<InsightTable>(connection);
}

} // namespace StoreSchema
