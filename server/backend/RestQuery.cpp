/*
 * Turns the query parameters and JSON bodies of a PostgREST-style table API into PostgreSQL
 * statements. It works in two steps: a parse call checks the request against the table schema and
 * fills a plain struct, then a matching builder turns that struct into SQL. The builders check
 * nothing again, so they must only be given structs whose parse call returned true. Column names
 * and operators go into the SQL text after being matched against fixed sets, while compared values
 * and row data travel as bound parameters. A failed parse returns false with the error filled in,
 * and its output may be half written.
 */
#include "RestQuery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// Parameter names that parseRead does not take for column filters. A column with one of these
// names could be selected or ordered by, but not filtered on.
const QSet<QString> kReservedParams = { QStringLiteral("select"), QStringLiteral("order"), QStringLiteral("limit"),
    QStringLiteral("offset"), QStringLiteral("on_conflict"), QStringLiteral("columns") };

QByteArray quoted(const QString &identifier)
{
    // Only names from the table schema reach here; quoting keeps them exact.
    return '"' + identifier.toUtf8() + '"';
}

// 42703 is PostgreSQL's own code for an undefined column, so the caller sees the same code as if
// the database had rejected the name.
RestError unknownColumn(const TableSchema &table, const QString &column)
{
    return { 400, QStringLiteral("42703"), QStringLiteral("column %1.%2 does not exist").arg(table.name, column), {} };
}

RestError parseError(const QString &message, const QString &details)
{
    return { 400, QStringLiteral("PGRST100"), message, details };
}

// `(a,b,"c,d")` into its items; double quotes protect commas and parentheses.
bool splitList(const QString &text, QStringList &items)
{
    if (!text.startsWith(u'(') || !text.endsWith(u')'))
        return false;
    const QString inner = text.mid(1, text.size() - 2);
    // "()" is a valid list with no items; selectSql has its own case for it.
    if (inner.isEmpty())
        return true;
    QString current;
    bool inQuotes = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner.at(i);
        if (inQuotes) {
            // Inside quotes a backslash takes the next character literally, so "a\"b" yields a"b
            // and the escaped quote does not end the quoted part.
            if (c == u'\\' && i + 1 < inner.size())
                current += inner.at(++i);
            else if (c == u'"')
                inQuotes = false;
            else
                current += c;
        } else if (c == u'"') {
            inQuotes = true;
            wasQuoted = true;
        } else if (c == u',') {
            // Blanks are trimmed only from unquoted items: ( a ,"b ") gives "a" and "b " with its
            // trailing space kept.
            items.append(wasQuoted ? current : current.trimmed());
            current.clear();
            wasQuoted = false;
        } else {
            current += c;
        }
    }
    // A quote that is never closed makes the whole list invalid, although items before it are
    // already in the output.
    if (inQuotes)
        return false;
    // The last item has no comma after it, so it is added here. A trailing comma therefore counts:
    // (a,) gives "a" and an empty string.
    items.append(wasQuoted ? current : current.trimmed());
    return true;
}

} // namespace

// Reads an expression of the form [not.]operator.value. For example, not.in.(a,b) sets negate, the
// operator "in" and the values a and b.
bool RestQuery::parseFilter(
    const TableSchema &table, const QString &column, const QString &expression, RestFilter &out, RestError &error)
{
    if (!table.column(column)) {
        error = unknownColumn(table, column);
        return false;
    }
    // Clearing first matters because splitList appends to the values and negate is only ever
    // switched on below.
    out = {};
    out.column = column;
    QString rest = expression;
    if (rest.startsWith(u"not.")) {
        out.negate = true;
        rest = rest.mid(4);
    }
    // Only the first dot separates, so a value may hold dots itself: eq.1.5 is "eq" with the value
    // 1.5. Testing for zero as well as -1 also rejects an empty operator, as in ".5".
    const qsizetype dot = rest.indexOf(u'.');
    if (dot <= 0) {
        error = parseError(QStringLiteral("\"failed to parse filter (%1)\" (line 1, column 1)").arg(expression),
            QStringLiteral("unexpected end of input, expecting operator"));
        return false;
    }
    out.op = rest.left(dot);
    const QString value = rest.mid(dot + 1);
    static const QSet<QString> comparisons = { QStringLiteral("eq"), QStringLiteral("neq"), QStringLiteral("gt"),
        QStringLiteral("gte"), QStringLiteral("lt"), QStringLiteral("lte") };
    // These names must stay in step with the operator map in selectSql, where a name without an
    // entry would produce a condition with no operator.
    if (comparisons.contains(out.op)) {
        out.values = { value };
    } else if (out.op == u"is") {
        // This check is strict because selectSql writes the word straight into the SQL after IS,
        // where a bound parameter is not allowed.
        const QString v = value.toLower();
        if (v != u"null" && v != u"true" && v != u"false" && v != u"unknown") {
            error = parseError(QStringLiteral("\"failed to parse filter (%1)\"").arg(expression),
                QStringLiteral("is accepts null, true, false or unknown"));
            return false;
        }
        out.values = { v };
    } else if (out.op == u"in") {
        if (!splitList(value, out.values)) {
            error = parseError(QStringLiteral("\"failed to parse filter (%1)\"").arg(expression),
                QStringLiteral("in expects a list such as (a,b,c)"));
            return false;
        }
    } else {
        error = parseError(QStringLiteral("\"failed to parse filter (%1)\"").arg(expression),
            QStringLiteral("unknown operator %1").arg(out.op));
        return false;
    }
    return true;
}

// Appends to the output, so terms from a repeated order parameter rank after the earlier ones. For
// example, a.desc.nullslast,b sorts by a downwards with nulls at the end, then by b.
bool RestQuery::parseOrder(const TableSchema &table, const QString &text, QList<RestOrder> &out, RestError &error)
{
    for (const QString &term : text.split(u',')) {
        const QStringList parts = term.trimmed().split(u'.');
        RestOrder order;
        order.column = parts.value(0);
        if (!table.column(order.column)) {
            error = unknownColumn(table, order.column);
            return false;
        }
        // A direction counts only directly after the column name; a.nullsfirst.desc is refused. If
        // both null placements are given, the last one wins.
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QString &p = parts[i];
            if (p == u"asc" && i == 1)
                order.descending = false;
            else if (p == u"desc" && i == 1)
                order.descending = true;
            else if (p == u"nullsfirst")
                order.nulls = RestOrder::First;
            else if (p == u"nullslast")
                order.nulls = RestOrder::Last;
            else {
                error = parseError(QStringLiteral("\"failed to parse order (%1)\"").arg(text),
                    QStringLiteral("expected asc, desc, nullsfirst or nullslast"));
                return false;
            }
        }
        out.append(order);
    }
    return true;
}

bool RestQuery::parseRead(const TableSchema &table, const QueryPairs &query, RestRead &out, RestError &error)
{
    out = {};
    // Only the address is kept, so the schema must outlive the parsed request.
    out.table = &table;
    bool haveSelect = false;
    for (const auto &[key, value] : query) {
        if (key == u"select") {
            haveSelect = true;
            const QString sel = value.trimmed();
            if (sel.isEmpty() || sel == u"*") {
                out.columns.clear();
                continue;
            }
            // The set drops duplicates, and the loop over the schema below fixes the order: for
            // columns a, b, c, a select of "c,a,c" becomes a, c.
            QSet<QString> wanted;
            for (const QString &c : sel.split(u',')) {
                const QString name = c.trimmed();
                if (!table.column(name)) {
                    error = unknownColumn(table, name);
                    return false;
                }
                wanted.insert(name);
            }
            out.columns.clear();
            for (const ColumnSchema &c : table.columns) {
                if (wanted.contains(c.name))
                    out.columns.append(c.name);
            }
        } else if (key == u"order") {
            if (!parseOrder(table, value, out.order, error))
                return false;
        } else if (key == u"limit" || key == u"offset") {
            // Negative numbers are refused here, which leaves them free to mean "no limit" in
            // selectSql. A limit of 0 is accepted and returns no rows.
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            if (!ok || n < 0) {
                error = parseError(QStringLiteral("\"failed to parse %1 (%2)\"").arg(key, value), {});
                return false;
            }
            (key == u"limit" ? out.limit : out.offset) = n;
        } else if (kReservedParams.contains(key)) {
            continue;
        } else {
            // A repeated column adds another filter instead of replacing the first, so
            // x=gte.1&x=lt.5 describes a range.
            RestFilter filter;
            if (!parseFilter(table, key, value, filter, error))
                return false;
            out.filters.append(filter);
        }
    }
    Q_UNUSED(haveSelect);
    // An empty list stands for all columns, whether select was absent, empty or "*".
    if (out.columns.isEmpty()) {
        for (const ColumnSchema &c : table.columns)
            out.columns.append(c.name);
    }
    return true;
}

// Builds the JSON expression for one row. The surrounding query must give its row source the alias
// t, and each name must exist in the table because the lookup result is used unchecked.
QByteArray RestQuery::rowJson(const TableSchema &table, const QStringList &columns)
{
    QByteArray expr = "json_build_object(";
    bool first = true;
    for (const QString &name : columns) {
        const ColumnSchema *c = table.column(name);
        if (!first)
            expr += ", ";
        first = false;
        expr += '\'' + name.toUtf8() + "', ";
        // Timestamps get a fixed text form with six fraction digits and a literal +00:00, instead
        // of PostgreSQL's default JSON form.
        if (c->type == ColumnType::Timestamp)
            expr += "to_char(t." + quoted(name) + " AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.US\"+00:00\"')";
        else
            expr += "t." + quoted(name);
    }
    return expr + ')';
}

// The query returns one row with one JSON array. Filters, order and limit sit in the inner SELECT
// so that they act on table rows; outside it they would act on the single aggregated row. json_agg
// gives NULL for no rows, hence the coalesce to '[]'.
QByteArray RestQuery::selectSql(const RestRead &read, PgParams &params)
{
    const TableSchema &table = *read.table;
    QByteArray sql = "SELECT coalesce(json_agg(s.j), '[]') FROM (SELECT " + rowJson(table, read.columns)
        + " AS j FROM public." + quoted(table.name) + " t";
    QList<QByteArray> conditions;
    // The value is stored before its number is taken because placeholders count from 1. With one
    // parameter already in the list, the next becomes $2. The cast makes the text compare as the
    // column's type.
    auto param = [&params](const QString &value, ColumnType type) {
        params.push_back(value.toUtf8());
        return '$' + QByteArray::number(qsizetype(params.size())) + "::" + TableSchema::sqlType(type);
    };
    for (const RestFilter &f : read.filters) {
        const ColumnSchema *c = table.column(f.column);
        const QByteArray col = "t." + quoted(f.column);
        QByteArray cond;
        if (f.op == u"is") {
            cond = col + " IS " + f.values.first().toUpper().toUtf8();
        } else if (f.op == u"in") {
            // PostgreSQL rejects "IN ()", so an empty list becomes a condition that matches
            // nothing; negated, it matches every row.
            if (f.values.isEmpty()) {
                cond = "false";
            } else {
                QList<QByteArray> items;
                for (const QString &v : f.values)
                    items.append(param(v, c->type));
                cond = col + " IN (" + items.join(", ") + ')';
            }
        } else {
            static const QHash<QString, QByteArray> ops
                = { { QStringLiteral("eq"), "=" }, { QStringLiteral("neq"), "<>" }, { QStringLiteral("gt"), ">" },
                      { QStringLiteral("gte"), ">=" }, { QStringLiteral("lt"), "<" }, { QStringLiteral("lte"), "<=" } };
            cond = col + ' ' + ops.value(f.op) + ' ' + param(f.values.first(), c->type);
        }
        // NOT of a NULL comparison is still NULL, so not.eq.5 leaves out rows where the column is
        // NULL.
        conditions.append(f.negate ? "NOT (" + cond + ')' : cond);
    }
    if (!conditions.isEmpty())
        sql += " WHERE " + conditions.join(" AND ");
    if (!read.order.isEmpty()) {
        QList<QByteArray> terms;
        for (const RestOrder &o : read.order) {
            // With no null placement given, PostgreSQL puts nulls last for ASC and first for DESC.
            QByteArray term = "t." + quoted(o.column) + (o.descending ? " DESC" : " ASC");
            if (o.nulls == RestOrder::First)
                term += " NULLS FIRST";
            else if (o.nulls == RestOrder::Last)
                term += " NULLS LAST";
            terms.append(term);
        }
        sql += " ORDER BY " + terms.join(", ");
    }
    if (read.limit >= 0)
        sql += " LIMIT " + QByteArray::number(read.limit);
    if (read.offset > 0)
        sql += " OFFSET " + QByteArray::number(read.offset);
    return sql + ") s";
}

bool RestQuery::parseUpsert(const TableSchema &table, const QueryPairs &query, const QByteArray &prefer,
    const QByteArray &body, RestUpsert &out, RestError &error)
{
    out = {};
    out.table = &table;
    // Unknown preferences are ignored, and for conflicting ones the last wins.
    for (const QByteArray &item : prefer.split(',')) {
        const QByteArray p = item.trimmed();
        if (p == "resolution=merge-duplicates")
            out.resolution = RestUpsert::MergeDuplicates;
        else if (p == "resolution=ignore-duplicates")
            out.resolution = RestUpsert::IgnoreDuplicates;
        else if (p == "return=representation")
            out.returnRepresentation = true;
        else if (p == "return=minimal" || p == "return=headers-only")
            out.returnRepresentation = false;
    }
    for (const auto &[key, value] : query) {
        if (key == u"on_conflict") {
            // Only id can be accepted, because upsertSql names that column in its conflict clause.
            if (value.trimmed() != u"id") {
                error = { 400, QStringLiteral("42P10"),
                    QStringLiteral("there is no unique or exclusion constraint matching the ON CONFLICT specification"),
                    {} };
                return false;
            }
        } else if (key == u"columns" || key == u"select") {
            // Accepted without effect: the written columns come from the schema, and upsertSql
            // returns full rows.
            continue;
        } else {
            error = parseError(QStringLiteral("unexpected query parameter \"%1\" in an insert").arg(key), {});
            return false;
        }
    }
    QJsonParseError jsonError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &jsonError);
    if (jsonError.error != QJsonParseError::NoError || !(doc.isArray() || doc.isObject())) {
        error = { 400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"),
            jsonError.error != QJsonParseError::NoError ? jsonError.errorString() : QString() };
        return false;
    }
    // A single object is treated as an array of one. An empty array also passes and gives a row
    // count of 0.
    const QJsonArray rows = doc.isArray() ? doc.array() : QJsonArray { doc.object() };
    QSet<QString> keys;
    for (const QJsonValue &row : rows) {
        if (!row.isObject()) {
            error = { 400, QStringLiteral("PGRST102"), QStringLiteral("All object keys must match"),
                QStringLiteral("every item of the array must be an object") };
            return false;
        }
        const QJsonObject object = row.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Refused here because jsonb_to_recordset silently drops keys missing from its column
            // list.
            if (!table.column(it.key())) {
                error = { 400, QStringLiteral("PGRST204"),
                    QStringLiteral("Could not find the '%1' column of '%2' in the schema cache")
                        .arg(it.key(), table.name),
                    {} };
                return false;
            }
            keys.insert(it.key());
        }
    }
    // Every column is written: one left out of a row is stored as NULL, so clearing an optional value on the
    // client clears it here too. Only the owner may be left out everywhere; it then comes from the caller's token.
    for (const ColumnSchema &c : table.columns) {
        if (c.name != u"user_id" || keys.contains(c.name))
            out.columns.append(c.name);
    }
    out.rowCount = int(rows.size());
    out.rowsJson = QJsonDocument(rows).toJson(QJsonDocument::Compact);
    return true;
}

// $1 is the array from rowsJson. The result is one row: the affected rows as JSON, whether at
// least one was newly inserted, and how many there are.
QByteArray RestQuery::upsertSql(const RestUpsert &upsert)
{
    const TableSchema &table = *upsert.table;
    QList<QByteArray> cols;
    QList<QByteArray> defs;
    QList<QByteArray> sets;
    for (const QString &name : upsert.columns) {
        cols.append(quoted(name));
        // jsonb_to_recordset returns untyped records, so the query has to declare each column with
        // its type.
        defs.append(quoted(name) + ' ' + TableSchema::sqlType(table.column(name)->type));
        if (name != u"id")
            sets.append(quoted(name) + " = EXCLUDED." + quoted(name));
    }
    // DO UPDATE needs at least one assignment. Setting id to itself changes no value but still
    // lets RETURNING report the row.
    if (sets.isEmpty())
        sets.append("\"id\" = EXCLUDED.\"id\"");
    QByteArray sql = "WITH up AS (INSERT INTO public." + quoted(table.name) + " AS t ";
    if (cols.isEmpty())
        sql += "SELECT FROM jsonb_array_elements($1::jsonb) ";
    else
        sql += '(' + cols.join(", ") + ") SELECT " + cols.join(", ") + " FROM jsonb_to_recordset($1::jsonb) AS x("
            + defs.join(", ") + ") ";
    // Merging fails if the same id occurs twice in one request, since PostgreSQL will not update a
    // row twice in one statement. Ignoring skips such rows, and RETURNING omits them. With no
    // resolution set, an existing id makes the insert fail.
    if (upsert.resolution == RestUpsert::MergeDuplicates)
        sql += "ON CONFLICT (\"id\") DO UPDATE SET " + sets.join(", ") + ' ';
    else if (upsert.resolution == RestUpsert::IgnoreDuplicates)
        sql += "ON CONFLICT (\"id\") DO NOTHING ";
    QStringList all;
    for (const ColumnSchema &c : table.columns)
        all.append(c.name);
    // xmax is 0 on a freshly inserted row and non-zero on one updated through the conflict clause.
    // If three rows are sent with duplicates ignored and one id exists, the count is 2 and the
    // flag true. bool_or over no rows is NULL, so it is turned into false. The final alias t is
    // the one rowJson relies on.
    sql += "RETURNING t.*, (t.xmax = 0) AS quimbly_inserted) SELECT coalesce(json_agg(" + rowJson(table, all)
        + "), '[]'), coalesce(bool_or(t.quimbly_inserted), false), count(*) FROM up t";
    return sql;
}
