/*
 * Holds the fixed catalogue of synced tables and answers lookups of tables, columns and type names
 * from it. makeTables runs once, on the first call of all, and the list stays unchanged for the
 * life of the process, so the pointers that find and column return into it stay valid.
 * normalizeTimestamp stands apart from the catalogue and rewrites a timestamp text into one fixed
 * UTC form.
 */
#include "TableSchema.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

QList<TableSchema> makeTables()
{
    using T = ColumnType;
    // These two columns open each table's list. Columns are not nullable unless col is given true.
    const ColumnSchema id { QStringLiteral("id"), T::Uuid, false };
    const ColumnSchema userId { QStringLiteral("user_id"), T::Uuid, false };
    auto col = [](const char *name, ColumnType type, bool nullable = false) {
        return ColumnSchema { QString::fromLatin1(name), type, nullable };
    };
    return {
        { QStringLiteral("notes"),
            { id, userId, col("title", T::Text), col("transcript", T::Text), col("dialogue", T::Jsonb),
                col("speaker_names", T::Jsonb), col("bullets", T::Jsonb), col("summary", T::Text, true),
                col("topics", T::Jsonb), col("detected_language", T::Text, true), col("detected_languages", T::Jsonb),
                col("duration_seconds", T::Double), col("created_at", T::Timestamp), col("updated_at", T::Timestamp),
                col("deleted_at", T::Timestamp, true) } },
        { QStringLiteral("action_items"),
            { id, userId, col("note_id", T::Uuid, true), col("text", T::Text), col("is_done", T::Bool),
                col("status_raw", T::Text), col("created_at", T::Timestamp), col("updated_at", T::Timestamp),
                col("deleted_at", T::Timestamp, true) } },
        { QStringLiteral("insights"),
            { id, userId, col("kind_raw", T::Text), col("title", T::Text), col("detail", T::Text),
                col("note_refs", T::Jsonb), col("is_read", T::Bool), col("created_at", T::Timestamp),
                col("updated_at", T::Timestamp), col("deleted_at", T::Timestamp, true) } },
        { QStringLiteral("devices"),
            { id, userId, col("name", T::Text), col("platform", T::Text), col("model", T::Text, true),
                col("app_version", T::Text, true), col("last_seen_at", T::Timestamp) } },
    };
}

} // namespace

const QList<TableSchema> &TableSchema::all()
{
    static const QList<TableSchema> tables = makeTables();
    return tables;
}

const TableSchema *TableSchema::find(QStringView name)
{
    // The match is exact and case-sensitive, so "Notes" finds nothing. With four tables a linear
    // search is enough.
    for (const TableSchema &t : all()) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

const ColumnSchema *TableSchema::column(QStringView name) const
{
    for (const ColumnSchema &c : columns) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

QByteArray TableSchema::sqlType(ColumnType type)
{
    // The result is SQL text. There is no default branch, so a compiler can warn when a new enum
    // value is not handled; the return after the switch covers values outside the enum.
    switch (type) {
    case ColumnType::Uuid:
        return "uuid";
    case ColumnType::Text:
        return "text";
    case ColumnType::Jsonb:
        return "jsonb";
    case ColumnType::Double:
        return "double precision";
    case ColumnType::Bool:
        return "boolean";
    case ColumnType::Timestamp:
        return "timestamptz";
    }
    return "text";
}

QString TableSchema::typeName(ColumnType type)
{
    // Differs from sqlType for two types: the catalogue says float8 and bool where SQL text says
    // double precision and boolean.
    switch (type) {
    case ColumnType::Uuid:
        return QStringLiteral("uuid");
    case ColumnType::Text:
        return QStringLiteral("text");
    case ColumnType::Jsonb:
        return QStringLiteral("jsonb");
    case ColumnType::Double:
        return QStringLiteral("float8");
    case ColumnType::Bool:
        return QStringLiteral("bool");
    case ColumnType::Timestamp:
        return QStringLiteral("timestamptz");
    }
    return QStringLiteral("text");
}

QString TableSchema::normalizeTimestamp(const QString &text)
{
    // Accepts "T" or a space between date and time, up to nine fractional digits, and an offset
    // such as Z, +02, +0200 or +02:00. A text without an offset is read as UTC.
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2}:\d{2})(?:\.(\d{1,9}))?(Z|[+-]\d{2}(?::?\d{2})?)?$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return text;
    QString offset = m.captured(4);
    int offsetSeconds = 0;
    if (!offset.isEmpty() && offset != u"Z") {
        const int sign = offset.startsWith(u'-') ? -1 : 1;
        // With the colon gone, "-05:30" is "-0530", giving -(5 * 3600 + 30 * 60) = -19800 seconds.
        // For "+02" the minutes are an empty text, which converts to 0.
        offset.remove(u':');
        offsetSeconds = sign * (offset.mid(1, 2).toInt() * 3600 + offset.mid(3, 2).toInt() * 60);
    }
    const QDateTime dt(QDate::fromString(m.captured(1), Qt::ISODate), QTime::fromString(m.captured(2), Qt::ISODate),
        QTimeZone(offsetSeconds));
    // The pattern checks digits only, so month 13 gets this far and is returned unchanged.
    if (!dt.isValid())
        return text;
    // The fraction is padded or cut as text, without rounding: "12" becomes "120000" and
    // "123456789" becomes "123456". "2024-01-02 03:04:05.12+02" thus ends as
    // "2024-01-02T01:04:05.120000+00:00".
    const QString micros = (m.captured(3) + QStringLiteral("000000")).left(6);
    return dt.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'.' + micros + QStringLiteral("+00:00");
}
