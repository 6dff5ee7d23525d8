/*
 * Reads, checks, writes and deletes keys as entries of SecretStore that share one service name and
 * differ by account. Reading separates an item that is not there from a store that cannot answer,
 * by throwing for the latter. has() goes through get() and so throws alike, while set() reports a
 * refused write or removal through its result.
 */
#include "KeychainStore.h"

#include "AIError.h"
#include "SecretStore.h"

#include <QStringDecoder>

namespace KeychainStore {

QString service()
{
    return QStringLiteral("com.zelkor.quimbly.aikeys");
}

QCoro::Task<std::optional<QString>> get(QString account)
{
    const auto result = co_await SecretStore::read(service(), account);
    if (result.status == SecretStore::Status::unavailable)
        throw AIError::keyStoreUnavailable(result.error);
    if (result.status != SecretStore::Status::ok)
        co_return std::nullopt;
    // Stateless makes a sequence cut off at the end of the data an error at once, so hasError()
    // catches that too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(result.data);
    if (decoder.hasError())
        co_return std::nullopt;
    co_return text;
}

QCoro::Task<bool> has(QString account)
{
    const auto key = co_await get(account);
    co_return key && !key->isEmpty();
}

QCoro::Task<bool> set(std::optional<QString> value, QString account)
{
    const QString trimmed = value ? value->trimmed() : QString();
    if (!trimmed.isEmpty()) {
        // Writing replaces the item in place; when that fails, start from a clean slate once.
        if ((co_await SecretStore::write(service(), account, trimmed)).status == SecretStore::Status::ok)
            co_return true;
        (void)co_await SecretStore::remove(service(), account);
        co_return (co_await SecretStore::write(service(), account, trimmed)).status == SecretStore::Status::ok;
    }
    const auto status = (co_await SecretStore::remove(service(), account)).status;
    co_return status == SecretStore::Status::ok || status == SecretStore::Status::notFound;
}

} // namespace KeychainStore
