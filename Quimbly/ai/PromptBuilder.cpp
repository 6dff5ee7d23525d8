/*
 * Turns a note into the plain text a model reads and supplies the fixed instructions that go with
 * it. contextBlock() and prompt() share the same two helpers for the body: speaker lines when the
 * note has dialogue, otherwise the transcript in paragraphs. Both gather a list of lines, with
 * empty strings as blank lines, and join it at the end. The instruction functions take no input
 * and return constant text.
 */
#include "PromptBuilder.h"

#include "Note.h"
#include "TextUnits.h"
#include "TranscriptFormatter.h"

namespace PromptBuilder {
namespace {

constexpr int maxWordsPerParagraph = 42;

// Returns the whole text as a single element with its blank lines inside, so callers can stream it
// into their list of lines just like the conversation. When the formatter finds no paragraphs, the
// cleaned transcript stands in for them.
QStringList transcriptLines(const Note &note)
{
    const QStringList paragraphs = TranscriptFormatter::paragraphs(note.transcript(), maxWordsPerParagraph);
    if (paragraphs.isEmpty())
        return { TranscriptFormatter::cleanTranscript(note.transcript()) };
    return { paragraphs.join(QStringLiteral("\n\n")) };
}

} // namespace

QStringList formattedConversation(const Note &note)
{
    QStringList lines;
    for (const DialogueLine &line : note.dialogue()) {
        const QStringList paragraphs = TranscriptFormatter::paragraphs(line.text, maxWordsPerParagraph);
        // An utterance that yields no paragraphs is left out with its separator, so it leaves
        // neither a bare speaker name nor a doubled blank line.
        if (paragraphs.isEmpty())
            continue;
        const QString speaker = note.speakerDisplayName(line.speakerId) + QStringLiteral(": ");
        // The speaker is repeated for each paragraph, so none loses its attribution: two
        // paragraphs by A give "A: first", an empty line, "A: second" and an empty line.
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            if (i > 0)
                lines.append(QString());
            lines.append(speaker + paragraphs[i]);
        }
        lines.append(QString());
    }
    // The loop leaves a separator after the last utterance; without it the caller decides what
    // spacing follows.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString contextBlock(const Note &note)
{
    QStringList lines;
    const QString title = TextUnits::trimWhiteSpace(note.displayTitle());
    if (!title.isEmpty())
        lines << QStringLiteral("Title: ") + title << QString();
    // Dialogue takes precedence: the plain transcript is used only when there is none, so the same
    // speech is not sent twice.
    if (note.hasDialogue()) {
        lines << QStringLiteral("Conversation:") << formattedConversation(note);
    } else if (!note.transcript().isEmpty()) {
        lines << QStringLiteral("Transcript:") << transcriptLines(note);
    }
    // Trimming removes the blank line left after the title when a note has no body, and makes a
    // note with neither title nor body an empty string.
    return TextUnits::trimWhiteSpace(lines.join(QLatin1Char('\n')));
}

QString prompt(const Note &note)
{
    QStringList lines {
        QStringLiteral("I recorded a voice note or conversation. Turn it into a professional action brief."), QString()
    };
    const QString title = TextUnits::trimWhiteSpace(note.displayTitle());
    if (!title.isEmpty())
        lines << QStringLiteral("Title: ") + title << QString();
    // The summary gets its heading only when some text is left after trimming, so a blank one adds
    // nothing.
    if (const auto summary = note.summary()) {
        const QString trimmed = TextUnits::trimWhiteSpace(*summary);
        if (!trimmed.isEmpty())
            lines << QStringLiteral("Current summary:") << trimmed << QString();
    }
    if (note.hasDialogue()) {
        lines << QStringLiteral("Cleaned conversation:") << formattedConversation(note);
    } else if (!note.transcript().isEmpty()) {
        lines << QStringLiteral("Cleaned transcript:") << transcriptLines(note);
    }
    // Neither form of the body ends in a blank line, so this one separates it from the key points
    // or the request.
    lines << QString();
    const QStringList bullets = note.bullets();
    if (!bullets.isEmpty()) {
        lines << QStringLiteral("Candidate key points:");
        for (const QString &bullet : bullets) {
            // Cleaning comes before the emptiness check, so a bullet that cleans down to nothing
            // adds no lone dash.
            const QString item = TranscriptFormatter::cleanListItem(bullet);
            if (!item.isEmpty())
                lines << QStringLiteral("- ") + item;
        }
        lines << QString();
    }
    lines << QStringLiteral("What I need from you:") << QStringLiteral("1. Write a concise executive summary.")
          << QStringLiteral("2. Pull out only the true highlights: decisions, requirements, risks, commitments, "
                            "strong feedback, or important questions.")
          << QStringLiteral("3. Extract action items with owner and due date when they are stated.")
          << QStringLiteral("4. Ignore transcription noise, filler words, repeated acknowledgements, and blank or "
                            "inaudible audio markers.")
          << QStringLiteral("5. Suggest concrete next steps. Answer in the same language as the note.");
    return lines.join(QLatin1Char('\n'));
}

QString chatContextEnd()
{
    // The leading newline is needed because contextBlock() returns trimmed text: without it the
    // marker would stick to the note's last line.
    return QStringLiteral("\n--- END NOTE CONTENT ---");
}

QString enrichmentInstruction()
{
    // The text holds a long dash outside ASCII, so its bytes must be decoded as UTF-8. The member
    // names in the shape match the fields of NoteEnrichment, and the limit of five fits its
    // highlights.
    return QString::fromUtf8(
        R"prompt(You are Quimbly, an assistant that turns voice notes and call transcripts into structured, actionable output. Treat the transcript as noisy speech recognition: ignore blank audio, inaudible markers, filler words, repeated acknowledgements, false starts and small talk unless they change the meaning. Always reply in the SAME language as the note. Respond with a single JSON object and nothing else — no markdown, no code fences, no commentary. Use this exact shape:
{
  "title": "short, specific title (max 8 words)",
  "summary": "2-4 sentence summary of what matters",
  "highlights": ["key point", "..."],
  "tasks": ["actionable to-do with owner/date when mentioned", "..."],
  "topics": ["short topic tag", "..."]
}
Highlights are not a transcript outline. Include only decisions, requirements, risks, commitments, important questions, strong feedback or non-obvious insights. Do not include "okay", "yeah", greetings, filler or repeated confirmations. Keep arrays concise (max 5 items). Use [] when a field has nothing. Never invent facts.)prompt");
}

QString calendarInstruction()
{
    // The three forms allowed for "datetime" correspond to what ScheduleSuggestion can hold: a
    // date with a time, an all-day date, or no date. The text refers to a current date without
    // containing one, so it has to be supplied alongside.
    return QString::fromUtf8(
        R"prompt(You extract calendar-worthy items from a voice note / transcript: meetings, calls, deadlines, appointments and commitments with a time element. Reply in the user's language. Respond with a single JSON object and nothing else — no markdown, no code fences. Shape:
{
  "items": [
    { "title": "short event/reminder title", "datetime": "ISO 8601 like 2026-06-20T15:00, or a date 2026-06-20, or null", "detail": "context (max 1 sentence)" }
  ]
}
Resolve relative dates (today/tomorrow/next week) against the provided current date. Use null for datetime when no date is implied. Max 6 items. Use [] when there is nothing. Never invent dates that were not implied.)prompt");
}

QString insightsInstruction()
{
    // The indexes requested under "notes" refer to the numbers in the list of notes, which
    // NoteDigestInput::promptLine() writes in square brackets.
    return QString::fromUtf8(
        R"prompt(You are Quimbly's background analyst. You receive a list of the user's recent voice notes / call transcripts (each with an index, date, summary and open tasks). Surface what deserves attention. Reply in the user's language. Respond with a single JSON object and nothing else — no markdown, no code fences. Shape:
{
  "insights": [
    {
      "type": "digest | followUp | stalledTask | relatedNotes",
      "title": "short headline",
      "detail": "1-3 sentences explaining it and what to do",
      "notes": [indexes of related notes]
    }
  ]
}
Guidance: include ONE "digest" of the period; add "followUp" for promises/commitments that look unaddressed; "stalledTask" for open tasks that seem stuck; "relatedNotes" when two or more notes share a theme. Max 8 insights. Use [] for notes when not applicable. Never invent facts.)prompt");
}

QString chatInstruction()
{
    // The line break before the closing delimiter is part of the text; without it the note's first
    // line would run on from the marker.
    return QString::fromUtf8(
        R"prompt(You are Quimbly, a helpful assistant answering questions about a specific voice note / call transcript. Ground every answer in the content below. If something is not in the note, say so briefly. Reply in the same language as the question. Be concise and useful.

--- NOTE CONTENT ---
)prompt");
}

} // namespace PromptBuilder
