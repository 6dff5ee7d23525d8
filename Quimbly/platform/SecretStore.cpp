#include "SecretStore.h"
#include "PlatformLog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QLibrary>
#include <QLoggingCategory>
#include <qcoro/qcorodbuspendingcall.h>
#include <qt6keychain/keychain.h>

#include <coroutine>
#include <memory>
#include <utility>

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
 * good, and every later call would fail although the service is back. Dropping it makes the next call open a fresh
 * one. libsecret is loaded by name, as the keychain library loads it; without it there is nothing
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
        qCWarning(lcPlatform) << operation << "failed for account" << account << "in" << job.service() << ":"
                              << job.errorString();
        return { Status::unavailable, job.errorString() };
    }
}

/**
 * Runs the job; when the store was unavailable, once more on a fresh session, as the first failure after the
 * Secret Service restarted is only the stale session. A store that is really away fails the same way twice.
 */
template <typename JobType, typename Prepare>
QCoro::Task<std::pair<JobPtr<JobType>, Result>> run(
    QString service, QString account, const char *operation, Prepare prepare)
{
    for (int attempt = 1;; ++attempt) {
        auto job = makeJob<JobType>(service, account);
        prepare(*job);
        co_await JobFinished(*job);
        Result result = resultOf(*job, operation, account);
        if (result.status != Status::unavailable || attempt == 2)
            co_return std::pair { std::move(job), std::move(result) };
        dropSecretServiceSession();
    }
}

/**
 * Whether the Secret Service holds the item behind a locked keyring. libsecret answers "no item" then (reading) or
 * "done" (deleting), as nothing can show the prompt that would unlock it, so without this a locked keyring would
 * pass for a missing key. The attributes are the ones the keychain library stores.
 */
QCoro::Task<bool> lockedItemExists(QString service, QString account)
{
    using Attributes = QMap<QString, QString>;
    static const QMetaType registered = qDBusRegisterMetaType<Attributes>();
    Q_UNUSED(registered)
    QDBusMessage search = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
        QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
        QStringLiteral("SearchItems"));
    search << QVariant::fromValue(
        Attributes { { QStringLiteral("server"), service }, { QStringLiteral("user"), account } });
    const QDBusMessage reply = co_await QDBusConnection::sessionBus().asyncCall(search);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        co_return false;
    co_return !qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1)).isEmpty();
}

Result lockedKeyring(const char *operation, const QString &account)
{
    qCWarning(lcPlatform) << operation << "failed for account" << account << ": the keyring is locked";
    return { Status::unavailable, QStringLiteral("the keyring that holds it is locked.") };
}

} // namespace

QCoro::Task<ReadResult> read(QString service, QString account)
{
    auto [job, result] = co_await run<QKeychain::ReadPasswordJob>(service, account, "read", [](auto &) {});
    if (result.status == Status::notFound && co_await lockedItemExists(service, account))
        result = lockedKeyring("read", account);
    co_return ReadResult { result.status, result.error,
        result.status == Status::ok ? job->binaryData() : QByteArray() };
}

QCoro::Task<Result> write(QString service, QString account, QString text)
{
    auto [job, result] = co_await run<QKeychain::WritePasswordJob>(
        service, account, "write", [&text](QKeychain::WritePasswordJob &job) { job.setTextData(text); });
    co_return result;
}

QCoro::Task<Result> remove(QString service, QString account)
{
    auto [job, result] = co_await run<QKeychain::DeletePasswordJob>(service, account, "delete", [](auto &) {});
    if (result.status != Status::unavailable && co_await lockedItemExists(service, account))
        result = lockedKeyring("delete", account);
    co_return result;
}

} // namespace SecretStore
