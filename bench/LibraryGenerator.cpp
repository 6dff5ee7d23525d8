/*
 * Makes up the meeting text and the notes that benchmarks load into a library. Every random text
 * in a note comes from the transcript function, fed by the caller's generator, so an equal seed
 * and count repeat the words, while ids and dates change from run to run.
 */
#include "LibraryGenerator.h"

#include "ActionItem.h"
#include "ModelContext.h"
#include "Note.h"

#include <QStringList>

namespace {
// The lone comma and question mark and the [BLANK_AUDIO] marker are drawn like words, so the text
// has stray spaces before punctuation and markers in mid-sentence.
const QStringList words = QStringLiteral(
    "we need to ship the release on friday and ask ana about the budget review yeah okay so the plan is "
    "to call the client schedule a demo update the roadmap [BLANK_AUDIO] fix the login bug , right ? "
    "then send the notes to everyone and decide who owns the follow up")
                              .split(QLatin1Char(' '));
}

namespace LibraryGenerator {

QString transcript(QRandomGenerator &random, int characters)
{
    QString text;
    while (text.size() < characters) {
        text += words.at(random.bounded(int(words.size())));
        // About one word in twelve ends a sentence.
        text += random.bounded(12) == 0 ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    return text;
}

void fill(ModelContext &context, int noteCount, QRandomGenerator &random)
{
    const auto start = QDateTime::currentDateTimeUtc().addDays(-400);
    for (int i = 0; i < noteCount; ++i) {
        // Dates run forward from the start: 10,000 notes span about 347 days, leaving the newest
        // some 53 days old.
        const auto created = start.addSecs(i * 3000);
        QList<DialogueLine> dialogue;
        for (int line = 0; line < 20; ++line)
            dialogue.append({ QUuid::createUuid(), QString::number(line % 3), transcript(random, 200), line * 10.0,
                line * 10.0 + 9 });
        auto *note = new Note(QUuid::createUuid(), QStringLiteral("Meeting %1").arg(i), created, created,
            transcript(random, 5000), dialogue, {}, { QStringLiteral("One"), QStringLiteral("Two") },
            QStringLiteral("A summary."), { QStringLiteral("release") }, QStringLiteral("en"), { "en" }, 600);
        for (int t = 0; t < 3; ++t)
            note->addAction(new ActionItem(QStringLiteral("Task %1 of note %2").arg(t).arg(i)));
        context.insert(note);
    }
}

} // namespace LibraryGenerator
