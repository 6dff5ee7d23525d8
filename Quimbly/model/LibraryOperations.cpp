#include "LibraryOperations.h"

#include "ModelContext.h"

namespace LibraryOperations {

namespace {
void saveIgnoringFailure(ModelContext &context)
{
    // A failed save leaves the change pending in memory; the next successful save writes it.
    (void)context.save();
}
}

void moveToTrash(ModelContext &context, Note *note)
{
    if (!note)
        return;
    note->setDeletedAt(QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(context);
}

void restore(ModelContext &context, Note *note)
{
    if (!note)
        return;
    note->setDeletedAt({});
    saveIgnoringFailure(context);
}

void deletePermanently(ModelContext &context, Note *note)
{
    if (!note)
        return;
    context.remove(note);
    saveIgnoringFailure(context);
}

void moveToTrash(ModelContext &context, ActionItem *task)
{
    if (!task)
        return;
    task->setDeletedAt(QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(context);
}

void restore(ModelContext &context, ActionItem *task)
{
    if (!task)
        return;
    task->setDeletedAt({});
    saveIgnoringFailure(context);
}

void deletePermanently(ModelContext &context, ActionItem *task)
{
    if (!task)
        return;
    context.remove(task);
    saveIgnoringFailure(context);
}

void emptyTrash(ModelContext &context)
{
    FetchDescriptor<Note> trashedNotes;
    trashedNotes.predicate = [](const Note &note) { return note.deletedAt().isValid(); };
    const auto trashed = context.fetch(trashedNotes);
    for (auto *note : trashed)
        context.remove(note);
    saveIgnoringFailure(context);
}

void eraseLibrary(ModelContext &context)
{
    const auto notes = context.fetch<Note>();
    for (auto *note : notes)
        context.remove(note);
    saveIgnoringFailure(context);
}

} // namespace LibraryOperations
