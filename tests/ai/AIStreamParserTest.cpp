/*
 * Feeds single lines of a streamed AI answer to the parser and compares what comes back, with no
 * server or network. eventData pulls the payload out of a `data:` line; openAILine and
 * anthropicLine take the same kind of raw line and turn it into a Step: a piece of text, the end,
 * or an error. Each test function has a `_data` partner that Qt Test calls first to fill a table,
 * and the body then runs once per row. Rows expecting a default `Step {}` are lines that carry
 * nothing to pass on, damaged ones included.
 */
#include "AIStreamParser.h"

#include <QTest>

using Step = AIStreamParser::Step;
using Kind = AIStreamParser::Step::Kind;

class AIStreamParserTest : public QObject {
    Q_OBJECT

private slots:
    void eventData_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("isData");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("with space") << QByteArray("data: {}") << true << QByteArray("{}");
        QTest::newRow("without space") << QByteArray("data:{}") << true << QByteArray("{}");
        // Whitespace goes from both ends of the payload, tabs as well as spaces, so `data:\t
        // {"a":1} \t` leaves exactly `{"a":1}`.
        QTest::newRow("tabs and trailing spaces")
            << QByteArray("data:\t {\"a\":1} \t") << true << QByteArray("{\"a\":1}");
        // A bare `data:` is still a data line: the optional is set and holds an empty array,
        // unlike the rows below, where it is not set.
        QTest::newRow("empty payload") << QByteArray("data:") << true << QByteArray();
        QTest::newRow("event line") << QByteArray("event: message_stop") << false << QByteArray();
        QTest::newRow("comment") << QByteArray(": ping") << false << QByteArray();
        // The prefix has to begin at the first byte and be in lower case, so neither this row nor
        // the next one counts as data.
        QTest::newRow("leading space") << QByteArray(" data: {}") << false << QByteArray();
        QTest::newRow("upper case") << QByteArray("DATA: {}") << false << QByteArray();
    }

    void eventData()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, isData);
        const auto payload = AIStreamParser::eventData(line);
        QCOMPARE(payload.has_value(), isData);
        // Only data rows may dereference the optional; for the others it is empty, and reading it
        // would be undefined behaviour.
        if (isData)
            QTEST(*payload, "payload");
    }

    void openAILines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Step>("step");
        QTest::newRow("[DONE]") << QByteArray("data: [DONE]") << Step { Kind::end, {} };
        QTest::newRow("[DONE] without space") << QByteArray("data:[DONE]") << Step { Kind::end, {} };
        QTest::newRow("[DONE] padded") << QByteArray("data: [DONE] \t") << Step { Kind::end, {} };
        QTest::newRow("[DONE] outside data") << QByteArray("[DONE]") << Step {};
        // Trimming stops at the payload: spaces inside the content stay, since they separate words
        // between pieces.
        QTest::newRow("content") << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\" hi \"}}]}")
                                 << Step { Kind::piece, " hi " };
        // Only the first choice is read. Its delta is empty here, and the text of the second does
        // not take its place.
        QTest::newRow("first choice only")
            << QByteArray("data: {\"choices\":[{\"delta\":{}},{\"delta\":{\"content\":\"second\"}}]}") << Step {};
        QTest::newRow("empty content") << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"\"}}]}") << Step {};
        QTest::newRow("null content") << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":null}}]}") << Step {};
        QTest::newRow("no choices") << QByteArray("data: {\"choices\":[]}") << Step {};
        QTest::newRow("broken JSON") << QByteArray("data: {\"choices\":[{\"delta\":") << Step {};
        QTest::newRow("content of the wrong type")
            << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":1}}]}") << Step {};
        QTest::newRow("not an object") << QByteArray("data: [1,2]") << Step {};
        QTest::newRow("error object") << QByteArray("data: {\"error\":{\"message\":\"Rate limited\",\"code\":429}}")
                                      << Step { Kind::error, "Rate limited" };
        QTest::newRow("error as text") << QByteArray("data: {\"error\":\"boom\"}") << Step { Kind::error, "boom" };
        // An error without text still gives an error step, with an empty message, so the failure
        // is not mistaken for a line to skip.
        QTest::newRow("error without a message")
            << QByteArray("data: {\"error\":{\"code\":500}}") << Step { Kind::error, {} };
        // There is no `error` key here; `"object":"error"` marks the failure and the message is
        // taken from the top level.
        QTest::newRow("error object of another shape")
            << QByteArray("data: {\"object\":\"error\",\"message\":\"Service unavailable\"}")
            << Step { Kind::error, "Service unavailable" };
        QTest::newRow("null error is no error")
            << QByteArray("data: {\"error\":null,\"choices\":[{\"delta\":{\"content\":\"ok\"}}]}")
            << Step { Kind::piece, "ok" };
        // Text chunks are joined in order, "A" and "B" to "AB", while the "hmm" nested in the
        // thinking chunk stays out.
        QTest::newRow("content chunks, thinking skipped") << QByteArray(
            "data: {\"choices\":[{\"delta\":{\"content\":[{\"type\":\"thinking\",\"thinking\":[{\"type\":"
            "\"text\",\"text\":\"hmm\"}]},{\"type\":\"text\",\"text\":\"A\"},{\"type\":\"text\",\"text\":\"B\"}]}}]}")
                                                          << Step { Kind::piece, "AB" };
        QTest::newRow("only thinking chunks")
            << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":[{\"type\":\"thinking\",\"thinking\":[]}]}}]}")
            << Step {};
        QTest::newRow("chunk that is not an object")
            << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":[\"A\"]}}]}") << Step {};
    }

    void openAILines()
    {
        QFETCH(QByteArray, line);
        QTEST(AIStreamParser::openAILine(line), "step");
    }

    void anthropicLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Step>("step");
        QTest::newRow("text delta") << QByteArray(
            "data: {\"type\":\"content_block_delta\",\"index\":0,\"delta\":{\"type\":\"text_delta\",\"text\":\"Hi\"}}")
                                    << Step { Kind::piece, "Hi" };
        QTest::newRow("message_stop") << QByteArray("data: {\"type\":\"message_stop\"}") << Step { Kind::end, {} };
        // The end comes from the JSON `type` of the data line, as in the row above; the event name
        // alone does nothing.
        QTest::newRow("event line") << QByteArray("event: message_stop") << Step {};
        QTest::newRow("empty text") << QByteArray("data: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\"\"}}")
                                    << Step {};
        QTest::newRow("delta without text")
            << QByteArray("data: {\"type\":\"content_block_delta\",\"delta\":{\"partial_json\":\"{\"}}") << Step {};
        QTest::newRow("missing type") << QByteArray("data: {\"delta\":{\"text\":\"x\"}}") << Step {};
        QTest::newRow("other type with text")
            << QByteArray("data: {\"type\":\"message_delta\",\"delta\":{\"text\":\"x\"}}") << Step {};
        // Without the closing brace the JSON does not parse, so the readable `message_stop` has no
        // effect.
        QTest::newRow("broken JSON") << QByteArray("data: {\"type\":\"message_stop\"") << Step {};
        QTest::newRow("[DONE] is not an Anthropic end") << QByteArray("data: [DONE]") << Step {};
        QTest::newRow("error event") << QByteArray(
            "data: {\"type\":\"error\",\"error\":{\"type\":\"overloaded_error\",\"message\":\"Overloaded\"}}")
                                     << Step { Kind::error, "Overloaded" };
        QTest::newRow("error event without a message")
            << QByteArray("data: {\"type\":\"error\",\"error\":{\"type\":\"api_error\"}}") << Step { Kind::error, {} };
    }

    void anthropicLines()
    {
        QFETCH(QByteArray, line);
        QTEST(AIStreamParser::anthropicLine(line), "step");
    }
};

QTEST_GUILESS_MAIN(AIStreamParserTest)
#include "AIStreamParserTest.moc"
