#include "KeychainStore.h"

#include "SecretStore.h"

#include <QStringDecoder>

namespace KeychainStore {

QString service()
{
    return QStringLiteral("com.zelkor.quimbly.aikeys");
}

std::optional<QString> get(const QString &account)
{
    const auto result = SecretStore::read(service(), account);
    if (result.status != SecretStore::Status::ok)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(result.data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool has(const QString &account)
{
    const auto key = get(account);
    return key && !key->isEmpty();
}

bool set(const std::optional<QString> &value, const QString &account)
{
    const QString trimmed = value ? value->trimmed() : QString();
    if (!trimmed.isEmpty()) {
        // Writing replaces the item in place; when that fails, start from a clean slate once.
        if (SecretStore::write(service(), account, trimmed) == SecretStore::Status::ok)
            return true;
        (void)SecretStore::remove(service(), account);
        return SecretStore::write(service(), account, trimmed) == SecretStore::Status::ok;
    }
    const auto status = SecretStore::remove(service(), account);
    return status == SecretStore::Status::ok || status == SecretStore::Status::notFound;
}

} // namespace KeychainStore
