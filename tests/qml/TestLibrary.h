#pragma once

#include <QObject>

#include <memory>

class ModelContext;

/**
 * Libraries the screen tests open a window on: each call replaces the app's store with a fresh in-memory one
 * holding the named set of notes. Windows created afterwards read it.
 */
class TestLibrary : public QObject {
    Q_OBJECT
public:
    explicit TestLibrary(QObject *parent = nullptr);
    ~TestLibrary() override;

    /**
     * "empty", "trashedOnly", "library" (notes over several days, a trashed one and tasks), "insights" (the same
     * library with four unread insights of every kind, two of them naming the trashed note) or "detail" (a short
     * note, a conversation of three speakers and a note with a summary, highlights and tasks).
     */
    Q_INVOKABLE void load(const QString &name);
    /** The selection text of the note with this title in the loaded library; empty when there is none. */
    Q_INVOKABLE QString selectionOf(const QString &title) const;
    [[nodiscard]] ModelContext *store() const { return m_store.get(); }

    /** Fills a store with the named set; the notes are dated relative to now. */
    static void fill(ModelContext &store, const QString &name);

private:
    std::unique_ptr<ModelContext> m_store;
};
