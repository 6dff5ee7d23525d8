/*
 * Backs the detail screen of one note: it derives the texts and lists shown, writes edits back and
 * runs the AI jobs. Note changes funnel into contentChanged and screen state into
 * transientChanged; both lead to sectionsChanged, while the costlier prompt texts follow content
 * after a short delay. Changing the note raises a generation number, by which a job that finishes
 * late sees that its screen state is no longer wanted. Typing setters change the note without
 * saving, and the persist methods save afterwards. Trashing, restoring and permanent deletion are
 * only requested by signal.
 */
#include "NoteDetailViewModel.h"

#include "LanguageChangeWatcher.h"

#include "AIError.h"
#include "AIPreferences.h"
#include "AIService.h"
#include "ActionItem.h"
#include "ModelContext.h"
#include "Note.h"
#include "NoteExporter.h"
#include "PromptBuilder.h"
#include "QuimblyFormatters.h"
#include "ScreensLog.h"
#include "ShareService.h"
#include "TextUnits.h"
#include "TranscriptFormatter.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {

// Rethrows to find the type. An exception outside these three families gives an empty text, which
// callers still store as a failure.
QString errorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AIError &e) {
        return e.description();
    } catch (const AIDecodingError &e) {
        return e.description();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

void putOnClipboard(const QString &text)
{
    auto *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

// Region variants share a name: "de-AT" and "de-DE" both give "German". A code QLocale doesn't
// know becomes the C locale and is shown as it is, with its first letter raised.
QString languageName(const QString &code)
{
    const QLocale locale(code);
    QString name;
    if (locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage)
        name = QLocale::languageToString(locale.language());
    if (name.isEmpty())
        name = code;
    // An empty code leaves an empty name, which has no first character to change.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

} // namespace

NoteDetailViewModel::NoteDetailViewModel(QObject *parent)
    : QObject(parent)
    , m_body(new NoteBodyModel(this))
    , m_transcriptTimer(this)
    , m_promptTimer(this)
    , m_integrationTimer(this)
    , m_promptRebuild(this)
{
    for (auto *timer : { &m_transcriptTimer, &m_promptTimer, &m_integrationTimer })
        timer->setSingleShot(true);
    m_transcriptTimer.setObjectName(QStringLiteral("copiedTranscriptTimer"));
    m_transcriptTimer.setInterval(copiedFlashMs);
    m_promptTimer.setObjectName(QStringLiteral("copiedPromptTimer"));
    m_promptTimer.setInterval(copiedFlashMs);
    m_integrationTimer.setObjectName(QStringLiteral("integrationTimer"));
    m_integrationTimer.setInterval(integrationFlashMs);
    connect(&m_transcriptTimer, &QTimer::timeout, this, [this] { setCopiedTranscript(false); });
    connect(&m_promptTimer, &QTimer::timeout, this, [this] { setCopiedPrompt(false); });
    connect(&m_integrationTimer, &QTimer::timeout, this, [this] {
        // Clears the message only if it is still the flashed one. If a schedule result replaced it
        // while the timer ran, that result stays on screen.
        if (m_integrationMessage == m_flashedMessage)
            setIntegrationMessage(std::nullopt);
    });
    // Which sections are visible depends on the note and on transient state, so sectionsChanged
    // follows both this signal and transientChanged, connected at the end.
    connect(this, &NoteDetailViewModel::contentChanged, this, &NoteDetailViewModel::sectionsChanged);
    m_promptRebuild.setSingleShot(true);
    m_promptRebuild.setInterval(300);
    connect(&m_promptRebuild, &QTimer::timeout, this, &NoteDetailViewModel::rebuildDerivedTexts);
    // Each change restarts the 300 ms wait, so a burst of keystrokes causes one rebuild after the
    // last of them.
    connect(this, &NoteDetailViewModel::contentChanged, &m_promptRebuild, qOverload<>(&QTimer::start));
    // Chips, progress and speaker names are worded in the interface language.
    connect(new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this, [this] {
        // This also restarts the rebuild timer through the connection above, which renews a
        // translated placeholder title.
        Q_EMIT contentChanged();
        Q_EMIT promptChanged();
    });
    connect(this, &NoteDetailViewModel::transientChanged, this, &NoteDetailViewModel::sectionsChanged);
}

NoteDetailViewModel::~NoteDetailViewModel() = default;

void NoteDetailViewModel::setNote(Note *note)
{
    if (m_note == note)
        return;
    if (m_note)
        disconnect(m_note, nullptr, this, nullptr);
    m_note = note;
    // Raised before anything else is reset: a job started for the previous note compares its own
    // number after its wait and then leaves the new note's busy flag and errors alone.
    ++m_generation;
    resetTransient();
    if (m_note) {
        for (auto signal :
            { &Note::titleChanged, &Note::transcriptChanged, &Note::dialogueChanged, &Note::speakerNamesChanged,
                &Note::bulletsChanged, &Note::summaryChanged, &Note::topicsChanged, &Note::detectedLanguageChanged,
                &Note::detectedLanguagesChanged, &Note::durationSecondsChanged, &Note::displayLanguageCodesChanged })
            connect(m_note, signal, this, &NoteDetailViewModel::contentChanged);
        connect(m_note, &Record::createdAtChanged, this, &NoteDetailViewModel::contentChanged);
        connect(m_note, &Record::isTrashedChanged, this, &NoteDetailViewModel::contentChanged);
        // Not wired straight to contentChanged, because a changed list also needs new connections
        // to its actions.
        connect(m_note, &Note::actionsChanged, this, &NoteDetailViewModel::onNoteChanged);
        connect(m_note, &QObject::destroyed, this, [this] { setNote(nullptr); });
    }
    watchActions();
    // The body has its new rows before noteChanged makes listeners look at the screen's state.
    m_body->setNote(m_note);
    Q_EMIT noteChanged();
    Q_EMIT contentChanged();
    // A new note gets its texts immediately. This also stops the timer that contentChanged has
    // just started, which would repeat the work.
    rebuildDerivedTexts();
}

void NoteDetailViewModel::rebuildDerivedTexts()
{
    // Whoever calls this, a waiting rebuild has become redundant.
    m_promptRebuild.stop();
    QString placeholder;
    if (m_note) {
        // The placeholder comes from the first sentence: a long transcript's start is enough, unless cleanup leaves
        // nothing of it.
        const QString transcript = m_note->transcript();
        placeholder = TranscriptFormatter::title(transcript.left(sampleCharacters), 48);
        if (placeholder.isEmpty() && transcript.size() > sampleCharacters)
            placeholder = TranscriptFormatter::title(transcript, 48);
        if (placeholder.isEmpty())
            placeholder = tr("Untitled note");
    }
    // Placeholder and preview share promptChanged but are compared separately, so the signal may
    // come twice when both differ.
    if (placeholder != m_titlePlaceholder) {
        m_titlePlaceholder = placeholder;
        Q_EMIT promptChanged();
    }
    rebuildPromptPreview();
}

std::unique_ptr<Note> NoteDetailViewModel::previewSample(const Note &note)
{
    // The card shows only the prompt's start, so it is built from the start of the body; the copied prompt is
    // always built from the whole note.
    auto sample = std::make_unique<Note>();
    sample->setTitle(note.title());
    sample->setSummary(note.summary());
    sample->setBullets(note.bullets());
    sample->setTopics(note.topics());
    sample->setSpeakerNames(note.speakerNames());
    sample->setTranscript(note.transcript().left(sampleCharacters));
    QList<DialogueLine> lines;
    qsizetype characters = 0;
    // The limit is tested before a line is added, so the line that crosses it is kept whole. With
    // a limit of 100 and lines of 60 characters, two lines go in (120) and the third is left out.
    for (const auto &line : note.dialogue()) {
        if (characters > sampleCharacters)
            break;
        lines.append(line);
        characters += line.text.size();
    }
    sample->setDialogue(lines);
    return sample;
}

void NoteDetailViewModel::rebuildPromptPreview()
{
    QString preview;
    if (m_note) {
        const auto sample = previewSample(*m_note);
        // Works on the shortened copy, which keeps the cost bounded for the body text;
        // promptText() formats the real note instead.
        preview = PromptBuilder::prompt(*sample);
    }
    if (preview.size() > promptPreviewCharacters) {
        // The ellipsis comes on top of the limit, so a shortened preview is one character longer
        // than promptPreviewCharacters.
        preview.truncate(promptPreviewCharacters);
        preview += QStringLiteral("…");
    }
    if (preview == m_promptPreview)
        return;
    m_promptPreview = preview;
    Q_EMIT promptChanged();
}

void NoteDetailViewModel::onNoteChanged()
{
    watchActions();
    Q_EMIT contentChanged();
}

void NoteDetailViewModel::watchActions()
{
    // The old connections are dropped first; otherwise an action that stays in the list would be
    // connected again on each list change and emit contentChanged several times.
    for (const auto &connection : std::as_const(m_actionConnections))
        disconnect(connection);
    m_actionConnections.clear();
    if (!m_note)
        return;
    for (ActionItem *action : m_note->actions()) {
        m_actionConnections << connect(action, &ActionItem::isDoneChanged, this, &NoteDetailViewModel::contentChanged);
        m_actionConnections << connect(action, &ActionItem::textChanged, this, &NoteDetailViewModel::contentChanged);
    }
}

// Writes the fields directly instead of using the setters, so listeners get one transientChanged
// with everything already reset.
void NoteDetailViewModel::resetTransient()
{
    // A timer left running from the previous note would end a flash of the new note too early.
    m_transcriptTimer.stop();
    m_promptTimer.stop();
    m_integrationTimer.stop();
    m_copiedTranscript = false;
    m_copiedPrompt = false;
    // A job may still be running here. Clearing the flag lets the new note start its own, and the
    // old job's generation no longer matches.
    m_aiBusy = false;
    m_aiError.reset();
    m_suggestionsBusy = false;
    m_suggestions.clear();
    m_integrationMessage.reset();
    m_flashedMessage.clear();
    m_showTrashConfirm = false;
    m_showPermanentConfirm = false;
    m_pendingRemoval = nullptr;
    Q_EMIT transientChanged();
    Q_EMIT confirmationsChanged();
}

void NoteDetailViewModel::save()
{
    if (!m_note)
        return;
    // A failed save keeps the change pending for the next one; the store reports it to the window.
    if (ModelContext *store = m_note->modelContext())
        store->save();
}

bool NoteDetailViewModel::isTrashed() const
{
    return m_note && m_note->isTrashed();
}

QVariantList NoteDetailViewModel::chips() const
{
    QVariantList chips;
    if (!m_note)
        return chips;
    const auto chip = [](const QString &icon, const QString &text) {
        return QVariantMap { { QStringLiteral("systemImage"), icon }, { QStringLiteral("text"), text } };
    };
    const QDateTime created = m_note->createdAt();
    chips << chip(QStringLiteral("calendar"),
        QuimblyFormatters::sectionLabel(created, QDateTime::currentDateTime()) + QStringLiteral(" · ")
            + QuimblyFormatters::time(created));
    // The %n form lets the translation choose the plural for the count.
    if (!m_note->actions().isEmpty())
        chips << chip(QStringLiteral("checklist"), tr("%n actions", nullptr, int(m_note->actions().size())));
    if (m_note->durationSeconds() > 0)
        chips << chip(QStringLiteral("waveform"), QuimblyFormatters::duration(m_note->durationSeconds()));
    QStringList shown;
    for (const QString &code : m_note->displayLanguageCodes()) {
        if (code.isEmpty())
            continue;
        const QString name = languageName(code);
        // Compared by name and not by code, so "de-AT" and "de-DE" produce one "German" chip.
        if (shown.contains(name))
            continue;
        shown << name;
        chips << chip(QStringLiteral("globe"), name);
    }
    return chips;
}

QList<ActionItem *> NoteDetailViewModel::sortedActions() const
{
    return m_note ? m_note->sortedActions() : QList<ActionItem *>();
}

QVariantList NoteDetailViewModel::actionsVariant() const
{
    QVariantList list;
    for (ActionItem *action : sortedActions())
        list << QVariant::fromValue(action);
    return list;
}

QString NoteDetailViewModel::actionsProgress() const
{
    if (!m_note)
        return {};
    const auto actions = m_note->actions();
    const auto done = std::count_if(actions.begin(), actions.end(), [](const ActionItem *a) { return a->isDone(); });
    return tr("%1 of %2 done").arg(done).arg(actions.size());
}

QVariantList NoteDetailViewModel::highlights() const
{
    QVariantList list;
    if (!m_note)
        return list;
    for (const QString &bullet : m_note->bullets())
        list << QVariantMap { { QStringLiteral("text"), bullet },
            { QStringLiteral("converted"), isConverted(bullet) } };
    return list;
}

// The position in the speaker order gives both the number and the colour: the first speaker is
// "Speaker 1" with colour index 0. speakerColorIndex() uses the same order, so the legend and the
// lines agree.
QVariantList NoteDetailViewModel::speakers() const
{
    QVariantList list;
    if (!m_note)
        return list;
    const QStringList ids = m_note->orderedSpeakerIds();
    for (int i = 0; i < ids.size(); ++i)
        list << QVariantMap { { QStringLiteral("id"), ids[i] },
            { QStringLiteral("placeholder"), defaultSpeakerName(ids[i]) }, { QStringLiteral("colorIndex"), i } };
    return list;
}

QString NoteDetailViewModel::promptText() const
{
    return m_note ? PromptBuilder::prompt(*m_note) : QString();
}

bool NoteDetailViewModel::canCopyTranscript() const
{
    return m_note && !m_note->transcript().isEmpty();
}

bool NoteDetailViewModel::showSummary() const
{
    // A running job or an error keeps the section open even when there is no summary yet, so its
    // state has a place to appear.
    return m_note
        && (m_aiBusy || m_aiError || !m_note->summary().value_or(QString()).isEmpty() || !m_note->topics().isEmpty());
}

bool NoteDetailViewModel::showSuggestions() const
{
    // The message counts as well, so a result such as "No calendar items found." is visible
    // although the list is empty.
    return m_note && (m_suggestionsBusy || !m_suggestions.isEmpty() || m_integrationMessage);
}

bool NoteDetailViewModel::showActions() const
{
    return m_note && !m_note->actions().isEmpty();
}

bool NoteDetailViewModel::showHighlights() const
{
    return m_note && !m_note->bullets().isEmpty();
}

bool NoteDetailViewModel::showPrompt() const
{
    return m_note && (m_note->hasDialogue() || !m_note->transcript().isEmpty());
}

bool NoteDetailViewModel::showConversation() const
{
    return m_note && m_note->hasDialogue();
}

bool NoteDetailViewModel::showTranscript() const
{
    // The opposite of showConversation() as far as dialogue goes, so a note never shows both forms
    // of its body.
    return m_note && !m_note->hasDialogue() && !m_note->transcript().isEmpty();
}

bool NoteDetailViewModel::showSpeakerLegend() const
{
    // With a single speaker there is nobody to tell apart, so no legend is shown.
    return showConversation() && m_note->orderedSpeakerIds().size() >= 2;
}

QVariantList NoteDetailViewModel::suggestionsVariant() const
{
    QVariantList list;
    for (const auto &s : m_suggestions)
        list << QVariantMap { { QStringLiteral("id"), s.id.toString(QUuid::WithoutBraces) },
            { QStringLiteral("title"), s.title }, { QStringLiteral("dateLabel"), dateLabel(s) } };
    return list;
}

QString NoteDetailViewModel::dateLabel(const ScheduleSuggestion &suggestion)
{
    // A suggestion without a date falls back on its own wording, and on "No date" when it has
    // none.
    if (!suggestion.date)
        return suggestion.detail.isEmpty() ? tr("No date") : suggestion.detail;
    const QLocale locale;
    // Converted before the day is taken: 23:30 UTC on March 5 is labelled March 6 for a user one
    // hour ahead.
    const QDateTime local = suggestion.date->toLocalTime();
    // The medium style: the month's abbreviated name, the day and the year, in the user's locale.
    QString label = locale.toString(local.date(), QStringLiteral("MMM d, yyyy"));
    if (suggestion.hasTime)
        label += QStringLiteral(" ") + locale.toString(local.time(), QLocale::ShortFormat);
    return label;
}

void NoteDetailViewModel::setTitle(const QString &title)
{
    // Leaves an equal title alone, so a text field writing back what it just read starts no new
    // round of change signals.
    if (m_note && m_note->title() != title)
        m_note->setTitle(title);
}

void NoteDetailViewModel::persistTitle()
{
    if (!m_note)
        return;
    // Trimmed here and not in setTitle(), where it would swallow the space between two words while
    // the user is typing.
    m_note->setTitle(TextUnits::trimWhiteSpace(m_note->title()));
    m_note->setUpdatedAt(QDateTime::currentDateTimeUtc());
    save();
}

void NoteDetailViewModel::copyTranscript()
{
    // Tests the cleaned text, so a transcript with nothing left after cleanup neither empties the
    // clipboard nor claims a copy.
    if (!m_note || TranscriptFormatter::cleanTranscript(m_note->transcript()).isEmpty())
        return;
    putOnClipboard(m_note->formattedTranscript());
    setCopiedTranscript(true);
    // Copying again during the flash restarts the timer, so the full time counts from the last
    // copy.
    m_transcriptTimer.start();
}

void NoteDetailViewModel::copyPrompt()
{
    if (!m_note)
        return;
    putOnClipboard(promptText());
    flashPromptCopied();
}

void NoteDetailViewModel::flashPromptCopied()
{
    setCopiedPrompt(true);
    m_promptTimer.start();
}

void NoteDetailViewModel::flashIntegration(const QString &message)
{
    // Remembers which text the timer may remove; a message set without this line stays until
    // something else replaces it.
    m_flashedMessage = message;
    setIntegrationMessage(message);
    m_integrationTimer.start();
}

void NoteDetailViewModel::setCopiedTranscript(bool copied)
{
    if (m_copiedTranscript == copied)
        return;
    m_copiedTranscript = copied;
    Q_EMIT transientChanged();
}

void NoteDetailViewModel::setCopiedPrompt(bool copied)
{
    if (m_copiedPrompt == copied)
        return;
    m_copiedPrompt = copied;
    Q_EMIT transientChanged();
}

void NoteDetailViewModel::setIntegrationMessage(const std::optional<QString> &message)
{
    if (m_integrationMessage == message)
        return;
    m_integrationMessage = message;
    Q_EMIT transientChanged();
}

// Enriches the note in one of two modes, one job at a time. The outcome has two destinations with
// separate checks: the enrichment goes to the note it was made for, while the busy flag and error
// are updated only if the screen still shows that note.
QCoro::Task<> NoteDetailViewModel::runAI(AIAction action)
{
    if (!m_note || m_aiBusy)
        co_return;
    if (!AIPreferences::active()) {
        // Reported as an error without ever becoming busy, so nothing has to be undone.
        m_aiError = noKeyMessage();
        Q_EMIT transientChanged();
        co_return;
    }
    m_aiError.reset();
    m_aiBusy = true;
    Q_EMIT transientChanged();

    QPointer<NoteDetailViewModel> self(this);
    // Held separately from m_note, which may point to another note after the wait; it becomes null
    // if this note is destroyed.
    QPointer<Note> note = m_note;
    const quint64 generation = m_generation;
    std::optional<QString> failure;
    try {
        const NoteEnrichment enrichment = co_await AIService::enrich(*note);
        // The result belongs to the note the job was started for, whatever the screen shows now.
        if (note)
            AIService::applyEnrichment(*note, enrichment,
                action == AIAction::summarize ? AIService::EnrichmentMode::summarize
                                              : AIService::EnrichmentMode::tasksOnly);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // If the job began at generation 4 and the user changed notes, the number is now 5 and the job
    // ends here, so it can't clear the busy flag of a job started for the new note.
    if (!self || self->m_generation != generation)
        co_return;
    m_aiBusy = false;
    // Empty after a success, which leaves no error showing.
    m_aiError = failure;
    Q_EMIT transientChanged();
}

// Unlike an enrichment, the suggestions live on the screen and not in the note, so a result that
// arrives after a change of note is dropped completely.
QCoro::Task<> NoteDetailViewModel::runSchedule()
{
    if (!m_note || m_suggestionsBusy)
        co_return;
    if (!AIPreferences::active()) {
        setIntegrationMessage(noKeyMessage());
        co_return;
    }
    // Reset directly, so that the cleared message and the busy flag are announced by one signal.
    m_integrationMessage.reset();
    m_suggestionsBusy = true;
    Q_EMIT transientChanged();

    QPointer<NoteDetailViewModel> self(this);
    const quint64 generation = m_generation;
    // Stays unset on failure, which tells a failed request from one that succeeded with an empty
    // list.
    std::optional<QList<ScheduleSuggestion>> found;
    QString failure;
    try {
        found = co_await AIService::suggestSchedule(*m_note);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self || self->m_generation != generation)
        co_return;
    m_suggestionsBusy = false;
    if (found) {
        m_suggestions = *found;
        if (m_suggestions.isEmpty())
            m_integrationMessage = tr("No calendar items found.");
    } else {
        // The suggestions found earlier stay in the list when a new search fails.
        m_integrationMessage = failure;
    }
    Q_EMIT transientChanged();
}

// The pointer leads into m_suggestions and is valid until that list changes. The ids handed out by
// suggestionsVariant() lack braces, which QUuid accepts.
const ScheduleSuggestion *NoteDetailViewModel::suggestion(const QString &id) const
{
    const QUuid uuid(id);
    for (const auto &s : m_suggestions)
        if (s.id == uuid)
            return &s;
    return nullptr;
}

void NoteDetailViewModel::addToCalendar(const QString &suggestionId)
{
    if (!suggestion(suggestionId))
        return;
    // Failing the way a refused calendar does: the message flashes and the suggestion stays in the list.
    flashIntegration(tr("Calendar isn't available on this system yet."));
}

void NoteDetailViewModel::addReminder(const QString &suggestionId)
{
    // An id that is no longer in the list, for example one completed in the meantime, is ignored.
    if (!suggestion(suggestionId))
        return;
    flashIntegration(tr("Reminders aren't available on this system yet."));
}

void NoteDetailViewModel::completeSuggestion(const QUuid &suggestionId, const QString &message)
{
    m_suggestions.removeIf([&](const ScheduleSuggestion &s) { return s.id == suggestionId; });
    // With the remembered text cleared, a flash timer that is still running finds no match and
    // leaves this message standing.
    m_flashedMessage.clear();
    m_integrationMessage = message;
    Q_EMIT transientChanged();
}

void NoteDetailViewModel::toggle(ActionItem *action)
{
    if (!action)
        return;
    action->setStatus(action->isDone() ? ActionStatus::todo : ActionStatus::done);
    save();
}

void NoteDetailViewModel::requestRemoveTask(ActionItem *action)
{
    m_pendingRemoval = action;
    Q_EMIT confirmationsChanged();
}

void NoteDetailViewModel::confirmRemoveTask()
{
    // Kept in a local guarded pointer because the confirmation is closed first, and a listener of
    // that signal could delete the action.
    QPointer<ActionItem> action = m_pendingRemoval;
    m_pendingRemoval = nullptr;
    Q_EMIT confirmationsChanged();
    if (!action)
        return;
    if (ModelContext *store = action->modelContext()) {
        store->remove(action);
        store->save();
    }
}

void NoteDetailViewModel::cancelRemoveTask()
{
    m_pendingRemoval = nullptr;
    Q_EMIT confirmationsChanged();
}

void NoteDetailViewModel::convert(const QString &text)
{
    // A highlight whose text already exists as an action isn't added twice.
    if (!m_note || isConverted(text))
        return;
    // One instant is used for the new action and the note, so their times match exactly.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto *action
        = new ActionItem(QUuid::createUuid(), text, false, ActionStatuses::rawValue(ActionStatus::todo), now, now);
    m_note->addAction(action);
    if (ModelContext *store = m_note->modelContext())
        store->insert(action);
    m_note->setUpdatedAt(now);
    save();
}

bool NoteDetailViewModel::isConverted(const QString &text) const
{
    if (!m_note)
        return false;
    const auto actions = m_note->actions();
    // The link between highlight and action is the exact text. Rewording the action makes the
    // highlight convertible again, and two identical highlights count as converted together.
    return std::any_of(actions.begin(), actions.end(), [&](const ActionItem *a) { return a->text() == text; });
}

QString NoteDetailViewModel::speakerName(const QString &speakerId) const
{
    return m_note ? m_note->speakerNames().value(speakerId) : QString();
}

void NoteDetailViewModel::setSpeakerName(const QString &speakerId, const QString &name)
{
    if (!m_note)
        return;
    auto names = m_note->speakerNames();
    // A blank name removes the entry, so the speaker falls back to the default name. Other names
    // are kept untrimmed, which leaves spaces alone while typing; saving is left to
    // persistSpeakerNames().
    if (TextUnits::trimWhiteSpace(name).isEmpty())
        names.remove(speakerId);
    else
        names.insert(speakerId, name);
    if (names != m_note->speakerNames())
        m_note->setSpeakerNames(names);
}

void NoteDetailViewModel::persistSpeakerNames()
{
    if (!m_note)
        return;
    m_note->setUpdatedAt(QDateTime::currentDateTimeUtc());
    save();
}

QString NoteDetailViewModel::defaultSpeakerName(const QString &speakerId) const
{
    const int index = m_note ? int(m_note->orderedSpeakerIds().indexOf(speakerId)) : -1;
    // The third speaker in order is "Speaker 3"; an id that isn't in the order has no number.
    return index < 0 ? tr("Speaker") : tr("Speaker %1").arg(index + 1);
}

int NoteDetailViewModel::speakerColorIndex(const QString &speakerId) const
{
    return m_note ? int(m_note->orderedSpeakerIds().indexOf(speakerId)) : -1;
}

void NoteDetailViewModel::requestTrash()
{
    m_showTrashConfirm = true;
    Q_EMIT confirmationsChanged();
}

void NoteDetailViewModel::confirmTrash()
{
    // The confirmation closes before the request goes out, so a receiver that changes the note
    // meets no open question.
    m_showTrashConfirm = false;
    Q_EMIT confirmationsChanged();
    if (m_note)
        Q_EMIT trashRequested(m_note);
}

void NoteDetailViewModel::cancelTrash()
{
    m_showTrashConfirm = false;
    Q_EMIT confirmationsChanged();
}

void NoteDetailViewModel::requestDeletePermanently()
{
    m_showPermanentConfirm = true;
    Q_EMIT confirmationsChanged();
}

void NoteDetailViewModel::confirmDeletePermanently()
{
    m_showPermanentConfirm = false;
    Q_EMIT confirmationsChanged();
    if (m_note)
        Q_EMIT deletePermanentlyRequested(m_note);
}

void NoteDetailViewModel::cancelDeletePermanently()
{
    m_showPermanentConfirm = false;
    Q_EMIT confirmationsChanged();
}

void NoteDetailViewModel::restore()
{
    if (m_note)
        Q_EMIT restoreRequested(m_note);
}

QUrl NoteDetailViewModel::exportSuggestion(const QString &extension) const
{
    if (!m_note)
        return {};
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents folder is unknown or doesn't exist, so the
    // suggested path starts in a usable place.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(QDir(folder).filePath(NoteExporter::fileName(*m_note, extension)));
}

void NoteDetailViewModel::saveExport(const QUrl &destination, const QString &extension)
{
    if (!m_note || !destination.isLocalFile())
        return;
    const QString path = destination.toLocalFile();
    // Only the exact, lower-case "pdf" selects PDF; any other extension is written as Markdown. A
    // success shows no message.
    const auto error = extension == QLatin1String("pdf") ? NoteExporter::exportPDF(*m_note, path)
                                                         : NoteExporter::exportMarkdown(*m_note, path);
    if (error)
        flashIntegration(error->message);
}

void NoteDetailViewModel::draftEmail()
{
    if (!m_note)
        return;
    if (const auto error = ShareService::draftEmail(*m_note))
        flashIntegration(error->message);
}

void NoteDetailViewModel::copyMarkdownFor(const QString &app)
{
    if (!m_note)
        return;
    ShareService::copyMarkdown(*m_note);
    // The app's name affects this message alone; the copied Markdown is the same for all of them.
    flashIntegration(tr("Copied for %1").arg(app));
}

void NoteDetailViewModel::sharingNotAvailable()
{
    qCInfo(lcScreens) << "exports and sharing are not available yet";
    flashIntegration(tr("Exports and sharing aren't available yet."));
}
