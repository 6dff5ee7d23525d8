/*
 * Builds in-memory notes with fixed dates and texts, and reads the files that hold the expected
 * output for them. The builders take their creation time from one small helper, and two of them
 * then attach tasks through another. Ids are random on each call, so output that is compared with
 * a fixed text can't contain them. The caller owns the returned note, and its tasks are destroyed
 * with it as child objects.
 */
#include "ExportTestNotes.h"

#include <QFile>

#include "ActionItem.h"
#include "Note.h"

namespace {
// With no zone given, QDateTime takes local time, so the hour written here is the hour shown by a
// label formatted in the system zone.
QDateTime at(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// A trashed task gets a last time stamp one minute after its creation; for the others it is a null
// QDateTime. The returned pointer is borrowed, since the note owns the item.
ActionItem *task(Note &note, const QString &text, bool done, const QDateTime &createdAt, bool trashed = false)
{
    auto *item = new ActionItem(QUuid::createUuid(), text, done, done ? QStringLiteral("done") : QStringLiteral("todo"),
        createdAt, createdAt, trashed ? createdAt.addSecs(60) : QDateTime());
    item->setParent(&note);
    note.addAction(item);
    return item;
}
}

namespace ExportTestNotes {

QDateTime now()
{
    // Noon lets a test step back one hour and stay on the same day. The year equals that of full()
    // and dialogue() but not of minimal(), which is from 2024.
    return at(2026, 12, 14, 12, 0);
}

std::unique_ptr<Note> minimal()
{
    const auto created = at(2024, 3, 3, 9, 15);
    return std::make_unique<Note>(QUuid::createUuid(), QStringLiteral("Quick thought"), created, created, QString());
}

std::unique_ptr<Note> full()
{
    const auto created = at(2026, 7, 9, 14, 5);
    auto note = std::make_unique<Note>(QUuid::createUuid(), QStringLiteral("Budget review: Q3 & Q4 #plans"), created,
        created,
        QStringLiteral("we looked at the budget for the third quarter. travel costs went up by ten percent. "
                       "Ana will send the café invoices."),
        QList<DialogueLine> {}, QMap<QString, QString> {},
        QStringList { QStringLiteral("Travel costs rose 10%"), QStringLiteral("Invoices from the café are missing") },
        QStringLiteral("The team reviewed the budget & agreed to cut travel."), QStringList {}, QStringLiteral("en"),
        QStringList { QStringLiteral("en"), QStringLiteral("pt") }, 4530.4);
    // Insertion and creation order differ: the finance task is added last, but at +20 s it is
    // older than the invoices task at +30 s. Output that lists tasks therefore shows which order
    // it follows.
    task(*note, QStringLiteral("Book the review room"), true, created.addSecs(10));
    task(*note, QStringLiteral("Send the café invoices"), false, created.addSecs(30));
    task(*note, QStringLiteral("Old idea in the trash"), false, created.addSecs(20), true);
    task(*note, QStringLiteral("Ask finance about #4 & #5"), false, created.addSecs(20));
    return note;
}

std::unique_ptr<Note> dialogue()
{
    const auto created = at(2026, 1, 20, 8, 30);
    const QList<DialogueLine> lines {
        { QUuid::createUuid(), QStringLiteral("A"), QStringLiteral("good morning everyone. let's start."), 0, 2.5 },
        { QUuid::createUuid(), QStringLiteral("B"),
            QStringLiteral("thanks. one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                           "fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three "
                           "twenty-four twenty-five twenty-six twenty-seven twenty-eight twenty-nine thirty thirty-one "
                           "thirty-two thirty-three thirty-four thirty-five thirty-six thirty-seven thirty-eight "
                           "thirty-nine forty forty-one forty-two. and a second sentence after the cut."),
            61.6, 70 },
        { QUuid::createUuid(), QStringLiteral("C"), QStringLiteral("[BLANK_AUDIO]"), 90, 91 },
        { QUuid::createUuid(), QStringLiteral("A"), QStringLiteral("see you next week."), 4530, 4532 },
    };
    // The title is empty, so the display title falls back to the first highlight, "Weekly
    // planning". The name given to speaker B is padded with spaces, which makes missing trimming
    // visible.
    auto note = std::make_unique<Note>(QUuid::createUuid(), QString(), created, created,
        QStringLiteral("this transcript must not be shown when there is a conversation."), lines,
        QMap<QString, QString> { { QStringLiteral("B"), QStringLiteral("  Dana ") } },
        QStringList { QStringLiteral("Weekly planning"), QStringLiteral("Next meeting in a week") }, std::nullopt,
        QStringList {}, std::nullopt, QStringList {}, 4532);
    task(*note, QStringLiteral("Share the agenda"), true, created);
    return note;
}

std::unique_ptr<Note> longTranscript(int words)
{
    QString text;
    // A word takes 6 characters, or 7 at the end of a sentence, so 8 per word avoids regrowth.
    text.reserve(words * 8);
    for (int i = 0; i < words; ++i) {
        text += QStringLiteral("word");
        // The digit is the word's index modulo 10, which lets a reader of the text check the
        // order.
        text += QString::number(i % 10);
        text += (i % 12 == 11) ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    const auto created = at(2026, 12, 14, 10, 0);
    return std::make_unique<Note>(QUuid::createUuid(), QStringLiteral("An hour of talk"), created, created, text,
        QList<DialogueLine> {}, QMap<QString, QString> {}, QStringList {}, std::nullopt, QStringList {}, std::nullopt,
        QStringList {}, 3600);
}

QString golden(const QString &name)
{
    QFile file(QStringLiteral(QUIMBLY_TEST_DATA "/sharing/") + name);
    // The placeholder makes the caller's comparison fail with the name of the file, where an empty
    // string could pass for empty output.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing golden file %1>").arg(name);
    return QString::fromUtf8(file.readAll());
}

} // namespace ExportTestNotes
