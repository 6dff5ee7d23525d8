/*
 * Runs LibraryStore::openWithRecovery and LibraryOperations against in-memory contexts and real
 * stores in temporary folders. The store tests fill a context, save it, run an operation, then
 * drop the context and open the folder again, so that the final counts come from the disk. The
 * small helpers build the notes, insights and damaged files these tests start from.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "LibraryOperations.h"
#include "LibraryStore.h"
#include "ModelContext.h"

namespace {
// Only the note is inserted; its tasks come along with it, as the task counts in the tests expect.
// Tasks are named after the title and their index, so "n" with one task gets "n0". The note is
// left to the context, and callers do not delete the result.
Note *addNote(ModelContext &context, const QString &title, bool trashed, int tasks)
{
    auto *note = new Note(QUuid::createUuid(), title, QDateTime::currentDateTimeUtc(), QDateTime::currentDateTimeUtc(),
        QStringLiteral("Words."));
    // Sets the date on the note alone. The tasks added below get no deletion date of their own.
    if (trashed)
        note->setDeletedAt(QDateTime::currentDateTimeUtc());
    for (int i = 0; i < tasks; ++i)
        note->addAction(new ActionItem(title + QString::number(i)));
    context.insert(note);
    return note;
}

void addInsight(ModelContext &context)
{
    context.insert(new Insight(QUuid::createUuid(), InsightKind::digest, "t", "d", QDateTime::currentDateTimeUtc()));
}

// A failed QVERIFY returns from this helper only, not from the test that called it. The file is
// closed on return, so the content is written out before a store is opened on it.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
}

/** Opening the library with recovery, and the operations screens perform on it. */
class LibraryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recoveryDiscardsAnUnreadableStore_data()
    {
        QTest::addColumn<bool>("withCompanions");
        QTest::newRow("store with -shm and -wal") << true;
        QTest::newRow("store alone") << false;
    }
    void recoveryDiscardsAnUnreadableStore()
    {
        QFETCH(bool, withCompanions);
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        // Repeats one byte, so the file lacks the header every SQLite database starts with and
        // cannot be opened as one.
        writeFile(path, QByteArray(8192, '\x5a'));
        // SQLite looks for these two names beside the store. Recovery has to work with them
        // present, when they would otherwise be taken as belonging to the new store.
        if (withCompanions) {
            writeFile(path + "-shm", QByteArray(100, '\x01'));
            writeFile(path + "-wal", QByteArray(100, '\x02'));
        }
        QString error;
        auto context = LibraryStore::openWithRecovery(dir.path(), &error);
        QVERIFY2(context, qPrintable(error));
        QCOMPARE(context->fetchCount<Note>(), 0);
        addNote(*context, "fresh", false, 1);
        QVERIFY(context->save());
        // The first context is closed before the folder is opened again, so the count of 1 shows
        // that the replacement store lasts and is not discarded a second time.
        context.reset();
        context = LibraryStore::openWithRecovery(dir.path());
        QCOMPARE(context->fetchCount<Note>(), 1);
    }

    void secondFailureIsReported()
    {
        QTemporaryDir dir;
        // A folder where the store file should be cannot be removed as a file, nor opened as a database.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("default.store/inside")));
        QString error;
        QVERIFY(!LibraryStore::openWithRecovery(dir.path(), &error));
        QVERIFY(!error.isEmpty());
    }

    void trashAndRestore()
    {
        auto context = ModelContext::openInMemory();
        auto *note = addNote(*context, "n", false, 1);
        QVERIFY(context->save());
        LibraryOperations::moveToTrash(*context, note);
        QVERIFY(note->isTrashed());
        QVERIFY(note->actions().first()->isTrashed());
        // The test has not called save() since the move to the trash, so the operation must have
        // saved by itself.
        QVERIFY(!context->hasChanges());
        LibraryOperations::restore(*context, note);
        QVERIFY(!note->isTrashed());

        auto *task = note->actions().first();
        LibraryOperations::moveToTrash(*context, task);
        QVERIFY(task->deletedAt().isValid());
        LibraryOperations::restore(*context, task);
        QVERIFY(!task->deletedAt().isValid());
        // The task goes first. Deleting the note first would take the task with it, and the task
        // count would prove nothing about deleting a task.
        LibraryOperations::deletePermanently(*context, task);
        QCOMPARE(context->fetchCount<ActionItem>(), 0);
        LibraryOperations::deletePermanently(*context, note);
        QCOMPARE(context->fetchCount<Note>(), 0);
        QVERIFY(!context->hasChanges());
    }

    void emptyTrashKeepsUntrashedNotesAndInsights()
    {
        QTemporaryDir dir;
        auto context = LibraryStore::openWithRecovery(dir.path());
        addNote(*context, "trashed", true, 2);
        addNote(*context, "kept", false, 1);
        auto *taskOfTrashedNoteOnly = addNote(*context, "also trashed", true, 0);
        Q_UNUSED(taskOfTrashedNoteOnly);
        addInsight(*context);
        QVERIFY(context->save());

        // No save follows, so what is read back shows that emptying the trash reaches the disk
        // unaided. Of three notes with 2, 1 and 0 tasks, only "kept" and its single task remain.
        LibraryOperations::emptyTrash(*context);
        context.reset();
        context = LibraryStore::openWithRecovery(dir.path());
        QCOMPARE(context->fetchCount<Note>(), 1);
        QCOMPARE(context->fetch<Note>().first()->title(), QStringLiteral("kept"));
        QCOMPARE(context->fetchCount<ActionItem>(), 1);
        QCOMPARE(context->fetchCount<Insight>(), 1);
    }

    void eraseKeepsInsightsAndLeavesTheStoreUsable()
    {
        QTemporaryDir dir;
        auto context = LibraryStore::openWithRecovery(dir.path());
        addNote(*context, "a", true, 1);
        addNote(*context, "b", false, 3);
        addInsight(*context);
        addInsight(*context);
        QVERIFY(context->save());

        // Takes trashed and untrashed notes alike, with their four tasks. The same context must
        // then accept a new note, without being reopened.
        LibraryOperations::eraseLibrary(*context);
        QCOMPARE(context->fetchCount<Note>(), 0);
        QCOMPARE(context->fetchCount<ActionItem>(), 0);
        addNote(*context, "after", false, 1);
        QVERIFY(context->save());

        context.reset();
        context = LibraryStore::openWithRecovery(dir.path());
        QCOMPARE(context->fetchCount<Note>(), 1);
        QCOMPARE(context->fetchCount<ActionItem>(), 1);
        // Both insights from before the erasure are still there, next to the one note and one task
        // added after it.
        QCOMPARE(context->fetchCount<Insight>(), 2);
    }
};

QTEST_GUILESS_MAIN(LibraryTest)
#include "LibraryTest.moc"
