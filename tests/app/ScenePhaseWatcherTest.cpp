/*
 * Feeds sequences of application states to the watcher and counts how often it calls back. A
 * return to active counts once, while an active state that opens the sequence or repeats the
 * previous one does not.
 */
#include <QTest>

#include "ScenePhaseWatcher.h"

class ScenePhaseWatcherTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void syncsOnEachReturnToActive_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("syncs");
        const int active = Qt::ApplicationActive;
        const int inactive = Qt::ApplicationInactive;
        const int hidden = Qt::ApplicationHidden;
        QTest::newRow("first appearance alone") << QList<int> { active } << 0;
        QTest::newRow("away and back") << QList<int> { active, inactive, active } << 1;
        QTest::newRow("twice") << QList<int> { active, inactive, active, hidden, active } << 2;
        // The very first active is skipped only when no other state came before it: here inactive
        // precedes it, so the count is 1, against 0 for active alone.
        QTest::newRow("first activation after a change") << QList<int> { inactive, active } << 1;
        QTest::newRow("other phases do nothing") << QList<int> { active, inactive, hidden } << 0;
        QTest::newRow("repeated active") << QList<int> { active, inactive, active, active } << 1;
    }
    void syncsOnEachReturnToActive()
    {
        QFETCH(QList<int>, states);
        QFETCH(int, syncs);
        int calls = 0;
        ScenePhaseWatcher watcher([&calls] { ++calls; });
        for (int state : states)
            watcher.applicationStateChanged(Qt::ApplicationState(state));
        QCOMPARE(calls, syncs);
    }
};

QTEST_GUILESS_MAIN(ScenePhaseWatcherTest)
#include "ScenePhaseWatcherTest.moc"
