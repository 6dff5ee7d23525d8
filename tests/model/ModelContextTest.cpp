#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

#include "ModelContext.h"

namespace {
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
    const QString error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(error));
}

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
        const auto created = QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00.123Z"), Qt::ISODateWithMs);
        const QUuid noteId = QUuid::createUuid();
        const DialogueLine line { QUuid::createUuid(), "S1", "Hi \"there\"", 0.5, 2.25 };
        {
            auto context = ModelContext::open(path);
            QVERIFY(context);
            auto *note = new Note(noteId, "Title ✓", created, created.addSecs(5), "Transcript\nwith ünïcode", { line },
                { { "S1", "Ana" } }, { "one", "two" }, QStringLiteral("Summary"), { "topic" }, QStringLiteral("pt"),
                { "pt", "en" }, 61.5, created.addDays(1));
            auto *task = new ActionItem(QUuid::createUuid(), "Task", true, "done", created, created, {}, note);
            Q_UNUSED(task);
            context->insert(note);
            context->insert(new Insight(QUuid::createUuid(), InsightKind::relatedNotes, "I", "D", created, created,
                true, { noteId.toString(QUuid::WithoutBraces) }));
            QString error;
            QVERIFY2(context->save(&error), qPrintable(error));
            QVERIFY(!context->hasChanges());
        }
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
        QCOMPARE(task->note(), note);
        QCOMPARE(task->status(), ActionStatus::done);
        QVERIFY(task->isDone());
        QVERIFY(!task->deletedAt().isValid());
        QCOMPARE(context->fetch<Insight>().size(), 1);
        QCOMPARE(context->fetch<Insight>().first()->kind(), InsightKind::relatedNotes);
        QVERIFY(!context->hasChanges());
    }

    void absentOptionalsStayAbsent()
    {
        auto context = ModelContext::openInMemory();
        auto *note = makeNote("n");
        context->insert(note);
        QVERIFY(context->save());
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
        newestFirst.limit = 3;
        QStringList titles;
        for (auto *note : context->fetch(newestFirst))
            titles << note->title();
        QCOMPARE(titles, (QStringList { "4", "3", "1" }));
        QCOMPARE(context->fetchCount<Note>(), 5);
        QCOMPARE(context->fetchCount<Note>([](const Note &n) { return n.title() == QLatin1String("4"); }), 1);
    }

    void duplicateIdIsRefused()
    {
        auto context = ModelContext::openInMemory();
        auto *note = makeNote("a");
        QVERIFY(context->insert(note));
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

        QSignalSpy willSave(context.get(), &ModelContext::willSave);
        QSignalSpy didSave(context.get(), &ModelContext::didSave);
        auto *added = makeNote("added");
        context->insert(added);
        kept->setTitle("kept, renamed");
        context->remove(gone);
        auto *neverSaved = makeNote("never saved");
        context->insert(neverSaved);
        context->remove(neverSaved);
        QVERIFY(context->save());
        QCOMPARE(willSave.count(), 1);
        QCOMPARE(didSave.count(), 1);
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
        note->addAction(new ActionItem("a"));
        note->addAction(new ActionItem("b"));
        auto *otherTask = new ActionItem("c");
        other->addAction(otherTask);
        context->insert(note);
        context->insert(other);
        QVERIFY(context->save());
        QCOMPARE(context->fetchCount<ActionItem>(), 3);

        QPointer<ActionItem> task = note->actions().first();
        context->remove(note);
        QCOMPARE(context->fetchCount<ActionItem>(), 1);
        QVERIFY(context->save());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(task.isNull());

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

        runSql(path, "CREATE TRIGGER refuse BEFORE UPDATE ON notes BEGIN SELECT RAISE(ABORT, 'disk is full'); END;");
        note->setTitle("after");
        QSignalSpy didSave(context.get(), &ModelContext::didSave);
        QString error;
        QVERIFY(!context->save(&error));
        QVERIFY2(error.contains("disk is full"), qPrintable(error));
        QVERIFY(context->hasChanges());
        QCOMPARE(didSave.count(), 0);

        runSql(path, "DROP TRIGGER refuse;");
        QVERIFY(context->save());
        context.reset();
        context = ModelContext::open(path);
        QCOMPARE(context->fetch<Note>().first()->title(), QStringLiteral("after"));
    }

    void openingRefusesForeignFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("sql");
        QTest::newRow("random bytes") << QByteArray(4096, 'x') << QByteArray();
        QTest::newRow("another app's database") << QByteArray() << QByteArray("CREATE TABLE other (x);");
        QTest::newRow("newer schema") << QByteArray() << QByteArray("UPDATE meta SET value = '2.0.0';");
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
        } else if (sql.startsWith("UPDATE")) {
            QVERIFY(ModelContext::open(path));
            runSql(path, sql.constData());
        } else {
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
        sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key = 'schema_version'", -1, &stmt, nullptr);
        QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))), QByteArray("1.0.0"));
        sqlite3_finalize(stmt);
        sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
        QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))), QByteArray("wal"));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
};

QTEST_GUILESS_MAIN(ModelContextTest)
#include "ModelContextTest.moc"
