#pragma once

#include <QString>

#include <array>

/** The window's colour scheme as the user picks it; the raw text is what the "appearanceMode" setting stores. */
enum class AppearanceMode { system, light, dark };

namespace AppearanceModes {

inline constexpr auto settingsKey = "appearanceMode";
inline constexpr std::array all { AppearanceMode::system, AppearanceMode::light, AppearanceMode::dark };

[[nodiscard]] inline QString rawValue(AppearanceMode mode)
{
    switch (mode) {
    case AppearanceMode::system:
        return QStringLiteral("system");
    case AppearanceMode::light:
        return QStringLiteral("light");
    case AppearanceMode::dark:
        break;
    }
    return QStringLiteral("dark");
}

/** Any text that names no mode (a stored value from elsewhere, nothing stored) reads as dark, the default. */
[[nodiscard]] inline AppearanceMode fromRawValue(const QString &raw)
{
    if (raw == QLatin1String("system"))
        return AppearanceMode::system;
    if (raw == QLatin1String("light"))
        return AppearanceMode::light;
    return AppearanceMode::dark;
}

} // namespace AppearanceModes
