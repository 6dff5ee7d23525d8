#include "LineBuffer.h"

#include <QTest>

class LineBufferTest : public QObject {
    Q_OBJECT

private slots:
    void splitsPiecesIntoLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QByteArray>("rest");

        QTest::newRow("one piece") << QList<QByteArray> { "a\nb\n" } << QList<QByteArray> { "a", "b" } << QByteArray();
        QTest::newRow("line across pieces")
            << QList<QByteArray> { "da", "ta: x", "\n" } << QList<QByteArray> { "data: x" } << QByteArray();
        QTest::newRow("CRLF") << QList<QByteArray> { "a\r\nb\r\n" } << QList<QByteArray> { "a", "b" } << QByteArray();
        QTest::newRow("CRLF across pieces")
            << QList<QByteArray> { "a\r", "\nb\r", "\n" } << QList<QByteArray> { "a", "b" } << QByteArray();
        QTest::newRow("lone CR") << QList<QByteArray> { "a\rb\r", "c\n" } << QList<QByteArray> { "a", "b", "c" }
                                 << QByteArray();
        QTest::newRow("empty lines kept")
            << QList<QByteArray> { "a\n\n\nb\n" } << QList<QByteArray> { "a", "", "", "b" } << QByteArray();
        QTest::newRow("unterminated rest")
            << QList<QByteArray> { "a\nbc" } << QList<QByteArray> { "a" } << QByteArray("bc");
        QTest::newRow("UTF-8 split") << QList<QByteArray> { "caf\xc3", "\xa9\n" } << QList<QByteArray> { "caf\xc3\xa9" }
                                     << QByteArray();
    }

    void splitsPiecesIntoLines()
    {
        QFETCH(QList<QByteArray>, pieces);
        LineBuffer buffer;
        QList<QByteArray> lines;
        for (const QByteArray &piece : pieces) {
            buffer.append(piece);
            while (auto line = buffer.takeLine())
                lines.append(*line);
        }
        QTEST(lines, "lines");
        QTEST(buffer.takeRest(), "rest");
    }

    void longStreamKeepsOrder()
    {
        LineBuffer buffer;
        QList<QByteArray> lines;
        for (int i = 0; i < 2000; ++i) {
            buffer.append(QByteArray::number(i) + (i % 3 == 0 ? "\r" : "\n"));
            if (i % 7 == 0)
                while (auto line = buffer.takeLine())
                    lines.append(*line);
        }
        while (auto line = buffer.takeLine())
            lines.append(*line);
        QCOMPARE(lines.size(), 2000);
        for (int i = 0; i < 2000; ++i)
            QCOMPARE(lines[i], QByteArray::number(i));
    }
};

QTEST_GUILESS_MAIN(LineBufferTest)
#include "LineBufferTest.moc"
