/*
 * Answers substring searches over note transcripts from lowercased UTF-8 copies held in memory. A
 * background task reads all the transcripts from the store file at construction, and the first
 * lookup that needs them waits for it and takes over the result. Texts from later saves are kept
 * apart and looked up first, so a save made during the read still wins over what the read saw.
 */
#include "NoteSearchIndex.h"

#include "ModelContext.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <cstring>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcSearch, "com.zelkor.quimbly.search")

NoteSearchIndex::NoteSearchIndex(ModelContext *context, QObject *parent)
    : QObject(parent)
    , m_context(context)
{
    if (!context)
        return;
    // Connected before the read starts, so no save falls between the two. The task captures only
    // the path and shares no members with this object.
    connect(context, &ModelContext::didSave, this, &NoteSearchIndex::onDidSave);
    const auto path = context->filePath();
    // A store in memory has nothing on disk to read: its notes hold their texts themselves.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        m_reading = std::async(std::launch::async, [path] { return readStore(path); });
}

NoteSearchIndex::~NoteSearchIndex()
{
    if (m_reading.valid())
        m_reading.wait();
}

QHash<QUuid, QByteArray> NoteSearchIndex::readStore(const QString &filePath)
{
    QHash<QUuid, QByteArray> texts;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(filePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        qCWarning(lcSearch) << "cannot read the store for search:" << sqlite3_errmsg(db);
        // SQLite usually hands back a handle even when opening fails, so it is closed here too,
        // after its error message has been read.
        sqlite3_close(db);
        return texts;
    }
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id, transcript FROM notes", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto *id = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 1));
            texts.insert(QUuid::fromString(QLatin1String(id, sqlite3_column_bytes(statement, 0))),
                lowered(QString::fromUtf8(text, sqlite3_column_bytes(statement, 1))));
        }
    } else {
        qCWarning(lcSearch) << "cannot read the store for search:" << sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return texts;
}

void NoteSearchIndex::ensureBuilt()
{
    // Blocks until the read is done. get() leaves the future invalid, so later calls skip this, as
    // they do when no read was started.
    if (m_reading.valid())
        m_stored = m_reading.get();
}

// The reference points into one of the hashes, so use it before the next lookup or save can change
// them.
const QByteArray &NoteSearchIndex::loweredTranscript(const Note *note)
{
    static const QByteArray none;
    if (!note)
        return none;
    if (const auto changed = m_changed.constFind(note->id()); changed != m_changed.cend() && changed->has_value())
        return **changed;
    ensureBuilt();
    if (const auto stored = m_stored.constFind(note->id()); stored != m_stored.cend())
        return *stored;
    // Not saved yet, or the store has no file: the note itself has the text.
    return *m_changed.insert(note->id(), lowered(note->transcript())).value();
}

bool NoteSearchIndex::transcriptContains(const Note *note, const QByteArray &loweredQueryUtf8)
{
    return contains(loweredTranscript(note), loweredQueryUtf8);
}

bool NoteSearchIndex::contains(const QByteArray &text, const QByteArray &query)
{
    // Compares bytes, so both sides must be lowercased UTF-8 already. An empty query matches every
    // text.
    return memmem(text.constData(), size_t(text.size()), query.constData(), size_t(query.size())) != nullptr;
}

void NoteSearchIndex::onDidSave(const SaveChanges &changes)
{
    for (auto *record : changes.inserted + changes.updated)
        if (auto *note = qobject_cast<Note *>(record))
            m_changed.insert(note->id(), lowered(note->transcript()));
    for (auto *record : changes.deleted)
        if (qobject_cast<Note *>(record))
            m_changed.insert(record->id(), std::nullopt);
}
