#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "ExportError.h"

class Note;

/**
 * The ways a note leaves the app as text: the Markdown put on the clipboard (the same text for Notion and Slack)
 * and the e-mail draft handed to the desktop's mail application. Stateless; main thread only.
 */
namespace ShareService {

/** Longest draft URL handed to a mail application; one command-line argument on Linux holds at most 128 KiB. */
inline constexpr qsizetype maxDraftUrlLength = 100'000;

/** The clipboard Markdown: title, summary, highlights, tasks not in the trash, conversation or transcript. */
[[nodiscard]] QString markdown(const Note &note);
/** Puts markdown(note) on the clipboard as text/plain and text/markdown. Needs a QGuiApplication. */
void copyMarkdown(const Note &note);

/** The draft's subject: the display title. */
[[nodiscard]] QString emailSubject(const Note &note);
/** The draft's plain-text body: summary, highlights and open tasks, or the transcript when there are none. */
[[nodiscard]] QString emailBody(const Note &note);
/** The "mailto:" URL of the draft, every character outside the unreserved set percent-encoded. */
[[nodiscard]] QUrl draftUrl(const Note &note);
/** Opens the draft with the desktop's mail application. Needs a QGuiApplication. */
[[nodiscard]] std::optional<ExportError> draftEmail(const Note &note);

} // namespace ShareService
