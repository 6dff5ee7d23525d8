#pragma once

#include <QMetaObject>
#include <QObject>

class ModelContext;

/**
 * Stamps local changes for sync: before every save of the observed context (except while remote
 * changes are being applied) each inserted or changed record gets updatedAt = the save's moment when
 * that is later, and needsSync = true. Removed records are not stamped.
 */
class SyncBumpObserver : public QObject {
    Q_OBJECT
public:
    explicit SyncBumpObserver(QObject *parent = nullptr);

    /** Observes the context's saves from now on (replacing an earlier context). */
    void attach(ModelContext *context);

private:
    QMetaObject::Connection m_connection;
};
