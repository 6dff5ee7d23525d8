/*
 * Holds a chat as list rows and fills the latest answer piece by piece while it streams. Sending
 * appends a question and an empty answer, then starts a coroutine that looks up its answer by id
 * before each write, because rows can vanish while it waits. The stream counter decides who may
 * still write: sending, stopping and clearing raise it, and a job with an older number leaves
 * without touching the state. Changing the note goes through clearing, so an old answer can't
 * reach the new conversation.
 */
#include "NoteChatViewModel.h"

#include "AIError.h"
#include "AIPreferences.h"
#include "AIService.h"
#include "Note.h"
#include "TextUnits.h"

#include <qcoro/qcoroasyncgenerator.h>

NoteChatViewModel::NoteChatViewModel(QObject *parent)
    : QAbstractListModel(parent)
{
    refreshKeyState();
}

NoteChatViewModel::~NoteChatViewModel() = default;

void NoteChatViewModel::setNote(Note *note)
{
    if (m_note == note)
        return;
    // Comes before the note is replaced, so a running answer is disowned while its own note is
    // still set.
    clear();
    setDraft({});
    m_note = note;
    Q_EMIT noteChanged();
    Q_EMIT canSendChanged();
}

void NoteChatViewModel::setDraft(const QString &draft)
{
    if (m_draft == draft)
        return;
    m_draft = draft;
    Q_EMIT draftChanged();
    Q_EMIT canSendChanged();
}

bool NoteChatViewModel::canSend() const
{
    // Depends on the note, the draft and the streaming state; a setter that changes one of them
    // must emit canSendChanged too.
    return m_note && !m_streaming && !TextUnits::trimWhiteSpace(m_draft).isEmpty();
}

int NoteChatViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_messages.size());
}

QVariant NoteChatViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_messages.size())
        return {};
    const ChatMessage &message = m_messages.at(index.row());
    switch (role) {
    case IdRole:
        return message.id.toString(QUuid::WithoutBraces);
    case RoleRole:
        return AIChatMessage::rawValue(message.role);
    case TextRole:
        return message.text;
    case IsUserRole:
        return message.role == AIChatMessage::Role::user;
    default:
        return {};
    }
}

QHash<int, QByteArray> NoteChatViewModel::roleNames() const
{
    return { { IdRole, "messageId" }, { RoleRole, "role" }, { TextRole, "text" }, { IsUserRole, "isUser" } };
}

void NoteChatViewModel::refreshKeyState()
{
    const bool hasKey = AIPreferences::active().has_value();
    if (m_hasKey == hasKey)
        return;
    m_hasKey = hasKey;
    Q_EMIT hasKeyChanged();
}

void NoteChatViewModel::send()
{
    const QString question = TextUnits::trimWhiteSpace(m_draft);
    if (question.isEmpty() || m_streaming || !m_note)
        return;
    // Copied before the new rows are added, so the question, which is passed separately, isn't in
    // the history as well.
    QList<AIChatMessage> history;
    history.reserve(m_messages.size());
    for (const auto &message : std::as_const(m_messages))
        history.append({ message.role, message.text });

    const QUuid assistantId = QUuid::createUuid();
    // Question and answer go in as one insertion: with 4 messages they become rows 4 and 5.
    beginInsertRows({}, int(m_messages.size()), int(m_messages.size()) + 1);
    m_messages.append({ QUuid::createUuid(), AIChatMessage::Role::user, question });
    m_messages.append({ assistantId, AIChatMessage::Role::assistant, {} });
    endInsertRows();
    Q_EMIT countChanged();

    setDraft({});
    setErrorText(std::nullopt);
    setStreaming(true);
    // The raised number makes this the current answer. A QCoro task starts running at once, so the
    // note checked above is still there when consume() reads it.
    consume(++m_streamId, assistantId, history, question);
}

// The arguments are taken by value because the coroutine outlives the call in send(), whose locals
// are gone by its first resumption.
QCoro::Task<> NoteChatViewModel::consume(
    quint64 streamId, QUuid assistantId, QList<AIChatMessage> history, QString question)
{
    // The view-model may be destroyed during any wait, so this pointer is tested before a member
    // is touched.
    QPointer<NoteChatViewModel> self(this);
    // The note is read before the first suspension; the stream does not need it afterwards.
    auto stream = AIService::chat(*m_note, history, question);
    const auto current = [&] { return self && self->m_streamId == streamId && self->indexOf(assistantId) >= 0; };
    try {
        for (auto it = co_await stream.begin(); it != stream.end(); co_await ++it) {
            if (!current())
                co_return; // dropping the stream aborts the request
            // Looked up again for each piece; a row number kept across a wait could be out of
            // date.
            const qsizetype row = indexOf(assistantId);
            m_messages[row].text += *it;
            const QModelIndex changed = index(int(row));
            Q_EMIT dataChanged(changed, changed, { TextRole });
        }
    } catch (...) {
        // An answer that was stopped or replaced fails silently, so its error doesn't show over a
        // newer question.
        if (!self || self->m_streamId != streamId)
            co_return;
        QString description;
        try {
            // Throws the caught exception again to sort it by type; one that matches neither
            // handler below leaves the coroutine.
            throw;
        } catch (const AIError &error) {
            description = error.description();
        } catch (const std::exception &error) {
            description = QString::fromUtf8(error.what());
        }
        setErrorText(description);
        // An answer that failed before its first piece is removed, while a partly received one
        // stays readable. The question stays in both cases.
        if (const qsizetype row = indexOf(assistantId); row >= 0 && m_messages.at(row).text.isEmpty()) {
            beginRemoveRows({}, int(row), int(row));
            m_messages.removeAt(row);
            endRemoveRows();
            Q_EMIT countChanged();
        }
        setStreaming(false);
        co_return;
    }
    if (self && self->m_streamId == streamId)
        setStreaming(false);
}

void NoteChatViewModel::sendOrStop()
{
    if (m_streaming)
        stop();
    else
        send();
}

void NoteChatViewModel::stop()
{
    // Doesn't wait for the job, which notices the new number when it next resumes. Sending is
    // possible again at once, and text received so far stays.
    ++m_streamId;
    setStreaming(false);
}

void NoteChatViewModel::clear()
{
    stop();
    if (!m_messages.isEmpty()) {
        beginResetModel();
        m_messages.clear();
        endResetModel();
        Q_EMIT countChanged();
    }
    setErrorText(std::nullopt);
}

qsizetype NoteChatViewModel::indexOf(const QUuid &id) const
{
    // Searches from the end, where the streaming answer normally is.
    for (qsizetype i = m_messages.size() - 1; i >= 0; --i)
        if (m_messages.at(i).id == id)
            return i;
    return -1;
}

void NoteChatViewModel::setStreaming(bool streaming)
{
    if (m_streaming == streaming)
        return;
    m_streaming = streaming;
    Q_EMIT streamingChanged();
    Q_EMIT canSendChanged();
}

void NoteChatViewModel::setErrorText(const std::optional<QString> &text)
{
    if (m_errorText == text)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}
