/*
 * Ties the main window's state to the recording session, the store, the sidebar and the call
 * detector. Both constructors hand their services to init(), which connects the signals and then
 * fills the first state. User actions arrive as plain methods, and the slow ones start coroutine
 * jobs that share m_isStarting and m_cancelRequested to keep starting and cancelling in step.
 * Saves in the store come back through refreshLibrary(), which feeds the sidebar and tells
 * bindings to read again. The window can be destroyed while a job waits, so jobs hold a QPointer
 * to this object and test it before touching members after an await.
 */
#include "ContentViewModel.h"

#include "AppLanguage.h"
#include "AppMenuActions.h"
#include "AppServices.h"
#include "BackgroundInsightsAgent.h"
#include "CallDetector.h"
#include "FeedbackSound.h"
#include "InterfaceTranslator.h"
#include "LanguageChangeWatcher.h"
#include "LibraryOperations.h"
#include "MicrophonePermission.h"
#include "ModelContext.h"
#include "NoteSearchIndex.h"
#include "NotesSidebarModel.h"
#include "PlatformWords.h"
#include "QuimblyFormatters.h"
#include "RecordingViewModel.h"
#include "SpeechTranscriber.h"
#include "StoreError.h"

#include <QQmlEngine>
#include <QSettings>
#include <QTimer>

ContentViewModel::ContentViewModel(QObject *parent)
    : QObject(parent)
{
    Services services;
    services.store = AppServices::instance()->store();
    // Created without a parent on purpose: the session takes ownership of a parentless
    // transcriber, while the detector and the agent below belong to this object.
    services.transcriber = new SpeechTranscriber;
    // Without window services the detector stays null, and call prompts come only from direct
    // calls to handleMicUsageChange().
    if (AppServices::instance()->startsWindowServices())
        services.callDetector = new CallDetector({}, this);
    services.insightsAgent = new BackgroundInsightsAgent(this);
    services.requestMicrophone = [] { return MicrophonePermission::request(); };
    services.openMicrophoneSettings = [] { MicrophonePermission::openSystemSettings(); };
    services.playSaveSound = [] { FeedbackSound::playForSavedNote(); };
    init(std::move(services));
}

ContentViewModel::ContentViewModel(Services services, QObject *parent)
    : QObject(parent)
{
    init(std::move(services));
}

ContentViewModel::~ContentViewModel() = default;

// The order matters: transcriber(), isRecording() and isSaving() dereference m_session, and
// refreshLibrary() dereferences m_sidebar, so both must exist before the state is read at the end.
// The sidebar in turn needs the search index, which needs the store.
void ContentViewModel::init(Services services)
{
    connect(new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this,
        &ContentViewModel::languageChanged);
    m_store = services.store;
    m_session = new RecordingViewModel(services.transcriber, this);
    m_callDetector = services.callDetector;
    m_insightsAgent = services.insightsAgent;
    m_requestMicrophone = std::move(services.requestMicrophone);
    m_openMicrophoneSettings = std::move(services.openMicrophoneSettings);
    m_playSaveSound = std::move(services.playSaveSound);

    m_searchIndex = new NoteSearchIndex(m_store, this);
    m_sidebar = new NotesSidebarModel(m_searchIndex, this);
    // The sidebar only reports that the user confirmed; the note is moved or deleted here, where
    // the selection can be cleared too.
    connect(m_sidebar, &NotesSidebarModel::trashConfirmed, this, &ContentViewModel::deleteNote);
    connect(m_sidebar, &NotesSidebarModel::deletePermanentlyConfirmed, this, &ContentViewModel::deletePermanently);

    // Both signals lead to one slot, which compares against the last reported values, so it need
    // not know which of them fired.
    connect(m_session, &RecordingViewModel::transcriberChanged, this, &ContentViewModel::onTranscriberChanged);
    connect(m_session, &RecordingViewModel::isSavingChanged, this, &ContentViewModel::onTranscriberChanged);
    if (m_callDetector)
        connect(m_callDetector, &CallDetector::isMicInUseChanged, this, &ContentViewModel::handleMicUsageChange);
    // The menu actions are shared, so `this` is passed as context: the connection ends with this
    // object and the lambda can't run on a destroyed window.
    connect(AppMenuActions::shared(), &AppMenuActions::startListeningTokenChanged, this, [this] {
        if (!isRecording())
            startRecording(RecordingSource::microphone);
    });
    if (m_store) {
        connect(m_store, &ModelContext::didSave, this, &ContentViewModel::refreshLibrary);
        connect(m_store, &ModelContext::saveFailed, this,
            [this](const StoreError &error) { showProblem(tr("Couldn't save your changes"), error.description()); });
        connect(m_store, &ModelContext::noteBodyUnreadable, this,
            [this](Note *, const StoreError &error) { showProblem(tr("Couldn't read a note"), error.description()); });
    }
    // A recording an earlier run left unsaved comes back as a note: the window opens it and says so.
    connect(m_session, &RecordingViewModel::recordingRecovered, this,
        [this](Note *note, const QDateTime &) { setSelection(SidebarSelection::note(note->id())); });
    // Clearing the message below may raise this signal again; the empty check ends that second
    // round.
    connect(m_session, &RecordingViewModel::recoveryMessageChanged, this, [this] {
        const QString message = m_session->recoveryMessage();
        if (message.isEmpty())
            return;
        showProblem(tr("Recording recovered"), message);
        m_session->clearRecoveryMessage();
    });
    // Recordings are spooled next to the library from the first one on, so a crash loses none of them.
    if (m_store && transcriber())
        transcriber()->setRecordingsDirectory(RecordingViewModel::recordingsDirectory(*m_store));
    connect(m_session, &RecordingViewModel::errorOccurred, this,
        [this](const QString &message) { showProblem(tr("Part of the recording couldn't be processed"), message); });

    // Start values for onTranscriberChanged(), so its first run reports only real changes.
    // m_lastBanner needs none, because the prompt is off at construction and the banner with it.
    m_lastIsRecording = isRecording();
    m_lastIsSaving = isSaving();
    reloadLanguage();
    refreshLibrary();
}

// An empty message means there is no problem, so callers may pass a result on unchecked, as
// windowStartJob() does. A pair already on show is not announced again, and a different one
// replaces it. Dismissing clears both texts, after which the same problem can be shown once more.
void ContentViewModel::showProblem(const QString &title, const QString &message)
{
    if (message.isEmpty() || (title == m_problemTitle && message == m_problemMessage))
        return;
    m_problemTitle = title;
    m_problemMessage = message;
    Q_EMIT problemChanged();
}

void ContentViewModel::dismissProblem()
{
    if (m_problemMessage.isEmpty())
        return;
    m_problemTitle.clear();
    m_problemMessage.clear();
    Q_EMIT problemChanged();
}

RecordingTranscriber *ContentViewModel::transcriber() const
{
    return m_session->transcriber();
}

bool ContentViewModel::isRecording() const
{
    return transcriber() && transcriber()->isRecording();
}

bool ContentViewModel::isSaving() const
{
    return m_session->isSaving();
}

QString ContentViewModel::recordingSourceRaw() const
{
    return m_recordingSource == RecordingSource::systemAudio ? QStringLiteral("systemAudio")
                                                             : QStringLiteral("microphone");
}

// Emits the recording, saving and banner signals only for values that differ from the last ones
// sent. The banner depends on recording as well as on the prompt: with the prompt on, a recording
// that begins turns the banner from true to false although m_showCallPrompt stays true. The
// overlays have no remembered value, so their signal goes out on each call.
void ContentViewModel::onTranscriberChanged()
{
    const bool recording = isRecording();
    const bool saving = isSaving();
    const bool banner = callBannerVisible();
    if (recording != m_lastIsRecording) {
        m_lastIsRecording = recording;
        Q_EMIT isRecordingChanged();
    }
    if (saving != m_lastIsSaving) {
        m_lastIsSaving = saving;
        Q_EMIT isSavingChanged();
    }
    if (banner != m_lastBanner) {
        m_lastBanner = banner;
        Q_EMIT callBannerVisibleChanged();
    }
    Q_EMIT overlaysChanged();
}

void ContentViewModel::refreshLibrary()
{
    QList<Note *> notes;
    int tasks = 0;
    int unread = 0;
    if (m_store) {
        FetchDescriptor<Note> newestFirst;
        // No predicate here: trashed notes are fetched too, since the sidebar can list the Trash.
        // They are left out of the task count only. For example, a library note with three tasks,
        // one of them deleted, and a trashed note with four tasks give a count of 2.
        newestFirst.sortBy = [](const Note &a, const Note &b) { return a.createdAt() > b.createdAt(); };
        notes = m_store->fetch(newestFirst);
        for (const auto *note : std::as_const(notes)) {
            if (note->deletedAt().isValid())
                continue;
            for (const auto *task : note->actions())
                if (!task->deletedAt().isValid())
                    ++tasks;
        }
        unread = int(m_store->fetchCount<Insight>([](const Insight &insight) { return !insight.isRead(); }));
    }
    m_sidebar->setNotes(notes);
    if (tasks != m_taskCount || unread != m_unreadInsights) {
        m_taskCount = tasks;
        m_unreadInsights = unread;
        m_sidebar->setCounts(tasks, unread);
        Q_EMIT countsChanged();
    }
    // Sent even when the counts are unchanged, because the properties behind these signals read
    // the store directly and keep no old value to compare with.
    Q_EMIT libraryChanged();
    Q_EMIT detailChanged();
}

// Counts trashed notes as well, so a library whose notes are all in the Trash still answers true.
bool ContentViewModel::hasAnyNote() const
{
    return m_store && m_store->fetchCount<Note>() > 0;
}

QVariantList ContentViewModel::recentNotes() const
{
    QVariantList recent;
    if (!m_store)
        return recent;
    FetchDescriptor<Note> newestInLibrary;
    newestInLibrary.predicate = [](const Note &note) { return !note.deletedAt().isValid(); };
    newestInLibrary.sortBy = [](const Note &a, const Note &b) { return a.createdAt() > b.createdAt(); };
    newestInLibrary.limit = 3;
    for (const auto *note : m_store->fetch(newestInLibrary))
        recent.append(QVariantMap {
            { QStringLiteral("selectionKey"), SidebarSelection::noteText(note->id()) },
            { QStringLiteral("title"), note->displayTitle() },
            { QStringLiteral("time"), QuimblyFormatters::time(note->createdAt()) },
        });
    return recent;
}

// Text that is not a valid UUID parses to a null QUuid and gives a null note, which the note
// actions below take as nothing to do.
Note *ContentViewModel::noteById(const QString &noteId) const
{
    const QUuid id(noteId);
    return m_store && !id.isNull() ? m_store->find<Note>(id) : nullptr;
}

// The selection holds an id, not a pointer, and the note is looked up on each read, so a purged
// note can't leave a dangling pointer here.
Note *ContentViewModel::selectedNote() const
{
    if (!m_selection || m_selection->kind != SidebarSelection::Kind::note || !m_store)
        return nullptr;
    return m_store->find<Note>(m_selection->noteId);
}

QString ContentViewModel::selectedNoteTime() const
{
    const auto *note = selectedNote();
    return note ? QuimblyFormatters::time(note->createdAt()) : QString();
}

QString ContentViewModel::detailKind() const
{
    if (!m_selection)
        return QStringLiteral("none");
    switch (m_selection->kind) {
    case SidebarSelection::Kind::tasks:
        return QStringLiteral("tasks");
    case SidebarSelection::Kind::insights:
        return QStringLiteral("insights");
    case SidebarSelection::Kind::note:
        break;
    }
    // A note that is gone (purged, say) shows the placeholder; the selection itself stays.
    return selectedNote() ? QStringLiteral("note") : QStringLiteral("none");
}

void ContentViewModel::setSelection(const std::optional<SidebarSelection> &selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    Q_EMIT selectionChanged();
    Q_EMIT detailChanged();
}

void ContentViewModel::setSelectionText(const QString &text)
{
    setSelection(SidebarSelection::fromString(text));
}

// Text other than "trash" counts as "all". With "all" active, an unknown value therefore changes
// nothing and emits nothing.
void ContentViewModel::setSidebarFilterRaw(const QString &raw)
{
    const auto filter = ContentFilters::fromRawValue(raw);
    if (filter == m_filter)
        return;
    m_filter = filter;
    m_sidebar->setFilter(filter);
    Q_EMIT sidebarFilterChanged();
}

void ContentViewModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    m_sidebar->setSearchText(text);
    Q_EMIT searchTextChanged();
}

void ContentViewModel::setShowSettings(bool show)
{
    if (show == m_showSettings)
        return;
    m_showSettings = show;
    Q_EMIT showSettingsChanged();
}

// showRecordingOverlay() is also true while starting, so the overlay must be told here, before a
// recording exists.
void ContentViewModel::setStarting(bool starting)
{
    if (starting == m_isStarting)
        return;
    m_isStarting = starting;
    Q_EMIT isStartingChanged();
    Q_EMIT overlaysChanged();
}

// The banner is derived from this flag, so its check runs from here too and not only when the
// transcriber changes.
void ContentViewModel::setShowCallPrompt(bool show)
{
    if (show != m_showCallPrompt) {
        m_showCallPrompt = show;
        Q_EMIT showCallPromptChanged();
    }
    onTranscriberChanged();
}

void ContentViewModel::setShowMicDeniedAlert(bool show)
{
    if (show == m_showMicDeniedAlert)
        return;
    m_showMicDeniedAlert = show;
    Q_EMIT showMicDeniedAlertChanged();
}

// Presence is what counts: an empty string is still an error to hasRecordingError(), and only
// nullopt clears it.
void ContentViewModel::setRecordingError(const std::optional<QString> &message)
{
    if (message == m_recordingError)
        return;
    m_recordingError = message;
    Q_EMIT recordingErrorChanged();
}

void ContentViewModel::windowShown()
{
    windowStartJob();
}

// The steps run one after another. The microphone answer reaches the transcriber before the model
// is prepared, and the stored model file is applied before prepareModelIfNeeded(), so that
// preparation works with the user's choice.
QCoro::Task<> ContentViewModel::windowStartJob()
{
    const QPointer<ContentViewModel> self(this);
    if (m_callDetector) {
        m_callDetector->attachToCurrentDefaultInput();
        m_callDetector->observeDefaultInputChanges();
    }
    if (m_requestMicrophone) {
        const auto status = co_await m_requestMicrophone();
        if (!self)
            co_return;
        if (auto *t = transcriber())
            t->setMicPermission(status);
    }
    // Only a SpeechTranscriber has a stored model file to apply; other transcribers, such as those
    // given by tests, skip this step.
    if (auto *speech = qobject_cast<SpeechTranscriber *>(transcriber())) {
        const QString problem = co_await speech->useStoredModelFile();
        if (!self)
            co_return;
        showProblem(tr("Using the default speech model"), problem);
    }
    if (auto *t = transcriber()) {
        co_await t->prepareModelIfNeeded();
        if (!self)
            co_return;
    }
    if (m_store && AppServices::instance()->startsWindowServices()) {
        co_await m_session->recoverRecordings(*m_store);
        if (!self)
            co_return;
    }
    // No check of self follows, because nothing touches this object after the last await.
    if (m_insightsAgent && m_store)
        co_await m_insightsAgent->runIfDue(*m_store);
}

// Text other than "systemAudio" starts a microphone recording.
void ContentViewModel::startRecording(const QString &source)
{
    startRecording(source == QLatin1String("systemAudio") ? RecordingSource::systemAudio : RecordingSource::microphone);
}

void ContentViewModel::startRecording(RecordingSource source)
{
    if (isRecording() || m_isStarting)
        return;
    startJob(source);
}

// Nothing is awaited between this guard and setStarting(true), so a second start can't slip in
// between. The guard repeats the one in startRecording() because the job can also be called
// directly.
QCoro::Task<> ContentViewModel::startJob(RecordingSource source)
{
    if (isRecording() || m_isStarting)
        co_return;
    if (source != m_recordingSource) {
        m_recordingSource = source;
        Q_EMIT recordingSourceChanged();
    }
    // Counts the current call as dealt with. While the model loads, isRecording() is still false,
    // and a report of microphone use would otherwise bring the prompt up in the middle of a start.
    m_callSessionHandled = true;
    // cancelJob() sets this flag even when it ends a running recording, where no start is waiting
    // to reset it. Left set, it would cancel the new recording as soon as it began.
    m_cancelRequested = false;
    setShowCallPrompt(false);

    const QPointer<ContentViewModel> self(this);
    // The permission is read again because it may have changed since the window was shown. Only a
    // clear denial stops the start, and it does so before the overlay appears. System audio skips
    // the check.
    if (source == RecordingSource::microphone) {
        m_session->refreshMicrophoneStatus();
        if (transcriber() && transcriber()->micPermission() == MicPermissionStatus::denied) {
            setShowMicDeniedAlert(true);
            co_return;
        }
    }
    setStarting(true);
    co_await m_session->start(source);
    if (!self)
        co_return;
    setStarting(false);
    if (m_cancelRequested) {
        // Cancel was pressed while the model loaded: the recording that just began goes too.
        m_cancelRequested = false;
        co_await m_session->cancel();
        co_return;
    }
    // A failed start is recognised by the model's state, since the awaited call returns no result
    // here.
    if (transcriber() && transcriber()->modelState().isFailed())
        setRecordingError(transcriber()->modelState().message);
}

void ContentViewModel::stopRecording()
{
    stopJob();
}

QCoro::Task<> ContentViewModel::stopJob()
{
    const QPointer<ContentViewModel> self(this);
    if (!m_store)
        co_return;
    Note *note = co_await m_session->finish(*m_store);
    // Without a note there is nothing to announce: no sound, no change of selection and no
    // noteSaved.
    if (!self || !note)
        co_return;
    if (m_playSaveSound)
        m_playSaveSound();
    // Selected before noteSaved goes out, so receivers of that signal find the note already open.
    setSelection(SidebarSelection::note(note->id()));
    Q_EMIT noteSaved(note);
}

void ContentViewModel::cancelRecording()
{
    cancelJob();
}

// The flag is set before the await so that a startJob() still waiting for the model finds it on
// resuming and cancels the recording that has just begun. setStarting(false) hides the overlay
// without waiting for that job, whose own later call then changes nothing.
QCoro::Task<> ContentViewModel::cancelJob()
{
    m_cancelRequested = true;
    const QPointer<ContentViewModel> self(this);
    co_await m_session->cancel();
    if (self)
        setStarting(false);
}

// A call lasts from the first report of use to the report that use has ended, and
// m_callSessionHandled covers that stretch. For example, use begins and the prompt shows; the user
// dismisses it, and further reports of use stay silent; use ends and the flag is reset; the next
// use prompts again.
void ContentViewModel::handleMicUsageChange(bool inUse)
{
    if (inUse) {
        if (!isRecording() && !m_callSessionHandled)
            setShowCallPrompt(true);
        return;
    }
    m_callSessionHandled = false;
    setShowCallPrompt(false);
    // A call recording ends with the call; a microphone recording goes on.
    if (isRecording() && m_recordingSource == RecordingSource::systemAudio)
        stopJob();
}

void ContentViewModel::dismissCallPrompt()
{
    m_callSessionHandled = true;
    setShowCallPrompt(false);
}

void ContentViewModel::toggleSidebar()
{
    m_showSidebar = !m_showSidebar;
    Q_EMIT showSidebarChanged();
}

void ContentViewModel::dismissMicDeniedAlert()
{
    setShowMicDeniedAlert(false);
}

void ContentViewModel::openMicrophoneSettings()
{
    setShowMicDeniedAlert(false);
    if (m_openMicrophoneSettings)
        m_openMicrophoneSettings();
}

void ContentViewModel::dismissRecordingError()
{
    setRecordingError(std::nullopt);
}

// The sidebar works out the new selection from the current one, both as text. If it returns the
// same selection, setSelection() emits nothing.
void ContentViewModel::moveSelection(int step)
{
    setSelectionText(m_sidebar->selectionAfterMove(selectionText(), step));
}

// Only passes the request to the sidebar; the move itself comes back through trashConfirmed to
// deleteNote(). trashNote() below goes there directly, without that step.
void ContentViewModel::trashSelectedNote()
{
    m_sidebar->trashSelectedNote(selectionText());
}

void ContentViewModel::trashNote(const QString &noteId)
{
    deleteNote(noteById(noteId));
}

void ContentViewModel::restoreNote(const QString &noteId)
{
    restore(noteById(noteId));
}

void ContentViewModel::deleteNotePermanently(const QString &noteId)
{
    deletePermanently(noteById(noteId));
}

void ContentViewModel::deleteNote(Note *note)
{
    if (!note || !m_store)
        return;
    // selectedNote() also finds trashed notes, so without this the detail area would go on showing
    // the note after the move. Another note's selection is left alone.
    if (m_selection == SidebarSelection::note(note->id()))
        setSelection(std::nullopt);
    LibraryOperations::moveToTrash(*m_store, note);
}

void ContentViewModel::restore(Note *note)
{
    if (note && m_store)
        LibraryOperations::restore(*m_store, note);
}

void ContentViewModel::deletePermanently(Note *note)
{
    if (!note || !m_store)
        return;
    // Done before the deletion, while the note still exists and its id can be read. The pointer
    // must not be used after the call below.
    if (m_selection == SidebarSelection::note(note->id()))
        setSelection(std::nullopt);
    LibraryOperations::deletePermanently(*m_store, note);
}

// Applies the stored language first and announces the locale afterwards, only if it differs.
// init() calls this from the constructor, when qmlEngine(this) is still null because QML attaches
// the engine to an object after constructing it.
void ContentViewModel::reloadLanguage()
{
    const auto language
        = AppLanguages::fromRawValue(QSettings().value(QLatin1String(AppLanguages::settingsKey)).toString());
    if (InterfaceTranslator::apply(language, qmlEngine(this)) && !qmlEngine(this)) {
        // Built before the engine knows this object: the window's bindings may already hold English texts.
        QTimer::singleShot(0, this, [this] {
            // Asked for again because the engine is normally attached by the time the event loop
            // runs this. An object created outside QML still has none, and then there is nothing
            // to retranslate.
            if (auto *engine = qmlEngine(this))
                engine->retranslate();
        });
    }
    const auto locale = AppLanguages::locale(language);
    if (locale == m_locale)
        return;
    m_locale = locale;
    Q_EMIT localeChanged();
}

// Translated on each read, so bindings that read it again after languageChanged get the new
// language.
QString ContentViewModel::micDeniedMessage()
{
    return tr("Quimbly needs the microphone to transcribe. Enable it in your desktop's settings › Privacy › "
              "Microphone.");
}

QString ContentViewModel::searchShortcutHint()
{
    return PlatformWords::localize(QStringLiteral("⌘K"));
}
