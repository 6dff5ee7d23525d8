/*
 * Keeps a running token total per provider in QSettings; writing and reading build the key through
 * tokensKey and open the same settings, so a later total sees what add stored.
 */
#include "AIUsageStore.h"

#include <QSettings>

namespace AIUsageStore {

QString tokensKey(AIProvider provider)
{
    return QStringLiteral("aiTokens.") + AIProviders::id(provider);
}

void add(qint64 tokens, AIProvider provider)
{
    if (tokens <= 0)
        return;
    QSettings settings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
    const qint64 current = settings.value(tokensKey(provider), 0).toLongLong();
    settings.setValue(tokensKey(provider), current + tokens);
}

qint64 total(AIProvider provider)
{
    const QSettings settings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
    return settings.value(tokensKey(provider), 0).toLongLong();
}

} // namespace AIUsageStore
