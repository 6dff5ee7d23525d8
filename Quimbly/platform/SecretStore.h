#pragma once

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

/**
 * Small UTF-8 secrets in the desktop's secret store (the Secret Service), one item per service and account.
 * Every operation is a coroutine that suspends until the store answers, so the calling thread's event loop keeps
 * running meanwhile; the caller resumes from that loop, never from inside another event. Values never leave this
 * layer except to the caller; nothing is logged.
 */
namespace SecretStore {

enum class Status {
    ok,
    notFound, ///< there is no item for this service and account
    unavailable, ///< the store could not be reached, holds the item behind a locked keyring, or refused
};

struct Result {
    Status status = Status::unavailable;
    QString error; ///< the store's own description of an unavailable store (never holds the secret)
};

struct ReadResult {
    Status status = Status::unavailable;
    QString error; ///< as in Result
    QByteArray data; ///< the stored bytes when status is ok
};

[[nodiscard]] QCoro::Task<ReadResult> read(QString service, QString account);
/** Creates or replaces the item, stored as UTF-8 text. */
[[nodiscard]] QCoro::Task<Result> write(QString service, QString account, QString text);
/** Deletes the item; notFound when there was none. */
[[nodiscard]] QCoro::Task<Result> remove(QString service, QString account);

} // namespace SecretStore
