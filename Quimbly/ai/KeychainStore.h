#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

/**
 * The AI keys in the desktop's Secret Service via QtKeychain (named after the macOS store it stands in for): service
 * "com.zelkor.quimbly.aikeys", account = the provider's raw value. Keys are stored trimmed; nothing here ever logs a
 * key. Every call awaits the store's answer without blocking the event loop. The app changes keys through
 * AIPreferences::setKey, so that the preferences keep knowing which providers have one.
 */
namespace KeychainStore {

[[nodiscard]] QString service();
/**
 * The stored text; none when there is no item or its data is not valid UTF-8. An unreachable, locked or refusing
 * store is not "no key": that throws AIError::keyStoreUnavailable with the store's description.
 */
[[nodiscard]] QCoro::Task<std::optional<QString>> get(QString account);
/** Whether a non-empty key is stored; throws as get() does. */
[[nodiscard]] QCoro::Task<bool> has(QString account);
/**
 * Stores the value trimmed of white space, replacing any earlier one. No value, or only white space,
 * deletes the item instead; that succeeds also when there was no item. False when the store refused.
 */
[[nodiscard]] QCoro::Task<bool> set(std::optional<QString> value, QString account);

} // namespace KeychainStore
