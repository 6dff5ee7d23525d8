#pragma once

#include <QUrl>

#include "NoteBodyModel.h"
#include "ScheduleSuggestion.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class ActionItem;
class Note;

/**
 * What the note detail shows and does for one note: which sections appear, the header chips, the AI actions with
 * their busy flags and messages, tasks and highlights, speaker names, the copied check marks and the confirmations.
 * Every change goes straight into the note and is saved with the note's own store.
 */
class NoteDetailViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Note *note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(NoteBodyModel *body READ body CONSTANT)
    // Derived from the note.
    Q_PROPERTY(bool isTrashed READ isTrashed NOTIFY contentChanged)
    Q_PROPERTY(QString titlePlaceholder READ titlePlaceholder NOTIFY promptChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY contentChanged)
    Q_PROPERTY(QVariantList actions READ actionsVariant NOTIFY contentChanged)
    Q_PROPERTY(QString actionsProgress READ actionsProgress NOTIFY contentChanged)
    Q_PROPERTY(QVariantList highlights READ highlights NOTIFY contentChanged)
    Q_PROPERTY(QVariantList speakers READ speakers NOTIFY contentChanged)
    Q_PROPERTY(QString promptPreview READ promptPreview NOTIFY promptChanged)
    Q_PROPERTY(bool canCopyTranscript READ canCopyTranscript NOTIFY contentChanged)
    Q_PROPERTY(bool showSummary READ showSummary NOTIFY sectionsChanged)
    Q_PROPERTY(bool showSuggestions READ showSuggestions NOTIFY sectionsChanged)
    Q_PROPERTY(bool showActions READ showActions NOTIFY sectionsChanged)
    Q_PROPERTY(bool showHighlights READ showHighlights NOTIFY sectionsChanged)
    Q_PROPERTY(bool showPrompt READ showPrompt NOTIFY sectionsChanged)
    Q_PROPERTY(bool showConversation READ showConversation NOTIFY sectionsChanged)
    Q_PROPERTY(bool showTranscript READ showTranscript NOTIFY sectionsChanged)
    Q_PROPERTY(bool showChat READ showPrompt NOTIFY sectionsChanged)
    Q_PROPERTY(bool showSpeakerLegend READ showSpeakerLegend NOTIFY sectionsChanged)
    // Transient state of the screen.
    Q_PROPERTY(bool copiedTranscript READ copiedTranscript NOTIFY transientChanged)
    Q_PROPERTY(bool copiedPrompt READ copiedPrompt NOTIFY transientChanged)
    Q_PROPERTY(bool aiBusy READ aiBusy NOTIFY transientChanged)
    Q_PROPERTY(QString aiError READ aiError NOTIFY transientChanged)
    Q_PROPERTY(bool hasAiError READ hasAiError NOTIFY transientChanged)
    Q_PROPERTY(bool suggestionsBusy READ suggestionsBusy NOTIFY transientChanged)
    Q_PROPERTY(QVariantList suggestions READ suggestionsVariant NOTIFY transientChanged)
    Q_PROPERTY(QString integrationMessage READ integrationMessage NOTIFY transientChanged)
    Q_PROPERTY(bool hasIntegrationMessage READ hasIntegrationMessage NOTIFY transientChanged)
    Q_PROPERTY(QVariantList installedAIApps READ installedAIApps CONSTANT)
    Q_PROPERTY(bool showTrashConfirm READ showTrashConfirm NOTIFY confirmationsChanged)
    Q_PROPERTY(bool showPermanentConfirm READ showPermanentConfirm NOTIFY confirmationsChanged)
    Q_PROPERTY(bool showRemoveTaskConfirm READ showRemoveTaskConfirm NOTIFY confirmationsChanged)
public:
    static constexpr int copiedFlashMs = 1500;
    static constexpr int integrationFlashMs = 2000;
    [[nodiscard]] static QString noKeyMessage() { return tr("Add an AI key in Settings › AI to use this."); }

    enum class AIAction { summarize, generateTasks };

    explicit NoteDetailViewModel(QObject *parent = nullptr);
    ~NoteDetailViewModel() override;

    [[nodiscard]] Note *note() const { return m_note; }
    void setNote(Note *note);
    [[nodiscard]] NoteBodyModel *body() const { return m_body; }

    [[nodiscard]] bool isTrashed() const;
    /** Worked out with the prompt preview, when the note's text changes. */
    [[nodiscard]] QString titlePlaceholder() const { return m_titlePlaceholder; }
    /** The information chips under the title, in order: {systemImage, text}. */
    [[nodiscard]] QVariantList chips() const;
    [[nodiscard]] QList<ActionItem *> sortedActions() const;
    [[nodiscard]] QVariantList actionsVariant() const;
    [[nodiscard]] QString actionsProgress() const;
    /** One {text, converted} per bullet. */
    [[nodiscard]] QVariantList highlights() const;
    /** One {id, placeholder, colorIndex} per speaker in order of first appearance. */
    [[nodiscard]] QVariantList speakers() const;
    [[nodiscard]] QString promptText() const;
    /**
     * The start of the prompt for its card, which holds the whole transcript: a long recording's would be one
     * giant text item. Rebuilt when a note is shown and shortly after it stops changing, not at each keystroke.
     */
    [[nodiscard]] QString promptPreview() const { return m_promptPreview; }
    static constexpr int promptPreviewCharacters = 4000;
    /** How much of a long body the prompt preview and the title placeholder read. */
    static constexpr int sampleCharacters = 12000;
    /** The note cut to the start of its body, to build the prompt preview from. */
    [[nodiscard]] static std::unique_ptr<Note> previewSample(const Note &note);
    [[nodiscard]] bool canCopyTranscript() const;

    [[nodiscard]] bool showSummary() const;
    [[nodiscard]] bool showSuggestions() const;
    [[nodiscard]] bool showActions() const;
    [[nodiscard]] bool showHighlights() const;
    /** Also the condition of the note chat. */
    [[nodiscard]] bool showPrompt() const;
    [[nodiscard]] bool showConversation() const;
    [[nodiscard]] bool showTranscript() const;
    [[nodiscard]] bool showSpeakerLegend() const;

    [[nodiscard]] bool copiedTranscript() const { return m_copiedTranscript; }
    [[nodiscard]] bool copiedPrompt() const { return m_copiedPrompt; }
    [[nodiscard]] bool aiBusy() const { return m_aiBusy; }
    [[nodiscard]] QString aiError() const { return m_aiError.value_or(QString()); }
    [[nodiscard]] bool hasAiError() const { return m_aiError.has_value(); }
    [[nodiscard]] bool suggestionsBusy() const { return m_suggestionsBusy; }
    [[nodiscard]] const QList<ScheduleSuggestion> &suggestions() const { return m_suggestions; }
    /** One {id, title, dateLabel} per suggestion. */
    [[nodiscard]] QVariantList suggestionsVariant() const;
    [[nodiscard]] QString integrationMessage() const { return m_integrationMessage.value_or(QString()); }
    [[nodiscard]] bool hasIntegrationMessage() const { return m_integrationMessage.has_value(); }
    /** No AI desktop application can be handed a prompt on this system yet. */
    [[nodiscard]] QVariantList installedAIApps() const { return {}; }
    [[nodiscard]] bool showTrashConfirm() const { return m_showTrashConfirm; }
    [[nodiscard]] bool showPermanentConfirm() const { return m_showPermanentConfirm; }
    [[nodiscard]] bool showRemoveTaskConfirm() const { return !m_pendingRemoval.isNull(); }

    [[nodiscard]] static QString dateLabel(const ScheduleSuggestion &suggestion);

    Q_INVOKABLE void setTitle(const QString &title);
    Q_INVOKABLE void persistTitle();
    Q_INVOKABLE void copyTranscript();
    Q_INVOKABLE void copyPrompt();
    void flashPromptCopied();
    void flashIntegration(const QString &message);

    Q_INVOKABLE void summarize() { runAI(AIAction::summarize); }
    Q_INVOKABLE void generateTasks() { runAI(AIAction::generateTasks); }
    /** The running job, for tests to await. */
    QCoro::Task<> runAI(AIAction action);
    Q_INVOKABLE void findCalendarEvents() { runSchedule(); }
    QCoro::Task<> runSchedule();
    Q_INVOKABLE void addToCalendar(const QString &suggestionId);
    Q_INVOKABLE void addReminder(const QString &suggestionId);
    void completeSuggestion(const QUuid &suggestionId, const QString &message);

    Q_INVOKABLE void toggle(ActionItem *action);
    Q_INVOKABLE void requestRemoveTask(ActionItem *action);
    Q_INVOKABLE void confirmRemoveTask();
    Q_INVOKABLE void cancelRemoveTask();
    Q_INVOKABLE void convert(const QString &text);
    Q_INVOKABLE bool isConverted(const QString &text) const;

    Q_INVOKABLE QString speakerName(const QString &speakerId) const;
    /** Written through at each keystroke; a blank name removes the speaker's saved name. */
    Q_INVOKABLE void setSpeakerName(const QString &speakerId, const QString &name);
    Q_INVOKABLE void persistSpeakerNames();
    Q_INVOKABLE QString defaultSpeakerName(const QString &speakerId) const;
    /** Index into the style's speaker palette; -1 for an id outside the note's speakers (secondary text). */
    Q_INVOKABLE int speakerColorIndex(const QString &speakerId) const;

    Q_INVOKABLE void requestTrash();
    Q_INVOKABLE void confirmTrash();
    Q_INVOKABLE void cancelTrash();
    Q_INVOKABLE void requestDeletePermanently();
    Q_INVOKABLE void confirmDeletePermanently();
    Q_INVOKABLE void cancelDeletePermanently();
    Q_INVOKABLE void restore();

    // Sharing and file exports: the exporter is not part of the application yet.
    /** Where the save dialog proposes to put the note as `extension` ("md" or "pdf"): Documents/<file name>. */
    Q_INVOKABLE QUrl exportSuggestion(const QString &extension) const;
    /** Writes the note as Markdown ("md") or PDF ("pdf") to the file the user chose; a failure is flashed. */
    Q_INVOKABLE void saveExport(const QUrl &destination, const QString &extension);
    /** Opens the note as an e-mail draft in the desktop's mail application; a failure is flashed. */
    Q_INVOKABLE void draftEmail();
    Q_INVOKABLE void copyForSlack() { copyMarkdownFor(QStringLiteral("Slack")); }
    Q_INVOKABLE void copyForNotion() { copyMarkdownFor(QStringLiteral("Notion")); }
    /** Tells the user that exports and sharing are not available yet (flashed in the Suggestions section). */
    Q_INVOKABLE void sharingNotAvailable();
    /** Puts the note's Markdown on the clipboard and flashes "Copied for <app>". */
    void copyMarkdownFor(const QString &app);

Q_SIGNALS:
    void noteChanged();
    void promptChanged();
    void contentChanged();
    void sectionsChanged();
    void transientChanged();
    void confirmationsChanged();
    /** The user confirmed moving the note to Trash / deleting it permanently, or asked to restore it. */
    void trashRequested(Note *note);
    void deletePermanentlyRequested(Note *note);
    void restoreRequested(Note *note);

private:
    void onNoteChanged();
    void rebuildPromptPreview();
    void rebuildDerivedTexts();
    void watchActions();
    void save();
    void resetTransient();
    void setCopiedTranscript(bool copied);
    void setCopiedPrompt(bool copied);
    void setIntegrationMessage(const std::optional<QString> &message);
    [[nodiscard]] const ScheduleSuggestion *suggestion(const QString &id) const;

    QPointer<Note> m_note;
    NoteBodyModel *m_body = nullptr;
    QList<QMetaObject::Connection> m_actionConnections;

    bool m_copiedTranscript = false;
    bool m_copiedPrompt = false;
    bool m_aiBusy = false;
    std::optional<QString> m_aiError;
    bool m_suggestionsBusy = false;
    QList<ScheduleSuggestion> m_suggestions;
    std::optional<QString> m_integrationMessage;
    QString m_flashedMessage;
    bool m_showTrashConfirm = false;
    bool m_showPermanentConfirm = false;
    QPointer<ActionItem> m_pendingRemoval;
    /** Bumped when the note changes, so a job started for another note drops its result. */
    quint64 m_generation = 0;

    QTimer m_transcriptTimer;
    QTimer m_promptTimer;
    QTimer m_integrationTimer;
    QTimer m_promptRebuild;
    QString m_promptPreview;
    QString m_titlePlaceholder;
};
