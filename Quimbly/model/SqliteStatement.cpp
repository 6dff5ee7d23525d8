/*
 * Wraps the cycle of a prepared statement: bind values, step through rows, read columns, reset.
 * Parameters count from 1 and columns from 0, as in SQLite. A failure is kept in m_error, so
 * callers of step() must look at error() to tell the end of the rows from a failure. Binding
 * results are not reported, and the column readers are meant for the row that step() last returned
 * true for.
 */
#include "SqliteStatement.h"

#include <QStringDecoder>
#include <sqlite3.h>

#include "SqliteConnection.h"

void SqliteStatement::Finalize::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(const SqliteConnection &connection, const QByteArray &sql)
    : m_db(connection.handle())
{
    sqlite3_stmt *statement = nullptr;
    // Only the first statement in sql is compiled, since no tail pointer is passed.
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement, nullptr) == SQLITE_OK)
        m_stmt.reset(statement);
    else
        m_error = connection.lastError();
}

void SqliteStatement::bind(int index, const QString &text)
{
    bind(index, text.toUtf8());
}

void SqliteStatement::bind(int index, const QByteArray &utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because callers pass
    // temporaries such as the result of toUtf8(). A null QString or QByteArray is bound as empty
    // text, not as SQL null; only an absent optional gives null.
    sqlite3_bind_text(m_stmt.get(), index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, const std::optional<QString> &text)
{
    if (text)
        bind(index, *text);
    else
        bindNull(index);
}

void SqliteStatement::bind(int index, const QDateTime &date)
{
    if (date.isValid())
        sqlite3_bind_int64(m_stmt.get(), index, date.toMSecsSinceEpoch());
    else
        bindNull(index);
}

void SqliteStatement::bind(int index, const QUuid &id)
{
    bind(index, id.toByteArray(QUuid::WithoutBraces));
}

void SqliteStatement::bind(int index, bool value)
{
    sqlite3_bind_int(m_stmt.get(), index, value ? 1 : 0);
}

void SqliteStatement::bind(int index, double value)
{
    sqlite3_bind_double(m_stmt.get(), index, value);
}

void SqliteStatement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt.get(), index);
}

bool SqliteStatement::step()
{
    if (!m_stmt)
        return false; // error() still says why preparing failed
    const int rc = sqlite3_step(m_stmt.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        m_error.reset();
    else
        m_error = SqliteError { sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)) };
    return false;
}

std::optional<SqliteError> SqliteStatement::execute()
{
    while (step()) { }
    // Copied first, because reset() clears m_error.
    auto error = m_error;
    reset();
    return error;
}

void SqliteStatement::reset()
{
    // Returning here keeps the error of a failed prepare, so every later execute() reports it
    // again.
    if (!m_stmt)
        return;
    m_error.reset();
    sqlite3_reset(m_stmt.get());
    // sqlite3_reset() alone keeps the old bindings; clearing them makes a parameter that is not
    // bound again null instead of the previous run's value.
    sqlite3_clear_bindings(m_stmt.get());
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt.get(), column) == SQLITE_NULL;
}

QString SqliteStatement::text(int column) const
{
    // The text call must come before sqlite3_column_bytes(): it may convert the value, and the
    // length has to be that of the converted UTF-8. A null column gives a null pointer and length
    // 0, hence a null string.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt.get(), column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt.get(), column));
}

QByteArray SqliteStatement::bytes(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt.get(), column));
    return QByteArray(data, sqlite3_column_bytes(m_stmt.get(), column));
}

std::optional<QString> SqliteStatement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

std::optional<QString> SqliteStatement::exactText(int column) const
{
    const auto utf8 = exactBytes(column);
    if (!utf8)
        return std::nullopt;
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*utf8);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> SqliteStatement::exactBytes(int column) const
{
    // The type is checked before bytes() is called, because reading a number or blob as text would
    // convert it.
    if (sqlite3_column_type(m_stmt.get(), column) != SQLITE_TEXT)
        return std::nullopt;
    return bytes(column);
}

QUuid SqliteStatement::uuid(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt.get(), column));
    // Text that is not a well-formed id gives a null QUuid.
    return QUuid::fromString(QLatin1StringView(data, sqlite3_column_bytes(m_stmt.get(), column)));
}

QDateTime SqliteStatement::date(int column) const
{
    if (isNull(column))
        return {};
    return QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(m_stmt.get(), column), Qt::UTC);
}

bool SqliteStatement::boolean(int column) const
{
    return sqlite3_column_int(m_stmt.get(), column) != 0;
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_stmt.get(), column);
}
