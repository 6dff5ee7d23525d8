#pragma once

#include <QString>
#include <optional>

/**
 * The AI providers' API keys in the secret store (service "com.zelkor.quimbly.aikeys", account = the
 * provider's raw value). Keys are stored trimmed; nothing here ever logs a key. All calls are synchronous.
 */
namespace KeychainStore {

[[nodiscard]] QString service();
/** The stored text; none when absent, unreadable or not valid UTF-8. */
[[nodiscard]] std::optional<QString> get(const QString &account);
/** Whether a non-empty key is stored. */
[[nodiscard]] bool has(const QString &account);
/**
 * Stores the value trimmed of white space, replacing any earlier one. No value, or only white space,
 * deletes the item instead; that succeeds also when there was no item.
 */
[[nodiscard]] bool set(const std::optional<QString> &value, const QString &account);

} // namespace KeychainStore
