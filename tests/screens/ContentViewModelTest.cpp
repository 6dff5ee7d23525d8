// The main window's recording flow, call prompt, tray requests, note actions and counts, driven without a display
// over a scripted transcriber and an in-memory library.
#include "ContentViewModel.h"
#include "ActionItem.h"
#include "AppMenuActions.h"
#include "Insight.h"
#include "LibraryOperations.h"
#include "ModelContext.h"
#include "Note.h"
#include "NotesSidebarModel.h"
#include "ScriptedSpeechEngine.h"
#include "ScriptedWindowTranscriber.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "StoreError.h"
#include "WhisperTestModel.h"

#include <QCoroTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// Passes the creation time for both time arguments and derives the transcript from the title, so
// "Budget" gets "Budget transcript". The note is inserted but not saved: a test that depends on
// saved state calls save() itself. Callers go on using the returned pointer and never delete it.
Note *addNote(ModelContext &store, const QString &title, const QDateTime &created, bool trashed = false)
{
    auto *note = new Note(QUuid::createUuid(), title, created, created, title + QStringLiteral(" transcript"));
    // A valid deletion time is what puts a note in the Trash for these tests. It lies a minute
    // after the creation time.
    if (trashed)
        note->setDeletedAt(created.addSecs(60));
    store.insert(note);
    return note;
}
}

// Each test function, and each data row, gets its own window over a new in-memory store and a new
// scripted transcriber, built in init() and taken down in cleanup(). Tests script the transcriber,
// call the window as the interface would, let the event loop run until the asynchronous start or
// save has settled, then compare the window's state with the store and the transcriber's counters.
class ContentViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ModelContext> store;
    // Created anew by init() and handed to the window's services; nothing in this class deletes
    // it. Tests keep the pointer to set delays, permission, model state and result text, and to
    // read how often recording was started, stopped or finished.
    ScriptedWindowTranscriber *transcriber = nullptr;
    // Declared after the store so that it is destroyed first, since it is given a plain pointer to
    // the store.
    std::unique_ptr<ContentViewModel> window;
    // This counter and the next are raised by the service callbacks set in init() and go back to
    // zero there for each test.
    int soundsPlayed = 0;
    int settingsOpened = 0;

    // Waits until no start and no save is under way, then lets events run a little longer so that
    // work queued behind those flags can land. It does not wait for recording to end, so a test
    // may still find isRecording() true afterwards. A timeout is recorded as a failure but returns
    // only from this helper, not from the calling test.
    void waitIdle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!window->isStarting() && !window->isSaving(), 3000);
        QTest::qWait(30);
    }
    // Returns once the recording is really running, because startRecording() only begins an
    // asynchronous start. Tests of the starting phase itself call startRecording() directly.
    void record(RecordingSource source = RecordingSource::microphone)
    {
        window->startRecording(source);
        QTRY_VERIFY_WITH_TIMEOUT(window->isRecording(), 3000);
    }

private Q_SLOTS:
    // Moves the standard paths to test locations before the first window exists, so the user's own
    // files stay out of it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Settings outlive a single test: the language and remembered-model tests both store
        // values. Without clearing them first, the next window could start with a previous row's
        // choice.
        QSettings().clear();
        store = ModelContext::openInMemory();
        QVERIFY(store);
        transcriber = new ScriptedWindowTranscriber;
        soundsPlayed = 0;
        settingsOpened = 0;
        ContentViewModel::Services services;
        services.store = store.get();
        services.transcriber = transcriber;
        // Grants at once, without suspending. The permission test gets its refusal through the
        // transcriber's own permission status, not by replacing this callback.
        services.requestMicrophone
            = []() -> QCoro::Task<MicPermissionStatus> { co_return MicPermissionStatus::granted; };
        services.openMicrophoneSettings = [this] { ++settingsOpened; };
        services.playSaveSound = [this] { ++soundsPlayed; };
        window = std::make_unique<ContentViewModel>(services);
    }
    void cleanup()
    {
        // The window goes before the store it points to; the reverse order would leave it with a
        // dangling pointer during its destruction.
        window.reset();
        store.reset();
    }

    // Failures the store and the recording's processing report reach the window as one alert at a time; the
    // same failure reported twice is shown once, and dismissing clears it.
    void failuresReachTheWindow()
    {
        // Counts every change of the alert. The expected total runs 1 for the first failure, still
        // 1 for its repeat, 2 for the different store failure and 3 for the dismissal.
        QSignalSpy changes(window.get(), &ContentViewModel::problemChanged);
        QVERIFY(!window->hasProblem());

        Q_EMIT transcriber->errorOccurred(QStringLiteral("The call audio stopped (device removed)."));
        QVERIFY(window->hasProblem());
        QCOMPARE(window->problemMessage(), QStringLiteral("The call audio stopped (device removed)."));
        QVERIFY(!window->problemTitle().isEmpty());
        Q_EMIT transcriber->errorOccurred(QStringLiteral("The call audio stopped (device removed)."));
        QCOMPARE(changes.count(), 1);

        const StoreError diskFull = StoreError::saveFailed(QStringLiteral("disk I/O error"));
        // A different failure replaces the alert that is still open, without waiting for it to be
        // dismissed. The checks follow with no event loop in between, so the window must react
        // within the signal itself.
        Q_EMIT store->saveFailed(diskFull);
        QCOMPARE(window->problemMessage(), diskFull.description());
        QCOMPARE(changes.count(), 2);

        window->dismissProblem();
        QVERIFY(!window->hasProblem());
        QVERIFY(window->problemTitle().isEmpty());
        QCOMPARE(changes.count(), 3);
    }

    // A recording an earlier run left unsaved comes back as a note, which the window opens.
    void recoveredRecordingIsSelected()
    {
        auto *note = addNote(*store, QStringLiteral("Recovered"), QDateTime::currentDateTimeUtc().addSecs(-3600));
        QVERIFY(store->save());
        // The session's signal is raised by hand with a note that is already saved, so this covers
        // only the window's reaction and not the recovery itself.
        Q_EMIT window->session()->recordingRecovered(note, note->createdAt());
        QCOMPARE(window->selectionText(), SidebarSelection::noteText(note->id()));
        QCOMPARE(window->detailKind(), QStringLiteral("note"));
    }

    void secondStartWhileStartingOrRecordingDoesNothing()
    {
        // The delay keeps the window in its starting phase while two more starts are requested,
        // one of them for another source. A third comes once recording runs. The transcriber must
        // see one start, and the source must still be the first one asked for.
        transcriber->startDelay = 150ms;
        window->startRecording(RecordingSource::microphone);
        QVERIFY(window->isStarting());
        QVERIFY(window->showRecordingOverlay());
        window->startRecording(RecordingSource::microphone);
        window->startRecording(RecordingSource::systemAudio);
        QTRY_VERIFY(window->isRecording());
        QVERIFY(!window->isStarting());
        window->startRecording(RecordingSource::microphone);
        // Gives a wrongly accepted start time to reach the transcriber before the counter is read.
        QTest::qWait(50);
        QCOMPARE(transcriber->starts, 1);
        QCOMPARE(window->recordingSourceRaw(), QStringLiteral("microphone"));
    }

    // The cancel arrives while the 200 ms start is still pending. Two stops are expected, one from
    // the cancel itself and one when the late start returns and finds it was cancelled. No finish
    // may follow, or the scripted text would be turned into a note.
    void cancelWhileModelLoadsLeavesNoRecording()
    {
        transcriber->startDelay = 200ms;
        transcriber->result.text = QStringLiteral("This must never become a note.");
        window->startRecording(RecordingSource::microphone);
        QVERIFY(window->isStarting());
        window->cancelRecording();
        // The start returns after the cancel: the recording it began is cancelled as well.
        QTRY_COMPARE_WITH_TIMEOUT(transcriber->stops, 2, 3000);
        waitIdle();
        QVERIFY(!window->isRecording());
        QVERIFY(!window->isStarting());
        QVERIFY(!window->showRecordingOverlay());
        QCOMPARE(transcriber->finishes, 0);
        QCOMPARE(store->fetchCount<Note>(), 0);
        // The request must be used up by now and not linger after the cancelled start has ended.
        QVERIFY(!window->cancelRequested());
    }

    void microphonePermission_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("alert");
        QTest::addColumn<int>("starts");
        QTest::newRow("microphone recording is refused") << "microphone" << true << 0;
        QTest::newRow("call recording does not ask for the microphone") << "systemAudio" << false << 1;
    }
    // Permission is denied in both rows, but only the microphone source depends on it: that row
    // gives the alert and 0 starts, while "systemAudio" gives no alert and 1 start.
    void microphonePermission()
    {
        QFETCH(bool, alert);
        QFETCH(int, starts);
        QFETCH(QString, source);
        transcriber->permission = MicPermissionStatus::denied;
        window->startRecording(source);
        // A fixed wait, because the refused row expects that nothing starts and so has no event to
        // wait for.
        QTest::qWait(80);
        QCOMPARE(window->showMicDeniedAlert(), alert);
        QCOMPARE(transcriber->starts, starts);
        QVERIFY(!window->isStarting());
        // Opening the settings also closes the alert, so the user does not come back to it.
        if (window->showMicDeniedAlert()) {
            window->openMicrophoneSettings();
            QCOMPARE(settingsOpened, 1);
            QVERIFY(!window->showMicDeniedAlert());
        }
    }

    // A model that failed to load ends the start with the model's own message, unchanged. The
    // error signal fires twice in all, once when the message appears and once when it is
    // dismissed.
    void failedModelRaisesStartAlert()
    {
        transcriber->model = ModelLoadState::failed(QStringLiteral("The speech model could not be loaded."));
        QSignalSpy error(window.get(), &ContentViewModel::recordingErrorChanged);
        window->startRecording(RecordingSource::microphone);
        QTRY_VERIFY(window->hasRecordingError());
        QCOMPARE(window->recordingError(), QStringLiteral("The speech model could not be loaded."));
        QVERIFY(!window->isRecording());
        QVERIFY(!window->isStarting());
        window->dismissRecordingError();
        QVERIFY(!window->hasRecordingError());
        QCOMPARE(error.size(), 2);
    }

    void stopSelectsTheNewNote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("saved");
        QTest::newRow("speech becomes a selected note") << "We agreed to ship the budget review on Friday." << true;
        // A transcript holding nothing but blanks and a silence marker counts as no speech,
        // although the string is not empty.
        QTest::newRow("nothing said, nothing kept") << "  [BLANK_AUDIO] " << false;
    }
    void stopSelectsTheNewNote()
    {
        QFETCH(QString, text);
        QFETCH(bool, saved);
        transcriber->result.text = text;
        // Starting from another selection tells the two outcomes apart: a saved note takes the
        // selection over, while a discarded recording leaves "insights" in place.
        window->setSelectionText(QStringLiteral("insights"));
        record();
        QSignalSpy savedSpy(window.get(), &ContentViewModel::noteSaved);
        window->stopRecording();
        // Stopping is asynchronous. Until it takes effect the window is neither starting nor
        // saving, so waitIdle() alone could return too early; this first waits until the stop has
        // visibly begun.
        QTRY_VERIFY(window->isSaving() || !window->isRecording());
        waitIdle();
        QCOMPARE(store->fetchCount<Note>(), saved ? 1 : 0);
        QCOMPARE(soundsPlayed, saved ? 1 : 0);
        QCOMPARE(savedSpy.size(), saved ? 1 : 0);
        if (saved) {
            const auto *note = store->fetch<Note>().first();
            QCOMPARE(window->selectionText(), SidebarSelection::noteText(note->id()));
            QCOMPARE(window->detailKind(), QStringLiteral("note"));
            QCOMPARE(window->selectedNote(), note);
            // The new note must be the first sidebar row, and that row carries the "Today" section
            // title.
            QCOMPARE(window->sidebar()->rowOfSelection(window->selectionText()), 0);
            QCOMPARE(window->sidebar()->data(window->sidebar()->index(0), NotesSidebarModel::SectionTitleRole),
                QVariant(QStringLiteral("Today")));
        } else {
            QCOMPARE(window->selectionText(), QStringLiteral("insights"));
        }
    }

    // Each step: an event, then whether the prompt is requested afterwards.
    void callPrompt_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("mic taken: prompt") << QStringList { "micOn:1" };
        QTest::newRow("prompt once per call") << QStringList { "micOn:1", "micOn:1", "micOff:0" };
        // Dismissing silences the prompt for the current call only: a repeated "micOn" stays at 0,
        // "micOff" ends the call, and the next "micOn" counts as a new call and gives 1.
        QTest::newRow("dismissed: not again until released")
            << QStringList { "micOn:1", "dismiss:0", "micOn:0", "micOff:0", "micOn:1" };
        QTest::newRow("recorded call: no second prompt") << QStringList { "micOn:1", "recordCall:0", "micOn:0" };
        QTest::newRow("taken while recording: no prompt") << QStringList { "recordMic:0", "micOn:0" };
        QTest::newRow("released clears the prompt") << QStringList { "micOn:1", "micOff:0", "micOn:1" };
    }
    // Plays the steps on one window, so the state of each step carries into the next. A step such
    // as "dismiss:0" splits into the event "dismiss" and the expectation false. An event name that
    // matches no branch does nothing and only the checks run, so a misspelt step in a new row
    // would go unnoticed.
    void callPrompt()
    {
        QFETCH(QStringList, steps);
        for (const auto &step : steps) {
            const auto event = step.section(QLatin1Char(':'), 0, 0);
            const bool expected = step.section(QLatin1Char(':'), 1) == QLatin1String("1");
            if (event == QLatin1String("micOn"))
                window->handleMicUsageChange(true);
            else if (event == QLatin1String("micOff"))
                window->handleMicUsageChange(false);
            else if (event == QLatin1String("dismiss"))
                window->dismissCallPrompt();
            else if (event == QLatin1String("recordCall"))
                window->recordCall();
            else if (event == QLatin1String("recordMic"))
                record();
            // Checked without waiting, so "recordCall" has to take the prompt down at once, even
            // though its recording starts asynchronously.
            QCOMPARE(window->showCallPrompt(), expected);
            // Holds after every step: the call banner and a running recording never show together.
            QVERIFY(!window->callBannerVisible() || !window->isRecording());
        }
    }

    void callRecordingEndsWithTheCall_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("stops");
        QTest::newRow("a call recording is saved when the mic is released") << "systemAudio" << true;
        QTest::newRow("a microphone recording goes on") << "microphone" << false;
    }
    // The microphone is reported as taken before recording starts, so the later release is a real
    // change from in use to free. That release finishes and saves a system audio recording, giving
    // one finish and one selected note. A microphone recording keeps running, with no finish and
    // no note.
    void callRecordingEndsWithTheCall()
    {
        QFETCH(QString, source);
        QFETCH(bool, stops);
        transcriber->result.text = QStringLiteral("Thanks for joining the call about the launch plan.");
        window->handleMicUsageChange(true);
        record(source == QLatin1String("systemAudio") ? RecordingSource::systemAudio : RecordingSource::microphone);
        window->handleMicUsageChange(false);
        // The stop is a reaction to the release, and the microphone row has no event to wait for.
        // The pause lets a stop begin before waitIdle() looks at the flags.
        QTest::qWait(150);
        waitIdle();
        QCOMPARE(window->isRecording(), !stops);
        QCOMPARE(transcriber->finishes, stops ? 1 : 0);
        QCOMPARE(store->fetchCount<Note>(), stops ? 1 : 0);
        if (stops)
            QCOMPARE(window->selectedNote(), store->fetch<Note>().first());
    }

    // The request goes through the shared menu object, not through a call on the window. The first
    // one starts a microphone recording; the second comes while it runs and must leave the start
    // count at 1.
    void trayRequestStartsUnlessRecording()
    {
        AppMenuActions::shared()->requestStartListening();
        QTRY_VERIFY(window->isRecording());
        QCOMPARE(transcriber->lastSource, RecordingSource::microphone);
        AppMenuActions::shared()->requestStartListening();
        QTest::qWait(60);
        QCOMPARE(transcriber->starts, 1);
    }

    // The model file chosen in an earlier run is loaded when the window starts; one that has gone since falls back
    // to the default model, and the window says so.
    void windowStartUsesTheRememberedModelFile_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("used");
        QTest::newRow("still there") << "tiny.bin" << true;
        QTest::newRow("gone") << "gone.bin" << false;
    }
    // Uses the real transcriber and model manager with only the engine factory replaced.
    // "tiny.bin" exists, so its path is the one file loaded and no alert appears. "gone.bin" is
    // never written, so the default path is loaded instead and the alert names the missing file.
    void windowStartUsesTheRememberedModelFile()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, used);
        QTemporaryDir dir;
        // The writer returns an error text, so an empty string means the file was written.
        QCOMPARE(
            WhisperTestModel::write(dir.filePath(QStringLiteral("tiny.bin")), WhisperTestModel::tiny()), QString());
        const QString path = dir.filePath(remembered);
        // Stored before the transcriber and window are built, as a choice from an earlier run
        // would be.
        SpeechModelManager::storeModelPath(path);

        auto *speech = new SpeechTranscriber;
        SpeechModelManager *models = speech->modelManager();
        // Set before modelPath() is read, so that the default model's file is created inside the
        // temporary directory.
        models->setModelsDirectory(dir.path());
        // An empty file is enough for the default model: it has to exist, but the replaced factory
        // never reads it.
        QFile defaultModel(models->modelPath());
        QVERIFY(defaultModel.open(QIODevice::WriteOnly));
        defaultModel.close();
        QStringList loaded;
        // Records each path asked for and returns a scripted engine. The list is captured by
        // reference, so it is declared before the window that triggers the loading and outlives
        // it.
        models->setEngineFactory([&loaded](const QString &file, const std::optional<KnownSpeechModel> &) {
            loaded << file;
            return SpeechEngineLoad { std::make_shared<ScriptedSpeechEngine>(), {} };
        });
        ContentViewModel::Services services;
        services.store = store.get();
        services.transcriber = speech;
        ContentViewModel started(services);

        // Runs the event loop until the whole start job is done, so the checks below need no
        // further waiting.
        QCoro::waitFor(started.windowStartJob());

        QVERIFY(speech->modelState().isReady());
        QCOMPARE(loaded, QStringList { used ? path : models->modelPath() });
        QCOMPARE(started.hasProblem(), !used);
        if (!used) {
            QCOMPARE(started.problemTitle(), QStringLiteral("Using the default speech model"));
            QVERIFY2(started.problemMessage().contains(path), qPrintable(started.problemMessage()));
        }
    }

    // The job is not awaited; the comparison below runs the event loop until the transcriber has
    // been asked to prepare its model.
    void windowStartLoadsTheModel()
    {
        auto job = window->windowStartJob();
        QTRY_COMPARE(transcriber->prepares, 1);
    }

    void noteActionsKeepOrClearTheSelection_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("onSelected");
        QTest::addColumn<bool>("selectionKept");
        QTest::newRow("trash the selected note") << "trash" << true << false;
        QTest::newRow("trash another note") << "trash" << false << true;
        QTest::newRow("delete the selected note permanently") << "purge" << true << false;
        QTest::newRow("delete another note permanently") << "purge" << false << true;
        QTest::newRow("restore the selected note") << "restore" << true << true;
    }
    // Acts either on the selected note or on the other one. Trashing or purging clears the
    // selection only when it hits the selected note; restoring keeps it.
    void noteActionsKeepOrClearTheSelection()
    {
        QFETCH(bool, onSelected);
        QFETCH(bool, selectionKept);
        QFETCH(QString, action);
        const auto now = QDateTime::currentDateTime();
        // For "restore" both notes begin in the Trash, since there would be nothing to restore
        // otherwise.
        auto *selected = addNote(*store, QStringLiteral("Selected"), now, action == QLatin1String("restore"));
        auto *other = addNote(*store, QStringLiteral("Other"), now.addSecs(-60), action == QLatin1String("restore"));
        QVERIFY(store->save());
        window->setSelectionText(SidebarSelection::noteText(selected->id()));
        auto *target = onSelected ? selected : other;
        // The window's note actions take the id as text without braces.
        const auto targetId = target->id().toString(QUuid::WithoutBraces);
        if (action == QLatin1String("trash"))
            window->trashNote(targetId);
        else if (action == QLatin1String("purge"))
            window->deleteNotePermanently(targetId);
        else
            window->restoreNote(targetId);
        QCOMPARE(window->selectionText().isEmpty(), !selectionKept);
        // After a purge the notes are only counted, because the target pointer must not be read
        // any more. The other actions keep the note, and its deletion time tells trashed from
        // restored.
        if (action == QLatin1String("purge"))
            QCOMPARE(store->fetchCount<Note>(), 1);
        else
            QCOMPARE(target->deletedAt().isValid(), action == QLatin1String("trash"));
    }

    // Trashing the selected note first only leaves it pending in the sidebar, with no deletion
    // time set. Confirming there does the trashing, and the window then clears both the selection
    // and the pending note.
    void sidebarConfirmationTrashesThroughTheWindow()
    {
        auto *note = addNote(*store, QStringLiteral("Budget"), QDateTime::currentDateTime());
        QVERIFY(store->save());
        window->setSelectionText(SidebarSelection::noteText(note->id()));
        window->trashSelectedNote();
        QCOMPARE(window->sidebar()->pendingTrash(), note);
        QVERIFY(!note->deletedAt().isValid());
        window->sidebar()->confirmTrash();
        QVERIFY(note->deletedAt().isValid());
        QVERIFY(window->selectionText().isEmpty());
        QCOMPARE(window->detailKind(), QStringLiteral("none"));
        QVERIFY(window->sidebar()->pendingTrashId().isEmpty());
    }

    void purgedSelectionShowsPlaceholderButStays()
    {
        auto *note = addNote(*store, QStringLiteral("Gone soon"), QDateTime::currentDateTime());
        QVERIFY(store->save());
        // Taken while the note still exists, because its id cannot be read after the permanent
        // deletion below.
        const auto selection = SidebarSelection::noteText(note->id());
        window->setSelectionText(selection);
        QCOMPARE(window->detailKind(), QStringLiteral("note"));
        // Purged elsewhere (a sync, say), not through the window's own action.
        LibraryOperations::deletePermanently(*store, note);
        QCOMPARE(window->detailKind(), QStringLiteral("none"));
        QCOMPARE(window->selectionText(), selection);
    }

    // Two tasks count, the open and the done one. The trashed task and the task of a trashed note
    // are left out. Of the two insights only the unread one counts.
    void countsFollowTheLibrary()
    {
        const auto now = QDateTime::currentDateTime();
        auto *kept = addNote(*store, QStringLiteral("Kept"), now);
        auto *trashed = addNote(*store, QStringLiteral("Trashed"), now.addSecs(-10), true);
        auto *open = new ActionItem(QStringLiteral("Open"));
        auto *done = new ActionItem(QStringLiteral("Done"));
        done->setStatusRaw(QStringLiteral("done"));
        auto *trashedTask = new ActionItem(QStringLiteral("Trashed task"));
        trashedTask->setDeletedAt(now);
        kept->addAction(open);
        kept->addAction(done);
        kept->addAction(trashedTask);
        trashed->addAction(new ActionItem(QStringLiteral("Of a trashed note")));
        store->insert(new Insight(QUuid::createUuid(), InsightKind::digest, QStringLiteral("Unread"), QString(), now));
        auto *read = new Insight(QUuid::createUuid(), InsightKind::digest, QStringLiteral("Read"), QString(), now);
        read->setIsRead(true);
        store->insert(read);
        // Attached just before the save: several counts change together, yet the window must
        // announce them with a single signal, and within save() itself.
        QSignalSpy counts(window.get(), &ContentViewModel::countsChanged);
        QVERIFY(store->save());
        QCOMPARE(counts.size(), 1);
        QCOMPARE(window->taskCount(), 2);
        QCOMPARE(window->unreadInsights(), 1);
        QVERIFY(window->sidebar()->showTasksRow());
        QCOMPARE(window->sidebar()->taskCount(), 2);
    }

    void placeholderChoices()
    {
        QVERIFY(!window->hasAnyNote());
        QCOMPARE(window->detailKind(), QStringLiteral("none"));
        const auto now = QDateTime::currentDateTime();
        addNote(*store, QStringLiteral("Only in Trash"), now, true);
        QVERIFY(store->save());
        // Trashed notes count as notes: "Select a note" with an empty Recent list, not the first-run panel.
        QVERIFY(window->hasAnyNote());
        QVERIFY(window->recentNotes().isEmpty());
        // The notes are ten minutes apart, with "Note 0" the newest. The recent list is newest
        // first and holds three, so it ends with "Note 2" and "Note 3" drops out.
        for (int i = 0; i < 4; ++i)
            addNote(*store, QStringLiteral("Note %1").arg(i), now.addSecs(-600 * i));
        QVERIFY(store->save());
        const auto recent = window->recentNotes();
        QCOMPARE(recent.size(), 3);
        QCOMPARE(recent.first().toMap().value("title").toString(), QStringLiteral("Note 0"));
        QCOMPARE(recent.last().toMap().value("title").toString(), QStringLiteral("Note 2"));
    }

    void languagePicksTheWindowLocale_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "german"
                                << "de_DE";
        QTest::newRow("Brazilian Portuguese") << "portugueseBR"
                                              << "pt_BR";
        // A stored name that matches no language falls back to the system locale, which is read
        // here so that the row holds on machines with different settings.
        QTest::newRow("unknown reads as system") << "klingon" << QLocale::system().name();
    }
    // The window already exists when the setting is written, so the new locale can only come from
    // reloadLanguage() reading it again.
    void languagePicksTheWindowLocale()
    {
        QFETCH(QString, stored);
        QFETCH(QString, locale);
        QSettings().setValue("appLanguage", stored);
        window->reloadLanguage();
        QCOMPARE(window->locale().name(), locale);
    }
};

// Supplies main() with the application object and event loop that the waits above need. The moc
// include after it is required because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(ContentViewModelTest)
#include "ContentViewModelTest.moc"
