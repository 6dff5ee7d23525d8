#include "SecretStore.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

#include <coroutine>
#include <memory>

Q_LOGGING_CATEGORY(lcSecretStore, "com.zelkor.quimbly.secretstore")

namespace SecretStore {
namespace {

// The job is the sender whose queued signal resumes us: deleting it from inside that delivery is not safe.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};
template <typename JobType> using JobPtr = std::unique_ptr<JobType, DeleteLater>;

template <typename JobType> JobPtr<JobType> makeJob(const QString &service, const QString &account)
{
    JobPtr<JobType> job(new JobType(service));
    job->setAutoDelete(false);
    // Never fall back to a plain-text file when no secret store is reachable.
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

/**
 * Starts the job and suspends until it has finished. The connection is made before the job starts, so an answer
 * cannot be missed, and it is queued, so the coroutine always resumes from the event loop rather than from inside
 * the keychain library's own callback.
 */
class JobFinished {
public:
    explicit JobFinished(QKeychain::Job &job)
        : m_job(job)
    {
    }

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting)
    {
        QObject::connect(
            &m_job, &QKeychain::Job::finished, &m_job, [awaiting](QKeychain::Job *) { awaiting.resume(); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        m_job.start();
    }
    void await_resume() const noexcept { }

private:
    QKeychain::Job &m_job;
};

/**
 * The keychain library reaches the Secret Service through libsecret, which keeps one connection and one session per
 * process. When the service goes away (the keyring daemon restarted, the session ended) that session is stale for
 * good, and every later call would fail although the service is back. Dropping it after a failure makes the next
 * call open a fresh one. libsecret is loaded by name, as the keychain library loads it; without it there is nothing
 * to drop.
 */
void dropSecretServiceSession()
{
    using Disconnect = void (*)();
    static const auto disconnect
        = reinterpret_cast<Disconnect>(QLibrary::resolve(QStringLiteral("secret-1"), 0, "secret_service_disconnect"));
    if (disconnect)
        disconnect();
}

Result resultOf(const QKeychain::Job &job, const char *operation, const QString &account)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return { Status::ok, {} };
    case QKeychain::EntryNotFound:
        return { Status::notFound, {} };
    default:
        // The error text describes the store, never the secret.
        qCWarning(lcSecretStore) << operation << "failed for account" << account << "in" << job.service() << ":"
                                 << job.errorString();
        dropSecretServiceSession();
        return { Status::unavailable, job.errorString() };
    }
}

} // namespace

QCoro::Task<ReadResult> read(QString service, QString account)
{
    const auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    co_await JobFinished(*job);
    const Result result = resultOf(*job, "read", account);
    co_return ReadResult { result.status, result.error,
        result.status == Status::ok ? job->binaryData() : QByteArray() };
}

QCoro::Task<Result> write(QString service, QString account, QString text)
{
    const auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setTextData(text);
    co_await JobFinished(*job);
    co_return resultOf(*job, "write", account);
}

QCoro::Task<Result> remove(QString service, QString account)
{
    const auto job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    co_await JobFinished(*job);
    co_return resultOf(*job, "delete", account);
}

} // namespace SecretStore
