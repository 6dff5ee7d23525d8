/*
 * Renders a note as prompt text; date and title are filled in together, so a "%2" inside a title
 * stays as written.
 */
#include "NoteDigestInput.h"

QString NoteDigestInput::promptLine() const
{
    QString line = QStringLiteral("[%1] (%2) %3").arg(index).arg(date.toUTC().toString(Qt::ISODate).left(10), title);
    if (!summary.isEmpty())
        line += QStringLiteral("\n    summary: ") + summary;
    if (!openTasks.isEmpty())
        line += QStringLiteral("\n    open tasks: ") + openTasks.join(QStringLiteral("; "));
    return line;
}
