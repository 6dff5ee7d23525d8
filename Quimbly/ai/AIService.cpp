/*
 * Runs the AI operations on notes: enrichment, calendar suggestions, analysis of several notes and
 * streamed chat. Each operation builds its messages from the note before anything suspends, then
 * picks a provider, reads that provider's key, sends the request, records token use and hands the
 * reply to AIResponseParser. The coroutines take their messages by value, so they do not depend on
 * the note or the caller's lists once started. applyEnrichment() writes a result back to a note,
 * and enrichAndApply() joins both halves while allowing for the note's deletion in between.
 */
#include "AIService.h"
#include "AILog.h"

#include "AIError.h"
#include "AIPreferences.h"
#include "AIResponseParser.h"
#include "AIUsageStore.h"
#include "ActionItem.h"
#include "KeychainStore.h"
#include "ModelContext.h"
#include "Note.h"
#include "PromptBuilder.h"
#include "TextUnits.h"

#include <QLoggingCategory>
#include <QPointer>

namespace AIService {
namespace {

using Role = AIChatMessage::Role;

struct Call {
    double temperature;
    int maxTokens;
};
// Calendar extraction runs at the lowest temperature and chat at the highest. The second value
// caps the length of the answer in tokens.
constexpr Call enrichCall { 0.2, 1300 };
constexpr Call scheduleCall { 0.1, 800 };
constexpr Call analysisCall { 0.3, 1600 };
constexpr Call chatCall { 0.5, 1024 };

/** Sends the conversation and records the tokens the provider reported; returns the answer text. */
QCoro::Task<QString> completeAndRecord(AIClient client, QList<AIChatMessage> messages, Call call)
{
    const AICompletion completion = co_await client.complete(messages, call.temperature, call.maxTokens);
    // Reached only when the request succeeded; a call that throws records no tokens.
    AIUsageStore::add(completion.inputTokens + completion.outputTokens, client.provider);
    co_return completion.text;
}

/**
 * The provider an operation uses. Which providers have a key is known without asking the store, except for the
 * first time; when even that could not be read, the store's failure is the error rather than a missing key.
 */
QCoro::Task<AIProvider> requireProvider()
{
    co_await AIPreferences::ensureLoaded();
    // Checked before the store's failure, so keys known from an earlier read still serve when the
    // latest read failed.
    if (const auto provider = AIPreferences::active())
        co_return *provider;
    if (const auto failure = AIPreferences::storeFailure())
        throw *failure;
    throw AIError::missingKey();
}

/** Reads the provider's key, the one wait for the store per operation; none when the key has gone meanwhile. */
QCoro::Task<std::optional<AIClient>> clientFor(AIProvider provider)
{
    const auto key = co_await KeychainStore::get(AIProviders::id(provider));
    if (!key || key->isEmpty()) {
        // Makes active() pass over this provider from the next operation on. The current operation
        // does not switch to another provider; it ends without a client.
        AIPreferences::keyNotFound(provider);
        co_return std::nullopt;
    }
    co_return AIClient(provider, *key, AIPreferences::model(provider));
}

// Turns the missing client into an error, for operations that have already settled on a provider.
QCoro::Task<AIClient> requireClient(AIProvider provider)
{
    auto client = co_await clientFor(provider);
    if (!client)
        throw AIError::missingKey();
    co_return *client;
}

QCoro::Task<NoteEnrichment> enrichWith(QList<AIChatMessage> messages, bool contextIsEmpty)
{
    const AIProvider provider = co_await requireProvider();
    // Comes after the provider check, so a missing key is reported first even for an empty note,
    // and before the key is read, so an empty note costs neither a store access nor a request.
    if (contextIsEmpty)
        throw AIError::emptyCompletion();
    const AIClient client = co_await requireClient(provider);
    const QString reply = co_await completeAndRecord(client, messages, enrichCall);
    co_return AIResponseParser::enrichment(reply);
}

QCoro::Task<QList<ScheduleSuggestion>> scheduleWith(QList<AIChatMessage> messages, bool contextIsEmpty)
{
    const AIProvider provider = co_await requireProvider();
    // Nothing to read means nothing to suggest, so this is an empty result and not an error as in
    // enrichWith().
    if (contextIsEmpty)
        co_return QList<ScheduleSuggestion>();
    const AIClient client = co_await requireClient(provider);
    const QString reply = co_await completeAndRecord(client, messages, scheduleCall);
    co_return AIResponseParser::scheduleItems(reply);
}

QCoro::Task<QList<InsightDraft>> analyzeWith(QList<AIChatMessage> messages, bool noInputs)
{
    const AIProvider provider = co_await requireProvider();
    if (noInputs)
        co_return QList<InsightDraft>();
    const AIClient client = co_await requireClient(provider);
    const QString reply = co_await completeAndRecord(client, messages, analysisCall);
    co_return AIResponseParser::insights(reply);
}

QCoro::AsyncGenerator<QString> chatStream(QList<AIChatMessage> messages)
{
    // Runs when the caller starts reading, so a missing key or a store failure surfaces at the
    // first read and not at the call to chat().
    const AIProvider provider = co_await requireProvider();
    const AIClient client = co_await requireClient(provider);
    auto stream = client.stream(messages, chatCall.temperature, chatCall.maxTokens);
    // Collects the pieces already handed out, because the token estimate at the end needs the
    // whole answer.
    QString answer;
    for (auto it = co_await stream.begin(); it != stream.end(); co_await ++it) {
        QString piece = *it;
        answer += piece;
        co_yield piece;
    }
    // Streamed use is estimated from the text instead of taken from reported counts. It is
    // recorded only once the stream has run to its end, not when it throws or the reader stops
    // early.
    AIUsageStore::add(chatTokenEstimate(messages, answer), client.provider);
}

// Adds a task unless the note already has an action with exactly the same text. The action's
// status is not looked at, so a finished task also keeps its text from being added again.
void addNewTasks(Note &note, const QStringList &tasks)
{
    for (const QString &text : tasks) {
        const auto actions = note.actions();
        const bool exists
            = std::any_of(actions.begin(), actions.end(), [&text](const ActionItem *a) { return a->text() == text; });
        if (exists)
            continue;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        auto *action
            = new ActionItem(QUuid::createUuid(), text, false, ActionStatuses::rawValue(ActionStatus::todo), now, now);
        action->setNeedsSync(true);
        note.addAction(action);
        // A note that belongs to no context still gets the action, but nothing is inserted for
        // saving.
        if (ModelContext *context = note.modelContext())
            context->insert(action);
    }
}

} // namespace

// Like requireProvider() followed by clientFor(), except that having no key gives none instead of
// an error. An unreadable store still throws, so callers can tell the two apart.
QCoro::Task<std::optional<AIClient>> activeClient()
{
    co_await AIPreferences::ensureLoaded();
    const auto provider = AIPreferences::active();
    if (!provider) {
        if (const auto failure = AIPreferences::storeFailure())
            throw *failure;
        co_return std::nullopt;
    }
    co_return co_await clientFor(*provider);
}

QList<AIChatMessage> enrichmentMessages(const Note &note)
{
    return { { Role::system, PromptBuilder::enrichmentInstruction() },
        { Role::user,
            QStringLiteral("Analyze this note and produce the JSON described.\n\n")
                + PromptBuilder::contextBlock(note) } };
}

QList<AIChatMessage> scheduleMessages(const Note &note, const QDateTime &now)
{
    // The date goes along as a UTC timestamp, giving the model a base for relative words such as
    // "tomorrow".
    return { { Role::system, PromptBuilder::calendarInstruction() },
        { Role::user,
            QStringLiteral("Current date: ") + now.toUTC().toString(Qt::ISODate) + QStringLiteral("\n\nNote:\n")
                + PromptBuilder::contextBlock(note) } };
}

QList<AIChatMessage> analysisMessages(const QList<NoteDigestInput> &inputs)
{
    QStringList lines;
    for (const NoteDigestInput &input : inputs)
        lines.append(input.promptLine());
    return { { Role::system, PromptBuilder::insightsInstruction() },
        { Role::user, QStringLiteral("Here are the recent notes:\n\n") + lines.join(QStringLiteral("\n\n")) } };
}

// The note travels in the system message, followed by the earlier turns and then the new question.
// The history must not contain that question yet, or it is sent twice.
QList<AIChatMessage> chatMessages(const Note &note, const QList<AIChatMessage> &history, const QString &question)
{
    QList<AIChatMessage> messages { { Role::system,
        PromptBuilder::chatInstruction() + PromptBuilder::contextBlock(note) + PromptBuilder::chatContextEnd() } };
    messages.append(history);
    messages.append({ Role::user, question });
    return messages;
}

// Counts about four characters to a token over everything sent, the note in the system message
// included, plus the answer. The sum is divided once at the end: four texts of 3 characters give
// 12 / 4 = 3, whereas dividing each would give 0.
qint64 chatTokenEstimate(const QList<AIChatMessage> &sent, const QString &answer)
{
    qint64 characters = TextUnits::characterCount(answer);
    for (const AIChatMessage &message : sent)
        characters += TextUnits::characterCount(message.content);
    return characters / 4;
}

// The operations read the note now, before anything suspends: it may be gone by the time the key has been read.

QCoro::Task<NoteEnrichment> enrich(const Note &note)
{
    return enrichWith(enrichmentMessages(note), PromptBuilder::contextBlock(note).isEmpty());
}

QCoro::Task<QList<ScheduleSuggestion>> suggestSchedule(const Note &note)
{
    return scheduleWith(
        scheduleMessages(note, QDateTime::currentDateTimeUtc()), PromptBuilder::contextBlock(note).isEmpty());
}

QCoro::Task<QList<InsightDraft>> analyzeNotes(const QList<NoteDigestInput> &inputs)
{
    return analyzeWith(analysisMessages(inputs), inputs.isEmpty());
}

// Has to stay a plain function. The body of a generator does not run until it is first read, and
// by then the references passed in may be gone.
QCoro::AsyncGenerator<QString> chat(const Note &note, const QList<AIChatMessage> &history, const QString &question)
{
    // The note is read now, on the caller's thread; the provider is picked when reading starts.
    return chatStream(chatMessages(note, history, question));
}

// The automatic mode replaces the title and adds tasks; summarize fills in a title only where the
// note has none and adds no tasks; tasksOnly adds tasks and leaves the other texts alone. Empty
// parts of the result never clear what the note already holds.
void applyEnrichment(Note &note, const NoteEnrichment &enrichment, EnrichmentMode mode)
{
    if (mode != EnrichmentMode::tasksOnly) {
        if (enrichment.title && !TextUnits::trimWhiteSpace(*enrichment.title).isEmpty()) {
            if (mode == EnrichmentMode::automatic || TextUnits::trimWhiteSpace(note.title()).isEmpty())
                note.setTitle(*enrichment.title);
        }
        if (!enrichment.summary.isEmpty())
            note.setSummary(enrichment.summary);
        if (!enrichment.topics.isEmpty())
            note.setTopics(enrichment.topics);
        if (!enrichment.highlights.isEmpty())
            note.setBullets(enrichment.highlights);
    }
    if (mode != EnrichmentMode::summarize)
        addNewTasks(note, enrichment.tasks);

    // Set even when the result changed nothing else. It precedes the save so that the new time is
    // written with it.
    note.setUpdatedAt(QDateTime::currentDateTimeUtc());
    if (ModelContext *context = note.modelContext()) {
        QString error;
        if (!context->save(&error))
            qCWarning(lcAI) << "saving the enriched note failed; the next save writes it:" << error;
    }
}

QCoro::Task<> enrichAndApply(Note *note, EnrichmentMode mode)
{
    // The note can be deleted while the request is under way. The guarded pointer then turns null
    // and the result is dropped.
    QPointer<Note> guard(note);
    if (!guard)
        co_return;
    try {
        // enrich() reads the note before it first suspends, so the reference is not used after the
        // wait.
        const NoteEnrichment enrichment = co_await enrich(*guard);
        if (guard)
            applyEnrichment(*guard, enrichment, mode);
    } catch (const std::exception &error) {
        // Failures reach the caller in the other modes; an automatic run only logs them and leaves
        // the note as it was.
        if (mode != EnrichmentMode::automatic)
            throw;
        qCInfo(lcAI) << "automatic enrichment skipped:" << error.what();
    }
}

} // namespace AIService
