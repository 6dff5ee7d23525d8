/*
 * Turns a flat list of notes into the rows of a sidebar: filtered, searched, grouped by day and
 * sorted newest first. Changes to the notes, filter, search or calendar run recompute(), which
 * uses matching() for a search and hands the new rows to publishRows(). Views then read them
 * through data(), which finds a row's section through a list of section numbers parallel to the
 * rows. Lower-cased texts, days and previews are cached by note pointer, so setNotes() must be
 * called again when a note is edited, added or removed. Trashing and deleting take two steps: a
 * request stores a pending note, and confirming it emits a signal for a listener to act on.
 */
#include "NotesSidebarModel.h"

#include "LanguageChangeWatcher.h"

#include "Note.h"
#include "NoteSearchIndex.h"
#include "QuimblyFormatters.h"
#include "SidebarSelection.h"

#include <QMap>

#include <future>

#include <algorithm>

NotesSidebarModel::NotesSidebarModel(NoteSearchIndex *searchIndex, QObject *parent)
    : QAbstractListModel(parent)
    , m_searchIndex(searchIndex)
    , m_now([] { return QDateTime::currentDateTime(); })
{
    // The empty-list texts and the fallback title of an untitled note follow the interface language.
    connect(new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this, [this] {
        // The empty-state texts are properties notified by this signal, so emitting it makes
        // bindings fetch them again in the new language.
        Q_EMIT visibleNotesChanged();
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), { Qt::DisplayRole, TitleRole });
    });
}

int NotesSidebarModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotesSidebarModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Note *note = m_rows.at(index.row());
    switch (role) {
    case NoteIdRole:
        return note->id().toString(QUuid::WithoutBraces);
    case SelectionKeyRole:
        return SidebarSelection::noteText(note->id());
    case Qt::DisplayRole:
    case TitleRole:
        return note->displayTitle();
    case TimeRole:
        return QuimblyFormatters::time(note->createdAt(), m_zone);
    case PreviewRole: {
        // Filled on first use, so only notes whose preview is requested pay for it; the cache is
        // mutable because data() is const.
        auto preview = m_previews.constFind(note);
        if (preview == m_previews.cend())
            preview = m_previews.insert(note, note->preview());
        return *preview;
    }
    case BulletCountRole:
        return int(note->bullets().size());
    case TaskCountRole:
        return int(note->actions().size());
    case DurationTextRole:
        return note->durationSeconds() > 0 ? QuimblyFormatters::duration(note->durationSeconds()) : QString();
    case IsTrashedRole:
        return note->deletedAt().isValid();
    case SectionIdRole:
    case SectionTitleRole: {
        // While rows are being removed the section indexes may still be the old ones.
        const auto section = m_rowSection.value(index.row(), -1);
        if (section < 0 || section >= m_sections.size())
            return {};
        return role == SectionIdRole ? m_sections.at(section).id : m_sections.at(section).title;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> NotesSidebarModel::roleNames() const
{
    return {
        { NoteIdRole, "noteId" },
        { SelectionKeyRole, "selectionKey" },
        { TitleRole, "title" },
        { TimeRole, "time" },
        { PreviewRole, "preview" },
        { BulletCountRole, "bulletCount" },
        { TaskCountRole, "taskCount" },
        { DurationTextRole, "durationText" },
        { IsTrashedRole, "isTrashed" },
        { SectionIdRole, "sectionId" },
        { SectionTitleRole, "sectionTitle" },
    };
}

void NotesSidebarModel::setNotes(const QList<Note *> &notes)
{
    m_notes = notes;
    // These caches are keyed by address, and a new note may reuse the address of a deleted one, so
    // stale entries could describe the wrong note. The headings stay, since they depend only on
    // the days, the zone and today.
    m_lowered.clear();
    m_days.clear();
    m_previews.clear();
    recompute(false);
}

void NotesSidebarModel::setFilter(ContentFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
    // Whether the tasks and insights rows show depends on the filter, so they are announced along
    // with it.
    Q_EMIT rowsChanged();
    recompute(false);
}

void NotesSidebarModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    const auto query = text.trimmed().toLower();
    // Changes in case or outer spaces end here: "Foo" and " foo " both give the query "foo".
    if (query == m_query)
        return;
    // Every note that contains the longer query also contains the shorter one: typing on narrows what is visible.
    const bool narrowing = !m_query.isEmpty() && query.contains(m_query);
    // Must follow the narrowing test, which needs the old query. Going from "me" to "meet"
    // narrows, while "meet" to "me" does not and starts again from all notes. Clearing the search
    // never narrows either, so matching() always gets a query with text in it.
    m_query = query;
    m_queryUtf8 = query.toUtf8();
    recompute(narrowing);
}

void NotesSidebarModel::setCounts(int taskCount, int unreadInsights)
{
    if (taskCount == m_taskCount && unreadInsights == m_unreadInsights)
        return;
    m_taskCount = taskCount;
    m_unreadInsights = unreadInsights;
    // The counts only affect the fixed rows above the notes, so nothing is recomputed.
    Q_EMIT rowsChanged();
}

void NotesSidebarModel::setCalendar(const QTimeZone &zone, std::function<QDateTime()> now)
{
    m_zone = zone;
    m_now = std::move(now);
    m_days.clear();
    // Headings must go even if today's date is the same in both zones, because a day's start and
    // its label depend on the zone; the date check in recompute() would not notice.
    m_headings.clear();
    recompute(false);
}

QList<Note *> NotesSidebarModel::matching(const QList<Note *> &candidates)
{
    // Titles and bullets are short; the transcripts are nearly all of the text and are searched on two threads.
    QList<char> matched(candidates.size(), 0);
    // Indexes of the candidates that still need the slower transcript search, each listed once.
    QList<int> byTranscript;
    for (int i = 0; i < candidates.size(); ++i) {
        const Note *note = candidates.at(i);
        auto lowered = m_lowered.find(note);
        // Lower-casing happens once per note; the entry then serves later searches until
        // setNotes() clears it.
        if (lowered == m_lowered.end()) {
            Lowered entry { note->displayTitle().toLower(), {} };
            for (const auto &bullet : note->bullets())
                entry.bullets.append(bullet.toLower());
            lowered = m_lowered.insert(note, entry);
        }
        const bool cheap = lowered->title.contains(m_query)
            || std::any_of(lowered->bullets.cbegin(), lowered->bullets.cend(),
                [this](const QString &bullet) { return bullet.contains(m_query); });
        if (cheap)
            matched[i] = 1;
        else
            byTranscript.append(i);
    }
    // Without an index, each search lower-cases the transcripts again.
    if (!m_searchIndex) {
        for (const int i : std::as_const(byTranscript))
            matched[i] = candidates.at(i)->transcript().toLower().contains(m_query) ? 1 : 0;
    } else {
        // Reading can add texts to the index; only once every text is there do their addresses stay put.
        for (const int i : std::as_const(byTranscript))
            (void)m_searchIndex->loweredTranscript(candidates.at(i));
        // The pointers refer into the index and are used only within this call.
        QList<const QByteArray *> texts;
        texts.reserve(byTranscript.size());
        for (const int i : std::as_const(byTranscript))
            texts.append(&m_searchIndex->loweredTranscript(candidates.at(i)));
        // Two threads may run this at once. They write different elements of matched, because
        // their ranges do not overlap and byTranscript has no duplicates; one char per note keeps
        // those writes in separate bytes.
        const auto scan = [&](qsizetype from, qsizetype to) {
            for (auto k = from; k < to; ++k)
                if (NoteSearchIndex::contains(*texts.at(k), m_queryUtf8))
                    matched[byTranscript.at(k)] = 1;
        };
        // With 1001 texts, half is 500: this thread takes 0 to 499 and the other 500 to 1000.
        // Below 1000 texts, one thread does it all.
        const auto half = texts.size() / 2;
        if (texts.size() >= 1000) {
            auto other = std::async(std::launch::async, scan, half, texts.size());
            scan(0, half);
            // The other thread writes to this function's locals, so it has to finish before
            // matched is read.
            other.wait();
        } else {
            scan(0, texts.size());
        }
    }
    QList<Note *> result;
    for (int i = 0; i < candidates.size(); ++i)
        if (matched.at(i))
            result.append(candidates.at(i));
    return result;
}

void NotesSidebarModel::recompute(bool narrowing)
{
    QList<Note *> visible;
    if (narrowing) {
        // The visible notes already passed the filter and the shorter query, so only they need
        // testing.
        visible = matching(m_visible);
    } else {
        const bool wantTrashed = m_filter == ContentFilter::trash;
        for (auto *note : std::as_const(m_notes))
            if (note->deletedAt().isValid() == wantTrashed)
                visible.append(note);
        if (!m_query.isEmpty())
            visible = matching(visible);
    }

    // One pass into days, then the days newest first and each day's notes newest first.
    QMap<QDate, QList<Note *>> byDay;
    for (auto *note : std::as_const(visible)) {
        // Converting into a time zone is slow; a note's day only changes with its notes or the zone.
        auto day = m_days.constFind(note);
        // The day is taken in the sidebar's zone: a note created at 23:30 UTC on 1 May belongs to
        // 2 May in a zone two hours ahead.
        if (day == m_days.cend())
            day = m_days.insert(note, note->createdAt().toTimeZone(m_zone).date());
        byDay[*day].append(note);
    }
    // Read once, so that all headings made in this pass agree on what today is.
    const auto now = m_now();
    if (const auto today = now.toTimeZone(m_zone).date(); today != m_headingsDay) {
        // Labels are made relative to the current time, so those cached on an earlier day no
        // longer hold. A new day is noticed at the next recompute, not at midnight.
        m_headings.clear();
        m_headingsDay = today;
    }
    QList<Section> sections;
    sections.reserve(byDay.size());
    // QMap sorts by ascending date, so walking back from the end gives the newest day first; end()
    // itself holds no entry, hence the step before the first read.
    for (auto day = byDay.end(); day != byDay.begin();) {
        --day;
        auto heading = m_headings.constFind(day.key());
        if (heading == m_headings.cend()) {
            // Midnight in the sidebar's zone, written in UTC for the id: 2 May in a zone two hours
            // ahead becomes 22:00 on 1 May.
            const QDateTime start(day.key(), QTime(0, 0), m_zone);
            heading = m_headings.insert(day.key(),
                { start.toUTC().toString(Qt::ISODate), QuimblyFormatters::sectionLabel(start, now, m_zone) });
        }
        Section section { heading->first, heading->second, day.value() };
        // Stable, so notes with the same creation time keep their input order instead of swapping
        // places between passes.
        std::stable_sort(section.notes.begin(), section.notes.end(),
            [](const Note *a, const Note *b) { return a->createdAt() > b->createdAt(); });
        sections.append(std::move(section));
    }

    // Both members must be in place before publishRows(), whose signals can make a view call
    // data() at once.
    m_visible = std::move(visible);
    m_sections = std::move(sections);
    QList<Note *> rows;
    QList<int> rowSection;
    rows.reserve(m_visible.size());
    rowSection.reserve(m_visible.size());
    // Sections holding two notes and one note give the section numbers 0, 0, 1.
    for (int s = 0; s < m_sections.size(); ++s)
        for (auto *note : m_sections.at(s).notes) {
            rows.append(note);
            rowSection.append(s);
        }
    publishRows(std::move(rows), std::move(rowSection));
    Q_EMIT visibleNotesChanged();

    // Looks in the whole library, not the visible notes: a confirmation survives a filter or
    // search that hides its note, but not the note's removal.
    if (m_pendingTrash && !m_notes.contains(m_pendingTrash.data()))
        setPendingTrash(nullptr);
    if (m_pendingPermanent && !m_notes.contains(m_pendingPermanent.data()))
        setPendingPermanent(nullptr);
}

void NotesSidebarModel::publishRows(QList<Note *> rows, QList<int> rowSection)
{
    // Most keystrokes change few rows or none: tell the view only what went away, so it keeps its items; a reset
    // makes it rebuild everything it shows.
    if (rows == m_rows) {
        m_rowSection = std::move(rowSection);
        return;
    }
    QList<std::pair<int, int>> removed; // ranges of old rows, last first
    // Only a shorter list can come from removals alone; this is a first guess that the walk below
    // confirms or rejects.
    bool subset = rows.size() < m_rows.size();
    if (subset) {
        // Walks both lists together. Old rows A B C D E and new rows A D match at A and D, leaving
        // the ranges 1 to 2 and 4 to 4.
        int kept = 0;
        for (int old = 0; old < m_rows.size(); ++old) {
            if (kept < rows.size() && rows.at(kept) == m_rows.at(old)) {
                ++kept;
                continue;
            }
            if (!removed.isEmpty() && removed.last().second == old - 1)
                removed.last().second = old;
            else
                removed.append({ old, old });
        }
        // If some new row was never matched, a row was added or moved, and removals cannot
        // describe the change. More than 64 separate ranges also lead to a reset.
        subset = kept == rows.size() && removed.size() <= 64;
    }
    if (!subset) {
        beginResetModel();
        m_rows = std::move(rows);
        m_rowSection = std::move(rowSection);
        endResetModel();
        return;
    }
    // The ranges were collected in ascending order and are removed from the back, so the positions
    // of those still to come stay valid: 4 goes first, then 1 to 2.
    for (auto range = removed.crbegin(); range != removed.crend(); ++range) {
        beginRemoveRows({}, range->first, range->second);
        m_rows.remove(range->first, range->second - range->first + 1);
        // Trimmed together with the rows, so that the two lists still line up when endRemoveRows()
        // lets the view read again.
        m_rowSection.remove(range->first, range->second - range->first + 1);
        endRemoveRows();
    }
    // The trimmed list still has the old numbering. If section 0 vanished, the remaining rows say
    // 1 and 2 until this makes them 0 and 1.
    m_rowSection = std::move(rowSection);
    // Section titles can move to other rows when a whole day goes away.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), { SectionIdRole, SectionTitleRole });
}

QStringList NotesSidebarModel::orderedSelectables() const
{
    QStringList entries;
    entries.reserve(m_rows.size() + 2);
    // The order here has to match the display, since selectionAfterMove() steps through these
    // entries by position.
    if (showTasksRow())
        entries.append(SidebarSelection::tasks().toString());
    if (showInsightsRow())
        entries.append(SidebarSelection::insights().toString());
    for (const auto *note : m_rows)
        entries.append(SidebarSelection::noteText(note->id()));
    return entries;
}

QString NotesSidebarModel::selectionAfterMove(const QString &selection, int step) const
{
    const auto entries = orderedSelectables();
    if (entries.isEmpty())
        return selection;
    const auto at = selection.isEmpty() ? -1 : entries.indexOf(selection);
    // With no selection, or one that is no longer listed, moving down enters at the first entry
    // and moving up at the last.
    if (at < 0)
        return step < 1 ? entries.last() : entries.first();
    const auto next = at + step;
    // There is no wrap-around: from the last of five entries, index 4, a step of 1 gives 5 and the
    // selection stays.
    return next >= 0 && next < entries.size() ? entries.at(next) : selection;
}

QString NotesSidebarModel::emptyIcon() const
{
    // The search takes precedence over the filter, so a fruitless search in Trash reads as no
    // matches, not as an empty Trash. A search of only spaces leaves the query empty and does not
    // count.
    if (!m_query.isEmpty())
        return QStringLiteral("magnifyingglass");
    return m_filter == ContentFilter::trash ? QStringLiteral("trash") : QStringLiteral("QuimblyGlyph");
}

QString NotesSidebarModel::emptyTitle() const
{
    if (!m_query.isEmpty())
        return tr("No matches");
    return m_filter == ContentFilter::trash ? tr("Trash is empty") : tr("No notes yet");
}

QString NotesSidebarModel::emptyMessage() const
{
    if (!m_query.isEmpty())
        return tr("Try a different search.");
    return m_filter == ContentFilter::trash ? tr("Deleted notes show up here.")
                                            : tr("Tap Listen to create your first one.");
}

QString NotesSidebarModel::pendingTrashId() const
{
    return m_pendingTrash ? m_pendingTrash->id().toString(QUuid::WithoutBraces) : QString();
}

QString NotesSidebarModel::pendingPermanentId() const
{
    return m_pendingPermanent ? m_pendingPermanent->id().toString(QUuid::WithoutBraces) : QString();
}

Note *NotesSidebarModel::noteById(const QString &noteId) const
{
    const QUuid id(noteId);
    // Text that is not a valid id parses to a null QUuid, which must not be compared with the
    // notes.
    if (id.isNull())
        return nullptr;
    for (auto *note : m_notes)
        if (note->id() == id)
            return note;
    return nullptr;
}

void NotesSidebarModel::trashSelectedNote(const QString &selection)
{
    const auto selected = SidebarSelection::fromString(selection);
    if (!selected || selected->kind != SidebarSelection::Kind::note)
        return;
    // Limited to visible notes, so a selection hidden by the filter or search cannot be trashed
    // unseen.
    for (auto *note : std::as_const(m_visible))
        if (note->id() == selected->noteId) {
            if (!note->deletedAt().isValid())
                setPendingTrash(note);
            return;
        }
}

void NotesSidebarModel::requestTrash(const QString &noteId)
{
    // Unlike trashSelectedNote(), this finds notes that are currently hidden too.
    auto *note = noteById(noteId);
    if (note && !note->deletedAt().isValid())
        setPendingTrash(note);
}

void NotesSidebarModel::requestDeletePermanently(const QString &noteId)
{
    auto *note = noteById(noteId);
    // Permanent deletion is offered only for notes already in Trash.
    if (note && note->deletedAt().isValid())
        setPendingPermanent(note);
}

void NotesSidebarModel::confirmTrash()
{
    // Copied before the pending note is cleared, so listeners to the confirmation already see
    // nothing pending. The QPointer turns null if a pendingChanged listener deletes the note,
    // hence the check before emitting.
    const QPointer<Note> note = m_pendingTrash;
    setPendingTrash(nullptr);
    if (note)
        Q_EMIT trashConfirmed(note);
}

void NotesSidebarModel::confirmDeletePermanently()
{
    const QPointer<Note> note = m_pendingPermanent;
    setPendingPermanent(nullptr);
    // A listener may delete the note in response, so nothing touches it after the signal.
    if (note)
        Q_EMIT deletePermanentlyConfirmed(note);
}

void NotesSidebarModel::cancelPending()
{
    setPendingTrash(nullptr);
    setPendingPermanent(nullptr);
}

QString NotesSidebarModel::titleOf(const QString &noteId) const
{
    const auto *note = noteById(noteId);
    return note ? note->displayTitle() : QString();
}

int NotesSidebarModel::rowOfSelection(const QString &selection) const
{
    const auto selected = SidebarSelection::fromString(selection);
    if (!selected || selected->kind != SidebarSelection::Kind::note)
        return -1;
    // Rows count notes only, so this number differs from the position in orderedSelectables()
    // whenever the tasks or insights rows are shown.
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row)->id() == selected->noteId)
            return row;
    return -1;
}

void NotesSidebarModel::setPendingTrash(Note *note)
{
    // Leaves the signal out when nothing changes, so cancelPending() can clear both confirmations
    // without checking which one is open.
    if (m_pendingTrash == note)
        return;
    m_pendingTrash = note;
    Q_EMIT pendingChanged();
}

void NotesSidebarModel::setPendingPermanent(Note *note)
{
    if (m_pendingPermanent == note)
        return;
    m_pendingPermanent = note;
    Q_EMIT pendingChanged();
}
