/*
 * Remembers in memory which AI providers have a stored key, so that hasKey(), configured() and
 * active() can answer without waiting for the asynchronous key store. load() fills the flags, and
 * setKey() and keyNotFound() keep them current in between. Before the first load the flags start
 * as false, so await ensureLoaded() before relying on them. Nothing locks the shared state, so
 * calls belong on one thread.
 */
#include "AIPreferences.h"

#include "KeychainStore.h"

#include <QFuture>
#include <QPromise>
#include <QSettings>
#include <array>
#include <qcoro/qcorofuture.h>

namespace AIPreferences {
namespace {

constexpr std::size_t providerCount = AIProviders::all.size();
static_assert(
    [] {
        for (std::size_t i = 0; i < providerCount; ++i)
            if (std::size_t(AIProviders::all[i]) != i)
                return false;
        return true;
    }(),
    "the kept flags are indexed by the provider's value");

struct KeyPresence {
    std::array<bool, providerCount> hasKey {};
    bool loaded = false; ///< a read of the store succeeded
    std::optional<AIError> failure; ///< the last read's failure, until a read succeeds
    std::optional<QFuture<void>> reading; ///< the read under way, for callers that arrive meanwhile
    std::array<bool, providerCount> setDuringRead {}; ///< a read under way may have seen these before they changed
};

KeyPresence &presence()
{
    static KeyPresence state;
    return state;
}

std::size_t indexOf(AIProvider provider)
{
    return std::size_t(provider);
}

void keep(AIProvider provider, bool hasKey)
{
    KeyPresence &state = presence();
    state.hasKey[indexOf(provider)] = hasKey;
    if (state.reading)
        state.setDuringRead[indexOf(provider)] = true;
}

} // namespace

QString primaryProviderKey()
{
    return QStringLiteral("aiPrimaryProvider");
}
QString modelKey(AIProvider provider)
{
    return QStringLiteral("aiModel.") + AIProviders::id(provider);
}

QCoro::Task<> ensureLoaded()
{
    // A failed read leaves `loaded` false, so the next call tries again; after a success no
    // further read starts here.
    if (!presence().loaded)
        co_await load();
}

QCoro::Task<> load()
{
    KeyPresence &state = presence();
    if (state.reading) {
        // Copied before waiting, because the read under way resets state.reading when it ends. A
        // caller that joins returns normally even if that read failed; storeFailure() tells.
        const QFuture<void> reading = *state.reading;
        co_await reading;
        co_return;
    }
    QPromise<void> done;
    done.start();
    // Published before the first co_await below, so that a call arriving while this one is
    // suspended joins it instead of starting a second read.
    state.reading = done.future();
    state.setDuringRead = {};

    std::array<std::optional<bool>, providerCount> found;
    std::optional<AIError> failure;
    for (std::size_t i = 0; i < providerCount; ++i) {
        try {
            found[i] = co_await KeychainStore::has(AIProviders::id(AIProviders::all[i]));
        } catch (const AIError &error) {
            // The store is down for every account alike; asking it four more times only adds waiting.
            failure = error;
            break;
        }
    }

    // Say the store answers false for index 2 and setKey() then saves a key for it before the loop
    // ends: setDuringRead[2] keeps the older answer from overwriting the new true. Providers not
    // asked after a failure have no answer and keep their flag.
    for (std::size_t i = 0; i < providerCount; ++i)
        if (found[i] && !state.setDuringRead[i])
            state.hasKey[i] = *found[i];
    state.failure = failure;
    state.loaded = !failure;
    // Reset before finish(), so that a waiter that resumes and calls load() again starts a new
    // read rather than joining the finished one.
    state.reading.reset();
    done.finish();
}

std::optional<AIError> storeFailure()
{
    return presence().failure;
}

QCoro::Task<bool> setKey(AIProvider provider, std::optional<QString> value)
{
    // A missing or blank value counts as no key. The flag changes only once the store reports
    // success, so a failed write leaves it as it was.
    const bool hasText = value && !value->trimmed().isEmpty();
    const bool stored = co_await KeychainStore::set(value, AIProviders::id(provider));
    if (stored)
        keep(provider, hasText);
    co_return stored;
}

// Clears the flag only; the store is not touched.
void keyNotFound(AIProvider provider)
{
    keep(provider, false);
}

bool hasKey(AIProvider provider)
{
    return presence().hasKey[indexOf(provider)];
}

QList<AIProvider> configured()
{
    QList<AIProvider> providers;
    for (auto provider : AIProviders::all)
        if (hasKey(provider))
            providers.append(provider);
    return providers;
}

std::optional<AIProvider> active()
{
    const auto withKeys = configured();
    if (withKeys.isEmpty())
        return std::nullopt;
    const QSettings settings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
    // The saved choice counts only while that provider has a key; otherwise the first one with a
    // key, in the order of AIProviders::all, is used.
    const auto primary = AIProviders::fromRawValue(settings.value(primaryProviderKey()).toString());
    if (primary && withKeys.contains(*primary))
        return primary;
    return withKeys.first();
}

QString model(AIProvider provider)
{
    const QSettings settings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
    // A setting of spaces alone trims to nothing and so gives the default model.
    const QString override = settings.value(modelKey(provider)).toString().trimmed();
    return override.isEmpty() ? AIProviders::defaultModel(provider) : override;
}

} // namespace AIPreferences
