#pragma once

#include <QString>
#include <memory>

class ModelContext;

/** Where the library lives and how it is opened at start-up. */
namespace LibraryStore {
inline constexpr auto fileName = "default.store";

/** The app data folder (QStandardPaths::AppDataLocation). */
[[nodiscard]] QString defaultDirectory();
/**
 * Opens default.store in directory. When it cannot be opened, the store file and its "-shm" and "-wal"
 * companions are deleted (failed removals ignored) and the store is created once more; null with *error
 * when that fails too.
 */
[[nodiscard]] std::unique_ptr<ModelContext> openWithRecovery(const QString &directory, QString *error = nullptr);
} // namespace LibraryStore
