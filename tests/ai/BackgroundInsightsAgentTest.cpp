/*
 * Runs the insights agent against a local provider server and a private keyring, and checks when
 * it sends a request, what it sends, and what it leaves in the store. A typical test adds notes
 * and insights, saves them, queues a scripted answer and drives the agent's coroutine to its end
 * with runTask. It then looks at the recorded requests, the stored insights, the time of the last
 * run and lastError. The agent reports failures through lastError and not by throwing, so the
 * tests expect the task itself to succeed even when the run did not. Answers have to be queued
 * before the run that uses them.
 */
#include "BackgroundInsightsAgent.h"
#include "ActionItem.h"
#include "AsyncTestSupport.h"
#include "FakeProviderServer.h"
#include "Insight.h"
#include "ModelContext.h"
#include "Note.h"
#include "PrivateSecretService.h"
#include "ProviderTestSupport.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString noKeyMessage = QStringLiteral("No AI key configured. Add one in Settings › AI.");

// The argument is a JSON array and goes in unescaped, so it must be valid JSON itself. The
// resulting object becomes the text of the model's answer.
ScriptedResponse insightsAnswer(const QString &insightsJson)
{
    return openAIAnswer(QStringLiteral("{\"insights\":%1}").arg(insightsJson));
}

// The insight refers to note 0, so the answer suits any library with at least one note to send.
ScriptedResponse oneInsightAnswer()
{
    return insightsAnswer(R"([{"type":"digest","title":"This week","detail":"Budget talks.","notes":[0]}])");
}

// Gives an invalid date when no run was ever recorded; the tests use that to tell "never ran" from
// "ran".
QDateTime lastRun()
{
    return settings().value(BackgroundInsightsAgent::lastRunKey).toDateTime();
}

// A minute either way leaves room for a slow test, yet is far from the five and seven hours used
// as earlier runs.
bool isRecent(const QDateTime &date)
{
    return date.isValid() && qAbs(date.secsTo(QDateTime::currentDateTimeUtc())) < 60;
}

/** The "[n]" numbers of the digest lines the analyst was sent, in order. */
QList<int> sentIndexes(const RecordedRequest &request)
{
    // With the multiline option `^` matches at the start of every line, so only entry headers such
    // as `[0] ` count, not brackets further along a line.
    static const QRegularExpression line(QStringLiteral(R"(^\[(\d+)\] )"), QRegularExpression::MultilineOption);
    QList<int> indexes;
    for (auto it = line.globalMatch(userMessage(request)); it.hasNext();)
        indexes.append(it.next().captured(1).toInt());
    return indexes;
}

} // namespace

// Keys in a real Secret Service of the test's own, the provider played by a loopback server.
class BackgroundInsightsAgentTest : public QObject, ProviderFixture {
    Q_OBJECT

    PrivateSecretService secretService;

    // One fixed time for the whole test object, so the order of the notes depends only on
    // `minutesAgo`: a smaller number is a newer note.
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-1);

    /** A saved note created `minutesAgo` before the base time. */
    Note *addNote(const QString &title, int minutesAgo, bool trashed = false)
    {
        auto *note = new Note(QUuid::createUuid(), title, base.addSecs(-60 * minutesAgo), base,
            QStringLiteral("Notes about ") + title + QStringLiteral("."));
        // A trashed note is stored like any other; only its deletion date sets it apart, and the
        // agent has to filter it out.
        if (trashed)
            note->setDeletedAt(base);
        context->insert(note);
        return note;
    }

    // The insight gets no detail and no note references. An invalid deletion date means that it is
    // not in the trash.
    Insight *addInsight(const QString &title, bool read, bool trashed = false)
    {
        auto *insight = new Insight(
            QUuid::createUuid(), InsightKind::followUp, title, {}, base, base, read, {}, trashed ? base : QDateTime());
        context->insert(insight);
        return insight;
    }

    QStringList insightTitles() const
    {
        QStringList titles;
        for (const Insight *insight : context->fetch<Insight>())
            titles << insight->title();
        return titles;
    }

    // A failing check returns from this helper only: the failure is recorded, but the calling test
    // goes on.
    void saveStore()
    {
        QString error;
        QVERIFY2(context->save(&error), qPrintable(error));
    }

private slots:
    void initTestCase()
    {
        // Test mode moves the standard paths away from the user's own files, so it is set before
        // anything else. The secret service must be up before init() stores keys in it.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(secretService.start());
    }

    // Qt Test calls init and cleanup around every row of a table, not just around every function,
    // so no row sees the requests or notes of another.
    void init() { QVERIFY(setUpProvider(this)); }
    void cleanup() { tearDownProvider(); }

    void cleanupTestCase() { storeKeys({}); }

    // The rows place the waiting time between five and seven hours. A refresh skips the wait but
    // still needs a key; a missing key is silent at start-up and becomes an error only when the
    // user asked for the run.
    void whenItRuns_data()
    {
        QTest::addColumn<bool>("hasKey");
        QTest::addColumn<int>("lastRunHoursAgo"); // negative: never ran
        QTest::addColumn<bool>("forced");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("lastError");

        QTest::newRow("five hours ago, at start-up") << true << 5 << false << 0 << QString();
        QTest::newRow("five hours ago, refreshed") << true << 5 << true << 1 << QString();
        QTest::newRow("seven hours ago, at start-up") << true << 7 << false << 1 << QString();
        QTest::newRow("never ran, at start-up") << true << -1 << false << 1 << QString();
        QTest::newRow("no key, at start-up") << false << 7 << false << 0 << QString();
        QTest::newRow("no key, refreshed") << false << 7 << true << 0 << noKeyMessage;
    }

    void whenItRuns()
    {
        QFETCH(bool, hasKey);
        QFETCH(int, lastRunHoursAgo);
        QFETCH(bool, forced);
        QFETCH(int, requests);
        QFETCH(QString, lastError);

        if (!hasKey)
            storeKeys({});
        // For -1 this lies an hour in the future, but the check below keeps it from being stored.
        const QDateTime previousRun = QDateTime::currentDateTimeUtc().addSecs(-3600 * lastRunHoursAgo);
        if (lastRunHoursAgo >= 0)
            settings().setValue(BackgroundInsightsAgent::lastRunKey, previousRun);
        addNote("Budget", 1);
        saveStore();
        // Queued even for rows that expect no request: an unwanted request would then succeed and
        // show up in the count and the insights.
        server->enqueue(oneInsightAnswer());

        BackgroundInsightsAgent agent;
        const auto outcome = forced ? runTask(agent.run(*context, true)) : runTask(agent.runIfDue(*context));
        QVERIFY(!outcome.failed());

        QCOMPARE(server->requests.size(), requests);
        QCOMPARE(agent.lastError().value_or(QString()), lastError);
        QVERIFY(!agent.isRunning());
        if (requests > 0) {
            QVERIFY(isRecent(lastRun()));
            QCOMPARE(insightTitles(), QStringList { "This week" });
        } else {
            // Without a request the recorded time must stay as it was: absent if there was none,
            // otherwise the earlier one, give or take a second for fractions lost in storage.
            QCOMPARE(lastRun().isValid(), lastRunHoursAgo >= 0);
            if (lastRunHoursAgo >= 0)
                QVERIFY(qAbs(lastRun().secsTo(previousRun)) <= 1);
            QVERIFY(insightTitles().isEmpty());
        }
    }

    void nothingToAnalyse_data()
    {
        QTest::addColumn<bool>("withTrashedNotes");
        QTest::newRow("empty library") << false;
        QTest::newRow("only trashed notes") << true;
    }

    // Having nothing to send still counts as a run: the time is recorded, but no request goes out
    // and the old insights stay.
    void nothingToAnalyse()
    {
        QFETCH(bool, withTrashedNotes);
        if (withTrashedNotes) {
            addNote("Old plan", 1, true);
            addNote("Older plan", 2, true);
        }
        addInsight("Kept", true);
        saveStore();

        BackgroundInsightsAgent agent;
        QVERIFY(!runTask(agent.run(*context, true)).failed());

        QCOMPARE(server->requests.size(), 0);
        QCOMPARE(insightTitles(), QStringList { "Kept" });
        QVERIFY(isRecent(lastRun()));
        QCOMPARE(agent.lastError(), std::nullopt);
    }

    void sendsTheNewestFortyWithoutTrashed()
    {
        // 45 notes, newest first: of the newest 40, five are in the trash; the 5 oldest are not.
        QList<Note *> expected;
        for (int i = 0; i < 45; ++i) {
            // True for 3, 11, 19, 27 and 35. The limit of forty applies before the trash is
            // filtered out, so 35 notes are sent and the five older ones do not move up.
            const bool trashed = i < 40 && i % 8 == 3;
            Note *note = addNote(QStringLiteral("Note %1").arg(i), i, trashed);
            if (i < 40 && !trashed)
                expected.append(note);
        }
        saveStore();
        server->enqueue(oneInsightAnswer());

        BackgroundInsightsAgent agent;
        QVERIFY(!runTask(agent.run(*context, false)).failed());

        QCOMPARE(server->requests.size(), 1);
        QList<int> numbers;
        // The numbers run from 0 to 34 without gaps: they count the notes sent, so "Note 4" is
        // sent as [3] because "Note 3" is in the trash.
        for (int i = 0; i < 35; ++i)
            numbers << i;
        QCOMPARE(sentIndexes(server->requests.first()), numbers);
        const QString sent = userMessage(server->requests.first());
        QVERIFY(sent.startsWith("Here are the recent notes:\n\n[0] "));
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(
                sent.contains(QStringLiteral("[%1] (%2) %3\n")
                                  .arg(i)
                                  .arg(expected[i]->createdAt().toString(Qt::ISODate).left(10), expected[i]->title())),
                qPrintable(expected[i]->title()));
        QVERIFY(!sent.contains("Note 40"));
        QVERIFY(!sent.contains("Note 3 "));
    }

    // Covers both sources of the summary line: the note's own summary, and its preview when there
    // is none.
    void digestOfOneNote()
    {
        Note *withSummary = addNote("Planning", 1);
        withSummary->setSummary(QStringLiteral("We agreed on the roadmap."));
        Note *withoutSummary = addNote("Long talk", 2);
        withoutSummary->setSummary(QString());
        QString transcript;
        // Makes a transcript of 830 characters, well beyond the 220 that the digest keeps.
        for (int i = 0; i < 30; ++i)
            transcript += QStringLiteral("Sentence number %1 goes on. ").arg(i);
        withoutSummary->setTranscript(transcript);

        auto addTask = [&](Note *note, const QString &text, ActionStatus status, bool trashed) {
            auto *task = new ActionItem(text);
            task->setStatus(status);
            if (trashed)
                task->setDeletedAt(base);
            note->addAction(task);
            context->insert(task);
        };
        addTask(withSummary, "Send the slides", ActionStatus::todo, false);
        addTask(withSummary, "Book the room", ActionStatus::done, false);
        addTask(withSummary, "Draft the plan", ActionStatus::doing, false);
        addTask(withSummary, "Call the vendor", ActionStatus::todo, true);
        saveStore();
        server->enqueue(oneInsightAnswer());

        BackgroundInsightsAgent agent;
        QVERIFY(!runTask(agent.run(*context, true)).failed());
        QCOMPARE(server->requests.size(), 1);
        const QString sent = userMessage(server->requests.first());

        const QString day = withSummary->createdAt().toString(Qt::ISODate).left(10);
        QVERIFY2(sent.contains(QStringLiteral("[0] (%1) Planning\n    summary: We agreed on the roadmap.\n"
                                              "    open tasks: Send the slides; Draft the plan\n\n[1] ")
                                   .arg(day)),
            qPrintable(sent));
        const QString preview = withoutSummary->preview();
        // Guards the check below: with a shorter preview, cutting at 220 would change nothing and
        // prove nothing.
        QVERIFY(preview.size() > 220);
        // endsWith also shows that nothing follows the cut, neither an ellipsis nor an empty line
        // for open tasks.
        QVERIFY2(sent.endsWith(QStringLiteral("Long talk\n    summary: ") + preview.left(220)), qPrintable(sent));
    }

    void replacesInsightsAndMapsIndexes()
    {
        QList<Note *> notes;
        for (int i = 0; i < 10; ++i)
            notes << addNote(QStringLiteral("Note %1").arg(i), i);
        // Read, unread and trashed insights alike have to make way for the new set.
        addInsight("Read before", true);
        addInsight("Unread before", false);
        addInsight("Trashed before", false, true);
        saveStore();
        // Ten notes are sent, so 1 and 7 are valid and 99 is dropped without losing the insight.
        // The second insight has no detail at all and is still accepted.
        server->enqueue(insightsAnswer(R"([{"type":"relatedNotes","title":"Same client","detail":"Both mention Ana.",)"
                                       R"("notes":[1,7,99]},{"type":"stalledTask","title":"Slides","notes":[]}])"));

        BackgroundInsightsAgent agent;
        QVERIFY(!runTask(agent.run(*context, true)).failed());

        QCOMPARE(insightTitles(), (QStringList { "Same client", "Slides" }));
        const Insight *related = context->fetch<Insight>().first();
        QCOMPARE(related->kind(), InsightKind::relatedNotes);
        QCOMPARE(related->detail(), QStringLiteral("Both mention Ana."));
        // References are stored as upper-case UUIDs without braces; the index i leads to notes[i]
        // because the notes were added newest first.
        QCOMPARE(related->noteRefs(),
            (QStringList { notes[1]->id().toString(QUuid::WithoutBraces).toUpper(),
                notes[7]->id().toString(QUuid::WithoutBraces).toUpper() }));
        for (const Insight *insight : context->fetch<Insight>()) {
            QVERIFY(!insight->isRead());
            QVERIFY(!insight->isTrashed());
            QVERIFY(insight->needsSync());
        }
        QCOMPARE(context->fetch<Insight>().last()->noteRefs(), QStringList());
        // The agent saves its own changes, so nothing is left pending for the caller.
        QVERIFY(!context->hasChanges());
    }

    void failedRun_data()
    {
        QTest::addColumn<ScriptedResponse>("response");
        QTest::addColumn<QString>("lastError");
        QTest::addColumn<QStringList>("insightsAfter");
        QTest::addColumn<bool>("lastRunWritten");

        // A provider error keeps the old insights and records no run, so the next start is still
        // due.
        QTest::newRow("provider error") << ScriptedResponse::json(500, R"({"error":{"message":"Overloaded"}})")
                                        << "AI: Overloaded" << QStringList { "Kept" } << false;
        // An answer that can't be decoded counts as a finished run with no insights: the old one
        // goes, the time is recorded and no error is shown.
        QTest::newRow("reply not decodable")
            << openAIAnswer("I could not find anything.") << QString() << QStringList() << true;
    }

    void failedRun()
    {
        QFETCH(ScriptedResponse, response);
        QFETCH(QString, lastError);
        QFETCH(QStringList, insightsAfter);
        QFETCH(bool, lastRunWritten);

        addNote("Budget", 1);
        addInsight("Kept", false);
        saveStore();
        server->enqueue(response);

        BackgroundInsightsAgent agent;
        QSignalSpy running(&agent, &BackgroundInsightsAgent::isRunningChanged);
        QVERIFY(!runTask(agent.run(*context, true)).failed());

        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(agent.lastError().value_or(QString()), lastError);
        QCOMPARE(insightTitles(), insightsAfter);
        QCOMPARE(lastRun().isValid(), lastRunWritten);
        // One signal when the run starts and one when it ends, also on failure.
        QCOMPARE(running.size(), 2);
        QVERIFY(!agent.isRunning());
    }

    void errorOfAnEarlierRunClearsWhenARunStarts()
    {
        addNote("Budget", 1);
        saveStore();
        BackgroundInsightsAgent agent;
        storeKeys({});
        QVERIFY(!runTask(agent.run(*context, true)).failed());
        QCOMPARE(agent.lastError(), noKeyMessage);

        // The same agent is used again on purpose, since a new one would have no earlier error to
        // clear.
        storeKeys({ "openai" });
        server->enqueue(oneInsightAnswer());
        QVERIFY(!runTask(agent.run(*context, true)).failed());
        QCOMPARE(agent.lastError(), std::nullopt);
        QCOMPARE(server->requests.size(), 1);
    }

    void twoQuickRefreshesRunOnce()
    {
        addNote("Budget", 1);
        saveStore();
        ScriptedResponse slow = oneInsightAnswer();
        // Sending the answer in delayed pieces keeps the first run busy while the second one is
        // tried.
        slow.chunked = true;
        slow.pieceDelayMs = 200;
        server->enqueue(slow);
        // A spare answer, so that a mistaken second request would be served and counted instead of
        // failing for lack of a response.
        server->enqueue(oneInsightAnswer());

        BackgroundInsightsAgent agent;
        QSignalSpy running(&agent, &BackgroundInsightsAgent::isRunningChanged);
        // The coroutine runs up to its first suspension as soon as it is called, so the agent is
        // already marked as running before the event loop turns.
        auto first = agent.run(*context, true);
        QVERIFY(agent.isRunning());
        // The second call returns without waiting for the first, which is why the agent is still
        // running right after it.
        QVERIFY(!runTask(agent.run(*context, true)).failed());
        QVERIFY(agent.isRunning());
        QVERIFY(!runTask(std::move(first)).failed());

        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(running.size(), 2);
        QCOMPARE(insightTitles(), QStringList { "This week" });
    }

    void agentGoneBeforeTheAnswer()
    {
        addNote("Budget", 1);
        addInsight("Kept", false);
        saveStore();
        ScriptedResponse slow = oneInsightAnswer();
        slow.chunked = true;
        slow.pieceDelayMs = 200;
        server->enqueue(slow);

        auto agent = std::make_unique<BackgroundInsightsAgent>();
        auto running = agent->run(*context, true);
        // The agent dies while its coroutine is suspended. The test still holds the task and runs
        // it to the end: it must not throw, and the late answer must not replace the stored
        // insights.
        agent.reset();
        QVERIFY(!runTask(std::move(running)).failed());
        QCOMPARE(insightTitles(), QStringList { "Kept" });
    }

    void unreadableKeyringIsTheLastError()
    {
        addNote("Budget", 1);
        saveStore();
        // GIVEN an OpenAI key in the keyring (init) that the preferences could not read at start
        AIPreferences::keyNotFound(AIProvider::openai);
        // The order matters: the key is forgotten in memory first, then the keyring goes away, so
        // that the load below can't find it and records a failure.
        QVERIFY(secretService.stopKeyring());
        QVERIFY(!runTask(AIPreferences::load()).failed());
        QVERIFY(AIPreferences::storeFailure());

        // WHEN the agent starts and the user refreshes while the keyring is still away
        BackgroundInsightsAgent agent;
        // Unlike a missing key, an unreadable keyring is reported even at start-up.
        QVERIFY(!runTask(agent.runIfDue(*context)).failed());
        const auto atStart = agent.lastError();
        QVERIFY(!runTask(agent.run(*context, true)).failed());
        const auto refreshed = agent.lastError();
        // Started again before the results are checked, because a failing check leaves the
        // function at once and later tests need the keyring.
        QVERIFY(secretService.startKeyring());

        // THEN both say that the keyring can't be read, not that no key is configured, and nothing was sent
        QVERIFY2(atStart && atStart->startsWith("Couldn't read your AI key from the system keyring: "),
            qPrintable(atStart.value_or("<none>")));
        QCOMPARE(refreshed, atStart);
        QCOMPARE(server->requests.size(), 0);

        // AND with the keyring back, the next refresh finds the saved key and runs
        server->enqueue(oneInsightAnswer());
        // Nothing reloads the preferences in between; the run itself has to look in the keyring
        // again.
        QVERIFY(!runTask(agent.run(*context, true)).failed());
        QCOMPARE(agent.lastError(), std::nullopt);
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(insightTitles(), QStringList { "This week" });
    }
};

QTEST_GUILESS_MAIN(BackgroundInsightsAgentTest)
#include "BackgroundInsightsAgentTest.moc"
