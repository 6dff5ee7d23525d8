#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

/**
 * Reading of JSON records where every field is optional but a present field must have its declared type:
 * a missing key or null reads as none, a wrong type throws AIDecodingError naming the field.
 *
 * The text is read by the JSON grammar alone, stricter than QJsonDocument: control characters inside
 * strings, escaped surrogates without their pair, invalid UTF-8 and numbers beyond a double are refused,
 * and integers keep all 64 bits instead of passing through a double.
 */
namespace StrictJson {

/** Whether bytes are one whole JSON value, the start of one that more bytes could finish, or neither. */
enum class Completeness { complete, incomplete, invalid };

/** One JSON value with white space around it and nothing else; none (and `error` says why) otherwise. */
[[nodiscard]] std::optional<QJsonValue> parse(QByteArrayView bytes, QString *error = nullptr);
[[nodiscard]] Completeness completeness(QByteArrayView bytes);
/** Parses bytes that must hold one JSON object. */
[[nodiscard]] QJsonObject parseObject(const QByteArray &bytes);

[[nodiscard]] std::optional<QString> optionalString(const QJsonObject &object, const QString &key, const QString &path);
[[nodiscard]] std::optional<qint64> optionalInteger(const QJsonObject &object, const QString &key, const QString &path);
[[nodiscard]] std::optional<bool> optionalBool(const QJsonObject &object, const QString &key, const QString &path);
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
