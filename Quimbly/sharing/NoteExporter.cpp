/*
 * Turns a note into Markdown text or a paginated PDF and writes either to disk. Both forms walk
 * the note in the same order: title, metadata, dialogue or else transcript, highlights, actions.
 * The PDF path first builds a styled text document, then paints it line by line onto pages held in
 * memory. Both exports end in one file writer that replaces the target on commit, and failures
 * come back as a value, with no value meaning success.
 */
#include "NoteExporter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cerrno>
#include <cstring>

#include "ActionItem.h"
#include "ExportFormatting.h"
#include "Note.h"
#include "SharingLog.h"

namespace {

// Shared by the Markdown and PDF forms, so their section names cannot drift apart.
const QString conversationHeading = QStringLiteral("Conversation");
const QString transcriptHeading = QStringLiteral("Transcript");
const QString highlightsHeading = QStringLiteral("Highlights");
const QString actionsHeading = QStringLiteral("Actions");

// The interface font where installed, so printed notes look like the app.
QString fontFamily()
{
    // Looked up on the first call and kept, since append asks for the family for each paragraph.
    // The first installed name in the list wins.
    static const QString family = [] {
        const auto families = QFontDatabase::families();
        for (const auto *preferred : { "Inter", "Cantarell", "DejaVu Sans" })
            if (families.contains(QLatin1String(preferred)))
                return QString::fromLatin1(preferred);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

// Paper has no appearance: label and secondary label are the light appearance's ink.
const QColor labelColor(0x1D, 0x1D, 0x1F);
const QColor secondaryLabelColor(0x6E, 0x6E, 0x73);

// Sizes and distances are in points, which holds because the PDF is laid out at 72 units per inch.
// A line spacing of 0 keeps the font's normal spacing.
struct ParagraphStyle {
    qreal pointSize;
    QFont::Weight weight;
    QColor color;
    qreal lineSpacing;
    qreal spaceBefore;
    qreal spaceAfter;
};

const ParagraphStyle titleStyle { 24, QFont::Bold, labelColor, 0, 0, 4 };
const ParagraphStyle captionStyle { 11, QFont::Normal, secondaryLabelColor, 0, 0, 0 };
const ParagraphStyle spacerStyle { 6, QFont::Normal, labelColor, 0, 0, 0 };
const ParagraphStyle headingStyle { 11, QFont::DemiBold, secondaryLabelColor, 0, 14, 6 };
const ParagraphStyle speakerStyle { 12, QFont::DemiBold, labelColor, 0, 8, 0 };
const ParagraphStyle bodyStyle { 12, QFont::Normal, labelColor, 3, 0, 0 };

/** Appends paragraphs to a document; text holding "\n" becomes several paragraphs of the same style. */
class DocumentBuilder {
public:
    // The cursor keeps working on this document, so the document must outlive the builder.
    explicit DocumentBuilder(QTextDocument &document)
        : m_cursor(&document)
    {
    }

    void title(const QString &text) { append(text, titleStyle); }
    void caption(const QString &text) { append(text, captionStyle); }
    void spacer() { append(QString(), spacerStyle); }
    // Capitals are applied here, not in the shared constants, because Markdown prints the same
    // headings in mixed case.
    void heading(const QString &text) { append(text.toUpper(), headingStyle); }
    void speaker(const QString &text) { append(text, speakerStyle); }
    void body(const QString &text) { append(text, bodyStyle); }

private:
    // Paragraphs are added strictly in call order at the cursor. An empty text still yields a
    // paragraph, which is how the spacer takes up height.
    void append(const QString &text, const ParagraphStyle &style)
    {
        QTextBlockFormat block;
        block.setTopMargin(style.spaceBefore);
        block.setBottomMargin(style.spaceAfter);
        if (style.lineSpacing > 0)
            block.setLineHeight(style.lineSpacing, QTextBlockFormat::LineDistanceHeight);
        QTextCharFormat character;
        QFont font(fontFamily());
        // Contextual alternates (such as the raised colon between digits) would be glyphs without a character in
        // the PDF: copying or searching "14:05" would find "14 05".
        font.setStyleStrategy(QFont::PreferNoShaping);
        font.setPointSizeF(style.pointSize);
        font.setWeight(style.weight);
        character.setFont(font);
        character.setForeground(style.color);

        if (m_first) {
            // The document starts with one empty paragraph: style it rather than leave it above the title.
            m_cursor.setBlockFormat(block);
            // The block's own character format sets the height of a paragraph without text, so it
            // is needed as well as the format given to the inserted text.
            m_cursor.setBlockCharFormat(character);
            m_first = false;
        } else {
            m_cursor.insertBlock(block, character);
        }
        m_cursor.insertText(text, character);
    }

    QTextCursor m_cursor;
    bool m_first = true;
};

// The mark includes its trailing spaces, so callers append the task text directly.
QString checkbox(const ActionItem &task, bool markdown)
{
    if (markdown)
        return task.isDone() ? QStringLiteral("- [x] ") : QStringLiteral("- [ ] ");
    return task.isDone() ? QStringLiteral("\u2611  ") : QStringLiteral("\u2610  ");
}

// An error of 0, meaning no system call reported a cause, falls through to the general write
// failure.
ExportError::Kind failureKind(int error)
{
    // A file size limit (EFBIG) and a quota (EDQUOT) are, for the user, the same as a full disk.
    return error == ENOSPC || error == EFBIG || error == EDQUOT ? ExportError::Kind::diskFull
                                                                : ExportError::Kind::writeFailed;
}

} // namespace

namespace NoteExporter {

// The empty strings added after headings and paragraphs become blank lines when joined, which
// Markdown needs to keep blocks apart. List entries get one only after the last, so each list
// stays together.
QString markdown(const Note &note, const QDateTime &now, const QTimeZone &zone)
{
    QStringList lines;
    lines << QStringLiteral("# ") + note.displayTitle() << QString();
    const auto meta = ExportFormatting::metadata(note, now, zone);
    if (!meta.isEmpty())
        lines << QStringLiteral("_") + meta + QStringLiteral("_") << QString();

    if (note.hasDialogue()) {
        lines << QStringLiteral("## ") + conversationHeading << QString();
        for (const auto &line : note.dialogue()) {
            auto entry = QStringLiteral("**") + note.speakerDisplayName(line.speakerId) + QStringLiteral("**");
            // A line starting at 0 gets no time stamp; one starting at 65 seconds reads "**Name**
            // (01:05): text".
            if (line.start > 0)
                entry += QStringLiteral(" (") + ExportFormatting::timeStamp(line.start) + QStringLiteral(")");
            lines << entry + QStringLiteral(": ") + ExportFormatting::dialogueText(line) << QString();
        }
    } else if (!note.transcript().isEmpty()) {
        lines << QStringLiteral("## ") + transcriptHeading << QString() << note.formattedTranscript() << QString();
    }

    if (!note.bullets().isEmpty()) {
        lines << QStringLiteral("## ") + highlightsHeading << QString();
        for (const auto &bullet : note.bullets())
            lines << QStringLiteral("- ") + bullet;
        lines << QString();
    }

    if (!note.actions().isEmpty()) {
        lines << QStringLiteral("## ") + actionsHeading << QString();
        for (const auto *task : note.sortedActions())
            lines << checkbox(*task, true) + task->text();
        lines << QString();
    }
    return lines.join(u'\n');
}

// Mirrors the section order of the Markdown form; a section added to one needs adding to the
// other.
std::unique_ptr<QTextDocument> document(const Note &note, const QDateTime &now, const QTimeZone &zone)
{
    auto document = std::make_unique<QTextDocument>();
    // The page margin is applied while painting, so a margin in the document would be added on top
    // of it.
    document->setDocumentMargin(0);
    // Layout is the long part of a big export; nothing here needs undo.
    document->setUndoRedoEnabled(false);
    DocumentBuilder add(*document);

    add.title(note.displayTitle());
    const auto meta = ExportFormatting::metadata(note, now, zone);
    if (!meta.isEmpty())
        add.caption(meta);
    add.spacer();

    // Dialogue takes precedence: the transcript is printed only when there is none.
    if (note.hasDialogue()) {
        add.heading(conversationHeading);
        for (const auto &line : note.dialogue()) {
            auto name = note.speakerDisplayName(line.speakerId);
            if (line.start > 0)
                name += QStringLiteral("  \u00B7  ") + ExportFormatting::timeStamp(line.start);
            add.speaker(name);
            add.body(ExportFormatting::dialogueText(line));
        }
        add.spacer();
    } else if (!note.transcript().isEmpty()) {
        add.heading(transcriptHeading);
        add.body(note.formattedTranscript());
        add.spacer();
    }

    if (!note.bullets().isEmpty()) {
        add.heading(highlightsHeading);
        for (const auto &bullet : note.bullets())
            add.body(QStringLiteral("\u2022  ") + bullet);
        add.spacer();
    }

    if (!note.actions().isEmpty()) {
        add.heading(actionsHeading);
        for (const auto *task : note.sortedActions())
            add.body(checkbox(*task, false) + task->text());
    }
    return document;
}

// Returns the finished PDF, or an empty array on any failure. The given document is changed on the
// way: its page size and its layout's paint device are set for this output.
QByteArray pdfData(QTextDocument &document, QSizeF size, qreal margin)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    // Margins come off both sides: a 600 by 800 page with a margin of 50 leaves 500 by 700 for
    // text. A margin that leaves no room is refused before anything is painted.
    const QSizeF textSize(size.width() - 2 * margin, size.height() - 2 * margin);
    if (textSize.width() <= 0 || textSize.height() <= 0)
        return {};

    QPdfWriter writer(&buffer);
    // One device unit per point, so the document's point sizes and the page geometry share units.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(size, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    writer.setCreator(QStringLiteral("Quimbly"));
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));

    // Set before the pages are counted, so text is measured with the metrics of the device that
    // will draw it.
    document.documentLayout()->setPaintDevice(&writer);
    // With a page height set the layout moves each line that would cross a page boundary onto the next page.
    document.setPageSize(textSize);
    // Read after the page size is set, because the count depends on it.
    const int pages = document.pageCount();

    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    // Each line is drawn on the one page its top lies on. Drawing whole blocks under a clip would put the clipped
    // lines into the page's text too, where search and copying would find them twice.
    auto block = document.begin();
    for (int page = 0; page < pages; ++page) {
        // The writer begins with a page already open, so a new one is requested from the second
        // onwards.
        if (page > 0 && !writer.newPage())
            return {};
        // The document is one continuous column, and each page shows the slice from top up to, but
        // not including, bottom.
        const qreal top = page * textSize.height();
        const qreal bottom = top + textSize.height();
        painter.save();
        // Moves the slice to the page's text area. With a text height of 700 and a margin of 50,
        // the second page shifts by -650, so document position 700 lands at 50.
        painter.translate(margin, margin - top);
        // Begins at the first block not yet finished, so earlier pages are not walked again.
        for (auto candidate = block; candidate.isValid(); candidate = candidate.next()) {
            const auto *layout = candidate.layout();
            const auto origin = layout->position();
            // Blocks run downwards, so the rest lie on later pages too. This block stays the
            // starting point for the next page.
            if (origin.y() >= bottom)
                break;
            bool continuesOnNextPage = false;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const auto line = layout->lineAt(i);
                const qreal lineTop = origin.y() + line.y();
                if (lineTop >= bottom) {
                    continuesOnNextPage = true;
                    break;
                }
                // In a block carried over from the page before, the lines above top were already
                // drawn there.
                if (lineTop >= top)
                    line.draw(&painter, origin);
            }
            if (continuesOnNextPage)
                break;
            // Advanced only once the block's last line has been reached; a block that continues is
            // visited again on the next page.
            block = candidate.next();
        }
        painter.restore();
    }
    // Ending the painter completes the PDF in the buffer, so it has to come before the bytes are
    // returned.
    if (!painter.end())
        return {};
    buffer.close();
    return bytes;
}

QByteArray pdf(const Note &note, const QDateTime &now, const QTimeZone &zone)
{
    auto styled = document(note, now, zone);
    // Must precede rendering, which copies this title into the PDF's properties.
    styled->setMetaInformation(QTextDocument::DocumentTitle, note.displayTitle());
    return pdfData(*styled);
}

// Replaces characters that file systems or shells commonly reject with one space each, so "Plan
// A/B" becomes "Plan A B". A blank title falls back to "Note".
QString fileName(const Note &note, const QString &extension)
{
    auto base = note.displayTitle().trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Note");
    for (auto &character : base) {
        switch (character.unicode()) {
        case u'/':
        case u'\\':
        case u':':
        case u'?':
        case u'%':
        case u'*':
        case u'|':
        case u'"':
        case u'<':
        case u'>':
            character = u' ';
            break;
        default:
            break;
        }
    }
    return base + u'.' + extension;
}

// Returns nothing on success. The bytes go to a temporary file that takes the target's place at
// commit, so an earlier export survives a failed one.
std::optional<ExportError> writeFile(const QString &path, const QByteArray &bytes)
{
    const auto name = QFileInfo(path).fileName();
    QSaveFile file(path);
    // Writing straight into the target would leave half a file behind on failure.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSharing) << "cannot create a file in" << QFileInfo(path).absolutePath() << file.errorString();
        return ExportError::make(ExportError::Kind::folderNotWritable, name);
    }
    // Cleared first so that a leftover value from an unrelated call cannot be mistaken for a full
    // disk.
    errno = 0;
    const auto written = file.write(bytes);
    // A short write counts as failure. Flushing pushes buffered bytes to the system now, while the
    // error code can still be read.
    const bool flushed = written == bytes.size() && file.flush();
    // Saved at once, because logging and cancelling may overwrite it.
    const int writeErrno = errno;
    if (!flushed) {
        qCWarning(lcSharing) << "writing" << name << "failed:" << qt_error_string(writeErrno);
        // Cancelling makes the commit drop the temporary file and leave the target alone.
        file.cancelWriting();
        (void)file.commit();
        return ExportError::make(failureKind(writeErrno), name);
    }
    // Committing can still fail, for instance while renaming over the target, so its error is
    // captured afresh.
    errno = 0;
    if (!file.commit()) {
        const int commitErrno = errno;
        qCWarning(lcSharing) << "saving" << name << "failed:" << file.errorString();
        return ExportError::make(failureKind(commitErrno), name);
    }
    return std::nullopt;
}

std::optional<ExportError> exportMarkdown(const Note &note, const QString &path)
{
    return writeFile(path, markdown(note).toUtf8());
}

std::optional<ExportError> exportPDF(const Note &note, const QString &path)
{
    // An empty result means rendering failed; returning here leaves any existing file at the path
    // untouched.
    const auto bytes = pdf(note);
    if (bytes.isEmpty())
        return ExportError::make(ExportError::Kind::renderFailed);
    return writeFile(path, bytes);
}

} // namespace NoteExporter
