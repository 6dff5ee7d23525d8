/*
 * Replays short scripts of record events through a ChangeTracker and compares its inserted,
 * updated and deleted lists, order included, with the expected ones. Each data row holds a script
 * and its expected results as space-separated names, which the test turns into calls on real Note
 * objects and back into names. The tracker is then cleared, and one more change checks that it
 * starts again with nothing pending.
 */
#include <QTest>
#include <map>

#include "ChangeTracker.h"
#include "Note.h"

class ChangeTrackerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pendingChanges_data()
    {
        // Events on the records a, b and c: "+a" inserted, "~a" changed, "-a" removed.
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("updated");
        QTest::addColumn<QString>("deleted");
        // Names for which removed() returned false, meaning that the record was inserted since the
        // last clear().
        QTest::addColumn<QString>("neverWritten");
        QTest::newRow("a change to an insert stays an insert") << "+a ~a +b"
                                                               << "a b"
                                                               << ""
                                                               << ""
                                                               << "";
        // The second ~b neither adds an entry nor moves the first one, so b keeps its place ahead
        // of a.
        QTest::newRow("changes listed once, in first-change order") << "~b ~a ~b ~c"
                                                                    << ""
                                                                    << "b a c"
                                                                    << ""
                                                                    << "";
        // After the removal a is in none of the three pending lists; the result of removed() is
        // the only trace of it.
        QTest::newRow("an insert removed before saving leaves nothing") << "+a ~a -a ~b"
                                                                        << ""
                                                                        << "b"
                                                                        << ""
                                                                        << "a";
        QTest::newRow("a changed record removed is only deleted") << "~a ~b -a"
                                                                  << ""
                                                                  << "b"
                                                                  << "a"
                                                                  << "";
        QTest::newRow("stored records removed, in order") << "-b -a"
                                                          << ""
                                                          << ""
                                                          << "b a"
                                                          << "";
    }
    void pendingChanges()
    {
        QFETCH(QString, events);
        QFETCH(QString, inserted);
        QFETCH(QString, updated);
        QFETCH(QString, deleted);
        QFETCH(QString, neverWritten);
        // Owns the records. The tracker and the name table hold plain pointers to them, so the map
        // is declared first and destroyed last.
        std::map<QChar, std::unique_ptr<Note>> notes;
        QHash<Record *, QString> names;
        for (const QChar name : { u'a', u'b', u'c' }) {
            notes[name] = std::make_unique<Note>();
            names.insert(notes[name].get(), name);
        }
        ChangeTracker tracker;
        QStringList unwritten;
        // An event has exactly two characters, the operation and the record: "~b" calls changed()
        // on b. The name must be a, b or c, because looking up another one in the map would give a
        // null record.
        for (const auto &event : events.split(u' ')) {
            Record *record = notes[event.at(1)].get();
            if (event.at(0) == u'+')
                tracker.inserted(record);
            else if (event.at(0) == u'~')
                tracker.changed(record);
            else if (!tracker.removed(record))
                unwritten.append(names.value(record));
        }
        // An empty list joins to an empty string, which is how a row says that nothing is
        // expected.
        auto list = [&names](const QList<Record *> &records) {
            QStringList result;
            for (auto *record : records)
                result.append(names.value(record));
            return result.join(u' ');
        };
        const auto pending = tracker.pending();
        QCOMPARE(list(pending.inserted), inserted);
        QCOMPARE(list(pending.updated), updated);
        QCOMPARE(list(pending.deleted), deleted);
        QCOMPARE(unwritten.join(u' '), neverWritten);
        QCOMPARE(tracker.hasChanges(), !pending.isEmpty());

        tracker.clear();
        QVERIFY(!tracker.hasChanges());
        // After a save a record counts as changed again.
        tracker.changed(notes[u'a'].get());
        // This also runs after rows that inserted or deleted a, so clear() has to forget those
        // states: a must land in updated whatever happened to it before.
        QCOMPARE(list(tracker.pending().updated), QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(ChangeTrackerTest)
#include "ChangeTrackerTest.moc"
