#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class Note;

/** Notes the export tests share; each owns its tasks. Times are local, so labels do not depend on the zone. */
namespace ExportTestNotes {

/** The moment the golden files were "read" at: a later year than the notes were made in. */
QDateTime now();
/** Title only: no summary, highlights, tasks, dialogue or transcript. */
std::unique_ptr<Note> minimal();
/** Summary, highlights, a transcript, duration and two languages, tasks open, done and in the trash. */
std::unique_ptr<Note> full();
/** Three speakers (one renamed) with lines at 0 s and 61.6 s, highlights, only a done task, and a transcript. */
std::unique_ptr<Note> dialogue();
/** A plain transcript of the given number of words, in sentences of twelve. */
std::unique_ptr<Note> longTranscript(int words);
/** Text of a golden file in tests/data/sharing. */
QString golden(const QString &name);

} // namespace ExportTestNotes
