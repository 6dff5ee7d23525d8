/*
 * Checks the texts, file names and error reports that come from exporting and sharing a note.
 * Several tests are table-driven: Qt Test runs the slot ending in _data to fill the rows, then
 * calls the matching slot once per row, which fetches its columns by name. Sample notes come from
 * ExportTestNotes, and its fixed moment replaces the clock where date labels are compared with
 * literals. Tests that export to disk work in temporary directories and also check which files
 * remain there.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>

#include "ActionItem.h"
#include "ExportFormatting.h"
#include "ExportTestNotes.h"
#include "Note.h"
#include "NoteExporter.h"
#include "ShareService.h"

using NoteFactory = std::function<std::unique_ptr<Note>()>;
using Form = std::function<QString(const Note &)>;
// Qt Test keeps row values by meta type, so these function types must be declared before they can
// be columns.
Q_DECLARE_METATYPE(NoteFactory)
Q_DECLARE_METATYPE(Form)

namespace {
// Hidden files are included so that a leftover temporary file with a leading dot is found too.
// Sorting by name keeps comparisons with a list stable.
QStringList directoryEntries(const QString &path)
{
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A file that can't be opened gives the same empty result as an empty one, so compare with
// non-empty content to prove that the file exists.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so earlier content is replaced. A short write counts as
// failure.
bool writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}

// Holds no member data, so a slot can be run alone; each test makes the notes it needs.
class NoteExporterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every text form of each small note against its golden file.
    void forms_data()
    {
        QTest::addColumn<NoteFactory>("note");
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("golden");
        const Form clipboard = [](const Note &note) { return ShareService::markdown(note); };
        // The fixed moment keeps labels such as "Today" from changing with the day the test runs.
        const Form file = [](const Note &note) { return NoteExporter::markdown(note, ExportTestNotes::now()); };
        const Form email = [](const Note &note) { return ShareService::emailBody(note); };
        const QList<std::pair<const char *, NoteFactory>> notes { { "minimal", &ExportTestNotes::minimal },
            { "full", &ExportTestNotes::full }, { "dialogue", &ExportTestNotes::dialogue } };
        // Three notes times three forms give nine rows; for example, "full file" is compared with
        // full.file.md.
        for (const auto &[name, factory] : notes) {
            QTest::addRow("%s clipboard", name) << factory << clipboard << QStringLiteral("%1.clipboard.md").arg(name);
            QTest::addRow("%s file", name) << factory << file << QStringLiteral("%1.file.md").arg(name);
            QTest::addRow("%s email", name) << factory << email << QStringLiteral("%1.email.txt").arg(name);
        }
    }
    void forms()
    {
        QFETCH(NoteFactory, note);
        QFETCH(Form, form);
        QFETCH(QString, golden);
        // The row holds the factory, not a note, so the note is built only when its row runs.
        const auto made = note();
        const auto actual = form(*made);
        const auto expected = ExportTestNotes::golden(golden);
        // The result of the write is ignored on purpose of the comparison below, which reports the
        // mismatch either way.
        if (actual != expected) {
            // Left in the build tree so a changed form can be compared with its golden file.
            writeRaw(QDir::current().filePath(golden + QStringLiteral(".actual")), actual.toUtf8());
        }
        QCOMPARE(actual, expected);
    }

    // The dialogue note has no title, so its first highlight stands in. The full note keeps its
    // colon here, while a file name would have a space instead.
    void emailSubjectIsTheDisplayTitle()
    {
        QCOMPARE(ShareService::emailSubject(*ExportTestNotes::dialogue()), QStringLiteral("Weekly planning"));
        QCOMPARE(ShareService::emailSubject(*ExportTestNotes::full()), QStringLiteral("Budget review: Q3 & Q4 #plans"));
    }

    // The rows fix the order of steps: the title is trimmed first, then each forbidden character
    // becomes one space. "Why?" has nothing to trim, turns into "Why " and keeps that space before
    // the extension.
    void fileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("bullets");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Weekly sync" << QStringList {} << "md"
                               << "Weekly sync.md";
        QTest::newRow("trimmed") << "  Weekly sync \n"
                                 << QStringList {} << "pdf"
                                 << "Weekly sync.pdf";
        QTest::newRow("colon and space make two spaces") << "Plan: Q3" << QStringList {} << "md"
                                                         << "Plan  Q3.md";
        QTest::newRow("trailing question mark leaves a space") << "Why?" << QStringList {} << "pdf"
                                                               << "Why .pdf";
        QTest::newRow("each of the ten characters") << "a/b\\c:d?e%f*g|h\"i<j>k" << QStringList {} << "md"
                                                    << "a b c d e f g h i j k.md";
        QTest::newRow("neighbours are not collapsed") << "x//y" << QStringList {} << "md"
                                                      << "x  y.md";
        QTest::newRow("other punctuation stays") << "R&D #1 (draft), 50€" << QStringList {} << "md"
                                                 << "R&D #1 (draft), 50€.md";
        QTest::newRow("blank title takes the display title") << "   " << QStringList {} << "md"
                                                             << "New note.md";
        QTest::newRow("blank title takes a bullet") << "" << QStringList { "Launch plan" } << "pdf"
                                                    << "Launch plan.pdf";
        // The display title itself is blank only when a bullet made only of newlines stands in for the title.
        QTest::newRow("blank display title") << "" << QStringList { "\n" } << "md"
                                             << "Note.md";
    }
    void fileName()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, bullets);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        const auto now = QDateTime::currentDateTime();
        const Note note(QUuid::createUuid(), title, now, now, QString(), {}, {}, bullets);
        QCOMPARE(NoteExporter::fileName(note, extension), expected);
    }

    // Expected labels are relative to noon on December 14, 2026. The year appears only for another
    // year, and today and yesterday replace the date.
    void metadata_data()
    {
        QTest::addColumn<QDateTime>("createdAt");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("expected");
        const auto now = ExportTestNotes::now();
        QTest::newRow("earlier year") << QDateTime(QDate(2024, 3, 3), QTime(9, 15)) << 0.0 << QString()
                                      << QStringList {} << QString::fromUtf8("March 3, 2024 · 09:15");
        QTest::newRow("same year") << QDateTime(QDate(2026, 3, 3), QTime(21, 7)) << 0.0 << QString() << QStringList {}
                                   << QString::fromUtf8("March 3 · 21:07");
        QTest::newRow("today") << now.addSecs(-3600) << 0.0 << QString() << QStringList {}
                               << QString::fromUtf8("Today · 11:00");
        QTest::newRow("yesterday") << now.addDays(-1) << 0.0 << QString() << QStringList {}
                                   << QString::fromUtf8("Yesterday · 12:00");
        QTest::newRow("duration rounded, minutes not capped")
            << now << 4529.6 << QString() << QStringList {} << QString::fromUtf8("Today · 12:00  ·  75:30");
        // A duration of 0.0 leaves the part out, as in the rows above, but 0.4 is above zero and
        // is shown although it rounds to 00:00.
        QTest::newRow("under half a second still shows")
            << now << 0.4 << QString() << QStringList {} << QString::fromUtf8("Today · 12:00  ·  00:00");
        // The list wins over the single code "de", its empty entry is skipped, and "pt-BR" loses
        // its region. 61.6 s rounds to 62 s, which is 01:02.
        QTest::newRow("languages") << now << 61.6 << "de" << QStringList { "en", "", "pt-BR" }
                                   << QString::fromUtf8("Today · 12:00  ·  01:02  ·  English, Portuguese");
        QTest::newRow("single detected language")
            << now << 0.0 << "fr" << QStringList {} << QString::fromUtf8("Today · 12:00  ·  French");
        QTest::newRow("unknown code kept")
            << now << 0.0 << QString() << QStringList { "qqx" } << QString::fromUtf8("Today · 12:00  ·  Qqx");
    }
    void metadata()
    {
        QFETCH(QDateTime, createdAt);
        QFETCH(double, duration);
        QFETCH(QString, language);
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);
        // Columns hold plain strings, so an empty one stands for no detected language.
        const Note note(QUuid::createUuid(), QStringLiteral("t"), createdAt, createdAt, QString(), {}, {}, {},
            std::nullopt, {}, language.isEmpty() ? std::nullopt : std::optional(language), languages, duration);
        // The sample times are local, so the system zone leaves their hours unchanged.
        QCOMPARE(ExportFormatting::metadata(note, ExportTestNotes::now(), QTimeZone::systemTimeZone()), expected);
    }

    // Rounding comes before the split into minutes and seconds: 59.5 becomes 60 and gives 01:00,
    // not 00:60. Minutes run past 59, so 4530 s is 75:30, and negative input is clamped to zero.
    void timeStamp_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << "00:00";
        QTest::newRow("61.6 rounds up") << 61.6 << "01:02";
        QTest::newRow("59.5 rounds into the next minute") << 59.5 << "01:00";
        QTest::newRow("past an hour") << 4530.0 << "75:30";
        QTest::newRow("negative") << -3.0 << "00:00";
    }
    void timeStamp()
    {
        QFETCH(double, seconds);
        QFETCH(QString, expected);
        QCOMPARE(ExportFormatting::timeStamp(seconds), expected);
    }

    // An hour of speech: nothing of it may be lost or reordered in any form.
    void longTranscript()
    {
        // A multiple of 12, so the last sentence is complete and the text ends in a full stop,
        // which the check on the file's ending relies on.
        const int words = 60000;
        const auto note = ExportTestNotes::longTranscript(words);
        // Either case is accepted because formatting may capitalise the start of a sentence.
        const QRegularExpression word(QStringLiteral("\\b[Ww]ord(\\d)\\b"));
        const auto countAndCheckOrder = [&](const QString &text) {
            int count = 0;
            for (auto it = word.globalMatch(text); it.hasNext(); ++count) {
                const auto match = it.next();
                // The nth match, from zero, must carry n modulo 10. A lost word shifts the digits
                // after it; a lost run of ten does not, but then the total is short. The -1 can
                // never equal the expected count.
                if (match.captured(1).toInt() != count % 10)
                    return -1;
            }
            return count;
        };
        const auto file = NoteExporter::markdown(*note, ExportTestNotes::now());
        QCOMPARE(countAndCheckOrder(file), words);
        QVERIFY(file.endsWith(QStringLiteral(".\n")));
        QCOMPARE(countAndCheckOrder(ShareService::markdown(*note)), words);
        // This note has no summary, highlights or tasks, so the formatted transcript is the whole
        // body.
        QCOMPARE(ShareService::emailBody(*note), note->formattedTranscript());
    }

    void writesMarkdownFile()
    {
        QTemporaryDir folder;
        const auto note = ExportTestNotes::full();
        const auto path = folder.filePath(NoteExporter::fileName(*note, QStringLiteral("md")));
        // The target exists beforehand, so the test covers replacing a file and not just creating
        // one.
        QVERIFY(writeRaw(path, "an older export that is replaced"));
        const auto error = NoteExporter::exportMarkdown(*note, path);
        QVERIFY2(!error, error ? qPrintable(error->message) : "");
        QCOMPARE(QString::fromUtf8(read(path)), NoteExporter::markdown(*note));
        // Exactly one entry proves that no temporary file stays behind. The colon in the title
        // became a space, hence the two spaces in the name.
        QCOMPARE(directoryEntries(folder.path()), QStringList { QStringLiteral("Budget review  Q3 & Q4 #plans.md") });
    }

    // One row names a folder that is never created, the other uses a regular file as a folder.
    // Both must give the same error kind and message.
    void missingOrBlockedFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing folder") << "gone";
        QTest::newRow("folder is a file") << "plain-file";
    }
    void missingOrBlockedFolder()
    {
        QFETCH(QString, folder);
        QTemporaryDir root;
        QVERIFY(writeRaw(root.filePath(QStringLiteral("plain-file")), "x"));
        const auto note = ExportTestNotes::minimal();
        const auto error
            = NoteExporter::exportMarkdown(*note, root.filePath(folder + QStringLiteral("/Quick thought.md")));
        QVERIFY(error);
        QCOMPARE(error->kind, ExportError::Kind::folderNotWritable);
        QCOMPARE(error->message,
            QString::fromUtf8(
                "Couldn't save “Quick thought.md”: the folder can't be written to. Choose another folder."));
        // The failed export must leave no new file in the root, not even a partial one.
        QCOMPARE(directoryEntries(root.path()), QStringList { QStringLiteral("plain-file") });
    }

    // A disk that fills up mid-write: the earlier file stays whole and no temporary file is left behind.
    void fullDiskKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const auto path = folder.filePath(QStringLiteral("An hour of talk.md"));
        QVERIFY(writeRaw(path, "the export of yesterday"));
        // At 6 or more bytes a word this is over 120,000 bytes, far above the 4096-byte limit set
        // below, so the write can't fit.
        const auto note = ExportTestNotes::longTranscript(20000);

        // A file size limit makes writes fail with EFBIG, as a full disk does with ENOSPC.
        rlimit previous {};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
        // By default SIGXFSZ ends the process. It must be ignored before the limit drops, so that
        // the write returns an error instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        // Only the soft limit is lowered; with the hard limit untouched, an unprivileged process
        // may raise it again.
        small.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        const auto error = NoteExporter::exportMarkdown(*note, path);
        // The limit covers the whole process, and a failing QVERIFY returns at once, so both
        // settings are restored before any check of the result. The limit goes first, while the
        // signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(error);
        QCOMPARE(error->kind, ExportError::Kind::diskFull);
        QCOMPARE(error->message,
            QString::fromUtf8("Couldn't save “An hour of talk.md”: there isn't enough space on the disk."));
        // The old text must survive byte for byte, which rules out writing straight into the
        // target.
        QCOMPARE(read(path), QByteArray("the export of yesterday"));
        QCOMPARE(directoryEntries(folder.path()), QStringList { QStringLiteral("An hour of talk.md") });
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(NoteExporterTest)
#include "NoteExporterTest.moc"
