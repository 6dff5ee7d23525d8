// Exports of an hour-long note (60,000 words of transcript, the same speech as 600 dialogue lines of three
// speakers) to PDF and Markdown; prints the time of each step. Target: PDF export within 2 s.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>

#include "ExportFormatting.h"
#include "Note.h"
#include "NoteExporter.h"
#include "ShareService.h"

namespace {
const char *const vocabulary[] = { "we", "should", "ship", "the", "release", "on", "friday", "because", "customers",
    "asked", "for", "it", "and", "marketing", "is", "ready", "but", "testing", "needs", "two", "more", "days", "so",
    "maybe", "next", "week", "works", "better", "let's", "check", "with", "design", "team", "budget" };

// The text is computed, not random, so every run exports the same words. Lines follow each other
// without gaps, 6 s apiece, and the last of the 600 ends at 3600 s, the duration given to the
// note. Speakers are "0", "1" and "2", of which only "1" has an entry in the name map.
std::unique_ptr<Note> hourLongNote()
{
    const int words = 60000;
    const int lines = 600;
    const int wordsPerLine = words / lines;
    QString transcript;
    QList<DialogueLine> dialogue;
    int next = 0;
    for (int line = 0; line < lines; ++line) {
        QString text;
        for (int i = 0; i < wordsPerLine; ++i, ++next) {
            // Steps of 7 through the 34 words reach each of them, and next / 13 shifts the pattern
            // by one more every 13 words. For next = 13 the index is (91 + 1) % 34 = 24, "next".
            // The counter runs on across lines, so they differ.
            text += QLatin1String(vocabulary[(next * 7 + next / 13) % std::size(vocabulary)]);
            // Sentences have 14 words; in a line of 100 that makes seven full ones and a last one
            // of two words, closed by the second condition.
            text += (i % 14 == 13 || i == wordsPerLine - 1) ? QStringLiteral(". ") : QStringLiteral(" ");
        }
        // The trailing space stays here to part this line from the next, while the dialogue line
        // gets the trimmed text.
        transcript += text;
        const double start = line * 6.0;
        dialogue.append({ QUuid::createUuid(), QString::number(line % 3), text.trimmed(), start, start + 6 });
    }
    const auto now = QDateTime::currentDateTime();
    return std::make_unique<Note>(QUuid::createUuid(), QStringLiteral("Quarterly planning"), now, now, transcript,
        dialogue, QMap<QString, QString> { { QStringLiteral("1"), QStringLiteral("Dana") } },
        QStringList { QStringLiteral("Release moves to next week"), QStringLiteral("Testing needs two more days") },
        QStringLiteral("The team planned the release."), QStringList {}, QStringLiteral("en"), QStringList {}, 3600);
}

// Runs the step and returns the shortest time in milliseconds, the one least disturbed by other
// work on the machine. What a step discards is also destroyed inside it, so freeing the result is
// part of the time. At least one run is needed, or the 1e300 start value comes back.
template <typename F> double bestOf(int runs, F &&step)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}
}

int main(int argc, char **argv)
{
    // Has to happen before QGuiApplication is constructed, as Qt picks its platform plugin there.
    // A value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto note = hourLongNote();
    const int runs = 3;

    QByteArray pdf;
    // The first export also loads and shapes the fonts, as the first export after start does.
    const double firstPdfMs = bestOf(1, [&] { pdf = NoteExporter::pdf(*note); });
    const double pdfMs = bestOf(runs, [&] { pdf = NoteExporter::pdf(*note); });
    const double documentMs = bestOf(runs, [&] { (void)NoteExporter::document(*note); });
    const double markdownMs = bestOf(runs, [&] { (void)NoteExporter::markdown(*note); });
    const double clipboardMs = bestOf(runs, [&] { (void)ShareService::markdown(*note); });
    auto document = NoteExporter::document(*note);
    // The document is built outside the timer, so this covers only turning it into PDF data. It is
    // a single run, on a document kept for the page count below.
    const double paginateMs = bestOf(1, [&] { (void)NoteExporter::pdfData(*document); });
    const double pages = document->pageCount();

    std::printf("note: 60000 words, 600 dialogue lines (best of %d runs)\n", runs);
    std::printf("pdf export total:        %8.1f ms  (%d pages, %lld KiB)  target <= 2000 ms\n", pdfMs,
        static_cast<int>(pages), static_cast<long long>(pdf.size() / 1024));
    std::printf("first pdf export:        %8.1f ms  (fonts loaded on first use)\n", firstPdfMs);
    std::printf("  styled document:       %8.1f ms\n", documentMs);
    std::printf("  layout + PDF drawing:  %8.1f ms\n", paginateMs);
    std::printf("file markdown:           %8.1f ms\n", markdownMs);
    std::printf("clipboard markdown:      %8.1f ms\n", clipboardMs);
    // The slower of the two PDF figures decides: a best of 900 ms with a first export of 2100 ms
    // still exits with 1.
    return std::max(pdfMs, firstPdfMs) <= 2000 ? 0 : 1;
}
