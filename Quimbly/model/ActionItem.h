#pragma once

#include "ActionStatus.h"
#include "Record.h"

class Note;
Q_MOC_INCLUDE("Note.h")

/** A task, normally taken from a note; its board status and completion flag are kept in step. */
class ActionItem : public Record {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isDone READ isDone NOTIFY isDoneChanged)
    Q_PROPERTY(QString statusRaw READ statusRaw NOTIFY statusRawChanged)
    Q_PROPERTY(Note *note READ note WRITE setNote NOTIFY noteChanged)
public:
    /** A fresh to-do task created now. */
    explicit ActionItem(const QString &text = {});
    ActionItem(const QUuid &id, const QString &text, bool isDone, const QString &statusRaw, const QDateTime &createdAt,
        const QDateTime &updatedAt = QDateTime::currentDateTimeUtc(), const QDateTime &deletedAt = {},
        Note *note = nullptr);
    ~ActionItem() override;

    [[nodiscard]] Type recordType() const override { return Type::actionItem; }

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] bool isDone() const { return m_isDone; }
    /** Raw field write, for code that mirrors stored rows; app code goes through setStatus(). */
    void setIsDone(bool isDone);
    [[nodiscard]] QString statusRaw() const { return m_statusRaw; }
    /** Raw field write, for code that mirrors stored rows; app code goes through setStatus(). */
    void setStatusRaw(const QString &statusRaw);

    /** The stored status; a raw value that names no status reads as to do. */
    [[nodiscard]] ActionStatus status() const;
    /** Stores the status and sets isDone to (status is done). */
    void setStatus(ActionStatus status);
    /** Completes an open task, or reopens a done one as to do. */
    Q_INVOKABLE void toggle();

    [[nodiscard]] Note *note() const { return m_note; }
    /** Moves the task to another note (or to none), keeping both notes' task lists in step. */
    void setNote(Note *note);

    /** In the trash itself, or through its note. */
    [[nodiscard]] bool isTrashed() const override;

Q_SIGNALS:
    void textChanged();
    void isDoneChanged();
    void statusRawChanged();
    void noteChanged();

private:
    friend class Note;
    Q_MOC_INCLUDE("Note.h")
    friend class ModelContext;
    friend struct ActionItemTable;

    QString m_text;
    bool m_isDone = false;
    QString m_statusRaw;
    Note *m_note = nullptr;
};
