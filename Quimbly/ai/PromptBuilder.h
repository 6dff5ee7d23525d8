#pragma once

#include <QString>
#include <QStringList>

class Note;

/**
 * Everything the app says to a model: the note as models see it, the hand-off action brief and the fixed
 * instructions. Reads the note, so it runs where the note may be read (the main thread).
 */
namespace PromptBuilder {

/** The note's speaker lines, a blank line between utterances and between the paragraphs of one. */
[[nodiscard]] QStringList formattedConversation(const Note &note);
/** The title and the conversation or transcript; summary, highlights, tasks and topics are left out. */
[[nodiscard]] QString contextBlock(const Note &note);
/** A self-contained brief for another AI application. */
[[nodiscard]] QString prompt(const Note &note);

[[nodiscard]] QString enrichmentInstruction();
[[nodiscard]] QString calendarInstruction();
[[nodiscard]] QString insightsInstruction();
/** Ends with the opening marker and a newline; the note context follows it directly. */
[[nodiscard]] QString chatInstruction();
/** What closes the note context in the chat's system message. */
[[nodiscard]] QString chatContextEnd();

} // namespace PromptBuilder
