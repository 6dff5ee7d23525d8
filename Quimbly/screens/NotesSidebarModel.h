#pragma once

#include "ContentFilter.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QTimeZone>

#include <functional>

class Note;
class NoteSearchIndex;

/**
 * The notes sidebar's logic and its list: the notes the filter and the search let through, grouped into day
 * sections newest first, the order the arrow keys walk, and the pending trash and permanent-delete confirmations.
 * Rows are the visible notes in section order; the window owns the selection and the note actions.
 */
class NotesSidebarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window owns its sidebar model")
    Q_PROPERTY(QString filter READ filterRaw NOTIFY filterChanged)
    Q_PROPERTY(int count READ rowCountProperty NOTIFY visibleNotesChanged)
    Q_PROPERTY(bool showTasksRow READ showTasksRow NOTIFY rowsChanged)
    Q_PROPERTY(bool showInsightsRow READ showInsightsRow NOTIFY rowsChanged)
    Q_PROPERTY(int taskCount READ taskCount NOTIFY rowsChanged)
    Q_PROPERTY(int unreadInsights READ unreadInsights NOTIFY rowsChanged)
    Q_PROPERTY(QString emptyIcon READ emptyIcon NOTIFY visibleNotesChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY visibleNotesChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY visibleNotesChanged)
    Q_PROPERTY(QString pendingTrashId READ pendingTrashId NOTIFY pendingChanged)
    Q_PROPERTY(QString pendingPermanentId READ pendingPermanentId NOTIFY pendingChanged)
public:
    enum Roles {
        NoteIdRole = Qt::UserRole + 1,
        SelectionKeyRole,
        TitleRole,
        TimeRole,
        PreviewRole,
        BulletCountRole,
        TaskCountRole,
        DurationTextRole,
        IsTrashedRole,
        SectionIdRole,
        SectionTitleRole,
    };

    /** A day of the sidebar: id is the ISO 8601 text of the day's start (UTC, "Z"), title its label. */
    struct Section {
        QString id;
        QString title;
        QList<Note *> notes;
    };

    explicit NotesSidebarModel(NoteSearchIndex *searchIndex = nullptr, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /** Every note of the library, newest first, trashed ones included. */
    void setNotes(const QList<Note *> &notes);
    void setFilter(ContentFilter filter);
    [[nodiscard]] ContentFilter filter() const { return m_filter; }
    [[nodiscard]] QString filterRaw() const { return ContentFilters::rawValue(m_filter); }
    void setSearchText(const QString &text);
    void setCounts(int taskCount, int unreadInsights);
    /** The zone that decides day boundaries and the clock that says what today is (tests fix both). */
    void setCalendar(const QTimeZone &zone, std::function<QDateTime()> now);

    [[nodiscard]] const QList<Note *> &visibleNotes() const { return m_visible; }
    [[nodiscard]] const QList<Section> &sections() const { return m_sections; }
    /** The selection texts in display order: tasks, insights (library only), then every visible note. */
    [[nodiscard]] QStringList orderedSelectables() const;
    /** Where a step of the arrow keys leads from the selection; the selection itself when it goes nowhere. */
    [[nodiscard]] QString selectionAfterMove(const QString &selection, int step) const;

    [[nodiscard]] bool showTasksRow() const { return m_filter == ContentFilter::all && m_taskCount >= 1; }
    [[nodiscard]] bool showInsightsRow() const { return m_filter == ContentFilter::all; }
    [[nodiscard]] int taskCount() const { return m_taskCount; }
    [[nodiscard]] int unreadInsights() const { return m_unreadInsights; }
    [[nodiscard]] QString emptyIcon() const;
    [[nodiscard]] QString emptyTitle() const;
    [[nodiscard]] QString emptyMessage() const;

    [[nodiscard]] QString pendingTrashId() const;
    [[nodiscard]] QString pendingPermanentId() const;
    [[nodiscard]] Note *pendingTrash() const { return m_pendingTrash; }
    [[nodiscard]] Note *pendingPermanent() const { return m_pendingPermanent; }

    /** Asks to move the selected note to Trash: only a visible note that is not in Trash yet. */
    Q_INVOKABLE void trashSelectedNote(const QString &selection);
    /** The context menu's "Move to Trash": asks first. */
    Q_INVOKABLE void requestTrash(const QString &noteId);
    /** The context menu's "Delete permanently": asks first. */
    Q_INVOKABLE void requestDeletePermanently(const QString &noteId);
    Q_INVOKABLE void confirmTrash();
    Q_INVOKABLE void confirmDeletePermanently();
    /** Dismisses either confirmation. */
    Q_INVOKABLE void cancelPending();
    /** The display title of a note by id, for confirmation texts and tests. */
    Q_INVOKABLE QString titleOf(const QString &noteId) const;
    /** Row of a selection text, -1 when it is not a visible note. */
    Q_INVOKABLE int rowOfSelection(const QString &selection) const;

Q_SIGNALS:
    void filterChanged();
    void visibleNotesChanged();
    void rowsChanged();
    void pendingChanged();
    void trashConfirmed(Note *note);
    void deletePermanentlyConfirmed(Note *note);

private:
    [[nodiscard]] int rowCountProperty() const { return int(m_rows.size()); }
    [[nodiscard]] Note *noteById(const QString &noteId) const;
    /** The candidates (in their order) whose title, transcript or a bullet contains the query. */
    [[nodiscard]] QList<Note *> matching(const QList<Note *> &candidates);
    void recompute(bool narrowing);
    void publishRows(QList<Note *> rows, QList<int> rowSection);
    void setPendingTrash(Note *note);
    void setPendingPermanent(Note *note);

    struct Lowered {
        QString title;
        QStringList bullets;
    };

    NoteSearchIndex *m_searchIndex;
    QList<Note *> m_notes;
    ContentFilter m_filter = ContentFilter::all;
    QString m_searchText;
    QString m_query; ///< trimmed and lower-cased
    QByteArray m_queryUtf8;
    QHash<const Note *, QDate> m_days; ///< each note's day in m_zone
    mutable QHash<const Note *, QString> m_previews; ///< a preview cleans the whole transcript: once per note
    /** Each day's section id and title, worked out on the day m_headingsDay. */
    QHash<QDate, std::pair<QString, QString>> m_headings;
    QDate m_headingsDay;
    int m_taskCount = 0;
    int m_unreadInsights = 0;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    std::function<QDateTime()> m_now;
    QHash<const Note *, Lowered> m_lowered;
    QList<Note *> m_visible; ///< in input order (newest first)
    QList<Section> m_sections;
    QList<Note *> m_rows; ///< in section order
    QList<int> m_rowSection;
    QPointer<Note> m_pendingTrash;
    QPointer<Note> m_pendingPermanent;
};
