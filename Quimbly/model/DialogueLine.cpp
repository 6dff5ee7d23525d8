/*
 * Converts dialogue lines to JSON and back, and hashes them. Reading is strict: missing keys are
 * looked for first, then the id and the value types are checked, and the first problem ends the
 * call with a message. The array reader passes each object to the single-line reader and keeps the
 * input order.
 */
#include "DialogueLine.h"

#include <QHashFunctions>

QJsonObject DialogueLine::toJson() const
{
    // Ids are written in upper case without braces; reading takes either case, because
    // QUuid::fromString() ignores it.
    return QJsonObject {
        { QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper() },
        { QStringLiteral("speakerId"), speakerId },
        { QStringLiteral("text"), text },
        { QStringLiteral("start"), start },
        { QStringLiteral("end"), end },
    };
}

std::optional<DialogueLine> DialogueLine::fromJson(const QJsonObject &object, QString *error)
{
    auto fail = [error](const QString &message) -> std::optional<DialogueLine> {
        // Callers that want no reason may pass null.
        if (error)
            *error = message;
        return std::nullopt;
    };
    // A key holding a JSON null passes this test and fails at the type checks below.
    for (const auto *key : { "id", "speakerId", "text", "start", "end" })
        if (!object.contains(QLatin1String(key)))
            return fail(QStringLiteral("dialogue line is missing the key \"%1\"").arg(QLatin1String(key)));

    const auto idValue = object.value(QLatin1String("id"));
    // A value that is not a string becomes the null id, so one test covers both a wrong type and
    // malformed text.
    const QUuid id = idValue.isString() ? QUuid::fromString(idValue.toString()) : QUuid();
    if (id.isNull())
        return fail(QStringLiteral("dialogue line has an invalid \"id\""));
    const auto speaker = object.value(QLatin1String("speakerId"));
    const auto text = object.value(QLatin1String("text"));
    if (!speaker.isString() || !text.isString())
        return fail(QStringLiteral("dialogue line has a non-text \"speakerId\" or \"text\""));
    const auto start = object.value(QLatin1String("start"));
    const auto end = object.value(QLatin1String("end"));
    // JSON has one number type, so 3 is accepted as well as 3.5.
    if (!start.isDouble() || !end.isDouble())
        return fail(QStringLiteral("dialogue line has a non-numeric \"start\" or \"end\""));
    return DialogueLine { id, speaker.toString(), text.toString(), start.toDouble(), end.toDouble() };
}

QJsonArray DialogueLine::toJsonArray(const QList<DialogueLine> &lines)
{
    QJsonArray array;
    for (const auto &line : lines)
        array.append(line.toJson());
    return array;
}

std::optional<QList<DialogueLine>> DialogueLine::fromJsonArray(const QJsonArray &array, QString *error)
{
    QList<DialogueLine> lines;
    lines.reserve(array.size());
    for (const auto &value : array) {
        if (!value.isObject()) {
            if (error)
                *error = QStringLiteral("dialogue line is not an object");
            return std::nullopt;
        }
        auto line = fromJson(value.toObject(), error);
        // fromJson() has already set the error, and the lines read so far are dropped.
        if (!line)
            return std::nullopt;
        lines.append(*line);
    }
    return lines;
}

size_t qHash(const DialogueLine &line, size_t seed) noexcept
{
    // Covers the same five fields as operator==, so equal lines hash alike.
    return qHashMulti(seed, line.id, line.speakerId, line.text, line.start, line.end);
}
