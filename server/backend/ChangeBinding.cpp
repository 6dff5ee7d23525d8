/*
 * Decides which row changes a subscription hears about. parseFilter() splits the filter text into
 * column, operator and values, which matches() then compares with the row of each change, using
 * textOf() for a common spelling. The table must be set before parseFilter() runs, and the event,
 * table and filter before stableId(), which hashes them.
 */
#include "ChangeBinding.h"

#include "TableSchema.h"

#include <QJsonDocument>
#include <QJsonValue>

QString ChangeBinding::textOf(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Seventeen significant digits let the text be read back as exactly the same double, which the
    // range operators in matches() do.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    if (v.isNull() || v.isUndefined())
        return QStringLiteral("null");
    return QString::fromUtf8(QJsonDocument::fromVariant(v.toVariant()).toJson(QJsonDocument::Compact));
}

// Callers must check the returned text before using matches(): after a refused operator, for
// example, the column is set but there is no value to compare with.
QString ChangeBinding::parseFilter(const QString &text)
{
    filter = text;
    if (text.isEmpty())
        return {};
    const qsizetype eq = text.indexOf(u'=');
    // Only the first dot after the equals sign separates, so values may contain dots. For
    // "user_id=eq.a.b", eq is 7 and dot is 10, giving "user_id", "eq" and "a.b".
    const qsizetype dot = text.indexOf(u'.', eq + 1);
    if (eq <= 0 || dot < 0)
        return QStringLiteral("invalid filter: %1").arg(text);
    filterColumn = text.left(eq);
    filterOp = text.mid(eq + 1, dot - eq - 1);
    const QString value = text.mid(dot + 1);
    static const QStringList ops = { QStringLiteral("eq"), QStringLiteral("neq"), QStringLiteral("lt"),
        QStringLiteral("lte"), QStringLiteral("gt"), QStringLiteral("gte"), QStringLiteral("in") };
    if (!ops.contains(filterOp))
        return QStringLiteral("invalid filter operator: %1").arg(filterOp);
    // The list needs its parentheses: "(a, b)" gives "a" and "b", while "()" gives one empty
    // value.
    if (filterOp == u"in") {
        if (!value.startsWith(u'(') || !value.endsWith(u')'))
            return QStringLiteral("invalid filter: %1").arg(text);
        for (const QString &v : value.mid(1, value.size() - 2).split(u','))
            filterValues.append(v.trimmed());
    } else {
        filterValues = { value };
    }
    // The column can be checked only for a table the schema knows. For others it is accepted, and
    // matches() rejects rows that lack it.
    const TableSchema *schema = TableSchema::find(table);
    if (schema && !schema->column(filterColumn))
        return QStringLiteral("invalid filter column: %1").arg(filterColumn);
    return {};
}

bool ChangeBinding::matches(const ChangeEvent &change) const
{
    if (table != u"*" && table != change.table)
        return false;
    if (event != u"*" && event != change.type)
        return false;
    if (filterColumn.isEmpty())
        return true;
    // A deleted row has only its old values. The owner is added from the event, so a filter on
    // user_id works even if the old record omits it.
    QJsonObject row = change.type == u"DELETE" ? change.oldRecord : change.record;
    if (change.type == u"DELETE")
        row.insert(u"user_id", change.userId);
    // A missing column fails every operator, "neq" included; a column that is present but null
    // compares as the text "null".
    if (!row.contains(filterColumn))
        return false;
    const QJsonValue value = row.value(filterColumn);
    const QString actual = textOf(value);
    if (filterOp == u"eq")
        return actual.compare(filterValues.first(), Qt::CaseInsensitive) == 0;
    if (filterOp == u"neq")
        return actual.compare(filterValues.first(), Qt::CaseInsensitive) != 0;
    if (filterOp == u"in") {
        for (const QString &v : filterValues) {
            if (actual.compare(v, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
    int cmp;
    bool okA = false;
    bool okB = false;
    const double a = actual.toDouble(&okA);
    const double b = filterValues.first().toDouble(&okB);
    // Numbers are ordered by value, so 10 is above 9; as text "10" would sort below "9".
    // Everything else is ordered as case-sensitive text, unlike the equality operators above.
    if (value.isDouble() && okA && okB)
        cmp = a < b ? -1 : (a > b ? 1 : 0);
    else
        cmp = actual.compare(filterValues.first());
    if (filterOp == u"lt")
        return cmp < 0;
    if (filterOp == u"lte")
        return cmp <= 0;
    if (filterOp == u"gt")
        return cmp > 0;
    return cmp >= 0;
}

qint64 ChangeBinding::stableId(const QString &schema) const
{
    // FNV-1a over what the binding asks for, cut to 31 bits so every client reads it as a plain integer.
    const QByteArray key = (event + u'|' + schema + u'|' + table + u'|' + filter).toUtf8();
    quint64 h = 14695981039346656037ULL;
    for (const char c : key) {
        h ^= quint8(c);
        h *= 1099511628211ULL;
    }
    // The high bits are folded in before the cut so that they influence the id too. Zero becomes
    // 1, as 0 is the value of a binding that has no id yet.
    const qint64 id = qint64((h ^ (h >> 31)) & 0x7fffffff);
    return id == 0 ? 1 : id;
}
