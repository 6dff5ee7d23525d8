#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>

class Note;

/**
 * The body of a note as list rows, so that an hour-long recording is laid out a screenful at a time: one row per
 * dialogue line when the note has dialogue, otherwise one row per transcript paragraph.
 */
class NoteBodyModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool isDialogue READ isDialogue NOTIFY rowsReset)
public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        SpeakerIdRole,
        TimestampRole,
        IsFirstRole,
        IsLastRole,
    };

    explicit NoteBodyModel(QObject *parent = nullptr);

    void setNote(Note *note);
    [[nodiscard]] bool isDialogue() const { return m_isDialogue; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /** A line's start as "%02d:%02d"; empty for a line that starts at 0. */
    [[nodiscard]] static QString timestamp(double start);
    /** A dialogue line's text as paragraphs of at most 42 words, or the cleaned text when that yields none. */
    [[nodiscard]] static QString lineText(const QString &text);

Q_SIGNALS:
    void rowsReset();

private:
    struct Row {
        QString text;
        QString speakerId;
        QString timestamp;
    };
    void rebuild();

    QPointer<Note> m_note;
    QList<Row> m_rows;
    bool m_isDialogue = false;
};
