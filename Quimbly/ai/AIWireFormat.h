#pragma once

#include "AIChatMessage.h"
#include "AICompletion.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QUrl>
#include <optional>

/**
 * The three wire formats the providers speak: request bodies and the decoding of whole answers. Pure
 * functions; decoding throws AIError::invalidResponse for a body that is not JSON, AIDecodingError for
 * one of the wrong shape and AIError::emptyCompletion for an answer that is blank.
 */
namespace AIWireFormat {

/** Anthropic Messages: system messages joined into "system", the others in "messages". */
[[nodiscard]] QByteArray anthropicRequestBody(
    const QString &model, const QList<AIChatMessage> &messages, double temperature, int maxTokens, bool stream);
/** Chat completions (OpenAI, xAI, Mistral): every message in order, system ones included. */
[[nodiscard]] QByteArray openAIRequestBody(
    const QString &model, const QList<AIChatMessage> &messages, double temperature, int maxTokens, bool stream);
/** Gemini generateContent: the model travels in the URL, system messages in "systemInstruction". */
[[nodiscard]] QByteArray geminiRequestBody(const QList<AIChatMessage> &messages, double temperature, int maxTokens);
/** The models collection + "/<model>:generateContent" with the key as the only query item; none if malformed. */
[[nodiscard]] std::optional<QUrl> geminiURL(const QUrl &endpoint, const QString &model, const QString &apiKey);

[[nodiscard]] AICompletion anthropicCompletion(const QByteArray &body);
[[nodiscard]] AICompletion openAICompletion(const QByteArray &body);
/**
 * The text of a chat-completions `choices` list: `content` of the first choice's `message` (a whole answer) or
 * `delta` (a streamed piece), after checking every choice's fields; throws AIDecodingError on a wrong type.
 * A content given as a list of chunks reads as its text chunks joined.
 */
[[nodiscard]] std::optional<QString> firstChoiceContent(const QJsonArray &choices, const QString &container);
[[nodiscard]] AICompletion geminiCompletion(const QByteArray &body);

/**
 * The most useful text of an error body: error.message, error, message, else the body as UTF-8 text; empty
 * for a body that is not UTF-8 or is a markup page.
 */
[[nodiscard]] QString extractErrorMessage(const QByteArray &body);
/** The same rule for an error object that arrived inside a stream. */
[[nodiscard]] QString errorMessage(const QJsonObject &root);

} // namespace AIWireFormat
