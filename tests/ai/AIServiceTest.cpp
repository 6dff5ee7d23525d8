/*
 * Runs AIService's operations end to end against a scripted loopback server, with keys kept in a
 * Secret Service started for the tests. Before each test init() prepares the server, the model
 * context and an OpenAI key. A test then queues responses, runs an operation with runTask(), and
 * inspects the outcome, the requests received and the tokens recorded in AIUsageStore. Responses
 * must be queued before the operation that consumes them. The later tests cover writing an
 * enrichment into a note, and what happens when the provider or the keyring fails.
 */
#include "AIService.h"
#include "AIPreferences.h"
#include "AIUsageStore.h"
#include "ActionItem.h"
#include "AsyncTestSupport.h"
#include "FakeProviderServer.h"
#include "ModelContext.h"
#include "Note.h"
#include "PrivateSecretService.h"
#include "PromptBuilder.h"
#include "ProviderTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// QTest::addColumn() accepts only types known to Qt's meta-type system, and applyEnrichment_data()
// has a column of this enum.
Q_DECLARE_METATYPE(AIService::EnrichmentMode)

namespace {

// Lists the texts in the order of note.actions(), without filtering out trashed tasks. The
// expectations in applyEnrichment() count on seeing "Trashed" in the list.
QStringList taskTexts(const Note &note)
{
    QStringList texts;
    for (const ActionItem *action : note.actions())
        texts << action->text();
    return texts;
}

} // namespace

// Keys in a real Secret Service of the test's own, providers played by a loopback server.
class AIServiceTest : public QObject, ProviderFixture {
    Q_OBJECT

    PrivateSecretService secretService;

    // Returns a note that is already saved, so tests that look for unsaved changes start from a
    // context without any. A refused save ends the program through qFatal(), because QVERIFY
    // returns without a value and cannot be used in a function that returns a pointer.
    Note *insertedNote(const QString &title, const QString &transcript = {})
    {
        auto *note = new Note;
        note->setTitle(title);
        note->setTranscript(transcript);
        context->insert(note);
        if (!context->save())
            qFatal("in-memory store refused a save");
        return note;
    }

private slots:
    void initTestCase()
    {
        // Test mode sends QStandardPaths to separate locations, away from the user's own data. It
        // comes first so that paths looked up afterwards already use them.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(secretService.start());
    }

    // QVERIFY sits here and not in the helper so that a failed setup stops the test before it uses
    // the server or the context.
    void init() { QVERIFY(setUpProvider(this)); }
    void cleanup() { tearDownProvider(); }

    void cleanupTestCase() { storeKeys({}); }

    void enrichSendsTheNoteAndRecordsTokens()
    {
        // The note's text comes back in the user message, which is compared below with
        // PromptBuilder's own block, so a change to the prompt's wording does not break this test.
        Note *note = insertedNote("Budget", "we cut travel costs. ana sends the report on friday.");
        server->enqueue(openAIAnswer("```json\n{\"title\":\"Travel budget\",\"summary\":\"Travel costs are cut.\","
                                     "\"highlights\":[\"Cut travel\"],\"tasks\":[\"Ana sends the report\"],"
                                     "\"topics\":[\"budget\"]}\n```"));
        const auto outcome = runTask(AIService::enrich(*note));
        // An empty error text means success. It is checked before outcome.value is read, since a
        // failed outcome has no value to look at.
        QCOMPARE(outcome.errorText(), QString());
        QCOMPARE(outcome.value->title, QStringLiteral("Travel budget"));
        QCOMPARE(outcome.value->tasks, QStringList { "Ana sends the report" });

        QCOMPARE(server->requests.size(), 1);
        const QJsonObject body = server->requests.first().json();
        QCOMPARE(body.value("temperature").toDouble(), 0.2);
        QCOMPARE(body.value("max_tokens").toInt(), 1300);
        QCOMPARE(body.value("model").toString(), "gpt-4o-mini");
        const QJsonArray messages = body.value("messages").toArray();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].toObject().value("role").toString(), "system");
        QCOMPARE(messages[0].toObject().value("content").toString(), PromptBuilder::enrichmentInstruction());
        QCOMPARE(messages[1].toObject().value("content").toString(),
            "Analyze this note and produce the JSON described.\n\n" + PromptBuilder::contextBlock(*note));
        QCOMPARE(server->requests.first().headers.value("authorization"), "Bearer key-openai");
        // The recorded total is 107 for one answer built with openAIAnswer()'s default usage;
        // suggestSchedule() below gets twice that from two answers.
        QCOMPARE(AIUsageStore::total(AIProvider::openai), 107);
    }

    // The last column tells how far each failure gets: without a key nothing may be sent, while
    // the other rows fail only after one request.
    void enrichFailures_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<ScriptedResponse>("response");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("requests");

        QTest::newRow("no key") << QStringList() << ScriptedResponse()
                                << "No AI key configured. Add one in Settings › AI." << 0;
        // The HTTP call succeeds here and the parser is what refuses the reply, so the user sees
        // the general message and not text from the model.
        QTest::newRow("reply without JSON") << QStringList { "openai" } << openAIAnswer("Sorry, I can't.")
                                            << "The AI service returned an unexpected response." << 1;
        QTest::newRow("provider error") << QStringList { "openai" }
                                        << ScriptedResponse::json(401, "{\"error\":{\"message\":\"Bad key\"}}")
                                        << "AI: Bad key" << 1;
    }

    void enrichFailures()
    {
        QFETCH(QStringList, keys);
        QFETCH(ScriptedResponse, response);
        storeKeys(keys);
        // Queued for the "no key" row too, where it stays unused because no request arrives.
        server->enqueue(response);
        Note *note = insertedNote("Title");
        const auto outcome = runTask(AIService::enrich(*note));
        QTEST(outcome.errorText(), "error");
        QTEST(int(server->requests.size()), "requests");
    }

    void primaryWithoutKeyFallsBack()
    {
        // The preferred provider, openai, is left without a key while two others have one. The
        // request must go to anthropic, with that provider's path, key header and model setting.
        storeKeys({ "anthropic", "mistral" });
        settings().setValue("aiPrimaryProvider", "openai");
        // The spaces around the name are deliberate: the request below must carry "claude-test"
        // without them.
        settings().setValue("aiModel.anthropic", " claude-test ");
        server->enqueue(ScriptedResponse::fixture(200, "anthropic-two-blocks.json"));
        // The suggestions are discarded, since this test is only about where the request went and
        // whose usage was counted.
        Note *note = insertedNote("Title only");
        (void)runTask(AIService::suggestSchedule(*note));
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(server->requests.first().url.path(), "/v1/messages");
        QCOMPARE(server->requests.first().headers.value("x-api-key"), "key-anthropic");
        QCOMPARE(server->requests.first().json().value("model").toString(), "claude-test");
        QCOMPARE(AIUsageStore::total(AIProvider::anthropic), 46);
    }

    void suggestSchedule()
    {
        Note *note = insertedNote("Dentist");
        server->enqueue(openAIAnswer("{\"items\":[{\"title\":\"Dentist\",\"datetime\":\"2026-06-20T15:00\","
                                     "\"detail\":\"Bring forms\"},{\"title\":\"\"}]}"));
        // Both responses are queued at once and used in order: the first call gets the schedule,
        // the second gets prose.
        server->enqueue(openAIAnswer("no JSON at all"));

        const auto found = runTask(AIService::suggestSchedule(*note));
        QCOMPARE(found.errorText(), QString());
        // The second item in the reply has an empty title and is dropped, which leaves one.
        QCOMPARE(found.value->size(), 1);
        QCOMPARE(found.value->first().title, "Dentist");
        QVERIFY(found.value->first().hasTime);

        const QJsonObject body = server->requests.first().json();
        QCOMPARE(body.value("temperature").toDouble(), 0.1);
        QCOMPARE(body.value("max_tokens").toInt(), 800);
        const QString user = body.value("messages").toArray()[1].toObject().value("content").toString();
        // The current date changes from run to run, so only its form is checked: UTC with seconds
        // and a final Z. The pattern is anchored at both ends, which also shows that a note
        // without a transcript sends nothing after its title.
        QVERIFY2(
            QRegularExpression("^Current date: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ\n\nNote:\nTitle: Dentist$")
                .match(user)
                .hasMatch(),
            qPrintable(user));

        const auto nothing = runTask(AIService::suggestSchedule(*note));
        // Unlike enrich(), a reply without JSON is no error here; it means that nothing was found.
        QCOMPARE(nothing.errorText(), QString());
        QVERIFY(nothing.value->isEmpty());
        // The unreadable answer used tokens too, so both calls count: 2 × 107 = 214.
        QCOMPARE(AIUsageStore::total(AIProvider::openai), 214);
    }

    void analyzeNotes()
    {
        // No notes means an immediate empty result. The check that follows makes sure that no
        // request was spent on it.
        const auto none = runTask(AIService::analyzeNotes({}));
        QVERIFY(none.value && none.value->isEmpty());
        QVERIFY(server->requests.isEmpty());

        // The two zeros are the usage reported by this answer, and the total at the end of the
        // test must then stay 0.
        server->enqueue(
            openAIAnswer("{\"insights\":[{\"type\":\"followUp\",\"title\":\"Reply to Ana\",\"notes\":[1]}]}", 0, 0));
        // The first input has no summary and no tasks, and the second has both. The expected text
        // below shows that the lines for missing parts are left out instead of being printed
        // empty.
        const QList<NoteDigestInput> inputs {
            { "A", 0, "One", QDateTime(QDate(2026, 6, 20), QTime(10, 0), Qt::UTC), "", {} },
            { "B", 1, "Two", QDateTime(QDate(2026, 6, 21), QTime(10, 0), Qt::UTC), "Sum", { "Call" } },
        };
        const auto drafts = runTask(AIService::analyzeNotes(inputs));
        QCOMPARE(drafts.value->size(), 1);
        QCOMPARE(drafts.value->first().kind, InsightKind::followUp);
        const QJsonObject body = server->requests.first().json();
        QCOMPARE(body.value("temperature").toDouble(), 0.3);
        QCOMPARE(body.value("max_tokens").toInt(), 1600);
        QCOMPARE(body.value("messages").toArray()[1].toObject().value("content").toString(),
            "Here are the recent notes:\n\n[0] (2026-06-20) One\n\n[1] (2026-06-21) Two\n    summary: Sum\n"
            "    open tasks: Call");
        QCOMPARE(AIUsageStore::total(AIProvider::openai), 0);
    }

    // A streamed chat is charged by length, not by reported usage: 1,000 + 200 + 40 characters
    // sent and 360 received make 1,600, recorded as 400 tokens, or four characters to a token.
    void chatRecordsTheCharacterEstimate()
    {
        // GIVEN a system message of 1,000 characters, one earlier turn of 200, a question of 40
        storeKeys({ "anthropic" });
        // The length of everything in the system message except the title. The title is then
        // padded to reach 1,000 in total, so the sum stays right when the instruction's wording
        // changes, as long as this part is shorter than 1,000.
        const int fixedPart = int(PromptBuilder::chatInstruction().size() + PromptBuilder::chatContextEnd().size()
            + QStringLiteral("Title: ").size());
        Note *note = insertedNote(QString(1000 - fixedPart, 'x'));
        const QList<AIChatMessage> history { { AIChatMessage::Role::assistant, QString(200, 'h') } };
        const QString question(40, 'q');
        // Checks the premise of the calculation. If the layout of the system message changes, the
        // test fails here and not with a puzzling token count.
        QCOMPARE(AIService::chatMessages(*note, history, question).first().content.size(), 1000);

        // WHEN the streamed answer has 360 characters
        QList<QByteArray> events;
        // Four pieces of 90 characters make the 360, and show that the estimate covers the joined
        // answer and not just one piece.
        for (int i = 0; i < 4; ++i)
            events << "event: content_block_delta\ndata: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\""
                    + QByteArray(90, 'a') + "\"}}\n\n";
        events << "data: {\"type\":\"message_stop\"}\n\n";
        server->enqueue(ScriptedResponse::events(events));
        const auto answer = runTask(collect(AIService::chat(*note, history, question)));

        // THEN 400 tokens are recorded and the conversation went out in order
        QCOMPARE(answer.errorText(), QString());
        QCOMPARE(answer.value->join(QString()).size(), 360);
        QCOMPARE(AIUsageStore::total(AIProvider::anthropic), 400);
        const QJsonObject body = server->requests.first().json();
        QCOMPARE(body.value("temperature").toDouble(), 0.5);
        QCOMPARE(body.value("max_tokens").toInt(), 1024);
        QCOMPARE(body.value("stream").toBool(), true);
        QVERIFY(body.value("system").toString().endsWith("Title: " + note->title() + "\n--- END NOTE CONTENT ---"));
        const QJsonArray messages = body.value("messages").toArray();
        // Only the earlier turn and the question are in the list, because Anthropic takes the
        // system message in a field of its own, checked just above.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].toObject().value("role").toString(), "assistant");
        QCOMPARE(messages[1].toObject().value("content").toString(), question);
    }

    void chatFailuresRecordNothing()
    {
        Note *note = insertedNote("Chat");
        server->enqueue(ScriptedResponse::json(500, ""));
        // No text was streamed before the error, and the question alone must not be charged
        // either, so the total stays 0.
        const auto failed = runTask(collect(AIService::chat(*note, {}, "Why?")));
        QCOMPARE(failed.errorText(), "AI request failed (HTTP 500).");
        QCOMPARE(AIUsageStore::total(AIProvider::openai), 0);

        storeKeys({});
        // Calling chat() without a key does not throw. The error arrives when the stream is
        // collected, in the same way as a failure from the provider.
        auto stream = AIService::chat(*note, {}, "Why?");
        const auto noKey = runTask(collect(std::move(stream)));
        QCOMPARE(noKey.errorText(), "No AI key configured. Add one in Settings › AI.");
        // The one request is from the failed call above; the attempt without a key added none.
        QCOMPARE(server->requests.size(), 1);
    }

    // The rows show what each mode may touch. automatic replaces the title and adds tasks,
    // summarize fills only a blank title and leaves the tasks alone, and tasksOnly leaves title,
    // summary and bullets as they were.
    void applyEnrichment_data()
    {
        QTest::addColumn<AIService::EnrichmentMode>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QString>("expectedSummary");
        QTest::addColumn<QStringList>("expectedBullets");
        QTest::addColumn<QStringList>("expectedTasks");

        using Mode = AIService::EnrichmentMode;
        // The note's tasks before the enrichment. They stay first and in this order, and new ones
        // are appended after them.
        const QStringList existing { "B", "Trashed", "b" };
        QTest::newRow("automatic replaces a provisional title")
            << Mode::automatic << "provisional title"
            << "New title"
            << "New summary" << QStringList { "New point" } << existing + QStringList { "A", "C" };
        QTest::newRow("summarize keeps the user's title") << Mode::summarize << "My title"
                                                          << "My title"
                                                          << "New summary" << QStringList { "New point" } << existing;
        QTest::newRow("summarize fills a blank title") << Mode::summarize << "  "
                                                       << "New title"
                                                       << "New summary" << QStringList { "New point" } << existing;
        QTest::newRow("tasks only") << Mode::tasksOnly << "Mine"
                                    << "Mine"
                                    << "Old summary" << QStringList { "Old point" }
                                    << existing + QStringList { "A", "C" };
    }

    void applyEnrichment()
    {
        QFETCH(AIService::EnrichmentMode, mode);
        QFETCH(QString, title);
        // GIVEN a note with tasks "B", a trashed "Trashed" and "b"
        Note *note = insertedNote(title);
        note->setSummary(QStringLiteral("Old summary"));
        note->setBullets({ "Old point" });
        for (const QString &text : QStringList { "B", "Trashed", "b" }) {
            auto *action = new ActionItem(text);
            note->addAction(action);
            context->insert(action);
        }
        // Moves the second task to the trash. Its text must still block the same proposal, or a
        // task the user threw away would come back with each enrichment.
        note->actions()[1]->setDeletedAt(QDateTime::currentDateTimeUtc());
        QVERIFY(context->save());
        const QDateTime before = note->updatedAt();
        // Timestamps have millisecond resolution, so without a pause the new updatedAt could equal
        // the old one and the strict comparison below would fail.
        QTest::qWait(5);

        // WHEN an enrichment proposes tasks A, B, Trashed, C, C (and B in another case: "b" differs from "B")
        NoteEnrichment enrichment;
        enrichment.title = QStringLiteral("New title");
        enrichment.summary = QStringLiteral("New summary");
        enrichment.highlights = { "New point" };
        enrichment.topics = { "topic" };
        // From these five only A and C are added: B and Trashed are already there, and the second
        // C repeats one added a moment before.
        enrichment.tasks = { "A", "B", "Trashed", "C", "C" };
        AIService::applyEnrichment(*note, enrichment, mode);

        // THEN matching texts are skipped, the new ones are saved as to-do tasks
        QTEST(note->title(), "expectedTitle");
        QTEST(note->summary().value_or(QString()), "expectedSummary");
        QTEST(note->bullets(), "expectedBullets");
        QTEST(taskTexts(*note), "expectedTasks");
        QVERIFY(note->updatedAt() > before);
        // applyEnrichment() has to save by itself; the test does not call save() after it.
        QVERIFY(!context->hasChanges());
        // Skips the three tasks from before. In summarize mode nothing is left, and the loop does
        // not run.
        for (const ActionItem *action : note->actions().mid(3)) {
            QCOMPARE(action->status(), ActionStatus::todo);
            QVERIFY(!action->isDone());
            QVERIFY(action->needsSync());
            QVERIFY(!action->deletedAt().isValid());
            // Equal times show that a new task takes both from one reading of the clock, so it
            // does not look edited after its creation.
            QCOMPARE(action->createdAt(), action->updatedAt());
            QCOMPARE(action->modelContext(), context.get());
        }
    }

    // Uses automatic mode, the one that may overwrite a title, to show that a missing title and
    // empty lists mean "nothing proposed" and not "clear this".
    void emptyValuesNeverClear()
    {
        Note *note = insertedNote("Kept");
        note->setSummary(QStringLiteral("Old summary"));
        note->setBullets({ "Old point" });
        note->setTopics({ "old" });
        NoteEnrichment enrichment;
        enrichment.title = std::nullopt;
        AIService::applyEnrichment(*note, enrichment, AIService::EnrichmentMode::automatic);
        QCOMPARE(note->title(), "Kept");
        QCOMPARE(note->summary(), QStringLiteral("Old summary"));
        QCOMPARE(note->bullets(), QStringList { "Old point" });
        QCOMPARE(note->topics(), QStringList { "old" });
        QVERIFY(note->actions().isEmpty());
    }

    void automaticEnrichmentFailureLeavesTheNote()
    {
        Note *note = insertedNote("Provisional");
        server->enqueue(ScriptedResponse::json(429, "{\"message\":\"slow down\"}"));
        // Nobody asked for an automatic run, so its failure is not reported and the note keeps its
        // title. The same response in summarize mode below does reach the caller as an error.
        const auto automatic = runTask(AIService::enrichAndApply(note, AIService::EnrichmentMode::automatic));
        QVERIFY(!automatic.failed());
        QCOMPARE(note->title(), "Provisional");

        server->enqueue(ScriptedResponse::json(429, "{\"message\":\"slow down\"}"));
        const auto summarize = runTask(AIService::enrichAndApply(note, AIService::EnrichmentMode::summarize));
        QCOMPARE(summarize.errorText(), "AI: slow down");

        // Proves that the earlier failures left nothing behind that would stop a later automatic
        // run from applying its result.
        server->enqueue(openAIAnswer("{\"title\":\"Real title\",\"tasks\":[\"Do it\"]}"));
        QVERIFY(!runTask(AIService::enrichAndApply(note, AIService::EnrichmentMode::automatic)).failed());
        QCOMPARE(note->title(), "Real title");
        QCOMPARE(taskTexts(*note), QStringList { "Do it" });
    }

    void unreadableKeyringIsTheOperationsError_data()
    {
        QTest::addColumn<bool>("keyKnown");
        QTest::newRow("key known from before") << true;
        QTest::newRow("keyring unreadable since start") << false;
    }

    void unreadableKeyringIsTheOperationsError()
    {
        QFETCH(bool, keyKnown);
        // GIVEN an OpenAI key saved while the keyring ran (init), which the preferences know of or could not read
        Note *note = insertedNote("Budget", "we cut travel costs.");
        // Makes the preferences forget a key that is still in the keyring. The load that follows,
        // with the keyring stopped, cannot find it again and yet must not fail itself.
        if (!keyKnown)
            AIPreferences::keyNotFound(AIProvider::openai);

        // WHEN the keyring goes away
        QVERIFY(secretService.stopKeyring());
        if (!keyKnown)
            QVERIFY(!runTask(AIPreferences::load()).failed());
        // Both operations run while the keyring is away and are judged only after it is back. A
        // failing check leaves the function at once, and would otherwise leave the keyring
        // stopped.
        const auto enriched = runTask(AIService::enrich(*note));
        const auto chatted = runTask(collect(AIService::chat(*note, {}, "Why?")));
        QVERIFY(secretService.startKeyring());

        // THEN the operations fail with the keyring's error in words for the user, and nothing was sent
        QCOMPARE(enriched.aiErrorKind(), AIError::Kind::keyStoreUnavailable);
        QVERIFY2(enriched.errorText().startsWith("Couldn't read your AI key from the system keyring: "),
            qPrintable(enriched.errorText()));
        QCOMPARE(chatted.aiErrorKind(), AIError::Kind::keyStoreUnavailable);
        QCOMPARE(server->requests.size(), 0);

        // AND once the keyring is back, the saved key works again
        server->enqueue(openAIAnswer("{\"title\":\"Travel\"}"));
        // The key is not stored again before this call, so success means that it was read afresh
        // from the keyring and that the earlier failure was not remembered.
        const auto again = runTask(AIService::enrich(*note));
        QCOMPARE(again.errorText(), QString());
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(server->requests.first().headers.value("authorization"), "Bearer key-openai");
    }
};

QTEST_GUILESS_MAIN(AIServiceTest)
#include "AIServiceTest.moc"
