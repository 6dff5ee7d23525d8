#pragma once

#include "InsightDraft.h"
#include "NoteDigestInput.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>
#include <qcoro/qcorotask.h>

class ModelContext;

/**
 * Looks across the newest notes with the user's AI key and replaces the library's insights with a fresh set.
 * Runs on its own at most every six hours (checked when the window starts) and on demand; one run at a time.
 * Main thread only.
 */
class BackgroundInsightsAgent : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(QVariant lastError READ lastErrorVariant NOTIFY lastErrorChanged)
public:
    /** The shortest gap between two automatic runs, in seconds. */
    static constexpr double minInterval = 21600;
    /** How many of the newest notes an analysis looks at (trashed ones are dropped after this limit). */
    static constexpr int maxNotes = 40;
    /** Settings key of the end of the last completed run. */
    static constexpr auto lastRunKey = "insights.lastRun";

    explicit BackgroundInsightsAgent(QObject *parent = nullptr);

    [[nodiscard]] bool isRunning() const { return m_isRunning; }
    /** The message of the last failed or refused run; none after a run that completed. */
    [[nodiscard]] std::optional<QString> lastError() const { return m_lastError; }

    /**
     * The automatic start: runs when a provider has a key and the last run is six hours old or more. Without a key
     * it stays quiet; when the keyring cannot be read, that is the last error.
     */
    QCoro::Task<> runIfDue(ModelContext &context);
    /**
     * One analysis; `force` skips the six-hour check but not a missing key (or an unreadable keyring), which
     * becomes the last error, nor a run in progress.
     */
    QCoro::Task<> run(ModelContext &context, bool force);

Q_SIGNALS:
    void isRunningChanged();
    void lastErrorChanged();

private:
    [[nodiscard]] QVariant lastErrorVariant() const { return m_lastError ? QVariant(*m_lastError) : QVariant(); }
    [[nodiscard]] static bool isDue();
    static void recordRun();
    [[nodiscard]] QList<NoteDigestInput> buildInputs(const ModelContext &context) const;
    void apply(const QList<InsightDraft> &drafts, const QList<NoteDigestInput> &inputs, ModelContext &context);
    void setRunning(bool running);
    void setLastError(const std::optional<QString> &error);

    bool m_isRunning = false;
    std::optional<QString> m_lastError;
};
