/*
 * Opens a database, runs plain SQL on it and turns SQLite's result codes and messages into
 * SqliteError values, with the handle owned by m_db from the moment it exists.
 */
#include "SqliteConnection.h"

#include <sqlite3.h>

void SqliteConnection::Close::operator()(sqlite3 *db) const
{
    // Statements still alive keep the connection until they are finalized.
    sqlite3_close_v2(db);
}

SqliteConnection SqliteConnection::open(const QString &path, SqliteError *error)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(
        path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteConnection connection;
    // Takes the handle before rc is checked: SQLite usually returns one even when opening fails,
    // and it must still be closed. It is null only when memory ran out.
    connection.m_db.reset(db);
    if (rc != SQLITE_OK) {
        if (error)
            *error = db ? connection.lastError() : SqliteError { rc, QString::fromUtf8(sqlite3_errstr(rc)) };
        return {};
    }
    sqlite3_extended_result_codes(db, 1);
    return connection;
}

std::optional<SqliteError> SqliteConnection::execute(const char *sql) const
{
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db.get(), sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK)
        return std::nullopt;
    // Copies the message into a QString before sqlite3_free() releases it.
    SqliteError error { rc, QString::fromUtf8(message ? message : sqlite3_errmsg(m_db.get())) };
    sqlite3_free(message);
    return error;
}

SqliteError SqliteConnection::lastError() const
{
    return { sqlite3_extended_errcode(m_db.get()), QString::fromUtf8(sqlite3_errmsg(m_db.get())) };
}
