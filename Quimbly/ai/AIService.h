#pragma once

#include "AIChatMessage.h"
#include "AIClient.h"
#include "InsightDraft.h"
#include "NoteDigestInput.h"
#include "NoteEnrichment.h"
#include "ScheduleSuggestion.h"

#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcoroasyncgenerator.h>
#include <qcoro/qcorotask.h>

class Note;

/**
 * The one way the app asks a model for something. Each operation reads the note on the calling (main)
 * thread before its first suspension, picks the active provider and reads its key without blocking, sends the
 * fixed prompts, records the tokens spent and parses the reply. Failures are AIError values; a keyring that
 * cannot be read is keyStoreUnavailable, not missingKey.
 */
namespace AIService {

/** How an enrichment is written into a note. */
enum class EnrichmentMode {
    automatic, ///< after a new recording: title, summary, topics, highlights and new tasks
    summarize, ///< summary, topics and highlights; the title only when the note has none
    tasksOnly, ///< new tasks only
};

/**
 * A client for the active provider with its stored key and model; none without a usable key. Suspends while the
 * key is read; an unreachable or locked keyring throws AIError::keyStoreUnavailable.
 */
[[nodiscard]] QCoro::Task<std::optional<AIClient>> activeClient();

[[nodiscard]] QCoro::Task<NoteEnrichment> enrich(const Note &note);
[[nodiscard]] QCoro::Task<QList<ScheduleSuggestion>> suggestSchedule(const Note &note);
[[nodiscard]] QCoro::Task<QList<InsightDraft>> analyzeNotes(const QList<NoteDigestInput> &inputs);
/**
 * The answer to a question about the note, piece by piece. `history` holds the earlier user and assistant
 * turns, oldest first. The provider is chosen when reading starts; dropping the stream cancels the request.
 */
[[nodiscard]] QCoro::AsyncGenerator<QString> chat(
    const Note &note, const QList<AIChatMessage> &history, const QString &question);

/** The conversations the operations send (exposed so callers and tests see exactly what goes out). */
[[nodiscard]] QList<AIChatMessage> enrichmentMessages(const Note &note);
[[nodiscard]] QList<AIChatMessage> scheduleMessages(const Note &note, const QDateTime &now);
[[nodiscard]] QList<AIChatMessage> analysisMessages(const QList<NoteDigestInput> &inputs);
[[nodiscard]] QList<AIChatMessage> chatMessages(
    const Note &note, const QList<AIChatMessage> &history, const QString &question);
/** A streamed chat's token estimate: all characters sent plus those of the answer, divided by four. */
[[nodiscard]] qint64 chatTokenEstimate(const QList<AIChatMessage> &sent, const QString &answer);

/**
 * Writes an enrichment into the note by the mode's rules, adds tasks whose text no action of the note
 * (trashed ones included) has exactly, stamps updatedAt and saves the note's store (a failed save is left
 * for the next one). Values the enrichment leaves empty never clear the note's.
 */
void applyEnrichment(Note &note, const NoteEnrichment &enrichment, EnrichmentMode mode);

/**
 * Enriches the note and applies the result. Ends quietly when the note is gone by then. Failures of the
 * automatic mode are dropped (the note stays as it was); the other modes rethrow them for the screen.
 */
QCoro::Task<> enrichAndApply(Note *note, EnrichmentMode mode);

} // namespace AIService
