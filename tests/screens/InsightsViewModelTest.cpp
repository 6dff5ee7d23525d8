// The insights screen over a library on disk, the keys in a keyring of the test's own and the analyst played by a
// provider on loopback: what the header and the body say with no key, while a run is under way, with none, one
// or several insights and after a failed run; the chips of the notes an insight names; and that showing the
// screen marks every insight read, for good and for the sidebar's count.
#include "InsightsViewModel.h"

#include "AsyncTestSupport.h"
#include "BackgroundInsightsAgent.h"
#include "ContentViewModel.h"
#include "Insight.h"
#include "LibraryOperations.h"
#include "ModelContext.h"
#include "Note.h"
#include "PrivateSecretService.h"
#include "ProviderTestSupport.h"
#include "ScriptedWindowTranscriber.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString noInsightsMessage
    = QStringLiteral("Record a few notes and Quimbly will surface what deserves your attention.");

/** An answer of the analyst with one digest about the first note sent. */
ScriptedResponse oneInsightAnswer()
{
    return openAIAnswer(
        QStringLiteral(R"({"insights":[{"type":"digest","title":"Fresh look","detail":"New.","notes":[0]}]})"));
}

/** The same answer, held back for half a second after its first half, so that the run is seen under way. */
ScriptedResponse slowInsightAnswer()
{
    ScriptedResponse answer = oneInsightAnswer();
    const QByteArray body = answer.pieces.join();
    answer.pieces = { body.left(body.size() / 2), body.mid(body.size() / 2) };
    answer.chunked = true;
    answer.pieceDelayMs = 500;
    return answer;
}

/** What the screen shows, in one line per part, so a table row reads like the screen. */
struct Screen {
    QString subtitle;
    QString content;
    QString panelSymbol;
    QString panelTitle;
    QString panelMessage;
    QString panelAction;
    QString panelActionSymbol;
    QString refreshTitle;
    bool canRefresh = false;

    static Screen of(const InsightsViewModel &screen)
    {
        return { screen.subtitle(), screen.contentRaw(), screen.panelSymbol(), screen.panelTitle(),
            screen.panelMessage(), screen.panelActionTitle(), screen.panelActionSymbol(), screen.refreshTitle(),
            screen.canRefresh() };
    }
    friend bool operator==(const Screen &, const Screen &) = default;
};

char *toString(const Screen &screen)
{
    return QTest::toString(QStringLiteral("subtitle=%1 | content=%2 | panel=%3 %4 / %5 / action %6 %7 | button %8 %9")
                               .arg(screen.subtitle, screen.content, screen.panelSymbol, screen.panelTitle,
                                   screen.panelMessage, screen.panelAction, screen.panelActionSymbol,
                                   screen.refreshTitle, screen.canRefresh ? "enabled" : "disabled"));
}

} // namespace

Q_DECLARE_METATYPE(Screen)

class InsightsViewModelTest : public QObject {
    Q_OBJECT

    PrivateSecretService secretService;
    FakeProviderServer *server = nullptr;
    QTemporaryDir folder;
    std::unique_ptr<ModelContext> store;
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-1);

    [[nodiscard]] QString storePath() const { return folder.filePath(QStringLiteral("library.store")); }

    Note *addNote(const QString &title, bool trashed = false)
    {
        auto *note = new Note(QUuid::createUuid(), title, base, base, QStringLiteral("About ") + title + ".");
        if (trashed)
            note->setDeletedAt(base);
        store->insert(note);
        return note;
    }

    /** An insight `minutesAgo` before the base time, naming the notes by their ids as the agent writes them. */
    Insight *addInsight(const QString &title, int minutesAgo = 0, const QList<Note *> &notes = {},
        const QString &kindRaw = QStringLiteral("digest"), bool read = false)
    {
        QStringList refs;
        for (const Note *note : notes)
            refs << note->id().toString(QUuid::WithoutBraces).toUpper();
        auto *insight = new Insight(QUuid::createUuid(), InsightKind::digest, title, QStringLiteral("Detail."),
            base.addSecs(-60 * minutesAgo), base, read, refs);
        insight->setKindRaw(kindRaw);
        store->insert(insight);
        return insight;
    }

    void saveStore()
    {
        QString error;
        QVERIFY2(store->save(&error), qPrintable(error));
    }

    static QStringList chipTitles(const InsightsViewModel &screen, int row)
    {
        QStringList titles;
        for (const auto &chip : screen.index(row, 0).data(InsightsViewModel::RelatedNotesRole).toList())
            titles << chip.toMap().value(QStringLiteral("title")).toString();
        return titles;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(secretService.start());
        QVERIFY(folder.isValid());
    }

    void init()
    {
        QFile::remove(storePath());
        store = ModelContext::open(storePath());
        QVERIFY(store);
        server = startFakeProvider(this);
        QVERIFY(server);
    }

    void cleanup()
    {
        store.reset();
        delete server;
        server = nullptr;
    }

    void cleanupTestCase() { storeKeys({}); }

    void headerAndBody_data()
    {
        QTest::addColumn<bool>("hasKey");
        QTest::addColumn<int>("insights");
        QTest::addColumn<QString>("state"); // "idle", "running" or "failed" (a run that failed, then idle)
        QTest::addColumn<Screen>("expected");

        const QString refresh = QStringLiteral("Refresh");
        const QString analyzing = QStringLiteral("Analyzing…");
        const QString looking = QStringLiteral("Looking across your notes…");
        const Screen noKey { QStringLiteral("Powered by your AI key"), "noKey", "sparkles",
            QStringLiteral("Turn on AI insights"),
            QStringLiteral("Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — "
                           "digests, forgotten follow-ups, stalled tasks and related notes."),
            {}, {}, refresh, false };
        QTest::newRow("no key, no insight") << false << 0 << "idle" << noKey;
        QTest::newRow("no key, stored insights") << false << 2 << "idle" << noKey;
        QTest::newRow("key, no insight, idle")
            << true << 0 << "idle"
            << Screen { QStringLiteral("Nothing yet"), "empty", "tray.full", QStringLiteral("No insights yet"),
                   noInsightsMessage, QStringLiteral("Generate now"), "sparkles", refresh, true };
        QTest::newRow("key, no insight, running")
            << true << 0 << "running"
            << Screen { looking, "empty", "tray.full", analyzing, noInsightsMessage, {}, {}, analyzing, false };
        QTest::newRow("key, one insight")
            << true << 1 << "idle"
            << Screen { QStringLiteral("1 insights from your notes"), "list", {}, {}, {}, {}, {}, refresh, true };
        QTest::newRow("key, three insights")
            << true << 3 << "idle"
            << Screen { QStringLiteral("3 insights from your notes"), "list", {}, {}, {}, {}, {}, refresh, true };
        QTest::newRow("key, older insights, running")
            << true << 2 << "running" << Screen { looking, "list", {}, {}, {}, {}, {}, analyzing, false };
        QTest::newRow("failed run over older insights")
            << true << 2 << "failed"
            << Screen { QStringLiteral("2 insights from your notes"), "failed", "info.circle",
                   QStringLiteral("Couldn't analyze"), QStringLiteral("AI: bad key"), QStringLiteral("Try again"),
                   "clock.arrow.circlepath", refresh, true };
    }

    void headerAndBody()
    {
        QFETCH(bool, hasKey);
        QFETCH(int, insights);
        QFETCH(QString, state);
        QFETCH(Screen, expected);

        if (!hasKey)
            storeKeys({});
        addNote(QStringLiteral("Budget"));
        for (int i = 0; i < insights; ++i)
            addInsight(QStringLiteral("Older %1").arg(i), i);
        saveStore();

        BackgroundInsightsAgent agent;
        InsightsViewModel screen(store.get());
        QAbstractItemModelTester tester(&screen, QAbstractItemModelTester::FailureReportingMode::QtTest);
        screen.setAgent(&agent);
        screen.setActive(true);
        QTRY_COMPARE(screen.hasKey(), hasKey);

        std::optional<QCoro::Task<>> run;
        if (state == QLatin1String("running")) {
            server->enqueue(slowInsightAnswer());
            run = screen.refreshJob();
            QTRY_VERIFY(agent.isRunning());
        } else if (state == QLatin1String("failed")) {
            server->enqueue(ScriptedResponse::json(401, R"({"error":{"message":"bad key"}})"));
            QVERIFY(!runTask(screen.refreshJob()).failed());
            QVERIFY(agent.lastError());
        }
        QCOMPARE(Screen::of(screen), expected);
        QCOMPARE(screen.count(), insights);

        if (run) {
            // The run ends with the analyst's one insight in place of the older ones.
            QVERIFY(!runTask(std::move(*run)).failed());
            QCOMPARE(screen.subtitle(), QStringLiteral("1 insights from your notes"));
            QCOMPARE(screen.refreshTitle(), QStringLiteral("Refresh"));
            QVERIFY(screen.canRefresh());
        }
    }

    // "Try again" and Refresh run the analysis at once, whatever the time since the last run; the panel clears as
    // soon as the new run starts, and the new insights take the older ones' place.
    void tryAgainRunsAnalysisNow()
    {
        settings().setValue(BackgroundInsightsAgent::lastRunKey, QDateTime::currentDateTimeUtc().addSecs(-3600));
        addNote(QStringLiteral("Budget"));
        addInsight(QStringLiteral("Older"));
        saveStore();
        BackgroundInsightsAgent agent;
        InsightsViewModel screen(store.get());
        screen.setAgent(&agent);
        screen.setActive(true);
        QTRY_VERIFY(screen.hasKey());

        server->enqueue(ScriptedResponse::json(500, R"({"error":{"message":"overloaded"}})"));
        QVERIFY(!runTask(screen.refreshJob()).failed());
        QCOMPARE(screen.content(), InsightsViewModel::Content::failed);
        QCOMPARE(screen.count(), 1);

        server->enqueue(slowInsightAnswer());
        QSignalSpy state(&screen, &InsightsViewModel::stateChanged);
        screen.refresh(); // the panel's "Try again"
        screen.refresh(); // pressed twice: still one analysis
        QTRY_VERIFY(agent.isRunning());
        QCOMPARE(screen.content(), InsightsViewModel::Content::list);
        QTRY_VERIFY(!agent.isRunning());
        QCOMPARE(server->requests.size(), 2);
        QCOMPARE(screen.count(), 1);
        QCOMPARE(screen.index(0, 0).data(InsightsViewModel::TitleRole).toString(), QStringLiteral("Fresh look"));
        QCOMPARE(screen.content(), InsightsViewModel::Content::list);
        QVERIFY(!state.isEmpty());
    }

    // A key added or removed in the settings while the screen is shown changes it without reopening it.
    void followsKeyChanges()
    {
        addInsight(QStringLiteral("Older"));
        saveStore();
        BackgroundInsightsAgent agent;
        InsightsViewModel screen(store.get());
        screen.setAgent(&agent);
        screen.setActive(true);
        QTRY_COMPARE(screen.content(), InsightsViewModel::Content::list);

        storeKeys({});
        QTRY_COMPARE(screen.content(), InsightsViewModel::Content::noKey);
        QVERIFY(!screen.canRefresh());
        screen.refresh(); // a button that slipped through does not reach the provider
        QTRY_VERIFY(agent.lastError());
        QCOMPARE(server->requests.size(), 0);
        QCOMPARE(screen.content(), InsightsViewModel::Content::noKey);

        storeKeys({ "mistral" });
        QTRY_COMPARE(screen.content(), InsightsViewModel::Content::failed);
        QVERIFY(screen.canRefresh());
    }

    void chips_data()
    {
        QTest::addColumn<QStringList>("refs"); // note titles; "missing" names no note, "garbage" is no id at all
        QTest::addColumn<QStringList>("chips");

        QTest::newRow("all live, in the insight's order")
            << QStringList { "Weekly sync", "Budget" } << QStringList { "Weekly sync", "Budget" };
        QTest::newRow("a trashed one among them")
            << QStringList { "Budget", "Old plan", "Weekly sync" } << QStringList { "Budget", "Weekly sync" };
        QTest::newRow("missing and garbage references")
            << QStringList { "missing", "Budget", "garbage" } << QStringList { "Budget" };
        QTest::newRow("nothing resolvable") << QStringList { "Old plan", "missing" } << QStringList {};
        QTest::newRow("no references") << QStringList {} << QStringList {};
    }

    void chips()
    {
        QFETCH(QStringList, refs);
        QFETCH(QStringList, chips);

        QHash<QString, Note *> notes;
        notes.insert("Budget", addNote("Budget"));
        notes.insert("Weekly sync", addNote("Weekly sync"));
        notes.insert("Old plan", addNote("Old plan", true));
        auto *insight = addInsight(QStringLiteral("Linked"));
        QStringList stored;
        for (const QString &ref : refs)
            stored << (ref == "missing" ? QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                    : ref == "garbage"  ? QStringLiteral("not-an-id")
                                        : notes.value(ref)->id().toString(QUuid::WithoutBraces).toUpper());
        insight->setNoteRefs(stored);
        saveStore();

        InsightsViewModel screen(store.get());
        QAbstractItemModelTester tester(&screen, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(chipTitles(screen, 0), chips);
        QCOMPARE(screen.related(*insight).size(), chips.size());

        // Each chip opens its own note.
        QSignalSpy opened(&screen, &InsightsViewModel::openNoteRequested);
        for (const auto &chip : screen.index(0, 0).data(InsightsViewModel::RelatedNotesRole).toList())
            screen.openNote(chip.toMap().value(QStringLiteral("selectionKey")).toString());
        QCOMPARE(opened.size(), chips.size());
        for (int i = 0; i < chips.size(); ++i)
            QCOMPARE(opened.at(i).at(0).toString(), QStringLiteral("note:") + notes.value(chips.at(i))->recordId());
    }

    // Chips follow the library while the screen is shown: trashing a note takes its chip away, restoring it
    // brings the chip back, and a renamed note's chip shows the new title.
    void chipsFollowTheLibrary()
    {
        Note *budget = addNote(QStringLiteral("Budget"));
        Note *sync = addNote(QStringLiteral("Weekly sync"));
        addInsight(QStringLiteral("Linked"), 0, { budget, sync });
        saveStore();
        InsightsViewModel screen(store.get());
        QAbstractItemModelTester tester(&screen, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&screen, &QAbstractItemModel::dataChanged);

        LibraryOperations::moveToTrash(*store, budget);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(chipTitles(screen, 0), QStringList { "Weekly sync" });
        LibraryOperations::restore(*store, budget);
        sync->setTitle(QStringLiteral("Monday sync"));
        saveStore();
        QCOMPARE(chipTitles(screen, 0), (QStringList { "Budget", "Monday sync" }));
        LibraryOperations::deletePermanently(*store, sync);
        QCOMPARE(chipTitles(screen, 0), QStringList { "Budget" });
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("kindRaw");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("label");
        QTest::newRow("digest") << "digest"
                                << "tray.full"
                                << "Digest";
        QTest::newRow("follow-up") << "followUp"
                                   << "text.bubble"
                                   << "Follow-up";
        QTest::newRow("stalled task") << "stalledTask"
                                      << "checklist"
                                      << "Stalled task";
        QTest::newRow("related notes") << "relatedNotes"
                                       << "doc.text"
                                       << "Related notes";
        QTest::newRow("unrecognised") << "reminder"
                                      << "tray.full"
                                      << "Digest";
    }

    void kinds()
    {
        QFETCH(QString, kindRaw);
        QFETCH(QString, symbol);
        QFETCH(QString, label);
        addInsight(QStringLiteral("One"), 0, {}, kindRaw);
        saveStore();
        InsightsViewModel screen(store.get());
        QCOMPARE(screen.index(0, 0).data(InsightsViewModel::KindSymbolRole).toString(), symbol);
        QCOMPARE(screen.index(0, 0).data(InsightsViewModel::KindLabelRole).toString(), label);
    }

    // Cards come newest first and the list is live: a run that replaces the insights replaces the cards.
    void cardsNewestFirstAndLive()
    {
        addNote(QStringLiteral("Budget"));
        addInsight(QStringLiteral("Middle"), 10);
        addInsight(QStringLiteral("Newest"), 1);
        addInsight(QStringLiteral("Oldest"), 30);
        saveStore();
        BackgroundInsightsAgent agent;
        InsightsViewModel screen(store.get());
        QAbstractItemModelTester tester(&screen, QAbstractItemModelTester::FailureReportingMode::QtTest);
        screen.setAgent(&agent);
        QStringList titles;
        for (int row = 0; row < screen.rowCount(); ++row)
            titles << screen.index(row, 0).data(InsightsViewModel::TitleRole).toString();
        QCOMPARE(titles, (QStringList { "Newest", "Middle", "Oldest" }));

        server->enqueue(oneInsightAnswer());
        QVERIFY(!runTask(screen.refreshJob()).failed());
        QCOMPARE(screen.count(), 1);
        QCOMPARE(screen.index(0, 0).data(InsightsViewModel::TitleRole).toString(), QStringLiteral("Fresh look"));
        QCOMPARE(chipTitles(screen, 0), QStringList { "Budget" });
    }

    // Showing the insights in the window marks every one read, in the library on disk, and the sidebar's count
    // drops to 0; insights that arrive while the screen is shown stay unread until it is shown again.
    void showingMarksAllRead()
    {
        addNote(QStringLiteral("Budget"));
        addInsight(QStringLiteral("One"));
        addInsight(QStringLiteral("Two"), 1);
        addInsight(QStringLiteral("Seen"), 2, {}, QStringLiteral("digest"), true);
        saveStore();

        ContentViewModel::Services services;
        services.store = store.get();
        services.transcriber = new ScriptedWindowTranscriber;
        ContentViewModel window(services);
        QCOMPARE(window.unreadInsights(), 2);

        InsightsViewModel screen(store.get());
        window.setSelection(SidebarSelection::insights());
        screen.setActive(true);
        QTRY_COMPARE(window.unreadInsights(), 0);
        {
            auto reopened = ModelContext::open(storePath());
            QVERIFY(reopened);
            QCOMPARE(reopened->fetchCount<Insight>([](const Insight &i) { return !i.isRead(); }), 0);
            QCOMPARE(reopened->fetchCount<Insight>(), 3);
        }

        // A new insight while the screen is shown stays unread...
        addInsight(QStringLiteral("Arrived"));
        saveStore();
        QCOMPARE(window.unreadInsights(), 1);
        screen.setActive(true); // still shown: nothing changes
        QCoreApplication::processEvents();
        QCOMPARE(window.unreadInsights(), 1);
        // ...until the screen is shown again.
        screen.setActive(false);
        screen.setActive(true);
        QTRY_COMPARE(window.unreadInsights(), 0);
    }
};

QTEST_GUILESS_MAIN(InsightsViewModelTest)
#include "InsightsViewModelTest.moc"
