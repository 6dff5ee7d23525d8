// The sidebar's logic: which notes are visible, their day sections and labels, the order the arrow keys walk,
// Ctrl+Delete's rules, the empty row, and search over transcripts that were never loaded.
#include "NotesSidebarModel.h"
#include "ModelContext.h"
#include "Note.h"
#include "NoteSearchIndex.h"
#include "QuimblyFormatters.h"
#include "SidebarSelection.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The fixtures' wall-clock times are given in this zone. In June it is two hours ahead of UTC, so
// a Berlin day begins at 22:00 UTC of the date before, which is the form the section ids below
// take.
const QTimeZone berlin("Europe/Berlin");
/** "Now" in the tests: a Wednesday afternoon in Berlin. */
const QDateTime now(QDate(2026, 6, 10), QTime(15, 0), berlin);

// Holds an in-memory store and the raw note pointers that go to the model. Each test declares it
// ahead of its model, so the model is destroyed first and does not outlive the notes it points to.
struct Library {
    std::unique_ptr<ModelContext> store = ModelContext::openInMemory();
    QList<Note *> notes; ///< newest first, as the window hands them over

    // Creates a note, inserts it into the store and keeps the list in order. The one creation time
    // fills both timestamps and, for a trashed note, the deletion time as well.
    Note *add(const QString &title, const QDateTime &created, const QString &transcript = {},
        const QStringList &bullets = {}, bool trashed = false)
    {
        auto *note
            = new Note(QUuid::createUuid(), title, created.toUTC(), created.toUTC(), transcript, {}, {}, bullets);
        // A deletion time is what makes a note a trashed one. It is set before the insert, so the
        // store receives the note in its final state.
        if (trashed)
            note->setDeletedAt(created.toUTC());
        store->insert(note);
        notes.append(note);
        // Sorted again after every add, so a test may add notes in any order and still hand them
        // over newest first. With equal times the stable sort keeps the order in which they were
        // added.
        std::stable_sort(
            notes.begin(), notes.end(), [](const Note *a, const Note *b) { return a->createdAt() > b->createdAt(); });
        return note;
    }
};

// Turns notes into titles, so a failed comparison prints readable names rather than pointers.
QStringList titles(const QList<Note *> &notes)
{
    QStringList result;
    for (const auto *note : notes)
        result.append(note->title());
    return result;
}
}

// Qt Test runs a slot once for each row that its "_data" partner adds. Tests typically fill a
// Library, get a configured model from sidebarFor and compare what the model reports. sidebarFor
// is not a slot, so it is not run as a test.
class NotesSidebarModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<NotesSidebarModel> sidebarFor(Library &library, ContentFilter filter = ContentFilter::all,
        const QString &search = {}, const QTimeZone &zone = berlin)
    {
        auto model = std::make_unique<NotesSidebarModel>();
        // Attached before any notes are set, so the tester also checks the signals sent while the
        // notes, the filter and the search are applied. The model is its parent, so the two end
        // together.
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, model.get());
        // The clock is fixed, or "Today" and "Yesterday" would depend on the day the tests run. It
        // is set before the notes, so their first grouping already uses this zone and time.
        model->setCalendar(zone, [] { return now; });
        model->setNotes(library.notes);
        model->setFilter(filter);
        model->setSearchText(search);
        return model;
    }

private Q_SLOTS:
    // Expected titles are in the order of the sidebar, newest first. The notes they refer to are
    // built in visibleNotes() below.
    void visibleNotes_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("visible");
        // "Old budget" is missing here because it is in Trash: the "all" filter leaves trashed
        // notes out.
        QTest::newRow("library") << "all"
                                 << "" << QStringList { "Budget talk", "Standup", "Groceries" };
        QTest::newRow("trash") << "trash"
                               << "" << QStringList { "Old budget" };
        // A search of nothing but white space counts as no search, so it must not be looked up
        // literally.
        QTest::newRow("blank search shows all") << "all"
                                                << "  \n " << QStringList { "Budget talk", "Standup", "Groceries" };
        // Three notes match for three reasons: "Budget talk" by its title, "Standup" by "BUDGET"
        // in its transcript and "Groceries" by its last bullet. The blanks around the query must
        // be gone before comparing, since no text holds " budget " at the start of a title.
        QTest::newRow("title, any case, trimmed")
            << "all"
            << " BUDGET " << QStringList { "Budget talk", "Standup", "Groceries" };
        QTest::newRow("transcript only") << "all"
                                         << "quarterly" << QStringList { "Standup" };
        QTest::newRow("bullet only") << "all"
                                     << "oat milk" << QStringList { "Groceries" };
        // Ignoring case must not turn into ignoring accents: three notes contain "budget", yet
        // "budgét" finds none of them.
        QTest::newRow("accents are significant") << "all"
                                                 << "budgét" << QStringList {};
        // "café" finds the bullet "Café beans": the accent is the same and only the case of the
        // first letter differs.
        QTest::newRow("accented text found as written") << "all"
                                                        << "café" << QStringList { "Groceries" };
        QTest::newRow("unaccented does not find accented") << "all"
                                                           << "cafe" << QStringList {};
        QTest::newRow("substring inside a word") << "all"
                                                 << "dget" << QStringList { "Budget talk", "Standup", "Groceries" };
        // The two visible-library notes and the bullet that also contain "budget" stay out,
        // because the filter applies together with the search.
        QTest::newRow("search stays within the filter") << "trash"
                                                        << "budget" << QStringList { "Old budget" };
        QTest::newRow("no match") << "all"
                                  << "zebra" << QStringList {};
        // The transcript has the word in capitals, "ΣΥΝΆΝΤΗΣΗ". Folding only the letters A to Z
        // would miss it, so this row needs Unicode lower-casing on both sides.
        QTest::newRow("non-Latin lower-casing") << "all"
                                                << "Συνάντηση" << QStringList { "Standup" };
    }
    void visibleNotes()
    {
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QStringList, visible);
        Library library;
        // The growing offsets, 60 to 9000 seconds back, give the order Budget talk, Standup,
        // Groceries, Old budget, which the expected lists follow.
        library.add("Budget talk", now.addSecs(-60));
        library.add("Standup", now.addSecs(-3600), "The quarterly BUDGET review. ΣΥΝΆΝΤΗΣΗ αύριο.");
        library.add("Groceries", now.addSecs(-7200), "", { "Oat milk", "Café beans", "the budget" });
        library.add("Old budget", now.addSecs(-9000), "", {}, true);
        auto model = sidebarFor(library, ContentFilters::fromRawValue(filter), search);
        QCOMPARE(titles(model->visibleNotes()), visible);
        // Rows are notes alone: a section heading does not take up a row, so the two counts agree
        // whatever the grouping.
        QCOMPARE(model->rowCount(), model->visibleNotes().size());
    }

    // One model goes through the whole sequence, so any result it carries over from the previous
    // query is put to the test. Queries get longer, then shorter, then empty.
    void typingOnNarrowsExactly()
    {
        Library library;
        library.add("Alpha", now.addSecs(-10), "planning the launch");
        library.add("Beta", now.addSecs(-20), "plan b");
        library.add("Gamma", now.addSecs(-30), "nothing");
        auto model = sidebarFor(library);
        QStringList seen;
        // "plann" leaves only Alpha with "planning". Going back to "plan" must bring back Beta
        // with "plan b", which fails if the model only ever narrows its last result. The empty
        // query at the end must restore Gamma too.
        for (const auto *query : { "p", "pl", "pla", "plan", "plann", "plan", "" }) {
            model->setSearchText(QString::fromUtf8(query));
            seen.append(titles(model->visibleNotes()).join(','));
        }
        QCOMPARE(seen,
            QStringList(
                { "Alpha,Beta", "Alpha,Beta", "Alpha,Beta", "Alpha,Beta", "Alpha", "Alpha,Beta", "Alpha,Beta,Gamma" }));
    }

    // firstId is the UTC instant at which the first section's day begins in the chosen zone:
    // midnight of June 10 in Berlin is 22:00 UTC on June 9. firstSize is the number of notes in
    // that section.
    void sectionsByDay_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QStringList>("sectionTitles");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("firstId");
        QTest::addColumn<int>("firstSize");
        // 23:59 and 00:01 Berlin time are two days in Berlin, the same afternoon in New York (now: 09:00 there).
        QTest::newRow("two days across midnight")
            << "Europe/Berlin" << QStringList { "Today", "Yesterday", "June 8", "March 4", "March 4, 2024" }
            << QStringList { "Late", "Early", "Evening", "Lunch", "Spring", "Long ago" } << "2026-06-09T22:00:00Z" << 1;
        // "Early" and "Late" become 17:59 and 18:01 on June 9 in New York, where it is now June
        // 10. They share "Yesterday", there is no "Today", and the section id is New York's
        // midnight, 04:00 UTC. The order of the rows does not change.
        QTest::newRow("another time zone regroups them")
            << "America/New_York" << QStringList { "Yesterday", "June 8", "March 4", "March 4, 2024" }
            << QStringList { "Late", "Early", "Evening", "Lunch", "Spring", "Long ago" } << "2026-06-09T04:00:00Z" << 2;
    }
    void sectionsByDay()
    {
        QFETCH(QString, zone);
        QFETCH(QStringList, sectionTitles);
        QFETCH(int, firstSize);
        QFETCH(QStringList, rows);
        QFETCH(QString, firstId);
        Library library;
        // Added before the later note on purpose; Library sorts the two, so the model gets "Late"
        // first. Lunch and Evening are reversed in the same way.
        library.add("Early", QDateTime(QDate(2026, 6, 9), QTime(23, 59), berlin));
        library.add("Late", QDateTime(QDate(2026, 6, 10), QTime(0, 1), berlin));
        library.add("Lunch", QDateTime(QDate(2026, 6, 8), QTime(12, 0), berlin));
        library.add("Evening", QDateTime(QDate(2026, 6, 8), QTime(20, 0), berlin));
        library.add("Spring", QDateTime(QDate(2026, 3, 4), QTime(12, 0), berlin));
        library.add("Long ago", QDateTime(QDate(2024, 3, 4), QTime(12, 0), berlin));
        auto model = sidebarFor(library, ContentFilter::all, {}, QTimeZone(zone.toUtf8()));
        QStringList shownTitles;
        // Titles are collected in the order of the sections, so both the wording and the order of
        // the days are compared.
        for (const auto &section : model->sections())
            shownTitles.append(section.title);
        QStringList shownRows;
        // Reads through data() with a running row number instead of walking the sections, which
        // shows that row numbers continue from one section into the next.
        for (int row = 0; row < model->rowCount(); ++row)
            shownRows.append(model->data(model->index(row), NotesSidebarModel::TitleRole).toString());
        QCOMPARE(shownTitles, sectionTitles);
        QCOMPARE(model->sections().first().notes.size(), firstSize);
        QCOMPARE(shownRows, rows);
        QCOMPARE(model->sections().first().id, firstId);
    }

    void sectionLabels_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("reference");
        QTest::addColumn<QString>("label");
        // A reference on the first day of a year puts the day before it into another year, which
        // is where the rules for "Yesterday" and for showing the year meet.
        const QDateTime newYearsDay(QDate(2026, 1, 1), QTime(9, 0), berlin);
        QTest::newRow("today") << now.addSecs(-3600) << now << "Today";
        QTest::newRow("yesterday") << now.addDays(-1) << now << "Yesterday";
        QTest::newRow("this year") << QDateTime(QDate(2026, 3, 4), QTime(8, 0), berlin) << now << "March 4";
        QTest::newRow("earlier year") << QDateTime(QDate(2024, 3, 4), QTime(8, 0), berlin) << now << "March 4, 2024";
        // December 31, 2025 is in an earlier year than the reference, but the relative word takes
        // precedence over a date with its year.
        QTest::newRow("yesterday across new year") << newYearsDay.addDays(-1) << newYearsDay << "Yesterday";
        // Only five days back, yet the year is shown: what counts is the calendar year, not the
        // distance in days.
        QTest::newRow("last year's December") << newYearsDay.addDays(-5) << newYearsDay << "December 27, 2025";
    }
    void sectionLabels()
    {
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, reference);
        QFETCH(QString, label);
        const auto previous = QLocale();
        // Makes German the default locale, so a label formatted with the default instead of fixed
        // English would have a German month name and fail.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto formatted = QuimblyFormatters::sectionLabel(date, reference, berlin);
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave German in force for the tests after it.
        QLocale::setDefault(previous);
        QCOMPARE(formatted, label);
    }

    void formatters_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "00:00";
        // Together with the next row this pins rounding to the nearest second: 59.4 becomes 59,
        // while 59.5 becomes 60 and carries into the minutes as 01:00.
        QTest::newRow("rounds down") << 59.4 << "00:59";
        QTest::newRow("rounds up") << 59.5 << "01:00";
        // 3725 seconds are 62 minutes and 5 seconds. Minutes run past 59 and no hours field
        // appears.
        QTest::newRow("over an hour, minutes not capped") << 3725.0 << "62:05";
        QTest::newRow("75 minutes") << 4530.0 << "75:30";
    }
    void formatters()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(QuimblyFormatters::duration(seconds), text);
        // Does not depend on the row. An evening time shows that the clock has 24 hours.
        QCOMPARE(QuimblyFormatters::time(QDateTime(QDate(2026, 6, 10), QTime(21, 5), berlin), berlin),
            QStringLiteral("21:05"));
    }

    // Entries: T = Tasks row, I = Insights row, then notes N0 (newest) … N2; "-" = no selection, "x" = a hidden note.
    void moveSelection_data()
    {
        QTest::addColumn<int>("taskCount");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("to");
        // With tasks present the full order is T, I, N0, N1, N2. Without a selection, down enters
        // at the first entry and up at the last.
        QTest::newRow("down from nothing: Tasks") << 2 << "all"
                                                  << "-" << 1 << "T";
        // A task count of 0 takes the Tasks row out of the order, so Insights becomes the first
        // entry.
        QTest::newRow("down from nothing without tasks: Insights") << 0 << "all"
                                                                   << "-" << 1 << "I";
        QTest::newRow("up from nothing: last note") << 2 << "all"
                                                    << "-" << -1 << "N2";
        QTest::newRow("down through the rows") << 2 << "all"
                                               << "I" << 1 << "N0";
        QTest::newRow("up into the rows") << 2 << "all"
                                          << "N0" << -1 << "I";
        // The walk stops at both ends and does not wrap round: down on N2 gives N2, and in the
        // next row up on T gives T.
        QTest::newRow("down at the end stays") << 2 << "all"
                                               << "N2" << 1 << "N2";
        QTest::newRow("up at the top stays") << 2 << "all"
                                             << "T" << -1 << "T";
        // The trashed note is not in the list under "all", so a step from it behaves as though
        // nothing were selected.
        QTest::newRow("hidden selection, down: first") << 2 << "all"
                                                       << "x" << 1 << "T";
        QTest::newRow("hidden selection, up: last") << 2 << "all"
                                                    << "x" << -1 << "N2";
        QTest::newRow("trash: only trashed notes") << 2 << "trash"
                                                   << "-" << 1 << "x";
        // "tasks" is not part of the order in Trash, so it counts as no selection. Up then picks
        // the last entry, which is the single trashed note.
        QTest::newRow("trash: tasks row is not there") << 2 << "trash"
                                                       << "T" << -1 << "x";
    }
    void moveSelection()
    {
        QFETCH(QString, filter);
        QFETCH(int, taskCount);
        QFETCH(QString, from);
        QFETCH(int, step);
        QFETCH(QString, to);
        Library library;
        QList<Note *> notes;
        // Offsets of 600, 1200 and 1800 seconds make N0 the newest and N2 the oldest, so an index
        // in the list equals the position in the sidebar.
        for (int i = 0; i < 3; ++i)
            notes.append(library.add(QStringLiteral("N%1").arg(i), now.addSecs(-600 * (i + 1))));
        // Newer than N0, so if it slipped into the "all" list it would sit between Insights and N0
        // and the "down through the rows" case would fail.
        auto *trashed = library.add(QStringLiteral("x"), now.addSecs(-60), {}, {}, true);
        auto model = sidebarFor(library, ContentFilters::fromRawValue(filter));
        // The first count decides whether the Tasks row exists, so it has to be set before the
        // move is asked for.
        model->setCounts(taskCount, 0);
        // Translates the table's short names into the selection texts the model works with. Note
        // ids are random on each run, so the table cannot hold them; "N2" is resolved through its
        // digit to notes.at(2).
        const auto text = [&](const QString &entry) -> QString {
            if (entry == QLatin1String("-"))
                return {};
            if (entry == QLatin1String("T"))
                return QStringLiteral("tasks");
            if (entry == QLatin1String("I"))
                return QStringLiteral("insights");
            if (entry == QLatin1String("x"))
                return SidebarSelection::noteText(trashed->id());
            return SidebarSelection::noteText(notes.at(entry.mid(1).toInt())->id());
        };
        QCOMPARE(model->selectionAfterMove(text(from), step), text(to));
    }

    // An empty Trash has no notes and no navigation rows either, so a step has nowhere to land and
    // must give an empty selection rather than index into an empty list.
    void nothingToMoveTo()
    {
        Library library;
        auto model = sidebarFor(library, ContentFilter::trash);
        QVERIFY(model->orderedSelectables().isEmpty());
        QCOMPARE(model->selectionAfterMove(QString(), 1), QString());
    }

    // asks tells whether the request should leave a note waiting for confirmation. It is true just
    // for an untrashed note that is visible at the moment.
    void trashSelectedNote_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("asks");
        QTest::newRow("a library note asks") << "kept"
                                             << "all"
                                             << "" << true;
        QTest::newRow("the tasks row does nothing") << "tasks"
                                                    << "all"
                                                    << "" << false;
        QTest::newRow("a note in Trash does nothing") << "trashed"
                                                      << "trash"
                                                      << "" << false;
        // The selection can still name a note the search has hidden. Trashing it then would remove
        // something the user cannot see, so the request is ignored.
        QTest::newRow("a note hidden by the search does nothing") << "kept"
                                                                  << "all"
                                                                  << "zebra" << false;
        QTest::newRow("nothing selected does nothing") << ""
                                                       << "all"
                                                       << "" << false;
    }
    void trashSelectedNote()
    {
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(bool, asks);
        Library library;
        auto *kept = library.add("Kept", now.addSecs(-60));
        auto *trashed = library.add("Trashed", now.addSecs(-120), {}, {}, true);
        auto model = sidebarFor(library, ContentFilters::fromRawValue(filter), search);
        QFETCH(QString, selected);
        // "kept" and "trashed" stand for notes whose ids exist only at run time. Other values,
        // "tasks" and the empty text, are passed on as they are.
        const auto selection = selected == QLatin1String("kept") ? SidebarSelection::noteText(kept->id())
            : selected == QLatin1String("trashed")               ? SidebarSelection::noteText(trashed->id())
                                                                 : selected;
        // Listens from before the request, so a signal sent at the request instead of at the
        // confirmation would raise the count and fail.
        QSignalSpy confirmed(model.get(), &NotesSidebarModel::trashConfirmed);
        model->trashSelectedNote(selection);
        QCOMPARE(model->pendingTrash() != nullptr, asks);
        // Called even when nothing was asked: confirming without a pending note must send no
        // signal. Afterwards nothing may be pending in either case.
        model->confirmTrash();
        QCOMPARE(confirmed.size(), asks ? 1 : 0);
        QVERIFY(!model->pendingTrash());
    }

    void contextMenuConfirmations()
    {
        Library library;
        auto *kept = library.add("Kept", now.addSecs(-60));
        auto *trashed = library.add("Trashed", now.addSecs(-120), {}, {}, true);
        auto model = sidebarFor(library);
        // The model reports its pending ids without braces, so the expected ids are written the
        // same way.
        const auto keptId = kept->id().toString(QUuid::WithoutBraces);
        const auto trashedId = trashed->id().toString(QUuid::WithoutBraces);
        // Permanent deletion is only offered (and only asked) for a note in Trash.
        model->requestDeletePermanently(keptId);
        QVERIFY(model->pendingPermanentId().isEmpty());
        // The filter is still "all", so this note is not visible, yet the request is accepted:
        // here the note's own state counts, unlike with trashSelectedNote.
        model->requestDeletePermanently(trashedId);
        QCOMPARE(model->pendingPermanentId(), trashedId);
        QSignalSpy purged(model.get(), &NotesSidebarModel::deletePermanentlyConfirmed);
        // Cancelling must really forget the note: the confirmation after it sends nothing, and it
        // takes a new request before one goes through.
        model->cancelPending();
        QVERIFY(model->pendingPermanentId().isEmpty());
        model->confirmDeletePermanently();
        QCOMPARE(purged.size(), 0);
        model->requestDeletePermanently(trashedId);
        model->confirmDeletePermanently();
        QCOMPARE(purged.size(), 1);
        // The opposite rule to permanent deletion: a note already in Trash cannot be moved there
        // again, while one outside it can.
        model->requestTrash(trashedId);
        QVERIFY(model->pendingTrashId().isEmpty());
        model->requestTrash(keptId);
        QCOMPARE(model->pendingTrashId(), keptId);
        QCOMPARE(model->titleOf(keptId), QStringLiteral("Kept"));
    }

    void emptyRow_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // The library is empty in all these rows, so this one shows that a search decides the text
        // before the filter does.
        QTest::newRow("search with no match") << "all"
                                              << "zebra"
                                              << "magnifyingglass"
                                              << "No matches"
                                              << "Try a different search.";
        QTest::newRow("search with no match in Trash") << "trash"
                                                       << "zebra"
                                                       << "magnifyingglass"
                                                       << "No matches"
                                                       << "Try a different search.";
        // The search is a single blank, which counts as none, so the message is Trash's own and
        // not "No matches".
        QTest::newRow("empty Trash") << "trash"
                                     << " "
                                     << "trash"
                                     << "Trash is empty"
                                     << "Deleted notes show up here.";
        QTest::newRow("empty library") << "all"
                                       << ""
                                       << "QuimblyGlyph"
                                       << "No notes yet"
                                       << "Tap Listen to create your first one.";
    }
    void emptyRow()
    {
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QString, icon);
        QFETCH(QString, title);
        QFETCH(QString, message);
        Library library;
        auto model = sidebarFor(library, ContentFilters::fromRawValue(filter), search);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->emptyIcon(), icon);
        QCOMPARE(model->emptyTitle(), title);
        QCOMPARE(model->emptyMessage(), message);
    }

    void navigationRows()
    {
        Library library;
        auto model = sidebarFor(library);
        // With no counts set yet the Tasks row is hidden, whereas Insights needs no count to
        // appear.
        QVERIFY(!model->showTasksRow());
        QVERIFY(model->showInsightsRow());
        model->setCounts(1, 0);
        QVERIFY(model->showTasksRow());
        // The task count is still 1 here, so it is the filter alone that hides both rows.
        model->setFilter(ContentFilter::trash);
        QVERIFY(!model->showTasksRow());
        QVERIFY(!model->showInsightsRow());
    }

    void rowContent()
    {
        Library library;
        auto *note = library.add("Weekly sync", QDateTime(QDate(2026, 6, 10), QTime(9, 7), berlin),
            "We talked. Then we planned the budget.", { "One", "Two" });
        // Set before the model is built, so the row shows it without having to notice a later
        // change.
        note->setDurationSeconds(3725);
        auto model = sidebarFor(library);
        const auto index = model->index(0);
        // The note's time is kept in UTC, 07:07, and has to be turned back into the calendar's
        // zone for display.
        QCOMPARE(model->data(index, NotesSidebarModel::TimeRole).toString(), QStringLiteral("09:07"));
        QCOMPARE(model->data(index, NotesSidebarModel::BulletCountRole).toInt(), 2);
        QCOMPARE(model->data(index, NotesSidebarModel::TaskCountRole).toInt(), 0);
        QCOMPARE(model->data(index, NotesSidebarModel::DurationTextRole).toString(), QStringLiteral("62:05"));
        QCOMPARE(
            model->data(index, NotesSidebarModel::SelectionKeyRole).toString(), SidebarSelection::noteText(note->id()));
        // The reverse lookup: the key a row gives out must lead back to that same row.
        QCOMPARE(model->rowOfSelection(SidebarSelection::noteText(note->id())), 0);
    }

    void searchReadsTranscriptsFromTheStore()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        {
            // The first store lives only in this block. Closing it before the path is opened again
            // means the search below works on what was written to disk, not on note objects still
            // in memory.
            auto store = ModelContext::open(path);
            QVERIFY(store);
            store->insert(
                new Note(QUuid::createUuid(), "First", now.toUTC(), now.toUTC(), "Ärger mit dem Lieferanten"));
            store->insert(
                new Note(QUuid::createUuid(), "Second", now.addSecs(-60).toUTC(), now.toUTC(), "nothing here"));
            QVERIFY(store->save());
        }
        auto store = ModelContext::open(path);
        QVERIFY(store);
        // The index uses the store and the model uses the index, so they are declared in that
        // order and destroyed in the reverse one.
        NoteSearchIndex index(store.get());
        NotesSidebarModel model(&index);
        model.setCalendar(berlin, [] { return now; });
        // The model is handed its notes newest first, so the fetch has to do the sorting that
        // Library does elsewhere.
        FetchDescriptor<Note> newestFirst;
        newestFirst.sortBy = [](const Note &a, const Note &b) { return a.createdAt() > b.createdAt(); };
        model.setNotes(store->fetch(newestFirst));
        model.setSearchText(QStringLiteral("ärger"));
        QCOMPARE(titles(model.visibleNotes()), QStringList { "First" });

        // A saved edit is searched as saved; the old text is gone.
        auto *second = store->fetch<Note>({ [](const Note &n) { return n.title() == "Second"; } }).first();
        second->setTranscript(QStringLiteral("ÄRGER again"));
        QVERIFY(store->save());
        // The search text is still "ärger", so handing over the notes must apply it afresh. Second
        // now matches in capitals and joins First without another call to setSearchText.
        model.setNotes(store->fetch(newestFirst));
        QCOMPARE(titles(model.visibleNotes()), QStringList({ "First", "Second" }));
        model.setSearchText(QStringLiteral("nothing here"));
        QVERIFY(model.visibleNotes().isEmpty());
    }
};

QTEST_MAIN(NotesSidebarModelTest)
#include "NotesSidebarModelTest.moc"
