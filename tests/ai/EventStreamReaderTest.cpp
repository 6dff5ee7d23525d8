/*
 * Feeds scripted byte pieces to an EventStreamReader and checks which data payloads come out and
 * when. The table-driven test drains takeData() after each append(), then calls finish() and
 * drains again, so early events and a leftover tail land in one list. The other two tests look at
 * timing: a payload released before its blank line, and a very long one held until it.
 */
#include "EventStreamReader.h"

#include <QTest>

class EventStreamReaderTest : public QObject {
    Q_OBJECT

private slots:
    void gathersEventData_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QList<QByteArray>>("events");

        QTest::newRow("one line per event") << QList<QByteArray> { "event: a\ndata: {\"x\":1}\n\n", "data: [DONE]\n\n" }
                                            << QList<QByteArray> { "{\"x\":1}", "[DONE]" };
        QTest::newRow("data lines joined with a line break")
            << QList<QByteArray> { "data: {\"x\":\ndata:  [1,\ndata:2]}\n\n" }
            << QList<QByteArray> { "{\"x\":\n[1,\n2]}" };
        // After the second line the joined text still lacks its closing brace, so {"b":1} must
        // stay inside the event rather than come out alone.
        QTest::newRow("a line that is whole by itself inside a longer event")
            << QList<QByteArray> { "data: {\"a\":\ndata: {\"b\":1}\ndata: }\n\n" }
            << QList<QByteArray> { "{\"a\":\n{\"b\":1}\n}" };
        QTest::newRow("empty data line kept in the event")
            << QList<QByteArray> { "data: {\ndata:\ndata: }\n\n" } << QList<QByteArray> { "{\n\n}" };
        // The CR ends one piece and the LF opens the next; taken as two line breaks they would
        // form a blank line and end the event too early.
        QTest::newRow("split across pieces, CRLF") << QList<QByteArray> { "da", "ta: {\"x\":\r", "\ndata: 1}\r\n",
            "\r\n" } << QList<QByteArray> { "{\"x\":\n1}" };
        QTest::newRow("whole values without blank lines between them")
            << QList<QByteArray> { "data: {\"x\":1}\ndata: {\"x\":2}\ndata: [DONE]\n" }
            << QList<QByteArray> { "{\"x\":1}", "{\"x\":2}", "[DONE]" };
        // No JSON value starts with {"x":[1] followed by {"x":2}, so the broken line is expected
        // as an event of its own.
        QTest::newRow("broken line followed by whole ones")
            << QList<QByteArray> { "data: {\"x\":[1]\ndata: {\"x\":2}\ndata: oops\ndata: {\"x\":3}\n" }
            << QList<QByteArray> { "{\"x\":[1]", "{\"x\":2}", "oops", "{\"x\":3}" };
        QTest::newRow("fields and comments ignored")
            << QList<QByteArray> { ": ping\nid: 4\nretry: 10\nevent: e\ndata: {}\n\n" } << QList<QByteArray> { "{}" };
        QTest::newRow("unfinished event and unterminated line at the end")
            << QList<QByteArray> { "data: {\"x\":\ndata: 1" } << QList<QByteArray> { "{\"x\":\n1" };
    }

    void gathersEventData()
    {
        QFETCH(QList<QByteArray>, pieces);
        EventStreamReader reader;
        QList<QByteArray> events;
        for (const QByteArray &piece : pieces) {
            reader.append(piece);
            while (auto data = reader.takeData())
                events.append(*data);
        }
        reader.finish();
        while (auto data = reader.takeData())
            events.append(*data);
        QTEST(events, "events");
    }

    void wholeValuesComeOutBeforeTheNextLine()
    {
        EventStreamReader reader;
        reader.append("data: {\"x\":\n");
        QCOMPARE(reader.takeData(), std::nullopt);
        reader.append("data: 1}\n");
        QCOMPARE(reader.takeData(), QByteArray("{\"x\":\n1}"));
    }

    void manyTinyLinesStayLinear()
    {
        // An event that never closes: past the checked bounds it only waits for its blank line.
        EventStreamReader reader;
        // Parsing the gathered text anew after each line would read about 3 x 200000 x 200000 / 2
        // bytes, some 60 billion.
        QByteArray piece = "data: [\n";
        for (int i = 0; i < 200000; ++i)
            piece += "data: 1,\n";
        reader.append(piece);
        QCOMPARE(reader.takeData(), std::nullopt);
        reader.append("\n");
        const auto data = reader.takeData();
        QVERIFY(data);
        QVERIFY(data->startsWith("[\n1,\n1,"));
    }
};

QTEST_GUILESS_MAIN(EventStreamReaderTest)
#include "EventStreamReaderTest.moc"
