#pragma once

#include <QList>
#include <QString>
#include <optional>

/** Language the user asks recognition to use; automatic lets the engine detect it. */
enum class TranscriptionLanguage {
    automatic,
    english,
    portugueseBR,
    french,
    german,
    spanish,
    italian,
    hindi,
    chinese,
    japanese,
    korean,
    dutch,
};

namespace TranscriptionLanguages {

/** Settings key under which the raw value is stored. */
inline constexpr auto settingsKey = "transcription.language";

/** Every case, in the order in which they are offered. */
[[nodiscard]] QList<TranscriptionLanguage> all();
[[nodiscard]] QString rawValue(TranscriptionLanguage language);
[[nodiscard]] std::optional<TranscriptionLanguage> fromRawValue(const QString &raw);
[[nodiscard]] QString title(TranscriptionLanguage language);
/** The engine's language code; empty for automatic. */
[[nodiscard]] QString engineCode(TranscriptionLanguage language);
/** The stored setting, read afresh on every call; absent or unknown values mean automatic. */
[[nodiscard]] TranscriptionLanguage current();

} // namespace TranscriptionLanguages
