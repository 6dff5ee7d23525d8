/*
 * Checks the strict JSON reader with tables of accepted texts, refused texts and 64-bit integers.
 * Qt Test runs each _data slot first and then the slot of the same name once per row, so the
 * column names given to addColumn must match those in QFETCH and QTEST. Accepted texts are
 * compared with what QJsonDocument reads. Refused ones must fail in parse and parseObject, and
 * completeness must tell broken text from text that merely stops too early.
 */
#include "StrictJson.h"
#include "AIError.h"

#include <QJsonDocument>
#include <QTest>

using Completeness = StrictJson::Completeness;

class StrictJsonTest : public QObject {
    Q_OBJECT

private slots:
    void acceptsWhatTheGrammarAllows_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("object") << QByteArray(" {\"a\": [1, -2.5e3, true, false, null, \"x\"], \"b\": {}} \r\n");
        QTest::newRow("escapes") << QByteArray("[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\u20AC\"]");
        // The two escapes form one character, U+1F600; a half on its own is refused in the other
        // table.
        QTest::newRow("escaped surrogate pair") << QByteArray("\"\\ud83d\\ude00\"");
        QTest::newRow("raw UTF-8") << QByteArray("\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"");
        QTest::newRow("DEL is not a control character here") << QByteArray("\"a\x7f\"");
        // The last number is above the largest qint64, 9223372036854775807, and still has to
        // parse: the integer range matters when an integer is asked for, not here.
        QTest::newRow("numbers") << QByteArray("[0, -0, 0.5, 1E2, 1e-2, 12345678901234567890]");
        QTest::newRow("duplicate keys") << QByteArray("{\"a\":1,\"a\":2}");
        QTest::newRow("scalar") << QByteArray("42");
    }

    void acceptsWhatTheGrammarAllows()
    {
        QFETCH(QByteArray, text);
        QString error;
        const auto value = StrictJson::parse(text, &error);
        QVERIFY2(value, qPrintable(error));
        // Where both readers accept a text they read the same values.
        const auto reference = QJsonDocument::fromJson("[" + text + "]");
        // The brackets put a bare scalar into an array, so 42 is read as [42] and first() gives 42
        // back. A null document would mean that the reference reader refused the text and there is
        // nothing to compare with.
        QVERIFY(!reference.isNull());
        QCOMPARE(*value, reference.array().first());
        QCOMPARE(StrictJson::completeness(text), Completeness::complete);
    }

    void refusesWhatIsNotJson_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Texts that no further bytes could repair are invalid; a proper beginning that was cut
        // off is incomplete.
        QTest::addColumn<Completeness>("completeness");
        const auto invalid = Completeness::invalid;
        QTest::newRow("raw line break in a string") << QByteArray("{\"title\":\"a\nb\"}") << invalid;
        QTest::newRow("raw tab in a string") << QByteArray("{\"title\":\"a\tb\"}") << invalid;
        // The length is given because the constructor would otherwise stop at the NUL; 15 bytes
        // reach the closing brace.
        QTest::newRow("raw NUL in a string") << QByteArray("{\"title\":\"a\0b\"}", 15) << invalid;
        QTest::newRow("raw control character in a key") << QByteArray("{\"ti\x01tle\":\"a\"}") << invalid;
        QTest::newRow("lone high surrogate") << QByteArray("{\"title\":\"\\ud800\"}") << invalid;
        QTest::newRow("lone low surrogate") << QByteArray("{\"title\":\"\\udc00x\"}") << invalid;
        QTest::newRow("high surrogate and a letter") << QByteArray("\"\\ud800\\u0041\"") << invalid;
        QTest::newRow("surrogates in the wrong order") << QByteArray("\"\\ude00\\ud83d\"") << invalid;
        QTest::newRow("high surrogate then plain text") << QByteArray("\"\\ud83dx\"") << invalid;
        // The three bytes would decode to U+D800, which UTF-8 may not carry.
        QTest::newRow("UTF-8 encoded surrogate") << QByteArray("\"\xed\xa0\x80\"") << invalid;
        // This is a slash, 0x2F, spread over two bytes instead of one.
        QTest::newRow("overlong UTF-8") << QByteArray("\"\xc0\xaf\"") << invalid;
        QTest::newRow("stray continuation byte") << QByteArray("\"\x80\"") << invalid;
        // The four bytes would decode to U+110000, one past the last code point.
        QTest::newRow("beyond U+10FFFF") << QByteArray("\"\xf4\x90\x80\x80\"") << invalid;
        QTest::newRow("unknown escape") << QByteArray("\"\\x41\"") << invalid;
        QTest::newRow("short \\u escape") << QByteArray("\"\\u12\"") << invalid;
        QTest::newRow("trailing comma") << QByteArray("{\"a\":1,}") << invalid;
        QTest::newRow("leading zero") << QByteArray("[01]") << invalid;
        QTest::newRow("plus sign") << QByteArray("[+1]") << invalid;
        QTest::newRow("bare fraction") << QByteArray("[.5]") << invalid;
        QTest::newRow("NaN") << QByteArray("[NaN]") << invalid;
        // The grammar allows this number, but a double ends near 1.8e308.
        QTest::newRow("number beyond a double") << QByteArray("[1e400]") << invalid;
        QTest::newRow("single quotes") << QByteArray("{'a':1}") << invalid;
        QTest::newRow("unquoted key") << QByteArray("{a:1}") << invalid;
        QTest::newRow("two values") << QByteArray("{} {}") << invalid;
        // The brackets balance, so the depth alone is the reason to refuse; the reader's limit has
        // to lie below 600.
        QTest::newRow("nesting too deep") << QByteArray(600, '[') + QByteArray(600, ']') << invalid;
        QTest::newRow("empty") << QByteArray() << Completeness::incomplete;
        QTest::newRow("open object") << QByteArray("{\"a\":[1,") << Completeness::incomplete;
        // The text ends after the first byte of a two-byte character, which counts as cut off and
        // not as bad UTF-8.
        QTest::newRow("open string") << QByteArray("{\"a\":\"caf\xc3") << Completeness::incomplete;
        QTest::newRow("open literal") << QByteArray("[tr") << Completeness::incomplete;
        // The low half may still follow, so the high surrogate is not a lone one yet.
        QTest::newRow("open escape") << QByteArray("[\"\\ud83d\\u") << Completeness::incomplete;
        QTest::newRow("open exponent") << QByteArray("[1e") << Completeness::incomplete;
    }

    void refusesWhatIsNotJson()
    {
        QFETCH(QByteArray, text);
        QString error;
        QVERIFY(!StrictJson::parse(text, &error));
        QVERIFY(!error.isEmpty());
        QTEST(StrictJson::completeness(text), "completeness");
        QVERIFY_THROWS_EXCEPTION(AIDecodingError, (void)StrictJson::parseObject(text));
    }

    void integersKeepAllSixtyFourBits_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<std::optional<qint64>>("value");
        // A double would round this to 9007199254740992, so the row fails if the number passes
        // through one on its way.
        QTest::newRow("2^53 + 1") << QByteArray("9007199254740993") << std::optional<qint64>(9007199254740993LL);
        QTest::newRow("largest") << QByteArray("9223372036854775807")
                                 << std::optional<qint64>(std::numeric_limits<qint64>::max());
        QTest::newRow("smallest") << QByteArray("-9223372036854775808")
                                  << std::optional<qint64>(std::numeric_limits<qint64>::min());
        QTest::newRow("whole number written as a fraction") << QByteArray("3.0") << std::optional<qint64>(3);
        QTest::newRow("exponent") << QByteArray("1e3") << std::optional<qint64>(1000);
        // One more than the largest qint64. The empty optional tells the test to expect an
        // exception.
        QTest::newRow("beyond 64 bits") << QByteArray("9223372036854775808") << std::optional<qint64>();
        QTest::newRow("fraction") << QByteArray("2.5") << std::optional<qint64>();
    }

    void integersKeepAllSixtyFourBits()
    {
        QFETCH(QByteArray, number);
        QFETCH(std::optional<qint64>, value);
        // The same digits serve as a member and as a list element, so both accessors are checked
        // on one parsed object.
        const QJsonObject object = StrictJson::parseObject("{\"n\":" + number + ",\"list\":[" + number + "]}");
        if (value) {
            QCOMPARE(StrictJson::optionalInteger(object, "n", {}), value);
            QCOMPARE(StrictJson::optionalIntegerArray(object, "list", {}), QList<qint64> { *value });
        } else {
            // A number that is present but does not fit has to throw; an empty result would look
            // like a missing member.
            QVERIFY_THROWS_EXCEPTION(AIDecodingError, (void)StrictJson::optionalInteger(object, "n", {}));
            QVERIFY_THROWS_EXCEPTION(AIDecodingError, (void)StrictJson::optionalIntegerArray(object, "list", {}));
        }
    }
};

QTEST_GUILESS_MAIN(StrictJsonTest)
#include "StrictJsonTest.moc"
