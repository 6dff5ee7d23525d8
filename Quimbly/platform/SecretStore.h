#pragma once

#include <QString>

/**
 * Synchronous access to small UTF-8 secrets in the desktop's secret store (the Secret Service), one
 * item per service and account. Values never leave this layer except to the caller; nothing is logged.
 */
namespace SecretStore {

enum class Status {
    ok,
    notFound, ///< there is no item for this service and account
    failed, ///< the store could not be reached or refused the operation
};

struct ReadResult {
    Status status = Status::failed;
    QByteArray data; ///< the stored bytes when status is ok
};

/** Reads the item; blocks (running a local event loop) until the store answers. */
[[nodiscard]] ReadResult read(const QString &service, const QString &account);
/** Creates or replaces the item, stored as UTF-8 text. */
[[nodiscard]] Status write(const QString &service, const QString &account, const QString &text);
/** Deletes the item; notFound when there was none. */
[[nodiscard]] Status remove(const QString &service, const QString &account);

} // namespace SecretStore
