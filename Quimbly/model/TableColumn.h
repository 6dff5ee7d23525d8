#pragma once

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <optional>
#include <type_traits>

#include "SqliteStatement.h"
#include "StoredJson.h"

class IdentityMap;

/**
 * One stored field of a record type: its column in the table and how the value goes in and out. A record type's
 * columns are listed once, and the table, its statements and the row reading are all made from that list.
 */
template <typename T> struct TableColumn {
    const char *name;
    /** Type and constraints, as in CREATE TABLE. */
    const char *definition;
    void (*bind)(SqliteStatement &statement, int index, const T &record);
    /** False when the stored value cannot be taken as it is; records read before are there to link to. */
    bool (*read)(const SqliteStatement &row, int index, T &record, const IdentityMap &records);
    /**
     * Only for a large column that is read on first use rather than when the store opens: the record's flag that
     * says whether it holds the value. A value the record does not hold is never written, so the stored one stays.
     */
    bool &(*loaded)(const T &record) = nullptr;
    /** What a row written without the large value holds (its row had gone from the store). */
    const char *emptyValue = "''";

    [[nodiscard]] bool isLazy() const { return loaded != nullptr; }
};

/** How a field of type V is bound and read; lists and maps are kept as JSON text. */
template <typename V> struct ColumnValue {
    static void bind(SqliteStatement &statement, int index, const V &value) { statement.bind(index, value); }
    static V read(const SqliteStatement &row, int index)
    {
        if constexpr (std::is_same_v<V, QString>)
            return row.text(index);
        else if constexpr (std::is_same_v<V, std::optional<QString>>)
            return row.optionalText(index);
        else if constexpr (std::is_same_v<V, QDateTime>)
            return row.date(index);
        else if constexpr (std::is_same_v<V, bool>)
            return row.boolean(index);
        else
            return row.real(index);
    }
};

template <> struct ColumnValue<QStringList> {
    static void bind(SqliteStatement &statement, int index, const QStringList &value)
    {
        statement.bind(index, StoredJson::fromList(value));
    }
    static QStringList read(const SqliteStatement &row, int index) { return StoredJson::toList(row.bytes(index)); }
};

template <> struct ColumnValue<QMap<QString, QString>> {
    static void bind(SqliteStatement &statement, int index, const QMap<QString, QString> &value)
    {
        statement.bind(index, StoredJson::fromMap(value));
    }
    static QMap<QString, QString> read(const SqliteStatement &row, int index)
    {
        return StoredJson::toMap(row.bytes(index));
    }
};

/** A column that stores one member as it is (member may be one of the record's base). */
template <typename T, auto member> TableColumn<T> storedField(const char *name, const char *definition)
{
    using Value = std::remove_cvref_t<decltype(std::declval<const T &>().*member)>;
    return { name, definition,
        [](SqliteStatement &statement, int index, const T &record) {
            ColumnValue<Value>::bind(statement, index, record.*member);
        },
        [](const SqliteStatement &row, int index, T &record, const IdentityMap &) {
            record.*member = ColumnValue<Value>::read(row, index);
            return true;
        } };
}
