/*
 * Checks that a list model over a context's notes follows each save with fitting row signals, and
 * that it copes when the context goes away first. Notes are changed through the context, saved,
 * and then read back through the model's role as a view would do it. The steps of the first test
 * build on each other, and its signal counts add up from the moment the spies are attached.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "ModelContext.h"
#include "RecordListModel.h"

namespace {
Note *note(const QString &title, int secondsAfterStart)
{
    // The start is fixed at the first call, so the offsets of all notes are measured from one
    // instant and their order does not depend on how fast the test runs.
    static const auto start = QDateTime::currentDateTimeUtc();
    const auto at = start.addSecs(secondsAfterStart);
    return new Note(QUuid::createUuid(), title, at, at, QString());
}

FetchDescriptor<Note> activeNewestFirst()
{
    FetchDescriptor<Note> descriptor;
    // The filter and the sort both read live fields, so changing a note's deletion or creation
    // time can move it out of the list or to another row.
    descriptor.predicate = [](const Note &n) { return !n.isTrashed(); };
    descriptor.sortBy = [](const Note &a, const Note &b) { return a.createdAt() > b.createdAt(); };
    return descriptor;
}

// Each row must yield a live Note, as the cast result is used directly.
QStringList titles(const TypedRecordListModel<Note> &model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << qobject_cast<Note *>(model.data(model.index(row), RecordListModel::RecordRole).value<QObject *>())
                    ->title();
    return list;
}
}

class RecordListModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsSaves()
    {
        auto context = ModelContext::openInMemory();
        auto *a = note("a", 0);
        auto *b = note("b", 10);
        context->insert(a);
        context->insert(b);
        QVERIFY(context->save());

        TypedRecordListModel<Note> model(context.get(), activeNewestFirst());
        // The tester listens to the model's signals and checks its consistency at each one,
        // turning violations into test failures. It has to exist before the first change.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(titles(model), (QStringList { "b", "a" }));
        QCOMPARE(model.roleNames().value(RecordListModel::RecordRole), QByteArray("record"));

        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy count(&model, &RecordListModel::countChanged);

        // Unsaved changes do not show yet.
        auto *c = note("c", 20);
        context->insert(c);
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(context->save());
        QCOMPARE(titles(model), (QStringList { "c", "b", "a" }));
        // The new note arrives as one inserted row at the top, so a view keeps its state for the
        // other rows.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(count.count(), 1);

        // The title affects neither filter nor order, so row 1 of c, b, a is only reported as
        // changed.
        b->setTitle("b2");
        QVERIFY(context->save());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toModelIndex().row(), 1);

        // The note stays in the context; it leaves the list because the filter no longer accepts
        // it.
        b->setDeletedAt(QDateTime::currentDateTimeUtc());
        QVERIFY(context->save());
        QCOMPARE(titles(model), (QStringList { "c", "a" }));
        QCOMPARE(removed.count(), 1);

        // Two removals and two insertions reach the model in a single save; with offsets 30 and 5,
        // e precedes d.
        context->remove(a);
        context->remove(c);
        auto *d = note("d", 5);
        auto *e = note("e", 30);
        context->insert(d);
        context->insert(e);
        QVERIFY(context->save());
        QCOMPARE(titles(model), (QStringList { "e", "d" }));

        // A new order that is not a simple insertion or removal.
        d->setCreatedAt(d->createdAt().addSecs(3600));
        // The creation time of d moves from 5 to 3605 seconds, which puts it ahead of e at 30.
        QVERIFY(context->save());
        QCOMPARE(titles(model), (QStringList { "d", "e" }));
        // This counts resets since the model was built, so the whole test may cause just one.
        QCOMPARE(reset.count(), 1);
    }

    void survivesTheContext()
    {
        auto context = ModelContext::openInMemory();
        context->insert(note("a", 0));
        QVERIFY(context->save());
        TypedRecordListModel<Note> model(context.get());
        QCOMPARE(model.count(), 1);
        // The model outlives its context here, so refresh must notice that the context is gone and
        // empty the list instead of using the old pointer.
        context.reset();
        model.refresh();
        QCOMPARE(model.count(), 0);
    }
};

QTEST_GUILESS_MAIN(RecordListModelTest)
#include "RecordListModelTest.moc"
