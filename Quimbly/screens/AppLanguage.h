#pragma once

#include <QLocale>
#include <QString>

#include <array>

/** The interface language the user picks; the raw text (the case name) is what "appLanguage" stores. */
enum class AppLanguage {
    system,
    english,
    portugueseBR,
    german,
    dutch,
    french,
    spanish,
    italian,
    hindi,
    chinese,
    japanese,
    korean
};

namespace AppLanguages {

inline constexpr auto settingsKey = "appLanguage";
inline constexpr std::array all { AppLanguage::system, AppLanguage::english, AppLanguage::portugueseBR,
    AppLanguage::german, AppLanguage::dutch, AppLanguage::french, AppLanguage::spanish, AppLanguage::italian,
    AppLanguage::hindi, AppLanguage::chinese, AppLanguage::japanese, AppLanguage::korean };

[[nodiscard]] QString rawValue(AppLanguage language);
/** A text that names no language reads as system. */
[[nodiscard]] AppLanguage fromRawValue(const QString &raw);
/** The language's own name ("Deutsch"). */
[[nodiscard]] QString title(AppLanguage language);
/** The locale name applied to the window ("pt-BR"); empty for system. */
[[nodiscard]] QString localeName(AppLanguage language);
/** The locale the window uses: the language's, or the system's current one. */
[[nodiscard]] QLocale locale(AppLanguage language);

} // namespace AppLanguages
