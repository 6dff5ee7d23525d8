#pragma once

#include <QString>

/**
 * The user-visible texts are written once, with the wording of the platform the app was first made for; words that
 * are false here are replaced through this one table (the settings app, the keyring, shortcut glyphs).
 */
namespace PlatformWords {

/** The text with every platform word of the table replaced by this platform's. */
[[nodiscard]] QString localize(const QString &text);
/** A shortcut ("Ctrl+K") as this platform writes it in hints. */
[[nodiscard]] QString shortcutHint(const QString &portableShortcut);

} // namespace PlatformWords
