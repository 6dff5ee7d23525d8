#pragma once

#include "AIError.h"
#include "AIProvider.h"

#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

/**
 * Which providers have keys, which one AI operations use and which model they ask for. Which providers have a key
 * is kept in memory: read from the secret store once (ensureLoaded) and then updated by setKey, so that choosing a
 * provider never waits for the store; only the operation that needs a key's text reads it. The primary choice and
 * the model override are read from the settings afresh each time. Main thread only.
 */
namespace AIPreferences {

/** Settings key of the provider the user picked as primary (a raw value, or empty). */
[[nodiscard]] QString primaryProviderKey();
/** Settings key of the optional model override for a provider. */
[[nodiscard]] QString modelKey(AIProvider provider);

/**
 * Reads from the secret store which providers have a key, unless an earlier read succeeded. A read that is under
 * way is joined rather than repeated. Never throws: a store that cannot be read leaves storeFailure() set (and what
 * was known before in place), and the next call tries again.
 */
QCoro::Task<> ensureLoaded();
/** Reads which providers have a key afresh (joining a read under way), e.g. after keys changed outside the app. */
QCoro::Task<> load();
/** The last read's failure while no read has succeeded since: the store is unreachable, locked or refusing. */
[[nodiscard]] std::optional<AIError> storeFailure();

/**
 * Stores (or, for no value or only white space, removes) the provider's key through KeychainStore::set and keeps
 * the result; false when the store refused, and what is kept stays as it was.
 */
[[nodiscard]] QCoro::Task<bool> setKey(AIProvider provider, std::optional<QString> value);
/** Forgets a key the store turned out not to hold any more (removed outside the app), so the next choice falls back. */
void keyNotFound(AIProvider provider);

/** Whether the provider has a non-empty stored key, as last read or set. */
[[nodiscard]] bool hasKey(AIProvider provider);
/** Providers with a non-empty stored key, in the fixed provider order. */
[[nodiscard]] QList<AIProvider> configured();
/** The primary provider when it has a key, else the first provider with a key, else none. */
[[nodiscard]] std::optional<AIProvider> active();
/** The trimmed model override, or the provider's default model when the override is absent or blank. */
[[nodiscard]] QString model(AIProvider provider);

} // namespace AIPreferences
