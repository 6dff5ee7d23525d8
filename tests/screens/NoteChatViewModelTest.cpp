/*
 * Drives a chat view model through whole conversations while a fake server plays back scripted
 * answers piece by piece. Tests that expect an answer queue it before they send, then let the
 * event loop run until streaming ends and compare the rows as "role:text" strings. Checks made
 * straight after a send see the state before any piece has arrived, because control has not yet
 * gone back to the event loop. The secret service is started once for the whole run, while the
 * provider and the saved note are set up again before each test.
 */
#include "NoteChatViewModel.h"
#include "AIPreferences.h"
#include "AsyncTestSupport.h"
#include "FakeProviderServer.h"
#include "ModelContext.h"
#include "Note.h"
#include "PrivateSecretService.h"
#include "ProviderTestSupport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

/** A chat-completions stream event carrying one piece of text. */
QByteArray piece(const QByteArray &text)
{
    // The text goes into the JSON unescaped, so it must hold no quotes, backslashes or line
    // breaks. The blank line at the end closes the event.
    return "data: {\"choices\":[{\"delta\":{\"content\":\"" + text + "\"}}]}\n\n";
}

// Turns each text into one event and lets delayMs pace them. With finished false there is no
// [DONE] and the connection is held open, so the answer does not end by itself and the chat
// streams until it is stopped or cleared.
ScriptedResponse slowAnswer(const QList<QByteArray> &texts, int delayMs, bool finished = true)
{
    QList<QByteArray> events;
    for (const auto &text : texts)
        events << piece(text);
    if (finished)
        events << "data: [DONE]\n\n";
    auto response = ScriptedResponse::events(events, delayMs);
    response.holdOpen = !finished;
    return response;
}

// Puts role and text in one string, so a single comparison checks order, roles and content. An
// answer without text yet reads "assistant:".
QStringList texts(const NoteChatViewModel &chat)
{
    QStringList result;
    for (const auto &message : chat.messages())
        result << AIChatMessage::rawValue(message.role) + ":" + message.text;
    return result;
}

} // namespace

// The note chat against the fake provider: what streams where, and what stop, clear and failures leave behind.
class NoteChatViewModelTest : public QObject, ProviderFixture {
    Q_OBJECT

    PrivateSecretService secretService;
    // Made anew in init and handed to the context; nothing here deletes it.
    Note *note = nullptr;

    // The send may be refused, in which case the draft stays, so callers check the rows or the
    // draft afterwards.
    void ask(NoteChatViewModel &chat, const QString &question)
    {
        chat.setDraft(question);
        chat.send();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(secretService.start());
    }
    void init()
    {
        // Has to come first, because the note below goes into the fixture's context.
        QVERIFY(setUpProvider(this));
        note = new Note;
        note->setTitle("Budget");
        note->setTranscript("we cut travel costs.");
        context->insert(note);
        QVERIFY(context->save());
    }
    void cleanup() { tearDownProvider(); }
    void cleanupTestCase() { storeKeys({}); }

    void answerStreamsIntoTheAssistantMessage()
    {
        NoteChatViewModel chat;
        chat.setNote(note);
        server->enqueue(slowAnswer({ "Travel ", "was ", "cut." }, 5));
        // The outer spaces are there to be trimmed: the row must read "What was cut?".
        ask(chat, "  What was cut?  ");
        QVERIFY(chat.streaming());
        QCOMPARE(chat.draft(), QString());
        QVERIFY(!chat.canSend());
        QCOMPARE(texts(chat), (QStringList { "user:What was cut?", "assistant:" }));
        QTRY_VERIFY(!chat.streaming());
        QCOMPARE(texts(chat), (QStringList { "user:What was cut?", "assistant:Travel was cut." }));
        QVERIFY(!chat.hasError());
    }

    // Covers both sends that must do nothing: a question that is blank once trimmed, and one asked
    // while an answer is streaming.
    void blankOrSecondQuestionIsIgnored()
    {
        NoteChatViewModel chat;
        chat.setNote(note);
        ask(chat, " \n ");
        QCOMPARE(chat.count(), 0);
        QCOMPARE(server->requests.size(), 0);

        server->enqueue(slowAnswer({ "a", "b", "c" }, 80));
        ask(chat, "First?");
        ask(chat, "Second?");
        // The two rows are the first question and its still empty answer. An accepted second
        // question would have added more.
        QCOMPARE(chat.count(), 2);
        QCOMPARE(chat.draft(), "Second?"); // kept for later, not sent
        QTRY_VERIFY(!chat.streaming());
        QCOMPARE(server->requests.size(), 1);
    }

    void stopKeepsThePartialAnswer()
    {
        NoteChatViewModel chat;
        chat.setNote(note);
        // Left unfinished, so only the stop can end the streaming. The 150 ms pace leaves time to
        // stop between two pieces.
        server->enqueue(slowAnswer({ "Part one. ", "Part two. ", "Part three." }, 150, false));
        ask(chat, "Tell me");
        QTRY_VERIFY(!chat.messages().last().text.isEmpty());
        chat.sendOrStop(); // the button stops while streaming
        QVERIFY(!chat.streaming());
        // Read right after the stop and compared again once the server has seen the hang-up, so a
        // piece slipping in between would be noticed.
        const QString partial = chat.messages().last().text;
        QTRY_COMPARE(server->clientHangUps, 1); // the request is cancelled
        QCOMPARE(chat.messages().last().text, partial);
        QVERIFY(!chat.hasError());

        // The partial answer goes out as an assistant turn with the next question.
        server->enqueue(slowAnswer({ "Ok." }, 5));
        ask(chat, "Next");
        QTRY_VERIFY(!chat.streaming());
        const QJsonArray sent = server->requests.last().json().value("messages").toArray();
        QCOMPARE(sent.size(), 4); // system, user, assistant, user
        QCOMPARE(sent[2].toObject().value("role").toString(), "assistant");
        QCOMPARE(sent[2].toObject().value("content").toString(), partial);
        QCOMPARE(sent[3].toObject().value("content").toString(), "Next");
    }

    // A stop is not a failure: the empty assistant row stays, whereas a provider error before the
    // first piece removes it.
    void stopBeforeAnyPieceLeavesAnEmptyAnswer()
    {
        NoteChatViewModel chat;
        chat.setNote(note);
        auto response = slowAnswer({ "late" }, 400);
        server->enqueue(response);
        ask(chat, "Anything?");
        chat.stop();
        QCOMPARE(texts(chat), (QStringList { "user:Anything?", "assistant:" }));
        // Waits well past the 400 ms delay, so a piece that survived the stop would have landed
        // before the second comparison.
        QTest::qWait(700);
        QCOMPARE(texts(chat), (QStringList { "user:Anything?", "assistant:" }));
    }

    // An empty error means only hasError() is checked, not the wording. The left column lists the
    // rows that must remain after the failure.
    void failures_data()
    {
        QTest::addColumn<ScriptedResponse>("response");
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("left");

        QTest::newRow("provider error before any piece removes the empty bubble") << ScriptedResponse::json(
            500, "") << true << "AI request failed (HTTP 500)." << QStringList { "user:Why?" };
        QTest::newRow("no key at send time")
            << ScriptedResponse() << false << "No AI key configured. Add one in Settings › AI."
            << QStringList { "user:Why?" };
        // Starting from an unfinished answer leaves out [DONE]. holdOpen is then switched off
        // again, since this connection has to break instead of staying open.
        auto cut = slowAnswer({ "Because " }, 5, false);
        cut.holdOpen = false;
        cut.cutOff = true;
        QTest::newRow("cut off after a piece keeps the partial answer")
            << cut << true << "" << QStringList { "user:Why?", "assistant:Because " };
    }
    void failures()
    {
        QFETCH(ScriptedResponse, response);
        QFETCH(bool, withKey);
        // The keyless row queues nothing, because no request should go out to collect it.
        if (!withKey)
            storeKeys({});
        else
            server->enqueue(response);
        NoteChatViewModel chat;
        chat.setNote(note);
        ask(chat, "Why?");
        QTRY_VERIFY(!chat.streaming());
        QVERIFY(chat.hasError());
        QFETCH(QString, error);
        if (!error.isEmpty())
            QCOMPARE(chat.errorText(), error);
        QTEST(texts(chat), "left");

        // The next send clears the error.
        if (withKey) {
            server->enqueue(slowAnswer({ "Fine." }, 5));
            ask(chat, "Again");
            // Checked before the new answer arrives, so it is the send itself that clears the
            // error, not the success.
            QVERIFY(!chat.hasError());
            QTRY_VERIFY(!chat.streaming());
        }
    }

    void clearDropsLatePieces()
    {
        NoteChatViewModel chat;
        chat.setNote(note);
        server->enqueue(slowAnswer({ "one ", "two ", "three ", "four" }, 120, false));
        ask(chat, "Count");
        QTRY_VERIFY(!chat.messages().last().text.isEmpty());
        QSignalSpy rows(&chat, &QAbstractItemModel::dataChanged);
        chat.clear();
        QCOMPARE(chat.count(), 0);
        QVERIFY(!chat.streaming());
        // A new question right away must not receive the old answer's pieces.
        server->enqueue(slowAnswer({ "fresh" }, 300));
        // Its answer is paced at 300 ms and the old one at 120 ms, so pieces leaking from the old
        // answer would reach the new row before "fresh" does.
        ask(chat, "New");
        QTRY_COMPARE(server->clientHangUps, 1);
        QTRY_VERIFY(!chat.streaming());
        QCOMPARE(texts(chat), (QStringList { "user:New", "assistant:fresh" }));
    }

    // The key state is refreshed after each change of the stored keys and before it is read. One
    // stored key is enough to make it true again.
    void noKeyNoticeFollowsThePreferences()
    {
        NoteChatViewModel chat;
        chat.setNote(note);
        chat.refreshKeyState();
        QVERIFY(chat.hasKey());
        storeKeys({});
        chat.refreshKeyState();
        QVERIFY(!chat.hasKey());
        storeKeys({ "mistral" });
        chat.refreshKeyState();
        QVERIFY(chat.hasKey());
    }

    void anotherNoteStartsEmpty()
    {
        NoteChatViewModel chat;
        chat.setNote(note);
        server->enqueue(slowAnswer({ "x" }, 5));
        ask(chat, "Q");
        QTRY_VERIFY(!chat.streaming());
        Note other;
        chat.setNote(&other);
        QCOMPARE(chat.count(), 0);
        QVERIFY(!chat.hasError());
        // The local note is declared after the chat and so is destroyed before it. Letting go of
        // it here keeps the chat from holding a pointer to a dead note.
        chat.setNote(nullptr);
    }
};

// The test class is declared in this source file, so its moc output has to be included here as
// well.
QTEST_MAIN(NoteChatViewModelTest)
#include "NoteChatViewModelTest.moc"
