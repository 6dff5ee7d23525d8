#include "PgConnection.h"

#include <libpq-fe.h>

PgResult::PgResult(pg_result *result)
    : m_result(result, PQclear)
{
}

int PgResult::rows() const
{
    return m_result ? PQntuples(m_result.get()) : 0;
}

QByteArray PgResult::value(int row, int column) const
{
    if (!m_result || PQgetisnull(m_result.get(), row, column))
        return {};
    return QByteArray(PQgetvalue(m_result.get(), row, column), PQgetlength(m_result.get(), row, column));
}

bool PgResult::isNull(int row, int column) const
{
    return !m_result || PQgetisnull(m_result.get(), row, column);
}

PgConnection::PgConnection(const QByteArray &conninfo)
    : m_conninfo(conninfo)
{
    m_conn = PQconnectdb(conninfo.constData());
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const QString why = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
        PQfinish(m_conn);
        m_conn = nullptr;
        throw PgException({}, QStringLiteral("cannot connect to the database: %1").arg(why));
    }
    // Timestamps leave the database in UTC; a runaway statement cannot hold a worker for ever.
    execScript("SET TimeZone = 'UTC'; SET statement_timeout = '30s'; SET client_min_messages = warning");
}

PgConnection::~PgConnection()
{
    if (m_conn)
        PQfinish(m_conn);
}

void PgConnection::throwFrom(pg_result *result)
{
    auto field = [result](int code) { return QString::fromUtf8(result ? PQresultErrorField(result, code) : nullptr); };
    const QByteArray state = result ? QByteArray(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QByteArray();
    QString message = field(PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    PgException error(state, message, field(PG_DIAG_MESSAGE_DETAIL), field(PG_DIAG_MESSAGE_HINT));
    if (result)
        PQclear(result);
    throw error;
}

PgResult PgConnection::exec(const QByteArray &sql, const PgParams &params)
{
    std::vector<const char *> values;
    values.reserve(params.size());
    for (const auto &p : params)
        values.push_back(p ? p->constData() : nullptr);
    pg_result *result
        = PQexecParams(m_conn, sql.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const auto status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throwFrom(result);
    return PgResult(result);
}

void PgConnection::execScript(const QByteArray &sql)
{
    pg_result *result = PQexec(m_conn, sql.constData());
    const auto status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throwFrom(result);
    PQclear(result);
}

bool PgConnection::isHealthy() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

void PgConnection::reset()
{
    PQreset(m_conn);
    if (isHealthy())
        execScript("SET TimeZone = 'UTC'; SET statement_timeout = '30s'; SET client_min_messages = warning");
}

PgTransaction::PgTransaction(PgConnection &conn, const char *beginSql)
    : m_conn(conn)
{
    m_conn.execScript(beginSql);
}

PgTransaction::~PgTransaction()
{
    if (m_done)
        return;
    try {
        if (m_conn.isHealthy())
            m_conn.execScript("ROLLBACK");
    } catch (const PgException &) {
    }
}

void PgTransaction::commit()
{
    m_done = true;
    m_conn.execScript("COMMIT");
}
