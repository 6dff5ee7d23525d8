#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

/** How list and map fields are kept in a single text column: compact JSON, read leniently. */
namespace StoredJson {
[[nodiscard]] QByteArray fromList(const QStringList &list);
/** Anything but an array of strings reads as the strings found, or none. */
[[nodiscard]] QStringList toList(const QByteArray &json);
[[nodiscard]] QByteArray fromMap(const QMap<QString, QString> &map);
[[nodiscard]] QMap<QString, QString> toMap(const QByteArray &json);
} // namespace StoredJson
