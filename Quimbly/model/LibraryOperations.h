#pragma once

class ModelContext;
class Note;
class ActionItem;

/**
 * What screens do to the library: trash, restore, permanent deletion, emptying the trash and erasing
 * everything. Each ends with one save; a failed save is reported by the context's saveFailed() and the change
 * goes out with the next one.
 */
namespace LibraryOperations {
void moveToTrash(ModelContext &context, Note *note);
void restore(ModelContext &context, Note *note);
/** Removes the note and its tasks. */
void deletePermanently(ModelContext &context, Note *note);
void moveToTrash(ModelContext &context, ActionItem *task);
void restore(ModelContext &context, ActionItem *task);
void deletePermanently(ModelContext &context, ActionItem *task);
/** Removes every trashed note (with its tasks); untrashed notes and all insights stay. */
void emptyTrash(ModelContext &context);
/** Removes every note, trashed or not, with their tasks; insights stay. */
void eraseLibrary(ModelContext &context);
} // namespace LibraryOperations
