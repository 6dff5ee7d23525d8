#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

/** One note as the background analyst sees it. */
struct NoteDigestInput {
    QString id; ///< the note's id, upper-case canonical text
    int index = 0; ///< position in the analysed list, from 0
    QString title;
    QDateTime date;
    QString summary;
    QStringList openTasks;

    /** "[index] (yyyy-MM-dd in UTC) title", then the summary and open-task lines when there are any. */
    [[nodiscard]] QString promptLine() const;
};
