/*
 * Converts string lists and maps to compact JSON text and back; reading never fails, because text
 * that does not parse, or holds the other kind of JSON container, gives an empty result.
 */
#include "StoredJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace StoredJson {

QByteArray fromList(const QStringList &list)
{
    return QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact);
}

QStringList toList(const QByteArray &json)
{
    // An element that is not a string still takes a place, as an empty string: ["a",1] reads as
    // "a" and "".
    QStringList list;
    for (const auto &value : QJsonDocument::fromJson(json).array())
        list.append(value.toString());
    return list;
}

QByteArray fromMap(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QMap<QString, QString> toMap(const QByteArray &json)
{
    QMap<QString, QString> map;
    const auto object = QJsonDocument::fromJson(json).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

} // namespace StoredJson
