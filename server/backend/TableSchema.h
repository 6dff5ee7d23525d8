#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/** SQL type of a synced column; decides casts, JSON shape and timestamp formatting. */
enum class ColumnType { Uuid, Text, Jsonb, Double, Bool, Timestamp };

struct ColumnSchema {
    QString name;
    ColumnType type;
    bool nullable;
};

/** One synced table: its columns in the order rows are written. Every table has `id` and `user_id`. */
struct TableSchema {
    QString name;
    QList<ColumnSchema> columns;

    [[nodiscard]] const ColumnSchema *column(QStringView name) const;

    /** The synced tables, or null for a name that is not one of them. */
    static const TableSchema *find(QStringView name);
    static const QList<TableSchema> &all();
    static QByteArray sqlType(ColumnType type);
    /** The type's short name in the database catalogue (pg_type.typname), as change feeds name column types. */
    static QString typeName(ColumnType type);

    /** Normalises a timestamp text to UTC with six fractional digits, as the REST reads return it. */
    static QString normalizeTimestamp(const QString &text);
};
