/*
 * Checks the PDFs that NoteExporter produces by reading them back with poppler's command-line
 * tools. A test takes a note from ExportTestNotes, writes its PDF to disk, then has pdfinfo,
 * pdftotext or pdftoppm turn the file into a page count, text or an image to compare. Tests that
 * go through savePdf leave their files in QUIMBLY_TEST_OUTPUT, while those that call exportPDF use
 * a temporary folder. initTestCase runs first, and its failure keeps the other tests from running.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "ExportTestNotes.h"
#include "Note.h"
#include "NoteExporter.h"

namespace {
// Failure has no separate channel: the caller gets a "<program failed: ...>" text in place of the
// output, and notices only because that text does not match what it looks for.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also ends here, because waitForFinished returns false when
    // nothing runs. The exit status comes before the exit code, which means nothing after a crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

/** Text of the page region given in points, or of whole pages when no region is given. */
QString pdfText(const QString &path, int firstPage = 0, int lastPage = 0, const QRect &region = {})
{
    QStringList arguments;
    // Pages count from 1, so 0 stands for the whole document, and lastPage matters only when
    // firstPage is set.
    if (firstPage > 0)
        arguments << QStringLiteral("-f") << QString::number(firstPage) << QStringLiteral("-l")
                  << QString::number(lastPage);
    // A default QRect is null and adds no crop. pdftotext measures the crop in pixels at 72 dpi
    // unless told otherwise, so one unit equals one point.
    if (!region.isNull())
        arguments << QStringLiteral("-x") << QString::number(region.x()) << QStringLiteral("-y")
                  << QString::number(region.y()) << QStringLiteral("-W") << QString::number(region.width())
                  << QStringLiteral("-H") << QString::number(region.height());
    // The dash sends the text to standard output, where run() collects it; without it pdftotext
    // would write a .txt file next to the PDF.
    arguments << path << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

int pageCount(const QString &path)
{
    const auto match
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), { path }));
    // -1 covers a missing or unreadable file too, since the failure text from run() has no page
    // line to match.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

/** Whether each text occurs after the previous one. */
// pdftotext renders any run of spaces as one.
bool inOrder(const QString &pdfText, const QStringList &pieces, QString *missing)
{
    // Only spaces are collapsed. Line breaks stay, so an expected piece such as "Speaker 1\n" also
    // demands that the line ends there.
    static const QRegularExpression spaces(QStringLiteral(" +"));
    const auto text = QString(pdfText).replace(spaces, QStringLiteral(" "));
    qsizetype from = 0;
    for (auto piece : pieces) {
        piece.replace(spaces, QStringLiteral(" "));
        const auto at = text.indexOf(piece, from);
        if (at < 0) {
            *missing = piece;
            return false;
        }
        // The next search starts behind this match, so a piece listed twice needs two occurrences:
        // in "a b a" the first "a" matches at 0 and the second is sought from 1 and found at 4.
        from = at + piece.size();
    }
    return true;
}

// Returns an empty path when the file cannot be opened, which the callers notice through a page
// count of -1 or an image of the wrong size. The QFile closes on return, so the bytes are flushed
// before a tool reads them.
QString savePdf(const QString &folder, const Note &note, const QString &name)
{
    const auto path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(NoteExporter::pdf(note, ExportTestNotes::now()));
    return path;
}
}

class NotePdfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
            "pdftotext is missing: run scripts/setup (poppler-utils)");
        QVERIFY(m_output.isValid());
    }

    void sectionsInOrder_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("expected");
        // Pieces that must not occur anywhere in the text, such as the headings of sections the
        // note should not show.
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("transcript, highlights, every task")
            << "full"
            << QStringList { "Budget review: Q3 & Q4 #plans", "July 9 · 14:05  ·  75:30  ·  English, Portuguese",
                   "TRANSCRIPT", "We looked at the budget", "HIGHLIGHTS", "•  Travel costs rose 10%",
                   "•  Invoices from the café are missing", "ACTIONS", "☐  Old idea in the trash",
                   "☐  Ask finance about #4 & #5", "☐  Send the café invoices", "☑  Book the review room" }
            << QStringList {};
        QTest::newRow("dialogue hides the transcript")
            << "dialogue"
            << QStringList { "Weekly planning", "January 20 · 08:30  ·  75:32", "CONVERSATION", "Speaker 1\n",
                   "Good morning everyone", "Dana  ·  01:02", "Thanks. one two", "Forty-two.", "Speaker 3  ·  01:30",
                   "Speaker 1  ·  75:30", "See you next week.", "HIGHLIGHTS", "ACTIONS", "☑  Share the agenda" }
            << QStringList { "TRANSCRIPT", "must not be shown", "Speaker 1  ·  00:00" };
        QTest::newRow("title only") << "minimal" << QStringList { "Quick thought", "March 3, 2024 · 09:15" }
                                    << QStringList { "CONVERSATION", "TRANSCRIPT", "HIGHLIGHTS", "ACTIONS" };
    }
    void sectionsInOrder()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        const auto note = fixture == u"full" ? ExportTestNotes::full()
            : fixture == u"dialogue"         ? ExportTestNotes::dialogue()
                                             : ExportTestNotes::minimal();
        // rendersPageImage writes the same names, full.pdf and dialogue.pdf, into this folder, so
        // the later test replaces the earlier file.
        const auto path = savePdf(QStringLiteral(QUIMBLY_TEST_OUTPUT), *note, fixture + QStringLiteral(".pdf"));
        QCOMPARE(pageCount(path), 1);
        // US Letter: 8.5 x 11 inches at 72 points per inch gives 612 x 792.
        QVERIFY(run(QStringLiteral("pdfinfo"), { path }).contains(QStringLiteral("612 x 792 pts")));
        const auto text = pdfText(path);
        QString missing;
        QVERIFY2(inOrder(text, expected, &missing), qPrintable(QStringLiteral("missing or out of order: ") + missing));
        // Each absent piece is searched alone from the start of the text, so its position does not
        // matter. Here missing only serves as the required output argument.
        for (const auto &piece : absent)
            QVERIFY2(!inOrder(text, { piece }, &missing), qPrintable(piece));
    }

    // An hour of speech spreads over many pages, keeps every word in order and never prints into the margins.
    void longTranscriptPaginates()
    {
        const int words = 60000;
        const auto note = ExportTestNotes::longTranscript(words);
        const auto path = savePdf(QStringLiteral(QUIMBLY_TEST_OUTPUT), *note, QStringLiteral("long.pdf"));
        const int pages = pageCount(path);
        // More than 60 pages for 60000 words means fewer than 1000 words a page on average, which
        // shows that the text really flows on.
        QVERIFY2(pages > 60, qPrintable(QString::number(pages)));

        const auto text = pdfText(path);
        int count = 0;
        bool ordered = true;
        // The match with zero-based number n must carry the digit n % 10, so match 23 must be
        // "word3". Losing a run of ten words would keep the digits in step, which is why the total
        // is compared as well.
        for (auto it = QRegularExpression(QStringLiteral("\\b[Ww]ord(\\d)\\b")).globalMatch(text); it.hasNext();
             ++count) {
            const auto digit = it.next().captured(1).toInt();
            // Once the order breaks, the later digits are likely to be off too, so only the first
            // mismatch is logged while counting goes on.
            if (ordered && digit != count % 10) {
                ordered = false;
                qWarning() << "word" << count << "out of order near" << it.peekNext().capturedStart();
            }
        }
        QCOMPARE(count, words);
        QVERIFY(ordered);

        // Every page carries text, and none of it lies in the 56 pt margins (less one point for glyph overhang).
        for (int page = 1; page <= pages; ++page)
            QVERIFY2(!pdfText(path, page, page).trimmed().isEmpty(), qPrintable(QString::number(page)));
        // Four strips, each 55 pt deep: the bottom one starts at 792 - 55 = 737 and the right one
        // at 612 - 55 = 557.
        const QList<QRect> margins { QRect(0, 0, 612, 55), QRect(0, 737, 612, 55), QRect(0, 0, 55, 792),
            QRect(557, 0, 55, 792) };
        // One call crops all pages alike. Trimming is needed because pdftotext ends each page with
        // a form feed, even when the strip is blank.
        for (const auto &margin : margins)
            QCOMPARE(pdfText(path, 1, pages, margin).trimmed(), QString());
    }

    // One page rendered to PNG in the build tree, so the layout can be looked at.
    void rendersPageImage_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("full") << "full";
        QTest::newRow("dialogue") << "dialogue";
    }
    void rendersPageImage()
    {
        QFETCH(QString, fixture);
        const auto note = fixture == u"full" ? ExportTestNotes::full() : ExportTestNotes::dialogue();
        const auto path = savePdf(QStringLiteral(QUIMBLY_TEST_OUTPUT), *note, fixture + QStringLiteral(".pdf"));
        const auto prefix = QStringLiteral(QUIMBLY_TEST_OUTPUT "/pdf-") + fixture;
        // The result of run() is not looked at; the size check on the loaded image follows
        // instead. -singlefile stops pdftoppm from adding a page number, so the output is exactly
        // the prefix plus ".png".
        run(QStringLiteral("pdftoppm"),
            { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-singlefile"),
                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path, prefix });
        const QImage image(prefix + QStringLiteral(".png"));
        // At 100 dpi, 612 x 792 pt becomes 612 * 100 / 72 = 850 by 792 * 100 / 72 = 1100 pixels.
        QCOMPARE(image.size(), QSize(850, 1100));
        // Ink starts at the top-left corner of the text rectangle, not above or left of it.
        const int margin = 56 * 100 / 72;
        // The margin comes to 77 pixels by integer division (5600 / 72), and the 2 pixels of slack
        // leave columns and rows 0 to 74 to scan. A grey value below 200 counts as ink, so faint
        // antialiasing passes.
        bool inkInMargin = false;
        for (int y = 0; y < image.height() && !inkInMargin; ++y)
            for (int x = 0; x < image.width() && !inkInMargin; ++x)
                if (x < margin - 2 || y < margin - 2)
                    inkInMargin = qGray(image.pixel(x, y)) < 200;
        QVERIFY(!inkInMargin);
    }

    // Covers the path savePdf skips: the name comes from fileName and exportPDF does the writing
    // itself. Its result converts to true only when there is an error to report.
    void exportWritesTheFile()
    {
        const auto note = ExportTestNotes::dialogue();
        const auto path = QDir(m_output.path()).filePath(NoteExporter::fileName(*note, QStringLiteral("pdf")));
        const auto error = NoteExporter::exportPDF(*note, path);
        QVERIFY2(!error, error ? qPrintable(error->message) : "");
        QCOMPARE(pageCount(path), 1);
        QVERIFY(pdfText(path).contains(QStringLiteral("Weekly planning")));
    }

    // Pages with no room for text inside their margins give no PDF, and nothing reaches the disk.
    void pageWithoutRoomGivesNoPdf()
    {
        const auto document = NoteExporter::document(*ExportTestNotes::full(), ExportTestNotes::now());
        // Two margins of 56 exceed the page side of 100 (100 - 112 = -12). In the next check 200 -
        // 2 * 20 leaves 160, so a small page alone is no reason to refuse.
        QVERIFY(NoteExporter::pdfData(*document, QSizeF(100, 100), 56).isEmpty());
        QVERIFY(!NoteExporter::pdfData(*document, QSizeF(200, 200), 20).isEmpty());
    }

    void unwritableFolderIsReported()
    {
        // The subfolder "missing" is never created, so the target cannot be opened for writing.
        const auto path = QDir(m_output.path()).filePath(QStringLiteral("missing/Quick thought.pdf"));
        const auto error = NoteExporter::exportPDF(*ExportTestNotes::minimal(), path);
        QVERIFY(error);
        QCOMPARE(error->kind, ExportError::Kind::folderNotWritable);
        QVERIFY(!QFile::exists(path));
    }

private:
    // Deleted with its contents when the test object goes away.
    QTemporaryDir m_output;
};

// Laying out a QTextDocument needs fonts, and so a GUI application object, which the guiless
// variant would not create.
QTEST_MAIN(NotePdfTest)
#include "NotePdfTest.moc"
