#pragma once

#include "BackgroundInsightsAgent.h"
#include "CallDetector.h"
#include "ContentFilter.h"
#include "NotesSidebarModel.h"
#include "RecordingTranscriber.h"
#include "RecordingViewModel.h"
#include "SidebarSelection.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class ModelContext;
class Note;
class NoteSearchIndex;
template <typename T> class TypedRecordListModel;
class Insight;

/**
 * The main window's state and its recording flow: what the detail area shows, the sidebar's inputs, starting,
 * stopping and cancelling recordings, the microphone and "Couldn't start recording" alerts, the call prompt, start
 * requests from the tray, note actions and the counts the sidebar shows. It owns the recording session, the call
 * detector and the insights agent for its whole life.
 */
class ContentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selection READ selectionText WRITE setSelectionText NOTIFY selectionChanged)
    Q_PROPERTY(QString sidebarFilter READ sidebarFilterRaw WRITE setSidebarFilterRaw NOTIFY sidebarFilterChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isStarting READ isStarting NOTIFY isStartingChanged)
    Q_PROPERTY(QString recordingSource READ recordingSourceRaw NOTIFY recordingSourceChanged)
    Q_PROPERTY(bool showCallPrompt READ showCallPrompt NOTIFY showCallPromptChanged)
    Q_PROPERTY(bool callBannerVisible READ callBannerVisible NOTIFY callBannerVisibleChanged)
    Q_PROPERTY(bool showMicDeniedAlert READ showMicDeniedAlert NOTIFY showMicDeniedAlertChanged)
    Q_PROPERTY(QString recordingError READ recordingError NOTIFY recordingErrorChanged)
    Q_PROPERTY(bool hasRecordingError READ hasRecordingError NOTIFY recordingErrorChanged)
    Q_PROPERTY(QString problemTitle READ problemTitle NOTIFY problemChanged)
    Q_PROPERTY(QString problemMessage READ problemMessage NOTIFY problemChanged)
    Q_PROPERTY(bool hasProblem READ hasProblem NOTIFY problemChanged)
    Q_PROPERTY(bool showSidebar READ showSidebar NOTIFY showSidebarChanged)
    Q_PROPERTY(bool showSettings READ showSettings WRITE setShowSettings NOTIFY showSettingsChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(bool showRecordingOverlay READ showRecordingOverlay NOTIFY overlaysChanged)
    Q_PROPERTY(bool showProcessingOverlay READ showProcessingOverlay NOTIFY overlaysChanged)
    Q_PROPERTY(RecordingViewModel *session READ session CONSTANT)
    Q_PROPERTY(QObject *transcriber READ transcriberObject CONSTANT)
    Q_PROPERTY(CallDetector *callDetector READ callDetector CONSTANT)
    Q_PROPERTY(BackgroundInsightsAgent *insightsAgent READ insightsAgent CONSTANT)
    Q_PROPERTY(NotesSidebarModel *sidebar READ sidebar CONSTANT)
    Q_PROPERTY(int taskCount READ taskCount NOTIFY countsChanged)
    Q_PROPERTY(int unreadInsights READ unreadInsights NOTIFY countsChanged)
    Q_PROPERTY(bool hasAnyNote READ hasAnyNote NOTIFY libraryChanged)
    Q_PROPERTY(QVariantList recentNotes READ recentNotes NOTIFY libraryChanged)
    Q_PROPERTY(QString detailKind READ detailKind NOTIFY detailChanged)
    Q_PROPERTY(Note *selectedNote READ selectedNote NOTIFY detailChanged)
    Q_PROPERTY(QString selectedNoteTime READ selectedNoteTime NOTIFY detailChanged)
    Q_PROPERTY(QLocale locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QString micDeniedMessage READ micDeniedMessage NOTIFY languageChanged)
    Q_PROPERTY(QString searchShortcutHint READ searchShortcutHint CONSTANT)
public:
    /** What the window is built on; tests give their own store and transcriber. */
    struct Services {
        ModelContext *store = nullptr;
        /** The transcriber the session drives; owned by the session when it has no parent. */
        RecordingTranscriber *transcriber = nullptr;
        /** Null: no call detection (tests drive handleMicUsageChange themselves). */
        CallDetector *callDetector = nullptr;
        BackgroundInsightsAgent *insightsAgent = nullptr;
        /** Asks for the microphone when the window is first shown. */
        std::function<QCoro::Task<MicPermissionStatus>()> requestMicrophone;
        /** Opens the desktop's microphone settings. */
        std::function<void()> openMicrophoneSettings;
        /** Plays the save sound for a new note when the setting allows it. */
        std::function<void()> playSaveSound;
    };

    /** The window's own services: the app's store, a speech transcriber, a call detector and an insights agent. */
    explicit ContentViewModel(QObject *parent = nullptr);
    explicit ContentViewModel(Services services, QObject *parent = nullptr);
    ~ContentViewModel() override;

    [[nodiscard]] QString selectionText() const { return m_selection ? m_selection->toString() : QString(); }
    void setSelectionText(const QString &text);
    [[nodiscard]] std::optional<SidebarSelection> selection() const { return m_selection; }
    void setSelection(const std::optional<SidebarSelection> &selection);
    [[nodiscard]] QString sidebarFilterRaw() const { return ContentFilters::rawValue(m_filter); }
    void setSidebarFilterRaw(const QString &raw);
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] bool isStarting() const { return m_isStarting; }
    [[nodiscard]] RecordingSource recordingSource() const { return m_recordingSource; }
    [[nodiscard]] QString recordingSourceRaw() const;
    [[nodiscard]] bool showCallPrompt() const { return m_showCallPrompt; }
    /** The banner shows while the prompt is requested and nothing is recorded. */
    [[nodiscard]] bool callBannerVisible() const { return m_showCallPrompt && !isRecording(); }
    [[nodiscard]] bool callSessionHandled() const { return m_callSessionHandled; }
    [[nodiscard]] bool showMicDeniedAlert() const { return m_showMicDeniedAlert; }
    [[nodiscard]] QString recordingError() const { return m_recordingError.value_or(QString()); }
    [[nodiscard]] bool hasRecordingError() const { return m_recordingError.has_value(); }
    /** A failure of the store or of a recording's processing the user should know of; empty when none. */
    [[nodiscard]] QString problemTitle() const { return m_problemTitle; }
    [[nodiscard]] QString problemMessage() const { return m_problemMessage; }
    [[nodiscard]] bool hasProblem() const { return !m_problemMessage.isEmpty(); }
    [[nodiscard]] bool showSidebar() const { return m_showSidebar; }
    [[nodiscard]] bool cancelRequested() const { return m_cancelRequested; }
    [[nodiscard]] bool showSettings() const { return m_showSettings; }
    void setShowSettings(bool show);
    [[nodiscard]] bool isRecording() const;
    [[nodiscard]] bool isSaving() const;
    [[nodiscard]] bool showRecordingOverlay() const { return m_isStarting || isRecording(); }
    [[nodiscard]] bool showProcessingOverlay() const { return !showRecordingOverlay() && isSaving(); }

    [[nodiscard]] RecordingViewModel *session() const { return m_session; }
    [[nodiscard]] RecordingTranscriber *transcriber() const;
    [[nodiscard]] QObject *transcriberObject() const { return transcriber(); }
    [[nodiscard]] CallDetector *callDetector() const { return m_callDetector; }
    [[nodiscard]] BackgroundInsightsAgent *insightsAgent() const { return m_insightsAgent; }
    [[nodiscard]] NotesSidebarModel *sidebar() const { return m_sidebar; }
    [[nodiscard]] ModelContext *store() const { return m_store; }

    [[nodiscard]] int taskCount() const { return m_taskCount; }
    [[nodiscard]] int unreadInsights() const { return m_unreadInsights; }
    [[nodiscard]] bool hasAnyNote() const;
    [[nodiscard]] QVariantList recentNotes() const;
    /** "none" (placeholder), "note", "tasks" or "insights". */
    [[nodiscard]] QString detailKind() const;
    /** The selected note, trashed ones included; null when none is selected or it is gone. */
    [[nodiscard]] Note *selectedNote() const;
    [[nodiscard]] QString selectedNoteTime() const;
    [[nodiscard]] QLocale locale() const { return m_locale; }
    [[nodiscard]] static QString micDeniedMessage();
    [[nodiscard]] static QString searchShortcutHint();

    /** The window was shown: attach the call detector, ask for the microphone, load the model, run insights. */
    Q_INVOKABLE void windowShown();
    /** Starts a recording: "microphone" or "systemAudio". */
    Q_INVOKABLE void startRecording(const QString &source);
    void startRecording(RecordingSource source);
    Q_INVOKABLE void stopRecording();
    Q_INVOKABLE void cancelRecording();
    Q_INVOKABLE void handleMicUsageChange(bool inUse);
    Q_INVOKABLE void recordCall() { startRecording(RecordingSource::systemAudio); }
    Q_INVOKABLE void dismissCallPrompt();
    Q_INVOKABLE void toggleSidebar();
    Q_INVOKABLE void dismissMicDeniedAlert();
    Q_INVOKABLE void openMicrophoneSettings();
    Q_INVOKABLE void dismissRecordingError();
    Q_INVOKABLE void dismissProblem();
    /** Arrow keys in the sidebar. */
    Q_INVOKABLE void moveSelection(int step);
    /** Ctrl+Delete in the sidebar: asks to move the selected note to Trash. */
    Q_INVOKABLE void trashSelectedNote();
    Q_INVOKABLE void trashNote(const QString &noteId);
    Q_INVOKABLE void restoreNote(const QString &noteId);
    Q_INVOKABLE void deleteNotePermanently(const QString &noteId);
    void deleteNote(Note *note);
    void restore(Note *note);
    void deletePermanently(Note *note);
    /** Reads "appLanguage" again and applies its locale. */
    Q_INVOKABLE void reloadLanguage();

    /** The jobs started by the operations, for tests to await. */
    QCoro::Task<> startJob(RecordingSource source);
    QCoro::Task<> stopJob();
    QCoro::Task<> cancelJob();
    QCoro::Task<> windowStartJob();

Q_SIGNALS:
    void selectionChanged();
    void sidebarFilterChanged();
    void searchTextChanged();
    void isStartingChanged();
    void recordingSourceChanged();
    void showCallPromptChanged();
    void callBannerVisibleChanged();
    void showMicDeniedAlertChanged();
    void recordingErrorChanged();
    void problemChanged();
    void showSidebarChanged();
    void showSettingsChanged();
    /** The interface language changed: texts handed out earlier are read again. */
    void languageChanged();
    void isRecordingChanged();
    void isSavingChanged();
    void overlaysChanged();
    void countsChanged();
    void libraryChanged();
    void detailChanged();
    void localeChanged();
    /** A recording was saved as this note (after the save sound). */
    void noteSaved(Note *note);

private:
    void init(Services services);
    void refreshLibrary();
    void setStarting(bool starting);
    void setShowCallPrompt(bool show);
    void setShowMicDeniedAlert(bool show);
    void setRecordingError(const std::optional<QString> &message);
    void onTranscriberChanged();
    void showProblem(const QString &title, const QString &message);
    [[nodiscard]] Note *noteById(const QString &noteId) const;

    QPointer<ModelContext> m_store;
    RecordingViewModel *m_session = nullptr;
    QPointer<CallDetector> m_callDetector;
    QPointer<BackgroundInsightsAgent> m_insightsAgent;
    std::function<QCoro::Task<MicPermissionStatus>()> m_requestMicrophone;
    std::function<void()> m_openMicrophoneSettings;
    std::function<void()> m_playSaveSound;
    NoteSearchIndex *m_searchIndex = nullptr;
    NotesSidebarModel *m_sidebar = nullptr;
    TypedRecordListModel<Note> *m_notes = nullptr;

    std::optional<SidebarSelection> m_selection;
    ContentFilter m_filter = ContentFilter::all;
    QString m_searchText;
    bool m_isStarting = false;
    RecordingSource m_recordingSource = RecordingSource::microphone;
    bool m_showCallPrompt = false;
    bool m_callSessionHandled = false;
    bool m_showMicDeniedAlert = false;
    std::optional<QString> m_recordingError;
    QString m_problemTitle;
    QString m_problemMessage;
    bool m_showSidebar = true;
    bool m_cancelRequested = false;
    bool m_showSettings = false;
    bool m_lastIsRecording = false;
    bool m_lastIsSaving = false;
    bool m_lastBanner = false;
    int m_taskCount = 0;
    int m_unreadInsights = 0;
    QLocale m_locale;
};
