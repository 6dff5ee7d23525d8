#pragma once

#include <QString>
#include <QUrl>
#include <array>
#include <optional>

/** One of the AI services the user can bring a key for; the raw text is what gets stored. */
enum class AIProvider { anthropic, openai, google, xai, mistral };

/** Everything that is fixed per provider. Every list of providers in the app uses the order of `all`. */
namespace AIProviders {

inline constexpr std::array all { AIProvider::anthropic, AIProvider::openai, AIProvider::google, AIProvider::xai,
    AIProvider::mistral };

/** The raw value: identity, secret-store account and settings-key suffix. */
[[nodiscard]] QString id(AIProvider provider);
[[nodiscard]] std::optional<AIProvider> fromRawValue(const QString &raw);
[[nodiscard]] QString displayName(AIProvider provider);
[[nodiscard]] QString tagline(AIProvider provider);
/** The model asked for when the user has not overridden it. */
[[nodiscard]] QString defaultModel(AIProvider provider);
/** The completion service: the provider's API host followed by its fixed path. */
[[nodiscard]] QUrl endpoint(AIProvider provider);
/** The page where the user creates a key. */
[[nodiscard]] QUrl consoleURL(AIProvider provider);

/** The API host (scheme, host and port) used by `endpoint`; the provider's public host unless overridden. */
[[nodiscard]] QUrl apiHost(AIProvider provider);
/** Points a provider's API at another host, e.g. a local server in tests. An empty URL restores the default. */
void setApiHost(AIProvider provider, const QUrl &host);

} // namespace AIProviders
