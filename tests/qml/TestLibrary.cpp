#include "TestLibrary.h"

#include "ActionItem.h"
#include "AppServices.h"
#include "ModelContext.h"
#include "Note.h"

namespace {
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
}

TestLibrary::TestLibrary(QObject *parent)
    : QObject(parent)
{
}

TestLibrary::~TestLibrary() = default;

void TestLibrary::fill(ModelContext &store, const QString &name)
{
    const auto today = QDateTime(QDate::currentDate(), QTime(0, 0));
    if (name == QLatin1String("trashedOnly")) {
        add(store, QStringLiteral("Old idea"), today.addSecs(9 * 3600), QStringLiteral("Something to forget."), {}, 12,
            0, true);
        return;
    }
    if (name != QLatin1String("library"))
        return;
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
}

void TestLibrary::load(const QString &name)
{
    auto store = ModelContext::openInMemory();
    fill(*store, name);
    store->save();
    AppServices::instance()->setStore(store.get());
    // The previous store may still be watched by a window the test has not destroyed yet; keep it until then.
    if (m_store)
        m_store.release()->deleteLater();
    m_store = std::move(store);
}
