/*
 * Hooks into a context's willSave signal and edits the records about to be saved, so the stamps go
 * into that same save.
 */
#include "SyncBumpObserver.h"

#include "ModelContext.h"
#include "SyncClock.h"

SyncBumpObserver::SyncBumpObserver(QObject *parent)
    : QObject(parent)
{
}

void SyncBumpObserver::attach(ModelContext *context)
{
    // Dropping the old connection first keeps one context observed; passing null just stops
    // observing.
    disconnect(m_connection);
    if (!context)
        return;
    m_connection = connect(context, &ModelContext::willSave, this, [](const SaveChanges &changes) {
        if (SyncClock::isApplyingRemote())
            return;
        const auto now = QDateTime::currentDateTimeUtc();
        for (const auto &records : { changes.inserted, changes.updated }) {
            for (auto *record : records) {
                // A stamp already later than now is kept, so updatedAt never moves backwards.
                if (!record->updatedAt().isValid() || record->updatedAt() < now)
                    record->setUpdatedAt(now);
                record->setNeedsSync(true);
            }
        }
    });
}
