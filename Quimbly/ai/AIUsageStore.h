#pragma once

#include "AIProvider.h"

#include <QString>

/** Running totals of the tokens spent per provider, kept in the settings under "aiTokens.<raw value>". */
namespace AIUsageStore {

[[nodiscard]] QString tokensKey(AIProvider provider);
/** Adds a positive count to the provider's total; zero and negative counts are ignored. */
void add(qint64 tokens, AIProvider provider);
/** The provider's total; 0 when nothing was recorded yet. */
[[nodiscard]] qint64 total(AIProvider provider);

} // namespace AIUsageStore
