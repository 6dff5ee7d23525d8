#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "SqliteError.h"

struct sqlite3;

/** Owns one SQLite database connection; closing it is left to the destructor. */
class SqliteConnection {
public:
    SqliteConnection() = default;

    /** Opens (or creates) the database at path (":memory:" for one in memory); not open, with *error, on failure. */
    [[nodiscard]] static SqliteConnection open(const QString &path, SqliteError *error);

    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }
    [[nodiscard]] sqlite3 *handle() const { return m_db.get(); }
    /** Runs one or more statements that return no rows. */
    [[nodiscard]] std::optional<SqliteError> execute(const char *sql) const;
    /** The error of the last call that failed on this connection. */
    [[nodiscard]] SqliteError lastError() const;

private:
    struct Close {
        void operator()(sqlite3 *db) const;
    };
    std::unique_ptr<sqlite3, Close> m_db;
};
