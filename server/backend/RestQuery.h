#pragma once

#include "PgConnection.h"
#include "TableSchema.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

/** A request that cannot be run, with the status and error body it is answered with. */
struct RestError {
    int status = 400;
    QString code;
    QString message;
    QString details;
};

struct RestFilter {
    QString column;
    QString op; // eq neq gt gte lt lte is in
    bool negate = false;
    QStringList values;
};

struct RestOrder {
    QString column;
    bool descending = false;
    enum Nulls { Default, First, Last } nulls = Default;
};

/** A parsed read: columns, filters, ordering and paging of one table. */
struct RestRead {
    const TableSchema *table = nullptr;
    QStringList columns; // table order; all columns for `*`
    QList<RestFilter> filters;
    QList<RestOrder> order;
    qint64 limit = -1;
    qint64 offset = 0;
};

/** A parsed upsert: the rows and how conflicts on the key are resolved. */
struct RestUpsert {
    const TableSchema *table = nullptr;
    QStringList columns; // union of the keys of all rows, in table order
    enum Resolution { NoResolution, MergeDuplicates, IgnoreDuplicates } resolution = NoResolution;
    bool returnRepresentation = false;
    QByteArray rowsJson; // a JSON array of objects
    int rowCount = 0;
};

using QueryPairs = QList<QPair<QString, QString>>;

/** The URL grammar of table reads and upserts, turned into parameterised SQL over known columns only. */
class RestQuery {
public:
    static bool parseRead(const TableSchema &table, const QueryPairs &query, RestRead &out, RestError &error);
    static bool parseFilter(
        const TableSchema &table, const QString &column, const QString &expression, RestFilter &out, RestError &error);
    static bool parseOrder(const TableSchema &table, const QString &text, QList<RestOrder> &out, RestError &error);
    static bool parseUpsert(const TableSchema &table, const QueryPairs &query, const QByteArray &prefer,
        const QByteArray &body, RestUpsert &out, RestError &error);

    /** One statement answering a JSON array text in column 0. */
    static QByteArray selectSql(const RestRead &read, PgParams &params);
    /** One statement answering (JSON array text, any row inserted, row count); the rows are parameter $1. */
    static QByteArray upsertSql(const RestUpsert &upsert);
    /** The JSON object expression of a row of alias `t`, timestamps in UTC with microseconds. */
    static QByteArray rowJson(const TableSchema &table, const QStringList &columns);
};
