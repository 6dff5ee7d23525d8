#pragma once

#include "AIProvider.h"

#include <QList>
#include <QString>
#include <optional>

/**
 * Which providers have keys, which one AI operations use and which model they ask for. Nothing is cached:
 * every call reads the secret store and the settings afresh.
 */
namespace AIPreferences {

/** Settings key of the provider the user picked as primary (a raw value, or empty). */
[[nodiscard]] QString primaryProviderKey();
/** Settings key of the optional model override for a provider. */
[[nodiscard]] QString modelKey(AIProvider provider);

/** Providers with a non-empty stored key, in the fixed provider order. */
[[nodiscard]] QList<AIProvider> configured();
/** The primary provider when it has a key, else the first provider with a key, else none. */
[[nodiscard]] std::optional<AIProvider> active();
/** The trimmed model override, or the provider's default model when the override is absent or blank. */
[[nodiscard]] QString model(AIProvider provider);

} // namespace AIPreferences
