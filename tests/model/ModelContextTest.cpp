/*
 * Exercises ModelContext over the life of its records: inserting, fetching, saving, removing and
 * reopening. Tests about stored data write through one context, then reopen the file or go to it
 * through a separate SQLite connection, which also serves to damage the data or make a save fail.
 * Signal spies check who is told about a save, a failure or an unreadable note, and how often. The
 * common thread is that a failure keeps both the pending changes and the stored data.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

#include "ModelContext.h"

namespace {
// Creation and update times are the same. The fixed transcript matters: the tests of unreadable
// bodies expect to read these very words back.
Note *makeNote(const QString &title, const QDateTime &createdAt = QDateTime::currentDateTimeUtc())
{
    return new Note(QUuid::createUuid(), title, createdAt, createdAt, QStringLiteral("Some words."));
}

// Runs SQL on the store file through a second connection, the way another process would.
void runSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // The message stays null when the statement succeeds. The text is copied into a QString before
    // SQLite's own buffer is freed.
    const QString error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    // Checked last because QVERIFY2 returns on failure, which would otherwise leave the connection
    // open and the message unfreed.
    QVERIFY2(rc == SQLITE_OK, qPrintable(error));
}

// The first column of the first row, as text, through a second connection.
QByteArray queryValue(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    // Stays empty when the query gives no row. A value found is copied, since the column text is
    // gone once the statement is finalized.
    QByteArray value;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        value = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), sqlite3_column_bytes(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

QStringList titles(const ModelContext &context)
{
    QStringList list;
    for (auto *note : context.fetch<Note>())
        list.append(note->title());
    // Sorted, as in ids() below, so that comparisons do not depend on the order in which records
    // are fetched or reported.
    list.sort();
    return list;
}

// While it lives, no file of this process can grow: writes fail the way they do on a full disk.
class FileWritesRefused {
public:
    FileWritesRefused()
    {
        // By default this signal ends the process when a write goes past the limit. Ignored, it
        // lets the write fail with an error that SQLite can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit none = m_saved;
        // Only the soft limit drops to zero. The hard limit stays as it was, because a process
        // without privileges could not raise it again and the destructor would fail to restore the
        // old value.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FileWritesRefused() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    // A copy would restore the limit as soon as the first of the two objects was destroyed, while
    // the other was still meant to refuse writes.
    FileWritesRefused(const FileWritesRefused &) = delete;
    FileWritesRefused &operator=(const FileWritesRefused &) = delete;

private:
    // The limits in force before construction, put back by the destructor.
    rlimit m_saved {};
};

QStringList ids(const QList<Record *> &records)
{
    QStringList list;
    for (auto *record : records)
        list.append(record->recordId());
    list.sort();
    return list;
}
}

class ModelContextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFieldSurvivesReopening()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        // The 123 milliseconds are there to show up a store that keeps whole seconds only.
        const auto created = QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00.123Z"), Qt::ISODateWithMs);
        const QUuid noteId = QUuid::createUuid();
        const DialogueLine line { QUuid::createUuid(), "S1", "Hi \"there\"", 0.5, 2.25 };
        {
            auto context = ModelContext::open(path);
            QVERIFY(context);
            auto *note = new Note(noteId, "Title ✓", created, created.addSecs(5), "Transcript\nwith ünïcode", { line },
                { { "S1", "Ana" } }, { "one", "two" }, QStringLiteral("Summary"), { "topic" }, QStringLiteral("pt"),
                { "pt", "en" }, 61.5, created.addDays(1));
            // Naming the note in the last argument attaches the task to it. The task is never
            // inserted itself; inserting the note below brings it into the store.
            auto *task = new ActionItem(QUuid::createUuid(), "Task", true, "done", created, created, {}, note);
            Q_UNUSED(task);
            context->insert(note);
            context->insert(new Insight(QUuid::createUuid(), InsightKind::relatedNotes, "I", "D", created, created,
                true, { noteId.toString(QUuid::WithoutBraces) }));
            QString error;
            QVERIFY2(context->save(&error), qPrintable(error));
            QVERIFY(!context->hasChanges());
        }
        // In write-ahead mode, fresh rows can still be in the -wal file, so either file counts as
        // proof of a store on disk.
        QVERIFY(QFile::exists(path + "-wal") || QFile::exists(path));
        auto context = ModelContext::open(path);
        QVERIFY(context);
        auto *note = context->find<Note>(noteId);
        QVERIFY(note);
        QCOMPARE(note->title(), QStringLiteral("Title ✓"));
        QCOMPARE(note->createdAt(), created);
        QCOMPARE(note->updatedAt(), created.addSecs(5));
        QCOMPARE(note->transcript(), QStringLiteral("Transcript\nwith ünïcode"));
        QCOMPARE(note->dialogue(), QList<DialogueLine> { line });
        QCOMPARE(note->speakerNames().value("S1"), QStringLiteral("Ana"));
        QCOMPARE(note->bullets(), (QStringList { "one", "two" }));
        QCOMPARE(note->summary(), std::optional<QString>("Summary"));
        QCOMPARE(note->topics(), QStringList { "topic" });
        QCOMPARE(note->detectedLanguage(), std::optional<QString>("pt"));
        QCOMPARE(note->detectedLanguages(), (QStringList { "pt", "en" }));
        QCOMPARE(note->durationSeconds(), 61.5);
        QCOMPARE(note->deletedAt(), created.addDays(1));
        QVERIFY(note->needsSync());
        QCOMPARE(note->actions().size(), 1);
        auto *task = note->actions().first();
        // The link is restored from both ends: the note lists the task and the task points to that
        // same note object.
        QCOMPARE(task->note(), note);
        // The status was given as the text "done" and must come back as the matching enum value.
        QCOMPARE(task->status(), ActionStatus::done);
        QVERIFY(task->isDone());
        QVERIFY(!task->deletedAt().isValid());
        QCOMPARE(context->fetch<Insight>().size(), 1);
        QCOMPARE(context->fetch<Insight>().first()->kind(), InsightKind::relatedNotes);
        // Loading and reading records must not mark them as changed, or opening a library would
        // cause a save.
        QVERIFY(!context->hasChanges());
    }

    void absentOptionalsStayAbsent()
    {
        auto context = ModelContext::openInMemory();
        auto *note = makeNote("n");
        context->insert(note);
        QVERIFY(context->save());
        // No value at all is expected here, which differs from an optional holding an empty
        // string.
        QVERIFY(!note->summary());
        QVERIFY(!note->detectedLanguage());
        QVERIFY(!note->deletedAt().isValid());
    }

    void fetchFiltersSortsAndLimits()
    {
        auto context = ModelContext::openInMemory();
        const auto t0 = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < 5; ++i)
            context->insert(makeNote(QString::number(i), t0.addSecs(i)));
        FetchDescriptor<Note> newestFirst;
        newestFirst.predicate = [](const Note &note) { return note.title() != QLatin1String("2"); };
        newestFirst.sortBy = [](const Note &a, const Note &b) { return a.createdAt() > b.createdAt(); };
        // The limit comes after the filter and the sort. Newest first the titles are 4 3 2 1 0;
        // without 2, the first three are 4 3 1. Limiting before filtering would leave only 4 and
        // 3.
        newestFirst.limit = 3;
        QStringList titles;
        for (auto *note : context->fetch(newestFirst))
            titles << note->title();
        QCOMPARE(titles, (QStringList { "4", "3", "1" }));
        // Nothing has been saved yet, so fetching and counting include pending inserts.
        QCOMPARE(context->fetchCount<Note>(), 5);
        QCOMPARE(context->fetchCount<Note>([](const Note &n) { return n.title() == QLatin1String("4"); }), 1);
    }

    void duplicateIdIsRefused()
    {
        auto context = ModelContext::openInMemory();
        auto *note = makeNote("a");
        QVERIFY(context->insert(note));
        // A refused insert does not take the object over, so the test keeps ownership of the twin.
        // The accepted note is left to the context.
        std::unique_ptr<Note> twin(new Note(note->id(), "b", note->createdAt(), note->updatedAt(), QString()));
        QVERIFY(!context->insert(twin.get()));
        QCOMPARE(context->fetchCount<Note>(), 1);
    }

    void saveNotificationsNameTheRecords()
    {
        auto context = ModelContext::openInMemory();
        auto *kept = makeNote("kept");
        auto *gone = makeNote("gone");
        context->insert(kept);
        context->insert(gone);
        QVERIFY(context->save());

        // The spies are created after the first save, so their counts cover only the round under
        // test.
        QSignalSpy willSave(context.get(), &ModelContext::willSave);
        QSignalSpy didSave(context.get(), &ModelContext::didSave);
        auto *added = makeNote("added");
        context->insert(added);
        kept->setTitle("kept, renamed");
        context->remove(gone);
        // Inserted and removed between two saves, this note must appear in none of the lists. If
        // it were reported as deleted, that list would hold two records, not one.
        auto *neverSaved = makeNote("never saved");
        context->insert(neverSaved);
        context->remove(neverSaved);
        QVERIFY(context->save());
        QCOMPARE(willSave.count(), 1);
        QCOMPARE(didSave.count(), 1);
        // The first argument of the first emission, unpacked from its QVariant.
        const auto changes = didSave.first().first().value<SaveChanges>();
        QCOMPARE(ids(changes.inserted), ids({ added }));
        QCOMPARE(ids(changes.updated), ids({ kept }));
        QCOMPARE(changes.deleted.size(), 1);

        // Nothing pending: no save round at all.
        QVERIFY(context->save());
        QCOMPARE(didSave.count(), 1);
    }

    void deletingANoteTakesItsTasks()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        auto context = ModelContext::open(path);
        auto *note = makeNote("n");
        auto *other = makeNote("other");
        // The tasks are added before their note is in a context, and still count as stored once
        // the note has been inserted and saved.
        note->addAction(new ActionItem("a"));
        note->addAction(new ActionItem("b"));
        auto *otherTask = new ActionItem("c");
        other->addAction(otherTask);
        context->insert(note);
        context->insert(other);
        QVERIFY(context->save());
        QCOMPARE(context->fetchCount<ActionItem>(), 3);

        // QPointer becomes null when its object is destroyed, which makes it possible to check
        // below that the task is really freed.
        QPointer<ActionItem> task = note->actions().first();
        context->remove(note);
        // The two tasks of the removed note stop being fetched at once, before the save; only "c"
        // of the other note is left.
        QCOMPARE(context->fetchCount<ActionItem>(), 1);
        QVERIFY(context->save());
        // Objects handed to deleteLater() wait for the event loop, which does not run inside a
        // test function. Delivering the deferred deletes by hand destroys them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(task.isNull());

        // Reopening shows that the rows are gone from the file too, not just the objects from
        // memory.
        context.reset();
        context = ModelContext::open(path);
        QCOMPARE(context->fetchCount<Note>(), 1);
        QCOMPARE(context->fetch<ActionItem>().first()->text(), QStringLiteral("c"));
    }

    void removingATaskDetachesItFromItsNote()
    {
        auto context = ModelContext::openInMemory();
        auto *note = makeNote("n");
        auto *task = new ActionItem("a");
        note->addAction(task);
        context->insert(note);
        QVERIFY(context->save());
        context->remove(task);
        // The note drops the task at removal rather than at the next save, so it never lists a
        // task that has been removed.
        QVERIFY(note->actions().isEmpty());
        QVERIFY(context->save());
        QCOMPARE(context->fetchCount<ActionItem>(), 0);
    }

    void taskAddedToStoredNoteIsStored()
    {
        auto context = ModelContext::openInMemory();
        auto *note = makeNote("n");
        context->insert(note);
        QVERIFY(context->save());
        auto *task = new ActionItem("new");
        // The note already belongs to a context, so joining it is enough to bring the task in:
        // there is no insert() call for the task.
        task->setNote(note);
        QCOMPARE(task->modelContext(), context.get());
        QVERIFY(context->save());
        QCOMPARE(context->fetchCount<ActionItem>(), 1);
    }

    void failedSaveKeepsChangesForTheNextSave()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        auto context = ModelContext::open(path);
        auto *note = makeNote("before");
        context->insert(note);
        QVERIFY(context->save());

        // The trigger lives in the store file, so it also stops the UPDATE sent by the context
        // that is already open. Its message is a recognisable text to look for in the reported
        // error.
        runSql(path, "CREATE TRIGGER refuse BEFORE UPDATE ON notes BEGIN SELECT RAISE(ABORT, 'disk is full'); END;");
        note->setTitle("after");
        QSignalSpy didSave(context.get(), &ModelContext::didSave);
        QString error;
        QVERIFY(!context->save(&error));
        QVERIFY2(error.contains("disk is full"), qPrintable(error));
        // The rename is still pending, and no didSave was sent for a save that did not happen.
        QVERIFY(context->hasChanges());
        QCOMPARE(didSave.count(), 0);

        runSql(path, "DROP TRIGGER refuse;");
        // The note is not touched again after the failure, so the new title can only come from the
        // change kept from the first attempt.
        QVERIFY(context->save());
        context.reset();
        context = ModelContext::open(path);
        QCOMPARE(context->fetch<Note>().first()->title(), QStringLiteral("after"));
    }

    void failedSaveReachesWhoeverShowsIt()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        auto context = ModelContext::open(path);
        auto *kept = makeNote("kept");
        context->insert(kept);
        QVERIFY(context->save());

        // GIVEN a rename and a new note, WHEN the disk takes no more writes
        kept->setTitle("renamed");
        context->insert(makeNote("added"));
        QSignalSpy failures(context.get(), &ModelContext::saveFailed);
        QSignalSpy didSave(context.get(), &ModelContext::didSave);
        QString error;
        SaveResult result;
        {
            // The limit holds for this one save. It is lifted at the end of the block, before the
            // checks and before a second context opens the store.
            FileWritesRefused full;
            result = context->save(&error);
        }
        // THEN the save says so with a text for the user, and keeps the changes
        QVERIFY(!result);
        QVERIFY(result.error());
        QCOMPARE(result.error()->kind(), StoreError::Kind::saveFailed);
        // One failure is reported in three ways: the returned result, the saveFailed signal and
        // the error string. The checks below require all three to carry the same text.
        QCOMPARE(failures.count(), 1);
        const auto reported = failures.first().first().value<StoreError>();
        QCOMPARE(reported.description(), result.error()->description());
        QCOMPARE(error, reported.description());
        QVERIFY2(reported.description().startsWith("Your changes couldn't be saved ("), qPrintable(error));
        // The reason is the specific part of the message, and has to be quoted in the full text
        // the user sees.
        QVERIFY2(!reported.reason().isEmpty() && error.contains(reported.reason()), qPrintable(error));
        QCOMPARE(didSave.count(), 0);
        QVERIFY(context->hasChanges());
        {
            // What was saved before is still there for anyone who opens the store.
            auto other = ModelContext::open(path);
            QVERIFY(other);
            // Neither the rename nor the added note shows, so the failed save left nothing half
            // written.
            QCOMPARE(titles(*other), QStringList { "kept" });
        }

        // Once the disk takes writes again, the next save writes everything.
        QVERIFY(context->save());
        // Still the one failure from before: a save that succeeds emits nothing here.
        QCOMPARE(failures.count(), 1);
        context.reset();
        context = ModelContext::open(path);
        QCOMPARE(titles(*context), (QStringList { "added", "renamed" }));
    }

    void unreadableBodyIsLeftAsStored_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QString>("unreadablePart");
        // The cast keeps the bytes and changes only their storage type, so even intact words must
        // be refused when they are not stored as text.
        QTest::newRow("transcript stored as bytes")
            << QByteArray("UPDATE notes SET transcript = CAST(transcript AS BLOB);") << "transcript";
        // The byte ff cannot occur in UTF-8, but SQLite stores it as text without checking.
        QTest::newRow("transcript not UTF-8")
            << QByteArray("UPDATE notes SET transcript = CAST(x'53746f726564ff' AS TEXT);") << "transcript";
        QTest::newRow("dialogue stored as bytes")
            << QByteArray("UPDATE notes SET dialogue = CAST(dialogue AS BLOB);") << "dialogue";
        QTest::newRow("dialogue not JSON") << QByteArray("UPDATE notes SET dialogue = '[{\"id\": ';") << "dialogue";
        // This is well-formed JSON with one field missing. A dialogue line without its end does
        // not decode, and one such line makes the whole dialogue unreadable.
        QTest::newRow("dialogue line without its end")
            << QByteArray("UPDATE notes SET dialogue = '[{\"id\":\"7d1b7f4e-5a0e-4a8e-9d55-0c3b1d2e3f40\","
                          "\"speakerId\":\"S1\",\"text\":\"Hi\",\"start\":0}]';")
            << "dialogue";
    }
    void unreadableBodyIsLeftAsStored()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QString, unreadablePart);
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        const DialogueLine line { QUuid::createUuid(), "S1", "Stored line.", 0, 2 };
        {
            auto context = ModelContext::open(path);
            auto *note = makeNote("Standup");
            note->setDialogue({ line });
            context->insert(note);
            QVERIFY(context->save());
        }
        runSql(path, sql.constData());
        // quote() writes text as '...' and bytes as X'...', so the later comparison notices a
        // change of storage type as well as a change of content.
        const auto storedBody = queryValue(path, "SELECT quote(transcript) || quote(dialogue) FROM notes");

        // GIVEN a note whose transcript or dialogue cannot be read, WHEN it is shown
        auto context = ModelContext::open(path);
        // Connected before the body is first read, because the report comes with that read.
        QSignalSpy unreadable(context.get(), &ModelContext::noteBodyUnreadable);
        auto *note = context->fetch<Note>().first();
        const bool transcriptReadable = unreadablePart != QLatin1String("transcript");
        // The two parts are read independently: an unreadable transcript gives an empty string
        // while the dialogue still loads, and the other way round.
        QCOMPARE(note->transcript(), transcriptReadable ? QStringLiteral("Some words.") : QString());
        QCOMPARE(note->dialogue(), transcriptReadable ? QList<DialogueLine>() : QList<DialogueLine> { line });
        // THEN the user is told once, naming the note
        QCOMPARE(unreadable.count(), 1);
        QCOMPARE(unreadable.first().at(0).value<Note *>(), note);
        const auto error = unreadable.first().at(1).value<StoreError>();
        QCOMPARE(error.kind(), StoreError::Kind::bodyUnreadable);
        QVERIFY2(error.description().contains(QStringLiteral("\u201CStandup\u201D")), qPrintable(error.description()));
        QVERIFY2(error.reason().contains(unreadablePart), qPrintable(error.reason()));
        (void)note->transcript();
        (void)note->dialogue();
        // Both parts have been read again by now, and the count has not moved: one report per
        // note, not one per read.
        QCOMPARE(unreadable.count(), 1);

        // AND saving the note leaves the stored copy as it was
        note->setTitle("Renamed");
        QVERIFY(context->save());
        // Proves that the row was really updated, so the unchanged body below is not merely the
        // result of a save that did nothing. The empty text shown to the user must not replace the
        // stored one.
        QCOMPARE(queryValue(path, "SELECT title FROM notes"), QByteArray("Renamed"));
        QCOMPARE(queryValue(path, "SELECT quote(transcript) || quote(dialogue) FROM notes"), storedBody);
    }

    void unreadableTranscriptIsReadOnceItCanBe()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        {
            auto context = ModelContext::open(path);
            context->insert(makeNote("n"));
            QVERIFY(context->save());
        }
        runSql(path, "UPDATE notes SET transcript = CAST(transcript AS BLOB);");
        auto context = ModelContext::open(path);
        QSignalSpy unreadable(context.get(), &ModelContext::noteBodyUnreadable);
        auto *note = context->fetch<Note>().first();
        QCOMPARE(note->transcript(), QString());
        QCOMPARE(unreadable.count(), 1);

        // The repair happens behind the open context. The same note object has to try the store
        // again instead of remembering its earlier failure.
        runSql(path, "UPDATE notes SET transcript = 'Repaired words.';");
        QCOMPARE(note->transcript(), QStringLiteral("Repaired words."));
        // The preview follows the repaired transcript, and the successful read sends no further
        // report.
        QCOMPARE(note->preview(), QStringLiteral("Repaired words."));
        QCOMPARE(unreadable.count(), 1);
    }

    void replacingAnUnreadableTranscriptKeepsTheDialogue()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        {
            auto context = ModelContext::open(path);
            auto *note = makeNote("n");
            note->setDialogue({ { QUuid::createUuid(), "S1", "Stored line.", 0, 2 } });
            context->insert(note);
            QVERIFY(context->save());
        }
        // Both parts become unreadable, so that replacing one of them can be told apart from
        // overwriting both.
        runSql(path, "UPDATE notes SET transcript = CAST(transcript AS BLOB), dialogue = CAST(dialogue AS BLOB);");
        const auto storedDialogue = queryValue(path, "SELECT quote(dialogue) FROM notes");
        auto context = ModelContext::open(path);
        auto *note = context->fetch<Note>().first();
        // Set without reading the old transcript first. The new text is then readable and saved,
        // while the dialogue, which was not replaced, must keep its stored bytes.
        note->setTranscript("Typed again.");
        QCOMPARE(note->transcript(), QStringLiteral("Typed again."));
        QVERIFY(context->save());
        QCOMPARE(queryValue(path, "SELECT transcript FROM notes"), QByteArray("Typed again."));
        QCOMPARE(queryValue(path, "SELECT quote(dialogue) FROM notes"), storedDialogue);
    }

    void openingRefusesForeignFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("sql");
        // A row fills one of its two columns: raw content for the file, or SQL to run on it.
        QTest::newRow("random bytes") << QByteArray(4096, 'x') << QByteArray();
        QTest::newRow("another app's database") << QByteArray() << QByteArray("CREATE TABLE other (x);");
        QTest::newRow("newer schema") << QByteArray() << QByteArray("UPDATE meta SET value = '2.0.0';");
        // The recorded version still matches here, so the version alone cannot decide whether a
        // store is accepted; its columns matter too.
        QTest::newRow("a column missing") << QByteArray() << QByteArray("ALTER TABLE notes DROP COLUMN topics;");
    }
    void openingRefusesForeignFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, sql);
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        } else if (sql.startsWith("UPDATE") || sql.startsWith("ALTER")) {
            // Creates a proper store for the SQL to alter. The returned context is a temporary and
            // is gone at the end of this statement, so the store is closed before it is changed.
            QVERIFY(ModelContext::open(path));
            runSql(path, sql.constData());
        } else {
            // There is no file yet, so SQLite creates one, and the path then holds a valid
            // database with none of the tables a store has.
            runSql(path, sql.constData());
        }
        QString error;
        QVERIFY(!ModelContext::open(path, &error));
        QVERIFY(!error.isEmpty());
    }

    void schemaVersionIsRecorded()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("default.store"));
        QVERIFY(ModelContext::open(path));
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_stmt *stmt = nullptr;
        // Read straight from the table, so the check covers what is in the file and not what a
        // context would say about it.
        sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key = 'schema_version'", -1, &stmt, nullptr);
        QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))), QByteArray("1.0.0"));
        sqlite3_finalize(stmt);
        // Write-ahead mode is recorded in the database file itself, which is why a new connection
        // reports it without having set it.
        sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
        QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))), QByteArray("wal"));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
};

QTEST_GUILESS_MAIN(ModelContextTest)
#include "ModelContextTest.moc"
