/*
 * Keeps two note counts in step with the store for the page to bind to. setStore subscribes to the
 * store's saves, and saving, emptying and erasing lead to recount, the one place that writes the
 * counts. Erasing takes two steps: a flag raises the question, then confirmErase acts.
 */
#include "DataSettingsModel.h"

#include "LanguageChangeWatcher.h"

#include "AppServices.h"
#include "LibraryOperations.h"
#include "ModelContext.h"
#include "Note.h"

#include <QCoreApplication>

DataSettingsModel::DataSettingsModel(QObject *parent)
    : QObject(parent)
{
    // The numbers do not change with the language, but emptyTrashTitle shares this signal and has
    // to be fetched again in the new wording.
    connect(new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this,
        &DataSettingsModel::countsChanged);
    setStore(AppServices::instance()->store());
}

void DataSettingsModel::setStore(ModelContext *store)
{
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store)
        connect(m_store, &ModelContext::didSave, this, &DataSettingsModel::recount);
    recount();
}

QString DataSettingsModel::emptyTrashTitle() const
{
    return QCoreApplication::translate("DataSettings", "Empty Trash (%1)").arg(m_trashedCount);
}

void DataSettingsModel::setShowEraseConfirm(bool show)
{
    if (m_showEraseConfirm == show)
        return;
    m_showEraseConfirm = show;
    Q_EMIT showEraseConfirmChanged();
}

void DataSettingsModel::emptyTrash()
{
    if (!m_store || m_trashedCount == 0)
        return;
    LibraryOperations::emptyTrash(*m_store);
    recount();
}

void DataSettingsModel::confirmErase()
{
    // Lowers the flag first, so the question goes away even when there is no store to erase.
    setShowEraseConfirm(false);
    if (!m_store)
        return;
    LibraryOperations::eraseLibrary(*m_store);
    recount();
}

void DataSettingsModel::recount()
{
    int active = 0;
    int trashed = 0;
    if (m_store) {
        active = int(m_store->fetchCount<Note>([](const Note &note) { return !note.deletedAt().isValid(); }));
        trashed = int(m_store->fetchCount<Note>([](const Note &note) { return note.deletedAt().isValid(); }));
    }
    if (active == m_activeCount && trashed == m_trashedCount)
        return;
    // Both counts are stored before the signal, so a listener never reads a new one beside an old
    // one.
    m_activeCount = active;
    m_trashedCount = trashed;
    Q_EMIT countsChanged();
}
