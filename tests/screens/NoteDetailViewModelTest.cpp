/*
 * Builds a note in the store, hands it to a detail view model and checks what that then shows,
 * copies, exports, saves or asks of the AI provider. Edits are followed from the view model into
 * the note and on to the store, where context->hasChanges() tells whether a step has saved. The AI
 * runs return a task that runTask drives to its end, with the server's answer queued beforehand.
 * Notes need the context that init sets up, so the data functions hold plain values and the tests
 * build the notes from them.
 */
#include "NoteDetailViewModel.h"
#include "AIPreferences.h"
#include "ActionItem.h"
#include "AsyncTestSupport.h"
#include "FakeProviderServer.h"
#include "ModelContext.h"
#include "Note.h"
#include "NoteBodyModel.h"
#include "PrivateSecretService.h"
#include "ProviderTestSupport.h"
#include "ShareService.h"
#include "TranscriptFormatter.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the line a fresh id and a length of one second, so callers name only the speaker, the text
// and, where it matters, the start.
DialogueLine line(const QString &speaker, const QString &text, double start = 0)
{
    return { QUuid::createUuid(), speaker, text, start, start + 1 };
}

// Keeps the note's own order and leaves out nothing, so trashed tasks are listed too;
// convertHighlightOnce relies on that.
QStringList taskTexts(const Note &note)
{
    QStringList texts;
    for (const ActionItem *action : note.actions())
        texts << action->text();
    return texts;
}

} // namespace

// The note detail's decisions over a real in-memory store; the AI actions against the fake provider with keys in
// a Secret Service of the test's own.
class NoteDetailViewModelTest : public QObject, ProviderFixture {
    Q_OBJECT

    PrivateSecretService secretService;

    // Saves before returning, so a later hasChanges() reflects the test's own edits and not the
    // insertion. The context holds the note; callers only borrow the pointer.
    Note *insertedNote(const QString &title, const QString &transcript = {}, const QList<DialogueLine> &dialogue = {})
    {
        auto *note = new Note;
        note->setTitle(title);
        note->setTranscript(transcript);
        note->setDialogue(dialogue);
        context->insert(note);
        // QVERIFY returns without a value and cannot be used in a function that returns a pointer,
        // so a refused save ends the run instead.
        if (!context->save())
            qFatal("in-memory store refused a save");
        return note;
    }

private Q_SLOTS:
    // Both steps come before the first init, so that paths point to the test locations and the
    // test's own Secret Service is up before keys are stored.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(secretService.start());
    }
    void init() { QVERIFY(setUpProvider(this)); }
    void cleanup() { tearDownProvider(); }
    void cleanupTestCase() { storeKeys({}); }

    // Each expected list must follow the order in which the test below asks for the sections,
    // because the two lists are compared element by element.
    void sectionsFollowTheNote_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<int>("speakers");
        QTest::addColumn<QStringList>("bullets");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("empty note") << "" << 0 << QStringList() << 0 << "" << QStringList();
        QTest::newRow("transcript only") << "We met today." << 0 << QStringList() << 0 << ""
                                         << QStringList { "prompt", "transcript", "chat" };
        QTest::newRow("one speaker: conversation without legend")
            << "" << 1 << QStringList() << 0 << "" << QStringList { "prompt", "conversation", "chat" };
        QTest::newRow("three speakers: legend; dialogue hides the transcript")
            << "Also a transcript." << 3 << QStringList() << 0 << ""
            << QStringList { "prompt", "conversation", "legend", "chat" };
        QTest::newRow("tasks, highlights and summary")
            << "Text." << 0 << QStringList { "Point" } << 2 << "Sum"
            << QStringList { "summary", "actions", "highlights", "prompt", "transcript", "chat" };
    }
    void sectionsFollowTheNote()
    {
        QFETCH(QString, transcript);
        QFETCH(int, speakers);
        QFETCH(QStringList, bullets);
        QFETCH(int, tasks);
        QFETCH(QString, summary);
        QList<DialogueLine> dialogue;
        // Every line gets a speaker of its own, so the speaker count is also the line count, and
        // the row check at the end can use it.
        for (int i = 0; i < speakers; ++i)
            dialogue << line(QString::number(i), QStringLiteral("Line %1.").arg(i));
        Note *note = insertedNote("Title", transcript, dialogue);
        // From here on the note is changed after its save. The sections therefore have to follow
        // the note in memory, not its stored state.
        note->setBullets(bullets);
        // A summary that was never set is not the same as an empty one, so the rows without a
        // summary leave it unset.
        if (!summary.isEmpty())
            note->setSummary(summary);
        for (int i = 0; i < tasks; ++i)
            note->addAction(new ActionItem(QStringLiteral("Task %1").arg(i)));

        NoteDetailViewModel detail;
        detail.setNote(note);
        QStringList shown;
        // The chat flag is read by its property name. A name that does not exist would give an
        // invalid value, which reads as false and drops "chat" from the list.
        const QList<std::pair<QString, bool>> sections { { "summary", detail.showSummary() },
            { "suggestions", detail.showSuggestions() }, { "actions", detail.showActions() },
            { "highlights", detail.showHighlights() }, { "prompt", detail.showPrompt() },
            { "conversation", detail.showConversation() }, { "legend", detail.showSpeakerLegend() },
            { "transcript", detail.showTranscript() }, { "chat", detail.property("showChat").toBool() } };
        for (const auto &[name, visible] : sections)
            if (visible)
                shown << name;
        QTEST(shown, "expected");
        QCOMPARE(detail.body()->isDialogue(), speakers > 0);
        // A dialogue gives one row per line and wins over the transcript: three lines plus a
        // transcript make 3 rows, not 4. Without dialogue these short transcripts make one row,
        // and an empty one makes none.
        QCOMPARE(detail.body()->rowCount(), speakers > 0 ? speakers : (transcript.isEmpty() ? 0 : 1));
    }

    void chipsAndCaptions()
    {
        // The title is left empty so that the placeholder, built from the transcript, comes into
        // play further down.
        Note *note = insertedNote("", "first words of the note. and more.");
        note->setCreatedAt(QDateTime(QDate::currentDate(), QTime(9, 41)));
        // Rounds to 76 seconds, hence the chip 01:16; cutting off the fraction would give 01:15.
        note->setDurationSeconds(75.6);
        // "en" and "en-GB" both come out as English and must share one chip, while "pt-BR" is
        // shown by its language alone.
        note->setDetectedLanguages({ "en", "pt-BR", "en-GB", "xx" });
        auto *done = new ActionItem("Done one");
        note->addAction(done);
        // The finished task was added first, so the sorted list has to move it behind the open one
        // for the last check to hold.
        done->setStatus(ActionStatus::done);
        note->addAction(new ActionItem("Open one"));
        NoteDetailViewModel detail;
        detail.setNote(note);

        QStringList chips;
        for (const auto &chip : detail.chips())
            chips << chip.toMap().value("systemImage").toString() + "|" + chip.toMap().value("text").toString();
        // Only the first three chips are compared by position. The languages are looked up
        // wherever they stand in the list.
        QCOMPARE(chips.mid(0, 3), (QStringList { "calendar|Today · 09:41", "checklist|2 actions", "waveform|01:16" }));
        QVERIFY2(chips.contains("globe|English") && chips.count("globe|English") == 1, qPrintable(chips.join(", ")));
        QVERIFY2(chips.contains("globe|Portuguese"), qPrintable(chips.join(", ")));
        QCOMPARE(detail.actionsProgress(), "1 of 2 done");
        QCOMPARE(detail.titlePlaceholder(), TranscriptFormatter::title(note->transcript(), 48));
        QVERIFY(!detail.titlePlaceholder().isEmpty());
        note->setTranscript({});
        // Waits instead of comparing at once, so the placeholder may catch up with the note after
        // the setter has returned.
        QTRY_COMPARE(detail.titlePlaceholder(), "Untitled note");
        // Open tasks first.
        QCOMPARE(detail.sortedActions().first()->text(), "Open one");
    }

    // The 75.6 seconds round to 76, which is 1 minute and 16 seconds. 4530 is 75 times 60 plus 30,
    // and since there is no hours part it reads 75:30. A start of 0 gives an empty string, not
    // 00:00.
    void dialogueLines_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("timestamp");
        QTest::newRow("starts at 0: none") << 0.0 << "";
        QTest::newRow("75.6 s") << 75.6 << "01:16";
        QTest::newRow("minutes not capped") << 4530.0 << "75:30";
    }
    void dialogueLines()
    {
        QFETCH(double, start);
        QTEST(NoteBodyModel::timestamp(start), "timestamp");
    }

    void speakerNamesWriteThrough()
    {
        // Default names count from 1 and colours from 0, so "b", the second speaker, is "Speaker
        // 2" while "c", the third, has colour index 2. An unknown id gets a name without a number
        // and the index -1.
        Note *note
            = insertedNote("Talk", {}, { line("a", "Hi."), line("b", "Hello."), line("c", "Hey."), line("z", "") });
        NoteDetailViewModel detail;
        detail.setNote(note);
        // Listens to the note itself, so it counts the changes that really arrive there.
        QSignalSpy names(note, &Note::speakerNamesChanged);
        QCOMPARE(detail.defaultSpeakerName("b"), "Speaker 2");
        QCOMPARE(detail.defaultSpeakerName("unknown"), "Speaker");
        QCOMPARE(detail.speakerColorIndex("c"), 2);
        QCOMPARE(detail.speakerColorIndex("unknown"), -1);

        // Two calls stand for two moments of typing. Both must reach the note, which makes two
        // signals.
        detail.setSpeakerName("b", "A");
        detail.setSpeakerName("b", "Ana ");
        QCOMPARE(names.size(), 2);
        QCOMPARE(note->speakerNames().value("b"), "Ana "); // stored as typed
        // Only the displayed name is trimmed, so a space typed before a second word is not lost
        // from the stored one.
        QCOMPARE(note->speakerDisplayName("b"), "Ana");
        QVERIFY(context->hasChanges()); // not saved until Return
        const QDateTime before = note->updatedAt();
        // Lets the clock move on. Without the pause both times could fall in the same millisecond
        // and the strict comparison would fail.
        QTest::qWait(5);
        detail.persistSpeakerNames();
        QVERIFY(!context->hasChanges());
        QVERIFY(note->updatedAt() > before);

        // A name of blanks counts as no name: the entry is removed and the numbered default comes
        // back.
        detail.setSpeakerName("b", "   ");
        QVERIFY(!note->speakerNames().contains("b"));
        QCOMPARE(note->speakerDisplayName("b"), "Speaker 2");
    }

    void titleIsTrimmedOnReturn()
    {
        Note *note = insertedNote("Old");
        NoteDetailViewModel detail;
        detail.setNote(note);
        detail.setTitle("  New title \n");
        QCOMPARE(note->title(), "  New title \n"); // typing changes the title at once
        // This step does two things: it trims the title in the note and saves it, which is why no
        // changes are pending afterwards.
        detail.persistTitle();
        QCOMPARE(note->title(), "New title");
        QVERIFY(!context->hasChanges());
    }

    void convertHighlightOnce()
    {
        Note *note = insertedNote("Note");
        note->setBullets({ "Call Ana", "Send slides" });
        // Has the same text as the second highlight and is put in the Trash below. The highlight
        // must still count as converted, or converting it would create a second task.
        auto *trashed = new ActionItem("Send slides");
        note->addAction(trashed);
        context->insert(trashed);
        trashed->setDeletedAt(QDateTime::currentDateTimeUtc());
        context->save();
        NoteDetailViewModel detail;
        detail.setNote(note);
        QCOMPARE(detail.highlights().at(1).toMap().value("converted").toBool(), true); // trashed tasks count

        // Converted twice on purpose: the second call finds a task with this text and must add
        // nothing.
        detail.convert("Call Ana");
        detail.convert("Call Ana");
        QCOMPARE(taskTexts(*note), (QStringList { "Send slides", "Call Ana" }));
        QVERIFY(detail.highlights().at(0).toMap().value("converted").toBool());
        QVERIFY(!context->hasChanges());
        // Asks the store instead of the note, which shows that the new task was really inserted,
        // and just once.
        FetchDescriptor<ActionItem> byText;
        byText.predicate = [](const ActionItem &a) { return a.text() == "Call Ana"; };
        auto reopened = context->fetch(byText);
        QCOMPARE(reopened.size(), 1);
        QCOMPARE(reopened.first()->status(), ActionStatus::todo);
        QVERIFY(!reopened.first()->isDone());
    }

    void toggleAndRemoveTask()
    {
        Note *note = insertedNote("Note");
        auto *task = new ActionItem("Task");
        note->addAction(task);
        context->insert(task);
        context->save();
        NoteDetailViewModel detail;
        detail.setNote(note);

        // Toggling saves by itself, so after both calls nothing is pending although the test never
        // calls save.
        detail.toggle(task);
        QCOMPARE(task->status(), ActionStatus::done);
        QVERIFY(task->isDone());
        detail.toggle(task);
        QCOMPARE(task->status(), ActionStatus::todo);
        QVERIFY(!context->hasChanges());

        // The request only opens the question. Cancelling closes it with the task still in the
        // note, and only the confirmation further down removes it.
        detail.requestRemoveTask(task);
        QVERIFY(detail.showRemoveTaskConfirm());
        detail.cancelRemoveTask();
        QVERIFY(!detail.showRemoveTaskConfirm());
        QCOMPARE(note->actions().size(), 1);
        detail.requestRemoveTask(task);
        detail.confirmRemoveTask();
        QCOMPARE(context->fetchCount<ActionItem>(), 0); // gone for good, not in Trash
        // It was the only task, so the section goes away with it.
        QVERIFY(!detail.showActions());
    }

    void confirmations_data()
    {
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("trash confirmed") << false << true;
        QTest::newRow("trash cancelled") << false << false;
        QTest::newRow("permanent confirmed") << true << true;
        QTest::newRow("permanent cancelled") << true << false;
    }
    void confirmations()
    {
        QFETCH(bool, permanent);
        QFETCH(bool, confirm);
        Note *note = insertedNote("Note");
        NoteDetailViewModel detail;
        detail.setNote(note);
        // The view model announces the decision through signals, so the test counts these and does
        // not look at the note's own state.
        QSignalSpy trash(&detail, &NoteDetailViewModel::trashRequested);
        QSignalSpy remove(&detail, &NoteDetailViewModel::deletePermanentlyRequested);
        QSignalSpy restore(&detail, &NoteDetailViewModel::restoreRequested);
        permanent ? detail.requestDeletePermanently() : detail.requestTrash();
        QCOMPARE(permanent ? detail.showPermanentConfirm() : detail.showTrashConfirm(), true);
        QCOMPARE(trash.size() + remove.size(), 0); // nothing happens before the answer
        if (confirm)
            permanent ? detail.confirmDeletePermanently() : detail.confirmTrash();
        else
            permanent ? detail.cancelDeletePermanently() : detail.cancelTrash();
        QVERIFY(!detail.showTrashConfirm() && !detail.showPermanentConfirm());
        // Confirming emits exactly the signal that belongs to the question asked: permanent and
        // confirmed gives 0 trash and 1 remove. A cancelled question gives 0 for both.
        QCOMPARE(trash.size(), confirm && !permanent ? 1 : 0);
        QCOMPARE(remove.size(), confirm && permanent ? 1 : 0);
        detail.restore(); // restoring never asks
        QCOMPARE(restore.size(), 1);
    }

    // Action, timer and flag are given by name, so one test body can cover all three flashes
    // through the meta-object system.
    void flashDurations_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("durationMs");
        QTest::newRow("copy transcript") << "copyTranscript"
                                         << "copiedTranscriptTimer"
                                         << "copiedTranscript" << 1500;
        QTest::newRow("copy prompt") << "copyPrompt"
                                     << "copiedPromptTimer"
                                     << "copiedPrompt" << 1500;
        QTest::newRow("integration message") << "copyForSlack"
                                             << "integrationTimer"
                                             << "hasIntegrationMessage" << 2000;
    }
    void flashDurations()
    {
        QFETCH(QString, action);
        QFETCH(QString, timer);
        QFETCH(QString, flag);
        QFETCH(int, durationMs);
        Note *note = insertedNote("Note", "Something worth copying.");
        NoteDetailViewModel detail;
        detail.setNote(note);
        // The call fails if no invokable method has this name, so a renamed action shows up here
        // and not as a flag that stays false.
        QVERIFY(QMetaObject::invokeMethod(&detail, qPrintable(action)));
        QVERIFY(detail.property(qPrintable(flag)).toBool());
        // Finds the timer by its object name, which is therefore part of what the view model must
        // keep. A missing one gives null, checked before use.
        auto *flash = detail.findChild<QTimer *>(timer);
        QVERIFY(flash);
        QCOMPARE(flash->interval(), durationMs);
        QVERIFY(flash->isActive() && flash->isSingleShot());
        // Ends as soon as the flag drops; the extra 3 seconds only allow for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!detail.property(qPrintable(flag)).toBool(), durationMs + 3000);
    }

    void copiesPutTextOnTheClipboard()
    {
        Note *note = insertedNote("Note", "we met. ana sends the report.");
        NoteDetailViewModel detail;
        detail.setNote(note);
        detail.copyTranscript();
        // The copy is the formatted transcript, not the raw text the note was given. The prompt
        // below has to contain the same formatted version.
        QCOMPARE(QGuiApplication::clipboard()->text(), note->formattedTranscript());
        detail.copyPrompt();
        QCOMPARE(QGuiApplication::clipboard()->text(), detail.promptText());
        QVERIFY(detail.promptText().contains(note->formattedTranscript()));
    }

    void copyForPutsTheMarkdownOnTheClipboard_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("Slack") << "copyForSlack"
                               << "Copied for Slack";
        QTest::newRow("Notion") << "copyForNotion"
                                << "Copied for Notion";
    }
    void copyForPutsTheMarkdownOnTheClipboard()
    {
        QFETCH(QString, action);
        QFETCH(QString, message);
        Note *note = insertedNote("Launch plan", "we met. ana sends the report.");
        NoteDetailViewModel detail;
        detail.setNote(note);
        // The clipboard outlives a single test, so a known text goes in first and a leftover from
        // an earlier copy cannot pass for the new one.
        QGuiApplication::clipboard()->setText("before");
        QVERIFY(QMetaObject::invokeMethod(&detail, qPrintable(action)));
        // Slack and Notion receive the same Markdown; only the message tells them apart.
        QCOMPARE(QGuiApplication::clipboard()->text(), ShareService::markdown(*note));
        QCOMPARE(detail.integrationMessage(), message);
    }

    // Download writes the chosen file; a folder that cannot take it is said, and nothing half-written is left.
    void downloadWritesTheChosenFile_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("Markdown") << "md" << QByteArray("# Launch plan");
        QTest::newRow("PDF") << "pdf" << QByteArray("%PDF");
    }
    void downloadWritesTheChosenFile()
    {
        QFETCH(QString, extension);
        QFETCH(QByteArray, start);
        Note *note = insertedNote("Launch plan", "we met. ana sends the report.");
        NoteDetailViewModel detail;
        detail.setNote(note);
        // The suggestion takes its file name from the title. Only the end of the path is compared,
        // so the folder in front may differ between machines.
        QVERIFY(detail.exportSuggestion(extension).toLocalFile().endsWith(QStringLiteral("/Launch plan.") + extension));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("out.") + extension);
        detail.saveExport(QUrl::fromLocalFile(path), extension);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Looks only at the first bytes: the title as a Markdown heading, or the signature that
        // PDF files begin with.
        QVERIFY(written.readAll().startsWith(start));
        QVERIFY(!detail.hasIntegrationMessage());

        // The folder "gone" was never created, so the file cannot be opened for writing and the
        // export has to fail.
        const QString missing = folder.filePath(QStringLiteral("gone/out.") + extension);
        detail.saveExport(QUrl::fromLocalFile(missing), extension);
        QVERIFY(!QFile::exists(missing));
        QVERIFY(detail.hasIntegrationMessage());
        QVERIFY(!detail.integrationMessage().isEmpty());
    }

    void noiseOnlyTranscriptCopiesNothing()
    {
        // The raw text is not empty, but nothing is left to copy once the noise marker is dropped.
        // The copy must then leave the clipboard alone and raise no "copied" flag.
        Note *note = insertedNote("Note", "[BLANK_AUDIO]");
        NoteDetailViewModel detail;
        detail.setNote(note);
        QVERIFY(detail.canCopyTranscript()); // not empty, so the button is enabled
        QGuiApplication::clipboard()->setText("before");
        detail.copyTranscript();
        QCOMPARE(QGuiApplication::clipboard()->text(), "before");
        QVERIFY(!detail.copiedTranscript());

        Note *empty = insertedNote("Empty");
        detail.setNote(empty);
        QVERIFY(!detail.canCopyTranscript());
    }

    void replacedIntegrationMessageStays()
    {
        Note *note = insertedNote("Note");
        NoteDetailViewModel detail;
        detail.setNote(note);
        // Starts the timer that clears a flashed message. The completion on the next line replaces
        // the text, and if that timer kept running, it would wipe the new message. The random id
        // matches no suggestion, so only the message matters here.
        detail.flashIntegration("Copied for Slack");
        detail.completeSuggestion(QUuid::createUuid(), "Added to Calendar");
        // Goes 300 ms past the moment at which the first flash would have ended.
        QTest::qWait(NoteDetailViewModel::integrationFlashMs + 300);
        QCOMPARE(detail.integrationMessage(), "Added to Calendar");
    }

    void longPromptCardShowsItsStart_data()
    {
        QTest::addColumn<bool>("dialogue");
        QTest::newRow("transcript") << false;
        QTest::newRow("dialogue") << true;
    }
    void longPromptCardShowsItsStart()
    {
        QFETCH(bool, dialogue);
        QString words;
        QList<DialogueLine> lines;
        // Makes 300 pieces of 20 words, numbered word0 to word5999. No word repeats, so a cut in
        // the wrong place cannot look right by chance.
        for (int i = 0; i < 300; ++i) {
            QString text;
            for (int w = 0; w < 20; ++w)
                text += QStringLiteral("word%1 ").arg(i * 20 + w);
            words += text;
            // The same words also become dialogue: three speakers in turn, one line every 4
            // seconds, each line closed with a full stop.
            if (dialogue)
                lines << line(QString::number(i % 3), text.trimmed() + '.', i * 4.0);
        }
        Note *note = insertedNote("", words, lines);
        // One speaker is renamed and the others keep their defaults, so in the dialogue case the
        // preview has to apply names just as the whole prompt does.
        note->setSpeakerNames({ { "1", "Ana" } });
        // Makes sure that the body is longer than the sample; otherwise the preview would be built
        // from the full text and the comparison would prove little.
        QVERIFY(words.size() > NoteDetailViewModel::sampleCharacters);
        NoteDetailViewModel detail;
        detail.setNote(note);
        // Built from the start of the body, the card reads exactly as the whole prompt begins.
        const QString whole = detail.promptText();
        QVERIFY(whole.size() > NoteDetailViewModel::promptPreviewCharacters);
        QCOMPARE(
            detail.promptPreview(), whole.left(NoteDetailViewModel::promptPreviewCharacters) + QStringLiteral("…"));
        QCOMPARE(detail.titlePlaceholder(), TranscriptFormatter::title(words, 48));
        // A dialogue has one row per line, so 300. The plain transcript holds no punctuation, so
        // it has to be split into paragraphs without any sentence ends to go by.
        QCOMPARE(detail.body()->rowCount(), dialogue ? 300 : int(TranscriptFormatter::paragraphs(words, 42).size()));
        QVERIFY(detail.body()->rowCount() > 10); // pieces, never one giant text
    }

    void withoutKeyNoRequest_data()
    {
        QTest::addColumn<bool>("schedule");
        QTest::newRow("summarize") << false;
        QTest::newRow("find calendar events") << true;
    }
    void withoutKeyNoRequest()
    {
        QFETCH(bool, schedule);
        storeKeys({});
        Note *note = insertedNote("Note", "Text.");
        NoteDetailViewModel detail;
        detail.setNote(note);
        (void)runTask(schedule ? detail.runSchedule() : detail.runAI(NoteDetailViewModel::AIAction::summarize));
        // The same notice lands in two places: a calendar search reports through the integration
        // message, a summary through the AI error.
        QCOMPARE(
            schedule ? detail.integrationMessage() : detail.aiError(), "Add an AI key in Settings › AI to use this.");
        // The section has to appear although it has no result to show, since a hidden one would
        // leave the user without the notice.
        QVERIFY(schedule ? detail.showSuggestions() : detail.showSummary());
        QCOMPARE(server->requests.size(), 0);
    }

    void summarizeWritesTheNote()
    {
        Note *note = insertedNote("", "we cut travel costs.");
        note->setBullets({ "Old point" });
        NoteDetailViewModel detail;
        detail.setNote(note);
        server->enqueue(openAIAnswer("{\"title\":\"Travel\",\"summary\":\"Costs cut.\",\"highlights\":[],"
                                     "\"tasks\":[\"Book less\"],\"topics\":[\"budget\"]}"));
        // The run has already begun when the call returns, so the busy state can be checked before
        // runTask takes over the task and drives it to its end.
        auto running = detail.runAI(NoteDetailViewModel::AIAction::summarize);
        QVERIFY(detail.aiBusy());
        QVERIFY(detail.showSummary());
        (void)runTask(std::move(running));
        QVERIFY(!detail.aiBusy());
        QCOMPARE(detail.aiError(), QString());
        QCOMPARE(note->title(), "Travel");
        // The summary is optional; an unset one turns into an empty string here and fails the
        // comparison.
        QCOMPARE(note->summary().value_or(QString()), "Costs cut.");
        QCOMPARE(note->bullets(), QStringList { "Old point" }); // an empty highlights list keeps the old ones
        QVERIFY(note->actions().isEmpty()); // summarize ignores tasks
    }

    void aiFailureLeavesTheNote()
    {
        Note *note = insertedNote("Mine", "text");
        NoteDetailViewModel detail;
        detail.setNote(note);
        // The error text is taken from the message in this body and gets "AI: " in front; the
        // status code does not appear in it. The busy state must end on this path as well.
        server->enqueue(ScriptedResponse::json(401, "{\"error\":{\"message\":\"Bad key\"}}"));
        (void)runTask(detail.runAI(NoteDetailViewModel::AIAction::generateTasks));
        QCOMPARE(detail.aiError(), "AI: Bad key");
        QVERIFY(!detail.aiBusy());
        QVERIFY(note->actions().isEmpty());
        QCOMPARE(note->title(), "Mine");
    }

    void scheduleResults()
    {
        Note *note = insertedNote("Dentist", "dentist on friday");
        NoteDetailViewModel detail;
        detail.setNote(note);
        // An empty list is a valid answer, not an error, and is reported with a message of its
        // own.
        server->enqueue(openAIAnswer("{\"items\":[]}"));
        (void)runTask(detail.runSchedule());
        QCOMPARE(detail.integrationMessage(), "No calendar items found.");

        // Neither item has a usable date. The first also has an empty detail, so its label falls
        // back to "No date", while the second shows its detail instead.
        server->enqueue(openAIAnswer("{\"items\":[{\"title\":\"Dentist\",\"datetime\":\"\",\"detail\":\"\"},"
                                     "{\"title\":\"Forms\",\"detail\":\"Bring forms\"}]}"));
        (void)runTask(detail.runSchedule());
        // The message from the first run must be gone once the second one has found something.
        QVERIFY(!detail.hasIntegrationMessage());
        QCOMPARE(detail.suggestions().size(), 2);
        QCOMPARE(NoteDetailViewModel::dateLabel(detail.suggestions().at(0)), "No date");
        QCOMPARE(NoteDetailViewModel::dateLabel(detail.suggestions().at(1)), "Bring forms");

        // Calendar access is not there: the message flashes and the suggestion stays.
        detail.addToCalendar(detail.suggestions().first().id.toString());
        QVERIFY(detail.hasIntegrationMessage());
        QCOMPARE(detail.suggestions().size(), 2);
        // Reports the success directly, as no calendar is there to do so. Only the suggestion with
        // this id goes, which takes the list from 2 to 1.
        detail.completeSuggestion(detail.suggestions().first().id, "Added to Calendar");
        QCOMPARE(detail.suggestions().size(), 1);
        QCOMPARE(detail.integrationMessage(), "Added to Calendar");
    }
};

// Provides main() with an application object, which the clipboard and the timers in these tests
// need.
QTEST_MAIN(NoteDetailViewModelTest)
#include "NoteDetailViewModelTest.moc"
