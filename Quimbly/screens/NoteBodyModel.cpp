/*
 * Flattens a note into rows of ready-made text that views read by role. Setting a note, or a
 * change of its transcript or dialogue, rebuilds all the rows inside one model reset; rowsReset
 * follows once the new rows are in place. Both kinds of body share one row type, and transcript
 * rows leave speaker and timestamp empty.
 */
#include "NoteBodyModel.h"

#include "Note.h"
#include "TranscriptFormatter.h"

#include <cmath>

NoteBodyModel::NoteBodyModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void NoteBodyModel::setNote(Note *note)
{
    if (m_note == note)
        return;
    if (m_note)
        disconnect(m_note, nullptr, this, nullptr);
    m_note = note;
    if (m_note) {
        connect(m_note, &Note::transcriptChanged, this, &NoteBodyModel::rebuild);
        connect(m_note, &Note::dialogueChanged, this, &NoteBodyModel::rebuild);
    }
    rebuild();
}

void NoteBodyModel::rebuild()
{
    beginResetModel();
    m_rows.clear();
    // Set before the rows are filled and announced by rowsReset, so the flag and the rows describe
    // the same body when a listener reads them.
    m_isDialogue = m_note && m_note->hasDialogue();
    if (m_isDialogue) {
        const auto &lines = m_note->dialogue();
        m_rows.reserve(lines.size());
        for (const auto &line : lines)
            m_rows.append({ lineText(line.text), line.speakerId, timestamp(line.start) });
    } else if (m_note) {
        const QString transcript = m_note->transcript();
        QStringList pieces = TranscriptFormatter::paragraphs(transcript, 42);
        // A transcript the formatter can't split still gets one row of cleaned text; if that is
        // empty too, the model has no rows.
        if (pieces.isEmpty()) {
            const QString cleaned = TranscriptFormatter::cleanTranscript(transcript);
            if (!cleaned.isEmpty())
                pieces.append(cleaned);
        }
        m_rows.reserve(pieces.size());
        for (const auto &piece : pieces)
            m_rows.append({ piece, {}, {} });
    }
    endResetModel();
    Q_EMIT rowsReset();
}

int NoteBodyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NoteBodyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case TextRole:
        return row.text;
    case SpeakerIdRole:
        return row.speakerId;
    case TimestampRole:
        return row.timestamp;
    case IsFirstRole:
        return index.row() == 0;
    case IsLastRole:
        // Depends on the row count, which is fixed between resets; a single row is both first and
        // last.
        return index.row() == m_rows.size() - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> NoteBodyModel::roleNames() const
{
    return { { TextRole, "text" }, { SpeakerIdRole, "speakerId" }, { TimestampRole, "timestamp" },
        { IsFirstRole, "isFirst" }, { IsLastRole, "isLast" } };
}

QString NoteBodyModel::timestamp(double start)
{
    // Written as a negation so that NaN is caught along with zero and negative starts.
    if (!(start > 0))
        return {};
    // Rounds before splitting, so 59.6 becomes 60 and shows as "01:00". Minutes don't roll over
    // into hours: 3725 seconds show as "62:05".
    const auto seconds = qint64(std::llround(start));
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString NoteBodyModel::lineText(const QString &text)
{
    const auto paragraphs = TranscriptFormatter::paragraphs(text, 42);
    if (!paragraphs.isEmpty())
        return paragraphs.join(QStringLiteral("\n\n"));
    return TranscriptFormatter::cleanTranscript(text);
}
