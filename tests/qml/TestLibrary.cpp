/*
 * Builds the note sets and makes one of them the app's store. load() opens a store in memory, lets
 * fill() write the named set, saves it and gives AppServices a plain pointer, while m_store keeps
 * the ownership. fill() picks the set by name and writes it through the helpers above it; insights
 * refer to notes by id, so the notes have to be inserted first. Times are counted from local
 * midnight and stored in UTC, which keeps the notes in the same day sections whenever the tests
 * run.
 */
#include "TestLibrary.h"

#include "ActionItem.h"
#include "AppServices.h"
#include "Insight.h"
#include "ModelContext.h"
#include "Note.h"

namespace {
// Inserts one note whose creation and change times are the same. Tasks are attached before the
// insert and named by number, so 2 gives "Follow up 1" and "Follow up 2". A trashed note is an
// ordinary one with a deletion time one hour after its creation. Nothing is saved here; load()
// does that once for the whole set.
void add(ModelContext &store, const QString &title, const QDateTime &created, const QString &transcript,
    const QStringList &bullets, double duration, int tasks = 0, bool trashed = false)
{
    auto *note = new Note(QUuid::createUuid(), title, created.toUTC(), created.toUTC(), transcript, {}, {}, bullets,
        std::nullopt, {}, QStringLiteral("en"), { QStringLiteral("en") }, duration);
    for (int i = 0; i < tasks; ++i)
        note->addAction(new ActionItem(QStringLiteral("Follow up %1").arg(i + 1)));
    if (trashed)
        note->setDeletedAt(created.toUTC().addSecs(3600));
    store.insert(note);
}

/** The id the insights agent writes for a note. */
QString refTo(const ModelContext &store, const QString &title)
{
    // The first note with the title wins, so titles within a set should stay unique. The search
    // runs before load() saves and relies on fetch returning notes that are inserted but not yet
    // saved.
    for (const Note *note : store.fetch<Note>())
        if (note->title() == title)
            return note->id().toString(QUuid::WithoutBraces).toUpper();
    // An unknown title gives a fresh random id in the same form, so a misspelt title in the table
    // below becomes a reference to no note instead of an error.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void addInsights(ModelContext &store, const QDateTime &today)
{
    const struct {
        InsightKind kind;
        const char *title;
        const char *detail;
        QStringList notes;
    } insights[] = {
        { InsightKind::digest, "A week of launch prep and customer asks",
            "Most of your notes circle the launch: the landing page, the press kit and a budget review on Thursday. "
            "Northwind's renewal depends on weekly exports and single sign-on.",
            { "Launch plan with the design team", "Customer call: Northwind", "Quarterly planning" } },
        { InsightKind::followUp, "Send Northwind a date for single sign-on",
            "They asked for it before renewing and budget approval is in March; nothing since says who answers.",
            { "Customer call: Northwind", "Old budget" } },
        { InsightKind::stalledTask, "The press kit draft is due Monday",
            "It was assigned in the launch meeting and has not come up again.",
            { "Launch plan with the design team" } },
        { InsightKind::relatedNotes, "Budgets come up in three places", "", { "Quarterly planning", "Old budget" } },
    };
    int minutes = 0;
    for (const auto &draft : insights) {
        QStringList refs;
        for (const QString &title : draft.notes)
            refs << refTo(store, title);
        // Each insight is one minute older than the one before: 12:00, 11:59, 11:58 and 11:57.
        // With distinct times, sorting by date gives a fixed order.
        const QDateTime created = today.addSecs(12 * 3600 - 60 * minutes++).toUTC();
        store.insert(new Insight(QUuid::createUuid(), draft.kind, QString::fromUtf8(draft.title),
            QString::fromUtf8(draft.detail), created, created, false, refs));
    }
}

// The titles are used by the screenshot rows to select a note through selectionOf(), so a change
// here has to be made there too.
void addDetailNotes(ModelContext &store, const QDateTime &today)
{
    add(store, QStringLiteral("Short thought"), today.addSecs(7 * 3600), QStringLiteral("Buy a lamp for the study."),
        {}, 4);

    const QList<std::pair<QString, QString>> turns {
        { QStringLiteral("1"), QStringLiteral("Welcome everyone, let's go through the release plan for next week.") },
        { QStringLiteral("2"), QStringLiteral("The build is ready, but the installer still needs signing.") },
        { QStringLiteral("3"), QStringLiteral("I can sign it tomorrow morning and send the link to the testers.") },
        { QStringLiteral("1"), QStringLiteral("Great. Then we announce it on Thursday.") },
        { QStringLiteral("2"), QStringLiteral("I'll prepare the release notes by Wednesday evening.") },
    };
    QList<DialogueLine> dialogue;
    QString transcript;
    double start = 0;
    for (const auto &[speaker, text] : turns) {
        // A turn lasts 7.5 and starts 37.8 after the previous one: 0, 37.8, 75.6, 113.4 and 151.2.
        // The last ends at 158.7, within the note's duration of 190.
        dialogue.append({ QUuid::createUuid(), speaker, text, start, start + 7.5 });
        transcript += text + QLatin1Char(' ');
        start += 37.8;
    }
    // The transcript is the turns joined by spaces, with the last space trimmed. Of the three
    // speakers just "3" has a name, so the picture shows a named speaker beside two without one.
    auto *talk = new Note(QUuid::createUuid(), QStringLiteral("Release sync"), today.addSecs(10 * 3600).toUTC(),
        today.addSecs(10 * 3600).toUTC(), transcript.trimmed(), dialogue,
        { { QStringLiteral("3"), QStringLiteral("Marta") } }, {}, std::nullopt, {}, QStringLiteral("en"),
        { QStringLiteral("en"), QStringLiteral("pt") }, 190);
    store.insert(talk);

    auto *tasks = new Note(QUuid::createUuid(), QStringLiteral("Budget review"), today.addSecs(9 * 3600).toUTC(),
        today.addSecs(9 * 3600).toUTC(),
        QStringLiteral("We went through the travel budget. Ana sends the report on Friday and Ben books the venue. "
                       "The team agreed to cut travel costs by ten percent."),
        {}, {}, { QStringLiteral("Ana sends the report on Friday"), QStringLiteral("Ben books the venue") },
        QStringLiteral("Travel costs are cut by ten percent; the report and the venue are assigned."),
        { QStringLiteral("budget"), QStringLiteral("travel") }, QStringLiteral("en"), { QStringLiteral("en") }, 312);
    // One task is set to done and the other keeps its initial status, so both looks appear in one
    // note.
    auto *done = new ActionItem(QStringLiteral("Ana sends the report on Friday"));
    tasks->addAction(done);
    done->setStatus(ActionStatus::done);
    tasks->addAction(new ActionItem(QStringLiteral("Confirm the new travel policy with finance")));
    store.insert(tasks);
}
}

TestLibrary::TestLibrary(QObject *parent)
    : QObject(parent)
{
}

// Defined here because the header merely declares ModelContext, and the unique_ptr needs the
// complete type to delete it.
TestLibrary::~TestLibrary() = default;

// Adds to whatever the store already holds and does not save. A name that is not known, and
// "empty" with it, adds nothing and reports nothing, so a typo shows up as an empty library.
void TestLibrary::fill(ModelContext &store, const QString &name)
{
    // Local midnight, so the offsets below read as times of day unless the clocks change that day.
    // Notes dated today can lie ahead of the current time when the tests run early.
    const auto today = QDateTime(QDate::currentDate(), QTime(0, 0));
    if (name == QLatin1String("trashedOnly")) {
        add(store, QStringLiteral("Old idea"), today.addSecs(9 * 3600), QStringLiteral("Something to forget."), {}, 12,
            0, true);
        return;
    }
    if (name == QLatin1String("detail")) {
        addDetailNotes(store, today);
        return;
    }
    if (name != QLatin1String("library") && name != QLatin1String("insights"))
        return;
    // At 11:42 today this is the newest note of the set, the one that the "note selected" picture
    // reaches with its third step.
    add(store, QStringLiteral("Launch plan with the design team"), today.addSecs(11 * 3600 + 42 * 60),
        QStringLiteral("We went through the launch checklist. Ana owns the landing page and the press kit, and we "
                       "meet again on Thursday to review the budget."),
        { QStringLiteral("Ana owns the landing page"), QStringLiteral("Review budget on Thursday"),
            QStringLiteral("Press kit draft by Monday") },
        1284, 3);
    add(store, QStringLiteral("Morning thoughts"), today.addSecs(8 * 3600 + 5 * 60),
        QStringLiteral("Remember to call the dentist. The new bike route is faster but steeper."),
        { QStringLiteral("Call the dentist") }, 95);
    add(store, QStringLiteral("Customer call: Northwind"), today.addDays(-1).addSecs(16 * 3600 + 30 * 60),
        QStringLiteral("They want weekly exports and single sign-on before renewing. Budget approval is in March."),
        { QStringLiteral("Weekly exports"), QStringLiteral("Single sign-on before renewal") }, 2710, 2);
    add(store, QStringLiteral("Reading list"), today.addDays(-1).addSecs(9 * 3600 + 15 * 60),
        QStringLiteral("Three books came up today: one on habits, one on cities and a novel set in Lisbon."), {}, 48);
    add(store, QStringLiteral("Quarterly planning"), today.addDays(-6).addSecs(14 * 3600),
        QStringLiteral("Hiring two engineers, moving the office in May and trimming the tool budget by ten percent."),
        { QStringLiteral("Hire two engineers"), QStringLiteral("Office move in May") }, 3725, 1);
    add(store, QStringLiteral("Old budget"), today.addDays(-20).addSecs(10 * 3600), QStringLiteral("Obsolete."), {}, 30,
        0, true);
    // Has to follow the notes, as each reference is looked up by title at this point.
    if (name == QLatin1String("insights"))
        addInsights(store, today);
}

// Returns "note:" followed by the record id. Before the first load() there is no store and the
// result is empty, just as for an unknown title.
QString TestLibrary::selectionOf(const QString &title) const
{
    if (!m_store)
        return {};
    for (const Note *note : m_store->fetch<Note>())
        if (note->title() == title)
            return QStringLiteral("note:") + note->recordId();
    return {};
}

// The new store is filled and saved before AppServices sees it, and AppServices is switched over
// before the old one is scheduled for deletion, so it does not point at a store that is going
// away.
void TestLibrary::load(const QString &name)
{
    auto store = ModelContext::openInMemory();
    fill(*store, name);
    store->save();
    AppServices::instance()->setStore(store.get());
    // The previous store may still be watched by a window the test has not destroyed yet; keep it until then.
    if (m_store)
        m_store.release()->deleteLater();
    // Moving the unique_ptr does not move the store itself, so the pointer AppServices received
    // above stays valid.
    m_store = std::move(store);
}
