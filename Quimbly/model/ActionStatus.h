#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

/** Where a task stands on the board; the raw text is what gets stored and synced. */
enum class ActionStatus { todo, doing, done };

namespace ActionStatuses {
inline constexpr std::array all { ActionStatus::todo, ActionStatus::doing, ActionStatus::done };

[[nodiscard]] inline QString rawValue(ActionStatus status)
{
    switch (status) {
    case ActionStatus::todo:
        return QStringLiteral("todo");
    case ActionStatus::doing:
        return QStringLiteral("doing");
    case ActionStatus::done:
        return QStringLiteral("done");
    }
    return QStringLiteral("todo");
}

[[nodiscard]] inline std::optional<ActionStatus> fromRawValue(const QString &raw)
{
    for (auto status : all)
        if (rawValue(status) == raw)
            return status;
    return std::nullopt;
}
} // namespace ActionStatuses
