#pragma once

#include <QByteArray>
#include <QStringList>

#include "SqliteStatement.h"
#include "TableColumn.h"

/**
 * The SQL and row mapping of one record type, made from its column list (Table: NoteTable, ActionItemTable,
 * InsightTable). Every table starts with the record's id as its primary key.
 */
template <typename Table> class RecordTable {
public:
    using RecordType = typename Table::RecordType;

    [[nodiscard]] static QByteArray createSql()
    {
        QByteArray sql = QByteArray("CREATE TABLE ") + Table::name + " (id TEXT PRIMARY KEY NOT NULL";
        for (const auto &column : Table::columns())
            sql += QByteArray(", ") + column.name + ' ' + column.definition;
        sql += ");\n";
        for (const char *statement : Table::extraSchema)
            sql += QByteArray(statement) + ";\n";
        return sql;
    }

    [[nodiscard]] static QStringList columnNames()
    {
        QStringList names { QStringLiteral("id") };
        for (const auto &column : Table::columns())
            names.append(QLatin1String(column.name));
        return names;
    }

    /** The id, then every column read when the store opens, in stored order. */
    [[nodiscard]] static const QByteArray &selectSql()
    {
        static const QByteArray sql = [] {
            QByteArray sql = "SELECT id";
            for (const auto &column : Table::columns())
                if (!column.isLazy())
                    sql += QByteArray(", ") + column.name;
            return sql + " FROM " + Table::name + " ORDER BY rowid";
        }();
        return sql;
    }

    /** The large columns of the row whose id is ?1. */
    [[nodiscard]] static const QByteArray &bodySql()
    {
        static const QByteArray sql = [] {
            QByteArrayList names;
            for (const auto &column : Table::columns())
                if (column.isLazy())
                    names.append(column.name);
            return "SELECT " + names.join(", ") + " FROM " + Table::name + " WHERE id = ?1";
        }();
        return sql;
    }

    /** Inserts the row, or updates every column of the stored one; a large value bound as null is left as stored. */
    [[nodiscard]] static const QByteArray &upsertSql()
    {
        static const QByteArray sql = [] {
            QByteArrayList names { "id" };
            QByteArrayList values { "?1" };
            QByteArrayList updates;
            int parameter = 2;
            for (const auto &column : Table::columns()) {
                const QByteArray name(column.name);
                const QByteArray value = '?' + QByteArray::number(parameter++);
                names.append(name);
                if (column.isLazy()) {
                    values.append("ifnull(" + value + ", " + column.emptyValue + ')');
                    updates.append(name + " = ifnull(" + value + ", " + name + ')');
                } else {
                    values.append(value);
                    updates.append(name + " = excluded." + name);
                }
            }
            return QByteArray("INSERT INTO ") + Table::name + " (" + names.join(", ") + ") VALUES (" + values.join(", ")
                + ") ON CONFLICT(id) DO UPDATE SET " + updates.join(", ");
        }();
        return sql;
    }

    [[nodiscard]] static const QByteArray &deleteSql()
    {
        static const QByteArray sql = QByteArray("DELETE FROM ") + Table::name + " WHERE id = ?1";
        return sql;
    }

    /** Binds the record to upsertSql(). */
    static void bind(SqliteStatement &statement, const RecordType &record)
    {
        statement.bind(1, record.id());
        int parameter = 2;
        for (const auto &column : Table::columns()) {
            if (column.isLazy() && !column.loaded(record))
                statement.bindNull(parameter);
            else
                column.bind(statement, parameter, record);
            ++parameter;
        }
    }

    /** A new record from a row of selectSql(); its large values are left to readBody(). */
    [[nodiscard]] static RecordType *read(const SqliteStatement &row, const IdentityMap &records)
    {
        auto *record = Table::create(row.uuid(0));
        int index = 1;
        for (const auto &column : Table::columns()) {
            if (column.isLazy())
                column.loaded(*record) = false;
            else
                (void)column.read(row, index++, *record, records);
        }
        return record;
    }

    /**
     * Reads the large values the record does not hold yet from a row of bodySql(); the names of the columns whose
     * stored value could not be read (those stay unloaded).
     */
    [[nodiscard]] static QStringList readBody(
        const SqliteStatement &row, RecordType &record, const IdentityMap &records)
    {
        QStringList unreadable;
        int index = 0;
        for (const auto &column : Table::columns()) {
            if (!column.isLazy())
                continue;
            if (!column.loaded(record)) {
                if (column.read(row, index, record, records))
                    column.loaded(record) = true;
                else
                    unreadable.append(QLatin1String(column.name));
            }
            ++index;
        }
        return unreadable;
    }

    [[nodiscard]] static bool isBodyLoaded(const RecordType &record)
    {
        for (const auto &column : Table::columns())
            if (column.isLazy() && !column.loaded(record))
                return false;
        return true;
    }
};
