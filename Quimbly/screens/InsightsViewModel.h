#pragma once

#include <QIdentityProxyModel>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <qcoro/qcorotask.h>

class BackgroundInsightsAgent;
class Insight;
class ModelContext;
class Note;
template <typename T> class TypedRecordListModel;

/**
 * The insights screen: every insight of the library as a card (newest first, live), the header's subtitle and
 * Refresh button, which panel stands in for the list (no key, a failed run, no insight yet) and the notes each
 * card links to. Showing the screen marks every insight read. Main thread only.
 */
class InsightsViewModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BackgroundInsightsAgent *agent READ agent WRITE setAgent NOTIFY agentChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY stateChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY stateChanged)
    Q_PROPERTY(QString content READ contentRaw NOTIFY stateChanged)
    Q_PROPERTY(QString panelSymbol READ panelSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString panelTitle READ panelTitle NOTIFY stateChanged)
    Q_PROPERTY(QString panelMessage READ panelMessage NOTIFY stateChanged)
    Q_PROPERTY(QString panelActionTitle READ panelActionTitle NOTIFY stateChanged)
    Q_PROPERTY(QString panelActionSymbol READ panelActionSymbol NOTIFY stateChanged)
    Q_PROPERTY(bool hasPanelAction READ hasPanelAction NOTIFY stateChanged)
    Q_PROPERTY(QString refreshTitle READ refreshTitle NOTIFY stateChanged)
    Q_PROPERTY(bool canRefresh READ canRefresh NOTIFY stateChanged)
public:
    /** What the screen shows under its header. */
    enum class Content { noKey, failed, empty, list };

    enum Role {
        InsightIdRole = Qt::UserRole + 100,
        KindSymbolRole,
        KindLabelRole,
        TitleRole,
        DetailRole,
        RelatedNotesRole,
    };

    /** A note a card links to, as its chip shows it. */
    struct RelatedNote {
        QString noteId;
        QString selectionKey;
        QString title;
    };

    /** Over the app's store. */
    explicit InsightsViewModel(QObject *parent = nullptr);
    explicit InsightsViewModel(ModelContext *store, QObject *parent = nullptr);
    ~InsightsViewModel() override;

    [[nodiscard]] BackgroundInsightsAgent *agent() const { return m_agent; }
    void setAgent(BackgroundInsightsAgent *agent);
    [[nodiscard]] bool isActive() const { return m_active; }
    /** The screen appears (true) or goes away; each appearance marks every insight read. */
    void setActive(bool active);

    [[nodiscard]] bool hasKey() const { return m_hasKey; }
    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] Content content() const;
    [[nodiscard]] QString contentRaw() const;
    [[nodiscard]] QString panelSymbol() const;
    [[nodiscard]] QString panelTitle() const;
    [[nodiscard]] QString panelMessage() const;
    [[nodiscard]] QString panelActionTitle() const;
    [[nodiscard]] QString panelActionSymbol() const;
    [[nodiscard]] bool hasPanelAction() const { return !panelActionTitle().isEmpty(); }
    [[nodiscard]] QString refreshTitle() const;
    [[nodiscard]] bool canRefresh() const { return m_hasKey && !isRunning(); }

    [[nodiscard]] Insight *insightAt(int row) const;
    /** The notes an insight refers to, in its order; missing and trashed notes are left out. */
    [[nodiscard]] QList<Note *> related(const Insight &insight) const;
    [[nodiscard]] QList<RelatedNote> relatedNotes(const Insight &insight) const;
    /** The symbol and the label (not yet upper-cased) a card shows for a stored kind; unknown kinds are digests. */
    [[nodiscard]] static QString kindSymbol(const QString &kindRaw);
    [[nodiscard]] static QString kindLabel(const QString &kindRaw);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /** Starts an analysis now, whatever the time since the last one (not while one runs, not without a key). */
    Q_INVOKABLE void refresh();
    /** Marks every unread insight read and saves, which clears the sidebar's unread count. */
    Q_INVOKABLE void markAllRead();
    /** Asks the preferences again whether a provider has a key (cheap: they keep it in memory). */
    Q_INVOKABLE void refreshKeyState();
    /** A chip was chosen: the window shows that note. */
    Q_INVOKABLE void openNote(const QString &selectionKey);

    /** The analysis refresh() starts, for tests to await. */
    QCoro::Task<> refreshJob();
    /** Reads the keyring once if nothing has read it yet, then refreshes the key state. */
    QCoro::Task<> loadKeyState();

Q_SIGNALS:
    void agentChanged();
    void activeChanged();
    void stateChanged();
    /** The window should select the note with this selection key ("note:<id>"). */
    void openNoteRequested(const QString &selectionKey);

private:
    void relatedNotesMayHaveChanged();

    QPointer<ModelContext> m_store;
    TypedRecordListModel<Insight> *m_insights = nullptr;
    QPointer<BackgroundInsightsAgent> m_agent;
    QTimer m_keyPoll;
    bool m_active = false;
    bool m_hasKey = false;
};
