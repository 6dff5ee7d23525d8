#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>

#include "SqliteError.h"

class SqliteConnection;
struct sqlite3;
struct sqlite3_stmt;

/**
 * One prepared statement with typed binding and reading. A statement is prepared once and run many times:
 * execute() and reset() make it ready for the next run.
 */
class SqliteStatement {
public:
    SqliteStatement() = default;
    /** Prepares sql; when that fails isValid() is false and error() says why. */
    SqliteStatement(const SqliteConnection &connection, const QByteArray &sql);

    [[nodiscard]] bool isValid() const { return m_stmt != nullptr; }
    /** Why preparing or the last step failed; empty after a successful run. */
    [[nodiscard]] const std::optional<SqliteError> &error() const { return m_error; }

    void bind(int index, const QString &text);
    /** Binds UTF-8 text. */
    void bind(int index, const QByteArray &utf8);
    /** Binds null when absent. */
    void bind(int index, const std::optional<QString> &text);
    /** Binds milliseconds since the epoch, or null for an invalid date. */
    void bind(int index, const QDateTime &date);
    /** Binds the id as lower-case text without braces, as rows carry it. */
    void bind(int index, const QUuid &id);
    void bind(int index, bool value);
    void bind(int index, double value);
    void bindNull(int index);

    /** Moves to the next row: true when there is one, false at the end or on failure (then error() is set). */
    [[nodiscard]] bool step();
    /** Runs a statement that returns no rows, then makes it ready to run again. */
    [[nodiscard]] std::optional<SqliteError> execute();
    /** Makes the statement ready to run again and drops its bindings. */
    void reset();

    [[nodiscard]] bool isNull(int column) const;
    /** The column as text; whatever SQLite stored is converted, invalid UTF-8 is replaced. */
    [[nodiscard]] QString text(int column) const;
    [[nodiscard]] QByteArray bytes(int column) const;
    [[nodiscard]] std::optional<QString> optionalText(int column) const;
    /** Text only when the column holds text that is valid UTF-8: for values that must be kept exactly. */
    [[nodiscard]] std::optional<QString> exactText(int column) const;
    /** The UTF-8 bytes only when the column holds text. */
    [[nodiscard]] std::optional<QByteArray> exactBytes(int column) const;
    [[nodiscard]] QUuid uuid(int column) const;
    /** Invalid for null. */
    [[nodiscard]] QDateTime date(int column) const;
    [[nodiscard]] bool boolean(int column) const;
    [[nodiscard]] double real(int column) const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt *statement) const;
    };
    sqlite3 *m_db = nullptr;
    std::unique_ptr<sqlite3_stmt, Finalize> m_stmt;
    std::optional<SqliteError> m_error;
};
