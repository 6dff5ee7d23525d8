/*
 * Sends digests of the newest notes to a model and replaces the stored insights with the ones it
 * returns. The automatic start checks that a run is due and a provider is active, then goes
 * through the same run as a manual start. A run marks itself as running, builds the inputs, waits
 * for the analysis, applies the drafts and records the time. That time lives in the settings, so
 * the interval carries over restarts. Guarded pointers are checked after suspensions, since the
 * agent or the store can be destroyed meanwhile.
 */
#include "BackgroundInsightsAgent.h"
#include "AILog.h"

#include "AIError.h"
#include "AIPreferences.h"
#include "AIService.h"
#include "ActionItem.h"
#include "Insight.h"
#include "ModelContext.h"
#include "Note.h"
#include "TextUnits.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPointer>
#include <QSettings>

namespace {

constexpr int previewCharacters = 220;

QSettings settings()
{
    return QSettings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
}

QString describe(const std::exception &error)
{
    if (const auto *aiError = dynamic_cast<const AIError *>(&error))
        return aiError->description();
    return QString::fromUtf8(error.what());
}

} // namespace

BackgroundInsightsAgent::BackgroundInsightsAgent(QObject *parent)
    : QObject(parent)
{
}

bool BackgroundInsightsAgent::isDue()
{
    const QDateTime lastRun = settings().value(QLatin1String(lastRunKey)).toDateTime();
    // No stored time, or one that does not read as a date, counts as due.
    if (!lastRun.isValid())
        return true;
    // Milliseconds become seconds to match minInterval: a run five hours ago gives 18000, below
    // 21600, so it is not due yet.
    const double since = lastRun.msecsTo(QDateTime::currentDateTimeUtc()) / 1000.0;
    return since >= minInterval;
}

void BackgroundInsightsAgent::recordRun()
{
    settings().setValue(QLatin1String(lastRunKey), QDateTime::currentDateTimeUtc());
}

QCoro::Task<> BackgroundInsightsAgent::runIfDue(ModelContext &context)
{
    // Which providers have a key is known without asking the keyring, after its first read at start.
    const QPointer<BackgroundInsightsAgent> self(this);
    const QPointer<ModelContext> store(&context);
    co_await AIPreferences::ensureLoaded();
    if (!self || !store || !isDue())
        co_return;
    if (!AIPreferences::active()) {
        // No key is no reason to speak up at start; a keyring that can't be read is.
        if (const auto failure = AIPreferences::storeFailure())
            setLastError(failure->description());
        co_return;
    }
    co_await run(context, false);
}

QCoro::Task<> BackgroundInsightsAgent::run(ModelContext &context, bool force)
{
    // The agent or the store may be gone whenever this suspends.
    const QPointer<BackgroundInsightsAgent> self(this);
    const QPointer<ModelContext> store(&context);
    co_await AIPreferences::ensureLoaded();
    if (!self || !store)
        co_return;
    if (!AIPreferences::active()) {
        const auto failure = AIPreferences::storeFailure();
        setLastError(failure ? failure->description() : AIError::missingKey().description());
        co_return;
    }
    // Nothing suspends between this check and setRunning(true), so two calls on the main thread
    // cannot both get past it.
    if (m_isRunning)
        co_return;
    if (!force && !isDue())
        co_return;

    setRunning(true);
    setLastError(std::nullopt);

    const QList<NoteDigestInput> inputs = buildInputs(context);
    // With no notes to analyse the run counts as completed: no model is asked, the stored insights
    // stay and the interval starts anew.
    if (inputs.isEmpty()) {
        recordRun();
        setRunning(false);
        co_return;
    }

    // After the try block exactly one of these is set, so the drafts can be dereferenced once the
    // failure case has returned.
    std::optional<QList<InsightDraft>> drafts;
    std::optional<QString> failure;
    try {
        drafts = co_await AIService::analyzeNotes(inputs);
    } catch (const std::exception &error) {
        failure = describe(error);
    }
    // This has to come before any member is touched, as the agent may have been destroyed during
    // the request.
    if (!self)
        co_return;
    if (failure) {
        qCInfo(lcAI) << "insights run failed:" << *failure;
        // A failed run is not recorded, so it does not push back the next automatic one.
        setLastError(failure);
        setRunning(false);
        co_return;
    }
    if (store)
        apply(*drafts, inputs, *store);
    recordRun();
    setRunning(false);
}

QList<NoteDigestInput> BackgroundInsightsAgent::buildInputs(const ModelContext &context) const
{
    FetchDescriptor<Note> newest;
    newest.sortBy = [](const Note &a, const Note &b) { return a.createdAt() > b.createdAt(); };
    newest.limit = maxNotes;

    QList<NoteDigestInput> inputs;
    for (const Note *note : context.fetch(newest)) {
        if (note->isTrashed())
            continue;
        NoteDigestInput input;
        input.id = note->id().toString(QUuid::WithoutBraces).toUpper();
        // Counts only the notes kept: if the second of three fetched notes is trashed, the third
        // gets index 1. Insight drafts refer to notes by this number, and apply turns it back into
        // an id.
        input.index = int(inputs.size());
        input.title = note->displayTitle();
        input.date = note->createdAt();
        const auto summary = note->summary();
        input.summary = summary && !summary->isEmpty() ? *summary
                                                       : TextUnits::characterPrefix(note->preview(), previewCharacters);
        for (const ActionItem *action : note->actions())
            if (!action->isTrashed() && action->status() != ActionStatus::done)
                input.openTasks.append(action->text());
        inputs.append(input);
    }
    return inputs;
}

void BackgroundInsightsAgent::apply(
    const QList<InsightDraft> &drafts, const QList<NoteDigestInput> &inputs, ModelContext &context)
{
    // The old insights are fetched before new ones are inserted, so only they are removed. An
    // empty list of drafts therefore leaves the library without insights.
    for (Insight *insight : context.fetch<Insight>())
        context.remove(insight);

    QHash<qint64, QString> noteIds;
    for (const NoteDigestInput &input : inputs)
        noteIds.insert(input.index, input.id);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const InsightDraft &draft : drafts) {
        QStringList refs;
        // Indexes come from the model's reply and may match no input; those are dropped. With two
        // inputs, indexes 0 and 5 leave only the first note's id.
        for (qint64 index : draft.noteIndexes)
            if (const auto id = noteIds.constFind(index); id != noteIds.constEnd())
                refs.append(*id);
        auto *insight = new Insight(QUuid::createUuid(), draft.kind, draft.title, draft.detail, now, now, false, refs);
        insight->setNeedsSync(true);
        context.insert(insight);
    }

    QString error;
    if (!context.save(&error))
        qCWarning(lcAI) << "saving the new insights failed; the next save writes them:" << error;
}

void BackgroundInsightsAgent::setRunning(bool running)
{
    if (m_isRunning == running)
        return;
    m_isRunning = running;
    Q_EMIT isRunningChanged();
}

void BackgroundInsightsAgent::setLastError(const std::optional<QString> &error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    Q_EMIT lastErrorChanged();
}
