/*
 * Locates the store and opens it, falling back to an empty library when the existing one will not
 * open.
 */
#include "LibraryStore.h"
#include "ModelLog.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include "ModelContext.h"

namespace LibraryStore {

QString defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::unique_ptr<ModelContext> openWithRecovery(const QString &directory, QString *error)
{
    const auto path = QDir(directory).filePath(QLatin1String(fileName));
    QString firstError;
    if (auto context = ModelContext::open(path, &firstError))
        return context;
    qCWarning(lcModel) << "the library store could not be opened, starting a new one:" << firstError;
    // SQLite's log and shared-memory files belong to the old database, so they must not be left
    // beside a new one.
    for (const auto *suffix : { "", "-shm", "-wal" })
        QFile::remove(path + QLatin1String(suffix));
    return ModelContext::open(path, error);
}

} // namespace LibraryStore
