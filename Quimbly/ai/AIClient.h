#pragma once

#include "AIChatMessage.h"
#include "AICompletion.h"
#include "AIProvider.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <qcoro/qcoroasyncgenerator.h>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

/**
 * Sends a conversation to one provider and returns the whole answer or a stream of text pieces. A plain
 * value: every call opens its own request through one shared network access manager. Calls fail with
 * AIError (or AIDecodingError when a whole answer has the wrong shape).
 */
class AIClient {
public:
    AIClient(AIProvider provider, QString apiKey, QString model);

    AIProvider provider;
    QString apiKey;
    QString model;

    /** One request, the whole answer back. */
    [[nodiscard]] QCoro::Task<AICompletion> complete(
        const QList<AIChatMessage> &messages, double temperature, int maxTokens) const;
    /**
     * The answer as pieces of new text, in order. Nothing is sent before the first read; destroying the
     * generator aborts the request. Gemini answers are not streamed: the whole answer comes as one piece.
     * A stream that ends without the provider's end marker fails with AIError::interrupted, one that carries
     * an error event with AIError::streamFailed, one without any text with AIError::emptyCompletion; the
     * pieces delivered before stay with the caller.
     */
    [[nodiscard]] QCoro::AsyncGenerator<QString> stream(
        const QList<AIChatMessage> &messages, double temperature, int maxTokens) const;

    [[nodiscard]] static QString extractErrorMessage(const QByteArray &body);
    /** The one network access manager all AI requests go through (created on first use, in that thread). */
    [[nodiscard]] static QNetworkAccessManager &network();

    /** Seconds a request may stay without progress before it fails. */
    static constexpr int timeoutSeconds = 60;
    /** The time-out requests are made with: `timeoutSeconds` unless changed (tests shorten it). */
    [[nodiscard]] static std::chrono::milliseconds transferTimeout();
    static void setTransferTimeout(std::chrono::milliseconds timeout);
};
