#pragma once

#include <QString>

#include <array>
#include <optional>

/** The sounds the user can pick to confirm that a note was saved; the raw text is what settings store. */
enum class SaveSound { glass, pop, tink, ping, purr, submarine };

namespace SaveSounds {

inline constexpr std::array all { SaveSound::glass, SaveSound::pop, SaveSound::tink, SaveSound::ping, SaveSound::purr,
    SaveSound::submarine };

/** Raw value, also the identifier ("glass"). */
[[nodiscard]] QString rawValue(SaveSound sound);
[[nodiscard]] std::optional<SaveSound> fromRawValue(const QString &raw);
/** The name the sound is known by ("Glass"). */
[[nodiscard]] QString displayName(SaveSound sound);
/** The event sound of the desktop's sound theme that plays for it. */
[[nodiscard]] QString themeEventId(SaveSound sound);

} // namespace SaveSounds
