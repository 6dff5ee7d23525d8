/*
 * Carries out the screens' actions through three helpers: one sets or clears a deletion date, one
 * removes a single record, and one removes the notes that fail a test. Trashing leaves the record
 * in the context, while removal takes it out.
 */
#include "LibraryOperations.h"

#include "ModelContext.h"

namespace LibraryOperations {

namespace {
void saveIgnoringFailure(ModelContext &context)
{
    // A failed save leaves the change pending in memory and the next successful save writes it; the context's
    // saveFailed() tells the window.
    (void)context.save();
}

// A valid date trashes and a null one restores. A null record does nothing, not even a save.
void markDeleted(ModelContext &context, Record *record, const QDateTime &deletedAt)
{
    if (!record)
        return;
    record->setDeletedAt(deletedAt);
    saveIgnoringFailure(context);
}

void removeRecord(ModelContext &context, Record *record)
{
    if (!record)
        return;
    context.remove(record);
    saveIgnoringFailure(context);
}

template <typename Keep> void removeNotes(ModelContext &context, Keep keep)
{
    FetchDescriptor<Note> doomed;
    // Holds keep by reference, so the descriptor must not outlive this call.
    doomed.predicate = [&keep](const Note &note) { return !keep(note); };
    for (auto *note : context.fetch(doomed))
        context.remove(note);
    saveIgnoringFailure(context);
}
}

void moveToTrash(ModelContext &context, Note *note)
{
    markDeleted(context, note, QDateTime::currentDateTimeUtc());
}
void restore(ModelContext &context, Note *note)
{
    // Only the note's own date is cleared, so a task that was trashed by itself stays in the
    // trash.
    markDeleted(context, note, {});
}
void deletePermanently(ModelContext &context, Note *note)
{
    removeRecord(context, note);
}
void moveToTrash(ModelContext &context, ActionItem *task)
{
    markDeleted(context, task, QDateTime::currentDateTimeUtc());
}
void restore(ModelContext &context, ActionItem *task)
{
    markDeleted(context, task, {});
}
void deletePermanently(ModelContext &context, ActionItem *task)
{
    removeRecord(context, task);
}

void emptyTrash(ModelContext &context)
{
    // Only notes are matched: a task trashed by itself under a note that is kept stays too.
    removeNotes(context, [](const Note &note) { return !note.deletedAt().isValid(); });
}

void eraseLibrary(ModelContext &context)
{
    removeNotes(context, [](const Note &) { return false; });
}

} // namespace LibraryOperations
