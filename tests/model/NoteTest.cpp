/*
 * Pins what a note and its tasks and insights work out from their stored fields: display text,
 * speaker labels, status, order and trashed state. Table-driven tests come in pairs, where a _data
 * slot supplies rows and the slot of the same name runs once per row. The two helpers build
 * records in memory, and each test then changes them through setters and reads the derived value
 * again. No store is involved, so the tests themselves free the tasks they create.
 */
#include <QSignalSpy>
#include <QTest>

#include "ActionItem.h"
#include "Insight.h"
#include "Note.h"

namespace {
DialogueLine line(const QString &speaker, const QString &text = QStringLiteral("words"))
{
    return DialogueLine { QUuid::createUuid(), speaker, text, 0, 1 };
}

// Dialogue and speaker names start empty, so a test that needs them sets them afterwards. Both
// timestamps share one instant, which keeps the note from looking edited after it was created.
std::unique_ptr<Note> noteWith(const QString &title, const QString &transcript, const QStringList &bullets)
{
    const auto now = QDateTime::currentDateTimeUtc();
    return std::make_unique<Note>(
        QUuid::createUuid(), title, now, now, transcript, QList<DialogueLine> {}, QMap<QString, QString> {}, bullets);
}
}

class NoteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The stored title wins if it holds more than white space, then the first usable bullet, then
    // "New note". The cut is made at 60 visible characters: in the last row 63 UTF-16 units become
    // 61, because an accent must not be parted from its letter.
    void displayTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("bullets");
        QTest::addColumn<QString>("expected");
        const QString eighty(80, QLatin1Char('a'));
        // White space only decides whether a title counts as blank; a title that is used keeps its
        // outer spaces.
        QTest::newRow("title as stored") << " Weekly sync " << QStringList { "b" } << " Weekly sync ";
        QTest::newRow("empty title, no bullets") << "" << QStringList {} << "New note";
        QTest::newRow("blank title, blank bullets") << " \n " << QStringList { "  ", "\t" } << "New note";
        QTest::newRow("first non-blank bullet") << "" << QStringList { "", "Second point" } << "Second point";
        QTest::newRow("bullet cut to 60 characters") << "" << QStringList { eighty } << QString(60, QLatin1Char('a'));
        QTest::newRow("bullet kept untrimmed") << "" << QStringList { "  padded" } << "  padded";
        // A line break alone is enough for a bullet to be used, while the spaces and the tab two
        // rows of bullets above are skipped. The title is judged differently: " \n " counts as
        // blank there.
        QTest::newRow("newline-only bullet counts") << "" << QStringList { "\n" } << "\n";
        // 61 user-perceived characters, the last ones each built of a letter and a combining accent.
        QTest::newRow("cut counts grapheme clusters")
            << "" << QStringList { QString(59, u'x') + QString::fromUtf16(u"e\u0301e\u0301") }
            << QString(59, u'x') + QString::fromUtf16(u"e\u0301");
    }
    void displayTitle()
    {
        // QFETCH finds its column by the variable's name and type, so both must match the
        // addColumn call in the _data slot.
        QFETCH(QString, title);
        QFETCH(QStringList, bullets);
        QFETCH(QString, expected);
        QCOMPARE(noteWith(title, QString(), bullets)->displayTitle(), expected);
    }

    // The transcript is tried first, then the bullets, then a fixed placeholder. In the last row
    // the bullets " " and "" are joined by a spaced dot, and trimming the result leaves just the
    // dot.
    void preview_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QStringList>("bullets");
        QTest::addColumn<QString>("expected");
        // With nothing after the first sentence, the sentence itself is shown and keeps its full
        // stop.
        QTest::newRow("single sentence previews itself")
            << "We ship on Friday." << QStringList {} << "We ship on Friday.";
        // The opening sentence is skipped, and the closing full stop of the remainder goes while
        // the one inside it stays.
        QTest::newRow("remainder after the first sentence")
            << "Hello there. We ship on Friday. Then rest." << QStringList {} << "We ship on Friday. Then rest";
        // The transcript is not empty here, but cleaning leaves nothing of it, so the choice must
        // depend on the cleaned text.
        QTest::newRow("noise only falls back to bullets")
            << "[BLANK_AUDIO]" << QStringList { "One", "Two" } << "One \u00B7 Two";
        QTest::newRow("empty transcript, two bullets") << "" << QStringList { "One", "Two" } << "One \u00B7 Two";
        QTest::newRow("nothing at all") << "" << QStringList {} << "No content yet";
        // Blank bullets still join into their separator, which is what is shown.
        QTest::newRow("blank bullets") << "" << QStringList { " ", "" } << "\u00B7";
    }
    void preview()
    {
        QFETCH(QString, transcript);
        QFETCH(QStringList, bullets);
        QFETCH(QString, expected);
        QCOMPARE(noteWith(QString(), transcript, bullets)->preview(), expected);
    }

    void formattedTranscript()
    {
        auto note = noteWith(QString(), QStringLiteral("first point here. second point there."), {});
        // Only the start of the text gets a capital; the second sentence keeps its small letter.
        QCOMPARE(note->formattedTranscript(), QStringLiteral("First point here. second point there."));
        // Changing the transcript on the same note also shows that the formatted text follows the
        // new value.
        note->setTranscript(QStringLiteral("[BLANK_AUDIO]"));
        QCOMPARE(note->formattedTranscript(), QString());
    }

    void speakers()
    {
        auto note = noteWith(QString(), QString(), {});
        QVERIFY(!note->hasDialogue());
        // Lines without a speaker do not make a dialogue, however many there are.
        note->setDialogue({ line(QString()), line(QString()) });
        QVERIFY(!note->hasDialogue());
        QVERIFY(note->orderedSpeakerIds().isEmpty());

        // Ids come in order of first appearance, not alphabetically: B, A, B and an empty id give
        // B, A.
        note->setDialogue({ line("B"), line("A"), line("B"), line(QString()) });
        QVERIFY(note->hasDialogue());
        QCOMPARE(note->orderedSpeakerIds(), (QStringList { "B", "A" }));
    }

    // A non-blank saved name comes first, then the position among the note's speakers, then the id
    // read as a number, then the id itself. A null savedName means that no name is stored, which
    // is a different case from a blank one.
    void speakerDisplayName_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("savedName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first voice is speaker 1") << "B" << QString() << "Speaker 1";
        QTest::newRow("second voice") << "A" << QString() << "Speaker 2";
        QTest::newRow("saved name trimmed") << "B"
                                            << "  Ana \n"
                                            << "Ana";
        QTest::newRow("blank saved name") << "B"
                                          << "   "
                                          << "Speaker 1";
        // This id does not speak in the note, so its own number is used, even though there are
        // only two speakers.
        QTest::newRow("absent numeric id") << "3" << QString() << "Speaker 3";
        QTest::newRow("absent signed id") << "+7" << QString() << "Speaker 7";
        QTest::newRow("absent negative id") << "-2" << QString() << "Speaker -2";
        // A leading space or a trailing line break stops the id from being read as a number, and
        // it is then shown unchanged.
        QTest::newRow("absent id with spaces is not a number") << " 4" << QString() << " 4";
        QTest::newRow("trailing line break is not a number") << "7\n" << QString() << "7\n";
        // The label prints the parsed number, not the digits as written.
        QTest::newRow("leading zeros") << "007" << QString() << "Speaker 7";
        // Twenty digits exceed the largest signed 64-bit value, 9223372036854775807, so parsing
        // fails and the id is shown as it is.
        QTest::newRow("beyond 64 bits stays as it is") << "99999999999999999999" << QString() << "99999999999999999999";
        QTest::newRow("absent non-numeric id") << "spk_9" << QString() << "spk_9";
        QTest::newRow("empty id") << "" << QString() << "Speaker";
    }
    void speakerDisplayName()
    {
        QFETCH(QString, id);
        QFETCH(QString, savedName);
        QFETCH(QString, expected);
        auto note = noteWith(QString(), QString(), {});
        // B speaks first and becomes 1, A becomes 2; the repeated B and the line without a speaker
        // take no number.
        note->setDialogue({ line("B"), line("A"), line("B"), line(QString()) });
        // The check is for null, not empty, so that the blank name "   " still reaches the note
        // and has to be rejected there.
        if (!savedName.isNull())
            note->setSpeakerNames({ { id, savedName } });
        QCOMPARE(note->speakerDisplayName(id), expected);
    }

    void displayLanguageCodes()
    {
        auto note = noteWith(QString(), QString(), {});
        QVERIFY(note->displayLanguageCodes().isEmpty());
        note->setDetectedLanguage(QStringLiteral("en"));
        QCOMPARE(note->displayLanguageCodes(), QStringList { "en" });
        // Once a list is set it replaces the single language and keeps its own order; "en" is not
        // added a second time.
        note->setDetectedLanguages({ "pt", "en" });
        QCOMPARE(note->displayLanguageCodes(), (QStringList { "pt", "en" }));
    }

    void status_data()
    {
        QTest::addColumn<QString>("statusRaw");
        QTest::addColumn<int>("expected");
        QTest::newRow("todo") << "todo" << int(ActionStatus::todo);
        QTest::newRow("doing") << "doing" << int(ActionStatus::doing);
        QTest::newRow("done") << "done" << int(ActionStatus::done);
        QTest::newRow("unknown reads as todo") << "blocked" << int(ActionStatus::todo);
        QTest::newRow("case matters") << "Done" << int(ActionStatus::todo);
    }
    void status()
    {
        QFETCH(QString, statusRaw);
        QFETCH(int, expected);
        // isDone is deliberately inconsistent: reading the status never consults it.
        ActionItem task(QUuid::createUuid(), QStringLiteral("t"), true, statusRaw, QDateTime::currentDateTimeUtc());
        QCOMPARE(int(task.status()), expected);
    }

    void statusSetterKeepsIsDoneInStep()
    {
        ActionItem task(QStringLiteral("Call Ana"));
        QSignalSpy changed(&task, &Record::recordChanged);
        task.setStatus(ActionStatus::doing);
        QCOMPARE(task.statusRaw(), QStringLiteral("doing"));
        QVERIFY(!task.isDone());
        task.setStatus(ActionStatus::done);
        QVERIFY(task.isDone());
        task.toggle();
        QCOMPARE(task.status(), ActionStatus::todo);
        QVERIFY(!task.isDone());
        task.setStatus(ActionStatus::doing);
        task.toggle();
        QCOMPARE(task.status(), ActionStatus::done);
        // The spy sees five status changes. A lower bound is used, so a change that signals more
        // than once still passes.
        QVERIFY(changed.count() >= 4);
    }

    void taskOfTrashedNoteIsTrashed()
    {
        auto note = noteWith(QStringLiteral("n"), QString(), {});
        auto *task = new ActionItem(QStringLiteral("t"));
        note->addAction(task);
        QSignalSpy trashed(task, &Record::isTrashedChanged);
        // Trashing the note makes the task count as trashed without writing a deletion time to the
        // task, so restoring the note is enough to bring it back.
        note->setDeletedAt(QDateTime::currentDateTimeUtc());
        QVERIFY(task->isTrashed());
        QVERIFY(!task->deletedAt().isValid());
        // Checked before the note is restored, since that changes the state a second time.
        QCOMPARE(trashed.count(), 1);
        note->setDeletedAt({});
        QVERIFY(!task->isTrashed());
        // Deleting a task must also take it out of its note, or the list would keep a dangling
        // pointer.
        delete task;
        QVERIFY(note->actions().isEmpty());
    }

    void sortedActions()
    {
        auto note = noteWith(QStringLiteral("n"), QString(), {});
        const auto t0 = QDateTime::currentDateTimeUtc();
        auto *doneEarly = new ActionItem(QUuid::createUuid(), "done early", true, "done", t0);
        auto *doingLate = new ActionItem(QUuid::createUuid(), "doing late", false, "doing", t0.addSecs(60));
        auto *todoMid = new ActionItem(QUuid::createUuid(), "todo mid", false, "todo", t0.addSecs(30));
        // Equal status and equal time: the twins are expected in the order in which they were
        // added.
        auto *todoMidTwin = new ActionItem(QUuid::createUuid(), "todo mid twin", false, "todo", t0.addSecs(30));
        auto *trashedTodo = new ActionItem(QUuid::createUuid(), "trashed", false, "todo", t0, t0, t0);
        for (auto *task : { doneEarly, doingLate, todoMid, todoMidTwin, trashedTodo })
            note->addAction(task);
        const QList<ActionItem *> expected { trashedTodo, todoMid, todoMidTwin, doingLate, doneEarly };
        QCOMPARE(note->sortedActions(), expected);
        qDeleteAll(note->actions());
    }

    void insightKind()
    {
        Insight insight(QUuid::createUuid(), InsightKind::stalledTask, "t", "d", QDateTime::currentDateTimeUtc());
        QCOMPARE(insight.kindRaw(), QStringLiteral("stalledTask"));
        // An unknown raw value is accepted and reads as digest, so stored data with a new kind can
        // still be shown.
        insight.setKindRaw(QStringLiteral("somethingNew"));
        QCOMPARE(insight.kind(), InsightKind::digest);
        QCOMPARE(InsightKinds::rawValue(InsightKind::followUp), QStringLiteral("followUp"));
        // Adding a kind breaks this line on purpose of the check: the list of kinds has to grow
        // together with the enum.
        QCOMPARE(InsightKinds::all.size(), 4u);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include that follows is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(NoteTest)
#include "NoteTest.moc"
