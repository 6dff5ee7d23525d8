/*
 * Turns a note into Markdown for the clipboard and into a mailto draft for the mail application.
 * Both text builders gather lines in a list, leave out empty sections together with their
 * headings, and join what remains. The clipboard path sends one Markdown string out under two
 * formats. The draft path runs from subject and body through percent-encoding to one URL, which is
 * checked for validity and length before the desktop is asked to open it.
 */
#include "ShareService.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>

#include "ActionItem.h"
#include "ExportFormatting.h"
#include "Note.h"
#include "SharingLog.h"

namespace ShareService {

QString markdown(const Note &note)
{
    QStringList lines;
    lines << QStringLiteral("# ") + note.displayTitle() << QString();
    if (const auto summary = note.summary(); summary && !summary->isEmpty())
        lines << QStringLiteral("## Summary") << *summary << QString();
    // The empty string after each section becomes a blank line between it and the next heading
    // once the list is joined.
    if (!note.bullets().isEmpty()) {
        lines << QStringLiteral("## Highlights");
        for (const auto &bullet : note.bullets())
            lines << QStringLiteral("- ") + bullet;
        lines << QString();
    }
    // Tasks are collected before their heading is written, so a note whose tasks are all in the
    // trash gets no "## Tasks".
    QStringList tasks;
    for (const auto *task : note.actions())
        if (!task->isTrashed())
            tasks << (task->isDone() ? QStringLiteral("- [x] ") : QStringLiteral("- [ ] ")) + task->text();
    if (!tasks.isEmpty())
        lines << QStringLiteral("## Tasks") << tasks << QString();
    // Dialogue wins over the plain transcript; a note with both shows only the speaker-labelled
    // lines.
    if (note.hasDialogue()) {
        lines << QStringLiteral("## Conversation");
        for (const auto &line : note.dialogue())
            lines << QStringLiteral("**") + note.speakerDisplayName(line.speakerId) + QStringLiteral(":** ")
                    + ExportFormatting::dialogueText(line);
    } else if (!note.transcript().isEmpty()) {
        lines << QStringLiteral("## Transcript") << note.formattedTranscript();
    }
    // Trimming drops the separator left by the last section: a note with only the title "Standup"
    // joins to "# Standup\n" and returns "# Standup".
    return lines.join(u'\n').trimmed();
}

void copyMarkdown(const Note &note)
{
    const auto text = markdown(note);
    auto *mime = new QMimeData;
    mime->setText(text);
    mime->setData(QStringLiteral("text/markdown"), text.toUtf8());
    // The clipboard takes ownership of the QMimeData, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

QString emailSubject(const Note &note)
{
    return note.displayTitle();
}

QString emailBody(const Note &note)
{
    QStringList lines;
    if (const auto summary = note.summary(); summary && !summary->isEmpty())
        lines << *summary << QString();
    if (!note.bullets().isEmpty()) {
        lines << QStringLiteral("Highlights:");
        for (const auto &bullet : note.bullets())
            lines << QStringLiteral("\u2022 ") + bullet;
        lines << QString();
    }
    // Unlike the Markdown, the mail leaves out finished tasks too; if none are open, the heading
    // goes as well.
    QStringList open;
    for (const auto *task : note.actions())
        if (!task->isTrashed() && !task->isDone())
            open << QStringLiteral("\u2022 ") + task->text();
    if (!open.isEmpty())
        lines << QStringLiteral("Tasks:") << open;
    // A note with only finished or trashed tasks and no summary or highlights also ends up here.
    if (lines.isEmpty())
        return note.formattedTranscript();
    return lines.join(u'\n');
}

// Encoding each value separately keeps its characters apart from the "&" and "=" that divide the
// fields: the subject "Q&A + notes" becomes "Q%26A%20%2B%20notes".
QUrl draftUrl(const Note &note)
{
    // Percent-encode everything but the unreserved characters ourselves: a query builder would leave "+" (read as
    // a space by some mail applications) and the sub-delimiters as they are.
    const auto query = QByteArrayLiteral("subject=") + QUrl::toPercentEncoding(emailSubject(note))
        + QByteArrayLiteral("&body=") + QUrl::toPercentEncoding(emailBody(note));
    return QUrl::fromEncoded(QByteArrayLiteral("mailto:?") + query, QUrl::StrictMode);
}

std::optional<ExportError> draftEmail(const Note &note)
{
    const auto url = draftUrl(note);
    if (!url.isValid())
        return ExportError::make(ExportError::Kind::noMailHandler);
    // The limit applies to the encoded form, which can be much longer than the text: one "•" is
    // three UTF-8 bytes and takes nine characters, "%E2%80%A2".
    if (url.toEncoded().size() > maxDraftUrlLength)
        return ExportError::make(ExportError::Kind::draftTooLong);
    if (!QDesktopServices::openUrl(url)) {
        qCWarning(lcSharing) << "no application opened the e-mail draft";
        return ExportError::make(ExportError::Kind::noMailHandler);
    }
    return std::nullopt;
}

} // namespace ShareService
