#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

/**
 * Reading of JSON records where every field is optional but a present field must have its declared type:
 * a missing key or null reads as none, a wrong type throws AIDecodingError naming the field.
 */
namespace StrictJson {

/** Parses bytes that must hold one JSON object. */
[[nodiscard]] QJsonObject parseObject(const QByteArray &bytes);

[[nodiscard]] std::optional<QString> optionalString(const QJsonObject &object, const QString &key, const QString &path);
[[nodiscard]] std::optional<qint64> optionalInteger(const QJsonObject &object, const QString &key, const QString &path);
[[nodiscard]] std::optional<QJsonObject> optionalObject(
    const QJsonObject &object, const QString &key, const QString &path);
[[nodiscard]] std::optional<QJsonArray> optionalArray(
    const QJsonObject &object, const QString &key, const QString &path);
[[nodiscard]] QString requiredString(const QJsonObject &object, const QString &key, const QString &path);

/** Elements of an array that must all be of one type. */
[[nodiscard]] QJsonObject objectAt(const QJsonArray &array, qsizetype index, const QString &path);
[[nodiscard]] QString stringAt(const QJsonArray &array, qsizetype index, const QString &path);
[[nodiscard]] qint64 integerAt(const QJsonArray &array, qsizetype index, const QString &path);

/** Convenience: an optional array of strings / integers. */
[[nodiscard]] std::optional<QStringList> optionalStringArray(
    const QJsonObject &object, const QString &key, const QString &path);
[[nodiscard]] std::optional<QList<qint64>> optionalIntegerArray(
    const QJsonObject &object, const QString &key, const QString &path);

} // namespace StrictJson
