/*
 * Presents the stored insights as list rows and derives the texts around them from three inputs:
 * whether an AI key is present, what the agent reports, and how many rows there are. content()
 * ranks these inputs into one state, and the panel getters each switch on it. Those texts are
 * computed on every read, so a change of input only has to emit stateChanged. While the screen is
 * active, a timer repeats the key check, and becoming active also marks the insights as read.
 */
#include "InsightsViewModel.h"

#include "AIPreferences.h"
#include "AppServices.h"
#include "BackgroundInsightsAgent.h"
#include "Insight.h"
#include "LanguageChangeWatcher.h"
#include "ModelContext.h"
#include "Note.h"
#include "RecordListModel.h"
#include "SidebarSelection.h"

#include <QVariantMap>

namespace {
// How often a shown screen asks whether a key was added or removed in the settings.
constexpr int keyPollMs = 1000;
} // namespace

InsightsViewModel::InsightsViewModel(QObject *parent)
    : InsightsViewModel(AppServices::instance()->store(), parent)
{
}

InsightsViewModel::InsightsViewModel(ModelContext *store, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_store(store)
{
    FetchDescriptor<Insight> newestFirst;
    // A strict comparison, as sorting needs: two insights with the same creation time are equal,
    // and neither comes before the other.
    newestFirst.sortBy = [](const Insight &a, const Insight &b) { return a.createdAt() > b.createdAt(); };
    // The live query keeps rows in place across saves, so a list being read does not jump when sync writes.
    m_insights = new TypedRecordListModel<Insight>(store, newestFirst, this);
    // The proxy maps rows one to one, so a row number here is the same row in m_insights;
    // insightAt relies on that.
    setSourceModel(m_insights);
    connect(m_insights, &RecordListModel::countChanged, this, &InsightsViewModel::stateChanged);
    if (store)
        // Connected after the live query's own handler, so the rows are current when the chips are asked again.
        connect(store, &ModelContext::didSave, this, &InsightsViewModel::relatedNotesMayHaveChanged);

    // The panel texts and the cards' kind labels are worded in the interface language.
    connect(new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this, [this] {
        Q_EMIT stateChanged();
        // With no rows the last index would be row -1, which is invalid, so the signal is sent
        // only when there is a row to name.
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), { KindLabelRole });
    });

    // Only the interval is set here; setActive starts and stops the timer, so a hidden screen does
    // not poll. The direct refreshKeyState call below gives the first state.
    m_keyPoll.setInterval(keyPollMs);
    connect(&m_keyPoll, &QTimer::timeout, this, &InsightsViewModel::refreshKeyState);
    refreshKeyState();
}

InsightsViewModel::~InsightsViewModel() = default;

void InsightsViewModel::setAgent(BackgroundInsightsAgent *agent)
{
    if (m_agent == agent)
        return;
    // Drops all three connections to the former agent at once, so its later runs and errors no
    // longer touch this model.
    if (m_agent)
        disconnect(m_agent, nullptr, this, nullptr);
    m_agent = agent;
    if (agent) {
        connect(agent, &BackgroundInsightsAgent::isRunningChanged, this, &InsightsViewModel::stateChanged);
        connect(agent, &BackgroundInsightsAgent::lastErrorChanged, this, &InsightsViewModel::stateChanged);
        // A run that needed the keyring has read it; the answer may differ from the last poll.
        connect(agent, &BackgroundInsightsAgent::isRunningChanged, this, &InsightsViewModel::refreshKeyState);
    }
    // Sent after the swap, because the running state and the error text are now read from the new
    // agent, or are absent if it is null.
    Q_EMIT agentChanged();
    Q_EMIT stateChanged();
}

void InsightsViewModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active) {
        // Not from inside the change that shows the screen: the save refreshes the window, which decides what shows.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the screen may have been hidden between queuing and
                // running; its insights then stay unread.
                if (m_active)
                    markAllRead();
            },
            Qt::QueuedConnection);
        // Started without waiting: the key state is corrected once the preferences have loaded,
        // while the poll covers later changes.
        loadKeyState();
        m_keyPoll.start();
    } else {
        m_keyPoll.stop();
    }
    Q_EMIT activeChanged();
}

bool InsightsViewModel::isRunning() const
{
    return m_agent && m_agent->isRunning();
}

InsightsViewModel::Content InsightsViewModel::content() const
{
    // The order is the priority. A missing key hides everything else, and an error hides the list
    // even if it has rows: 5 insights with a last error give failed, not list.
    if (!m_hasKey)
        return Content::noKey;
    if (m_agent && m_agent->lastError())
        return Content::failed;
    if (count() == 0)
        return Content::empty;
    return Content::list;
}

QString InsightsViewModel::contentRaw() const
{
    switch (content()) {
    case Content::noKey:
        return QStringLiteral("noKey");
    case Content::failed:
        return QStringLiteral("failed");
    case Content::empty:
        return QStringLiteral("empty");
    case Content::list:
        break;
    }
    return QStringLiteral("list");
}

QString InsightsViewModel::subtitle() const
{
    // Ranks differently from content(): a run is named before the count is looked at, and an error
    // plays no part. With a key and 3 insights, a run in progress shows the looking text, and the
    // count returns when it ends.
    if (!m_hasKey)
        return tr("Powered by your AI key");
    if (isRunning())
        return tr("Looking across your notes…");
    if (count() == 0)
        return tr("Nothing yet");
    // No singular form: "1 insights from your notes" is how the header reads with one insight.
    return tr("%n insights from your notes", nullptr, count());
}

QString InsightsViewModel::panelSymbol() const
{
    switch (content()) {
    case Content::noKey:
        return QStringLiteral("sparkles");
    case Content::failed:
        return QStringLiteral("info.circle");
    case Content::empty:
        return QStringLiteral("tray.full");
    case Content::list:
        break;
    }
    return {};
}

QString InsightsViewModel::panelTitle() const
{
    switch (content()) {
    case Content::noKey:
        return tr("Turn on AI insights");
    case Content::failed:
        return tr("Couldn't analyze");
    case Content::empty:
        // An empty list during a run keeps the same state and only changes its wording, so the
        // symbol and message stay put.
        return isRunning() ? tr("Analyzing…") : tr("No insights yet");
    case Content::list:
        break;
    }
    return {};
}

QString InsightsViewModel::panelMessage() const
{
    switch (content()) {
    case Content::noKey:
        return tr("Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, "
                  "forgotten follow-ups, stalled tasks and related notes.");
    case Content::failed:
        // The failed state already implies an agent with an error; the fallbacks only keep the
        // expression valid for a null agent or an empty optional.
        return m_agent ? m_agent->lastError().value_or(QString()) : QString();
    case Content::empty:
        return tr("Record a few notes and Quimbly will surface what deserves your attention.");
    case Content::list:
        break;
    }
    return {};
}

QString InsightsViewModel::panelActionTitle() const
{
    switch (content()) {
    case Content::failed:
        return tr("Try again");
    case Content::empty:
        // Empty during a run, as is the symbol in panelActionSymbol, so the panel offers no second
        // start. Both use the same conditions and have to change together.
        return isRunning() ? QString() : tr("Generate now");
    case Content::noKey:
    case Content::list:
        break;
    }
    return {};
}

QString InsightsViewModel::panelActionSymbol() const
{
    switch (content()) {
    case Content::failed:
        return QStringLiteral("clock.arrow.circlepath");
    case Content::empty:
        return isRunning() ? QString() : QStringLiteral("sparkles");
    case Content::noKey:
    case Content::list:
        break;
    }
    return {};
}

QString InsightsViewModel::refreshTitle() const
{
    return isRunning() ? tr("Analyzing…") : tr("Refresh");
}

Insight *InsightsViewModel::insightAt(int row) const
{
    return m_insights->at(row);
}

QList<Note *> InsightsViewModel::related(const Insight &insight) const
{
    QList<Note *> notes;
    if (!m_store)
        return notes;
    for (const QString &ref : insight.noteRefs()) {
        // The agent writes upper-case ids; reading the text as a UUID also accepts other spellings of the same id.
        const QUuid id(ref);
        // Text that is not a UUID parses to the null id and is skipped, so one bad reference does
        // not cost the insight its other notes.
        if (id.isNull())
            continue;
        // A note that is no longer in the store or lies in the trash is left out; restoring it
        // brings it back on the next read, as the reference itself is kept.
        if (Note *note = m_store->find<Note>(id); note && !note->isTrashed())
            notes.append(note);
    }
    return notes;
}

QList<InsightsViewModel::RelatedNote> InsightsViewModel::relatedNotes(const Insight &insight) const
{
    QList<RelatedNote> chips;
    for (const Note *note : related(insight))
        chips.append({ note->recordId(), SidebarSelection::noteText(note->id()), note->displayTitle() });
    return chips;
}

QString InsightsViewModel::kindSymbol(const QString &kindRaw)
{
    // A raw value that is not recognised is treated as a digest, so it still gets a symbol.
    // kindLabel falls back the same way, which keeps symbol and label matched.
    switch (InsightKinds::fromRawValue(kindRaw).value_or(InsightKind::digest)) {
    case InsightKind::digest:
        break;
    case InsightKind::followUp:
        return QStringLiteral("text.bubble");
    case InsightKind::stalledTask:
        return QStringLiteral("checklist");
    case InsightKind::relatedNotes:
        return QStringLiteral("doc.text");
    }
    return QStringLiteral("tray.full");
}

QString InsightsViewModel::kindLabel(const QString &kindRaw)
{
    switch (InsightKinds::fromRawValue(kindRaw).value_or(InsightKind::digest)) {
    case InsightKind::digest:
        break;
    case InsightKind::followUp:
        return tr("Follow-up");
    case InsightKind::stalledTask:
        return tr("Stalled task");
    case InsightKind::relatedNotes:
        return tr("Related notes");
    }
    return tr("Digest");
}

QVariant InsightsViewModel::data(const QModelIndex &index, int role) const
{
    // The roles defined here start at InsightIdRole; lower ones, such as the display role, are
    // answered by the source model.
    if (role < InsightIdRole)
        return QIdentityProxyModel::data(index, role);
    const Insight *insight = index.isValid() ? insightAt(index.row()) : nullptr;
    if (!insight)
        return {};
    switch (role) {
    case InsightIdRole:
        return insight->recordId();
    case KindSymbolRole:
        return kindSymbol(insight->kindRaw());
    case KindLabelRole:
        return kindLabel(insight->kindRaw());
    case TitleRole:
        return insight->title();
    case DetailRole:
        return insight->detail();
    // Built afresh on each read and not cached, so announcing this role as changed is enough to
    // bring renamed or trashed notes up to date.
    case RelatedNotesRole: {
        QVariantList chips;
        for (const auto &note : relatedNotes(*insight))
            chips.append(QVariantMap { { QStringLiteral("noteId"), note.noteId },
                { QStringLiteral("selectionKey"), note.selectionKey }, { QStringLiteral("title"), note.title } });
        return chips;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> InsightsViewModel::roleNames() const
{
    // Starts from the inherited names, so the roles passed on to the source model keep theirs.
    auto names = QIdentityProxyModel::roleNames();
    names.insert(InsightIdRole, "insightId");
    names.insert(KindSymbolRole, "kindSymbol");
    names.insert(KindLabelRole, "kindLabel");
    names.insert(TitleRole, "title");
    names.insert(DetailRole, "detail");
    names.insert(RelatedNotesRole, "relatedNotes");
    return names;
}

void InsightsViewModel::refresh()
{
    // The returned task is dropped: the run goes on by itself, and its progress and errors reach
    // the screen through the agent's signals.
    refreshJob();
}

QCoro::Task<> InsightsViewModel::refreshJob()
{
    // Without an agent or a store the task finishes at once and nothing is signalled.
    if (!m_agent || !m_store)
        co_return;
    co_await m_agent->run(*m_store, true);
}

void InsightsViewModel::markAllRead()
{
    if (!m_store)
        return;
    // Tracks whether a row was really changed, so showing a screen whose insights are all read
    // does not save, and so does not set off the work that follows a save.
    bool changed = false;
    for (int row = 0; row < m_insights->count(); ++row) {
        Insight *insight = m_insights->at(row);
        if (insight->isRead())
            continue;
        insight->setIsRead(true);
        changed = true;
    }
    // A failed save keeps the change pending for the next one, and the window reports it.
    if (changed)
        m_store->save();
}

void InsightsViewModel::refreshKeyState()
{
    const bool hasKey = AIPreferences::active().has_value();
    // Most polls are expected to end here; without this test stateChanged would go out every
    // second and all the texts would be read again.
    if (m_hasKey == hasKey)
        return;
    m_hasKey = hasKey;
    Q_EMIT stateChanged();
}

QCoro::Task<> InsightsViewModel::loadKeyState()
{
    // The model may be destroyed while the task is suspended. This guard lives in the coroutine
    // itself, so it can be tested afterwards without touching a member of a deleted object.
    const QPointer<InsightsViewModel> self(this);
    co_await AIPreferences::ensureLoaded();
    if (self)
        refreshKeyState();
}

void InsightsViewModel::openNote(const QString &selectionKey)
{
    // Text that does not parse as a selection is dropped silently; otherwise the key is passed on
    // unchanged for the receiver to act on.
    if (SidebarSelection::fromString(selectionKey))
        Q_EMIT openNoteRequested(selectionKey);
}

// Runs on each save of the store and names only the chips' role, so views need not read titles,
// details or kinds again. It covers all rows because a save does not say here which notes it
// touched.
void InsightsViewModel::relatedNotesMayHaveChanged()
{
    // A note trashed, restored, renamed or purged changes the chips of any card that names it.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), { RelatedNotesRole });
}
