/*
 * Passes request heads as raw bytes to HttpRequest::parseHead, which returns an error text or an
 * empty string, and compares contentLength() for the heads that are accepted. No socket or server
 * takes part. Each row of head_data supplies one header line, which head() puts behind a valid
 * request line and Host, so a refusal can only come from that line. Repeated length headers have a
 * test of their own.
 */
#include "HttpRequest.h"

#include <QTest>

/** The request head reader: what it accepts, and the ambiguous heads a proxy in front might read otherwise. */
class HttpRequestTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void head_data()
    {
        QTest::addColumn<QByteArray>("header"); // one header line after the request line and Host
        QTest::addColumn<bool>("accepted");
        // Compared only for accepted heads; the -1 in the refused rows is a filler.
        QTest::addColumn<qint64>("length");
        QTest::newRow("plain length") << QByteArray("Content-Length: 5") << true << qint64(5);
        QTest::newRow("white space around the value") << QByteArray("Content-Length: \t5 ") << true << qint64(5);
        QTest::newRow("no length") << QByteArray("Accept: */*") << true << qint64(0);
        QTest::newRow("zero") << QByteArray("content-length: 0") << true << qint64(0);
        QTest::newRow("space before the colon") << QByteArray("Content-Length : 5") << false << qint64(-1);
        QTest::newRow("tab before the colon") << QByteArray("Content-Length\t: 5") << false << qint64(-1);
        QTest::newRow("space inside the name") << QByteArray("Content Length: 5") << false << qint64(-1);
        // A leading space would make this line a continuation of the Host line before it under the
        // old folding rule.
        QTest::newRow("folded line") << QByteArray(" Content-Length: 5") << false << qint64(-1);
        QTest::newRow("plus sign") << QByteArray("Content-Length: +5") << false << qint64(-1);
        QTest::newRow("minus sign") << QByteArray("Content-Length: -5") << false << qint64(-1);
        QTest::newRow("hexadecimal") << QByteArray("Content-Length: 0x5") << false << qint64(-1);
        QTest::newRow("two values") << QByteArray("Content-Length: 5, 5") << false << qint64(-1);
        QTest::newRow("space inside the value") << QByteArray("Content-Length: 5 5") << false << qint64(-1);
        QTest::newRow("empty value") << QByteArray("Content-Length:") << false << qint64(-1);
        // The largest signed 64-bit value is 9223372036854775807, so this number has to be refused
        // rather than wrapped or cut.
        QTest::newRow("beyond 64 bits") << QByteArray("Content-Length: 99999999999999999999") << false << qint64(-1);
        QTest::newRow("control character in the name") << QByteArray("Content-Length\x01: 5") << false << qint64(-1);
    }
    void head()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, accepted);
        QFETCH(qint64, length);
        HttpRequest request;
        const QString error = request.parseHead("POST /rest/v1/notes HTTP/1.1\r\nHost: x\r\n" + header + "\r\n");
        QCOMPARE(error.isEmpty(), accepted);
        if (accepted)
            QCOMPARE(request.contentLength(), length);
    }

    void twoLengthHeadersAreRefused()
    {
        HttpRequest request;
        // Refused even though both values agree.
        QVERIFY(!request.parseHead("POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 5\r\n").isEmpty());
    }
};

QTEST_GUILESS_MAIN(HttpRequestTest)
#include "HttpRequestTest.moc"
