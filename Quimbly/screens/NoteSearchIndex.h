#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <future>
#include <optional>

class ModelContext;
class Note;
struct SaveChanges;

/**
 * Lower-cased transcripts for the sidebar's search, so a search stays exact without loading every note's body into
 * the library: the texts are read once from the store file on a worker thread (a connection of its own) and kept as
 * UTF-8, where a byte substring is exactly a character substring. Saves keep the index current.
 */
class NoteSearchIndex : public QObject {
    Q_OBJECT
public:
    /** Starts reading the store's transcripts in the background; a store without a file is read note by note. */
    explicit NoteSearchIndex(ModelContext *context, QObject *parent = nullptr);
    ~NoteSearchIndex() override;

    /** The note's lower-cased transcript as UTF-8; waits for the background read the first time. */
    [[nodiscard]] const QByteArray &loweredTranscript(const Note *note);
    /** Whether the note's lower-cased transcript contains the UTF-8 of an already lower-cased query. */
    [[nodiscard]] bool transcriptContains(const Note *note, const QByteArray &loweredQueryUtf8);

    /** Reads every transcript of the store file (lower-cased, UTF-8) keyed by note id; empty on failure. */
    [[nodiscard]] static QHash<QUuid, QByteArray> readStore(const QString &filePath);
    [[nodiscard]] static QByteArray lowered(const QString &text) { return text.toLower().toUtf8(); }
    /** A byte substring test (the C library's memmem, many times faster than a byte-table matcher on short queries). */
    [[nodiscard]] static bool contains(const QByteArray &text, const QByteArray &query);

private:
    void onDidSave(const SaveChanges &changes);
    void ensureBuilt();

    QPointer<ModelContext> m_context;
    std::future<QHash<QUuid, QByteArray>> m_reading;
    QHash<QUuid, QByteArray> m_stored; ///< as read from the file
    /** Texts written since the read started: they win over the file's; nullopt for a removed note. */
    QHash<QUuid, std::optional<QByteArray>> m_changed;
};
