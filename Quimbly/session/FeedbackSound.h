#pragma once

#include "SaveSound.h"

#include <QString>

/**
 * The sound that confirms a saved note, and its settings. The settings are read afresh on every call; a value
 * that is absent or of the wrong type reads as the default.
 */
namespace FeedbackSound {

inline constexpr auto enabledKey = "playSoundOnSave";
inline constexpr auto soundKey = "saveSoundId";
inline constexpr auto volumeKey = "saveSoundVolume";

/** Whether a sound plays after a note is saved (default true). */
[[nodiscard]] bool isEnabled();
/** The chosen sound; glass when unset or when the setting names no sound. */
[[nodiscard]] SaveSound current();
/** The chosen volume as stored (default 0.7); play() clamps it. */
[[nodiscard]] double volume();
/** The volume a sound is played at: the value clamped to 0…1. */
[[nodiscard]] double clampedVolume(double volume);

/**
 * Plays the sound from its start at the clamped volume, stopping it first if it is still playing. A sound the
 * system does not have is ignored; the result says whether it started.
 */
bool play(SaveSound sound, double volume);
/** Plays the chosen sound at the chosen volume when the setting allows it; true when a sound started. */
bool playForSavedNote();

} // namespace FeedbackSound
