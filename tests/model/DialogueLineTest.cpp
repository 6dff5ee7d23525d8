/*
 * Checks that a DialogueLine survives encoding to JSON and back, and that decoding refuses an
 * object with a missing or mistyped field instead of filling in a default. The table of strict
 * cases starts from a complete object and spoils one field per failing row. The last test carries
 * the rule over to arrays, where one undecodable line fails the whole dialogue.
 */
#include <QJsonDocument>
#include <QTest>

#include "DialogueLine.h"

class DialogueLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip()
    {
        // Both times are exact in binary, so comparing the decoded line for equality involves no
        // rounding.
        const DialogueLine line { QUuid::createUuid(), QStringLiteral("S1"), QStringLiteral("Hello there."), 1.25,
            3.5 };
        const auto decoded = DialogueLine::fromJson(line.toJson());
        QVERIFY(decoded);
        QCOMPARE(*decoded, line);
        // An extra key would pass the comparison above if decoding ignored it; the count catches
        // it.
        QCOMPARE(line.toJson().keys().size(), 5);
    }

    void strictDecoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        const QByteArray id = "\"id\":\"6F9619FF-8B86-D011-B42D-00CF4FC964FF\"";
        QTest::newRow("complete") << "{" + id + ",\"speakerId\":\"A\",\"text\":\"hi\",\"start\":0,\"end\":1}" << true;
        // An empty speaker is accepted while an absent one is not: the field must be there, but
        // may be blank.
        QTest::newRow("empty speaker") << "{" + id + ",\"speakerId\":\"\",\"text\":\"hi\",\"start\":0,\"end\":1}"
                                       << true;
        QTest::newRow("no end") << "{" + id + ",\"speakerId\":\"A\",\"text\":\"hi\",\"start\":0}" << false;
        QTest::newRow("no id") << QByteArray("{\"speakerId\":\"A\",\"text\":\"hi\",\"start\":0,\"end\":1}") << false;
        QTest::newRow("no speaker") << "{" + id + ",\"text\":\"hi\",\"start\":0,\"end\":1}" << false;
        QTest::newRow("no text") << "{" + id + ",\"speakerId\":\"A\",\"start\":0,\"end\":1}" << false;
        QTest::newRow("no start") << "{" + id + ",\"speakerId\":\"A\",\"text\":\"hi\",\"end\":1}" << false;
        QTest::newRow("null end") << "{" + id + ",\"speakerId\":\"A\",\"text\":\"hi\",\"start\":0,\"end\":null}"
                                  << false;
        QTest::newRow("text as number") << "{" + id + ",\"speakerId\":\"A\",\"text\":5,\"start\":0,\"end\":1}" << false;
        QTest::newRow("bad uuid") << QByteArray(
            "{\"id\":\"x\",\"speakerId\":\"A\",\"text\":\"hi\",\"start\":0,\"end\":1}")
                                  << false;
    }

    void strictDecoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QString error;
        // Text that does not parse becomes an empty object here, so a failing row has to be valid
        // JSON to fail for the reason in its name.
        const auto line = DialogueLine::fromJson(QJsonDocument::fromJson(json).object(), &error);
        QCOMPARE(line.has_value(), ok);
        QCOMPARE(error.isEmpty(), ok);
    }

    void oneBadLineFailsTheDialogue()
    {
        const DialogueLine good { QUuid::createUuid(), QStringLiteral("A"), QStringLiteral("hi"), 0, 1 };
        // The second element has an id and nothing else. Once it is removed, the same array
        // decodes to one line.
        QJsonArray array { good.toJson(), QJsonObject { { QStringLiteral("id"), good.id.toString() } } };
        QVERIFY(!DialogueLine::fromJsonArray(array));
        array.removeLast();
        QCOMPARE(DialogueLine::fromJsonArray(array)->size(), 1);
    }
};

QTEST_GUILESS_MAIN(DialogueLineTest)
#include "DialogueLineTest.moc"
