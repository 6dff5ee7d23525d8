#include "ModelContext.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcStore, "com.zelkor.quimbly.store")

namespace {

const char *const schemaSql = R"SQL(
CREATE TABLE meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);
CREATE TABLE notes (
  id TEXT PRIMARY KEY NOT NULL, title TEXT NOT NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL,
  speaker_names TEXT NOT NULL, bullets TEXT NOT NULL, summary TEXT, topics TEXT NOT NULL, detected_language TEXT,
  detected_languages TEXT NOT NULL, duration_seconds REAL NOT NULL, deleted_at INTEGER, needs_sync INTEGER NOT NULL,
  -- The large columns come last, so that reading the others never walks their overflow pages.
  transcript TEXT NOT NULL, dialogue TEXT NOT NULL);
CREATE TABLE action_items (
  id TEXT PRIMARY KEY NOT NULL, text TEXT NOT NULL, is_done INTEGER NOT NULL, status_raw TEXT NOT NULL,
  created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, deleted_at INTEGER, needs_sync INTEGER NOT NULL,
  note_id TEXT REFERENCES notes(id) ON DELETE CASCADE);
CREATE INDEX action_items_note_id ON action_items(note_id);
CREATE TABLE insights (
  id TEXT PRIMARY KEY NOT NULL, kind_raw TEXT NOT NULL, title TEXT NOT NULL, detail TEXT NOT NULL,
  created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, is_read INTEGER NOT NULL, note_refs TEXT NOT NULL,
  deleted_at INTEGER, needs_sync INTEGER NOT NULL);
)SQL";

QString sqliteError(sqlite3 *db, const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db)));
}

/** One prepared statement with typed binding and reading. */
class Statement {
public:
    Statement(sqlite3 *db, const char *sql)
        : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    [[nodiscard]] bool isValid() const { return m_stmt != nullptr; }
    void bind(int i, const QString &text)
    {
        const auto utf8 = text.toUtf8();
        sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, const QByteArray &utf8)
    {
        sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, const std::optional<QString> &text)
    {
        if (text)
            bind(i, *text);
        else
            sqlite3_bind_null(m_stmt, i);
    }
    void bind(int i, const QDateTime &date)
    {
        if (date.isValid())
            sqlite3_bind_int64(m_stmt, i, date.toMSecsSinceEpoch());
        else
            sqlite3_bind_null(m_stmt, i);
    }
    void bind(int i, bool value) { sqlite3_bind_int(m_stmt, i, value ? 1 : 0); }
    void bind(int i, double value) { sqlite3_bind_double(m_stmt, i, value); }

    /** Runs a statement that returns no rows. */
    bool exec()
    {
        const int rc = sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        return rc == SQLITE_DONE;
    }
    int step() { return sqlite3_step(m_stmt); }

    [[nodiscard]] QString text(int i) const
    {
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
        return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, i));
    }
    [[nodiscard]] QByteArray bytes(int i) const
    {
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
        return QByteArray(data, sqlite3_column_bytes(m_stmt, i));
    }
    [[nodiscard]] std::optional<QString> optionalText(int i) const
    {
        if (sqlite3_column_type(m_stmt, i) == SQLITE_NULL)
            return std::nullopt;
        return text(i);
    }
    [[nodiscard]] QDateTime date(int i) const
    {
        if (sqlite3_column_type(m_stmt, i) == SQLITE_NULL)
            return {};
        return QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(m_stmt, i), Qt::UTC);
    }
    [[nodiscard]] bool boolean(int i) const { return sqlite3_column_int(m_stmt, i) != 0; }
    [[nodiscard]] double real(int i) const { return sqlite3_column_double(m_stmt, i); }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

bool execute(sqlite3 *db, const char *sql, QString *error)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

QByteArray jsonList(const QStringList &list)
{
    return QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact);
}

QStringList parseList(const QByteArray &json)
{
    QStringList list;
    for (const auto &value : QJsonDocument::fromJson(json).array())
        list.append(value.toString());
    return list;
}

QByteArray jsonMap(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QMap<QString, QString> parseMap(const QByteArray &json)
{
    QMap<QString, QString> map;
    const auto object = QJsonDocument::fromJson(json).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

QString idText(const QUuid &id) { return id.toString(QUuid::WithoutBraces); }

} // namespace

ModelContext::ModelContext(sqlite3 *db, QString filePath)
    : m_db(db)
    , m_filePath(std::move(filePath))
{
}

ModelContext::~ModelContext()
{
    // Records are children of the context; destroy them while the relationships are still consistent.
    qDeleteAll(m_actions);
    qDeleteAll(m_notes);
    qDeleteAll(m_insights);
    sqlite3_finalize(m_bodyStatement);
    sqlite3_close_v2(m_db);
}

std::unique_ptr<ModelContext> ModelContext::open(const QString &filePath, QString *error)
{
    QString message;
    auto fail = [&](const QString &text) -> std::unique_ptr<ModelContext> {
        if (error)
            *error = text;
        return nullptr;
    };
    const bool inMemory = filePath == QLatin1String(":memory:");
    if (!inMemory) {
        const QFileInfo info(filePath);
        if (!QDir().mkpath(info.absolutePath()))
            return fail(QStringLiteral("cannot create the folder %1").arg(info.absolutePath()));
    }
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(filePath.toUtf8().constData(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const auto text = db ? sqliteError(db, "cannot open the store") : QStringLiteral("cannot open the store");
        sqlite3_close_v2(db);
        return fail(text);
    }
    std::unique_ptr<ModelContext> context(new ModelContext(db, filePath));
    sqlite3_busy_timeout(db, 5000);
    sqlite3_extended_result_codes(db, 1);
    if (!inMemory) {
        Statement journal(db, "PRAGMA journal_mode=WAL");
        if (!journal.isValid() || journal.step() != SQLITE_ROW)
            return fail(sqliteError(db, "cannot open the store"));
        if (journal.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            return fail(QStringLiteral("the store cannot use write-ahead logging"));
    }
    if (!execute(db, "PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL;", &message))
        return fail(message);
    if (!context->createOrCheckSchema(&message) || !context->load(&message))
        return fail(message);
    return context;
}

std::unique_ptr<ModelContext> ModelContext::openInMemory(QString *error) { return open(QStringLiteral(":memory:"), error); }

bool ModelContext::createOrCheckSchema(QString *error)
{
    Statement tables(m_db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    if (!tables.isValid() || tables.step() != SQLITE_ROW) {
        *error = sqliteError(m_db, "the store cannot be read");
        return false;
    }
    const int tableCount = tables.text(0).toInt();
    if (tableCount == 0) {
        if (!execute(m_db, "BEGIN", error) || !execute(m_db, schemaSql, error))
            return false;
        Statement version(m_db, "INSERT INTO meta (key, value) VALUES ('schema_version', ?)");
        version.bind(1, QString::fromLatin1(schemaVersion));
        if (!version.exec() || !execute(m_db, "COMMIT", error)) {
            if (error->isEmpty())
                *error = sqliteError(m_db, "cannot create the store");
            execute(m_db, "ROLLBACK", nullptr);
            return false;
        }
        return true;
    }
    Statement version(m_db, "SELECT value FROM meta WHERE key = 'schema_version'");
    if (!version.isValid() || version.step() != SQLITE_ROW) {
        *error = QStringLiteral("the store has no schema version");
        return false;
    }
    if (version.text(0) != QLatin1String(schemaVersion)) {
        *error = QStringLiteral("the store has schema version %1, expected %2")
                     .arg(version.text(0), QLatin1String(schemaVersion));
        return false;
    }
    return true;
}

bool ModelContext::load(QString *error)
{
    Statement notes(m_db,
        "SELECT id, title, created_at, updated_at, NULL, NULL, speaker_names, bullets, summary, topics, "
        "detected_language, detected_languages, duration_seconds, deleted_at, needs_sync FROM notes ORDER BY rowid");
    Statement actions(m_db,
        "SELECT id, text, is_done, status_raw, created_at, updated_at, deleted_at, needs_sync, note_id "
        "FROM action_items ORDER BY rowid");
    Statement insights(m_db,
        "SELECT id, kind_raw, title, detail, created_at, updated_at, is_read, note_refs, deleted_at, needs_sync "
        "FROM insights ORDER BY rowid");
    if (!notes.isValid() || !actions.isValid() || !insights.isValid()) {
        *error = sqliteError(m_db, "the store cannot be read");
        return false;
    }
    int rc;
    while ((rc = notes.step()) == SQLITE_ROW) {
        auto *note = new Note(QUuid::fromString(notes.text(0)), notes.text(1), notes.date(2), notes.date(3),
            notes.text(4), {}, parseMap(notes.bytes(6)), parseList(notes.bytes(7)), notes.optionalText(8),
            parseList(notes.bytes(9)), notes.optionalText(10), parseList(notes.bytes(11)), notes.real(12),
            notes.date(13));
        note->m_bodyLoaded = false;
        note->m_needsSync = notes.boolean(14);
        adopt(note);
    }
    if (rc != SQLITE_DONE) {
        *error = sqliteError(m_db, "the notes cannot be read");
        return false;
    }
    while ((rc = actions.step()) == SQLITE_ROW) {
        auto *note = actions.optionalText(8) ? find<Note>(QUuid::fromString(actions.text(8))) : nullptr;
        auto *action = new ActionItem(QUuid::fromString(actions.text(0)), actions.text(1), actions.boolean(2),
            actions.text(3), actions.date(4), actions.date(5), actions.date(6));
        action->m_needsSync = actions.boolean(7);
        adopt(action);
        if (note) {
            // Linked directly: loading is not a change.
            action->m_note = note;
            note->m_actions.append(action);
        }
    }
    if (rc != SQLITE_DONE) {
        *error = sqliteError(m_db, "the tasks cannot be read");
        return false;
    }
    while ((rc = insights.step()) == SQLITE_ROW) {
        auto *insight = new Insight(QUuid::fromString(insights.text(0)), InsightKind::digest, insights.text(2),
            insights.text(3), insights.date(4), insights.date(5), insights.boolean(6), parseList(insights.bytes(7)),
            insights.date(8));
        insight->m_kindRaw = insights.text(1);
        insight->m_needsSync = insights.boolean(9);
        adopt(insight);
    }
    if (rc != SQLITE_DONE) {
        *error = sqliteError(m_db, "the insights cannot be read");
        return false;
    }
    return true;
}

void ModelContext::adopt(Record *record)
{
    record->setParent(this);
    record->m_context = this;
    m_byId.insert(record->id(), record);
    switch (record->recordType()) {
    case Record::Type::note:
        m_notes.append(static_cast<Note *>(record));
        break;
    case Record::Type::actionItem:
        m_actions.append(static_cast<ActionItem *>(record));
        break;
    case Record::Type::insight:
        m_insights.append(static_cast<Insight *>(record));
        break;
    }
}

bool ModelContext::insert(Record *record)
{
    if (!record || record->m_context == this)
        return record != nullptr;
    if (m_byId.contains(record->id())) {
        qCWarning(lcStore) << "a record with id" << record->id() << "is already in the store";
        return false;
    }
    adopt(record);
    m_insertedSet.insert(record);
    m_inserted.append(record);
    if (auto *note = qobject_cast<Note *>(record)) {
        for (auto *action : note->actions())
            insert(action);
    } else if (auto *action = qobject_cast<ActionItem *>(record); action && action->note()) {
        insert(action->note());
    }
    return true;
}

void ModelContext::remove(Record *record)
{
    if (!record || record->m_context != this)
        return;
    if (auto *note = qobject_cast<Note *>(record)) {
        // The note's tasks go with it; they keep pointing at each other until both are destroyed.
        for (auto *action : note->actions())
            if (action->m_context == this)
                forget(action);
    } else if (auto *action = qobject_cast<ActionItem *>(record); action && action->note()) {
        action->note()->detachAction(action);
        action->m_note = nullptr;
    }
    forget(record);
}

void ModelContext::loadBody(Note *note)
{
    if (!m_bodyStatement
        && sqlite3_prepare_v2(m_db, "SELECT transcript, dialogue FROM notes WHERE id = ?", -1, &m_bodyStatement, nullptr)
            != SQLITE_OK) {
        qCWarning(lcStore) << "cannot read note bodies:" << sqlite3_errmsg(m_db);
        return;
    }
    const auto id = idText(note->id()).toUtf8();
    sqlite3_bind_text(m_bodyStatement, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(m_bodyStatement) == SQLITE_ROW) {
        const auto *transcript = reinterpret_cast<const char *>(sqlite3_column_text(m_bodyStatement, 0));
        note->m_transcript = QString::fromUtf8(transcript, sqlite3_column_bytes(m_bodyStatement, 0));
        const auto *dialogue = reinterpret_cast<const char *>(sqlite3_column_text(m_bodyStatement, 1));
        note->setDialogueJson(QByteArray(dialogue, sqlite3_column_bytes(m_bodyStatement, 1)));
    } else {
        qCWarning(lcStore) << "the body of note" << note->id() << "could not be read:" << sqlite3_errmsg(m_db);
    }
    sqlite3_reset(m_bodyStatement);
}

void ModelContext::forget(Record *record)
{
    // A removed note stays readable until it is destroyed.
    if (auto *note = qobject_cast<Note *>(record))
        note->ensureBody();
    switch (record->recordType()) {
    case Record::Type::note:
        m_notes.removeOne(static_cast<Note *>(record));
        break;
    case Record::Type::actionItem:
        m_actions.removeOne(static_cast<ActionItem *>(record));
        break;
    case Record::Type::insight:
        m_insights.removeOne(static_cast<Insight *>(record));
        break;
    }
    m_byId.remove(record->id());
    record->m_context = nullptr;
    if (m_updatedSet.remove(record))
        m_updated.removeOne(record);
    if (m_insertedSet.remove(record)) {
        // Never written: nothing to delete from the database.
        m_inserted.removeOne(record);
        record->setParent(nullptr);
        record->deleteLater();
        return;
    }
    m_deleted.append(record);
}

void ModelContext::recordDidChange(Record *record)
{
    if (m_insertedSet.contains(record) || m_updatedSet.contains(record))
        return;
    m_updatedSet.insert(record);
    m_updated.append(record);
}

bool ModelContext::hasChanges() const { return !m_inserted.isEmpty() || !m_updated.isEmpty() || !m_deleted.isEmpty(); }

SaveChanges ModelContext::pendingChanges() const { return SaveChanges { m_inserted, m_updated, m_deleted }; }

bool ModelContext::save(QString *error)
{
    if (!hasChanges())
        return true;
    Q_EMIT willSave(pendingChanges());
    const auto changes = pendingChanges();
    QString message;
    if (!write(changes, &message)) {
        qCWarning(lcStore) << "save failed:" << message;
        if (error)
            *error = message;
        return false;
    }
    m_inserted.clear();
    m_insertedSet.clear();
    m_updated.clear();
    m_updatedSet.clear();
    m_deleted.clear();
    for (auto *record : changes.deleted)
        record->setParent(nullptr);
    Q_EMIT didSave(changes);
    for (auto *record : changes.deleted)
        record->deleteLater();
    return true;
}

bool ModelContext::write(const SaveChanges &changes, QString *error)
{
    Statement upsertNote(m_db,
        "INSERT INTO notes (id, title, created_at, updated_at, transcript, dialogue, speaker_names, bullets, summary, "
        "topics, detected_language, detected_languages, duration_seconds, deleted_at, needs_sync) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15) ON CONFLICT(id) DO UPDATE SET "
        "title = ?2, created_at = ?3, updated_at = ?4, transcript = ?5, dialogue = ?6, speaker_names = ?7, "
        "bullets = ?8, summary = ?9, topics = ?10, detected_language = ?11, detected_languages = ?12, "
        "duration_seconds = ?13, deleted_at = ?14, needs_sync = ?15");
    Statement upsertAction(m_db,
        "INSERT INTO action_items (id, text, is_done, status_raw, created_at, updated_at, deleted_at, needs_sync, "
        "note_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT(id) DO UPDATE SET text = ?2, is_done = ?3, "
        "status_raw = ?4, created_at = ?5, updated_at = ?6, deleted_at = ?7, needs_sync = ?8, note_id = ?9");
    Statement upsertInsight(m_db,
        "INSERT INTO insights (id, kind_raw, title, detail, created_at, updated_at, is_read, note_refs, deleted_at, "
        "needs_sync) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT(id) DO UPDATE SET kind_raw = ?2, "
        "title = ?3, detail = ?4, created_at = ?5, updated_at = ?6, is_read = ?7, note_refs = ?8, deleted_at = ?9, "
        "needs_sync = ?10");
    Statement deleteNote(m_db, "DELETE FROM notes WHERE id = ?");
    Statement deleteAction(m_db, "DELETE FROM action_items WHERE id = ?");
    Statement deleteInsight(m_db, "DELETE FROM insights WHERE id = ?");
    if (!upsertNote.isValid() || !upsertAction.isValid() || !upsertInsight.isValid() || !deleteNote.isValid()
        || !deleteAction.isValid() || !deleteInsight.isValid()) {
        *error = sqliteError(m_db, "cannot prepare the save");
        return false;
    }

    auto writeRecord = [&](Record *record) {
        switch (record->recordType()) {
        case Record::Type::note: {
            auto *note = static_cast<Note *>(record);
            upsertNote.bind(1, idText(note->id()));
            upsertNote.bind(2, note->title());
            upsertNote.bind(3, note->createdAt());
            upsertNote.bind(4, note->updatedAt());
            upsertNote.bind(5, note->transcript());
            upsertNote.bind(6, note->dialogueJson().isEmpty() ? QByteArray("[]") : note->dialogueJson());
            upsertNote.bind(7, jsonMap(note->speakerNames()));
            upsertNote.bind(8, jsonList(note->bullets()));
            upsertNote.bind(9, note->summary());
            upsertNote.bind(10, jsonList(note->topics()));
            upsertNote.bind(11, note->detectedLanguage());
            upsertNote.bind(12, jsonList(note->detectedLanguages()));
            upsertNote.bind(13, note->durationSeconds());
            upsertNote.bind(14, note->deletedAt());
            upsertNote.bind(15, note->needsSync());
            return upsertNote.exec();
        }
        case Record::Type::actionItem: {
            auto *action = static_cast<ActionItem *>(record);
            upsertAction.bind(1, idText(action->id()));
            upsertAction.bind(2, action->text());
            upsertAction.bind(3, action->isDone());
            upsertAction.bind(4, action->statusRaw());
            upsertAction.bind(5, action->createdAt());
            upsertAction.bind(6, action->updatedAt());
            upsertAction.bind(7, action->deletedAt());
            upsertAction.bind(8, action->needsSync());
            upsertAction.bind(9, action->note() ? std::optional(idText(action->note()->id())) : std::nullopt);
            return upsertAction.exec();
        }
        case Record::Type::insight: {
            auto *insight = static_cast<Insight *>(record);
            upsertInsight.bind(1, idText(insight->id()));
            upsertInsight.bind(2, insight->kindRaw());
            upsertInsight.bind(3, insight->title());
            upsertInsight.bind(4, insight->detail());
            upsertInsight.bind(5, insight->createdAt());
            upsertInsight.bind(6, insight->updatedAt());
            upsertInsight.bind(7, insight->isRead());
            upsertInsight.bind(8, jsonList(insight->noteRefs()));
            upsertInsight.bind(9, insight->deletedAt());
            upsertInsight.bind(10, insight->needsSync());
            return upsertInsight.exec();
        }
        }
        return false;
    };
    auto deleteRecord = [&](Record *record) {
        auto &statement = record->recordType() == Record::Type::note ? deleteNote
            : record->recordType() == Record::Type::actionItem       ? deleteAction
                                                                     : deleteInsight;
        statement.bind(1, idText(record->id()));
        return statement.exec();
    };

    if (!execute(m_db, "BEGIN IMMEDIATE", error))
        return false;
    bool ok = true;
    // Notes first, so that tasks always find the note they point to.
    for (auto type : { Record::Type::note, Record::Type::actionItem, Record::Type::insight })
        for (auto *record : changes.inserted + changes.updated)
            if (ok && record->recordType() == type)
                ok = writeRecord(record);
    for (auto type : { Record::Type::actionItem, Record::Type::note, Record::Type::insight })
        for (auto *record : changes.deleted)
            if (ok && record->recordType() == type)
                ok = deleteRecord(record);
    if (!ok || !execute(m_db, "COMMIT", error)) {
        if (!ok)
            *error = sqliteError(m_db, "cannot save the library");
        execute(m_db, "ROLLBACK", nullptr);
        return false;
    }
    return true;
}
