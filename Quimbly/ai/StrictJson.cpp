#include "StrictJson.h"

#include "AIError.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

namespace StrictJson {
namespace {

QString join(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + '.' + key;
}

[[noreturn]] void wrongType(const QString &field, const char *expected)
{
    throw AIDecodingError(QStringLiteral("The AI service's answer could not be read: \"%1\" is not %2.")
                              .arg(field, QString::fromLatin1(expected)));
}

std::optional<QJsonValue> present(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isNull() || it->isUndefined())
        return std::nullopt;
    return *it;
}

std::optional<qint64> integerOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || std::abs(number) > 9.007199254740992e15)
        return std::nullopt;
    return static_cast<qint64>(number);
}

} // namespace

QJsonObject parseObject(const QByteArray &bytes)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw AIDecodingError(QStringLiteral("The AI service's answer could not be read: %1 at offset %2.")
                                  .arg(error.errorString())
                                  .arg(error.offset));
    if (!document.isObject())
        throw AIDecodingError(QStringLiteral("The AI service's answer could not be read: it is not a JSON object."));
    return document.object();
}

std::optional<QString> optionalString(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isString())
        wrongType(join(path, key), "text");
    return value->toString();
}

std::optional<qint64> optionalInteger(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    const auto integer = integerOf(*value);
    if (!integer)
        wrongType(join(path, key), "an integer");
    return integer;
}

std::optional<QJsonObject> optionalObject(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isObject())
        wrongType(join(path, key), "an object");
    return value->toObject();
}

std::optional<QJsonArray> optionalArray(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isArray())
        wrongType(join(path, key), "an array");
    return value->toArray();
}

QString requiredString(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto value = optionalString(object, key, path);
    if (!value)
        throw AIDecodingError(
            QStringLiteral("The AI service's answer could not be read: \"%1\" is missing.").arg(join(path, key)));
    return *value;
}

QJsonObject objectAt(const QJsonArray &array, qsizetype index, const QString &path)
{
    const QJsonValue value = array.at(index);
    if (!value.isObject())
        wrongType(QStringLiteral("%1[%2]").arg(path).arg(index), "an object");
    return value.toObject();
}

QString stringAt(const QJsonArray &array, qsizetype index, const QString &path)
{
    const QJsonValue value = array.at(index);
    if (!value.isString())
        wrongType(QStringLiteral("%1[%2]").arg(path).arg(index), "text");
    return value.toString();
}

qint64 integerAt(const QJsonArray &array, qsizetype index, const QString &path)
{
    const auto integer = integerOf(array.at(index));
    if (!integer)
        wrongType(QStringLiteral("%1[%2]").arg(path).arg(index), "an integer");
    return *integer;
}

std::optional<QStringList> optionalStringArray(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto array = optionalArray(object, key, path);
    if (!array)
        return std::nullopt;
    QStringList strings;
    strings.reserve(array->size());
    for (qsizetype i = 0; i < array->size(); ++i)
        strings.append(stringAt(*array, i, join(path, key)));
    return strings;
}

std::optional<QList<qint64>> optionalIntegerArray(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto array = optionalArray(object, key, path);
    if (!array)
        return std::nullopt;
    QList<qint64> integers;
    integers.reserve(array->size());
    for (qsizetype i = 0; i < array->size(); ++i)
        integers.append(integerAt(*array, i, join(path, key)));
    return integers;
}

} // namespace StrictJson
