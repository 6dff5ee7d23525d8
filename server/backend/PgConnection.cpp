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
    configureSession();
}

void PgConnection::configureSession()
{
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

void PgConnection::throwBroken(const char *what)
{
    // A connection left in the middle of a pipeline cannot be trusted with the next request: it is dropped and
    // the owner opens a new one.
    const PgException error(
        {}, QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(PQerrorMessage(m_conn)).trimmed()));
    PQfinish(m_conn);
    m_conn = nullptr;
    m_prepared.clear();
    throw error;
}

QByteArray PgConnection::preparedName(const QByteArray &sql, bool *isNew)
{
    // Statements are built from the table schema only, so their variety is bounded; the cap keeps a
    // connection's memory small when clients send many different column sets.
    constexpr qsizetype kMaxPrepared = 128;
    *isNew = false;
    if (const auto it = m_prepared.constFind(sql); it != m_prepared.constEnd())
        return *it;
    if (m_prepared.size() >= kMaxPrepared)
        return {};
    *isNew = true;
    return "quimbly_" + QByteArray::number(++m_preparedCount);
}

std::vector<PgResult> PgConnection::transaction(const std::vector<PgStatement> &statements)
{
    if (!PQenterPipelineMode(m_conn))
        throwBroken("cannot start a pipeline");
    // What comes back, in order: for each statement maybe a Prepare, then its own result.
    struct Expect {
        qsizetype statement;
        QByteArray preparedAs; // set for a Prepare
    };
    std::vector<Expect> expected;
    std::vector<const char *> values;
    QHash<QByteArray, QByteArray> preparing; // the same statement twice in one pipeline is prepared once
    for (qsizetype i = 0; i < qsizetype(statements.size()); ++i) {
        const PgStatement &st = statements[size_t(i)];
        values.clear();
        for (const auto &p : st.params)
            values.push_back(p ? p->constData() : nullptr);
        const int n = int(values.size());
        bool isNew = false;
        QByteArray name = st.prepare ? preparing.value(st.sql) : QByteArray();
        if (st.prepare && name.isEmpty()) {
            name = preparedName(st.sql, &isNew);
            if (isNew)
                preparing.insert(st.sql, name);
        }
        bool sent;
        if (name.isEmpty()) {
            sent = PQsendQueryParams(m_conn, st.sql.constData(), n, nullptr, values.data(), nullptr, nullptr, 0);
        } else {
            if (isNew) {
                if (!PQsendPrepare(m_conn, name.constData(), st.sql.constData(), n, nullptr))
                    throwBroken("cannot send a statement");
                expected.push_back({ i, name });
            }
            sent = PQsendQueryPrepared(m_conn, name.constData(), n, values.data(), nullptr, nullptr, 0);
        }
        if (!sent)
            throwBroken("cannot send a statement");
        expected.push_back({ i, {} });
    }
    if (!PQpipelineSync(m_conn))
        throwBroken("cannot send a statement");

    std::vector<PgResult> results(statements.size());
    pg_result *failure = nullptr;
    auto keepFailure = [&failure](pg_result *r) {
        if (failure)
            PQclear(r);
        else
            failure = r;
    };
    for (const Expect &e : expected) {
        pg_result *r = PQgetResult(m_conn);
        if (!r) {
            if (failure)
                PQclear(failure);
            throwBroken("the database connection broke");
        }
        const auto status = PQresultStatus(r);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            if (!e.preparedAs.isEmpty()) {
                m_prepared.insert(statements[size_t(e.statement)].sql, e.preparedAs);
                PQclear(r);
            } else {
                results[size_t(e.statement)] = PgResult(r);
            }
        } else if (status == PGRES_PIPELINE_ABORTED) {
            PQclear(r);
        } else {
            keepFailure(r);
        }
        // Each statement's results end with a null.
        while (pg_result *extra = PQgetResult(m_conn))
            PQclear(extra);
    }
    // The commit happens at the sync point; a failure there (deferred checks, lost connection) comes first.
    for (int empty = 0;;) {
        pg_result *r = PQgetResult(m_conn);
        if (!r) {
            if (PQstatus(m_conn) != CONNECTION_OK || ++empty > 2) {
                if (failure)
                    PQclear(failure);
                throwBroken("the database connection broke");
            }
            continue;
        }
        const auto status = PQresultStatus(r);
        if (status == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (status == PGRES_FATAL_ERROR)
            keepFailure(r);
        else
            PQclear(r);
    }
    PQexitPipelineMode(m_conn);
    if (failure)
        throwFrom(failure);
    return results;
}

bool PgConnection::isHealthy() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

void PgConnection::reset()
{
    PQreset(m_conn);
    m_prepared.clear(); // a new server session knows none of them
    if (isHealthy())
        configureSession();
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
