#include "AIClient.h"

#include "AIError.h"
#include "AIStreamParser.h"
#include "AIWireFormat.h"
#include "EventStreamReader.h"
#include "TextUnits.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <atomic>
#include <coroutine>
#include <memory>

namespace {

std::atomic<qint64> transferTimeoutMs = AIClient::timeoutSeconds * 1000;

struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const
    {
        // Nobody waits on the reply any more (awaiters disconnect when destroyed); an unfinished
        // request is aborted so the provider stops sending.
        if (!reply->isFinished())
            reply->abort();
        reply->deleteLater();
    }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

/** Suspends until the reply has headers, new bytes or has finished, whichever the caller waits for. */
class ReplyProgress {
public:
    enum class Until { headers, data, finished };

    ReplyProgress(QNetworkReply *reply, Until until)
        : m_reply(reply)
        , m_until(until)
    {
    }
    // The awaitable may be copied before it suspends; connections exist only while suspended.
    ReplyProgress(const ReplyProgress &other)
        : m_reply(other.m_reply)
        , m_until(other.m_until)
    {
    }
    ReplyProgress &operator=(const ReplyProgress &) = delete;
    ~ReplyProgress() { disconnectAll(); }

    [[nodiscard]] bool await_ready() const { return reached(); }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        const auto check = [this, waiting] {
            if (!reached())
                return;
            disconnectAll();
            waiting.resume();
        };
        m_connections[0] = QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply, check);
        m_connections[1] = QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, check);
        m_connections[2] = QObject::connect(m_reply, &QNetworkReply::finished, m_reply, check);
    }

    void await_resume() const { }

private:
    [[nodiscard]] bool reached() const
    {
        if (m_reply->isFinished())
            return true;
        switch (m_until) {
        case Until::headers:
            return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        case Until::data:
            return m_reply->bytesAvailable() > 0;
        case Until::finished:
            return false;
        }
        return false;
    }

    void disconnectAll()
    {
        for (auto &connection : m_connections)
            QObject::disconnect(connection);
    }

    QNetworkReply *m_reply;
    Until m_until;
    QMetaObject::Connection m_connections[3];
};

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

/** The failure of a transfer. Nothing here aborts a reply that someone still awaits, so a cancelled one timed out. */
AIError transportError(const QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        return AIError::timedOut();
    return AIError::transport(reply->errorString());
}

/** Throws for a reply that failed as a transfer or is not an HTTP answer; returns the HTTP status otherwise. */
int statusOrThrow(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (reply->error() != QNetworkReply::NoError)
            throw transportError(reply);
        throw AIError::invalidResponse();
    }
    return status.toInt();
}

QNetworkRequest jsonRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(int(AIClient::transferTimeout().count()));
    return request;
}

struct PreparedRequest {
    QNetworkRequest request;
    QByteArray body;
};

PreparedRequest anthropicRequest(
    const AIClient &client, const QList<AIChatMessage> &messages, double temperature, int maxTokens, bool stream)
{
    PreparedRequest prepared { jsonRequest(AIProviders::endpoint(client.provider)),
        AIWireFormat::anthropicRequestBody(client.model, messages, temperature, maxTokens, stream) };
    prepared.request.setRawHeader("x-api-key", client.apiKey.toUtf8());
    prepared.request.setRawHeader("anthropic-version", "2023-06-01");
    return prepared;
}

PreparedRequest openAIRequest(
    const AIClient &client, const QList<AIChatMessage> &messages, double temperature, int maxTokens, bool stream)
{
    PreparedRequest prepared { jsonRequest(AIProviders::endpoint(client.provider)),
        AIWireFormat::openAIRequestBody(client.model, messages, temperature, maxTokens, stream) };
    prepared.request.setRawHeader("Authorization", "Bearer " + client.apiKey.toUtf8());
    return prepared;
}

PreparedRequest geminiRequest(
    const AIClient &client, const QList<AIChatMessage> &messages, double temperature, int maxTokens)
{
    const auto url = AIWireFormat::geminiURL(AIProviders::endpoint(client.provider), client.model, client.apiKey);
    if (!url)
        throw AIError::invalidResponse();
    return { jsonRequest(*url), AIWireFormat::geminiRequestBody(messages, temperature, maxTokens) };
}

// Coroutines below take their inputs by reference from a named local of the awaiting caller and keep
// temporaries out of co_await expressions: GCC 12 destroys such temporaries twice when the awaited call throws.

/** Sends the request and returns the whole body of a 2xx answer. */
QCoro::Task<QByteArray> fetchBody(const PreparedRequest &prepared)
{
    ReplyPtr reply(AIClient::network().post(prepared.request, prepared.body));
    ReplyProgress finished(reply.get(), ReplyProgress::Until::finished);
    co_await finished;
    const QByteArray body = reply->readAll();
    const int status = statusOrThrow(reply.get());
    if (!isSuccess(status))
        throw AIError::http(status, AIWireFormat::extractErrorMessage(body));
    if (reply->error() != QNetworkReply::NoError)
        throw transportError(reply.get());
    co_return body;
}

/** Sends the request and returns the reply once a 2xx status has arrived; its body is still streaming in. */
QCoro::Task<ReplyPtr> openStream(const PreparedRequest &prepared)
{
    ReplyPtr reply(AIClient::network().post(prepared.request, prepared.body));
    ReplyProgress headers(reply.get(), ReplyProgress::Until::headers);
    co_await headers;
    const int status = statusOrThrow(reply.get());
    if (!isSuccess(status)) {
        ReplyProgress finished(reply.get(), ReplyProgress::Until::finished);
        co_await finished;
        throw AIError::http(status, AIWireFormat::extractErrorMessage(reply->readAll()));
    }
    co_return reply;
}

QCoro::Task<AICompletion> completeImpl(
    AIClient client, QList<AIChatMessage> messages, double temperature, int maxTokens)
{
    switch (client.provider) {
    case AIProvider::anthropic: {
        const PreparedRequest prepared = anthropicRequest(client, messages, temperature, maxTokens, false);
        const QByteArray body = co_await fetchBody(prepared);
        co_return AIWireFormat::anthropicCompletion(body);
    }
    case AIProvider::google: {
        const PreparedRequest prepared = geminiRequest(client, messages, temperature, maxTokens);
        const QByteArray body = co_await fetchBody(prepared);
        co_return AIWireFormat::geminiCompletion(body);
    }
    case AIProvider::openai:
    case AIProvider::xai:
    case AIProvider::mistral:
        break;
    }
    const PreparedRequest prepared = openAIRequest(client, messages, temperature, maxTokens, false);
    const QByteArray body = co_await fetchBody(prepared);
    co_return AIWireFormat::openAICompletion(body);
}

QCoro::AsyncGenerator<QString> streamImpl(
    AIClient client, QList<AIChatMessage> messages, double temperature, int maxTokens)
{
    if (client.provider == AIProvider::google) {
        AICompletion completion = co_await client.complete(messages, temperature, maxTokens);
        co_yield completion.text;
        co_return;
    }

    const bool anthropic = client.provider == AIProvider::anthropic;
    const PreparedRequest prepared = anthropic ? anthropicRequest(client, messages, temperature, maxTokens, true)
                                               : openAIRequest(client, messages, temperature, maxTokens, true);
    ReplyPtr reply = co_await openStream(prepared);
    const auto parse = anthropic ? &AIStreamParser::anthropicEvent : &AIStreamParser::openAIEvent;

    // Only the provider's end marker makes an answer whole: a body that simply stops was cut off. Leading
    // blank pieces are held back so that an answer without text delivers nothing and fails like complete().
    EventStreamReader events;
    QString blankStart;
    bool hasText = false;
    bool ended = false;
    bool bodyEnded = false;
    while (!ended && !bodyEnded) {
        events.append(reply->readAll());
        bodyEnded = reply->isFinished() && reply->bytesAvailable() == 0;
        if (bodyEnded)
            events.finish();
        while (!ended) {
            const auto data = events.takeData();
            if (!data)
                break;
            AIStreamParser::Step step = parse(*data);
            switch (step.kind) {
            case AIStreamParser::Step::Kind::skip:
                break;
            case AIStreamParser::Step::Kind::end:
                ended = true;
                break;
            case AIStreamParser::Step::Kind::error:
                throw AIError::streamFailed(step.text);
            case AIStreamParser::Step::Kind::piece:
                if (hasText) {
                    co_yield step.text;
                } else {
                    blankStart += step.text;
                    if (!TextUnits::trimWhiteSpace(blankStart).isEmpty()) {
                        hasText = true;
                        co_yield std::exchange(blankStart, QString());
                    }
                }
                break;
            }
        }
        if (!ended && !bodyEnded) {
            ReplyProgress data(reply.get(), ReplyProgress::Until::data);
            co_await data;
        }
    }
    // A connection that closes mid-body is reported either as a plain end or as closed by the remote host,
    // depending on where the cut falls; both are the same cut-off answer.
    if (!ended && reply->error() != QNetworkReply::NoError && reply->error() != QNetworkReply::RemoteHostClosedError)
        throw transportError(reply.get());
    if (!hasText)
        throw AIError::emptyCompletion();
    if (!ended)
        throw AIError::interrupted();
}

} // namespace

AIClient::AIClient(AIProvider provider, QString apiKey, QString model)
    : provider(provider)
    , apiKey(std::move(apiKey))
    , model(std::move(model))
{
}

// Not coroutines themselves: the implementations take copies, so callers may pass temporaries.
QCoro::Task<AICompletion> AIClient::complete(
    const QList<AIChatMessage> &messages, double temperature, int maxTokens) const
{
    return completeImpl(*this, messages, temperature, maxTokens);
}

QCoro::AsyncGenerator<QString> AIClient::stream(
    const QList<AIChatMessage> &messages, double temperature, int maxTokens) const
{
    return streamImpl(*this, messages, temperature, maxTokens);
}

QString AIClient::extractErrorMessage(const QByteArray &body)
{
    return AIWireFormat::extractErrorMessage(body);
}

std::chrono::milliseconds AIClient::transferTimeout()
{
    return std::chrono::milliseconds(transferTimeoutMs.load());
}

void AIClient::setTransferTimeout(std::chrono::milliseconds timeout)
{
    transferTimeoutMs = timeout.count();
}

QNetworkAccessManager &AIClient::network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}
