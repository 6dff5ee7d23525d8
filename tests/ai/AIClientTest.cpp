/*
 * Drives AIClient against scripted answers and checks both directions: the requests it sends, and
 * the texts, token counts, stream pieces and errors it makes of the replies. init starts a new
 * server for each data row and points the provider hosts at it; a test then queues a response,
 * runs the client's task to its end and compares the outcome. Provider hosts and the transfer
 * timeout are static settings shared by the tests, so a test that changes them depends on init or
 * a guard to put them back.
 */
#include "AIClient.h"
#include "AIError.h"
#include "AsyncTestSupport.h"
#include "FakeProviderServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

// The data tables carry these types as columns, which goes through Qt's meta-type system.
Q_DECLARE_METATYPE(AIProvider)
Q_DECLARE_METATYPE(ScriptedResponse)

namespace {

// The second system message stands in the middle of the conversation, so the request rows also
// show where a wire format puts a system text that does not come first.
const QList<AIChatMessage> twoSystemMessages {
    { AIChatMessage::Role::system, "Be brief." },
    { AIChatMessage::Role::user, "Hello" },
    { AIChatMessage::Role::system, "Answer in French." },
    { AIChatMessage::Role::assistant, "Bonjour" },
    { AIChatMessage::Role::user, "Again" },
};

// The quotes and the line break force the client to escape the text when it writes the JSON body.
const QList<AIChatMessage> noSystemMessage { { AIChatMessage::Role::user, "Hi \"there\"\n" } };

QJsonObject fixtureObject(const QString &name)
{
    // Text that does not parse gives an empty object instead of an error here, so a damaged
    // fixture shows up as a failed body comparison.
    return QJsonDocument::fromJson(FakeProviderServer::readFixture(name)).object();
}

/** The HTML error page a gateway in front of the provider answers with. */
ScriptedResponse gatewayPage(int status)
{
    ScriptedResponse response = ScriptedResponse::text(status, FakeProviderServer::readFixture("gateway-page.html"));
    response.contentType = "text/html";
    return response;
}

// Takes its own copy, so a row can wrap a freshly built response in the middle of an expression.
ScriptedResponse cutOff(ScriptedResponse response)
{
    response.cutOff = true;
    return response;
}

/** One chat-completions chunk carrying the text. */
QByteArray openAIChunk(const QByteArray &text)
{
    // The text goes into the JSON unescaped, so callers pass it already escaped: "\\n" in C++ puts
    // \n into the JSON, which the client decodes to a line break. A real line break would split
    // the data line.
    return "data: {\"choices\":[{\"delta\":{\"content\":\"" + text + "\"}}]}\n\n";
}

QByteArray anthropicDelta(const QByteArray &text)
{
    // The event name and the "type" inside the data say the same thing; some rows in streams_data
    // leave out one of them to see which one the client needs.
    return "event: content_block_delta\ndata: {\"type\":\"content_block_delta\",\"index\":0,\"delta\":{\"type\":"
           "\"text_delta\",\"text\":\""
        + text + "\"}}\n\n";
}

// The two end markers. After some text, a stream that closes without its marker has to be reported
// as cut off.
const QByteArray openAIDone = "data: [DONE]\n\n";
const QByteArray anthropicStop = "event: message_stop\ndata: {\"type\":\"message_stop\"}\n\n";

} // namespace

// Every exchange goes over a real socket to a local server that speaks the provider's wire format.
class AIClientTest : public QObject {
    Q_OBJECT

    FakeProviderServer *server = nullptr;

    // The model name matters to the Gemini rows, where it is part of the expected request path.
    AIClient client(AIProvider provider, const QString &model = QStringLiteral("test-model")) const
    {
        return AIClient(provider, QStringLiteral("sk-test"), model);
    }

private slots:
    void init()
    {
        // Qt Test calls this before each data row, so requests counted on the server belong to
        // that row alone. It also overwrites the closed address that transportFailure leaves in
        // the host settings.
        server = new FakeProviderServer(this);
        QVERIFY(server->listen());
        for (auto provider : AIProviders::all)
            AIProviders::setApiHost(provider, server->baseUrl());
    }

    void cleanup()
    {
        // transportFailure deletes the server itself and sets the pointer to null, which makes
        // this delete do nothing.
        delete server;
        server = nullptr;
    }

    void errorDescriptions_data()
    {
        QTest::addColumn<AIProvider>("provider");
        QTest::addColumn<ScriptedResponse>("response");
        QTest::addColumn<QString>("description");

        // The rows cover the places a message is taken from: error.message, a top-level message,
        // error as plain text, and a body that is not JSON. When none of them gives a usable text,
        // the description falls back to the HTTP status.
        QTest::newRow("401 with error.message")
            << AIProvider::openai
            << ScriptedResponse::json(
                   401, "{\"error\":{\"message\":\"Incorrect API key provided.\",\"type\":\"auth\"}}")
            << "AI: Incorrect API key provided.";
        QTest::newRow("500 with empty body")
            << AIProvider::anthropic << ScriptedResponse::json(500, "") << "AI request failed (HTTP 500).";
        QTest::newRow("429 with top-level message")
            << AIProvider::mistral << ScriptedResponse::json(429, "{\"message\":\"Requests rate limit exceeded\"}")
            << "AI: Requests rate limit exceeded";
        QTest::newRow("plain-text body") << AIProvider::google << ScriptedResponse::text(503, "upstream connect error")
                                         << "AI: upstream connect error";
        QTest::newRow("error as text") << AIProvider::xai << ScriptedResponse::json(400, "{\"error\":\"bad model\"}")
                                       << "AI: bad model";
        // The error object has a type but no message. The status is shown then, not the raw JSON.
        QTest::newRow("object without a message")
            << AIProvider::anthropic << ScriptedResponse::json(404, "{\"error\":{\"type\":\"not_found\"}}")
            << "AI request failed (HTTP 404).";
        // Markup is of no use to a reader, so an HTML body is treated like an empty one, unlike
        // the plain-text body above.
        QTest::newRow("HTML error page") << AIProvider::anthropic << gatewayPage(502)
                                         << "AI request failed (HTTP 502).";
        // Guards against shortening: 3000 characters go in, and 3004 are expected with the "AI: "
        // prefix.
        QTest::newRow("long message kept whole")
            << AIProvider::openai
            << ScriptedResponse::json(400, "{\"error\":{\"message\":\"" + QByteArray(3000, 'x') + "\"}}")
            << "AI: " + QString(3000, 'x');
    }

    void errorDescriptions()
    {
        QFETCH(AIProvider, provider);
        QFETCH(ScriptedResponse, response);
        QFETCH(QString, description);
        const QList<AIChatMessage> messages { { AIChatMessage::Role::user, "Hi" } };

        // Each call makes its own request, so the response is queued once here and again before
        // the streamed call.
        server->enqueue(response);
        const auto whole = runTask(client(provider).complete(messages, 0.2, 100));
        QCOMPARE(whole.aiErrorKind(), AIError::Kind::http);
        QCOMPARE(whole.errorText(), description);

        // A streamed call reads the whole error body before failing the same way.
        server->enqueue(response);
        const auto streamed = runTask(collect(client(provider).stream(messages, 0.2, 100)));
        QCOMPARE(streamed.errorText(), description);
    }

    void completions_data()
    {
        // When the error column is filled, completions stops after comparing it, so the empty text
        // and zero counts in those rows are only fillers.
        QTest::addColumn<AIProvider>("provider");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("inputTokens");
        QTest::addColumn<qint64>("outputTokens");
        QTest::addColumn<QString>("error");

        QTest::newRow("anthropic blocks concatenated, blocks without text skipped")
            << AIProvider::anthropic << "anthropic-two-blocks.json"
            << "First part. Second part." << 12LL << 34LL << "";
        // One malformed block fails the whole answer, and the error names its place. Indexes start
        // at 0, so content[1] is the second block.
        QTest::newRow("anthropic block without type")
            << AIProvider::anthropic << "anthropic-block-without-type.json"
            << "" << 0LL << 0LL
            << "decoding: The AI service's answer could not be read: \"content[1].type\" is missing.";
        // A missing choice, a blank text and a null content are three shapes of the same outcome
        // and share one error, so callers do not receive an empty success.
        QTest::newRow("no choices") << AIProvider::openai << "openai-no-choices.json"
                                    << "" << 0LL << 0LL << "The AI returned an empty answer.";
        QTest::newRow("blank answer") << AIProvider::xai << "openai-blank-answer.json"
                                      << "" << 0LL << 0LL << "The AI returned an empty answer.";
        QTest::newRow("null content") << AIProvider::mistral << "openai-null-content.json"
                                      << "" << 0LL << 0LL << "The AI returned an empty answer.";
        // Missing usage is tolerated and counted as zero tokens.
        QTest::newRow("first choice, missing usage") << AIProvider::openai << "openai-without-usage.json"
                                                     << "Hello there." << 0LL << 0LL << "";
        QTest::newRow("usage reported") << AIProvider::xai << "openai-with-usage.json"
                                        << "Grok says hi." << 100LL << 7LL << "";
        // Usage that is present but has the wrong type is a decoding error, even though the answer
        // text might be readable.
        QTest::newRow("usage of the wrong type")
            << AIProvider::mistral << "usage-wrong-type.json"
            << "" << 0LL << 0LL
            << "decoding: The AI service's answer could not be read: \"usage.prompt_tokens\" is not an integer.";
        QTest::newRow("gemini parts of the first candidate") << AIProvider::google << "gemini-parts.json"
                                                             << "Gemini answers." << 21LL << 9LL << "";
        QTest::newRow("gemini missing usage") << AIProvider::google << "gemini-without-usage.json"
                                              << "Only text" << 0LL << 0LL << "";
        // Thought parts must not leak into the text the user sees.
        QTest::newRow("gemini thought parts are not the answer")
            << AIProvider::google << "gemini-thought-parts.json"
            << "Take the train. It is faster." << 12LL << 5LL << "";
        QTest::newRow("gemini blocked answer") << AIProvider::google << "gemini-blocked.json"
                                               << "" << 0LL << 0LL << "The AI returned an empty answer.";
        // Here the content is a list of typed chunks instead of a string; the text chunks are used
        // and the thinking is left out.
        QTest::newRow("mistral content as chunks, thinking skipped")
            << AIProvider::mistral << "mistral-content-chunks.json"
            << "Bonjour \u00e0 tous." << 30LL << 12LL << "";
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; read through
        // a double it would become 9007199254740992. The second count is the largest signed 64-bit
        // value.
        QTest::newRow("usage at the full 64-bit range")
            << AIProvider::openai << "openai-large-usage.json"
            << "Counted." << 9007199254740993LL << 9223372036854775807LL << "";
        // These last three rows send a web page with status 200, once for each of the three answer
        // formats, as each could fail on it in its own way.
        QTest::newRow("anthropic answer that is not JSON")
            << AIProvider::anthropic << "gateway-page.html"
            << "" << 0LL << 0LL << "The AI service returned an unexpected response.";
        QTest::newRow("chat-completions answer that is not JSON")
            << AIProvider::xai << "gateway-page.html"
            << "" << 0LL << 0LL << "The AI service returned an unexpected response.";
        QTest::newRow("gemini answer that is not JSON")
            << AIProvider::google << "gateway-page.html"
            << "" << 0LL << 0LL << "The AI service returned an unexpected response.";
    }

    void completions()
    {
        QFETCH(AIProvider, provider);
        QFETCH(QString, fixture);
        QFETCH(QString, error);
        server->enqueue(ScriptedResponse::fixture(200, fixture));
        const auto outcome = runTask(client(provider).complete(noSystemMessage, 0.2, 100));
        // On a mismatch QCOMPARE leaves the function, so the value below is read only after the
        // call is known to have succeeded.
        QCOMPARE(outcome.errorText(), error);
        if (error.isEmpty()) {
            QTEST(outcome.value->text, "text");
            QTEST(outcome.value->inputTokens, "inputTokens");
            QTEST(outcome.value->outputTokens, "outputTokens");
        }
    }

    void requests_data()
    {
        QTest::addColumn<AIProvider>("provider");
        QTest::addColumn<QList<AIChatMessage>>("messages");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");

        // Each expected body is a whole JSON object from a fixture, so a field too many fails the
        // row just like a missing one.
        QTest::newRow("anthropic, two system messages")
            << AIProvider::anthropic << twoSystemMessages << false << "/v1/messages"
            << fixtureObject("request-anthropic-system.json");
        QTest::newRow("anthropic, no system message, streamed")
            << AIProvider::anthropic << noSystemMessage << true << "/v1/messages"
            << fixtureObject("request-anthropic-stream.json");
        QTest::newRow("openai, system messages kept apart")
            << AIProvider::openai << twoSystemMessages << false << "/v1/chat/completions"
            << fixtureObject("request-openai-system.json");
        QTest::newRow("mistral, streamed") << AIProvider::mistral << noSystemMessage << true << "/v1/chat/completions"
                                           << fixtureObject("request-openai-stream.json");
        QTest::newRow("gemini, two system messages")
            << AIProvider::google << twoSystemMessages << false << "/v1beta/models/test-model:generateContent"
            << fixtureObject("request-gemini-system.json");
        // The streamed Gemini call expects the same generateContent path as the whole one, because
        // its answer is fetched in one piece.
        QTest::newRow("gemini, no system message, streamed")
            << AIProvider::google << noSystemMessage << true << "/v1beta/models/test-model:generateContent"
            << fixtureObject("request-gemini-no-system.json");
    }

    void requests()
    {
        QFETCH(AIProvider, provider);
        QFETCH(QList<AIChatMessage>, messages);
        QFETCH(bool, streamed);
        // The characters +, /, & and = have a meaning in URLs. A key put into the query without
        // encoding would arrive changed or split into several items.
        const QString key = QStringLiteral("key+with/odd&chars=");
        const AIClient aiClient(provider, key, QStringLiteral("test-model"));
        // Gemini gets a whole answer even when the row is streamed; the other providers need
        // events that end with their own marker, or the streamed call would fail as cut off.
        if (provider == AIProvider::google)
            server->enqueue(ScriptedResponse::fixture(200, "gemini-parts.json"));
        else if (provider == AIProvider::anthropic)
            server->enqueue(streamed ? ScriptedResponse::events({ anthropicDelta("Hi"), anthropicStop })
                                     : ScriptedResponse::fixture(200, "anthropic-two-blocks.json"));
        else
            server->enqueue(streamed ? ScriptedResponse::events({ openAIChunk("Hi"), openAIDone })
                                     : ScriptedResponse::fixture(200, "openai-with-usage.json"));

        if (streamed)
            QVERIFY(!runTask(collect(aiClient.stream(messages, 0.2, 1300))).failed());
        else
            QVERIFY(!runTask(aiClient.complete(messages, 0.2, 1300)).failed());

        // Exactly one request also shows that the client did not repeat the call.
        QCOMPARE(server->requests.size(), 1);
        const RecordedRequest &request = server->requests.first();
        QCOMPARE(request.method, "POST");
        QTEST(request.url.path(), "path");
        QCOMPARE(request.headers.value("content-type"), "application/json");
        QTEST(request.json(), "body");

        const QByteArray encodedKey = key.toUtf8();
        switch (provider) {
        case AIProvider::anthropic:
            // The key has its own header here, so a bearer header or a query would mean that it
            // was sent a second way.
            QCOMPARE(request.headers.value("x-api-key"), encodedKey);
            QCOMPARE(request.headers.value("anthropic-version"), "2023-06-01");
            QVERIFY(!request.headers.contains("authorization"));
            QVERIFY(!request.url.hasQuery());
            break;
        case AIProvider::google: {
            // The key travels only as the single "key" query item.
            const QUrlQuery query(request.url);
            // Decoding the items first allows a comparison with the plain key. One item in total
            // proves that "&" and "=" inside the key did not create others.
            QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 1);
            QCOMPARE(query.queryItemValue("key", QUrl::FullyDecoded), key);
            QVERIFY(!request.headers.contains("authorization"));
            QVERIFY(!request.headers.contains("x-api-key"));
            QVERIFY(!request.body.contains(encodedKey));
            for (const QByteArray &value : request.headers)
                QVERIFY(!value.contains("key+with"));
            break;
        }
        // The openai and mistral rows end up here; both send the key as a bearer token and nothing
        // in the URL.
        default:
            QCOMPARE(request.headers.value("authorization"), "Bearer " + encodedKey);
            QVERIFY(!request.url.hasQuery());
        }
    }

    void streams_data()
    {
        QTest::addColumn<AIProvider>("provider");
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QStringList>("expected");

        // The first chunk has only a role and yields no piece. The chunk after [DONE] checks that
        // reading stops at the marker and not at the end of the body.
        QTest::newRow("[DONE] with a space ends the stream")
            << AIProvider::openai
            << QList<QByteArray> { "data: {\"choices\":[{\"delta\":{\"role\":\"assistant\"}}]}\n\n",
                   "data: {\"choices\":[{\"delta\":{\"content\":\"Hel\"}}]}\n\n",
                   "data: {\"choices\":[{\"delta\":{\"content\":\"lo\"}}]}\n\n", "data: [DONE]\n\n",
                   "data: {\"choices\":[{\"delta\":{\"content\":\"after\"}}]}\n\n" }
            << QStringList { "Hel", "lo" };
        // The space after "data:" is optional in the event format, and these lines also lack the
        // blank line that normally closes an event.
        QTest::newRow("[DONE] without a space ends the stream")
            << AIProvider::xai
            << QList<QByteArray> { "data:{\"choices\":[{\"delta\":{\"content\":\"A\"}}]}\n", "data:[DONE]\n",
                   "data:{\"choices\":[{\"delta\":{\"content\":\"B\"}}]}\n" }
            << QStringList { "A" };
        // The line with "one" lacks its last brace, one line is not JSON and one has a number as
        // content. Each is passed over without ending the stream or spoiling the line that
        // follows, and the keep-alive comment yields nothing.
        QTest::newRow("broken JSON lines skipped")
            << AIProvider::mistral
            << QList<QByteArray> { ": keep-alive\n", "data: {\"choices\":[{\"delta\":{\"content\":\"one\"}}]\n",
                   "data: {\"choices\":[{\"delta\":{\"content\":\"two\"}}]}\n", "data: not json\n",
                   "data: {\"choices\":[{\"delta\":{\"content\":7}}]}\n",
                   "data: {\"choices\":[{\"delta\":{\"content\":\"three\"}}]}\n", "data: [DONE]\n" }
            << QStringList { "two", "three" };
        // The cuts fall inside the word "data", between the two UTF-8 bytes of the accented letter
        // (c3 and a9), between CR and LF, and inside [DONE]. Bytes therefore have to be gathered
        // into full lines before they are decoded.
        QTest::newRow("lines and characters split across packets")
            << AIProvider::openai
            << QList<QByteArray> { "da", "ta: {\"choices\":[{\"delta\":{\"content\":\"caf\xc3", "\xa9\"}}]}\r",
                   "\ndata: {\"choices\":[{\"delta\":{\"con", "tent\":\" ok\"}}]}\r\n", "data: [DO", "NE]\r\n" }
            << QStringList { "caf\u00e9", " ok" };
        // The marker has no line end. If the rest of the buffer were dropped at the close, this
        // complete answer would be reported as cut off.
        QTest::newRow("last line unterminated")
            << AIProvider::openai
            << QList<QByteArray> { "data: {\"choices\":[{\"delta\":{\"content\":\"x\"}}]}\n",
                   "data: {\"choices\":[{\"delta\":{\"content\":\"y\"}}]}\n", "data: [DONE]" }
            << QStringList { "x", "y" };
        // An event may spread its JSON over several data lines, which have to be joined before
        // parsing. The first event arrives in one packet, the second in two.
        QTest::newRow("event data over several lines")
            << AIProvider::openai
            << QList<QByteArray> { "data: {\"choices\":[{\"delta\":\ndata: {\"content\":\"Hel\"}}]}\n\n",
                   "data: {\"choices\":\n", "data: [{\"delta\":{\"content\":\"lo\"}}]}\n\n", openAIDone }
            << QStringList { "Hel", "lo" };
        // The line holding the text delta is valid JSON by itself, so a client that parses line by
        // line would take it for an event of its own and lose "Hi".
        QTest::newRow("anthropic event over several lines, one of them a whole object")
            << AIProvider::anthropic
            << QList<QByteArray> { "event: content_block_delta\ndata: {\"type\":\"content_block_delta\",\n",
                   "data: \"delta\":\ndata: {\"type\":\"text_delta\",\"text\":\"Hi\"}\n", "data: }\n\n",
                   anthropicDelta(" there"), anthropicStop }
            << QStringList { "Hi", " there" };
        // Blank pieces are kept until visible text arrives and are then sent together with it, so
        // three chunks become the single piece " \nHi". This makes it possible to report an answer
        // of blanks only as empty.
        QTest::newRow("blank start held back until the text")
            << AIProvider::xai
            << QList<QByteArray> { openAIChunk(" "), openAIChunk("\\n"), openAIChunk("Hi"), openAIDone }
            << QStringList { " \nHi" };
        QTest::newRow("mistral chunks in the delta")
            << AIProvider::mistral
            << QList<QByteArray> { "data: {\"choices\":[{\"delta\":{\"content\":[{\"type\":\"thinking\",\"thinking\":"
                                   "[{\"type\":\"text\",\"text\":\"hmm\"}]}]}}]}\n\n",
                   "data: {\"choices\":[{\"delta\":{\"content\":[{\"type\":\"text\",\"text\":\"Oui\"}]}}]}\n\n",
                   openAIChunk("."), openAIDone }
            << QStringList { "Oui", "." };
        // Only content_block_delta events with text give pieces. A delta without its own type
        // still counts (" there"), an event without a type does not ("no type"), and text after
        // message_stop ("late") is ignored.
        QTest::newRow("anthropic events, message_stop ends the stream")
            << AIProvider::anthropic
            << QList<QByteArray> { "event: message_start\ndata: {\"type\":\"message_start\",\"message\":{}}\n\n",
                   "event: content_block_start\ndata: {\"type\":\"content_block_start\",\"index\":0}\n\n",
                   "event: content_block_delta\ndata: {\"type\":\"content_block_delta\",\"delta\":{\"type\":"
                   "\"text_delta\",\"text\":\"Hi\"}}\n\n",
                   "event: ping\ndata: {\"type\": \"ping\"}\n\n",
                   "data: {\"type\":\"content_block_delta\",\"delta\":{\"type\":\"input_json_delta\","
                   "\"partial_json\":\"{}\"}}\n\n",
                   "data: {\"delta\":{\"text\":\"no type\"}}\n\n",
                   "data: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\" there\"}}\n\n",
                   "event: message_stop\ndata: {\"type\":\"message_stop\"}\n\n",
                   "data: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\"late\"}}\n\n" }
            << QStringList { "Hi", " there" };
        // The list is empty because streams queues a whole-answer fixture for this provider and
        // does not use the pieces.
        QTest::newRow("google answers as one piece")
            << AIProvider::google << QList<QByteArray> {} << QStringList { "Gemini answers." };
    }

    void streams()
    {
        QFETCH(AIProvider, provider);
        QFETCH(QList<QByteArray>, pieces);
        if (provider == AIProvider::google)
            server->enqueue(ScriptedResponse::fixture(200, "gemini-parts.json"));
        else
            server->enqueue(ScriptedResponse::events(pieces, 3));
        const auto outcome = runTask(collect(client(provider).stream(noSystemMessage, 0.5, 1024)));
        // Compared first, so that a failed stream shows its error text before the value is read.
        QCOMPARE(outcome.errorText(), QString());
        QTEST(*outcome.value, "expected");
        if (provider == AIProvider::google)
            QCOMPARE(server->requests.first().url.path(), "/v1beta/models/test-model:generateContent");
    }

    void streamEndings_data()
    {
        QTest::addColumn<AIProvider>("provider");
        QTest::addColumn<ScriptedResponse>("response");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("error");

        const QString cutOffText = "The AI's answer was cut off before it was complete.";
        const QString empty = "The AI returned an empty answer.";
        // The chat-completions providers end with "data: [DONE]", Anthropic with "message_stop". Gemini
        // answers are fetched whole, so a cut shows in the body itself.
        for (const auto provider : { AIProvider::openai, AIProvider::xai, AIProvider::mistral }) {
            // The provider id goes into the row name, since the three providers share the same
            // rows and a failure has to tell them apart.
            const QByteArray name = AIProviders::id(provider).toUtf8();
            // The connection closes in an orderly way and both pieces arrive, yet without the
            // marker the answer counts as incomplete.
            QTest::newRow(name + ": body ends without [DONE]")
                << provider << ScriptedResponse::events({ openAIChunk("Half"), openAIChunk(" an answer") })
                << QStringList { "Half", " an answer" } << cutOffText;
            // Here the transfer itself breaks, and the user should see the same text as for a
            // missing marker.
            QTest::newRow(name + ": connection cut")
                << provider << cutOff(ScriptedResponse::events({ openAIChunk("Half") })) << QStringList { "Half" }
                << cutOffText;
            // The end is correct but nothing was said, so the error is about an empty answer and
            // not about a cut.
            QTest::newRow(name + ": no text, only [DONE]")
                << provider << ScriptedResponse::events({ openAIDone }) << QStringList {} << empty;
        }
        QTest::newRow("anthropic: body ends without message_stop")
            << AIProvider::anthropic << ScriptedResponse::events({ anthropicDelta("Half") }) << QStringList { "Half" }
            << cutOffText;
        QTest::newRow("anthropic: connection cut")
            << AIProvider::anthropic << cutOff(ScriptedResponse::events({ anthropicDelta("Half") }))
            << QStringList { "Half" } << cutOffText;
        QTest::newRow("anthropic: no text")
            << AIProvider::anthropic
            << ScriptedResponse::events(
                   { "event: message_start\ndata: {\"type\":\"message_start\",\"message\":{}}\n\n", anthropicStop })
            << QStringList {} << empty;
        // The empty error text does not mean success: it tells streamEndings to check the kind of
        // error, because the wording depends on where the body was cut.
        QTest::newRow("google: body cut short")
            << AIProvider::google << cutOff(ScriptedResponse::fixture(200, "gemini-parts.json")) << QStringList {}
            << "";
        QTest::newRow("google: blocked answer")
            << AIProvider::google << ScriptedResponse::fixture(200, "gemini-blocked.json") << QStringList {} << empty;

        // The error arrives between some text and a regular end marker. It has to win over the
        // marker, and the text received before it is still delivered.
        QTest::newRow("anthropic: error event")
            << AIProvider::anthropic
            << ScriptedResponse::events({ anthropicDelta("Half"),
                   "event: error\ndata: {\"type\":\"error\",\"error\":{\"type\":\"overloaded_error\","
                   "\"message\":\"Overloaded\"}}\n\n",
                   anthropicStop })
            << QStringList { "Half" } << "AI: Overloaded";
        QTest::newRow("openai: error object")
            << AIProvider::openai
            << ScriptedResponse::events({ openAIChunk("Half"),
                   "data: {\"error\":{\"message\":\"The server had an error.\",\"type\":\"server_error\"}}\n\n",
                   openAIDone })
            << QStringList { "Half" } << "AI: The server had an error.";
        QTest::newRow("xai: error as text, before any text")
            << AIProvider::xai << ScriptedResponse::events({ "data: {\"error\":\"Upstream failure\"}\n\n", openAIDone })
            << QStringList {} << "AI: Upstream failure";
        // This error form has no "error" field: the object is named "error" and the message is at
        // the top level. No marker follows, and the message is still preferred to the cut-off
        // text.
        QTest::newRow("mistral: error object")
            << AIProvider::mistral
            << ScriptedResponse::events({ openAIChunk("Half"),
                   "data: {\"object\":\"error\",\"message\":\"Service unavailable\",\"type\":\"internal_error\"}\n\n" })
            << QStringList { "Half" } << "AI: Service unavailable";

        // There is no marker here either, but no text arrived, so the answer is called empty and
        // not cut off.
        QTest::newRow("openai: empty body")
            << AIProvider::openai << ScriptedResponse::events({}) << QStringList {} << empty;
        // The held-back blanks are not delivered at the end, so the list of pieces stays empty.
        QTest::newRow("xai: blank text only")
            << AIProvider::xai << ScriptedResponse::events({ openAIChunk("  "), openAIChunk("\\n"), openAIDone })
            << QStringList {} << empty;
        // The status says success and no line of the page is an event, so the stream ends without
        // text.
        QTest::newRow("mistral: HTML page with status 200")
            << AIProvider::mistral << gatewayPage(200) << QStringList {} << empty;
    }

    void streamEndings()
    {
        QFETCH(AIProvider, provider);
        QFETCH(ScriptedResponse, response);
        QFETCH(QString, error);
        server->enqueue(response);
        // collectAll returns pieces, error text and kind together as its value, so what arrived
        // before the failure can still be compared.
        const auto outcome = runTask(collectAll(client(provider).stream(noSystemMessage, 0.5, 1024)));
        QTEST(outcome.value->pieces, "pieces");
        if (error.isEmpty()) {
            // A cut whole answer fails as a transfer or as an unreadable body, depending on where it stops.
            QVERIFY2(outcome.value->kind == AIError::Kind::transport
                    || outcome.value->kind == AIError::Kind::invalidResponse,
                qPrintable(outcome.value->error));
        } else {
            QCOMPARE(outcome.value->error, error);
        }
    }

    void timeOuts_data()
    {
        QTest::addColumn<AIProvider>("provider");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<ScriptedResponse>("response");
        QTest::addColumn<QStringList>("pieces");

        // Two ways to hang: a server that does not answer at all, and one that sends a piece and
        // then keeps the connection open without an end marker.
        ScriptedResponse silent;
        silent.silent = true;
        auto stalled = ScriptedResponse::events({ openAIChunk("first") });
        stalled.holdOpen = true;
        QTest::newRow("no answer at all") << AIProvider::anthropic << false << silent << QStringList {};
        QTest::newRow("gemini, no answer at all") << AIProvider::google << false << silent << QStringList {};
        QTest::newRow("stream, no answer at all") << AIProvider::openai << true << silent << QStringList {};
        QTest::newRow("stream stalls after a piece") << AIProvider::xai << true << stalled << QStringList { "first" };
    }

    void timeOuts()
    {
        QFETCH(AIProvider, provider);
        QFETCH(bool, streamed);
        QFETCH(ScriptedResponse, response);
        // The guard exists before the timeout is changed, so the normal value comes back even when
        // a failed comparison leaves the function early. Otherwise later tests would run with 300
        // milliseconds.
        const auto restore
            = qScopeGuard([] { AIClient::setTransferTimeout(std::chrono::seconds(AIClient::timeoutSeconds)); });
        AIClient::setTransferTimeout(std::chrono::milliseconds(300));
        server->enqueue(response);
        const QString expected = "The AI service didn't answer in time.";
        if (streamed) {
            const auto outcome = runTask(collectAll(client(provider).stream(noSystemMessage, 0.5, 1024)));
            // The piece that came before the stall must have been delivered, although the stream
            // then ends in a timeout.
            QTEST(outcome.value->pieces, "pieces");
            QCOMPARE(outcome.value->error, expected);
            QCOMPARE(outcome.value->kind, AIError::Kind::transport);
        } else {
            const auto outcome = runTask(client(provider).complete(noSystemMessage, 0.5, 1024));
            QCOMPARE(outcome.errorText(), expected);
            QCOMPARE(outcome.aiErrorKind(), AIError::Kind::transport);
        }
    }

    void streamIsLazyAndStoppingItAbortsTheRequest()
    {
        auto response = ScriptedResponse::events({ "data: {\"choices\":[{\"delta\":{\"content\":\"first\"}}]}\n",
                                                     "data: {\"choices\":[{\"delta\":{\"content\":\"second\"}}]}\n" },
            20);
        // With the connection held open by the server, a hang-up seen below can only come from the
        // client.
        response.holdOpen = true;
        server->enqueue(response);

        {
            // Creating the stream must not send anything. The wait runs the event loop, so a
            // request started too early would have time to reach the server.
            auto stream = client(AIProvider::openai).stream(noSystemMessage, 0.5, 1024);
            QTest::qWait(50);
            QVERIFY(server->requests.isEmpty());
            // The limit of 1 stops reading after the first piece. The stream is moved into the
            // task, so nothing in this block keeps the request alive afterwards.
            const auto outcome = runTask(collect(std::move(stream), 1));
            QCOMPARE(*outcome.value, QStringList { "first" });
        }
        QSignalSpy hangUp(server, &FakeProviderServer::clientHungUp);
        // The hang-up may have happened before the spy existed, so the counter is looked at first
        // and the signal is awaited only if it is still needed.
        QVERIFY(server->clientHangUps == 1 || hangUp.wait(5000));
        QCOMPARE(server->requests.size(), 1);
    }

    void transportFailure()
    {
        // The address is taken while the server still listens; after the delete nothing answers on
        // that port and connecting fails.
        const QUrl closed = server->baseUrl();
        delete server;
        server = nullptr;
        for (auto provider : AIProviders::all)
            AIProviders::setApiHost(provider, closed);
        const auto whole = runTask(client(AIProvider::anthropic).complete(noSystemMessage, 0.2, 10));
        QCOMPARE(whole.aiErrorKind(), AIError::Kind::transport);
        // The wording comes from the network layer and can differ between systems, so only its
        // presence is checked.
        QVERIFY(!whole.errorText().isEmpty());
        const auto streamed = runTask(collect(client(AIProvider::openai).stream(noSystemMessage, 0.2, 10)));
        QCOMPARE(streamed.aiErrorKind(), AIError::Kind::transport);
    }
};

// Sockets need an event loop but no window system, so the tests run on a core application.
QTEST_GUILESS_MAIN(AIClientTest)
#include "AIClientTest.moc"
