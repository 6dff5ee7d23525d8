#include "AIPreferences.h"

#include "KeychainStore.h"

#include <QSettings>

namespace AIPreferences {

QString primaryProviderKey()
{
    return QStringLiteral("aiPrimaryProvider");
}
QString modelKey(AIProvider provider)
{
    return QStringLiteral("aiModel.") + AIProviders::id(provider);
}

QList<AIProvider> configured()
{
    QList<AIProvider> providers;
    for (auto provider : AIProviders::all) {
        const auto key = KeychainStore::get(AIProviders::id(provider));
        if (key && !key->isEmpty())
            providers.append(provider);
    }
    return providers;
}

std::optional<AIProvider> active()
{
    const auto withKeys = configured();
    if (withKeys.isEmpty())
        return std::nullopt;
    const QSettings settings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
    const auto primary = AIProviders::fromRawValue(settings.value(primaryProviderKey()).toString());
    if (primary && withKeys.contains(*primary))
        return primary;
    return withKeys.first();
}

QString model(AIProvider provider)
{
    const QSettings settings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
    const QString override = settings.value(modelKey(provider)).toString().trimmed();
    return override.isEmpty() ? AIProviders::defaultModel(provider) : override;
}

} // namespace AIPreferences
