#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <QTimeZone>
#include <memory>
#include <optional>

#include "ExportError.h"

class Note;
class QTextDocument;

/**
 * The file forms of a note: Markdown and a paginated PDF, their proposed file names and the writing of the files.
 * Every function reads the note on the calling (main) thread and keeps no state. Building a PDF needs a
 * QGuiApplication for fonts.
 */
namespace NoteExporter {

/** US Letter in points, and the margin on every side. */
inline constexpr QSizeF pageSize { 612, 792 };
inline constexpr qreal pageMargin = 56;

/** The Markdown file text; it ends with a newline. */
[[nodiscard]] QString markdown(const Note &note, const QDateTime &now = QDateTime::currentDateTime(),
    const QTimeZone &zone = QTimeZone::systemTimeZone());
/** The styled document the PDF is laid out from, one paragraph style per kind of line. */
[[nodiscard]] std::unique_ptr<QTextDocument> document(const Note &note,
    const QDateTime &now = QDateTime::currentDateTime(), const QTimeZone &zone = QTimeZone::systemTimeZone());
/** The document on pages of the given size with the margin on every side; empty when it cannot be drawn. */
[[nodiscard]] QByteArray pdfData(QTextDocument &document, QSizeF size = pageSize, qreal margin = pageMargin);
/** The PDF bytes of the note; empty when it cannot be drawn. */
[[nodiscard]] QByteArray pdf(const Note &note, const QDateTime &now = QDateTime::currentDateTime(),
    const QTimeZone &zone = QTimeZone::systemTimeZone());
/**
 * The proposed file name: the display title trimmed, "Note" when blank, each character that file systems or
 * other desktops refuse (/ \ : ? % * | " < >) replaced by one space, then "." and the extension.
 */
[[nodiscard]] QString fileName(const Note &note, const QString &extension);

/**
 * Writes bytes to path through a temporary file in the same folder that replaces the target only once it is
 * complete, so a failure never leaves a partial file or damages one that was there.
 */
[[nodiscard]] std::optional<ExportError> writeFile(const QString &path, const QByteArray &bytes);
/** Writes the Markdown file (UTF-8) to path. */
[[nodiscard]] std::optional<ExportError> exportMarkdown(const Note &note, const QString &path);
/** Writes the PDF file to path; nothing is written when the PDF cannot be drawn. */
[[nodiscard]] std::optional<ExportError> exportPDF(const Note &note, const QString &path);

} // namespace NoteExporter
