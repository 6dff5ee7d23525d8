/*
 * Turns a line or payload of a provider's streamed answer into a Step that tells the reader to
 * deliver text, stop, fail or carry on. The line functions strip the "data:" prefix through
 * eventData and pass the payload to the event function for the same provider. No state is kept
 * between calls, and a payload that fails with AIDecodingError becomes a skip.
 */
#include "AIStreamParser.h"

#include "AIError.h"
#include "AIWireFormat.h"
#include "StrictJson.h"

namespace AIStreamParser {

std::optional<QByteArray> eventData(QByteArrayView line)
{
    static constexpr QByteArrayView prefix("data:");
    if (!line.startsWith(prefix))
        return std::nullopt;
    // Both "data:{}" and "data: {} " give "{}". A bare "data:" gives an empty payload, which is
    // not the same as none.
    QByteArrayView rest = line.sliced(prefix.size());
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isBlank(rest.back()))
        rest.chop(1);
    return rest.toByteArray();
}

Step openAIEvent(QByteArrayView data)
{
    // The end marker is not a JSON object, so it has to be compared before parsing; otherwise it
    // would never be reported as the end.
    if (data == "[DONE]")
        return { Step::Kind::end, {} };
    try {
        const QJsonObject chunk = StrictJson::parseObject(data.toByteArray());
        // Failures after the status line arrive as an error object in place of a chunk.
        const bool failed = chunk.contains(QStringLiteral("error")) && !chunk.value(QStringLiteral("error")).isNull();
        // An "error" member that is null does not fail the stream.
        if (failed || chunk.value(QStringLiteral("object")) == QLatin1String("error")
            || chunk.value(QStringLiteral("type")) == QLatin1String("error"))
            return { Step::Kind::error, AIWireFormat::errorMessage(chunk) };
        const auto choices = StrictJson::optionalArray(chunk, QStringLiteral("choices"), {});
        if (!choices || choices->isEmpty())
            return {};
        const std::optional<QString> content = AIWireFormat::firstChoiceContent(*choices, QStringLiteral("delta"));
        if (content && !content->isEmpty())
            return { Step::Kind::piece, *content };
    } catch (const AIDecodingError &) {
        // An event that does not decode is skipped; the stream goes on.
    }
    return {};
}

Step anthropicEvent(QByteArrayView data)
{
    try {
        const QJsonObject event = StrictJson::parseObject(data.toByteArray());
        const QString type = StrictJson::requiredString(event, QStringLiteral("type"), {});
        if (type == QLatin1String("error"))
            return { Step::Kind::error, AIWireFormat::errorMessage(event) };
        const auto delta = StrictJson::optionalObject(event, QStringLiteral("delta"), {});
        const auto text = delta ? StrictJson::optionalString(*delta, QStringLiteral("text"), QStringLiteral("delta"))
                                : std::nullopt;
        // Other event types can carry a "delta" as well, so the type decides whether its text is
        // delivered.
        if (type == QLatin1String("content_block_delta")) {
            if (text && !text->isEmpty())
                return { Step::Kind::piece, *text };
        } else if (type == QLatin1String("message_stop")) {
            return { Step::Kind::end, {} };
        }
    } catch (const AIDecodingError &) {
        // Skipped like any other undecodable event.
    }
    return {};
}

Step openAILine(QByteArrayView line)
{
    const auto data = eventData(line);
    return data ? openAIEvent(*data) : Step {};
}

Step anthropicLine(QByteArrayView line)
{
    const auto data = eventData(line);
    return data ? anthropicEvent(*data) : Step {};
}

} // namespace AIStreamParser
