/*
 * Feeds model replies to the parser as text and checks what is read from them: the isolated JSON,
 * note enrichments, dates, schedule items and insight drafts. initTestCase() fixes the time zone
 * first, because the date tests build many expected values in local time. An unreadable reply
 * makes enrichment() throw, which errorKindOf() turns into a comparable value, while
 * scheduleItems() and insights() answer it with an empty list. One test combines chatter, fences
 * and bodies to compare plain isolation with the fuller reading that has fallbacks.
 */
#include "AIResponseParser.h"
#include "AIError.h"
#include "StrictJson.h"

#include <QTest>
#include <QTimeZone>

namespace {

// Gives the kind of the AIError that enrichment() throws, or nullopt when the reply is read
// without error. An exception of another type is not caught and fails the running test.
std::optional<AIError::Kind> errorKindOf(const QString &reply)
{
    try {
        (void)AIResponseParser::enrichment(reply);
    } catch (const AIError &error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace

class AIResponseParserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // West of UTC, so local and UTC readings of the same text differ.
        qputenv("TZ", "America/Los_Angeles");
        // qputenv() changes only the environment; tzset() makes the C library read TZ again. From
        // then on local midnight on 2026-06-20 is 07:00 UTC, so a date wrongly read as UTC is
        // seven hours off and is noticed.
        tzset();
    }

    void isolatedJSON_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("json");
        QTest::newRow("bare object") << " {\"a\":1}\n"
                                     << "{\"a\":1}";
        QTest::newRow("fenced json") << "```json\n{\"a\":1}\n```"
                                     << "{\"a\":1}";
        QTest::newRow("fenced without language") << "```\n{\"a\":1}\n```\n"
                                                 << "{\"a\":1}";
        QTest::newRow("sentence before the fence") << "Here you go:\n```json\n{\"a\":1}\n```"
                                                   << "{\"a\":1}";
        // The cut ends at the last closing brace, so the unfinished "{smile" after it falls away
        // while the nested object stays whole.
        QTest::newRow("chatty around the object") << "Sure! Here it is: {\"a\":{\"b\":2}} Hope this helps {smile"
                                                  << "{\"a\":{\"b\":2}}";
        // The outer array wins over the object inside it. The "top-level array" row further down
        // depends on this: such a reply is refused instead of being read as its inner object.
        QTest::newRow("array first") << "[1, {\"a\":1}] and more"
                                     << "[1, {\"a\":1}]";
        // Without a closing brace the text runs from the opening brace to the end. It is still not
        // valid JSON, so decoding has to refuse it later.
        QTest::newRow("no closer") << "text {\"a\":1"
                                   << "{\"a\":1";
        // With nothing to isolate, the whole reply comes back trimmed rather than as an empty
        // string.
        QTest::newRow("no brace") << "  I cannot help with that.  "
                                  << "I cannot help with that.";
    }

    void isolatedJSON()
    {
        QFETCH(QString, reply);
        QTEST(AIResponseParser::isolatedJSON(reply), "json");
    }

    void enrichment_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("highlights");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QStringList>("topics");

        // Besides finding the JSON, this row shows the tidying of list entries: "Budget approved."
        // loses its full stop, and "send the deck" and "finance" get a capital. The summary is
        // prose and keeps its full stop.
        QTest::newRow("fenced with a sentence before")
            << "Here is the JSON:\n```json\n{\"title\":\"Budget review\",\"summary\":\"We agreed on the budget.\","
               "\"highlights\":[\"Budget approved.\"],\"tasks\":[\"send the deck\"],\"topics\":[\"finance\"]}\n```"
            << std::optional<QString>("Budget review") << "We agreed on the budget."
            << QStringList { "Budget approved" } << QStringList { "Send the deck" } << QStringList { "Finance" };
        QTest::newRow("chatty reply") << "Sure! {\"title\":\"Launch plan\",\"tasks\":[]} Let me know if you need more."
                                      << std::optional<QString>("Launch plan") << "" << QStringList() << QStringList()
                                      << QStringList();
        // The limit of five applies to highlights only. Tasks are all kept, since dropping one
        // would lose work the note asks for.
        QTest::newRow("seven highlights keep five, seven tasks kept")
            << "{\"highlights\":[\"h1\",\"h2\",\"h3\",\"h4\",\"h5\",\"h6\",\"h7\"],"
               "\"tasks\":[\"t1\",\"t2\",\"t3\",\"t4\",\"t5\",\"t6\",\"t7\"]}"
            << std::optional<QString>() << "" << QStringList { "H1", "H2", "H3", "H4", "H5" }
            << QStringList { "T1", "T2", "T3", "T4", "T5", "T6", "T7" } << QStringList();
        // A title of spaces counts as no title, so the result is nullopt and not an empty string.
        // An entry made only of dots is dropped like a blank one.
        QTest::newRow("blank title, absent summary, blank entries dropped")
            << "{\"title\":\"   \",\"highlights\":[\" \",\"Real point\",\"...\"],\"topics\":[\"\",\"ops\"]}"
            << std::optional<QString>() << "" << QStringList { "Real point" } << QStringList() << QStringList { "Ops" };
        QTest::newRow("nulls count as absent")
            << "{\"title\":null,\"summary\":null,\"highlights\":null,\"tasks\":null,\"topics\":null}"
            << std::optional<QString>() << "" << QStringList() << QStringList() << QStringList();
        // The value of an unknown key is not checked, so a number under "mood" does no harm,
        // whereas a number under "title" makes the reply undecodable.
        QTest::newRow("unknown keys ignored") << "{\"title\":\"Hi\",\"mood\":3}" << std::optional<QString>("Hi") << ""
                                              << QStringList() << QStringList() << QStringList();
        // A cut from the first to the last brace would run on to "{name}" and not be JSON. The
        // object has to be found in another way, here within the fence.
        QTest::newRow("prose with braces after the fence")
            << "```json\n{\"title\":\"Plan\",\"tasks\":[\"call Ana\"]}\n```\nReplace {name} with the owner."
            << std::optional<QString>("Plan") << "" << QStringList() << QStringList { "Call Ana" } << QStringList();
        // Here the misleading brace comes first: text starting at "{as requested}" is not JSON, so
        // the reading must go on to the fenced block.
        QTest::newRow("brace in the sentence before the fence")
            << "Here is the result {as requested}:\n```json\n{\"title\":\"Plan\"}\n```"
            << std::optional<QString>("Plan") << "" << QStringList() << QStringList() << QStringList();
        // Counting braces alone would end the object at the "}" inside the title. The search has
        // to know when it is inside a string, and that an escaped quote does not end that string.
        QTest::newRow("balanced object, braces inside its strings")
            << "Sure: {\"title\":\"Use } and { \\\"carefully\\\"\",\"topics\":[\"ops\"]} Anything else? {smile}"
            << std::optional<QString>("Use } and { \"carefully\"") << "" << QStringList() << QStringList()
            << QStringList { "Ops" };
        // There is no fence to help: "{v2}" is balanced but not JSON, so the next opening brace
        // has to be tried.
        QTest::newRow("brace in the sentence before a bare object")
            << "Draft {v2}: {\"title\":\"Launch\"}" << std::optional<QString>("Launch") << "" << QStringList()
            << QStringList() << QStringList();
    }

    void enrichment()
    {
        QFETCH(QString, reply);
        const NoteEnrichment result = AIResponseParser::enrichment(reply);
        QTEST(result.title, "title");
        QTEST(result.summary, "summary");
        QTEST(result.highlights, "highlights");
        QTEST(result.tasks, "tasks");
        QTEST(result.topics, "topics");
    }

    // Each row must fail as a whole. A single value of the wrong type, such as the 3 in the tasks
    // list, spoils the reply instead of being skipped.
    void undecodableReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("no brace") << "I could not find anything useful.";
        QTest::newRow("highlights as one string") << "{\"title\":\"T\",\"highlights\":\"one point\"}";
        QTest::newRow("title as a number") << "{\"title\":5}";
        QTest::newRow("task that is not text") << "{\"tasks\":[\"ok\", 3]}";
        QTest::newRow("top-level array") << "[{\"title\":\"T\"}]";
        QTest::newRow("malformed") << "{\"title\": \"T\",}";
        QTest::newRow("empty") << "   ";
        // The C++ escape puts the control character itself into the text. JSON allows it in a
        // string only in escaped form, so strict reading refuses it, as it does the raw line break
        // in the next row.
        QTest::newRow("raw control character in a string") << "{\"title\":\"Budget\u0001review\"}";
        QTest::newRow("raw line break in a string") << "{\"title\":\"Budget\nreview\"}";
        // The doubled backslash lets the JSON escape reach the parser undecoded. Half of a
        // surrogate pair names no character, so the string cannot be accepted.
        QTest::newRow("escaped lone surrogate") << "{\"title\":\"Budget \\ud800\"}";
        QTest::newRow("escaped lone low surrogate in a task") << "{\"tasks\":[\"\\udc00 call\"]}";
        // The braces in "{this}" spoil the first cut and send the reading to its fallbacks. The
        // fenced block is valid JSON there, but its title is a number, so the result must still be
        // an error.
        QTest::newRow("fenced block of the wrong shape after a broken isolation")
            << "```json\n{\"title\":5}\n```\nSee {this}";
    }

    void undecodableReplies()
    {
        QFETCH(QString, reply);
        // The same reply goes to three readers with two ways of failing: enrichment() throws
        // invalidResponse, and the other two return empty lists without throwing.
        QCOMPARE(errorKindOf(reply), AIError::Kind::invalidResponse);
        QVERIFY(AIResponseParser::scheduleItems(reply).isEmpty());
        QVERIFY(AIResponseParser::insights(reply).isEmpty());
    }

    void repliesTheIsolationReadsAreReadTheSame()
    {
        // Every combination of chatter, fences and bodies: whenever the isolation alone gives a reply that
        // decodes, the reading with its fallbacks gives exactly that reply.
        const QStringList prefixes { "", "Here you go:\n", "Sure! ", "```json\n", "```\n",
            "Here is the JSON:\n```json\n", "Note {draft}: " };
        // The last two bodies are bad on purpose: one has a title of the wrong type, the other
        // lacks its closing brace. The suffix "}" completes the latter, so "{\"title\":\"T\""
        // becomes readable in that combination.
        const QStringList bodies { "{\"title\":\"Budget\",\"summary\":\"We agreed.\",\"highlights\":[\"A\",\"B\"]}",
            "{\"title\":\"Braces { in } text\",\"tasks\":[\"send {x}\"],\"topics\":[]}",
            "{\n  \"summary\": \"Line one.\",\n  \"tasks\": [\"a\", \"b\"]\n}", "{\"title\":5}", "{\"title\":\"T\"" };
        const QStringList suffixes { "", "\n```", "\n```\nHope this helps.", " Let me know {if} you need more.",
            "\n```\nUse {name} for names.", "}" };
        // Both counters exist so that the loops cannot pass without having compared anything; they
        // are checked after the 7 × 5 × 6 = 210 combinations.
        int readByIsolation = 0;
        int readByFallback = 0;
        for (const QString &prefix : prefixes) {
            for (const QString &body : bodies) {
                for (const QString &suffix : suffixes) {
                    const QString reply = prefix + body + suffix;
                    const QString isolated = AIResponseParser::isolatedJSON(reply);
                    std::optional<NoteEnrichment> byIsolation;
                    // enrichment() has fallbacks of its own and might rescue an isolated text that
                    // is not JSON. Asking StrictJson first makes sure that byIsolation is set only
                    // when the isolation alone was enough.
                    if (StrictJson::parse(isolated.toUtf8())) {
                        try {
                            byIsolation = AIResponseParser::enrichment(isolated);
                        } catch (const AIError &) {
                        }
                    }
                    std::optional<NoteEnrichment> read;
                    try {
                        read = AIResponseParser::enrichment(reply);
                    } catch (const AIError &) {
                    }
                    // With no isolated reading there is nothing to compare. The reply counts as a
                    // fallback success if it was read, and stays uncounted if neither way worked,
                    // as with a numeric title.
                    if (!byIsolation) {
                        readByFallback += read ? 1 : 0;
                        continue;
                    }
                    ++readByIsolation;
                    // The reply is passed as the message because the loops have no row name to
                    // tell which combination failed.
                    QVERIFY2(read, qPrintable(reply));
                    QCOMPARE(read->title, byIsolation->title);
                    QCOMPARE(read->summary, byIsolation->summary);
                    QCOMPARE(read->highlights, byIsolation->highlights);
                    QCOMPARE(read->tasks, byIsolation->tasks);
                    QCOMPARE(read->topics, byIsolation->topics);
                }
            }
        }
        QVERIFY(readByIsolation > 20);
        QVERIFY(readByFallback > 20);
    }

    void parseDate_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("hasTime");

        // A default QDateTime is invalid, and the rows use it to say that no date is expected.
        const QDateTime none;
        QTest::newRow("absent") << std::optional<QString>() << none << false;
        QTest::newRow("empty") << std::optional<QString>("  ") << none << false;
        QTest::newRow("NULL text") << std::optional<QString>("NULL") << none << false;
        QTest::newRow("plain date is local midnight")
            << std::optional<QString>("2026-06-20") << QDateTime(QDate(2026, 6, 20), QTime(0, 0)) << false;
        // The offset is applied, not dropped: 15:00 at +02:00 is 13:00 UTC.
        QTest::newRow("internet date-time with offset") << std::optional<QString>("2026-06-20T15:00:00+02:00")
                                                        << QDateTime(QDate(2026, 6, 20), QTime(13, 0), Qt::UTC) << true;
        QTest::newRow("internet date-time in UTC") << std::optional<QString>("2026-06-20T15:00:00Z")
                                                   << QDateTime(QDate(2026, 6, 20), QTime(15, 0), Qt::UTC) << true;
        QTest::newRow("fractional seconds") << std::optional<QString>("2026-06-20T15:00:00.250Z")
                                            << QDateTime(QDate(2026, 6, 20), QTime(15, 0, 0, 250), Qt::UTC) << true;
        QTest::newRow("local date-time with seconds")
            << std::optional<QString>("2026-06-20T15:00:30") << QDateTime(QDate(2026, 6, 20), QTime(15, 0, 30)) << true;
        // Text without an offset is read in the local zone, and surrounding spaces are ignored. In
        // the zone set above, 15:00 is 22:00 UTC.
        QTest::newRow("local date-time") << std::optional<QString>(" 2026-06-20T15:00 ")
                                         << QDateTime(QDate(2026, 6, 20), QTime(15, 0)) << true;
        QTest::newRow("space between date and time")
            << std::optional<QString>("2026-06-20 09:30") << QDateTime(QDate(2026, 6, 20), QTime(9, 30)) << true;
        QTest::newRow("phrase") << std::optional<QString>("next Friday") << none << false;
        // A date followed by a bare "T" is refused entirely; it does not fall back to the plain
        // date.
        QTest::newRow("date with a stray T") << std::optional<QString>("2026-06-20T") << none << false;
        QTest::newRow("impossible date") << std::optional<QString>("2026-02-30") << none << false;
    }

    void parseDate()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(QDateTime, date);
        const auto parsed = AIResponseParser::parseDate(text);
        QTEST(parsed.hasTime, "hasTime");
        // Presence is compared before the value, because parsed.date may be read only when it is
        // set. The values are then compared as instants, so the expected date may be written in
        // UTC or local time.
        QCOMPARE(parsed.date.has_value(), date.isValid());
        if (date.isValid())
            QCOMPARE(parsed.date->toMSecsSinceEpoch(), date.toMSecsSinceEpoch());
    }

    void scheduleItems()
    {
        // Four items go in and three come out, since the one with a blank title is dropped. The
        // text "NULL" counts as no date, and a missing date does not cost an item its place.
        const auto items = AIResponseParser::scheduleItems(
            "```json\n{\"items\":[{\"title\":\" Call Ana \",\"datetime\":\"NULL\",\"detail\":\" About the deck. \"},"
            "{\"title\":\"  \",\"datetime\":\"2026-06-20\"},"
            "{\"title\":\"Deadline\",\"datetime\":\"2026-06-21\"},"
            "{\"title\":\"Review\",\"datetime\":\"2026-06-22 10:00\",\"detail\":null}]}\n```");
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].title, "Call Ana");
        QCOMPARE(items[0].detail, "About the deck.");
        QVERIFY(!items[0].date);
        QVERIFY(!items[0].hasTime);
        QCOMPARE(items[1].title, "Deadline");
        QCOMPARE(*items[1].date, QDateTime(QDate(2026, 6, 21), QTime(0, 0)));
        // A plain date still gives a date at midnight, so hasTime is what separates "that day"
        // from "at 00:00".
        QVERIFY(!items[1].hasTime);
        QCOMPARE(*items[2].date, QDateTime(QDate(2026, 6, 22), QTime(10, 0)));
        QVERIFY(items[2].hasTime);
        QCOMPARE(items[2].detail, "");
        QVERIFY(!items[0].id.isNull());
        QVERIFY(items[0].id != items[1].id);
        QVERIFY(AIResponseParser::scheduleItems("{\"items\":[]}").isEmpty());
        // A datetime of the wrong type empties the whole result, while an unreadable text such as
        // "NULL" only leaves its own item undated.
        QVERIFY(AIResponseParser::scheduleItems("{\"items\":[{\"title\":\"x\",\"datetime\":5}]}").isEmpty());
    }

    void insights()
    {
        // Five insights go in and four come out: the one whose title and detail are both blank is
        // dropped. An unknown type ("weekly") and a missing one both become digest.
        const auto drafts = AIResponseParser::insights(
            "{\"insights\":[{\"type\":\"weekly\",\"title\":\"Busy week\",\"detail\":\"Many calls.\",\"notes\":[0,2]},"
            "{\"type\":\"followUp\",\"title\":\" \",\"detail\":\"Send Ana the contract.\"},"
            "{\"title\":\"\",\"detail\":\"Only detail\"},"
            "{\"type\":\"stalledTask\",\"title\":\"  \",\"detail\":\" \"},"
            "{\"type\":\"relatedNotes\",\"title\":\"Pricing\",\"notes\":[1,7,99]}]}");
        QCOMPARE(drafts.size(), 4);
        QCOMPARE(drafts[0].kind, InsightKind::digest);
        QCOMPARE(drafts[0].title, "Busy week");
        QCOMPARE(drafts[0].noteIndexes, (QList<qint64> { 0, 2 }));
        QCOMPARE(drafts[1].kind, InsightKind::followUp);
        // A blank title is replaced by the name of the kind as long as there is a detail to show.
        QCOMPARE(drafts[1].title, "Follow-up");
        QCOMPARE(drafts[1].detail, "Send Ana the contract.");
        QCOMPARE(drafts[2].kind, InsightKind::digest);
        QCOMPARE(drafts[2].title, "Digest");
        QCOMPARE(drafts[3].kind, InsightKind::relatedNotes);
        // The parser does not know how many notes were sent, so 99 passes through; whoever uses
        // the indexes has to check their range.
        QCOMPARE(drafts[3].noteIndexes, (QList<qint64> { 1, 7, 99 }));
        QVERIFY(drafts[3].detail.isEmpty());
        // Indexes keep all 64 bits; ones beyond them, or not integers, spoil the whole reply.
        const auto large = AIResponseParser::insights(
            "{\"insights\":[{\"title\":\"x\",\"notes\":[9007199254740993,9223372036854775807,-9223372036854775808]}]}");
        QCOMPARE(large.size(), 1);
        // 9007199254740993 is 2^53 + 1, which a double cannot hold and would round to an even
        // neighbour. Comparing it exactly shows that the numbers do not pass through a double.
        QCOMPARE(large[0].noteIndexes,
            (QList<qint64> {
                9007199254740993LL, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min() }));
        // This is one more than the largest qint64. It must not wrap round or be clamped.
        QVERIFY(
            AIResponseParser::insights("{\"insights\":[{\"title\":\"x\",\"notes\":[9223372036854775808]}]}").isEmpty());
        QVERIFY(AIResponseParser::insights("{\"insights\":[{\"title\":\"x\",\"notes\":[\"1\"]}]}").isEmpty());
    }
};

QTEST_GUILESS_MAIN(AIResponseParserTest)
#include "AIResponseParserTest.moc"
