#pragma once

#include "AIChatMessage.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>
#include <QUuid>
#include <optional>
#include <qcoro/qcorotask.h>

class Note;

/**
 * The "Ask AI" conversation about one note: its messages (the rows), the draft, and the answer that streams into
 * the assistant message remembered when the question was sent. Nothing here is stored.
 */
class NoteChatViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Note *note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool streaming READ streaming NOTIFY streamingChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorTextChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY hasKeyChanged)
public:
    enum Role { IdRole = Qt::UserRole + 1, RoleRole, TextRole, IsUserRole };

    struct ChatMessage {
        QUuid id;
        AIChatMessage::Role role = AIChatMessage::Role::user;
        QString text;
    };

    explicit NoteChatViewModel(QObject *parent = nullptr);
    ~NoteChatViewModel() override;

    [[nodiscard]] Note *note() const { return m_note; }
    /** A new note starts a fresh, empty conversation. */
    void setNote(Note *note);
    [[nodiscard]] QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    [[nodiscard]] bool streaming() const { return m_streaming; }
    [[nodiscard]] QString errorText() const { return m_errorText.value_or(QString()); }
    [[nodiscard]] bool hasError() const { return m_errorText.has_value(); }
    [[nodiscard]] bool canSend() const;
    [[nodiscard]] int count() const { return int(m_messages.size()); }
    [[nodiscard]] const QList<ChatMessage> &messages() const { return m_messages; }
    /** Whether an AI provider has a key, as of the last refreshKeyState(). */
    [[nodiscard]] bool hasKey() const { return m_hasKey; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /** Asks the preferences again (they keep which providers have keys in memory, so this is cheap). */
    Q_INVOKABLE void refreshKeyState();
    Q_INVOKABLE void send();
    /** The send button: stops the answer while one streams, else sends. */
    Q_INVOKABLE void sendOrStop();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void noteChanged();
    void draftChanged();
    void streamingChanged();
    void errorTextChanged();
    void canSendChanged();
    void countChanged();
    void hasKeyChanged();

private:
    QCoro::Task<> consume(quint64 streamId, QUuid assistantId, QList<AIChatMessage> history, QString question);
    [[nodiscard]] qsizetype indexOf(const QUuid &id) const;
    void setStreaming(bool streaming);
    void setErrorText(const std::optional<QString> &text);

    QPointer<Note> m_note;
    QList<ChatMessage> m_messages;
    QString m_draft;
    bool m_streaming = false;
    std::optional<QString> m_errorText;
    bool m_hasKey = false;
    /**
     * The answer being consumed. Stop and clear move it on: the job then drops its stream, which aborts the
     * request, and none of its late pieces lands anywhere.
     */
    quint64 m_streamId = 0;
};
