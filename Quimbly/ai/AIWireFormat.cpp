/*
 * Builds the JSON requests for three provider formats and decodes their whole answers into one
 * AICompletion. Each request builder decides where system messages go and how roles are named.
 * Each decoder parses the body through answerObject, gathers the text, reads the token counts and
 * ends in finish, which rejects blank answers. The chat-completions choice reader takes the member
 * name as a parameter, so it serves whole answers and streamed deltas alike. Error bodies take a
 * lenient path that yields a message or an empty string.
 */
#include "AIWireFormat.h"

#include "AIError.h"
#include "StrictJson.h"
#include "TextUnits.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace AIWireFormat {
namespace {

using Role = AIChatMessage::Role;

// Keeps the system messages in their order with a blank line between them: "Be brief" and "Use
// lists" become "Be brief\n\nUse lists". With no system message the result is empty, which the
// callers take as the sign to leave the field out.
QString joinedSystem(const QList<AIChatMessage> &messages)
{
    QStringList parts;
    for (const auto &message : messages)
        if (message.role == Role::system)
            parts.append(message.content);
    return parts.join(QStringLiteral("\n\n"));
}

QByteArray encode(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject roleAndContent(const AIChatMessage &message)
{
    return QJsonObject { { QStringLiteral("role"), AIChatMessage::rawValue(message.role) },
        { QStringLiteral("content"), message.content } };
}

/** A whole answer's body: one that is not JSON at all is an unexpected response, like any other failure. */
QJsonObject answerObject(const QByteArray &body)
{
    const auto value = StrictJson::parse(body);
    if (!value)
        throw AIError::invalidResponse();
    // A body such as "[]" is valid JSON but not an object, so it ends here and not as an invalid
    // response.
    if (!value->isObject())
        throw AIDecodingError(QCoreApplication::translate(
            "AIDecodingError", "The AI service's answer could not be read: it is not a JSON object."));
    return value->toObject();
}

/**
 * A message's "content": text, or a list of chunks of which only the text ones are the answer (reasoning
 * models send their thinking as other chunk types).
 */
std::optional<QString> messageContent(const QJsonObject &holder, const QString &path)
{
    const auto value = holder.value(QStringLiteral("content"));
    // Only an array is read chunk by chunk; a plain string or a missing member goes through the
    // ordinary optional read.
    if (!value.isArray())
        return StrictJson::optionalString(holder, QStringLiteral("content"), path);
    const QJsonArray chunks = value.toArray();
    const QString chunksPath = path + QStringLiteral(".content");
    QString text;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        // The path locates the chunk within the answer, for example
        // "choices[0].message.content[2]".
        const QString chunkPath = QStringLiteral("%1[%2]").arg(chunksPath).arg(i);
        const QJsonObject chunk = StrictJson::objectAt(chunks, i, chunksPath);
        if (StrictJson::optionalString(chunk, QStringLiteral("type"), chunkPath) == QLatin1String("text"))
            text += StrictJson::optionalString(chunk, QStringLiteral("text"), chunkPath).value_or(QString());
    }
    // A list without text chunks gives an empty string, not none.
    return text;
}

// The last step of every whole-answer decoder. The text is trimmed before the blank check, so an
// answer of nothing but line breaks throws emptyCompletion. A token count that was not reported
// becomes 0.
AICompletion finish(const QString &text, std::optional<qint64> input, std::optional<qint64> output)
{
    AICompletion completion;
    completion.text = text.trimmed();
    if (completion.text.isEmpty())
        throw AIError::emptyCompletion();
    completion.inputTokens = input.value_or(0);
    completion.outputTokens = output.value_or(0);
    return completion;
}

} // namespace

QByteArray anthropicRequestBody(
    const QString &model, const QList<AIChatMessage> &messages, double temperature, int maxTokens, bool stream)
{
    QJsonArray turns;
    // System messages are left out of the turns wherever they stand in the list, because this
    // format carries them in the separate "system" field.
    for (const auto &message : messages)
        if (message.role != Role::system)
            turns.append(roleAndContent(message));
    QJsonObject body { { QStringLiteral("model"), model }, { QStringLiteral("max_tokens"), maxTokens },
        { QStringLiteral("temperature"), temperature }, { QStringLiteral("messages"), turns },
        { QStringLiteral("stream"), stream } };
    const QString system = joinedSystem(messages);
    if (!system.isEmpty())
        body.insert(QStringLiteral("system"), system);
    return encode(body);
}

QByteArray openAIRequestBody(
    const QString &model, const QList<AIChatMessage> &messages, double temperature, int maxTokens, bool stream)
{
    // Here a system message is an ordinary turn, so nothing is filtered and roles go out under
    // their raw values.
    QJsonArray turns;
    for (const auto &message : messages)
        turns.append(roleAndContent(message));
    return encode(QJsonObject { { QStringLiteral("model"), model }, { QStringLiteral("messages"), turns },
        { QStringLiteral("temperature"), temperature }, { QStringLiteral("max_tokens"), maxTokens },
        { QStringLiteral("stream"), stream } });
}

QByteArray geminiRequestBody(const QList<AIChatMessage> &messages, double temperature, int maxTokens)
{
    const auto textParts = [](const QString &text) {
        return QJsonArray { QJsonObject { { QStringLiteral("text"), text } } };
    };
    QJsonArray contents;
    for (const auto &message : messages) {
        if (message.role == Role::system)
            continue;
        // Gemini calls the assistant's side "model". System messages were skipped above, so
        // whatever is not an assistant turn goes out as "user".
        contents.append(
            QJsonObject { { QStringLiteral("role"),
                              message.role == Role::assistant ? QStringLiteral("model") : QStringLiteral("user") },
                { QStringLiteral("parts"), textParts(message.content) } });
    }
    QJsonObject body { { QStringLiteral("contents"), contents },
        { QStringLiteral("generationConfig"),
            QJsonObject {
                { QStringLiteral("temperature"), temperature }, { QStringLiteral("maxOutputTokens"), maxTokens } } } };
    const QString system = joinedSystem(messages);
    // Without system text the member is omitted, so no instruction with an empty part is sent.
    if (!system.isEmpty())
        body.insert(
            QStringLiteral("systemInstruction"), QJsonObject { { QStringLiteral("parts"), textParts(system) } });
    return encode(body);
}

std::optional<QUrl> geminiURL(const QUrl &endpoint, const QString &model, const QString &apiKey)
{
    if (!endpoint.isValid() || model.isEmpty())
        return std::nullopt;
    QUrl url = endpoint;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // An endpoint path of "/models" and the model "m" give "/models/m:generateContent"; a trailing
    // slash on the endpoint is not doubled. Setting the query afterwards replaces one the endpoint
    // may have had.
    url.setPath(path + model + QStringLiteral(":generateContent"));
    // Percent-encode the key completely so characters such as '+' or '&' reach the server unchanged.
    url.setQuery(QStringLiteral("key=") + QString::fromLatin1(QUrl::toPercentEncoding(apiKey)), QUrl::StrictMode);
    // The setters report no failure themselves; a part they reject leaves the URL invalid, which
    // only this check notices.
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// Joins the text of all content blocks without a separator. Each block must have a string "type",
// or the whole answer fails to decode, while a block without "text" adds nothing. A missing
// "content" list leaves the text empty and so ends in emptyCompletion.
AICompletion anthropicCompletion(const QByteArray &body)
{
    const QJsonObject root = answerObject(body);
    QString text;
    if (const auto content = StrictJson::optionalArray(root, QStringLiteral("content"), {})) {
        for (qsizetype i = 0; i < content->size(); ++i) {
            const QString path = QStringLiteral("content[%1]").arg(i);
            const QJsonObject block = StrictJson::objectAt(*content, i, QStringLiteral("content"));
            (void)StrictJson::requiredString(block, QStringLiteral("type"), path);
            text += StrictJson::optionalString(block, QStringLiteral("text"), path).value_or(QString());
        }
    }
    const auto usage = StrictJson::optionalObject(root, QStringLiteral("usage"), {});
    // Without a usage object both counts are none, which finish turns into 0.
    const auto tokens = [&](const char *key) -> std::optional<qint64> {
        if (!usage)
            return std::nullopt;
        return StrictJson::optionalInteger(*usage, QString::fromLatin1(key), QStringLiteral("usage"));
    };
    // Reading the counts in separate statements fixes their order, which is unspecified among
    // function arguments. It also puts them before the blank check, so a count of the wrong type
    // is reported even when the text is empty.
    const auto input = tokens("input_tokens");
    const auto output = tokens("output_tokens");
    return finish(text, input, output);
}

// Walks through all choices so that a malformed later one still throws, but returns only what the
// first one held. If the first has no content and the second does, the result is none; the same
// goes for an empty list.
std::optional<QString> firstChoiceContent(const QJsonArray &choices, const QString &container)
{
    std::optional<QString> first;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const QString path = QStringLiteral("choices[%1]").arg(i);
        const QJsonObject choice = StrictJson::objectAt(choices, i, QStringLiteral("choices"));
        const auto holder = StrictJson::optionalObject(choice, container, path);
        const auto content = holder ? messageContent(*holder, path + '.' + container) : std::nullopt;
        if (i == 0)
            first = content;
    }
    return first;
}

AICompletion openAICompletion(const QByteArray &body)
{
    const QJsonObject root = answerObject(body);
    QString text;
    // Missing choices and a first choice without content both become empty text, so finish reports
    // them as an empty completion.
    if (const auto choices = StrictJson::optionalArray(root, QStringLiteral("choices"), {}))
        text = firstChoiceContent(*choices, QStringLiteral("message")).value_or(QString());
    const auto usage = StrictJson::optionalObject(root, QStringLiteral("usage"), {});
    const auto tokens = [&](const char *key) -> std::optional<qint64> {
        if (!usage)
            return std::nullopt;
        return StrictJson::optionalInteger(*usage, QString::fromLatin1(key), QStringLiteral("usage"));
    };
    const auto input = tokens("prompt_tokens");
    const auto output = tokens("completion_tokens");
    return finish(text, input, output);
}

// Checks the parts of every candidate but collects text from the first alone. Parts of
// {"text":"Hm","thought":true} and {"text":"Yes"} give "Yes".
AICompletion geminiCompletion(const QByteArray &body)
{
    const QJsonObject root = answerObject(body);
    QString text;
    if (const auto candidates = StrictJson::optionalArray(root, QStringLiteral("candidates"), {})) {
        for (qsizetype i = 0; i < candidates->size(); ++i) {
            const QString path = QStringLiteral("candidates[%1]").arg(i);
            const QJsonObject candidate = StrictJson::objectAt(*candidates, i, QStringLiteral("candidates"));
            const auto content = StrictJson::optionalObject(candidate, QStringLiteral("content"), path);
            // A candidate may come without content. If that is the first one, the text stays empty
            // and finish throws emptyCompletion.
            if (!content)
                continue;
            const QString contentPath = path + QStringLiteral(".content");
            const auto parts = StrictJson::optionalArray(*content, QStringLiteral("parts"), contentPath);
            if (!parts)
                continue;
            for (qsizetype j = 0; j < parts->size(); ++j) {
                const QJsonObject part = StrictJson::objectAt(*parts, j, contentPath + QStringLiteral(".parts"));
                const QString partPath = contentPath + QStringLiteral(".parts[%1]").arg(j);
                const auto partText = StrictJson::optionalString(part, QStringLiteral("text"), partPath);
                // Thinking models return their reasoning as parts marked "thought"; it is not the answer.
                const bool thought
                    = StrictJson::optionalBool(part, QStringLiteral("thought"), partPath).value_or(false);
                // The test comes after the reads, so fields of later candidates and of thought
                // parts are still checked for their types.
                if (i == 0 && partText && !thought)
                    text += *partText;
            }
        }
    }
    const auto usage = StrictJson::optionalObject(root, QStringLiteral("usageMetadata"), {});
    const auto tokens = [&](const char *key) -> std::optional<qint64> {
        if (!usage)
            return std::nullopt;
        return StrictJson::optionalInteger(*usage, QString::fromLatin1(key), QStringLiteral("usageMetadata"));
    };
    const auto input = tokens("promptTokenCount");
    const auto output = tokens("candidatesTokenCount");
    return finish(text, input, output);
}

// Looks members up without StrictJson, so a value of an unexpected type moves on to the next place
// and does not throw. For example, {"error":{"code":1},"message":"Busy"} has no nested message and
// gives "Busy".
QString errorMessage(const QJsonObject &root)
{
    const QJsonValue nested = root.value(QStringLiteral("error"));
    if (nested.isObject() && nested.toObject().value(QStringLiteral("message")).isString())
        return nested.toObject().value(QStringLiteral("message")).toString();
    if (nested.isString())
        return nested.toString();
    if (root.value(QStringLiteral("message")).isString())
        return root.value(QStringLiteral("message")).toString();
    return {};
}

QString extractErrorMessage(const QByteArray &body)
{
    // A JSON object always ends here, even when it holds no message and the result is empty. Other
    // JSON, such as an array, is treated as plain text below.
    if (const auto value = StrictJson::parse(body); value && value->isObject())
        return errorMessage(value->toObject());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The bytes are converted when the decoder's result becomes a QString, so hasError is
    // meaningful only after this statement. The stateless flag makes a sequence cut off at the end
    // count as an error, since no further call is expected to complete it.
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return {};
    // Gateways and proxies answer with HTML or XML pages; their markup means nothing to the user, and the
    // status alone ("AI request failed (HTTP 502).") says more.
    if (TextUnits::trimWhiteSpace(text).startsWith(QLatin1Char('<')))
        return {};
    return text;
}

} // namespace AIWireFormat
