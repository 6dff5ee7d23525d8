#include "NotesSidebarModel.h"

#include "Note.h"
#include "NoteSearchIndex.h"
#include "QuimblyFormatters.h"
#include "SidebarSelection.h"

#include <QMap>

#include <algorithm>

NotesSidebarModel::NotesSidebarModel(NoteSearchIndex *searchIndex, QObject *parent)
    : QAbstractListModel(parent)
    , m_searchIndex(searchIndex)
    , m_now([] { return QDateTime::currentDateTime(); })
{
}

int NotesSidebarModel::rowCount(const QModelIndex &parent) const
{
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
    case PreviewRole:
        return note->preview();
    case BulletCountRole:
        return int(note->bullets().size());
    case TaskCountRole:
        return int(note->actions().size());
    case DurationTextRole:
        return note->durationSeconds() > 0 ? QuimblyFormatters::duration(note->durationSeconds()) : QString();
    case IsTrashedRole:
        return note->deletedAt().isValid();
    case SectionIdRole:
        return m_sections.at(m_rowSection.at(index.row())).id;
    case SectionTitleRole:
        return m_sections.at(m_rowSection.at(index.row())).title;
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
    m_lowered.clear();
    recompute(false);
}

void NotesSidebarModel::setFilter(ContentFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
    Q_EMIT rowsChanged();
    recompute(false);
}

void NotesSidebarModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    const auto query = text.trimmed().toLower();
    if (query == m_query)
        return;
    // Every note that contains the longer query also contains the shorter one: typing on narrows what is visible.
    const bool narrowing = !m_query.isEmpty() && query.contains(m_query);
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
    Q_EMIT rowsChanged();
}

void NotesSidebarModel::setCalendar(const QTimeZone &zone, std::function<QDateTime()> now)
{
    m_zone = zone;
    m_now = std::move(now);
    recompute(false);
}

bool NotesSidebarModel::matches(const Note *note)
{
    auto lowered = m_lowered.find(note);
    if (lowered == m_lowered.end()) {
        Lowered entry { note->displayTitle().toLower(), {} };
        for (const auto &bullet : note->bullets())
            entry.bullets.append(bullet.toLower());
        lowered = m_lowered.insert(note, entry);
    }
    if (lowered->title.contains(m_query))
        return true;
    const bool inTranscript = m_searchIndex ? m_searchIndex->transcriptContains(note, m_queryUtf8)
                                            : note->transcript().toLower().contains(m_query);
    if (inTranscript)
        return true;
    return std::any_of(lowered->bullets.cbegin(), lowered->bullets.cend(),
        [this](const QString &bullet) { return bullet.contains(m_query); });
}

void NotesSidebarModel::recompute(bool narrowing)
{
    QList<Note *> visible;
    if (narrowing) {
        for (auto *note : std::as_const(m_visible))
            if (matches(note))
                visible.append(note);
    } else {
        const bool wantTrashed = m_filter == ContentFilter::trash;
        for (auto *note : std::as_const(m_notes)) {
            if (note->deletedAt().isValid() != wantTrashed)
                continue;
            if (m_query.isEmpty() || matches(note))
                visible.append(note);
        }
    }

    // One pass into days, then the days newest first and each day's notes newest first.
    QMap<QDate, QList<Note *>> byDay;
    for (auto *note : std::as_const(visible))
        byDay[note->createdAt().toTimeZone(m_zone).date()].append(note);
    const auto now = m_now();
    QList<Section> sections;
    sections.reserve(byDay.size());
    for (auto day = byDay.end(); day != byDay.begin();) {
        --day;
        const QDateTime start(day.key(), QTime(0, 0), m_zone);
        Section section { start.toUTC().toString(Qt::ISODate), QuimblyFormatters::sectionLabel(start, now, m_zone),
            day.value() };
        std::stable_sort(section.notes.begin(), section.notes.end(),
            [](const Note *a, const Note *b) { return a->createdAt() > b->createdAt(); });
        sections.append(std::move(section));
    }

    beginResetModel();
    m_visible = std::move(visible);
    m_sections = std::move(sections);
    m_rows.clear();
    m_rowSection.clear();
    m_rows.reserve(m_visible.size());
    m_rowSection.reserve(m_visible.size());
    for (int s = 0; s < m_sections.size(); ++s)
        for (auto *note : m_sections.at(s).notes) {
            m_rows.append(note);
            m_rowSection.append(s);
        }
    endResetModel();
    Q_EMIT visibleNotesChanged();

    if (m_pendingTrash && !m_notes.contains(m_pendingTrash.data()))
        setPendingTrash(nullptr);
    if (m_pendingPermanent && !m_notes.contains(m_pendingPermanent.data()))
        setPendingPermanent(nullptr);
}

QStringList NotesSidebarModel::orderedSelectables() const
{
    QStringList entries;
    entries.reserve(m_rows.size() + 2);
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
    if (at < 0)
        return step < 1 ? entries.last() : entries.first();
    const auto next = at + step;
    return next >= 0 && next < entries.size() ? entries.at(next) : selection;
}

QString NotesSidebarModel::emptyIcon() const
{
    if (!m_query.isEmpty())
        return QStringLiteral("magnifyingglass");
    return m_filter == ContentFilter::trash ? QStringLiteral("trash") : QStringLiteral("QuimblyGlyph");
}

QString NotesSidebarModel::emptyTitle() const
{
    if (!m_query.isEmpty())
        return QStringLiteral("No matches");
    return m_filter == ContentFilter::trash ? QStringLiteral("Trash is empty") : QStringLiteral("No notes yet");
}

QString NotesSidebarModel::emptyMessage() const
{
    if (!m_query.isEmpty())
        return QStringLiteral("Try a different search.");
    return m_filter == ContentFilter::trash ? QStringLiteral("Deleted notes show up here.")
                                            : QStringLiteral("Tap Listen to create your first one.");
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
    for (auto *note : std::as_const(m_visible))
        if (note->id() == selected->noteId) {
            if (!note->deletedAt().isValid())
                setPendingTrash(note);
            return;
        }
}

void NotesSidebarModel::requestTrash(const QString &noteId)
{
    auto *note = noteById(noteId);
    if (note && !note->deletedAt().isValid())
        setPendingTrash(note);
}

void NotesSidebarModel::requestDeletePermanently(const QString &noteId)
{
    auto *note = noteById(noteId);
    if (note && note->deletedAt().isValid())
        setPendingPermanent(note);
}

void NotesSidebarModel::confirmTrash()
{
    const QPointer<Note> note = m_pendingTrash;
    setPendingTrash(nullptr);
    if (note)
        Q_EMIT trashConfirmed(note);
}

void NotesSidebarModel::confirmDeletePermanently()
{
    const QPointer<Note> note = m_pendingPermanent;
    setPendingPermanent(nullptr);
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
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row)->id() == selected->noteId)
            return row;
    return -1;
}

void NotesSidebarModel::setPendingTrash(Note *note)
{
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
