#include "SecretStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

#include <memory>

Q_LOGGING_CATEGORY(lcSecretStore, "com.zelkor.quimbly.secretstore")

namespace SecretStore {
namespace {

// The keychain library only offers asynchronous jobs; callers here want an answer now.
void runToCompletion(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    // Never fall back to a plain-text file when no secret store is reachable.
    job.setInsecureFallback(false);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

Status statusOf(const QKeychain::Job &job, const char *operation, const QString &account)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return Status::ok;
    case QKeychain::EntryNotFound:
        return Status::notFound;
    default:
        // The error text describes the store, never the secret.
        qCWarning(lcSecretStore) << operation << "failed for account" << account << "in" << job.service() << ":"
                                 << job.errorString();
        return Status::failed;
    }
}

} // namespace

ReadResult read(const QString &service, const QString &account)
{
    QKeychain::ReadPasswordJob job(service);
    job.setKey(account);
    runToCompletion(job);
    ReadResult result;
    result.status = statusOf(job, "read", account);
    if (result.status == Status::ok)
        result.data = job.binaryData();
    return result;
}

Status write(const QString &service, const QString &account, const QString &text)
{
    QKeychain::WritePasswordJob job(service);
    job.setKey(account);
    job.setTextData(text);
    runToCompletion(job);
    return statusOf(job, "write", account);
}

Status remove(const QString &service, const QString &account)
{
    QKeychain::DeletePasswordJob job(service);
    job.setKey(account);
    runToCompletion(job);
    return statusOf(job, "delete", account);
}

} // namespace SecretStore
