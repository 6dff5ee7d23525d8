/*
 * Maps a note's members to the columns of its table. Most go through storedField() with a member
 * pointer, while transcript and dialogue have their own bind and read functions and expose the
 * flag that tells whether the note holds them. Those read functions fill a note from create()
 * without using the public setters, so they emit no signals and mark nothing changed.
 */
#include "NoteTable.h"

#include "Note.h"

const std::vector<TableColumn<Note>> &NoteTable::columns()
{
    static const std::vector<TableColumn<Note>> columns {
        storedField<Note, &Note::m_title>("title", "TEXT NOT NULL"),
        storedField<Note, &Record::m_createdAt>("created_at", "INTEGER NOT NULL"),
        storedField<Note, &Record::m_updatedAt>("updated_at", "INTEGER NOT NULL"),
        storedField<Note, &Note::m_speakerNames>("speaker_names", "TEXT NOT NULL"),
        storedField<Note, &Note::m_bullets>("bullets", "TEXT NOT NULL"),
        storedField<Note, &Note::m_summary>("summary", "TEXT"),
        storedField<Note, &Note::m_topics>("topics", "TEXT NOT NULL"),
        storedField<Note, &Note::m_detectedLanguage>("detected_language", "TEXT"),
        storedField<Note, &Note::m_detectedLanguages>("detected_languages", "TEXT NOT NULL"),
        storedField<Note, &Note::m_durationSeconds>("duration_seconds", "REAL NOT NULL"),
        storedField<Note, &Record::m_deletedAt>("deleted_at", "INTEGER"),
        storedField<Note, &Record::m_needsSync>("needs_sync", "INTEGER NOT NULL"),
        // The large columns come last, so that reading the others never walks their overflow pages. Only text that
        // is valid UTF-8 is taken: anything else would come back changed with the next save.
        {
            .name = "transcript",
            .definition = "TEXT NOT NULL",
            .bind
            = [](SqliteStatement &statement, int index, const Note &note) { statement.bind(index, note.m_transcript); },
            .read =
                [](const SqliteStatement &row, int index, Note &note, const IdentityMap &) {
                    auto transcript = row.exactText(index);
                    if (transcript)
                        note.m_transcript = std::move(*transcript);
                    // Moving the string out leaves the optional engaged, so this still tells
                    // whether the text could be read.
                    return transcript.has_value();
                },
            .loaded = [](const Note &note) -> bool & { return note.m_transcriptLoaded; },
        },
        {
            .name = "dialogue",
            .definition = "TEXT NOT NULL",
            .bind =
                [](SqliteStatement &statement, int index, const Note &note) {
                    // Uses storedDialogueJson() because dialogueJson() could start a load while
                    // the row is being bound.
                    const auto json = note.storedDialogueJson();
                    statement.bind(index, json.isEmpty() ? QByteArray("[]") : json);
                },
            .read =
                [](const SqliteStatement &row, int index, Note &note, const IdentityMap &) {
                    // Only takes over the bytes. JSON that does not decode still counts as read
                    // here and is reported once dialogue() needs it.
                    const auto json = row.exactBytes(index);
                    if (json)
                        note.setDialogueJson(*json);
                    return json.has_value();
                },
            .loaded = [](const Note &note) -> bool & { return note.m_dialogueLoaded; },
            .emptyValue = "'[]'",
        },
    };
    return columns;
}

Note *NoteTable::create(const QUuid &id)
{
    // The loaded flags start true, so a caller that skips the large columns must clear them, or
    // ensureBody() would not fetch the rest. The note has no parent; the caller takes it over.
    return new Note(id, {}, {}, {}, {});
}
