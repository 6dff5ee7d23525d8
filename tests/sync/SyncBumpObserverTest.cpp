/*
 * Checks when saving a ModelContext marks records as changed for sync, that is, when updatedAt and
 * needsSync move. Each test starts with a new in-memory context that has a SyncBumpObserver
 * attached, stores clean notes through storedNote, then edits, saves and compares both fields.
 * Work done inside a SyncClock::ApplyingRemoteScope must leave them alone, and storedNote relies
 * on this for its baseline.
 */
#include <QTest>

#include "ModelContext.h"
#include "SyncBumpObserver.h"
#include "SyncClock.h"

class SyncBumpObserverTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ModelContext> context;
    std::unique_ptr<SyncBumpObserver> observer;
    // A full day back, so a fresh stamp is clearly later than the stored value.
    QDateTime past = QDateTime::currentDateTimeUtc().addDays(-1);

    Note *storedNote(const QDateTime &updatedAt)
    {
        auto *note = new Note(QUuid::createUuid(), "n", past, updatedAt, QString());
        {
            // Without this scope the save would stamp the new note, and no test could start from a
            // chosen updatedAt with needsSync off.
            SyncClock::ApplyingRemoteScope remote;
            context->insert(note);
            note->setNeedsSync(false);
            // QVERIFY contains a bare return, which a function returning a pointer cannot compile,
            // hence the void lambda. A failure is recorded, but the note is still returned.
            [&] { QVERIFY(context->save()); }();
        }
        return note;
    }

private Q_SLOTS:
    void init()
    {
        context = ModelContext::openInMemory();
        observer = std::make_unique<SyncBumpObserver>();
        observer->attach(context.get());
    }

    void stampsInsertedAndChangedRecords()
    {
        // Taken before any edit, as the lower bound for each stamp checked below.
        const auto before = QDateTime::currentDateTimeUtc();
        auto *changed = storedNote(past);
        auto *untouched = storedNote(past);
        auto *inserted = new Insight(QUuid::createUuid(), InsightKind::digest, "t", "d", past, past);
        context->insert(inserted);
        QVERIFY(!changed->needsSync());
        changed->setTitle("edited");
        QVERIFY(context->save());
        QVERIFY(inserted->updatedAt() >= before);
        QVERIFY(inserted->needsSync());
        QVERIFY(changed->updatedAt() >= before);
        QVERIFY(changed->needsSync());
        QCOMPARE(untouched->updatedAt(), past);
        QVERIFY(!untouched->needsSync());
    }

    void neverMovesBackwards()
    {
        const auto future = QDateTime::currentDateTimeUtc().addDays(2);
        auto *note = storedNote(future);
        note->setTitle("edited");
        QVERIFY(context->save());
        // The stored time is two days ahead of the clock, so stamping with the current time would
        // turn it back. The edit must still set needsSync.
        QCOMPARE(note->updatedAt(), future);
        QVERIFY(note->needsSync());
    }

    void skippedWhileApplyingRemote()
    {
        auto *note = storedNote(past);
        {
            SyncClock::ApplyingRemoteScope remote;
            note->setTitle("from the server");
            QVERIFY(context->save());
        }
        // The flag has to fall with the scope, or later local edits would go unstamped.
        QVERIFY(!SyncClock::isApplyingRemote());
        QCOMPARE(note->updatedAt(), past);
        QVERIFY(!note->needsSync());
    }

    void deletedRecordsAreNotStamped()
    {
        auto *note = storedNote(past);
        auto *task = new ActionItem("t");
        task->setNote(note);
        {
            SyncClock::ApplyingRemoteScope remote;
            QVERIFY(context->save());
        }
        task->setText("edited, then deleted with its note");
        bool stampedDeleted = false;
        connect(context.get(), &ModelContext::willSave, this, [&](const SaveChanges &changes) {
            // Becomes true when the save lists both the note and its task as deleted, although
            // only the note was removed, and lists nothing as updated despite the edit to the
            // task.
            stampedDeleted = changes.deleted.size() == 2 && changes.updated.isEmpty();
        });
        const auto updatedBefore = note->updatedAt();
        context->remove(note);
        QVERIFY(context->save());
        QVERIFY(stampedDeleted);
        QCOMPARE(note->updatedAt(), updatedBefore);
    }
};

QTEST_GUILESS_MAIN(SyncBumpObserverTest)
#include "SyncBumpObserverTest.moc"
