/*
 * Checks the tray menu against the library, the interface language and the requests it sends. The
 * tests change a store held in memory, save it, and read the menu back as a list of visible texts.
 * The menu has to follow by itself, since no test asks it to refresh. The translator and the
 * shared AppMenuActions object outlive a single test, so the tests restore English and compare
 * tokens with their starting value.
 */
#include "TrayMenu.h"

#include "ActionItem.h"
#include "AppLanguage.h"
#include "AppMenuActions.h"
#include "InterfaceTranslator.h"
#include "LibraryOperations.h"
#include "ModelContext.h"
#include "Note.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

/** The menu as the user reads it: item texts in order, "—" for a divider, hidden items left out. */
QStringList shown(const QMenu &menu)
{
    QStringList items;
    for (const QAction *action : menu.actions()) {
        // Hidden actions stay in the menu's list, so a position in this result matches one in
        // actions() only while nothing before it is hidden.
        if (action->isVisible())
            items.append(action->isSeparator() ? QStringLiteral("—") : action->text());
    }
    return items;
}

} // namespace

class TrayMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pendingText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("one") << 1 << QStringLiteral("1 pending task");
        QTest::newRow("two") << 2 << QStringLiteral("2 pending tasks");
        QTest::newRow("many") << 104 << QStringLiteral("104 pending tasks");
        // Zero and negative counts both give an empty text, not "0 pending tasks".
        QTest::newRow("nonsense below zero") << -1 << QString();
    }

    void pendingText()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(TrayMenu::pendingText(count), text);
    }

    void menuFollowsTheLibrary()
    {
        auto store = ModelContext::openInMemory();
        QVERIFY(store);
        // The tray gets a plain pointer to the store, so the store is declared first and outlives
        // it.
        TrayMenu tray(store.get(), {});
        // With nothing pending, the count line disappears together with one of the two dividers
        // around it.
        const QStringList bare { "Start Listening", "Open Quimbly", "—", "Quit Quimbly" };
        QCOMPARE(shown(*tray.menu()), bare);
        // No item has a keyboard shortcut.
        for (const QAction *action : tray.menu()->actions())
            QVERIFY(action->shortcut().isEmpty());

        auto *note = new Note;
        auto *first = new ActionItem(QStringLiteral("Send the report"));
        // The task reaches the store through its note. Only the note is inserted, and the task
        // still has to be counted.
        note->addAction(first);
        QVERIFY(store->insert(note));
        QVERIFY(store->save());
        QCOMPARE(shown(*tray.menu()),
            (QStringList { "Start Listening", "Open Quimbly", "—", "1 pending task", "—", "Quit Quimbly" }));
        // The count line is information, not a command.
        QVERIFY(!tray.menu()->actions().at(3)->isEnabled());

        // Tasks in progress count; done ones do not.
        auto *doing = new ActionItem(QStringLiteral("Book the venue"));
        doing->setStatus(ActionStatus::doing);
        auto *done = new ActionItem(QStringLiteral("Call Ana"));
        done->setStatus(ActionStatus::done);
        note->addAction(doing);
        note->addAction(done);
        QVERIFY(store->save());
        QCOMPARE(tray.pendingCount(), 2);
        QCOMPARE(shown(*tray.menu()).at(3), QStringLiteral("2 pending tasks"));

        // Trashed tasks and tasks of a trashed note still count here (the tasks board leaves them out).
        LibraryOperations::moveToTrash(*store, doing);
        QCOMPARE(tray.pendingCount(), 2);
        LibraryOperations::moveToTrash(*store, note);
        QCOMPARE(tray.pendingCount(), 2);

        // Completing tasks anywhere takes the line away.
        first->setStatus(ActionStatus::done);
        // Both tasks are in the trash by now, and finishing them still brings the count from 2 to
        // 0.
        doing->setStatus(ActionStatus::done);
        QVERIFY(store->save());
        QCOMPARE(tray.pendingCount(), 0);
        QCOMPARE(shown(*tray.menu()), bare);
    }

    void menuFollowsTheInterfaceLanguage()
    {
        auto store = ModelContext::openInMemory();
        QVERIFY(store);
        auto *note = new Note;
        note->addAction(new ActionItem(QStringLiteral("Send the report")));
        note->addAction(new ActionItem(QStringLiteral("Book the venue")));
        QVERIFY(store->insert(note));
        QVERIFY(store->save());
        // Created after the save, so the first count comes from tasks already in the store and not
        // from a change.
        TrayMenu tray(store.get(), {});
        // A failed comparison returns from the test early; the guard restores English in that case
        // too.
        const auto backToEnglish = qScopeGuard([] { InterfaceTranslator::apply(AppLanguage::english); });

        QVERIFY(InterfaceTranslator::apply(AppLanguage::german));
        // The existing menu has to change its texts in place, including the plural form for 2.
        QCOMPARE(shown(*tray.menu()),
            (QStringList { "Zuhören starten", "Quimbly öffnen", "—", "2 offene Aufgaben", "—", "Quimbly beenden" }));
        QVERIFY(InterfaceTranslator::apply(AppLanguage::english));
        QCOMPARE(shown(*tray.menu()),
            (QStringList { "Start Listening", "Open Quimbly", "—", "2 pending tasks", "—", "Quit Quimbly" }));
    }

    void countsOnlyExactlyDone_data()
    {
        QTest::addColumn<QString>("statusRaw");
        QTest::addColumn<bool>("isDone");
        QTest::addColumn<int>("pending");
        QTest::newRow("todo") << QStringLiteral("todo") << false << 1;
        QTest::newRow("done") << QStringLiteral("done") << true << 0;
        // The flag is not consulted, only the stored status text.
        QTest::newRow("done flag, todo status") << QStringLiteral("todo") << true << 1;
        // The comparison is case-sensitive, so "Done" is still pending.
        QTest::newRow("status in other letters") << QStringLiteral("Done") << false << 1;
    }

    void countsOnlyExactlyDone()
    {
        QFETCH(QString, statusRaw);
        QFETCH(bool, isDone);
        QFETCH(int, pending);
        auto store = ModelContext::openInMemory();
        // This constructor takes the flag and the status text separately, so a row can store a
        // pair that disagrees.
        QVERIFY(store->insert(new ActionItem(
            QUuid::createUuid(), QStringLiteral("Task"), isDone, statusRaw, QDateTime::currentDateTimeUtc())));
        QVERIFY(store->save());
        QCOMPARE(TrayMenu::pendingCount(*store), pending);
    }

    void startListeningOpensTheWindowFirst()
    {
        AppMenuActions *actions = AppMenuActions::shared();
        QList<int> tokensWhenOpened;
        // The callback notes the token at the moment the window is opened, which makes the order
        // of the two effects visible. No library is needed, so the store is null.
        TrayMenu tray(nullptr, [&] { tokensWhenOpened.append(actions->startListeningToken()); });
        QSignalSpy requests(actions, &AppMenuActions::startListeningTokenChanged);
        // The shared object may already have counted requests, so the checks are relative to this
        // value.
        const int before = actions->startListeningToken();

        tray.menu()->actions().at(0)->trigger(); // Start Listening
        // The window is raised (or reopened) before it sees the request, so a closed window does not miss it.
        QCOMPARE(tokensWhenOpened, QList<int> { before });
        QCOMPARE(actions->startListeningToken(), before + 1);
        QCOMPARE(requests.size(), 1);

        tray.menu()->actions().at(1)->trigger(); // Open Quimbly
        // The second opening sees before + 1, left by the first item. The token then stays there,
        // as opening alone requests no listening.
        QCOMPARE(tokensWhenOpened, (QList<int> { before, before + 1 }));
        QCOMPARE(actions->startListeningToken(), before + 1);
    }
};

// A QMenu is a widget, so this test needs the full application object and not a guiless one.
QTEST_MAIN(TrayMenuTest)
#include "TrayMenuTest.moc"
