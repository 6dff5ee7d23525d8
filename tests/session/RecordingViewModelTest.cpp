/*
 * Checks how a RecordingViewModel turns a recording into a saved note, with the recogniser, the
 * store and the AI provider replaced by pieces the test controls. A test fills in the scripted
 * transcriber's result, starts and finishes the model through runTask, then looks at the returned
 * Note, the in-memory context and the signals seen on the way. Enrichment comes from a local
 * server and needs a stored key, so it stays off until a test stores one. The fixture is rebuilt
 * around each test, and the model owns the transcriber, so that pointer is good only while the
 * model lives.
 */
#include "RecordingViewModel.h"
#include "ActionItem.h"
#include "AsyncTestSupport.h"
#include "FakeProviderServer.h"
#include "ModelContext.h"
#include "Note.h"
#include "ProviderTestSupport.h"
#include "RecordingSpool.h"
#include "TranscriptFormatter.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

using namespace std::chrono_literals;

/** A transcriber that plays back what the test scripted, with the suspensions a real one has. */
class ScriptedTranscriber : public RecordingTranscriber {
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(QString liveText READ liveText WRITE setLiveText NOTIFY liveTextChanged)
public:
    // Makes startRecording() end with isRecording() still false. The change signal goes out all
    // the same, because setRecording() emits whatever the value.
    bool refuseStart = false;
    // Handed out by finishRecording() after its wait, so a test has to fill it in before the final
    // pass ends. Fields a test leaves alone keep their defaults.
    FinalTranscription result;
    // Starts as "not asked", so a test can tell that the model really passed a decided status on.
    MicPermissionStatus micPermission = MicPermissionStatus::notDetermined;
    // The three counters rise before the first suspension of their coroutine, so a call is counted
    // as soon as it is made, even if the transcriber is destroyed during the wait.
    int starts = 0;
    int stops = 0;
    int finishes = 0;
    /** Reported during the final pass, as a failed pass or diarization is. */
    QString finalPassError;

    [[nodiscard]] bool isRecording() const override { return m_recording; }
    [[nodiscard]] QString liveText() const { return m_liveText; }
    // Emits without comparing old and new text, so one call is one signal, which
    // forwardsTheTranscribersChanges() counts on.
    void setLiveText(const QString &text)
    {
        m_liveText = text;
        Q_EMIT liveTextChanged();
    }
    void setMicPermission(MicPermissionStatus status) override { micPermission = status; }

    QCoro::Task<> startRecording(RecordingSource) override
    {
        ++starts;
        // The coroutine can outlive this object: a model deleted during the wait takes the
        // transcriber with it. The guarded pointer turns null then, and members may be touched
        // only after checking it.
        const QPointer<ScriptedTranscriber> self(this);
        co_await QCoro::sleepFor(20ms);
        if (self)
            setRecording(!refuseStart);
    }
    // The path of a cancelled recording. It answers with the live caption and leaves `result`
    // untouched, so a note made from `result` would show that the wrong path was taken.
    QCoro::Task<QString> stopRecording() override
    {
        ++stops;
        const QPointer<ScriptedTranscriber> self(this);
        co_await QCoro::sleepFor(20ms);
        if (!self)
            co_return QString();
        setRecording(false);
        co_return m_liveText;
    }
    QCoro::Task<FinalTranscription> finishRecording() override
    {
        ++finishes;
        const QPointer<ScriptedTranscriber> self(this);
        // Long enough for a test to act while the final pass is under way, such as pressing stop
        // again or deleting the model.
        co_await QCoro::sleepFor(50ms);
        if (!self)
            co_return FinalTranscription();
        setRecording(false);
        // The error is reported after recording has ended and before the result is returned, so
        // the model receives both: a message to show and a text to save.
        if (!finalPassError.isEmpty())
            Q_EMIT errorOccurred(finalPassError);
        co_return result;
    }

Q_SIGNALS:
    void isRecordingChanged();
    void liveTextChanged();

private:
    // Announces the state even when it has not changed; a refused start therefore notifies with
    // false following false.
    void setRecording(bool recording)
    {
        m_recording = recording;
        Q_EMIT isRecordingChanged();
    }
    bool m_recording = false;
    QString m_liveText;
};

class RecordingViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ModelContext> context;
    // Owned by `model`, not by the test. It dangles after model.reset() until init() makes a new
    // one.
    ScriptedTranscriber *transcriber = nullptr;
    std::unique_ptr<RecordingViewModel> model;
    FakeProviderServer *server = nullptr;

    // Runs one whole recording and returns its note. Only the text of the scripted result is set
    // here, so dialogue, languages or a spool path given beforehand stay in place. A finish that
    // failed and one that made no note both come back as null, so tests that must tell them apart
    // call finish() themselves.
    Note *record(const QString &text, int lengthMs = 300)
    {
        transcriber->result.text = text;
        runTask(model->start(RecordingSource::microphone));
        QTest::qWait(lengthMs);
        const auto note = runTask(model->finish(*context));
        return note.value.value_or(nullptr);
    }

private slots:
    // Moves the standard paths to test locations, so the user's own files are left alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Builds a fresh fixture. Keys are emptied before the server takes over the provider routes,
    // so a test starts without enrichment whatever the one before it stored.
    void init()
    {
        settings().clear();
        context = ModelContext::openInMemory();
        QVERIFY(context);
        transcriber = new ScriptedTranscriber;
        model = std::make_unique<RecordingViewModel>(transcriber);
        storeKeys({});
        server = new FakeProviderServer(this);
        QVERIFY(server->listen());
        routeProvidersTo(*server);
    }

    void cleanup()
    {
        // The model goes before the context it saved into. After modelGoneDuringTheFinalPass() it
        // is already null, and resetting it again does nothing.
        model.reset();
        context.reset();
        // The server has the test object as its parent and would otherwise live until the end of
        // the run; deleting it here gives the next test an empty queue and request list.
        delete server;
        server = nullptr;
    }

    // Keys are emptied in init(), not in cleanup(), so the last test's key has to be removed here.
    void cleanupTestCase() { storeKeys({}); }

    void nothingLeftAfterCleanupMakesNoNote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("silence") << QString();
        QTest::newRow("white space") << QStringLiteral("  \n ");
        QTest::newRow("noise tags only") << QStringLiteral("[BLANK_AUDIO] (music) [Silence]");
    }

    void nothingLeftAfterCleanupMakesNoNote()
    {
        QFETCH(QString, text);
        QSignalSpy saving(model.get(), &RecordingViewModel::isSavingChanged);
        QSignalSpy saved(context.get(), &ModelContext::didSave);

        QCOMPARE(record(text), nullptr);

        QCOMPARE(transcriber->finishes, 1);
        QVERIFY(!model->isSaving());
        // Two changes: saving went on and off again, even though there was nothing to save.
        QCOMPARE(saving.size(), 2);
        QCOMPARE(context->fetchCount<Note>(), 0);
        QCOMPARE(saved.size(), 0);
        QVERIFY(!model->isTimerRunning());
    }

    // The recording's audio stays on disk until its note is saved, and not a moment longer; a recording that
    // makes no note leaves nothing behind either.
    void spoolIsRemovedOnceTheNoteIsSaved_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("makesNote");
        QTest::newRow("a note") << QStringLiteral("We ship on Friday.") << true;
        QTest::newRow("no speech") << QStringLiteral("[BLANK_AUDIO]") << false;
    }

    void spoolIsRemovedOnceTheNoteIsSaved()
    {
        QFETCH(QString, text);
        QFETCH(bool, makesNote);
        QTemporaryDir dir;
        auto spool = RecordingSpool::create(dir.path(), RecordingSource::microphone, QDateTime::currentDateTimeUtc());
        QVERIFY(spool);
        const std::vector<float> audio(16000, 0.1f);
        spool->append(audio.data(), qsizetype(audio.size()));
        spool->close();
        // Only the info file's path travels with the result, yet the audio file belonging to it
        // has to disappear as well.
        transcriber->result.spoolPath = spool->recording().infoPath;
        QSignalSpy saved(context.get(), &ModelContext::didSave);

        Note *note = record(text);
        QCOMPARE(note != nullptr, makesNote);
        QCOMPARE(saved.size(), makesNote ? 1 : 0);
        QVERIFY(!QFile::exists(spool->recording().audioPath));
        QVERIFY(!QFile::exists(spool->recording().infoPath));
    }

    void savedNote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("language");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<std::optional<QString>>("expectedLanguage");

        const QString english = QStringLiteral(
            "we went through the quarterly budget and decided to cut travel costs for the whole team this year. "
            "ana will send the updated report on friday.");
        // The text is English but the recogniser says "pt": its answer must win over what the text
        // suggests.
        QTest::newRow("language from the recognition")
            << english << std::optional<QString>("pt") << QStringList { "pt", "en" } << std::optional<QString>("pt");
        // The language found in the text fills only the single language; the list of languages
        // stays as empty as the recogniser left it.
        QTest::newRow("language found in the text")
            << english << std::optional<QString>() << QStringList() << std::optional<QString>("en");
        QTest::newRow("no language to be found")
            << QStringLiteral("ok") << std::optional<QString>() << QStringList() << std::optional<QString>();
    }

    void savedNote()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, language);
        QFETCH(QStringList, languages);
        QFETCH(std::optional<QString>, expectedLanguage);

        // These lines differ from the recorded text on purpose: the dialogue must reach the note
        // as given, not be derived from the transcript.
        const QList<DialogueLine> dialogue { { QUuid::createUuid(), "A", "We went through the budget.", 0.0, 2.5 },
            { QUuid::createUuid(), "B", "Ana sends the report.", 2.5, 4.0 } };
        transcriber->result.dialogue = dialogue;
        transcriber->result.detectedLanguage = language;
        transcriber->result.detectedLanguages = languages;
        QSignalSpy saved(context.get(), &ModelContext::didSave);

        Note *note = record(text);
        QVERIFY(note);
        // Expected values come from the same formatter the note is compared against, so this test
        // covers what goes into which field, not the formatting rules.
        const QString transcript = TranscriptFormatter::cleanTranscript(text);
        QCOMPARE(note->transcript(), transcript);
        QCOMPARE(note->title(), TranscriptFormatter::title(transcript, 48));
        QVERIFY(note->title().size() <= 48);
        QCOMPARE(note->bullets(), TranscriptFormatter::bullets(transcript));
        QCOMPARE(note->dialogue(), dialogue);
        QVERIFY(note->speakerNames().isEmpty());
        QCOMPARE(note->summary(), std::nullopt);
        QVERIFY(note->topics().isEmpty());
        QCOMPARE(note->detectedLanguage(), expectedLanguage);
        QCOMPARE(note->detectedLanguages(), languages);
        // The note is dated by the start of the recording, not by the moment it was saved.
        QCOMPARE(note->createdAt(), model->startDate());
        QVERIFY(!note->isTrashed());
        QVERIFY(note->actions().isEmpty());
        QVERIFY(note->needsSync());
        QCOMPARE(note->modelContext(), context.get());
        // One save and no pending changes mean that all fields were set before the note was
        // written.
        QCOMPARE(saved.size(), 1);
        QVERIFY(!context->hasChanges());
        QVERIFY(!model->isSaving());
    }

    void provisionalTitleIsCutOnAWord()
    {
        // The 48-character limit falls inside a word here: "that" takes up characters 46 to 49.
        Note *note = record(QStringLiteral("the committee reviewed every single proposal that arrived before the "
                                           "deadline and picked three. then we left."));
        QVERIFY(note);
        QVERIFY2(note->title().size() <= 48, qPrintable(note->title()));
        QVERIFY2(note->title().endsWith(QStringLiteral("…")), qPrintable(note->title()));
        // Dropping the last character removes the ellipsis, and trimming removes a space before
        // it. Case is ignored because the title and the transcript may be capitalised differently.
        QVERIFY2(note->transcript().startsWith(note->title().chopped(1).trimmed(), Qt::CaseInsensitive),
            qPrintable(note->title()));
    }

    void durationTrailsTheTrueLength()
    {
        transcriber->result.text = QStringLiteral("a short note about the weather.");
        // Started before start() and read before finish(), so it spans the whole recording without
        // the final pass. With 1.15 s on the clock, a duration above 0.95 s and up to 1.15 s
        // passes.
        QElapsedTimer clock;
        clock.start();
        runTask(model->start(RecordingSource::microphone));
        QVERIFY(model->isTimerRunning());
        QTest::qWait(1100);
        const double trueLength = clock.elapsed() / 1000.0;
        const auto note = runTask(model->finish(*context));
        QVERIFY(note.value && *note.value);
        const double duration = (*note.value)->durationSeconds();
        QVERIFY2(duration <= trueLength && trueLength - duration < 0.2,
            qPrintable(QStringLiteral("duration %1, true length %2").arg(duration).arg(trueLength)));
        // The timer's value survives finish() and is exactly what the note stores.
        QCOMPARE(duration, model->elapsed());
    }

    void timerCountsWhileRecording()
    {
        QSignalSpy ticks(model.get(), &RecordingViewModel::elapsedChanged);
        runTask(model->start(RecordingSource::microphone));
        QCOMPARE(model->elapsed(), 0.0);
        QTest::qWait(650);
        QVERIFY2(ticks.size() >= 3, qPrintable(QString::number(ticks.size())));
        QVERIFY(model->elapsed() >= 0.4 && model->elapsed() < 0.65);
    }

    void refusedStartStopsTheTimer()
    {
        transcriber->refuseStart = true;
        runTask(model->start(RecordingSource::systemAudio));
        QCOMPARE(transcriber->starts, 1);
        QVERIFY(!model->isTimerRunning());
        // Long enough for a timer still running to tick, which would move the elapsed time off
        // zero.
        QTest::qWait(300);
        QCOMPARE(model->elapsed(), 0.0);
    }

    void cancelSavesNothing()
    {
        // A usable text is scripted, so the absence of a note is due to cancelling and not to an
        // empty result.
        transcriber->result.text = QStringLiteral("this would have been a note.");
        QSignalSpy saving(model.get(), &RecordingViewModel::isSavingChanged);
        runTask(model->start(RecordingSource::microphone));
        QTest::qWait(250);
        QVERIFY(!runTask(model->cancel()).failed());
        QCOMPARE(transcriber->stops, 1);
        QCOMPARE(transcriber->finishes, 0);
        QVERIFY(!transcriber->isRecording());
        QVERIFY(!model->isTimerRunning());
        // Cancelling freezes the elapsed time without having to reset it, so it is compared with
        // its own earlier value and not with zero.
        const double elapsed = model->elapsed();
        QTest::qWait(300);
        QCOMPARE(model->elapsed(), elapsed);
        QCOMPARE(context->fetchCount<Note>(), 0);
        QCOMPARE(saving.size(), 0);
    }

    void forwardsTheTranscribersChanges()
    {
        QSignalSpy changes(model.get(), &RecordingViewModel::transcriberChanged);
        transcriber->setLiveText(QStringLiteral("hello"));
        QCOMPARE(changes.size(), 1);
        runTask(model->start(RecordingSource::microphone));
        // One signal came from the live text and the second from recording being switched on;
        // starting adds exactly one.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(model->transcriber(), transcriber);
    }

    void microphoneStatusGoesToTheTranscriber()
    {
        // Without a sound server (or with one, under scripts/with-services) the answer is decided, never "not asked".
        runTask(model->refreshMicrophoneStatus());
        // The scripted transcriber begins with this very value, so the check also fails if the
        // status was never passed on.
        QVERIFY(transcriber->micPermission != MicPermissionStatus::notDetermined);
    }

    void aFinalPassErrorReachesTheWindowAndTheNoteIsSaved()
    {
        // GIVEN a final pass that fails and falls back to the live caption
        transcriber->finalPassError = QStringLiteral("The recording could not be transcribed in full (out of memory).");
        QSignalSpy errors(model.get(), &RecordingViewModel::errorOccurred);
        QSignalSpy lastErrorChanges(model.get(), &RecordingViewModel::lastErrorChanged);

        // WHEN the recording is saved
        Note *note = record(QStringLiteral("the live caption is what is left."));

        // THEN the note is saved all the same, and the window has the message to show
        QVERIFY(note);
        QCOMPARE(note->transcript(), QStringLiteral("the live caption is what is left."));
        QCOMPARE(context->fetchCount<Note>(), 1);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), transcriber->finalPassError);
        QCOMPARE(model->lastError(), transcriber->finalPassError);
        // The message was set once; an extra clearing and setting along the way would count as
        // further changes.
        QCOMPARE(lastErrorChanges.size(), 1);

        // AND a new recording starts without the old message
        transcriber->finalPassError.clear();
        // The message is cleared by starting, not by finishing, so it stays readable after the
        // note is saved.
        runTask(model->start(RecordingSource::microphone));
        QCOMPARE(model->lastError(), QString());
        runTask(model->cancel());
    }

    void stopPressedTwiceSavesOneNote()
    {
        transcriber->result.text = QStringLiteral("a note saved once, however often stop is pressed.");
        runTask(model->start(RecordingSource::microphone));
        QSignalSpy saving(model.get(), &RecordingViewModel::isSavingChanged);
        // Not awaited: the task runs up to its first suspension and returns, by which time saving
        // must already be on. That flag is what a second press can be turned away by.
        auto first = model->finish(*context);
        QVERIFY(model->isSaving());
        // The second call succeeds with no note and returns while the first is still in its 50 ms
        // final pass, so it neither waits for that pass nor starts another.
        const auto second = runTask(model->finish(*context));
        QVERIFY(!second.failed());
        QCOMPARE(*second.value, nullptr);
        QVERIFY(model->isSaving()); // the first is still saving

        const auto saved = runTask(std::move(first));
        QVERIFY(saved.value && *saved.value);
        QCOMPARE(transcriber->finishes, 1);
        QCOMPARE(context->fetchCount<Note>(), 1);
        QVERIFY(!model->isSaving());
        QCOMPARE(saving.size(), 2);
    }

    void modelGoneDuringTheFinalPass()
    {
        transcriber->result.text = QStringLiteral("a note nobody waits for.");
        runTask(model->start(RecordingSource::microphone));
        auto finishing = model->finish(*context);
        // The final pass is suspended at this point. Its guarded pointer turns null, so it returns
        // an empty transcription in place of the scripted text, and finish() must end with null
        // and leave the context alone.
        model.reset(); // takes the transcriber with it
        const auto outcome = runTask(std::move(finishing));
        QVERIFY(!outcome.failed());
        QCOMPARE(*outcome.value, nullptr);
        QCOMPARE(context->fetchCount<Note>(), 0);
    }
    // Enrichment by the provider played by the local server, with the key in the test keyring.
    void enrichment_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("title"); // empty: the provisional title stays
        QTest::addColumn<std::optional<QString>>("summary");
        QTest::addColumn<QStringList>("bullets"); // empty: the provisional bullets stay
        QTest::addColumn<QStringList>("topics");
        QTest::addColumn<QStringList>("tasks");

        // Repeated tasks are dropped by exact text: of five, the second "Send the report" goes,
        // while "Email Ana" and "Email ANA" both stay, leaving four in their original order.
        // Topics gain a capital letter.
        QTest::newRow("everything replaced")
            << R"({"title":"Travel budget","summary":"Travel costs are cut.","highlights":["Cut travel"],)"
               R"("tasks":["Send the report","Book the room","Send the report","Email Ana","Email ANA"],)"
               R"("topics":["budget","travel"]})"
            << "Travel budget" << std::optional<QString>("Travel costs are cut.") << QStringList { "Cut travel" }
            << QStringList { "Budget", "Travel" }
            << QStringList { "Send the report", "Book the room", "Email Ana", "Email ANA" };
        // A title of spaces counts as empty, and an empty summary leaves the note without one
        // instead of storing an empty string.
        QTest::newRow("empty values leave the note's")
            << R"({"title":"   ","summary":"","highlights":[],"tasks":[],"topics":[]})" << QString()
            << std::optional<QString>() << QStringList() << QStringList() << QStringList();
        // Fields absent from the reply are treated like empty ones.
        QTest::newRow("only tasks") << R"({"tasks":["Call the bank"]})" << QString() << std::optional<QString>()
                                    << QStringList() << QStringList() << QStringList { "Call the bank" };
    }

    void enrichment()
    {
        QFETCH(QString, reply);
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, summary);
        QFETCH(QStringList, bullets);
        QFETCH(QStringList, topics);
        QFETCH(QStringList, tasks);

        // Key and answer have to be in place before recording, because the request may go out as
        // soon as the note is saved.
        storeKeys({ "openai" });
        server->enqueue(openAIAnswer(reply));
        QSignalSpy saved(context.get(), &ModelContext::didSave);

        Note *note = record(QStringLiteral("we went through the quarterly budget and decided to cut travel costs. "
                                           "ana will send the updated report on friday. the room is booked."));
        QVERIFY(note);
        // finish() does not wait for the enrichment.
        QCOMPARE(saved.size(), 1);
        // Read straight after record(), with no event loop running in between, so the reply cannot
        // have replaced the provisional values yet.
        const QString provisionalTitle = note->title();
        const QStringList provisionalBullets = note->bullets();
        QVERIFY(!provisionalBullets.isEmpty());

        // The second save marks the end of the enrichment. Waiting for the request alone would be
        // too early, as the reply still has to be applied.
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 2, 10000);
        QCOMPARE(server->requests.size(), 1);
        QVERIFY(userMessage(server->requests.first()).contains(QStringLiteral("quarterly budget")));
        QCOMPARE(note->title(), title.isEmpty() ? provisionalTitle : title);
        QCOMPARE(note->summary(), summary);
        QCOMPARE(note->bullets(), bullets.isEmpty() ? provisionalBullets : bullets);
        QCOMPARE(note->topics(), topics);
        QStringList texts;
        for (const ActionItem *action : note->actions()) {
            texts << action->text();
            QCOMPARE(action->status(), ActionStatus::todo);
            QVERIFY(!action->isDone());
            QCOMPARE(action->modelContext(), context.get());
        }
        QCOMPARE(texts, tasks);
        QVERIFY(!context->hasChanges());
    }

    void noKeyNoRequest()
    {
        QSignalSpy saved(context.get(), &ModelContext::didSave);
        Note *note = record(QStringLiteral("a note made without any AI key."));
        QVERIFY(note);
        const QString title = note->title();
        // That no request is sent can only be shown by giving one time to arrive.
        QTest::qWait(500);
        QCOMPARE(server->requests.size(), 0);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(note->title(), title);
    }

    void failedEnrichmentLeavesTheNote()
    {
        storeKeys({ "openai" });
        server->enqueue(ScriptedResponse::json(500, R"({"error":{"message":"Overloaded"}})"));
        Note *note = record(QStringLiteral("a note the provider could not read."));
        QVERIFY(note);
        const QString title = note->title();
        QTRY_COMPARE_WITH_TIMEOUT(server->requests.size(), 1, 10000);
        // The server has seen the request by now, but the error reply still needs a moment to
        // reach the model, which is when it could wrongly touch the note.
        QTest::qWait(100);
        QCOMPARE(note->title(), title);
        QVERIFY(note->actions().isEmpty());
    }
};

// Needs no display, but still provides the application object and event loop that the timers,
// coroutines and local server depend on.
QTEST_GUILESS_MAIN(RecordingViewModelTest)
#include "RecordingViewModelTest.moc"
