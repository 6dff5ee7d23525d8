#pragma once

#include <QString>
#include <optional>

class SqliteConnection;

/** The store's tables: created in an empty database, checked (version and columns) in an existing one. */
namespace StoreSchema {
inline constexpr auto version = "1.0.0";

/** Creates the tables in an empty database or checks those found; the reason when the database cannot serve. */
[[nodiscard]] std::optional<QString> createOrCheck(const SqliteConnection &connection);
} // namespace StoreSchema
