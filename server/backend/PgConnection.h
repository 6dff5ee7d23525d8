#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct pg_conn;
struct pg_result;

/** A failed statement: the SQLSTATE and the server's texts. */
class PgException : public std::runtime_error {
public:
    PgException(QByteArray sqlState, const QString &message, QString detail = {}, QString hint = {})
        : std::runtime_error(message.toStdString())
        , sqlState(std::move(sqlState))
        , message(message)
        , detail(std::move(detail))
        , hint(std::move(hint))
    {
    }
    QByteArray sqlState; // empty when the connection itself failed
    QString message;
    QString detail;
    QString hint;
};

using PgParams = std::vector<std::optional<QByteArray>>;

/** One statement of a pipelined transaction. `prepare` keeps its plan on the connection for the next call. */
struct PgStatement {
    QByteArray sql;
    PgParams params;
    bool prepare = false;
};

/** The rows of one statement. Values are text. */
class PgResult {
public:
    PgResult() = default;
    explicit PgResult(pg_result *result);

    [[nodiscard]] int rows() const;
    [[nodiscard]] QByteArray value(int row, int column) const;
    [[nodiscard]] bool isNull(int row, int column) const;
    [[nodiscard]] QString text(int row, int column) const { return QString::fromUtf8(value(row, column)); }

private:
    std::shared_ptr<pg_result> m_result;
};

/** One libpq connection used from a single thread; every statement is parameterised. */
class PgConnection {
public:
    /** Opens a connection; throws PgException when the server cannot be reached. */
    explicit PgConnection(const QByteArray &conninfo);
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    /** Runs one statement with text parameters; throws PgException on failure. */
    PgResult exec(const QByteArray &sql, const PgParams &params = {});
    /** Runs several statements without parameters (fixed SQL only). */
    void execScript(const QByteArray &sql);
    /**
     * Runs `statements` as one transaction in a single round trip: they are sent together and the database
     * commits them at the end, or rolls all of them back when one fails. Answers once the commit is durable;
     * throws the first failure. Settings made with set_config(..., true) last until that commit.
     */
    std::vector<PgResult> transaction(const std::vector<PgStatement> &statements);

    [[nodiscard]] bool isHealthy() const;
    void reset();
    [[nodiscard]] pg_conn *handle() const { return m_conn.get(); }

private:
    struct ConnectionCloser {
        void operator()(pg_conn *conn) const;
    };
    /** Throws the failure `result` describes (or the connection's error); the caller still owns `result`. */
    [[noreturn]] void throwFrom(const pg_result *result);
    [[noreturn]] void throwBroken(const char *what);
    void configureSession();
    QByteArray preparedName(const QByteArray &sql, bool *isNew);

    std::unique_ptr<pg_conn, ConnectionCloser> m_conn;
    QByteArray m_conninfo;
    QHash<QByteArray, QByteArray> m_prepared; // SQL -> statement name on this connection
    quint64 m_preparedCount = 0; // names are never reused, even when a Prepare failed
};

/** Rolls back an open transaction unless commit() was called. */
class PgTransaction {
public:
    /** Starts the transaction with `beginSql`, a fixed statement such as "BEGIN; SET LOCAL ROLE x". */
    explicit PgTransaction(PgConnection &conn, const char *beginSql = "BEGIN");
    ~PgTransaction();
    void commit();

private:
    PgConnection &m_conn;
    bool m_done = false;
};
