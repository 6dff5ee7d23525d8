/*
 * Wraps libpq so that connections and results free themselves and failed statements become
 * PgException. exec() runs one statement with parameters, execScript() sends fixed SQL, and
 * transaction() queues many statements in pipeline mode and reads the answers back in the order
 * sent. m_prepared maps SQL text to a statement name and holds for the current server session
 * only, so throwBroken() and reset() both empty it. After throwBroken() the object has no
 * connection and isHealthy() is false. PgTransaction pairs a begin script with COMMIT, or with
 * ROLLBACK in its destructor.
 */
#include "PgConnection.h"

#include <libpq-fe.h>

namespace {

struct ResultClearer {
    void operator()(pg_result *r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<pg_result, ResultClearer>;

} // namespace

void PgConnection::ConnectionCloser::operator()(pg_conn *conn) const
{
    PQfinish(conn);
}

// Takes ownership of the result. Copies of a PgResult share the same rows, and the last one calls
// PQclear.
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
    // SQL NULL and empty text both come back as an empty array; isNull() tells them apart.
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
    m_conn.reset(PQconnectdb(conninfo.constData()));
    // PQconnectdb hands back an object even for a failed attempt, and that object owns the error
    // text, so the text is copied before the object is released.
    if (PQstatus(m_conn.get()) != CONNECTION_OK) {
        const QString why = QString::fromUtf8(PQerrorMessage(m_conn.get())).trimmed();
        m_conn.reset();
        throw PgException({}, QStringLiteral("cannot connect to the database: %1").arg(why));
    }
    configureSession();
}

void PgConnection::configureSession()
{
    // Timestamps leave the database in UTC; a runaway statement cannot hold a worker for ever.
    execScript("SET TimeZone = 'UTC'; SET statement_timeout = '30s'; SET client_min_messages = warning");
}

PgConnection::~PgConnection() = default;

void PgConnection::throwFrom(const pg_result *result)
{
    // libpq gives null for a field the error lacks, which becomes an empty string here. Without a
    // result, or without a primary message, the connection's own error text is used instead.
    auto field = [result](int code) { return QString::fromUtf8(result ? PQresultErrorField(result, code) : nullptr); };
    const QByteArray state = result ? QByteArray(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QByteArray();
    QString message = field(PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(m_conn.get())).trimmed();
    throw PgException(state, message, field(PG_DIAG_MESSAGE_DETAIL), field(PG_DIAG_MESSAGE_HINT));
}

PgResult PgConnection::exec(const QByteArray &sql, const PgParams &params)
{
    // The pointers refer to the caller's arrays, which must live until the call returns. A missing
    // optional becomes a null pointer, which is SQL NULL, while an empty array is sent as empty
    // text.
    std::vector<const char *> values;
    values.reserve(params.size());
    for (const auto &p : params)
        values.push_back(p ? p->constData() : nullptr);
    ResultPtr result(
        PQexecParams(m_conn.get(), sql.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throwFrom(result.get());
    return PgResult(result.release());
}

void PgConnection::execScript(const QByteArray &sql)
{
    // PQexec runs all statements of the string as one implicit transaction, unless the string
    // itself holds BEGIN or COMMIT. It stops at the first failure and returns only the last
    // result.
    const ResultPtr result(PQexec(m_conn.get(), sql.constData()));
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throwFrom(result.get());
}

void PgConnection::throwBroken(const char *what)
{
    // A connection left in the middle of a pipeline cannot be trusted with the next request: it is dropped and
    // the owner opens a new one.
    const PgException error({},
        QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(PQerrorMessage(m_conn.get())).trimmed()));
    // The error already holds a copy of the connection's message, which is freed here.
    m_conn.reset();
    m_prepared.clear();
    throw error;
}

// Returns the known name, a fresh name with `isNew` set, or an empty name once the cap is reached,
// in which case transaction() sends the statement unprepared. A fresh name is not stored here:
// transaction() does that when the server has confirmed the Prepare.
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
    if (!PQenterPipelineMode(m_conn.get()))
        throwBroken("cannot start a pipeline");
    // What comes back, in order: for each statement maybe a Prepare, then its own result.
    struct Expect {
        qsizetype statement;
        QByteArray preparedAs; // set for a Prepare
    };
    // Two equal statements with `prepare` set, new to this connection, give three entries: the
    // Prepare for statement 0, the result of statement 0 and the result of statement 1.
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
            sent = PQsendQueryParams(m_conn.get(), st.sql.constData(), n, nullptr, values.data(), nullptr, nullptr, 0);
        } else {
            if (isNew) {
                if (!PQsendPrepare(m_conn.get(), name.constData(), st.sql.constData(), n, nullptr))
                    throwBroken("cannot send a statement");
                expected.push_back({ i, name });
            }
            sent = PQsendQueryPrepared(m_conn.get(), name.constData(), n, values.data(), nullptr, nullptr, 0);
        }
        if (!sent)
            throwBroken("cannot send a statement");
        expected.push_back({ i, {} });
    }
    // The sync point ends the implicit transaction that all the queued statements share.
    if (!PQpipelineSync(m_conn.get()))
        throwBroken("cannot send a statement");

    std::vector<PgResult> results(statements.size());
    ResultPtr failure; // the first one
    for (const Expect &e : expected) {
        ResultPtr r(PQgetResult(m_conn.get()));
        if (!r)
            throwBroken("the database connection broke");
        const auto status = PQresultStatus(r.get());
        // A confirmed name is kept even if a later statement fails, because a rollback does not
        // remove prepared statements. After a failure the server answers the rest with
        // PGRES_PIPELINE_ABORTED; those are passed over so that the original cause is reported.
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            if (!e.preparedAs.isEmpty())
                m_prepared.insert(statements[size_t(e.statement)].sql, e.preparedAs);
            else
                results[size_t(e.statement)] = PgResult(r.release());
        } else if (status != PGRES_PIPELINE_ABORTED && !failure) {
            failure = std::move(r);
        }
        // Each statement's results end with a null.
        while (ResultPtr extra { PQgetResult(m_conn.get()) }) { }
    }
    // The commit happens at the sync point; a failure there (deferred checks, lost connection) comes first.
    for (int empty = 0;;) {
        ResultPtr r(PQgetResult(m_conn.get()));
        if (!r) {
            // Up to two nulls are tolerated before the sync result; a third one, or a lost
            // connection, ends the wait instead of looping for ever.
            if (PQstatus(m_conn.get()) != CONNECTION_OK || ++empty > 2)
                throwBroken("the database connection broke");
            continue;
        }
        const auto status = PQresultStatus(r.get());
        if (status == PGRES_PIPELINE_SYNC)
            break;
        if (status == PGRES_FATAL_ERROR && !failure)
            failure = std::move(r);
    }
    // Pipeline mode can be left only when every result has been read. Throwing after that keeps
    // the connection usable when just a statement failed.
    PQexitPipelineMode(m_conn.get());
    if (failure)
        throwFrom(failure.get());
    return results;
}

bool PgConnection::isHealthy() const
{
    return m_conn && PQstatus(m_conn.get()) == CONNECTION_OK;
}

void PgConnection::reset()
{
    PQreset(m_conn.get());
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
    // The destructor may run while another exception unwinds the stack, where a second one would
    // end the program.
    try {
        if (m_conn.isHealthy())
            m_conn.execScript("ROLLBACK");
    } catch (const PgException &) {
    }
}

void PgTransaction::commit()
{
    // Set first because a COMMIT that fails has ended the transaction too, leaving nothing to roll
    // back.
    m_done = true;
    m_conn.execScript("COMMIT");
}
