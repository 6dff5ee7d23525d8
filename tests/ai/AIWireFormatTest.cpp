/*
 * Checks the texts a user gets to see when an AI request fails, and the address built for Gemini
 * requests. extractErrorMessage searches a response body for a readable message, and the
 * description tests pin the exact wording AIError gives each kind of failure. Everything is
 * computed in memory; no request is sent.
 */
#include "AIWireFormat.h"
#include "AIError.h"

#include <QTest>
#include <QUrlQuery>

class AIWireFormatTest : public QObject {
    Q_OBJECT

private slots:
    void extractErrorMessage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("error.message") << QByteArray("{\"error\":{\"message\":\"Invalid key\",\"code\":401}}")
                                       << "Invalid key";
        QTest::newRow("error as text") << QByteArray("{\"error\":\"quota exceeded\"}") << "quota exceeded";
        QTest::newRow("top-level message") << QByteArray("{\"message\":\"slow down\"}") << "slow down";
        // When both places hold a text, the nested one wins; the top-level message is only the
        // fallback.
        QTest::newRow("error.message wins")
            << QByteArray("{\"error\":{\"message\":\"inner\"},\"message\":\"outer\"}") << "inner";
        // A message that is not a string is passed over instead of converted, so 42 gives way to
        // "outer".
        QTest::newRow("error object without text message")
            << QByteArray("{\"error\":{\"message\":42},\"message\":\"outer\"}") << "outer";
        // A JSON object without a known field gives an empty text, not its raw JSON.
        QTest::newRow("object with nothing usable") << QByteArray("{\"detail\":\"x\"}") << "";
        QTest::newRow("empty body") << QByteArray() << "";
        // A body that is not JSON comes back unchanged, down to the trailing newline.
        QTest::newRow("plain text") << QByteArray("Bad Gateway\n") << "Bad Gateway\n";
        QTest::newRow("JSON array as text") << QByteArray("[1]") << "[1]";
        // The bytes 0xff and 0xfe never occur in valid UTF-8; the whole body is dropped, including
        // the readable " oops".
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe oops") << "";
        // Leading whitespace does not hide a page: the newline and two spaces before the doctype
        // are skipped when looking for markup.
        QTest::newRow("HTML page") << QByteArray(
            "\n  <!DOCTYPE html>\n<html><body><h1>502 Bad Gateway</h1></body></html>")
                                   << "";
        QTest::newRow("bare HTML") << QByteArray("<html><body>Service Unavailable</body></html>") << "";
        QTest::newRow("text mentioning markup later")
            << QByteArray("Use <model> names only") << "Use <model> names only";
    }

    void extractErrorMessage()
    {
        QFETCH(QByteArray, body);
        QTEST(AIWireFormat::extractErrorMessage(body), "message");
    }

    void errorDescriptions_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        // The descriptions are already made while the table is filled, so the test body only
        // compares two strings. A server message replaces the status code; without one, as in the
        // next row, the code is shown.
        QTest::newRow("http with message") << AIError::http(401, "Bad key").description() << "AI: Bad key";
        QTest::newRow("http without message")
            << AIError::http(502, {}).description() << "AI request failed (HTTP 502).";
        QTest::newRow("transport") << AIError::transport("Host unreachable").description() << "Host unreachable";
        QTest::newRow("missing key") << AIError::missingKey().description()
                                     << "No AI key configured. Add one in Settings › AI.";
        QTest::newRow("invalid response")
            << AIError::invalidResponse().description() << "The AI service returned an unexpected response.";
        QTest::newRow("empty completion")
            << AIError::emptyCompletion().description() << "The AI returned an empty answer.";
        QTest::newRow("time-out") << AIError::timedOut().description() << "The AI service didn't answer in time.";
        QTest::newRow("interrupted stream")
            << AIError::interrupted().description() << "The AI's answer was cut off before it was complete.";
        QTest::newRow("error event with message")
            << AIError::streamFailed("Overloaded").description() << "AI: Overloaded";
        QTest::newRow("error event without message")
            << AIError::streamFailed({}).description() << "The AI service stopped the answer with an error.";
    }

    void errorDescriptions()
    {
        QFETCH(QString, description);
        QFETCH(QString, expected);
        QCOMPARE(description, expected);
    }

    void geminiURL()
    {
        // The key contains a space and `/+&=`, characters that can change meaning inside a query.
        const auto url = AIWireFormat::geminiURL(
            QUrl("https://generativelanguage.googleapis.com/v1beta/models"), "gemini-1.5-flash", "AIza key/+&=");
        QVERIFY(url);
        QCOMPARE(url->path(), "/v1beta/models/gemini-1.5-flash:generateContent");
        QCOMPARE(QUrlQuery(*url).queryItemValue("key", QUrl::FullyDecoded), "AIza key/+&=");
        // `&` and `=` must be escaped or they would split the key, and `+` because many servers
        // read it as a space.
        QCOMPARE(url->toString(QUrl::FullyEncoded),
            "https://generativelanguage.googleapis.com/v1beta/models/gemini-1.5-flash:generateContent"
            "?key=AIza%20key%2F%2B%26%3D");
        // An empty model name gives no URL at all, since the path would lack the model before
        // `:generateContent`.
        QCOMPARE(AIWireFormat::geminiURL(QUrl("https://host/v1beta/models"), QString(), "k"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(AIWireFormatTest)
#include "AIWireFormatTest.moc"
